/*
 * Paints pen strokes into a render texture that a quad on the same node displays. Init creates the
 * texture, the canvas material, the quad and the pen material in that order, and the drawing calls
 * return early until it has run. Drawing maps successive touches to canvas pixels and joins each
 * to the one before, with filled triangles or a row of pen stamps, while ClickDraw places a single
 * stamp. Both tell the quad which area changed, using the texture's content version to see whether
 * anything did. Paint type and eraser flag choose the blend factors and the clear colour.
 */
#include "game/paint/render_texture_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "game/paint/paint_effects.h"
#include "paint_fields.h"
#include "game/paint/paint_quad.h"

namespace paint {

using engine::Color;
using engine::Material;
using engine::MaterialPtr;
using engine::Rect;
using engine::Rgba8;
using engine::Vec2;
using engine::Vec3;

// Strict comparisons mean that rectangles sharing only an edge do not overlap: with x from 0 to 10
// and from 10 to 20, the first test is 10 > 10, which fails.
bool RectsOverlap(const Rect& a, const Rect& b) {
    return a.XMax() > b.x && a.x < b.XMax() && a.y < b.YMax() && a.YMax() > b.y;
}

// The blend factors are stored as float properties, so ApplyEraser can later switch a pen by
// setting them, without building a new material.
MaterialPtr RenderTexturePainter::MakeMaterial(const std::string& shader, int src, int dst,
                                               Color colour, float cutoff, float alpha) {
    MaterialPtr m = Material::Create(shader);
    m->SetFloat("_BlendSrc", static_cast<float>(src));
    m->SetFloat("_BlendDst", static_cast<float>(dst));
    m->SetColor("_Color", colour);
    m->SetFloat("_Cutoff", cutoff);
    m->SetFloat("_Alpha", alpha);
    return m;
}

void RenderTexturePainter::Start() {
    if (isAutoInit) Init();
}

void RenderTexturePainter::OnDestroy() {
    if (isAutoDestroy) Dispose();
}

void RenderTexturePainter::Init() {
    // A repeated call does nothing until Dispose clears the flag, so an explicit Init before or
    // after an automatic one does not wipe the drawing.
    if (m_inited) return;
    // The size must be settled first, because the texture, the quad and the touch mapping are all
    // derived from it.
    if (useSourceTexSize && m_sourceTex) {
        m_canvasWidth = m_sourceTex->Width();
        m_canvasHeight = m_sourceTex->Height();
    }
    m_rt = engine::RenderTexture::Create(m_canvasWidth, m_canvasHeight, "painter render texture");
    m_rt->SetFilter(engine::TextureFilter::Linear);
    // The texture must exist by now, since MakeCanvasMaterial binds it. That call can also turn
    // m_canvasColor white, so ResetCanvas has to come later to clear with the final colour.
    m_canvasMat = MakeCanvasMaterial();
    BuildQuad(m_canvasMat);
    if (m_maskTex) m_canvasMat->SetTexture("_MaskTex", m_maskTex);
    m_penMat = MakePenMaterial();
    if (isShowSource && m_rt && m_sourceTex)
        m_rt->Blit(*m_sourceTex);
    else
        ResetCanvas();
    m_inited = true;
}

MaterialPtr RenderTexturePainter::MakeCanvasMaterial() {
    MaterialPtr m;
    // A line pen blends by source alpha onto transparent black, so the stored colour is already
    // scaled by alpha. Showing it with a source factor of One avoids scaling it twice: red 1 drawn
    // at alpha 0.5 is stored as 0.5 and shown as 0.5, not 0.25.
    if (IsLineMode(paintType)) {
        m_canvasColor = Color::White();
        m = MakeMaterial(m_paintShader, kBlendOne, kBlendOneMinusSrcAlpha, m_canvasColor, 0, 1);
        m->SetTexture("_MainTex", m_rt);
    } else if (paintType == PaintType::Scribble) {
        // Scribble hands its shader the picture and the strokes under separate names; the other
        // types bind just the strokes.
        m = MakeMaterial(m_scribbleShader, kBlendSrcAlpha, kBlendOneMinusSrcAlpha, m_canvasColor,
                         0.02f, 1);
        m->SetTexture("_SourceTex", m_sourceTex);
        m->SetTexture("_RenderTex", m_rt);
    } else {
        m = MakeMaterial(m_paintShader, kBlendSrcAlpha, kBlendOneMinusSrcAlpha, m_canvasColor,
                         0.02f, 1);
        m->SetTexture("_MainTex", m_rt);
    }
    return m;
}

// The eraser flag is tested before the paint type, so it overrides the type's own blending. As a
// side effect, some branches also set the alpha of m_canvasColor; Init calls this after the canvas
// material is built.
MaterialPtr RenderTexturePainter::MakePenMaterial() {
    if (m_isEraser) {
        m_canvasColor.a = 1;
        // A source factor of Zero adds no pen colour and only fades what is there: a source alpha
        // of 0.25 leaves 0.75 of the canvas value.
        return MakeMaterial(m_paintShader, kBlendZero, kBlendOneMinusSrcAlpha, m_penColor, 0.01f, 1);
    }
    if (IsLineMode(paintType))
        return MakeMaterial(m_paintShader, kBlendSrcAlpha, kBlendOneMinusSrcAlpha, m_penColor, 0,
                            m_penColor.a);
    if (paintType == PaintType::None)
        return MakeMaterial(m_paintShader, kBlendSrcAlpha, kBlendOneMinusSrcAlpha, m_penColor,
                            0.01f, 1);
    // The remaining case adds up: a destination factor of One keeps what is already on the canvas,
    // so overlapping stamps accumulate.
    m_canvasColor.a = 0;
    return MakeMaterial(m_paintShader, kBlendSrcAlpha, kBlendOne, m_penColor, 0.01f, 1);
}

void RenderTexturePainter::BuildQuad(const MaterialPtr& canvasMaterial) {
    // A quad already on the node is reused, so a second one is not stacked on top of it.
    PaintQuad* quad = GetNode()->GetComponent<PaintQuad>();
    if (!quad) quad = GetNode()->AddComponent<PaintQuad>();
    // Half the canvas at 100 pixels per unit: 512 pixels give 2.56, a full width of 5.12 units.
    // ScreenToCanvas uses the same 100, so the two must change together or strokes land away from
    // the touch.
    quad->SetHalfSize({m_canvasWidth * 0.005f, m_canvasHeight * 0.005f});
    quad->SetSharedMaterial(canvasMaterial);
    quad->sortingLayerName = m_SortingLayerName;
    quad->sortingOrder = m_SortingOrder;
    quad_ = engine::Handle<PaintQuad>(quad);
}

PaintQuad* RenderTexturePainter::Quad() const { return quad_.Get(); }

// Clearing both flags along with the resources lets a later Init build everything anew and start
// without a half-finished stroke.
void RenderTexturePainter::Dispose() {
    if (m_rt) ResetCanvas();
    m_rt.reset();
    // When the whole node is going down, the quad may already be in destruction, so it is not
    // destroyed a second time.
    if (PaintQuad* quad = quad_.Get(); quad && !quad->IsBeingDestroyed()) engine::Destroy(quad);
    quad_ = nullptr;
    m_penMat.reset();
    m_canvasMat.reset();
    m_inited = false;
    m_isDrawing = false;
}

// The caller passes its own flag, so a problem that recurs every frame logs one line, and
// different problems do not silence each other.
void RenderTexturePainter::LogOnce(const char* what, bool& logged) const {
    if (logged) return;
    logged = true;
    engine::Log::Warning(std::string(LogName()) + " " + GetNode()->GetPath() + ": " + what);
}

// Returns null when there is neither a given nor a main camera; callers must then stop before
// mapping the point.
engine::Camera* RenderTexturePainter::CameraOrMain(engine::Camera* camera) const {
    if (camera) return camera;
    engine::Camera* main = engine::Camera::Main();
    if (!main) LogOnce("no camera to map the touch; nothing drawn", noCameraLogged_);
    return main;
}

// Goes from screen to world to node space, then to uv with the node's origin at the canvas centre.
// The returned pixel counts y downward from the top, while uv.y counts upward. On a 200 by 100
// canvas, local (0.5, 0.25) gives uv (0.75, 0.75) and pixel (150, 25). Nothing is clamped, so a
// touch off the canvas yields values outside its range.
Vec3 RenderTexturePainter::ScreenToCanvas(Vec3 screenPos, engine::Camera* camera, Vec2* uvOut) const {
    const Vec3 world = camera->ScreenToWorldPoint(screenPos);
    const Vec3 local = GetNode()->InverseTransformPoint(world);
    const float w = static_cast<float>(m_canvasWidth), h = static_cast<float>(m_canvasHeight);
    const Vec2 uv{(local.x * 100 + w / 2) / w, (local.y * 100 + h / 2) / h};
    if (uvOut) *uvOut = uv;
    return {uv.x * w, h - uv.y * h, 0};
}

void RenderTexturePainter::Drawing(Vec3 screenPos, engine::Camera* camera, bool drawOutside) {
    if (!m_inited || !m_rt) return;
    camera = CameraOrMain(camera);
    if (!camera) return;
    const Vec3 point = ScreenToCanvas(screenPos, camera);
    // The first point of a stroke only records where it starts. Marks appear from the second call
    // on, so a touch that never moves leaves none.
    if (!m_isDrawing) {
        m_prevMousePosition = point;
        m_isDrawing = true;
        return;
    }
    if (paintType == PaintType::DrawColorfulLine && !paintColorful.empty()) {
        const int count = static_cast<int>(paintColorful.size());
        // A page may list fewer colours than the starting index.
        if (m_colorfulIndex < 0 || m_colorfulIndex >= count) m_colorfulIndex = 0;
        // The step is both the share of the remaining colour gap to close and the progress towards
        // the next colour. With a step of 0.25 the sum is exactly 1 at the fourth call, and the
        // fifth moves on, wrapping to the first colour after the last. This runs before
        // DrawSegment rejects equal points, so holding still keeps the colour changing.
        const float step = engine::Time::DeltaTime() * colorChangeRate;
        m_penColor = engine::Lerp(m_penColor, paintColorful[m_colorfulIndex], step);
        m_colorfulTime += step;
        if (m_colorfulTime > 1) {
            m_colorfulIndex = (m_colorfulIndex + 1) % count;
            m_colorfulTime = 0;
        }
    }
    // Stamping takes its colour from the pen material, so the new m_penColor has to be stored
    // there before the segment is drawn. DrawVector reads m_penColor directly.
    if (IsLineMode(paintType)) m_penMat->SetColor("_Color", m_penColor);
    DrawSegment(m_prevMousePosition, point, drawOutside);
    m_prevMousePosition = point;
}

void RenderTexturePainter::DrawSegment(Vec3 from, Vec3 to, bool drawOutside) {
    // Equal points would make the length zero, and DrawVector divides by it.
    if (from.x == to.x && from.y == to.y) return;
    // Taken before drawing, so that NoteDrawn can compare it with the version afterwards.
    const uint32_t before = m_rt->ContentVersion();
    float reach;  // how far from the segment a pixel may change
    if (useVectorGraphic) {
        DrawVector(from, to, drawOutside);
        reach = std::fabs(penTex ? brushScale * penTex->Width() * 0.5f : brushScale);
    } else {
        DrawStamped(from, to, drawOutside);
        // Half the longer side covers both axes: a 20 by 10 pen at scale 1 gives 10, more than the
        // 5 needed vertically. Too large a reach only widens the reported area, while too small a
        // one would leave changed pixels out of it.
        reach = penTex ? std::fabs(brushScale) * 0.5f * std::max(penTex->Width(), penTex->Height())
                       : 0;
    }
    NoteDrawn(Rect(std::min(from.x, to.x) - reach, std::min(from.y, to.y) - reach,
                   std::fabs(to.x - from.x) + 2 * reach, std::fabs(to.y - from.y) + 2 * reach),
              before);
}

void RenderTexturePainter::NoteDrawn(const Rect& area, uint32_t versionBefore) {
    const uint32_t after = m_rt->ContentVersion();
    // An unchanged version means nothing was drawn, for example because the stroke missed the
    // canvas, so the quad is not told.
    if (after == versionBefore) return;
    if (PaintQuad* quad = quad_.Get())
        quad->NoteDrawn(PixelBox::Around(area, m_rt->Width(), m_rt->Height()), versionBefore, after);
}

// Fills a stroke as a round shape about each end plus a rectangle joining them. The radius is half
// the scaled pen width, or brushScale itself when there is no pen image.
void RenderTexturePainter::DrawVector(Vec3 from, Vec3 to, bool drawOutside) {
    const float r = penTex ? brushScale * penTex->Width() * 0.5f : brushScale;
    const Rect bounds(0, 0, static_cast<float>(m_rt->Width()), static_cast<float>(m_rt->Height()));
    // Only r wide and high, from C - r: a stroke just past the right or
    // bottom edge is still drawn, one just past the left or top is not.
    if (!drawOutside && !RectsOverlap(Rect(to.x - r, to.y - r, r, r), bounds)) return;
    const Vec2 p = from.XY(), c = to.XY();
    strip_.clear();
    constexpr float kStep = 0.2f;
    constexpr float kTurn = 6.28318f;
    // The angle starts one step before 0 and ends past a full turn, so the outline closes with an
    // overlap. i runs from 0 to 32; the last slice spans 6.2 to 6.4, beyond 6.28318. At six points
    // a slice, the strip holds 198 vertices.
    for (int i = 0; -kStep + kStep * i < kTurn; ++i) {
        const float a = -kStep + kStep * i;
        const Vec2 d0{r * std::sin(a), r * std::cos(a)};
        const Vec2 d1{r * std::sin(a + kStep), r * std::cos(a + kStep)};
        for (Vec2 q : {p, p + d0, p + d1, c, c + d0, c + d1}) strip_.push_back({q});
    }
    stripIndices_.clear();
    // Every three neighbouring points form a triangle, so 198 vertices give 196 triangles. Some of
    // them bridge the groups around the two ends.
    for (int k = 0; k + 2 < static_cast<int>(strip_.size()); ++k)
        for (int j = 0; j < 3; ++j) stripIndices_.push_back(k + j);
    const Vec2 dir = c - p;
    // With n of length 1, (-n.y, n.x) points straight across the stroke. From (0, 0) to (10, 0)
    // with r = 2, the corners are (0, 2), (0, -2), (10, -2) and (10, 2).
    const Vec2 n = dir / dir.Length();
    const engine::RasterVertex quad[4] = {{{p.x - r * n.y, p.y + r * n.x}},
                                          {{p.x + r * n.y, p.y - r * n.x}},
                                          {{c.x + r * n.y, c.y - r * n.x}},
                                          {{c.x - r * n.y, c.y + r * n.x}}};
    static constexpr int kQuadIndices[6] = {0, 1, 2, 2, 3, 0};
    const PenEffect effect = PenEffect::FromMaterial(*m_penMat);
    const Rgba8 colour = Rgba8::FromColor(m_penColor);
    FillTriangles(*m_rt, strip_, stripIndices_, colour, effect);
    FillTriangles(*m_rt, quad, kQuadIndices, colour, effect);
}

void RenderTexturePainter::DrawStamped(Vec3 from, Vec3 to, bool drawOutside) {
    const Vec2 size = penTex ? Vec2(brushScale * penTex->Width(), brushScale * penTex->Height())
                             : Vec2(0, 0);
    // Spacing follows the shorter side: a 20 by 10 pen at scale 1 with a damp of 0.5 is stamped
    // every 5 pixels. The test below is written as "not greater than 0", so it also refuses
    // negative and NaN spacing.
    const float step = std::min(size.x, size.y) * drawLerpDamp;
    // A zero spacing would never reach C.
    if (!(step > 0) || !penTex) {
        LogOnce("stamp spacing is 0 (no pen image, brush scale 0 or lerp damp 0); nothing drawn",
                zeroStepLogged_);
        return;
    }
    const Vec2 p = from.XY(), d = to.XY() - from.XY();
    const float length = d.Length();
    const Rect bounds(0, 0, static_cast<float>(m_rt->Width()), static_cast<float>(m_rt->Height()));
    const PenEffect effect = PenEffect::FromMaterial(*m_penMat);
    // Stamps stop short of the end point, which the next segment stamps as its start. A length of
    // 12 with a step of 5 gives stamps at 0, 5 and 10; a segment shorter than one step gets a
    // single stamp. Multiplying by i avoids adding up rounding errors.
    for (int i = 0;; ++i) {
        const float t = step * static_cast<float>(i);
        if (!(t < length)) break;
        const Vec2 q = p + d * (t / length);
        const Rect stamp(q.x - size.x / 2, q.y - size.y / 2, size.x, size.y);
        if (drawOutside || RectsOverlap(stamp, bounds)) StampPen(*m_rt, *penTex, stamp, effect);
    }
}

// Null pen, material and target fall back to the painter's own, so a caller can replace just one
// of them.
void RenderTexturePainter::ClickDraw(Vec3 screenPos, engine::Camera* camera,
                                     const engine::Texture* pen, float penScale,
                                     Material* drawMat, engine::RenderTexture* rt) {
    if (!m_inited || !m_rt) return;
    camera = CameraOrMain(camera);
    if (!camera) return;
    if (!pen) pen = penTex.get();
    if (!drawMat) drawMat = m_penMat.get();
    if (!rt) rt = m_rt.get();
    if (!pen || !drawMat) return;
    Vec2 uv;
    ScreenToCanvas(screenPos, camera, &uv);
    if (uv.x < m_uv.x || uv.x > m_uv.XMax() || uv.y < m_uv.y || uv.y > m_uv.YMax()) return;
    const float w = static_cast<float>(m_canvasWidth), h = static_cast<float>(m_canvasHeight);
    const float pw = pen->Width() * penScale, ph = pen->Height() * penScale;
    const Rect stamp(uv.x * w - pw / 2, h - uv.y * h - ph / 2, pw, ph);
    m_uv = Rect(0, 0, w, h);
    if (!RectsOverlap(stamp, m_uv)) return;
    // This also recolours a material supplied by the caller, which keeps the pen colour
    // afterwards.
    drawMat->SetColor("_Color", m_penColor);
    const uint32_t before = rt->ContentVersion();
    StampPen(*rt, *pen, stamp, PenEffect::FromMaterial(*drawMat));
    // The quad displays m_rt, so a stamp into another target is not reported to it.
    if (rt == m_rt.get()) NoteDrawn(stamp, before);
}

void RenderTexturePainter::ClearCanvas() {
    if (m_rt) m_rt->Clear(Rgba8{0, 0, 0, 0});
}

// An eraser needs an opaque canvas to wear away. Line modes start from transparent black, and the
// other types keep the canvas colour's red, green and blue at alpha 0.
void RenderTexturePainter::ResetCanvas() {
    if (!m_rt) return;
    if (m_isEraser)
        m_rt->Clear(m_canvasColor.WithAlpha(1));
    else if (IsLineMode(paintType))
        m_rt->Clear(Rgba8{0, 0, 0, 0});
    else
        m_rt->Clear(m_canvasColor.WithAlpha(0));
}

// Jumps to the finished state: an erased canvas is emptied, a revealed one receives the whole
// picture. Without the eraser or a picture, the canvas stays as it is.
void RenderTexturePainter::ShowScribbleComplete() {
    if (!m_rt || (paintType != PaintType::Scribble && paintType != PaintType::None)) return;
    if (m_isEraser)
        m_rt->Clear(m_canvasColor.WithAlpha(0));
    else if (m_sourceTex)
        m_rt->Blit(*m_sourceTex);
}

// Before Init the picture is only stored; afterwards a live canvas material receives it at once.
void RenderTexturePainter::sourceTexture(engine::TexturePtr texture) {
    m_sourceTex = std::move(texture);
    if (m_canvasMat) m_canvasMat->SetTexture("_SourceTex", m_sourceTex);
}

void RenderTexturePainter::maskTexture(engine::TexturePtr texture) {
    m_maskTex = std::move(texture);
    if (m_canvasMat) m_canvasMat->SetTexture("_MaskTex", m_maskTex);
}

void RenderTexturePainter::canvasColor(Color colour) {
    m_canvasColor = colour;
    if (m_canvasMat) m_canvasMat->SetColor("_Color", colour);
}

void RenderTexturePainter::canvasAlpha(float alpha) {
    m_canvasColor.a = alpha;
    if (m_canvasMat) m_canvasMat->SetFloat("_Alpha", alpha);
}

// Before Init only the flag changes, and MakePenMaterial reads it later.
void RenderTexturePainter::isErase(bool erase) {
    if (erase == m_isEraser) return;
    m_isEraser = erase;
    if (m_inited && m_penMat) ApplyEraser(erase);
}

// Changes the existing pen in place, so its colour and textures survive the switch. Pens that
// erase like line modes also get _FactorA, 0 while erasing and 1 while drawing.
void RenderTexturePainter::ApplyEraser(bool erase) {
    const bool lineLike = ErasesLikeLineModes();
    m_penMat->SetFloat("_Cutoff", 0);
    if (erase) {
        m_penMat->SetFloat("_BlendSrc", kBlendZero);
        m_penMat->SetFloat("_BlendDst", kBlendOneMinusSrcAlpha);
        if (lineLike) m_penMat->SetFloat("_FactorA", 0);
        return;
    }
    m_penMat->SetFloat("_BlendSrc", kBlendSrcAlpha);
    if (lineLike) {
        m_penMat->SetFloat("_BlendDst", kBlendOneMinusSrcAlpha);
        m_penMat->SetFloat("_FactorA", 1);
    } else {
        // None switches back to 5/5, not the 5/10 it was set up with.
        m_penMat->SetFloat("_BlendDst", paintType == PaintType::None ? kBlendSrcAlpha : kBlendOne);
    }
}

// A width below 2 is ignored and the old one stays. Before Init the value is only stored, and the
// source picture's size can still replace it.
void RenderTexturePainter::canvasWidth(int width) {
    if (width < 2) return;
    m_canvasWidth = width;
    if (m_rt) m_rt->Resize(m_canvasWidth, m_canvasHeight);
}

void RenderTexturePainter::canvasHeight(int height) {
    if (height < 2) return;
    m_canvasHeight = height;
    if (m_rt) m_rt->Resize(m_canvasWidth, m_canvasHeight);
}

// Stored even when there is no quad, because BuildQuad copies it over during Init.
void RenderTexturePainter::sortingLayerName(std::string name) {
    m_SortingLayerName = std::move(name);
    if (PaintQuad* q = quad_.Get()) q->sortingLayerName = m_SortingLayerName;
}

void RenderTexturePainter::sortingOrder(int order) {
    m_SortingOrder = order;
    if (PaintQuad* q = quad_.Get()) q->sortingOrder = order;
}

REGISTER_COMPONENT(RenderTexturePainter) {
    t.Field("m_SortingLayerName", &RenderTexturePainter::m_SortingLayerName);
    t.Field("m_SortingOrder", &RenderTexturePainter::m_SortingOrder);
    t.Field("useSourceTexSize", &RenderTexturePainter::useSourceTexSize);
    t.Field("m_canvasWidth", &RenderTexturePainter::m_canvasWidth);
    t.Field("m_canvasHeight", &RenderTexturePainter::m_canvasHeight);
    t.Field("m_canvasColor", &RenderTexturePainter::m_canvasColor);
    t.CustomField(
        "paintType", [](const RenderTexturePainter& p) { return PaintTypeName(p.paintType); },
        [](RenderTexturePainter& p, const std::string& s) { return ParsePaintType(s, p.paintType); });
    t.Field("useVectorGraphic", &RenderTexturePainter::useVectorGraphic);
    // One helper registers three texture fields through a member pointer. The inner functions
    // capture that pointer by value because they are used after registration ends.
    auto texture = [&t](const char* name, engine::TexturePtr RenderTexturePainter::*member) {
        t.CustomField(
            name, [member](const RenderTexturePainter& p) { return TextureFieldName(p.*member); },
            [member](RenderTexturePainter& p, const std::string& s) {
                return AssignTextureByName(p.*member, s);
            },
            [member](const RenderTexturePainter& from, RenderTexturePainter& to) {
                // Copies the pointer, so both painters share one texture.
                to.*member = from.*member;
            });
    };
    texture("penTex", &RenderTexturePainter::penTex);
    texture("m_sourceTex", &RenderTexturePainter::m_sourceTex);
    texture("m_maskTex", &RenderTexturePainter::m_maskTex);
    t.Field("m_paintShader", &RenderTexturePainter::m_paintShader);
    t.Field("m_scribbleShader", &RenderTexturePainter::m_scribbleShader);
    t.Field("m_penColor", &RenderTexturePainter::m_penColor);
    t.Field("brushScale", &RenderTexturePainter::brushScale);
    t.Field("drawLerpDamp", &RenderTexturePainter::drawLerpDamp);
    t.Field("m_isEraser", &RenderTexturePainter::m_isEraser);
    t.CustomField(
        "paintColorful",
        [](const RenderTexturePainter& p) { return FormatColourList(p.paintColorful); },
        [](RenderTexturePainter& p, const std::string& s) {
            return ParseColourList(s, p.paintColorful);
        });
    t.Field("colorChangeRate", &RenderTexturePainter::colorChangeRate);
    t.Field("isAutoInit", &RenderTexturePainter::isAutoInit);
    t.Field("isAutoDestroy", &RenderTexturePainter::isAutoDestroy);
    t.Field("isShowSource", &RenderTexturePainter::isShowSource);
    t.Handler("Init", &RenderTexturePainter::Init);
    t.Handler("EndDraw", &RenderTexturePainter::EndDraw);
    t.Handler("ClearCanvas", &RenderTexturePainter::ClearCanvas);
    t.Handler("ResetCanvas", &RenderTexturePainter::ResetCanvas);
    t.Handler("ShowScribbleComplete", &RenderTexturePainter::ShowScribbleComplete);
}

}  // namespace paint
