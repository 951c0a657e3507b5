#pragma once
// ScribblePainter: the painter with pen-in-mask pens. Its canvas always shows
// the render texture (_MainTex) through its own canvas shader; in Scribble
// mode the pen itself carries the source picture (_SourceTex on the pen), so
// strokes paint the picture into the render texture, limited by the mask
// (_MaskTex, _MaskSize) and by where the stroke started (_StartPosInMask).
#include <string>

#include "game/paint/render_texture_painter.h"

namespace paint {

class ScribblePainter : public RenderTexturePainter {
    COMPONENT(ScribblePainter, RenderTexturePainter)

  public:
    std::string m_paintShader_Canvas = "Painter/Canvas";

    ScribblePainter();

    void sourceTexture(engine::TexturePtr texture) override;
    void maskTexture(engine::TexturePtr texture) override;
    float BrushScale() const { return brushScale; }
    // Also "_PenScale" on the pen.
    void BrushScale(float scale);
    // "_PenSize" = (pen width, pen height, 0, 0) on the pen.
    void SetPenSize();
    // The point's uv as (u, v, 0, 1) in "_StartPosInMask" / "_CurPosInMask".
    void SetStartPos(engine::Vec3 screenPos, engine::Camera* camera = nullptr);
    void SetCurPos(engine::Vec3 screenPos, engine::Camera* camera = nullptr);
    // Stamps from `previousScreenPos` toward `screenPos`, spaced min(pen
    // size) x brush scale x drawLerpDamp screen pixels apart; the current
    // point is reached by the next call's start.
    void Drawing(engine::Vec3 previousScreenPos, engine::Vec3 screenPos,
                 engine::Camera* camera = nullptr);
    using RenderTexturePainter::Drawing;
    // Clears the render texture to `c`.
    void Dyeing(engine::Color c);

  protected:
    engine::MaterialPtr MakeCanvasMaterial() override;
    engine::MaterialPtr MakePenMaterial() override;
    bool ErasesLikeLineModes() const override {
        return IsLineMode(paintType) || paintType == PaintType::Scribble;
    }
    const char* LogName() const override { return "[ScribblePainter]"; }

  private:
    void PutPenMask();
    void PutPosition(const char* property, engine::Vec3 screenPos, engine::Camera* camera);
};

}  // namespace paint
