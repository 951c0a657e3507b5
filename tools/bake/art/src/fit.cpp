/*
 * Scales a w by h design frame evenly into the picture, centred, or for FitStanding centred
 * sideways with its bottom edge on the picture's bottom.
 */
#include <algorithm>

#include "families.h"

namespace bake::art {

double FitFrame(const DrawContext& c, double w, double h) {
    // The tighter side decides: 320 x 200 in 640 x 600 gives s = 2.
    double s = std::min(c.width / w, c.height / h);
    cairo_translate(c.cr, (c.width - w * s) / 2, (c.height - h * s) / 2);
    cairo_scale(c.cr, s, s);
    return s;
}

void FitStanding(const DrawContext& c, double w, double h) {
    double s = std::min(c.width / w, c.height / h);
    cairo_translate(c.cr, (c.width - w * s) / 2, c.height - h * s);
    cairo_scale(c.cr, s, s);
}

}  // namespace bake::art
