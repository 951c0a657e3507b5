/*
 * Draws single pieces of undersea scenery with cairo, at the place and size the caller gives.
 * Apart from the coral, a piece lays down a closed path, fills it without dropping it, outlines
 * that same path and then adds finer marks on top. The coral first grows a list of segments by
 * recursion, then strokes the whole list several times in different colours and widths. Later
 * paint covers earlier paint, so the order of the steps decides what shows.
 */
#include "scenery.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace bake::art {

namespace {

constexpr double kPi = std::numbers::pi;

// Records one segment and then its children, so a parent comes before its branches in out; nothing
// is painted here. An angle of 0 points straight up because y grows downwards, and a small
// positive angle leans right. From depth 3 the trunk splits in two and each half in two again;
// only the last split has a random count.
void Branch(cairo_t* cr, double x, double y, double angle, double length, double width, int depth,
            Rng& rng, std::vector<std::array<double, 5>>& out) {
    double x1 = x + std::sin(angle) * length, y1 = y - std::cos(angle) * length;
    out.push_back({x, y, x1, y1, width});
    if (depth == 0) return;
    int n = depth > 1 ? 2 : rng.Int(1, 3);
    for (int i = 0; i < n; ++i) {
        // A lone child gets a spread of 0 and grows nearly straight on, though the random number
        // is still drawn. With three children the second and third both lean right, each by its
        // own amount.
        double spread = (n == 1 ? 0 : (i == 0 ? -1 : 1)) * rng.Range(0.35, 0.6);
        Branch(cr, x1, y1, angle + spread + rng.Range(-0.12, 0.12), length * rng.Range(0.62, 0.8),
               width * 0.78, depth - 1, rng, out);
    }
}

}  // namespace

void Seaweed(cairo_t* cr, double x, double baseY, double height, double width, double sway,
             double phase, Colour colour) {
    constexpr int kSteps = 28;
    std::vector<std::pair<double, double>> left, right;
    for (int i = 0; i <= kSteps; ++i) {
        double t = double(i) / kSteps;
        // Both sideways terms are 0 at t = 0, so the root stays at x whatever the phase and sway.
        // The bend grows with t squared and reaches 0.18 of the height at the tip for a sway of 1.
        double cx = x + std::sin(t * 5.0 + phase) * width * 0.55 * t + sway * height * 0.18 * t * t;
        double cy = baseY - height * t;
        // The blade tapers to a quarter of its width, and the ripple scales that by 0.7 to 1: a
        // width of 12 ends between 2.1 and 3.
        double w = width * (1.0 - t * 0.75) * (0.85 + 0.15 * std::sin(t * 9 + phase));
        // Blades stand mostly upright, so the edges sit left and right of the centre line.
        left.push_back({cx - w / 2, cy});
        right.push_back({cx + w / 2, cy});
    }
    cairo_new_path(cr);
    cairo_move_to(cr, left[0].first, left[0].second);
    for (const auto& p : left) cairo_line_to(cr, p.first, p.second);
    double tx = (left.back().first + right.back().first) / 2;
    double ty = left.back().second - width * 0.3;
    cairo_line_to(cr, tx, ty);
    // The right edge is walked from the tip down, so the outline goes round the blade without
    // crossing itself.
    for (auto it = right.rbegin(); it != right.rend(); ++it) cairo_line_to(cr, it->first, it->second);
    cairo_close_path(cr);
    Gradient g = Gradient::Linear(0, baseY, 0, baseY - height);
    g.Stop(0.0, Darken(colour, 0.12)).Stop(0.6, colour).Stop(1.0, Lighten(colour, 0.3));
    g.Use(cr);
    cairo_fill_preserve(cr);
    Outline(cr, colour, std::max(2.5, width * 0.12));
    cairo_new_path(cr);
    // A lighter vein up the middle.
    for (int i = 0; i <= kSteps - 4; ++i) {
        // The two edges share an index, so the midpoint lands back on the centre line. The vein
        // ends at step 24 of 28, short of the thin tip.
        double mx = (left[i].first + right[i].first) / 2, my = (left[i].second + right[i].second) / 2;
        if (i == 0) {
            cairo_move_to(cr, mx, my);
        } else {
            cairo_line_to(cr, mx, my);
        }
    }
    StrokeKeep(cr, WithAlpha(Lighten(colour, 0.45), 0.6), std::max(1.5, width * 0.1));
    cairo_new_path(cr);
}

