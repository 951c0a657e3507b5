// The scene records file of the installation, any bytes: read by the game's resources manager
// as it reads it at launch (over a file request), then a change to the home asked for. The
// bundle folder holds nothing else, so every bundle the records name fails to open, as in a
// damaged installation; the paths are enciphered with the baker's key, so seeds from a baked
// tree decipher.
#include <fstream>
#include <sstream>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/paths.h"
#include "engine/net/web_request.h"
#include "engine/text/json.h"
#include "fuzz/fuzz_support.h"
#include "game/resources/resources_manager.h"
#include "game/util/txt_encryption.h"

namespace {

std::string BakedCipherKey() {
    std::ifstream in(std::string(CORAL_SOURCE_DIR) + "/assets/bake.json");
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<nlohmann::json> settings = engine::ParseJson(text.str());
    if (!settings || !(*settings)["cipherKey"].is_string()) std::abort();
    return (*settings)["cipherKey"].get<std::string>();
}

struct Program {
    fuzz::ScratchFolder folder;
    std::unique_ptr<engine::Engine> engine;
    Program() {
        engine::Paths::SetProgramDir(folder.Path().string());
        std::filesystem::create_directories(folder.Path() / "StreamingAssets" / "AssetBundle");
        shell::TxtEncryption::Instance().SetEncryptKey(BakedCipherKey());
        engine = std::make_unique<engine::Engine>(std::make_unique<engine::ManualFrameClock>());
        engine->Scenes().OpenEmptyScene("fuzz");
        // Every answer lands in the frame after its request: no input waits on a thread's timing.
        engine::WebRequest::SetFrameLocked(true);
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Program program;
    fuzz::WriteFile(program.folder.Path() / "StreamingAssets" / "AssetBundle" / "SceneInfor" /
                        "SceneInfor.txt",
                    fuzz::Text(data, size));
    engine::Node* root = program.engine->Scenes().GetActiveScene()->CreateRoot("ResourcesManager");
    auto* manager = root->AddComponent<shell::ResourcesManager>();
    for (int frame = 0; frame < 10 && !manager->CommonLoaded(); ++frame) program.engine->Step(1.0 / 60);
    if (!manager->RecordsRead()) __builtin_trap();  // a frame-locked file request answers at once
    manager->ChangeScene("main", false, false);
    for (int frame = 0; frame < 10; ++frame) program.engine->Step(1.0 / 60);
    engine::Destroy(root);
    program.engine->Step(1.0 / 60);
    return 0;
}
