/*
 * Assigns sprites to square pages and copies their pixels there with an extruded border.
 * PackSprites tries growing squares for all remaining sprites, and fills a page of maxSize when
 * none holds them, carrying the rest to the next round. PackOne does each attempt through
 * stb_rect_pack, whose function bodies this macro switches on. BlitExtruded takes the resulting
 * positions, which already leave room for the padding.
 */
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "tools/bake/main/atlas_pack.h"

#include <algorithm>

namespace bake {
namespace {

// Packs `items` (indices into sizes) into one side x side page; returns those placed.
std::vector<size_t> PackOne(const std::vector<PackSize>& sizes, const std::vector<size_t>& items,
                            int side, int padding, std::vector<PackPlacement>& placements,
                            int page, bool& all) {
    std::vector<stbrp_node> nodes(static_cast<size_t>(side));
    stbrp_context context;
    stbrp_init_target(&context, side, side, nodes.data(), side);
    std::vector<stbrp_rect> rects(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // The id is the position in `items`, not in `sizes`, and is mapped back below. A sprite 30
        // wide with padding 2 reserves 34; placed at x = 0, it is recorded at 2.
        rects[i].id = static_cast<int>(i);
        rects[i].w = sizes[items[i]].width + 2 * padding;
        rects[i].h = sizes[items[i]].height + 2 * padding;
    }
    all = stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
    std::vector<size_t> placed;
    for (const stbrp_rect& r : rects) {
        if (!r.was_packed) continue;
        const size_t index = items[static_cast<size_t>(r.id)];
        placements[index] = {page, r.x + padding, r.y + padding};
        placed.push_back(index);
    }
    return placed;
}

}  // namespace

PackedPages PackSprites(const std::vector<PackSize>& sizes, int maxSize, int padding) {
    PackedPages out;
    out.placements.resize(sizes.size());
    std::vector<size_t> left;
    for (size_t i = 0; i < sizes.size(); ++i) {
        // Empty sprites are reported through tooLarge as well. Since the others each fit an empty
        // maxSize page, every round below places at least one and the loop ends.
        if (sizes[i].width < 1 || sizes[i].height < 1 ||
            sizes[i].width + 2 * padding > maxSize || sizes[i].height + 2 * padding > maxSize) {
            PackedPages failed;
            failed.tooLarge = static_cast<int>(i);
            return failed;
        }
        left.push_back(i);
    }
    while (!left.empty()) {
        const int page = static_cast<int>(out.pageSizes.size());
        bool done = false;
        for (int side = 64; side <= maxSize && !done; side *= 2) {
            bool all = false;
            // A failed attempt still writes the positions it found, so it works on a copy.
            std::vector<PackPlacement> trial = out.placements;
            PackOne(sizes, left, side, padding, trial, page, all);
            if (all) {
                out.placements = std::move(trial);
                out.pageSizes.push_back(side);
                left.clear();
                done = true;
            }
        }
        if (done) break;
        bool all = false;
        // Here a partial result is wanted, so the positions go straight into the output.
        std::vector<size_t> placed = PackOne(sizes, left, maxSize, padding, out.placements, page, all);
        out.pageSizes.push_back(maxSize);
        std::vector<size_t> rest;
        for (size_t i : left)
            if (std::find(placed.begin(), placed.end(), i) == placed.end()) rest.push_back(i);
        left = std::move(rest);
    }
    return out;
}

// The sprite must be at least 1 x 1, or the clamp ranges would be inverted. With width 4 and
// padding 2, dx runs from -2 to 5 and reads columns 0, 0, 0, 1, 2, 3, 3, 3. Pixels falling outside
// the page are skipped.
void BlitExtruded(const RgbaImage& sprite, RgbaImage& page, int x, int y, int padding) {
    for (int dy = -padding; dy < sprite.height + padding; ++dy) {
        const int py = y + dy;
        if (py < 0 || py >= page.height) continue;
        const int sy = std::clamp(dy, 0, sprite.height - 1);
        for (int dx = -padding; dx < sprite.width + padding; ++dx) {
            const int px = x + dx;
            if (px < 0 || px >= page.width) continue;
            const int sx = std::clamp(dx, 0, sprite.width - 1);
            const uint8_t* s = &sprite.pixels[(static_cast<size_t>(sy) * sprite.width + sx) * 4];
            uint8_t* d = &page.pixels[(static_cast<size_t>(py) * page.width + px) * 4];
            std::copy(s, s + 4, d);
        }
    }
}

}  // namespace bake
