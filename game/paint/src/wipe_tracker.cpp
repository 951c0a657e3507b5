/*
 * Measures how much of a canvas is wiped or painted, as a share from 0 to 1. The free function
 * checks the alpha of each stroke pixel and leaves out places where the picture is fully
 * transparent. The tracker supplies the painter's texture and reuses the last result until the
 * texture, its content version, the picture, the eraser flag or the threshold changes.
 */
#include "game/paint/wipe_tracker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type_registry.h"

namespace paint {

float WipedFraction(const engine::Texture& strokes, const engine::Texture* picture, bool eraser,
                    int alphaThreshold) {
    const int w = strokes.Width(), h = strokes.Height();
    const uint8_t* p = strokes.Pixels();
    uint64_t counted = 0, wiped = 0;
    for (int y = 0; y < h; ++y) {
        // Scales the row when the sizes differ: row 50 of 100 reads picture row 25 of 50.
        const int py = picture ? std::min(picture->Height() - 1, y * picture->Height() / h) : 0;
        for (int x = 0; x < w; ++x) {
            if (picture) {
                const int px = std::min(picture->Width() - 1, x * picture->Width() / w);
                if (picture->GetPixel(px, py).a == 0) continue;
            }
            ++counted;
            const int a = p[(static_cast<size_t>(y) * w + x) * 4 + 3];
            if (eraser ? a < alphaThreshold : a >= alphaThreshold) ++wiped;
        }
    }
    // With no pixel counted, the result is 0 instead of a division by zero.
    return counted ? static_cast<float>(static_cast<double>(wiped) / counted) : 0.0f;
}

float WipeTracker::WipedFraction() {
    RenderTexturePainter* p = painter.Get();
    if (!p || !p->renderTexture()) return 0;
    const engine::RenderTexture& rt = *p->renderTexture();
    const engine::Texture* source = p->sourceTexture().get();
    if (countedTexture_ != rt.Id() || countedVersion_ != rt.ContentVersion() ||
        countedSource_ != source || countedEraser_ != p->isErase() ||
        countedThreshold_ != alphaThreshold) {
        fraction_ = paint::WipedFraction(rt, source, p->isErase(), alphaThreshold);
        countedTexture_ = rt.Id();
        countedVersion_ = rt.ContentVersion();
        countedSource_ = source;
        countedEraser_ = p->isErase();
        countedThreshold_ = alphaThreshold;
    }
    return fraction_;
}

REGISTER_COMPONENT(WipeTracker) {
    t.Field("painter", &WipeTracker::painter);
    t.Field("alphaThreshold", &WipeTracker::alphaThreshold);
}

}  // namespace paint
