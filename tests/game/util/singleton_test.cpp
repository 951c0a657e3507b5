// The two singleton bases.
#include "game/context/singleton.h"

#include <gtest/gtest.h>

#include "engine/core/destroy.h"
#include "game/context/component_singleton.h"
#include "tests/game/support/scene_bundles.h"

namespace shell {
namespace {

// Checks two ways of sharing one object: a plain singleton that Instance() makes itself, and a
// component singleton whose Instance() only reports a component already added to a node. The plain
// one keeps a value between calls. The component is followed from creation through a scene load to
// its destruction, after which Instance() gives null.
struct Counter : Singleton<Counter> {
    int value = 0;
};

class Facade : public ComponentSingleton<Facade> {};

TEST(SingletonTest, PlainSingletonIsMadeOnceAndKept) {
    Counter& a = Counter::Instance();
    a.value = 7;
    EXPECT_EQ(&Counter::Instance(), &a);
    EXPECT_EQ(Counter::Instance().value, 7);
}

TEST(SingletonTest, ComponentSingletonFindsSurvivesAndForgets) {
    test::SceneFixture f;
    EXPECT_EQ(Facade::Instance(), nullptr) << "it never makes a node";

    engine::Node* node = f.engine->Scenes().GetActiveScene()->CreateRoot("[Facade]");
    Facade* facade = node->AddComponent<Facade>();
    EXPECT_EQ(Facade::Instance(), facade);
    EXPECT_EQ(node->GetScene(), &f.engine->Scenes().Persistent()) << "marked to survive";

    f.engine->Scenes().LoadScene("GameScene");
    f.Frames(2);
    EXPECT_EQ(Facade::Instance(), facade) << "alive after a scene change";

    Facade::Destroy();
    EXPECT_EQ(Facade::Instance(), nullptr) << "a destroyed component reads as none";
    // Null right after Destroy() is not enough: it must still be null once a frame has run.
    f.Frames(1);
    EXPECT_EQ(Facade::Instance(), nullptr);
}

}  // namespace
}  // namespace shell
