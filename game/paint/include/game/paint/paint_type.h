#pragma once
// The painters' modes. The numbers are the ones layouts write.
namespace paint {

enum class PaintType {
    Scribble = 0,          // strokes are a mask that reveals the source picture
    DrawLine = 1,          // strokes in the pen colour on a clear canvas
    DrawColorfulLine = 2,  // DrawLine with the pen colour drifting through a list
    None = 100,            // the canvas shows the render texture tinted by the canvas colour
};

inline bool IsLineMode(PaintType t) {
    return t == PaintType::DrawLine || t == PaintType::DrawColorfulLine;
}

}  // namespace paint
