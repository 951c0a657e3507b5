/*
 * Extends the base painter with a pen material that also carries a mask, a picture, the pen's size
 * and the touch position in uv. The two material builders here take the place of the base ones
 * during Init. Drawing gets both end points from the caller, walks the line between them and, for
 * each stamp, stores the position before the inherited ClickDraw draws it. Setters called before
 * Init only store their values, which MakePenMaterial loads later.
 */
#include "game/paint/scribble_painter.h"

#include <algorithm>

#include "engine/core/type_registry.h"
#include "game/paint/paint_effects.h"

namespace paint {

using engine::Color;
using engine::MaterialPtr;

ScribblePainter::ScribblePainter() {
    brushScale = 1;
    m_paintShader = kMaskPenShader;
}

MaterialPtr ScribblePainter::MakeCanvasMaterial() {
    MaterialPtr m;
    // Only None blends by source alpha here. Scribble joins the other types with One and white,
    // because its pen below already scales the stored colour by alpha.
    if (paintType == PaintType::None) {
        m = MakeMaterial(m_paintShader_Canvas, kBlendSrcAlpha, kBlendOneMinusSrcAlpha,
                         m_canvasColor, 0.02f, 1);
    } else {
        m_canvasColor = Color::White();
        m = MakeMaterial(m_paintShader_Canvas, kBlendOne, kBlendOneMinusSrcAlpha, m_canvasColor, 0,
                         1);
    }
    m->SetTexture("_MainTex", m_rt);
    return m;
}

MaterialPtr ScribblePainter::MakePenMaterial() {
    MaterialPtr m;
    // This scribble pen blends over the canvas instead of adding to it; the eraser and the other
    // types keep the base choice.
    if (!m_isEraser && paintType == PaintType::Scribble) {
        m_canvasColor.a = 0;
        m = MakeMaterial(m_paintShader, kBlendSrcAlpha, kBlendOneMinusSrcAlpha, m_penColor, 0,
                         m_penColor.a);
    } else {
        m = RenderTexturePainter::MakePenMaterial();
    }
    // Init assigns m_penMat only after this returns, but PutPenMask and SetPenSize work on that
    // field and do nothing while it is null, so it must be set first.
    m_penMat = m;
    if (m_sourceTex) m->SetTexture("_SourceTex", m_sourceTex);
    PutPenMask();
    SetPenSize();
    m->SetFloat("_PenScale", brushScale);
    return m;
}

// The size in pixels travels as red and green: a 256 by 128 mask is stored as (256, 128, 0, 0).
void ScribblePainter::PutPenMask() {
    if (!m_penMat || !m_maskTex) return;
    m_penMat->SetTexture("_MaskTex", m_maskTex);
    m_penMat->SetColor("_MaskSize", Color(static_cast<float>(m_maskTex->Width()),
                                          static_cast<float>(m_maskTex->Height()), 0, 0));
}

// Here the picture belongs to the pen, so the canvas material is left alone.
void ScribblePainter::sourceTexture(engine::TexturePtr texture) {
    m_sourceTex = std::move(texture);
    if (m_penMat) m_penMat->SetTexture("_SourceTex", m_sourceTex);
}

void ScribblePainter::maskTexture(engine::TexturePtr texture) {
    // The base call stores m_maskTex, which PutPenMask then reads.
    RenderTexturePainter::maskTexture(std::move(texture));
    PutPenMask();
}

void ScribblePainter::BrushScale(float scale) {
    brushScale = scale;
    if (m_penMat) m_penMat->SetFloat("_PenScale", scale);
}

// The material holds numbers, not the image, so call this again after penTex changes. Without an
// image the size is 0 by 0.
void ScribblePainter::SetPenSize() {
    if (!m_penMat) return;
    const float w = penTex ? static_cast<float>(penTex->Width()) : 0;
    const float h = penTex ? static_cast<float>(penTex->Height()) : 0;
    m_penMat->SetColor("_PenSize", Color(w, h, 0, 0));
}

void ScribblePainter::PutPosition(const char* property, engine::Vec3 screenPos,
                                  engine::Camera* camera) {
    if (!m_inited || !m_penMat) return;
    camera = CameraOrMain(camera);
    if (!camera) return;
    engine::Vec2 uv;
    ScreenToCanvas(screenPos, camera, &uv);
    m_penMat->SetColor(property, Color(uv.x, uv.y, 0, 1));
}

void ScribblePainter::SetStartPos(engine::Vec3 screenPos, engine::Camera* camera) {
    PutPosition("_StartPosInMask", screenPos, camera);
}

void ScribblePainter::SetCurPos(engine::Vec3 screenPos, engine::Camera* camera) {
    PutPosition("_CurPosInMask", screenPos, camera);
}

void ScribblePainter::Drawing(engine::Vec3 previousScreenPos, engine::Vec3 screenPos,
                              engine::Camera* camera) {
    if (!m_inited || !m_rt) return;
    const float penSize =
        penTex ? static_cast<float>(std::min(penTex->Width(), penTex->Height())) : 0;
    const float spacing = penSize * brushScale * drawLerpDamp;
    if (!(spacing > 0)) {
        LogOnce("stamp spacing is 0 (no pen image, brush scale 0 or lerp damp 0); nothing drawn",
                zeroStepLogged_);
        return;
    }
    const engine::Vec3 d = screenPos - previousScreenPos;
    const float length = engine::Vec2(d.x, d.y).Length();
    for (int i = 0;; ++i) {
        const float t = spacing * static_cast<float>(i);
        // The end point is left out, so a caller that continues from it does not stamp it twice.
        if (!(t < length)) break;
        const engine::Vec3 q = previousScreenPos + d * (t / length);
        // The position must be in the material before ClickDraw uses it for the stamp.
        SetCurPos(q, camera);
        ClickDraw(q, camera, nullptr, brushScale);
    }
}

void ScribblePainter::Dyeing(Color c) {
    if (m_rt) m_rt->Clear(c);
}

REGISTER_COMPONENT(ScribblePainter) {
    t.Field("m_paintShader_Canvas", &ScribblePainter::m_paintShader_Canvas);
    t.Handler("SetPenSize", &ScribblePainter::SetPenSize);
}

}  // namespace paint
