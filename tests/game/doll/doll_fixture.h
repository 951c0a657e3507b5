#pragma once
// A doll in an empty scene with a sprite source that makes every asked-for name exist (except
// the variant-0 names of optional parts), a manual clock and an in-memory store.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "game/doll/doll_tree.h"
#include "game/doll/dress_data.h"
#include "game/doll/model_controller.h"

namespace doll {

class DollTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Random::Seed(7);
        DressData::Instance().Load();
        ModelController::SetSpriteSource({[this](const std::string& name) { return Make(name); },
                                          [this](const std::string& path) { return Make(path); }});
        scene = &engine.Scenes().OpenEmptyScene("doll");
        root = scene->CreateRoot("Game");
        doll = BuildDoll(root);
    }
    void TearDown() override { ModelController::SetSpriteSource(GameDollSprites()); }

    // Names ending in "_0" (or "r_lipstick0_...") are what no atlas holds.
    engine::SpritePtr Make(const std::string& name) {
        asked.insert(name);
        if (missing.count(name) || name.ends_with("_0")) return nullptr;
        return engine::Sprite::FromTexture(texture, {0.5f, 0.5f}, 100, name);
    }
    // The name of the sprite on the slot at `path` below the doll ("" when cleared).
    std::string On(std::string_view path) const {
        engine::Node* node = doll->GetNode()->Find(path);
        EXPECT_NE(node, nullptr) << path;
        auto* renderer = node ? node->GetComponent<engine::SpriteRenderer>() : nullptr;
        return renderer && renderer->sprite ? renderer->sprite->GetName() : std::string();
    }
    static std::string Slot(std::string_view path) { return "body/slots/" + std::string(path); }

    engine::ScopedPrefsStore store;
    engine::Engine engine{std::make_unique<engine::ManualFrameClock>()};
    std::shared_ptr<engine::Texture> texture = std::make_shared<engine::Texture>(4, 4);
    std::set<std::string> asked, missing;
    engine::Scene* scene = nullptr;
    engine::Node* root = nullptr;
    ModelController* doll = nullptr;
};

}  // namespace doll
