/*
 * Draws with a ScribblePainter at the screen position of a scene node, using the mouse button only
 * to start, continue and end the stroke. Init prepares the painter and its pen and leaves this
 * component disabled, so it has to be enabled before Update can draw. previous_ and hasPrevious_
 * carry the last point from one Update to the next.
 */
#include "game/paint/painter_node_pen.h"

#include <sstream>

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/render/camera.h"
#include "engine/ui/input.h"
#include "paint_fields.h"

namespace paint {

void ScribleTexturePartTest::Init() {
    SetEnabled(false);
    ScribblePainter* p = painter.Get();
    if (!p) return;
    p->Init();
    // Read before isErase(false) below overwrites the painter's setting.
    m_isEraser = p->isErase();
    p->ClearCanvas();
    p->isErase(false);
    m_clickDraw = false;
    p->BrushScale(1);
    p->canvasAlpha(1);
    if (!penTexs.empty()) p->penTex = penTexs.front();
    // Must follow the choice of penTex, whose width and height it puts on the pen material.
    p->SetPenSize();
    p->paintType = PaintType::Scribble;
}

void ScribleTexturePartTest::Update() {
    ScribblePainter* p = painter.Get();
    engine::Node* point = drawPoint.Get();
    engine::Camera* camera = engine::Camera::Main();
    if (!p || !point || !camera) return;
    const engine::Vec3 screen = camera->WorldToScreenPoint(point->GetPosition());
    if (engine::Input::GetMouseButtonDown(0)) {
        // Set only on the press, because the mask test judges the whole stroke by this point;
        // SetCurPos follows the movement.
        p->SetStartPos(screen, camera);
        p->SetCurPos(screen, camera);
        if (m_clickDraw) p->ClickDraw(screen, camera, nullptr, p->BrushScale());
        previous_ = screen;
        hasPrevious_ = true;
    } else if (engine::Input::GetMouseButton(0)) {
        p->SetCurPos(screen, camera);
        // If the press itself was not seen, there is no earlier point, so this frame only records
        // one. In click mode, holding draws nothing further.
        if (!m_clickDraw && hasPrevious_) p->Drawing(previous_, screen, camera);
        previous_ = screen;
        hasPrevious_ = true;
    } else if (hasPrevious_ || engine::Input::GetMouseButtonUp(0)) {
        // Clearing the flag keeps EndDraw from running again on idle frames.
        hasPrevious_ = false;
        p->EndDraw();
    }
}

REGISTER_COMPONENT(ScribleTexturePartTest) {
    t.Field("painter", &ScribleTexturePartTest::painter);
    t.Field("drawPoint", &ScribleTexturePartTest::drawPoint);
    t.CustomField(
        "penTexs",
        [](const ScribleTexturePartTest& c) {
            std::string s;
            for (const auto& tex : c.penTexs) s += (s.empty() ? "" : " ") + TextureFieldName(tex);
            return s;
        },
        [](ScribleTexturePartTest& c, const std::string& text) {
            // Collected separately so that one unknown name rejects the whole text and leaves
            // penTexs unchanged.
            std::vector<engine::TexturePtr> found;
            std::istringstream words(text);
            std::string w;
            while (words >> w) {
                engine::TexturePtr tex;
                if (!AssignTextureByName(tex, w)) return false;
                found.push_back(std::move(tex));
            }
            c.penTexs = std::move(found);
            return true;
        },
        [](const ScribleTexturePartTest& from, ScribleTexturePartTest& to) {
            to.penTexs = from.penTexs;
        });
    t.Field("m_clickDraw", &ScribleTexturePartTest::m_clickDraw);
    t.Handler("Init", &ScribleTexturePartTest::Init);
}

}  // namespace paint
