#include "bench/frame/real_aquarium.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/node_path.h"
#include "game/records/prefs_array.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/paths.h"
#include "engine/prefs/prefs.h"
#include "game/home/decor_data.h"
#include "game/home/fish_data.h"

namespace bench {

namespace {

// The frames the program may take to read its scene records, go through the
// loading screen (it stays 3 s) and open the aquarium.
constexpr int kMaxOpeningFrames = 60 * 30;
// Frames run after the aquarium is open before it counts as steady: every
// fish has finished its first leg and started another.
constexpr int kSettlingFrames = 60 * 6;

// 20 placed decor items, one copy each, of the types drawn from the tank's
// atlas (coral 1-7, decor 1-7, weed 1-6), spread along the tank's floor and
// its whole scrolling width (local x -10 to 10).
std::vector<std::string> DecorNames() {
    std::vector<std::string> names;
    const char* const kTypes[] = {"coral_", "decor_", "weed_"};
    for (int i = 0; i < RealAquarium::kDecorItems; ++i)
        names.push_back(kTypes[i % 3] + std::to_string(i / 3 + 1));
    return names;
}

bool HasComponentBelow(const engine::Node* node, std::string_view type) {
    if (node->GetComponent(type)) return true;
    for (size_t i = 0; i < node->GetChildCount(); ++i)
        if (HasComponentBelow(node->GetChild(i), type)) return true;
    return false;
}

}  // namespace

RealAquarium::RealAquarium(Player player, void (*beforeStart)()) {
    char tmpl[] = "/tmp/coralcove-bench-XXXXXX";
    if (!mkdtemp(tmpl)) {
        error_ = "no temporary data folder";
        return;
    }
    dataDir_ = tmpl;
    // The baked tree of this build: bundles, scene records, built-in resources.
    engine::Paths::SetProgramDir(std::string(CORAL_BENCH_BUILD_DIR) + "/app");
    WritePlayer((dataDir_ / "prefs.db").string(), player);
    // The record singletons read the player's store on first use: anew.
    home::FishData::DropInstance();
    home::DecorData::DropInstance();
    if (beforeStart) beforeStart();
    const char* showLog = std::getenv("CORAL_FRAME_BENCH_LOG");
    engine::Log::SetEchoToStderr(showLog && std::string(showLog) == "1");
    logSink_ = engine::Log::AddSink([this](const engine::LogLine& line) {
        census_.warnings += line.level == engine::LogLevel::Warning;
        census_.errors += line.level == engine::LogLevel::Error;
    });

    app::Options o;
    o.headless = true;
    o.virtualClock = true;
    o.clock = "2026/12/23 10:00:00";
    o.seed = 11;
    o.dataDir = dataDir_.string();
    o.windowWidth = kWidth;
    o.windowHeight = kHeight;
    program_ = std::make_unique<app::Program>(o);
    if (!program_->Start()) {
        error_ = "the program did not start";
        return;
    }
    if (!OpenMain()) return;
    for (int i = 0; i < kSettlingFrames; ++i) program_->Frame();
    TakeCensus();
}

RealAquarium::~RealAquarium() {
    program_.reset();
    if (logSink_ >= 0) engine::Log::RemoveSink(logSink_);
    std::error_code ec;
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
}

void RealAquarium::WritePlayer(const std::string& prefsFile, const Player& player) {
    using engine::Prefs;
    auto previous = Prefs::Install(engine::PrefsStore::Open(prefsFile));
    Prefs::SetInt("AgreeService", 1);
    if (player.firstVisit) {
        Prefs::Save();
        Prefs::Install(std::move(previous));
        return;
    }
    Prefs::SetInt("isfirstData", 1);   // no new-player seeding over the counts below
    Prefs::SetInt("isShowFirstTip", 1);  // the first-run tips were seen
    Prefs::SetInt("ShowPetNum", 1);
    for (int kind = 1; kind <= kFishKinds; ++kind)
        Prefs::SetInt("fish" + std::to_string(kind), player.fishPerKind);
    const std::vector<std::string> decor = DecorNames();
    for (size_t i = 0; i < decor.size(); ++i) {
        Prefs::SetInt(decor[i], 1);
        const float x = -10.0f + 20.0f * static_cast<float>(i) / (decor.size() - 1);
        const float y = -3.6f + 0.5f * static_cast<float>(i % 3);
        Prefs::SetFloat(home::DecorData::PositionKey(decor[i], 0, 'X'), x);
        Prefs::SetFloat(home::DecorData::PositionKey(decor[i], 0, 'Y'), y);
        Prefs::SetFloat(home::DecorData::PositionKey(decor[i], 0, 'Z'),
                        -0.1f * static_cast<float>(i));
    }
    records::PrefsArray::SetStringArray("SaveDecorData", decor);
    Prefs::Save();
    Prefs::Install(std::move(previous));
}

bool RealAquarium::OpenMain() {
    std::string why;
    bool asked = false;
    for (int frame = 0; frame < kMaxOpeningFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        program_->Frame();
        if (asked) {
            const double ms = std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - start)
                                  .count();
            opening_.frames += 1;
            opening_.totalMs += ms;
            opening_.worstMs = std::max(opening_.worstMs, ms);
        }
        // The change is taken once the game's shell runs (its loader waits
        // for the scene records itself).
        if (!asked) {
            asked = program_->ChangeScene("main", &why);
            continue;
        }
        // "loading" until the loading screen has gone and the scene is open.
        if (program_->LogicalScene() == "main") return true;
    }
    if (asked)
        error_ = "the scene \"main\" did not open";
    else
        error_ = "the game did not take the change to \"main\": " +
                 (why.empty() ? std::string("its scene shell never started") : why);
    return false;
}

