// The loading screen's minimum time and its hold while an interstitial is up.
#include "game/scenes/loading_screen.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/resources/resources_manager.h"
#include "tests/game/support/scene_bundles.h"

namespace shell {
namespace {

constexpr double kFrame = 0.1;

// Runs the loading screen of a change whose loads end at `loadEnds` seconds
// after its first frame; an interstitial may be shown and closed at given
// times. Returns the seconds after the first frame at which "GameScene"
// replaced the screen (-1 if not within 20 seconds).
double ActivationTime(double loadEnds, double adShown = -1, double adClosed = -1) {
    test::BundleFolder folder;
    test::SceneFixture f;
    ResourcesManager* rm = f.AddManager();
    f.Frames(2, kFrame);  // records read (none exist: nothing loads by itself)
    engine::Handle<TransitionScene> screen;
    int shows = 0;
    TransitionScene::adHooks().subscribe = [&](TransitionScene& t) { screen = engine::Handle<TransitionScene>(&t); };
    TransitionScene::adHooks().show = [&] { ++shows; };
    rm->ChangeScene("nowhere", true, adShown >= 0);
    f.Frames(2, kFrame);  // built, then first enabled
    EXPECT_EQ(f.ActiveSceneName(), "TransitionScene");
    double t = 0;
    for (int i = 0; i < 200; ++i) {
        if (f.ActiveSceneName() == "GameScene") return t;
        if (std::abs(t - loadEnds) < 1e-6) rm->OnLoadEnded.Invoke();
        if (TransitionScene* s = screen.Get()) {
            if (std::abs(t - adShown) < 1e-6) s->OnInterstitialShowed();
            if (std::abs(t - adClosed) < 1e-6) s->OnInterstitialClosed();
        }
        f.Frames(1, kFrame);
        t += kFrame;
    }
    return -1;
}

TEST(TransitionSceneTest, StaysAtLeastThreeSecondsAndNoLongerThanTheLoad) {
    struct Case {
        double loadEnds;
        double earliest, latest;  // seconds after the first frame
    };
    const Case cases[] = {
        {1.0, 3.0, 3.3},  // a quick load waits for the minimum
        {5.0, 5.0, 5.3},  // a long load moves on right after it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loadEnds);
        const double at = ActivationTime(c.loadEnds);
        EXPECT_GE(at, c.earliest - 1e-6);
        EXPECT_LE(at, c.latest + 1e-6);
    }
}

TEST(TransitionSceneTest, InterstitialOnScreenHoldsIt) {
    // Shown at second 2, closed at second 10, with a load of 1 second.
    const double at = ActivationTime(1.0, 2.0, 10.0);
    EXPECT_GE(at, 10.0 - 1e-6);
    EXPECT_LE(at, 10.3 + 1e-6);
}

TEST(TransitionSceneTest, MovesItsLoadingChildAlongX) {
    test::BundleFolder folder;
    test::SceneFixture f;
    ResourcesManager* rm = f.AddManager();
    f.Frames(2);
    rm->ChangeScene("nowhere", true, false);
    f.Frames(2);
    engine::Node* loading = f.engine->Scenes().Find("Canvas/TransitionScene/loading");
    ASSERT_NE(loading, nullptr);
    f.Frames(200);
    EXPECT_NEAR(loading->GetLocalPosition().x, 600.0f, 1e-3);
}

}  // namespace
}  // namespace shell
