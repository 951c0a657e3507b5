// The advert facade: requests reach the advert class by method name, the
// bridge's messages become events, reward tags are delivered once; and the
// loading screen's hold while an interstitial is on screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/bridge/platform_class.h"
#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/host/advert_names.h"
#include "engine/host/android_names.h"
#include "game/platform/game_manager.h"
#include "game/platform/loading_screen_adverts.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/platform/service_settings.h"
#include "game/scenes/engine_scenes.h"
#include "game/resources/resources_manager.h"
#include "game/scenes/loading_screen.h"
#include "tests/game/platform/platform_test_support.h"

namespace platform::test {
namespace {

// Replaces the advert class; records the method of every call.
struct RecordingAdClass {
    // The object hangs on the class's static instance field, which is where the facade's calls
    // arrive. Only the four methods listed here are recorded.
    explicit RecordingAdClass(engine::Bridge& bridge) {
        auto object = std::make_shared<engine::PlatformObject>(engine::host::kVivoAdClass);
        for (const char* m : {engine::host::kLoadBanner, engine::host::kShowInterstitialAd,
                              engine::host::kShowRewardAD, engine::host::kShowSplashAD})
            object->Method(m, [this, m](const engine::BridgeArgs& args) {
                // Arguments leave a visible mark, so a comparison with the bare method name also
                // proves that none were passed.
                calls.push_back(m + std::string(args.empty() ? "" : "(args)"));
                return engine::BridgeValue{};
            });
        auto cls = std::make_shared<engine::PlatformClass>(engine::host::kVivoAdClass);
        cls->StaticObject(engine::host::kInstanceField, object);
        bridge.Register(cls);
    }
    std::vector<std::string> calls;
};

// Game managers of these tests ask a configuration service that is not
// there (a closed port of this machine) and keep their switch.
void NoConfigService() {
    // Reset comes first, so an address set by an earlier test cannot survive into this one.
    ServiceSettings::Reset();
    ServiceSettings::Get().SetServiceUrl("http://127.0.0.1:9");
}

struct AdFixture : PlatformFixture {
    // The base has built the engine by now, so bridge() is usable; the recorder is registered
    // before the facade exists and can make a call.
    AdFixture() : ads(bridge()) {
        NoConfigService();
        engine::Node* node = scene->CreateRoot(PluginManagerAD::kNodeName);
        facade = node->AddComponent<PluginManagerAD>();
        // All six events write into one list, so the tests check the order between different
        // events as well as their number.
        facade->OnRewardRewarded.Add([this](std::string tag) { events.push_back("reward:" + tag); });
        facade->OnInterstitialClosed.Add([this] { events.push_back("interstitialClosed"); });
        facade->OnRewardInterstitialClosed.Add([this] { events.push_back("rewardInterstitialClosed"); });
        facade->OnRewardClosed.Add([this] { events.push_back("rewardClosed"); });
        facade->OnRewardShowed.Add([this] { events.push_back("rewardShowed"); });
        facade->OnInterstitialShowed.Add([this] { events.push_back("interstitialShowed"); });
    }
    // A message from the bridge, delivered on the next frame as on a device.
    void Message(const char* method) {
        // The text sent along is a dummy: the reward tag in the events comes from the facade's
        // currentName, not from the message.
        bridge().SendMessage(PluginManagerAD::kNodeName, method, "ignored");
        Frame();
    }
    RecordingAdClass ads;
    PluginManagerAD* facade;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// ShowRewardAD stores the tag in currentName. RewardRewarded, InterstitialClosed and
// RewardInterstitialClosed each hand it out and empty it, so whichever comes first gets it.
TEST(PluginManagerAD, RewardTagsAreDeliveredOnceByTheFirstClosingMessage) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;  // "ask:<tag>" or a message name
        Events events;
        const char* pending = "";  // currentName at the end
    };
    // In the first case the second RewardRewarded still raises its event, but with an empty tag.
    // InterstitialClosed on the other hand raises a reward only while a tag is pending: its first
    // message gives "reward:fishAD" and "interstitialClosed", its second just
    // "interstitialClosed".
    const Case cases[] = {
        {"rewarded twice", {"ask:CleanAD", "RewardRewarded", "RewardRewarded"}, {"reward:CleanAD", "reward:"}},
        {"interstitial close delivers first",
         {"ask:fishAD", "InterstitialClosed", "InterstitialClosed"},
         {"reward:fishAD", "interstitialClosed", "interstitialClosed"}},
        {"a later request replaces the tag", {"ask:GetAD", "ask:MoreAD", "RewardRewarded"}, {"reward:MoreAD"}},
        {"rewarded interstitial delivers", {"ask:SpeedAD", "RewardInterstitialClosed", "RewardRewarded"},
         {"reward:SpeedAD", "rewardInterstitialClosed", "reward:"}},
        {"closed and shown do not deliver", {"ask:eggAD", "RewardShowed", "RewardClosed", "InterstitialShowed"},
         {"rewardShowed", "rewardClosed", "interstitialShowed"}, "eggAD"},
        {"pending tag waits for a later interstitial", {"ask:GoldAD", "RewardClosed", "InterstitialShowed", "InterstitialClosed"},
         {"rewardClosed", "interstitialShowed", "reward:GoldAD", "interstitialClosed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new facade for each case, so it starts with no pending tag.
        AdFixture f;
        for (const std::string& step : c.steps) {
            if (step.rfind("ask:", 0) == 0) f.facade->ShowRewardAD(step.substr(4), true);
            else f.Message(step.c_str());
        }
        EXPECT_EQ(f.events, c.events);
        // Checks what is left over as well: "eggAD" is still waiting, since RewardClosed and the
        // two shown messages leave the tag alone.
        EXPECT_EQ(f.facade->currentName, c.pending);
    }
}

TEST(PluginManagerAD, RequestsCallTheAdvertClassWithoutArguments) {
    AdFixture f;
    f.facade->ShowRewardAD("CleanAD", false);
    f.facade->ShowInterstitial();
    f.facade->ShowBanner();
    f.facade->ShowSplashAD();
    EXPECT_EQ(f.ads.calls, (Events{"ShowRewardAD", "ShowInterstitialAd", "LoadBanner", "ShowSplashAD"}));
    // The tag never crosses the bridge; it is kept here until a closing message asks for it.
    EXPECT_EQ(f.facade->currentName, "CleanAD");
}

TEST(PluginManagerAD, SwitchOffMeansNoInterstitialCall) {
    AdFixture f;
    GameManager* manager = f.scene->CreateRoot("GameManager")->AddComponent<GameManager>();
    // The switch is read at every request, so turning it on again takes effect without a new
    // facade.
    manager->isshowInterstitalAD = false;
    f.facade->ShowInterstitial();
    manager->isshowInterstitalAD = true;
    f.facade->ShowInterstitial();
    EXPECT_EQ(f.ads.calls, (Events{"ShowInterstitialAd"}));
}

TEST(PluginManagerAD, DelayedBannerAndItsCancel) {
    struct Case {
        const char* name;
        int closeBanners;
        bool hide;
        size_t banners;  // LoadBanner calls 31 s later
    };
    // Each ShowCloseBanner schedules a call of its own and does not replace the earlier one, so
    // two give two banners. HideBanner cancels everything scheduled.
    const Case cases[] = {{"one", 1, false, 1}, {"two schedule two", 2, false, 2}, {"hidden", 2, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdFixture f;
        for (int i = 0; i < c.closeBanners; ++i) f.facade->ShowCloseBanner();
        if (c.hide) f.facade->HideBanner();
        // 29.5 s is just short of the delay, and 29.5 + 1.5 = 31 s is past it, so the calls must
        // fall between these two points.
        f.engine.StepSeconds(29.5);
        EXPECT_TRUE(f.ads.calls.empty());
        f.engine.StepSeconds(1.5);
        EXPECT_EQ(f.ads.calls, Events(c.banners, "LoadBanner"));
    }
}

// A listener may be added with an owner node, and it is skipped once that node is gone, even when
// the node dies in the middle of a delivery.
TEST(PluginManagerAD, ListenersRunInOrderAndAPageGoneIsNeverCalled) {
    AdFixture f;
    // Drops the listener added by the fixture, so that only the three below run.
    f.facade->OnRewardRewarded.Clear();
    Events order;
    engine::Node* page = f.scene->CreateRoot("page");
    f.facade->OnRewardRewarded.Add([&](std::string) { order.push_back("first"); }, page);
    // The second listener destroys the page of the first and of the third.
    const engine::Handle<engine::Node> pageHandle(page);
    f.facade->OnRewardRewarded.Add([&](std::string) {
        order.push_back("second");
        // The handle turns null once the page is destroyed, so the second delivery does not
        // destroy it again. The first message gives "first", "second" and skips "third"; the
        // second message gives "second" alone.
        if (engine::Node* p = pageHandle.Get()) engine::DestroyImmediate(p);
    });
    f.facade->OnRewardRewarded.Add([&](std::string) { order.push_back("third"); }, page);
    f.facade->ShowRewardAD("x");
    f.Message("RewardRewarded");
    f.facade->ShowRewardAD("y");
    f.Message("RewardRewarded");
    EXPECT_EQ(order, (Events{"first", "second", "second"}));
}

TEST(PluginManagerAD, MissingAdvertClassShowsNothingAndSaysSoOnce) {
    PlatformFixture f;
    f.bridge().Unregister(engine::host::kVivoAdClass);
    engine::Node* node = f.scene->CreateRoot(PluginManagerAD::kNodeName);
    auto* facade = node->AddComponent<PluginManagerAD>();
    engine::LogCapture log;
    facade->ShowRewardAD("CleanAD");
    facade->ShowRewardAD("CleanAD");
    facade->ShowInterstitial();
    // Three requests through two different methods, one log line: the missing class is reported
    // once, not per call.
    EXPECT_EQ(log.Count("com.vivo.VIVOADInterfaceManager"), 1);
    // The tag is stored even though no advert could be asked for.
    EXPECT_EQ(facade->currentName, "CleanAD");
    f.Frame();
}

// --- the loading screen --------------------------------------------------------

struct LoadingFixture {
    LoadingFixture() {
        // The process number in the name keeps test processes that run side by side out of each
        // other's directory.
        root = std::filesystem::temp_directory_path() / ("coral_ads_" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "StreamingAssets" / "AssetBundle");
        // The paths and the scenes are set up before the managers are created, so these find them
        // ready.
        engine::Paths::SetProgramDir(root.string());
        NoConfigService();
        shell::RegisterEngineScenes();
        InstallLoadingScreenAdverts();
        engine::Scene& scene = *f.scene;
        manager = scene.CreateRoot("ResourcesManager")->AddComponent<shell::ResourcesManager>();
        scene.CreateRoot(PluginManagerAD::kNodeName)->AddComponent<PluginManagerAD>();
        game = scene.CreateRoot("GameManager")->AddComponent<GameManager>();
        // This first access moves the facade out of the test scene, which the scene change below
        // replaces; without it the adverts would have nobody to ask.
        PluginManagerAD::Instance();  // found, and kept across scene loads
        for (int i = 0; i < 2; ++i) f.engine.Step(0.1);
    }
    // Runs before the members are destroyed, so the engine still exists while its directory is
    // removed.
    ~LoadingFixture() { std::filesystem::remove_all(root); }

    std::string Active() {
        engine::Scene* s = f.engine.Scenes().GetActiveScene();
        return s ? s->GetName() : "";
    }
    // Runs a change with adverts whose loads end after 1 s; the interstitial
    // reports shown / closed at the given seconds (-1: never). Returns when
    // "GameScene" replaced the loading screen (-1: not within 80 s).
    double ActivationTime(double shown, double closed) {
        // These two steps bring up the loading screen before t starts, so all times count from the
        // moment it is active.
        manager->ChangeScene("nowhere", true, true);
        f.engine.Step(0.1);
        f.engine.Step(0.1);
        // EXPECT rather than ASSERT, because ASSERT can be used only in functions that return
        // void.
        EXPECT_EQ(Active(), "TransitionScene");
        double t = 0;
        for (int i = 0; i < 800; ++i) {
            if (Active() == "GameScene") return t;
            // The comparisons allow a small difference because 0.1 has no exact binary form. A
            // time of -1 never matches, since t starts at 0 and grows.
            if (std::abs(t - 1) < 1e-6) manager->OnLoadEnded.Invoke();
            if (std::abs(t - shown) < 1e-6) f.bridge().SendMessage(PluginManagerAD::kNodeName, "InterstitialShowed", "");
            if (std::abs(t - closed) < 1e-6) f.bridge().SendMessage(PluginManagerAD::kNodeName, "InterstitialClosed", "");
            f.engine.Step(0.1);
            // Rounding to tenths after each step stops the error from adding up over as many as
            // 800 steps, which would make the comparisons above miss.
            t = std::round((t + 0.1) * 10) / 10;
        }
        return -1;
    }

    // Declared first because the recorder below is initialised from this fixture's bridge.
    PlatformFixture f;
    RecordingAdClass ads{f.bridge()};
    std::filesystem::path root;
    shell::ResourcesManager* manager;
    GameManager* game;
};

TEST(LoadingScreenAdverts, InterstitialShownAtTwoAndClosedAtTenHoldsUntilTen) {
    LoadingFixture l;
    const double at = l.ActivationTime(2, 10);
    EXPECT_EQ(l.ads.calls, (Events{"ShowInterstitialAd"}));
    // The loads ended at 1 s, so only the open interstitial can explain a wait until 10 s. The 0.4
    // s on top leaves room for a few steps of 0.1 s.
    EXPECT_GE(at, 10.0);
    EXPECT_LE(at, 10.4);
}

TEST(LoadingScreenAdverts, AnInterstitialThatNeverClosesHoldsSixtySeconds) {
    LoadingFixture l;
    engine::LogCapture log;
    const double at = l.ActivationTime(2, -1);
    // The 60 s count from the showing at 2 s, not from the start: 2 + 60 = 62.
    EXPECT_GE(at, 62.0);
    EXPECT_LE(at, 62.4);
    EXPECT_EQ(log.Count("has not closed after 60 s"), 1);
}

TEST(LoadingScreenAdverts, SwitchOffMeansNoCallAndNoWait) {
    LoadingFixture l;
    l.game->isshowInterstitalAD = false;
    const double at = l.ActivationTime(-1, -1);
    EXPECT_TRUE(l.ads.calls.empty());
    // Without an interstitial the screen still stays until about 3 s, although the loads end at 1
    // s; this is the time that the holds in the other tests extend.
    EXPECT_GE(at, 3.0);
    EXPECT_LE(at, 3.4);
}

}  // namespace
}  // namespace platform::test
