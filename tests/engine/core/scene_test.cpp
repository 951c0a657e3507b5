/*
 * Checks how scenes are loaded, held back and torn down. Builders are registered by name, and a
 * requested load takes effect only when a frame is run, so tests call LoadScene and then Frame
 * before looking at the result. Recorder journals show which hooks ran, and in what order, while
 * handles and the live object count show what was really destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/destroy.h"
#include "tests/engine/core/test_support.h"

namespace engine::test {
namespace {

struct Scenes : ::testing::Test {
    // Registration is static and belongs to no engine, so once per suite serves every fixture.
    static void SetUpTestSuite() {
        SceneManager::RegisterBuilder("first", [](Scene& s) { s.CreateRoot("FirstRoot")->AddComponent<Recorder>()->tag = "first"; });
        SceneManager::RegisterBuilder("second", [](Scene& s) { s.CreateRoot("SecondRoot"); });
    }
};

TEST_F(Scenes, LoadReplacesTheOpenSceneAtTheFrameEndKeepingSurvivors) {
    std::vector<std::string> j;
    EngineFixture f;
    SceneManager& sm = f.engine.Scenes();
    ASSERT_TRUE(sm.LoadScene("first"));
    EXPECT_EQ(sm.GetActiveScene()->GetName(), "test");  // not before the frame ends
    f.Frame();
    EXPECT_EQ(sm.GetActiveScene()->GetName(), "first");
    Node* first = sm.Find("FirstRoot");
    ASSERT_NE(first, nullptr);
    first->GetComponent<Recorder>()->journal = &j;
    Node* keeper = sm.GetActiveScene()->CreateRoot("Keeper");
    sm.DontDestroyOnLoad(keeper);
    // Handles can be asked whether their node still lives; the raw pointer to first must not be
    // used once the next load has destroyed it.
    const Handle<Node> firstHandle(first), keeperHandle(keeper);

    sm.LoadScene("second");
    f.Frame();
    // The old scene may still run its ordinary hooks in the frame that replaces it, so all but the
    // teardown entries are dropped.
    std::erase_if(j, [](const std::string& e) { return !e.ends_with("OnDisable") && !e.ends_with("OnDestroy"); });
    EXPECT_EQ(j, (std::vector<std::string>{"first.OnDisable", "first.OnDestroy"}));
    EXPECT_FALSE(firstHandle);
    EXPECT_TRUE(keeperHandle);
    EXPECT_TRUE(keeper->IsActiveInHierarchy());
    EXPECT_NE(sm.Find("SecondRoot"), nullptr);
    EXPECT_EQ(sm.Find("Keeper"), keeper);
}

TEST_F(Scenes, UnknownSceneChangesNothing) {
    EngineFixture f;
    LogCapture log;
    EXPECT_FALSE(f.engine.Scenes().LoadScene("nowhere"));
    f.Frame();
    EXPECT_EQ(f.engine.Scenes().GetActiveScene()->GetName(), "test");
    EXPECT_TRUE(log.Contains("no scene named 'nowhere'"));
}

TEST_F(Scenes, AsyncLoadHoldsActivationUntilAllowed) {
    EngineFixture f;
    auto load = f.engine.Scenes().LoadSceneAsync("second");
    ASSERT_TRUE(load);
    // Has to be cleared before the first frame, or the load could activate at once.
    load->allowSceneActivation = false;
    int completed = 0;
    load->completed.Add([&] { ++completed; });
    for (int i = 0; i < 5; ++i) f.Frame();
    // Progress waits at 0.9 however many frames pass; the last tenth stands for activation.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(f.engine.Scenes().GetActiveScene()->GetName(), "test");
    load->allowSceneActivation = true;
    f.Frame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(f.engine.Scenes().GetActiveScene()->GetName(), "second");
}

TEST_F(Scenes, HundredChangesLeaveNoLiveObjectsBehind) {
    EngineFixture f;
    f.engine.Scenes().LoadScene("first");
    f.Frame();
    // The baseline is taken with "first" open, so the count must be read again with "first" open.
    const size_t live = ObjectRegistry::LiveCount();
    for (int i = 0; i < 100; ++i) {
        // Starts with "second" at i = 0 and ends with "first" at i = 99, so the load after the
        // loop also covers replacing a scene by itself.
        f.engine.Scenes().LoadScene(i % 2 ? "first" : "second");
        f.Frame();
    }
    f.engine.Scenes().LoadScene("first");
    f.Frame();
    EXPECT_EQ(ObjectRegistry::LiveCount(), live);
}

TEST_F(Scenes, ShutdownRunsDestroyHooksOfEveryScene) {
    std::vector<std::string> j;
    {
        EngineFixture f;
        Node* n = f.engine.Scenes().GetActiveScene()->CreateRoot("studio");
        auto* r = n->AddComponent<Recorder>();
        r->journal = &j;
        Node* keep = f.engine.Scenes().GetActiveScene()->CreateRoot("service");
        auto* k = keep->AddComponent<Recorder>();
        k->tag = "k";
        k->journal = &j;
        f.engine.Scenes().DontDestroyOnLoad(keep);
        f.engine.Shutdown();
        f.Frame();  // a shut-down engine runs no frames
    }
    // Compared after the fixture is gone, so hooks run a second time by its destructor would show
    // up as extra entries. The open scene goes first, the persistent one after it.
    EXPECT_EQ(j, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy", "k.OnDisable", "k.OnDestroy"}));
}

}  // namespace
}  // namespace engine::test
