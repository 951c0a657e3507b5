// The hint hand's template belongs to the game context of the engine that looked it up: it goes
// when that engine goes, and the next engine looks it up again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "game/resources/bundle_object.h"
#include "game/pages/tipmanager.h"
#include "game/pages/ui_manager.h"

namespace ui::test {
namespace {

// Hands out a fresh "tip" template per lookup; the test keeps only weak references to it, so the
// hint manager's hold is the one that keeps it alive.
class TipHandLifetime : public ::testing::Test {
  protected:
    TipHandLifetime() { UseCountingLookup(); }
    ~TipHandLifetime() override { UIManager::Instance().Reset(); }

    // The page manager of the running engine's game context (or, with none, of the detached one)
    // looks the hand up here.
    void UseCountingLookup() {
        UIManager::Instance().Reset();
        UIManager::Instance().commonLookup = [this](const std::string& name) -> shell::ObjectPtr {
            if (name != "tip") return nullptr;
            ++lookups;
            auto object = std::make_shared<shell::BundleObject>();
            object->name = name;
            auto hand = std::make_shared<engine::Node>("tip");
            lastTemplate = hand;
            object->nodeTemplate = hand;
            return object;
        };
        Tipmanager::Instance().go = nullptr;
        Tipmanager::Instance().tipprefab = {};
    }

    std::unique_ptr<engine::Engine> StartEngine() {
        auto clock = std::make_unique<engine::ManualFrameClock>();
        auto engine = std::make_unique<engine::Engine>(std::move(clock));
        engine->Scenes().OpenEmptyScene("tank");
        UseCountingLookup();
        return engine;
    }

    int lookups = 0;
    std::weak_ptr<const engine::Node> lastTemplate;
};

TEST_F(TipHandLifetime, TemplateEndsWithTheEngineAndIsLookedUpAgainByTheNext) {
    auto engine = StartEngine();
    Tipmanager::Instance().ClickTip(engine::Vec3{1, 0, 0});
    Tipmanager::Instance().MoveTip(engine::Vec3{0, 0, 0}, engine::Vec3{2, 0, 0});
    engine->StepSeconds(0.1);
    ASSERT_NE(Tipmanager::Instance().tipprefab.Get(), nullptr);
    EXPECT_EQ(lookups, 1) << "one lookup serves every hint of a run";
    const std::weak_ptr<const engine::Node> firstTemplate = lastTemplate;
    ASSERT_FALSE(firstTemplate.expired());

    engine->Shutdown();
    engine.reset();
    EXPECT_TRUE(firstTemplate.expired()) << "the template outlived its engine";
    EXPECT_EQ(Tipmanager::Instance().go, nullptr);
    EXPECT_EQ(Tipmanager::Instance().tipprefab.Get(), nullptr);

    engine = StartEngine();
    Tipmanager::Instance().ClickTip(engine::Vec3{3, 0, 0});
    engine::Node* hand = Tipmanager::Instance().tipprefab.Get();
    ASSERT_NE(hand, nullptr);
    EXPECT_FLOAT_EQ(hand->GetLocalPosition().x, 3.0f);
    EXPECT_EQ(lookups, 2);
    engine->StepSeconds(0.1);
    engine.reset();
    EXPECT_TRUE(lastTemplate.expired());
}

TEST_F(TipHandLifetime, WithoutAnEngineTheTemplateIsNotKept) {
    Tipmanager::Instance().ClickTip(engine::Vec3{});
    EXPECT_EQ(lookups, 1);
    EXPECT_EQ(Tipmanager::Instance().go, nullptr);
    EXPECT_TRUE(lastTemplate.expired());
}

}  // namespace
}  // namespace ui::test
