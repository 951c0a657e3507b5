#pragma once
// RenderTexturePainter: a canvas node that takes touch strokes into a CPU
// render texture and shows it on a flat quad (PaintQuad) centred on the node,
// width/100 by height/100 scene units.
//
// In Scribble mode the strokes are a mask: the quad shows the source picture
// only where a stroke has passed (makeup rubbed on under the finger). The
// line modes draw the pen colour; None shows the render texture tinted by
// the canvas colour (a dirt patch wiped off with the eraser).
//
// Canvas pixel space: origin at the canvas's top-left corner, x right, y
// down. Every operation does nothing before Init.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/sched/behaviour.h"
#include "game/paint/paint_type.h"

namespace paint {

class PaintQuad;

class RenderTexturePainter : public engine::Behaviour {
    COMPONENT(RenderTexturePainter, engine::Behaviour)

  public:
    // Fields in declared order, with the values a page gets when it sets none.
    std::string m_SortingLayerName = "Default";
    int m_SortingOrder = 0;
    bool useSourceTexSize = true;
    int m_canvasWidth = 512;
    int m_canvasHeight = 512;
    engine::Color m_canvasColor{1, 1, 1, 0};
    PaintType paintType = PaintType::Scribble;
    bool useVectorGraphic = true;
    engine::TexturePtr penTex;
    engine::TexturePtr m_sourceTex;
    engine::TexturePtr m_maskTex;
    std::string m_paintShader = "Painter/Pen";
    std::string m_scribbleShader = "Painter/Scribble";
    engine::Color m_penColor{1, 0, 0, 1};
    float brushScale = 5;
    float drawLerpDamp = 0.02f;
    bool m_isEraser = false;
    std::vector<engine::Color> paintColorful;
    float colorChangeRate = 1;
    bool isAutoInit = false;
    bool isAutoDestroy = true;
    bool isShowSource = false;
    engine::RenderTexturePtr m_rt;
    bool m_inited = false;
    bool m_isDrawing = false;
    engine::Vec3 m_prevMousePosition;
    engine::MaterialPtr m_penMat;
    engine::MaterialPtr m_canvasMat;
    engine::Vec2 m_sourceTexScale;
    engine::Rect m_uv{0, 0, 1, 1};
    int m_colorfulIndex = 1;
    float m_colorfulTime = 0;

    // --- operations ---------------------------------------------------------
    // Sets up once; later calls do nothing.
    void Init();
    // One stroke step toward `screenPos` (engine screen pixels). A null
    // camera is the main camera. drawOutside skips the culling test only.
    void Drawing(engine::Vec3 screenPos, engine::Camera* camera = nullptr, bool drawOutside = false);
    void EndDraw() { m_isDrawing = false; }
    // Transparent black everywhere.
    void ClearCanvas();
    // The mode's empty state.
    void ResetCanvas();
    // One pen image at a point; null arguments take penTex, the pen material
    // and the render texture, penScale below 0 takes 1.
    void ClickDraw(engine::Vec3 screenPos, engine::Camera* camera = nullptr,
                   const engine::Texture* pen = nullptr, float penScale = 1,
                   engine::Material* drawMat = nullptr, engine::RenderTexture* rt = nullptr);
    // Scribble and None: the whole picture at once (an eraser: all erased).
    void ShowScribbleComplete();
    // Releases the render texture, the quad and both materials.
    void Dispose();

    // --- properties ---------------------------------------------------------
    const engine::TexturePtr& sourceTexture() const { return m_sourceTex; }
    virtual void sourceTexture(engine::TexturePtr texture);
    const engine::TexturePtr& maskTexture() const { return m_maskTex; }
    virtual void maskTexture(engine::TexturePtr texture);
    engine::Color canvasColor() const { return m_canvasColor; }
    void canvasColor(engine::Color colour);
    float canvasAlpha() const { return m_canvasColor.a; }
    void canvasAlpha(float alpha);
    engine::Color penColor() const { return m_penColor; }
    void penColor(engine::Color colour) { m_penColor = colour; }
    bool isErase() const { return m_isEraser; }
    void isErase(bool erase);
    int canvasWidth() const { return m_canvasWidth; }
    void canvasWidth(int width);
    int canvasHeight() const { return m_canvasHeight; }
    void canvasHeight(int height);
    const std::string& sortingLayerName() const { return m_SortingLayerName; }
    void sortingLayerName(std::string name);
    int sortingOrder() const { return m_SortingOrder; }
    void sortingOrder(int order);
    const std::string& paintShader() const { return m_paintShader; }
    void paintShader(std::string shader) { m_paintShader = std::move(shader); }
    const std::string& scribbleShader() const { return m_scribbleShader; }
    void scribbleShader(std::string shader) { m_scribbleShader = std::move(shader); }
    const engine::RenderTexturePtr& renderTexture() const { return m_rt; }
    bool isInited() const { return m_inited; }
    const engine::MaterialPtr& penMat() const { return m_penMat; }
    const engine::MaterialPtr& canvasMat() const { return m_canvasMat; }

    // The quad showing the canvas (nullptr before Init and after Dispose).
    PaintQuad* Quad() const;

    // Screen point -> canvas pixel (top-left origin) through `camera` and
    // this node's transform; `uv` gets the 0-1 position, v up.
    engine::Vec3 ScreenToCanvas(engine::Vec3 screenPos, engine::Camera* camera,
                                engine::Vec2* uv = nullptr) const;

  protected:
    void Start() override;
    void OnDestroy() override;

    // Mode-dependent set-up and switching; ScribblePainter changes them.
    virtual engine::MaterialPtr MakeCanvasMaterial();
    virtual engine::MaterialPtr MakePenMaterial();
    void ApplyEraser(bool erase);
    // Modes whose eraser switch also sets "_FactorA" and paints back 5/10.
    virtual bool ErasesLikeLineModes() const { return IsLineMode(paintType); }
    virtual const char* LogName() const { return "[RenderTexturePainter]"; }

    // A material of `shader` with the blend, colour, cut-off and alpha.
    static engine::MaterialPtr MakeMaterial(const std::string& shader, int src, int dst,
                                            engine::Color colour, float cutoff, float alpha);
    engine::Camera* CameraOrMain(engine::Camera* camera) const;
    // Segment P -> C in canvas pixels (vector or stamped).
    void DrawSegment(engine::Vec3 from, engine::Vec3 to, bool drawOutside);
    // Logs `what` once for this painter.
    void LogOnce(const char* what, bool& logged) const;
    void BuildQuad(const engine::MaterialPtr& canvasMaterial);
    // Tells the quad that only `area` (canvas pixels) changed since `versionBefore`.
    void NoteDrawn(const engine::Rect& area, uint32_t versionBefore);

    // Each fault is logged once per painter, not once a frame.
    mutable bool zeroStepLogged_ = false;
    mutable bool noCameraLogged_ = false;

  private:
    void DrawVector(engine::Vec3 from, engine::Vec3 to, bool drawOutside);
    void DrawStamped(engine::Vec3 from, engine::Vec3 to, bool drawOutside);
    engine::Handle<PaintQuad> quad_;
    std::vector<engine::RasterVertex> strip_;
    std::vector<int> stripIndices_;
};

// Canvas bounds overlap, as the painters test it: A.xMax > B.xMin,
// A.xMin < B.xMax, A.yMin < B.yMax, A.yMax > B.yMin.
bool RectsOverlap(const engine::Rect& a, const engine::Rect& b);

}  // namespace paint
