/*
 * Writes real bundle and record files into a temporary folder and steps an engine over them frame
 * by frame. BundleFolder points the engine's paths at that folder and sets the cipher key, so its
 * files are found and the records are enciphered under a known key. SceneFixture owns the engine
 * and runs frames until a condition holds. The two hold no reference to each other and meet
 * through process-wide state.
 */
#include "tests/game/support/scene_bundles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/paths.h"
#include "engine/render/texture.h"
#include "game/scenes/engine_scenes.h"
#include "game/scenes/loading_screen.h"
#include "game/util/txt_encryption.h"

namespace shell::test {

namespace fs = std::filesystem;

BundleFolder::BundleFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps parallel runs apart, and the suite and test name keep tests apart. It
    // needs a running test, as the test info is null otherwise. A second BundleFolder in the same
    // test gets the same root and wipes the first.
    root_ = fs::temp_directory_path() / ("coral_shell_" + std::to_string(getpid())) /
            (std::string(info->test_suite_name()) + "." + info->name());
    fs::remove_all(root_);
    fs::create_directories(BundleDir());
    engine::Paths::SetProgramDir(root_.string());
    TxtEncryption::Instance().SetEncryptKey(kTestCipherKey);
}

void BundleFolder::WriteBundle(const std::string& path, const engine::BundleWriter& writer) {
    auto bytes = writer.Build();
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(bytes.IsOk()) << bytes.Error();
    auto written = engine::WriteBundleFile(BundleDir() / path, bytes.Value());
    ASSERT_TRUE(written.IsOk()) << written.Error();
}

void BundleFolder::WriteAtlas(const std::string& path, const std::vector<std::string>& sprites) {
    engine::BundleWriter w(std::string(engine::BundleFileName(path)));
    engine::Texture page(8, 8, "page", engine::Rgba8{200, 100, 50, 255});
    auto index = w.AddTexturePage(std::string(engine::BundleFileName(path)) + "_0", page.EncodePng());
    ASSERT_TRUE(index.IsOk()) << index.Error();
    for (const std::string& s : sprites) {
        engine::SpriteRecord r;
        r.page = index.Value();
        // Every sprite gets the same corner of the page, so sprites differ by name alone.
        r.rect = {0, 0, 4, 4};
        auto added = w.AddSprite(s, r);
        ASSERT_TRUE(added.IsOk()) << added.Error();
    }
    WriteBundle(path, w);
}

void BundleFolder::WritePrefabs(const std::string& path,
                                const std::vector<std::pair<std::string, std::string>>& templates) {
    engine::BundleWriter w(std::string(engine::BundleFileName(path)));
    for (const auto& [name, layout] : templates) {
        auto added = w.AddTemplate(name, layout);
        ASSERT_TRUE(added.IsOk()) << added.Error();
    }
    WriteBundle(path, w);
}

void BundleFolder::Truncate(const std::string& path, size_t bytes) {
    // Throws if the file does not exist; a size above the current one pads with zeros.
    fs::resize_file(BundleDir() / path, bytes);
}

void BundleFolder::WriteRecords(const std::vector<std::vector<std::string>>& lines) {
    std::string text;
    for (const auto& line : lines) {
        // Each line needs at least its name, which stays plain: {"Common", "x"} becomes "Common",
        // a space and the enciphered "x".
        text += line[0];
        for (size_t i = 1; i < line.size(); ++i) text += " " + TxtEncryption::Instance().Encrypt(line[i]);
        text += "\n";
    }
    WriteRecordsText(text);
}

void BundleFolder::WriteRecordsText(const std::string& text) {
    fs::create_directories(BundleDir() / "SceneInfor");
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the method returns.
    std::ofstream(BundleDir() / "SceneInfor" / "SceneInfor.txt", std::ios::binary) << text;
}

SceneFixture::SceneFixture() {
    RegisterEngineScenes();
    auto c = std::make_unique<engine::ManualFrameClock>();
    // Taken before the move, which leaves c null.
    clock = c.get();
    engine = std::make_unique<engine::Engine>(std::move(c));
    engine->Scenes().OpenEmptyScene("test");
    // The hooks are static and would otherwise carry over from an earlier test.
    TransitionScene::adHooks() = {};
}

SceneFixture::~SceneFixture() { engine.reset(); }

bool SceneFixture::RunUntil(const std::function<bool()>& done, int frames, double seconds) {
    // A condition that already holds costs no frame. It is evaluated again for the result, so it
    // should have no side effects.
    for (int i = 0; i < frames && !done(); ++i) {
        engine->Step(seconds);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
}

void SceneFixture::Frames(int n, double seconds) {
    for (int i = 0; i < n; ++i) engine->Step(seconds);
}

ResourcesManager* SceneFixture::AddManager() {
    return engine->Scenes().GetActiveScene()->CreateRoot("ResourcesManager")->AddComponent<ResourcesManager>();
}

std::string SceneFixture::ActiveSceneName() {
    engine::Scene* s = engine->Scenes().GetActiveScene();
    return s ? s->GetName() : std::string();
}

std::string RootLayout(const std::string& name, const std::string& component, const std::string& childName) {
    // Names go in unescaped, so a quote or backslash in one would break the JSON.
    std::string text = R"({"name": ")" + name + R"(", "components": [{"type": ")" + component + R"("}])";
    if (!childName.empty()) text += R"(, "children": [{"name": ")" + childName + R"("}])";
    return text + "}";
}

}  // namespace shell::test
