/*
 * Does the arithmetic for editing a sticker, with no state of its own: size in whole tenths, turn
 * in degrees, position inside the photo.
 */
#include "game/photo/sticker_edit.h"

#include <algorithm>
#include <cmath>

namespace photo {

// Rounds to the nearest tenth: 1.26 gives 13, not 12.
int StickerScale::FromScale(float scale) { return static_cast<int>(std::lround(scale * 10.0f)); }

int StickerScale::Grow(int tenths) { return CanGrow(tenths) ? tenths + 1 : std::min(tenths, kMax); }

int StickerScale::Shrink(int tenths) { return CanShrink(tenths) ? tenths - 1 : std::max(tenths, kMin); }

float StickerTurn::Next(float degrees) {
    const float turned = std::fmod(degrees + kStepDegrees, 360.0f);
    // Whole steps stay whole: snap what float noise leaves next to a multiple of the step.
    const float steps = std::round(turned / kStepDegrees);
    const float snapped = std::fabs(turned - steps * kStepDegrees) < 1e-3f ? steps * kStepDegrees : turned;
    // fmod keeps the sign of its dividend, so a sum of -90 comes out here as 270.
    const float wrapped = snapped < 0 ? snapped + 360.0f : snapped;
    return wrapped >= 360.0f ? wrapped - 360.0f : wrapped;
}

engine::Vec2 KeepOnPhoto(engine::Vec2 position, const engine::Rect& photo) {
    // An empty photo leaves nothing to clamp to.
    if (photo.w <= 0 || photo.h <= 0) return position;
    return {std::clamp(position.x, photo.x, photo.XMax()),
            std::clamp(position.y, photo.y, photo.YMax())};
}

}  // namespace photo
