// Packing: sprites never overlap (padding rings included), stay inside their page, pages stay
// within the size limit, and the ring repeats the sprite's edge.
#include <gtest/gtest.h>

#include "tools/bake/main/atlas_pack.h"

namespace bake {
namespace {

// One row of the table. The sizes are the bare sprites; the padding is added on all four sides, so
// a sprite takes its width plus twice the padding.
struct PackCase {
    const char* what;
    std::vector<PackSize> sizes;
    int maxSize;
    int padding;
    size_t pages;  // expected page count
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of PackCase.
void PrintTo(const PackCase& c, std::ostream* os) { *os << c.what; }

std::vector<PackSize> Many(int count, int w, int h) { return std::vector<PackSize>(size_t(count), {w, h}); }

// The remainders spread the sizes without a random source, so each run packs the same set: widths
// 8 to 97, heights 6 to 75. For i = 3 that is 8 + 111 % 90 = 29 by 6 + 159 % 70 = 25.
std::vector<PackSize> Mixed() {
    std::vector<PackSize> s;
    for (int i = 0; i < 60; ++i) s.push_back({8 + (i * 37) % 90, 6 + (i * 53) % 70});
    return s;
}

class AtlasPack : public ::testing::TestWithParam<PackCase> {};

TEST_P(AtlasPack, NoOverlapInsideThePage) {
    const PackCase& c = GetParam();
    const PackedPages packed = PackSprites(c.sizes, c.maxSize, c.padding);
    ASSERT_EQ(packed.tooLarge, -1);
    EXPECT_EQ(packed.pageSizes.size(), c.pages) << c.what;
    // Stops here on a mismatch, because the loops below index the placements by sprite.
    ASSERT_EQ(packed.placements.size(), c.sizes.size());
    for (int side : packed.pageSizes) EXPECT_LE(side, c.maxSize);
    for (size_t i = 0; i < c.sizes.size(); ++i) {
        const PackPlacement& a = packed.placements[i];
        const int side = packed.pageSizes[size_t(a.page)];
        // The ring too stays inside the page.
        EXPECT_GE(a.x - c.padding, 0);
        EXPECT_GE(a.y - c.padding, 0);
        EXPECT_LE(a.x + c.sizes[i].width + c.padding, side);
        EXPECT_LE(a.y + c.sizes[i].height + c.padding, side);
        for (size_t j = i + 1; j < c.sizes.size(); ++j) {
            const PackPlacement& b = packed.placements[j];
            if (a.page != b.page) continue;
            // Two rings are apart when one ends before the other starts on either axis; touching
            // is allowed. A sprite 10 wide at x = 2 with padding 2 ends its ring at 14, so a
            // neighbour to its right starts at 16 or later.
            const bool apart = a.x + c.sizes[i].width + c.padding <= b.x - c.padding ||
                               b.x + c.sizes[j].width + c.padding <= a.x - c.padding ||
                               a.y + c.sizes[i].height + c.padding <= b.y - c.padding ||
                               b.y + c.sizes[j].height + c.padding <= a.y - c.padding;
            EXPECT_TRUE(apart) << c.what << ": sprites " << i << " and " << j << " overlap";
        }
    }
}

// The page counts follow from the padded sizes. A sprite of 100 takes 104, so a 256 page holds 2
// by 2 and 40 sprites need 10 pages; 252 + 4 is exactly 256; sixteen 16 by 16 sprites without
// padding fill 64 by 64.
INSTANTIATE_TEST_SUITE_P(
    Cases, AtlasPack,
    ::testing::Values(PackCase{"one sprite gets the smallest page", {{10, 10}}, 2048, 2, 1},
                      PackCase{"mixed sizes", Mixed(), 2048, 2, 1},
                      PackCase{"more than a page holds", Many(40, 100, 100), 256, 2, 10},
                      PackCase{"a sprite exactly filling a page", {{252, 252}}, 256, 2, 1},
                      PackCase{"no padding", Many(16, 16, 16), 64, 0, 1}));

TEST(AtlasPackPages, SmallSetsGetSmallPages) {
    const PackedPages packed = PackSprites({{10, 10}, {20, 5}}, 2048, 2);
    ASSERT_EQ(packed.pageSizes.size(), 1u);
    EXPECT_EQ(packed.pageSizes[0], 64);
}

TEST(AtlasPackPages, ASpriteTooLargeForAPageIsNamed) {
    // Sprites 1 and 2 are both too large; the lower index is the one reported.
    const PackedPages packed = PackSprites({{10, 10}, {254, 10}, {300, 10}}, 256, 2);
    EXPECT_EQ(packed.tooLarge, 1);  // 254 + 2 * 2 padding > 256
    EXPECT_TRUE(packed.pageSizes.empty());
}

TEST(AtlasPackPages, TheRingRepeatsTheEdgePixels) {
    RgbaImage sprite{2, 2, {1, 0, 0, 255, 2, 0, 0, 255, 3, 0, 0, 255, 4, 0, 0, 255}};
    RgbaImage page{8, 8, std::vector<uint8_t>(8 * 8 * 4, 0)};
    // The sprite covers 3 to 4 on both axes and its ring of 2 reaches from 1 to 6, which leaves
    // rows and columns 0 and 7 as they were.
    BlitExtruded(sprite, page, 3, 3, 2);
    auto red = [&](int x, int y) { return page.pixels[(size_t(y) * 8 + x) * 4]; };
    EXPECT_EQ(red(3, 3), 1);
    EXPECT_EQ(red(4, 4), 4);
    EXPECT_EQ(red(1, 1), 1);  // corner of the ring: the sprite's corner
    EXPECT_EQ(red(6, 3), 2);  // right of the top row
    EXPECT_EQ(red(3, 6), 3);  // below the left column
    EXPECT_EQ(red(0, 0), 0);  // beyond the ring: untouched
    EXPECT_EQ(red(7, 7), 0);
}

}  // namespace
}  // namespace bake
