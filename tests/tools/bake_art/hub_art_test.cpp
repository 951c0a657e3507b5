// The hub's pieces that other sprites or the game lean on: the coin bar's fill must lie in its
// track's well at any size, the guide's spotlight must be a clean soft hole, and every badge
// picture and pet kind must be a drawing of its own.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "drawing_cases.h"
#include "tools/bake/art/draw.h"
#include "tools/bake/art/hub_families.h"
#include "tools/bake/art/recipe.h"

namespace bake::art {
namespace {

TEST(HubPieces, CoinBarFillLiesInsideTheTracksWellAndFillsItAcross) {
    for (auto [w, h] : {std::pair{160, 28}, std::pair{320, 40}, std::pair{90, 20}}) {
        Image track = DrawOrFail(Make("hubpiece", w, h, {{"kind", "bar_track"}}));
        Image fill = DrawOrFail(Make("hubpiece", w, h, {{"kind", "bar_fill"}}));
        ASSERT_FALSE(track.Empty() || fill.Empty());
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int alpha = fill.At(x, y)[3];
                if (alpha <= 8) continue;
                const std::uint8_t* t = track.At(x, y);
                // Under the fill the track is opaque, and no pixel of the bare white rim (no
                // part of the well in it) is more than faintly touched by the fill.
                EXPECT_EQ(t[3], 255) << w << "x" << h << " at " << x << "," << y;
                bool bareRim = t[0] >= 252 && t[1] >= 252 && t[2] >= 252;
                EXPECT_FALSE(bareRim && alpha > 24)
                    << w << "x" << h << ": the fill covers the rim at " << x << "," << y;
            }
        }
        // Across the middle row, the fill is solid from near the left end to near the right.
        int y = (h - 3) / 2 + 1, solid = 0;
        for (int x = 0; x < w; ++x) solid += fill.At(x, y)[3] == 255;
        EXPECT_GT(solid, w * 8 / 10) << w << "x" << h;
    }
}

TEST(HubPieces, SpotlightIsSolidInTheMiddleAndFadesSteadilyToNothing) {
    const int size = 256;
    Image spot = DrawOrFail(Make("hubpiece", size, size, {{"kind", "spotlight"}}));
    ASSERT_FALSE(spot.Empty());
    const std::uint8_t* centre = spot.At(size / 2, size / 2);
    EXPECT_EQ(centre[3], 255);
    EXPECT_GT(centre[0] + centre[1] + centre[2], 3 * 250);
    EXPECT_EQ(spot.At(0, 0)[3], 0);
    EXPECT_EQ(spot.At(size - 1, size / 2)[3], 0);
    int previous = 255;
    for (int x = size / 2; x < size; ++x) {
        int alpha = spot.At(x, size / 2)[3];
        EXPECT_LE(alpha, previous + 1) << "alpha rises again at x = " << x;
        previous = alpha;
    }
}

TEST(HubPieces, SpotlightHoleIsClearInTheMiddleAndSolidOnEveryEdge) {
    const int size = 256;
    for (double radius : {1.0, 0.2}) {
        Image hole = DrawOrFail(Make("hubpiece", size, size,
                                     {{"kind", "spotlight"}, {"hole", true}, {"radius", radius}}));
        ASSERT_FALSE(hole.Empty());
        EXPECT_EQ(hole.At(size / 2, size / 2)[3], 0) << "radius " << radius;
        // The tinted copy is the whole veil, so its border and all outside the round are solid.
        for (int i = 0; i < size; ++i) {
            for (auto [x, y] : {std::pair{i, 0}, std::pair{i, size - 1}, std::pair{0, i},
                                std::pair{size - 1, i}}) {
                ASSERT_EQ(hole.At(x, y)[3], 255) << "radius " << radius << ": not solid at " << x
                                                 << "," << y;
            }
        }
        int rim = size / 2 + static_cast<int>((size / 2 - 1) * radius) + 1;
        if (rim < size) { EXPECT_EQ(hole.At(rim, size / 2)[3], 255) << "radius " << radius; }
        int previous = 0;
        for (int x = size / 2; x < size; ++x) {
            int alpha = hole.At(x, size / 2)[3];
            EXPECT_GE(alpha, previous - 1) << "radius " << radius << ": thins again at x = " << x;
            previous = alpha;
        }
    }
}

TEST(HubPieces, EveryBadgePictureAndPetIsADrawingOfItsOwn) {
    ExpectEveryChoiceDistinct("hubbadge", "show", kHubPictures, {{"colour", "blue"}});
    ExpectEveryChoiceDistinct("pet", "kind",
                              "seal|dolphin|otter|penguin|axolotl|seabunny|narwhal|puffer|manatee",
                              nlohmann::json::object());
}

}  // namespace
}  // namespace bake::art