void BranchCoral(cairo_t* cr, double x, double baseY, double size, Colour colour, Rng& rng) {
    std::vector<std::array<double, 5>> segments;
    double width = size * 0.16;
    Branch(cr, x, baseY, rng.Range(-0.15, 0.15), size * 0.38, width, 3, rng, segments);
    auto strokeAll = [&](Colour c, double extra, double dx, double dy) {
        SetColour(cr, c);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (const auto& s : segments) {
            cairo_move_to(cr, s[0] + dx, s[1] + dy);
            cairo_line_to(cr, s[2] + dx, s[3] + dy);
            cairo_set_line_width(cr, s[4] + extra);
            cairo_stroke(cr);
        }
    };
    // The outline must be stroked for the whole list before any body colour goes on, or a branch's
    // outline would cut across the joint with its parent. The extra width is doubled because half
    // of it falls on each side.
    strokeAll(OutlineColour(colour), LineWidth(cr, style::kOutlineAt256) * 2, 0, 0);
    strokeAll(colour, 0, 0, 0);
    // Light from above: a thinner lighter copy nudged up and left.
    SetColour(cr, Lighten(colour, 0.35));
    for (const auto& s : segments) {
        cairo_move_to(cr, s[0] - s[4] * 0.15, s[1] - s[4] * 0.1);
        cairo_line_to(cr, s[2] - s[4] * 0.15, s[3] - s[4] * 0.1);
        cairo_set_line_width(cr, s[4] * 0.4);
        cairo_stroke(cr);
    }
    // Round polyps at the tips.
    for (const auto& s : segments) {
        // Widths shrink by 0.78 a level: a size of 100 gives 16, 12.5, 9.7 and 7.6, so only the
        // last level is under the limit of 8.
        if (s[4] > width * 0.5) continue;
        Circle(cr, s[2], s[3], s[4] * 0.62);
        SetColour(cr, Lighten(colour, 0.5));
        cairo_fill(cr);
    }
}

void Starfish(cairo_t* cr, double cx, double cy, double r, double rotation, Colour colour) {
    cairo_new_path(cr);
    Star(cr, cx, cy, r, r * 0.45, 5, rotation, 0.75);
    Gradient g = Gradient::Radial(cx - r * 0.2, cy - r * 0.25, 0, cx, cy, r);
    g.Stop(0.0, Lighten(colour, 0.45)).Stop(0.6, colour).Stop(1.0, Darken(colour, 0.08));
    g.Use(cr);
    cairo_fill_preserve(cr);
    Outline(cr, colour, std::max(2.0, r * 0.1));
    cairo_new_path(cr);
    SetColour(cr, WithAlpha(Lighten(colour, 0.6), 0.9));
    for (int i = 0; i < 5; ++i) {
        double a = rotation - kPi / 2 + i * 2 * kPi / 5;
        for (double f : {0.35, 0.6}) {
            Circle(cr, cx + std::cos(a) * r * f, cy + std::sin(a) * r * f, r * 0.06);
        }
    }
    cairo_fill(cr);
}

void Shell(cairo_t* cr, double cx, double cy, double size, double rotation, Colour colour) {
    cairo_save(cr);
    // The origin moves to the foot of the shell, so it turns about (cx, cy) and the fan lies at
    // negative y.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rotation);
    double r = size / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, -r * 0.25, 0);
    cairo_curve_to(cr, -r * 1.15, -r * 0.2, -r * 0.95, -r * 1.25, 0, -r * 1.2);
    cairo_curve_to(cr, r * 0.95, -r * 1.25, r * 1.15, -r * 0.2, r * 0.25, 0);
    cairo_close_path(cr);
    FillShaded(cr, colour, -r * 1.2, 0);
    Outline(cr, colour, std::max(2.0, r * 0.1));
    cairo_new_path(cr);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, i * r * 0.08, -r * 0.05);
        cairo_line_to(cr, i * r * 0.42, -r * 1.05);
    }
    StrokeKeep(cr, WithAlpha(OutlineColour(colour), 0.55), std::max(1.4, r * 0.07));
    cairo_new_path(cr);
    // The base is painted after the ribs to hide their lower ends, which start at -0.05 r, inside
    // its span of -0.12 r to 0.14 r.
    RoundedRect(cr, -r * 0.4, -r * 0.12, r * 0.8, r * 0.26, r * 0.1);
    FillShaded(cr, colour, -r * 0.12, r * 0.14);
    Outline(cr, colour, std::max(2.0, r * 0.1));
    cairo_new_path(cr);
    cairo_restore(cr);
}

void Pebble(cairo_t* cr, double cx, double cy, double rx, double ry, Colour colour) {
    cairo_new_path(cr);
    Ellipse(cr, cx, cy, rx, ry);
    Gradient g = Gradient::Radial(cx - rx * 0.35, cy - ry * 0.45, 0, cx, cy, std::max(rx, ry) * 1.1);
    g.Stop(0.0, Lighten(colour, 0.45)).Stop(0.6, colour).Stop(1.0, Darken(colour, 0.12));
    g.Use(cr);
    cairo_fill_preserve(cr);
    Outline(cr, colour, std::max(1.8, ry * 0.16));
    cairo_new_path(cr);
    Ellipse(cr, cx - rx * 0.35, cy - ry * 0.4, rx * 0.3, ry * 0.18);
    SetColour(cr, Rgb(0xffffff, 0.55));
    cairo_fill(cr);
}

}  // namespace bake::art
