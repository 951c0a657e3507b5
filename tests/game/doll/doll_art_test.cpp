// The doll's art: every picture the doll asks for, for every item the studios offer, is drawn
// by a recipe of assets/art/doll.json, and dolls composed through the real slot tree (anchors,
// drawing order, hues) are written as pictures to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/render/effects.h"
#include "engine/render/material.h"
#include "tests/game/doll/doll_fixture.h"
#include "tools/bake/art/draw.h"
#include "tools/bake/art/image.h"
#include "tools/bake/art/recipe.h"

namespace doll {
namespace {

std::string SourceDir() {
    const char* dir = std::getenv("CORAL_SOURCE_DIR");
    return dir ? dir : CORAL_TEST_SOURCE_DIR;
}
std::string BuildDir() {
    const char* dir = std::getenv("CORAL_BUILD_DIR");
    return dir ? dir : CORAL_TEST_BUILD_DIR;
}

// The recipes of the doll, by sprite name; hair recipes under their built-in path.
const std::map<std::string, bake::art::Recipe>& DollRecipes() {
    static const std::map<std::string, bake::art::Recipe> recipes = [] {
        std::map<std::string, bake::art::Recipe> byName;
        std::string error;
        auto loaded = bake::art::LoadRecipes(SourceDir() + "/assets/art/doll.json", &error);
        EXPECT_TRUE(loaded) << error;
        for (auto& r : loaded.value_or(std::vector<bake::art::Recipe>{})) {
            const bool hair = r.name.starts_with("hair_");
            byName.emplace(hair ? "Texture/hair/" + r.name : r.name, r);
        }
        return byName;
    }();
    return recipes;
}

// Item counts of the studios' lists and the variants they put on.
struct PartItems {
    const char* word;
    int first, last;  // variants worn
    int uiFirst, uiLast;  // list pictures "ui_" + word + "_" + k
};
constexpr PartItems kItems[] = {
    {"hair", 1, 20, 1, 20},     {"toushi", 1, 24, 1, 24},   {"bracelet", 1, 20, 1, 20},
    {"top", 1, 21, 1, 21},      {"fish", 1, 21, 1, 21},     {"waist", 1, 21, 1, 21},
    {"tail", 1, 21, 1, 21},     {"magic", 1, 12, 0, 12},    {"eye", 1, 20, 1, 20},
    {"eyebrow", 1, 15, 1, 15},  {"eyelash", 1, 15, 1, 15},  {"eyeshadow", 1, 15, 0, 15},
    {"blusher", 1, 10, 1, 10},  {"facedecor", 1, 15, 0, 15}, {"earring", 1, 24, 0, 24},
    {"necklace", 1, 24, 0, 24}, {"lip", 1, 12, 0, -1},
};

TEST_F(DollTest, EveryItemOfEveryListHasItsPicturesDrawn) {
    const auto& recipes = DollRecipes();
    ASSERT_FALSE(recipes.empty());
    for (const PartItems& part : kItems) {
        for (int n = part.first; n <= part.last; ++n) {
            asked.clear();
            ASSERT_TRUE(doll->ChangeByName("Change" + std::string(part.word), n));
            if (std::string(part.word) == "lip")
                for (int mouth : {2, 3}) doll->PlayMouthAnimation(mouth);
            for (const std::string& name : asked)
                EXPECT_TRUE(recipes.count(name)) << part.word << " " << n << " needs " << name;
        }
        for (int k = part.uiFirst; k <= part.uiLast; ++k) {
            const std::string name = "ui_" + std::string(part.word) + "_" + std::to_string(k);
            EXPECT_TRUE(recipes.count(name)) << name;
        }
    }
    for (int n = 1; n <= 12; ++n) EXPECT_TRUE(recipes.count("ui_liptick_" + std::to_string(n)));
    EXPECT_TRUE(recipes.count("doll_body"));
    // The suits wear only drawn items.
    for (int suit = 1; suit <= 3; ++suit) {
        asked.clear();
        doll->DressBySuit(suit);
        for (const std::string& name : asked) EXPECT_TRUE(recipes.count(name)) << "suit " << suit << ": " << name;
    }
}

TEST_F(DollTest, PiecesOfOnePartShareTheirFrameSoTheyLineUp) {
    std::map<std::string, std::pair<int, int>> frameOfPrefix;
    for (const auto& [name, recipe] : DollRecipes()) {
        if (name.starts_with("ui_") || name == "doll_body") continue;
        std::string prefix = name.substr(0, name.find_first_of("0123456789"));
        auto [it, fresh] = frameOfPrefix.emplace(prefix, std::pair{recipe.width, recipe.height});
        EXPECT_EQ(it->second, (std::pair{recipe.width, recipe.height})) << name;
    }
}

// The row of the composed picture where the doll's waist sits (her head is 180 px above, her
// tail fin reaches 420 px below).
constexpr double kWaistRow = 300;

// Draws the doll as its renderers would: every sprite renderer of the tree in drawing order, its
// picture centred on its node, the hue of its material applied.
bake::art::Image Compose(engine::Node* dollNode, int width, int height) {
    struct Piece {
        int order;
        size_t tree;
        engine::SpriteRenderer* renderer;
    };
    std::vector<engine::SpriteRenderer*> renderers;
    dollNode->GetComponentsInChildren(renderers);
    std::vector<Piece> pieces;
    for (size_t i = 0; i < renderers.size(); ++i) pieces.push_back({renderers[i]->sortingOrder, i, renderers[i]});
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.order < b.order; });

    cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(canvas);
    cairo_pattern_t* sea = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(sea, 0, 0.55, 0.88, 0.97);
    cairo_pattern_add_color_stop_rgb(sea, 1, 0.12, 0.45, 0.78);
    cairo_set_source(cr, sea);
    cairo_paint(cr);
    cairo_pattern_destroy(sea);
    const engine::Vec3 origin = dollNode->GetPosition();
    for (const Piece& piece : pieces) {
        if (!piece.renderer->sprite) continue;
        auto it = DollRecipes().find(piece.renderer->sprite->GetName());
        if (it == DollRecipes().end()) continue;
        bake::art::Image image = bake::art::Draw(it->second);
        const engine::MaterialPtr& material = piece.renderer->GetSharedMaterial();
        if (material->GetShaderName() == engine::Material::kHueShader) {
            const float degrees = engine::HueDegreesFromProperty(material->GetFloat("_Hue"));
            for (size_t p = 0; p + 3 < image.pixels.size(); p += 4) {
                auto* px = &image.pixels[p];
                engine::Rgba8 c = engine::ApplyHue({px[0], px[1], px[2], px[3]}, degrees);
                px[0] = c.r, px[1] = c.g, px[2] = c.b;
            }
        }
        const double alpha = piece.renderer->color.a;
        cairo_surface_t* surface = bake::art::SurfaceFromImage(image);
        const engine::Vec3 at = piece.renderer->GetNode()->GetPosition() - origin;
        const double x = width / 2.0 + at.x * 100 - image.width / 2.0;
        const double y = kWaistRow - at.y * 100 - image.height / 2.0;
        cairo_set_source_surface(cr, surface, x, y);
        cairo_paint_with_alpha(cr, alpha);
        cairo_surface_destroy(surface);
    }
    cairo_destroy(cr);
    bake::art::Image out = bake::art::ImageFromSurface(canvas);
    cairo_surface_destroy(canvas);
    return out;
}

TEST_F(DollTest, ComposedDollsAreWrittenToLookAt) {
    struct Look {
        const char* file;
        std::vector<int> dress;
        int topHue, fishHue, suit;
    };
    const Look looks[] = {
        {"doll_default.png", DressData::Instance().initializedData, 0, 0, 0},
        {"doll_suit2.png", DressData::Instance().initializedData, 0, 0, 2},
        {"doll_mix.png", {7, 4, 3, 5, 2, 6, 5, 11, 14, 2, 9, 5, 7, 6, 8, 5, 4, 30}, 20, 55, 0},
        {"doll_mix2.png", {14, 9, 5, 9, 4, 3, 9, 6, 3, 4, 13, 2, 6, 9, 3, 6, 2, 0}, 0, 0, 3},
    };
    for (const Look& look : looks) {
        engine::Prefs::SetInt("topColor", look.topHue);
        engine::Prefs::SetInt("fishColor", look.fishHue);
        doll->DressByData(look.dress);
        if (look.suit) doll->DressBySuit(look.suit);
        bake::art::Image image = Compose(doll->GetNode(), 420, 740);
        // Something was drawn over the sea at the head, the waist and the tail fin.
        for (int y : {300 - 180, 300 + 25, 300 + 320})
            EXPECT_NE(std::vector<uint8_t>(image.At(210, y), image.At(210, y) + 3),
                      std::vector<uint8_t>(image.At(2, y), image.At(2, y) + 3))
                << look.file << " at row " << y;
        std::string error;
        EXPECT_TRUE(bake::art::SavePng(image, BuildDir() + "/" + look.file, &error)) << error;
    }
}

}  // namespace
}  // namespace doll