void RealAquarium::TakeCensus() {
    const engine::SceneManager& scenes = program_->GetEngine().Scenes();
    auto countChildren = [&](const char* path) {
        const engine::Node* node = app::FindNodeByPath(scenes, path);
        int n = 0;
        if (node)
            for (size_t i = 0; i < node->GetChildCount(); ++i)
                n += node->GetChild(i)->IsActiveSelf();
        return n;
    };
    census_.fish = countChildren("Game/BG/allfish");
    census_.decor = countChildren("Game/BG/alldress");
    census_.doll = app::FindNodeByPath(scenes, "Game/BG/model") != nullptr;
    // The pets are the children "1" to "9" (the pet's speech bubble is one too).
    if (const engine::Node* pets = app::FindNodeByPath(scenes, "Game/BG/allpet"))
        for (size_t i = 0; i < pets->GetChildCount(); ++i) {
            const engine::Node* pet = pets->GetChild(i);
            const std::string& name = pet->GetName();
            census_.pet |= pet->IsActiveInHierarchy() && name.size() == 1 && name[0] >= '1' &&
                           name[0] <= '9';
        }
    std::vector<engine::Node*> roots;
    app::OpenRoots(scenes, roots);
    for (const engine::Node* root : roots) census_.hub |= HasComponentBelow(root, "MainUI");
}

bool RealAquarium::Shows(std::string_view name) {
    std::vector<engine::Node*> stack;
    app::OpenRoots(program_->GetEngine().Scenes(), stack);
    while (!stack.empty()) {
        const engine::Node* n = stack.back();
        stack.pop_back();
        if (!n->IsActiveInHierarchy()) continue;
        if (n->GetName() == name) return true;
        for (size_t i = 0; i < n->GetChildCount(); ++i) stack.push_back(n->GetChild(i));
    }
    return false;
}

engine::TexturePtr RealAquarium::Screen() {
    return program_->GetDisplay()->ReadPixels({0, 0, kWidth, kHeight});
}

}  // namespace bench
