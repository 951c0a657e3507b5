#pragma once
// WipeTracker: how much of a painter's picture has been wiped, 0-1.
//
// Only pixels of the picture count: those where the source picture (spread
// over the canvas as the canvas shows it) is not transparent; every pixel
// when there is no source. A counted pixel is wiped when the strokes have
// changed it from the canvas's empty state: with an eraser, its render
// texture alpha is below alphaThreshold; otherwise (strokes reveal) it is
// at or above it. Recounted only after the render texture changed.
#include <cstdint>

#include "engine/sched/behaviour.h"
#include "game/paint/render_texture_painter.h"

namespace paint {

class WipeTracker : public engine::Behaviour {
    COMPONENT(WipeTracker, engine::Behaviour)

  public:
    engine::Handle<RenderTexturePainter> painter;
    int alphaThreshold = 128;  // 0-255

    // 0 without a set-up painter.
    float WipedFraction();

  private:
    uint64_t countedTexture_ = 0;
    uint32_t countedVersion_ = 0;
    const engine::Texture* countedSource_ = nullptr;
    bool countedEraser_ = false;
    int countedThreshold_ = -1;
    float fraction_ = 0;
};

// The count itself, for any render texture and picture.
float WipedFraction(const engine::Texture& strokes, const engine::Texture* picture, bool eraser,
                    int alphaThreshold);

}  // namespace paint
