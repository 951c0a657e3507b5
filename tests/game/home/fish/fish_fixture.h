#pragma once
// A small aquarium on a manual clock: a hub (a real MainUI with its gold counter, the guide mask
// and the tutorial hand), a tank with fish made from a template as the tank makes them, the
// tools "food" and "medicine" (trigger collider, drag component) and the sponge, the wish
// bubbles' sprites, short sounds on a silent device, an in-memory store and an advert class
// that writes down what it is asked.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "game/home/fish.h"
#include "game/home/main_ui.h"
#include "game/platform/plugin_manager_ad.h"

namespace home::test {

// FishInfo of kind 1 in these tests: price 10, gold 3, reward 5.
inline constexpr int kPrice = 10, kGold = 3, kReward = 5;

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

class Aquarium {
  public:
    Aquarium();
    ~Aquarium();

    // A fish of kind 1 ("fish1"), made and shown as the tank makes one, at a world position.
    Fish* AddFish(engine::Vec3 at = {0, 0, 0}, const std::string& name = "fish1");
    // The tutorial fish at "BG/tipfish", activated as the hub does on a first run.
    engine::Node* ShowTutorialFish();
    // The dirt patch "BG/clean/clean" with its "cleancol".
    engine::Node* AddDirt();

    // Frames of `frame` seconds until `seconds` have passed.
    void Run(double seconds, double frame = 0.05);
    double Now() const;

    // A tap on the node's touch component, as a finger's; false when it takes no taps now.
    bool Tap(engine::Node* node);
    // The tool sits on the fish (its trigger overlaps the fish's) from the next physics step on.
    void PutToolOn(engine::Node* tool, const engine::Node* fish);

    // "kind clip" of the sounds played since the last call, e.g. "oneshot food".
    std::vector<std::string> Heard();
    // Sounds of the game's effects by bare name ("food", "eat", ...), since the last call.
    std::vector<std::string> Effects();
    int Gold() const;
    std::string Counter() const;
    // Coins flying under "Common/gold/pos" (the hidden template excluded).
    int FlyingCoins() const;
    // Times the advert class was asked for a rewarded video.
    int RewardAdverts() const { return static_cast<int>(rewardCalls_.size()); }

    // The tool's collider and drag component are both on: it can be pulled out and dropped again.
    static bool ToolReady(const engine::Node* tool);
    static std::string BubbleSprite(const Fish* fish);
    static bool Shown(const engine::Handle<engine::Node>& node);
    static bool Shown(const engine::Node* node);

    engine::ScopedPrefsStore store;
    TempFolder sounds;
    engine::ManualFrameClock* clock = nullptr;
    engine::Engine engine;
    std::unique_ptr<engine::AudioDevice> device;
    engine::Scene* scene = nullptr;

    engine::Node* uiRoot = nullptr;
    MainUI* hub = nullptr;
    engine::Node* game = nullptr;
    engine::Node* allfish = nullptr;
    engine::Node* food = nullptr;
    engine::Node* medicine = nullptr;
    engine::Node* sponge = nullptr;
    platform::PluginManagerAD* adverts = nullptr;

  private:
    void BuildHub();
    void BuildTank();
    void InstallSprites();
    void InstallAdvertClass();

    std::unique_ptr<engine::Node> fishTemplate_;
    std::vector<std::string> rewardCalls_;
};

}  // namespace home::test
