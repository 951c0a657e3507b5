#pragma once
// Text: a label drawn from a font's glyph atlas (font.h), one quad a glyph,
// one batch a label.
//
// font is a resource path ("Font/English"); fontSize is in canvas pixels;
// glyphs are rendered at fontSize x the canvas's scale factor so they stay
// sharp on any screen. Lines are broken as text_layout.h says when
// horizontalOverflow is Wrap; with Overflow only "\n" breaks. Lines are
// lineSpacing x the font's line skip apart. alignment places each line
// (left, centre, right) and the block (upper, middle, lower) in the
// rectangle. verticalOverflow Truncate leaves out lines that do not fit
// the rectangle's height (the first line always shows); Overflow lets them
// run out. resizeTextForBestFit picks the largest size from
// resizeTextMinSize to resizeTextMaxSize that fits the rectangle.
//
// Words stay whole where they can. A wrapped label is first laid out with
// every word whole (best fit: at the largest size that fits); only when no
// size fits that way (a word wider than the box even at the smallest size)
// are words too long for a line hyphenated at the points of the
// `hyphenation` dictionary (hyphenation.h; empty: none), and only when that
// fails too is a word broken between characters. Chinese and Japanese break
// between characters as their scripts do at every step.
// A code point the font lacks shows as a box and is logged once.
#include <string>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text_layout.h"

namespace engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

class Text : public Graphic {
    COMPONENT(Text, Graphic)

  public:
    Text();

    std::string text;
    std::string font = "Font/English";
    int fontSize = 14;
    float lineSpacing = 1;
    int alignment = static_cast<int>(TextAnchor::UpperLeft);
    int horizontalOverflow = static_cast<int>(HorizontalWrapMode::Wrap);
    int verticalOverflow = static_cast<int>(VerticalWrapMode::Truncate);
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    std::string hyphenation;  // dictionary resource path ("Hyphen/German"), or empty

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    // Unwrapped width and the height at the current width (canvas pixels).
    Vec2 PreferredSize() override;
    // The size used by the last layout (best fit may shrink it).
    int ShownFontSize() const { return shownSize_; }
    // Lines of the last layout.
    int LineCount() const { return static_cast<int>(lineCount_); }
    // The last layout's lines (render pixels, over ShownCodes()) and what they were made of.
    const std::vector<TextLine>& ShownLines() const { return lines_; }
    const std::u32string& ShownCodes() const { return codes_; }
    // How the last layout treated words too long for a line.
    LongWords ShownLongWords() const { return longWords_; }

  protected:
    bool ContentChanged() override;
    void BuildMesh(const Rect& rect, UiMesh& mesh) override;
    const TexturePtr& MainTexture() const override;
    bool TakesColorEffects() const override { return false; }

  private:
    float RenderScale() const;
    FontFace* Face(int size) const;
    // Lines of `codes` at `size` for a rectangle `width` wide (-1: no wrap).
    std::vector<TextLine> Lines(FontFace& face, float scale, float width, LongWords longWords) const;
    // Whether the lines fit the rectangle: no line wider, and (unless only the width counts)
    // no taller.
    bool Fits(FontFace& face, float scale, const Rect& rect, LongWords longWords,
              bool widthOnly) const;
    // The largest size of [lo, hi] that fits with `longWords` (0: none).
    int BestSize(float scale, const Rect& rect, LongWords longWords) const;

    // What the mesh was built from (compared in place every frame).
    struct Built {
        std::string text, font, hyphenation;
        int fontSize = -1, alignment = 0, horizontal = 0, vertical = 0, minSize = 0, maxSize = 0;
        float lineSpacing = 0, scale = 0;
        bool bestFit = false;
        uint32_t atlasLayout = 0;
    };
    void Remember();
    Built built_;
    // The last preferred size and what it was computed from.
    struct Preferred {
        std::string text, font;
        int fontSize = -1;
        float lineSpacing = 0, scale = 0, width = -2;
        Vec2 size;
    };
    Preferred preferred_;
    std::u32string codes_;
    std::vector<TextLine> lines_;
    LongWords longWords_ = LongWords::KeepWhole;
    FontFace* face_ = nullptr;
    int shownSize_ = 0;
    size_t lineCount_ = 0;
};

}  // namespace engine
