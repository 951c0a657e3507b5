/*
 * Turns a string into glyph quads, and measures it for layout. BuildMesh decodes the text, picks a
 * font size and a way to treat long words, breaks lines, places glyphs and finally scales the
 * atlas coordinates. Font metrics and line widths are in screen pixels while rectangles are in
 * canvas units, so values are multiplied or divided by RenderScale between them. Lines, Fits and
 * BestSize read codes_, which must hold the decoded text first. ContentChanged compares the fields
 * with the snapshot in built_, and PreferredSize keeps a cache of its own.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hyphenation.h"
#include "enum_field.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Text::Text() { color = Color(50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1); }

float Text::RenderScale() const {
    // The layout pass records the canvas's factor; before it, ask the canvas.
    if (State().pass != 0 && State().inCanvas) return State().scaleFactor > 0 ? State().scaleFactor : 1.0f;
    const Canvas* canvas = Canvas::Of(GetNode());
    const float s = canvas ? canvas->ScaleFactor() : 1.0f;
    // Callers divide by the result, so a factor of zero or less becomes 1.
    return s > 0 ? s : 1.0f;
}

// The face is made for screen pixels: size 14 at scale 1.5 asks for 21. Sizes below 1 count as 1.
FontFace* Text::Face(int size) const {
    return FontFace::Get(font, static_cast<int>(std::lround(std::max(1, size) * RenderScale())));
}

// Takes a width in canvas units, negative for no wrapping, and returns lines measured in pixels.
// Without a dictionary hyphenPoints stays empty, and a word that is too long is then kept whole.
std::vector<TextLine> Text::Lines(FontFace& face, float scale, float width,
                                 LongWords longWords) const {
    BreakRules rules;
    rules.longWords = longWords;
    if (longWords == LongWords::Hyphenate)
        if (const Hyphenation* dictionary = Hyphenation::Get(hyphenation))
            rules.hyphenPoints = [dictionary](std::u32string_view word, std::vector<size_t>& points) {
                dictionary->Points(word, points);
            };
    return BreakLines(codes_, width < 0 ? -1 : width * scale,
                      [&face](char32_t prev, char32_t c) {
                          return face.Glyph(c).advance + face.Kerning(prev, c);
                      },
                      rules);
}

bool Text::Fits(FontFace& face, float scale, const Rect& rect, LongWords longWords,
                bool widthOnly) const {
    const bool wrap = horizontalOverflow == static_cast<int>(HorizontalWrapMode::Wrap);
    const auto lines = Lines(face, scale, wrap ? rect.w : -1, longWords);
    // Wrapped lines can still be too wide when a word was kept whole; this is how a way of
    // breaking is found not to fit. The 0.01 absorbs rounding.
    for (const TextLine& l : lines)
        if (l.width / scale > rect.w + 0.01f) return false;
    if (widthOnly) return true;
    const float lineHeight = face.LineSkip() * lineSpacing / scale;
    const float height = (lines.size() - 1) * lineHeight + face.Height() / scale;
    return height <= rect.h + 0.01f;
}

// Returns 0 when no size fits. The search relies on smaller sizes fitting whenever a larger one
// does. From 10 to 40 with 21 as the largest fit, it tries 25, 17, 21, 23 and 22, and returns 21.
// A maximum below the minimum leaves just the minimum to try.
int Text::BestSize(float scale, const Rect& rect, LongWords longWords) const {
    // The largest size that fits, searched by halves.
    int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize);
    int best = 0;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        FontFace* f = Face(mid);
        if (f && Fits(*f, scale, rect, longWords, false)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

// Fields can be written directly, so each is compared with its copy. The scale and the atlas
// version count too: either can make the built quads or their texture coordinates stale while the
// text stays the same.
bool Text::ContentChanged() {
    const Built& b = built_;
    return b.text != text || b.font != font || b.fontSize != fontSize || b.alignment != alignment ||
           b.horizontal != horizontalOverflow || b.vertical != verticalOverflow ||
           b.minSize != resizeTextMinSize || b.maxSize != resizeTextMaxSize ||
           b.lineSpacing != lineSpacing || b.bestFit != resizeTextForBestFit ||
           b.hyphenation != hyphenation ||
           b.scale != RenderScale() || (face_ && b.atlasLayout != face_->LayoutVersion());
}

// The atlas version is not taken here, because laying out the glyphs can still change it;
// BuildMesh stores it at its end.
void Text::Remember() {
    built_.text = text;
    built_.font = font;
    built_.hyphenation = hyphenation;
    built_.fontSize = fontSize;
    built_.alignment = alignment;
    built_.horizontal = horizontalOverflow;
    built_.vertical = verticalOverflow;
    built_.minSize = resizeTextMinSize;
    built_.maxSize = resizeTextMaxSize;
    built_.lineSpacing = lineSpacing;
    built_.bestFit = resizeTextForBestFit;
    built_.scale = RenderScale();
}

const TexturePtr& Text::MainTexture() const {
    // Static, so that a reference can be returned when there is no face.
    static const TexturePtr none;
    return face_ ? face_->Atlas() : none;
}

void Text::BuildMesh(const Rect& rect, UiMesh& mesh) {
    Remember();
    codes_ = DecodeUtf8(text);
    const float scale = RenderScale();
    int size = fontSize;
    FontFace* face = Face(size);
    const bool wrap = horizontalOverflow == static_cast<int>(HorizontalWrapMode::Wrap);
    // Whole words first, then hyphenated ones, then words cut anywhere: the first way that
    // fits wins (with best fit, at the largest size that fits that way).
    const bool canHyphenate = wrap && Hyphenation::Get(hyphenation) != nullptr;
    std::vector<LongWords> ways = {LongWords::KeepWhole};
    if (canHyphenate) ways.push_back(LongWords::Hyphenate);
    // The fallback when none of the ways fits: wrapped text may then be cut inside words.
    longWords_ = wrap ? LongWords::Cut : LongWords::KeepWhole;
    if (face && resizeTextForBestFit) {
        // Stays at the minimum if BestSize returns 0 for every way. A way that fits at a small
        // size wins over a later way that would allow a larger one, so whole words matter more
        // than size.
        size = std::max(1, resizeTextMinSize);
        for (LongWords way : ways) {
            if (const int best = BestSize(scale, rect, way)) {
                size = best;
                longWords_ = way;
                break;
            }
        }
        face = Face(size);
    } else if (face && wrap) {
        for (LongWords way : ways) {
            // Only the width decides at a fixed size; lines too many for the height are left to
            // the vertical overflow mode.
            if (Fits(*face, scale, rect, way, true)) {
                longWords_ = way;
                break;
            }
        }
    }
    face_ = face;
    shownSize_ = size;
    lineCount_ = 0;
    // Cleared before the return below, so a missing face leaves no lines from an earlier build.
    lines_.clear();
    if (!face) return;
    lines_ = Lines(*face, scale, wrap ? rect.w : -1, longWords_);
    auto& lines = lines_;
    const float lineHeight = face->LineSkip() * lineSpacing / scale;
    const float firstHeight = face->Height() / scale;
    if (verticalOverflow == static_cast<int>(VerticalWrapMode::Truncate)) {
        size_t fit = 1;
        while (fit < lines.size() && fit * lineHeight + firstHeight <= rect.h + 0.01f) ++fit;
        lines.resize(std::min(lines.size(), fit));
    }
    lineCount_ = lines.size();
    const float blockHeight = (lines.size() - 1) * lineHeight + firstHeight;
    // Alignment counts row by row in threes: 5 (MiddleRight) gives column 2 and row 1.
    const int column = alignment % 3, row = alignment / 3;
    float top = rect.YMax();  // canvas y of the first line's top
    // y grows upwards, so the block hangs down from top. For y 0, height 100 and a block of 40,
    // top is 70 and the text spans 30 to 70.
    if (row == 1) top = rect.y + (rect.h + blockHeight) * 0.5f;
    if (row == 2) top = rect.y + blockHeight;
    for (size_t li = 0; li < lines.size(); ++li) {
        const TextLine& line = lines[li];
        const float width = line.width / scale;
        float x = rect.x;
        if (column == 1) x = rect.x + (rect.w - width) * 0.5f;
        if (column == 2) x = rect.XMax() - width;
        // Whole pixels on screen: glyphs stay crisp.
        float penPx = std::round(x * scale);
        const float lineTopPx = std::round((top - li * lineHeight) * scale);
        char32_t prev = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            const char32_t c = codes_[i];
            const GlyphInfo& g = face->Glyph(c);
            // Advance and kerning add up as they do in Lines, so the drawn width matches the width
            // used for alignment. prev starts at 0 on each line, as it does there.
            penPx += face->Kerning(prev, c);
            prev = c;
            // Glyphs without an image, such as spaces, only move the pen.
            if (g.atlas.w > 0 && g.atlas.h > 0) {
                const float gx = (penPx + g.offset.x) / scale;
                const float gyTop = (lineTopPx - g.offset.y) / scale;
                const Rect quad{gx, gyTop - g.atlas.h / scale, g.atlas.w / scale, g.atlas.h / scale};
                mesh.AddQuad(quad, {g.atlas.x, g.atlas.y, g.atlas.w, g.atlas.h});
            }
            penPx += g.advance;
        }
        // The hyphen isn't in codes_, so it is drawn separately; the line's width already includes
        // it.
        if (line.hyphen) {
            const GlyphInfo& g = face->Glyph(kHyphenSign);
            penPx += face->Kerning(prev, kHyphenSign);
            if (g.atlas.w > 0 && g.atlas.h > 0) {
                const float gx = (penPx + g.offset.x) / scale;
                const float gyTop = (lineTopPx - g.offset.y) / scale;
                const Rect quad{gx, gyTop - g.atlas.h / scale, g.atlas.w / scale, g.atlas.h / scale};
                mesh.AddQuad(quad, {g.atlas.x, g.atlas.y, g.atlas.w, g.atlas.h});
            }
        }
    }
    // Glyph rectangles are atlas pixels until now; the atlas may have grown
    // while the line was laid out, so normalise against its final size.
    const float aw = static_cast<float>(face->Atlas()->Width());
    const float ah = static_cast<float>(face->Atlas()->Height());
    for (DrawVertex& v : mesh.vertices) v.uv = {v.uv.x / aw, v.uv.y / ah};
    // Taken after the last glyph lookup. An earlier version number could differ from the final one
    // and make ContentChanged ask for another build.
    built_.atlasLayout = face->LayoutVersion();
}

// The width is that of the longest line without wrapping, while the height counts lines wrapped at
// the current width. Both are rounded up to whole units.
Vec2 Text::PreferredSize() {
    RectTransform* rt = GetRectTransform();
    const float width = rt ? rt->GetRect().w : -1;
    const float scale = RenderScale();
    Preferred& p = preferred_;
    if (p.text == text && p.font == font && p.fontSize == fontSize && p.lineSpacing == lineSpacing &&
        p.scale == scale && p.width == width)
        return p.size;
    p.text = text;
    p.font = font;
    p.fontSize = fontSize;
    p.lineSpacing = lineSpacing;
    p.scale = scale;
    p.width = width;
    // Stored before the face is looked up, so a missing face gives a zero size that is cached as
    // well.
    p.size = {0, 0};
    FontFace* face = Face(fontSize);
    if (!face) return p.size;
    // lines_ holds positions in codes_ from the last build, so measuring must put the old contents
    // back.
    const std::u32string saved = codes_;
    codes_ = DecodeUtf8(text);
    float widest = 0;
    for (const TextLine& l : Lines(*face, scale, -1, LongWords::KeepWhole))
        widest = std::max(widest, l.width / scale);
    const bool wrap = horizontalOverflow == static_cast<int>(HorizontalWrapMode::Wrap);
    const size_t lines = Lines(*face, scale, wrap ? width : -1, LongWords::KeepWhole).size();
    codes_ = saved;
    p.size = {std::ceil(widest),
              std::ceil((lines - 1) * face->LineSkip() * lineSpacing / scale + face->Height() / scale)};
    return p.size;
}

REGISTER_COMPONENT(Text) {
    t.Field("text", &Text::text);
    t.Field("font", &Text::font);
    t.Field("fontSize", &Text::fontSize);
    t.Field("lineSpacing", &Text::lineSpacing);
    ui_detail::EnumField(t, "alignment", &Text::alignment,
                         {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                          "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"});
    ui_detail::EnumField(t, "horizontalOverflow", &Text::horizontalOverflow, {"Wrap", "Overflow"});
    ui_detail::EnumField(t, "verticalOverflow", &Text::verticalOverflow, {"Truncate", "Overflow"});
    t.Field("resizeTextForBestFit", &Text::resizeTextForBestFit);
    t.Field("resizeTextMinSize", &Text::resizeTextMinSize);
    t.Field("resizeTextMaxSize", &Text::resizeTextMaxSize);
    t.Field("hyphenation", &Text::hyphenation);
}

}  // namespace engine
