/*
 * Feeds the mouse to a painter: while button 0 is held, each update passes the shifted pointer
 * position to Drawing, and otherwise it calls EndDraw. Init readies the painter and disables this
 * component.
 */
#include "game/paint/painter_touch_feed.h"

#include "engine/core/type_registry.h"
#include "engine/ui/input.h"

namespace paint {

void ScribblePeopleTest::Init() {
    if (RenderTexturePainter* painter = eyeshadow.Get()) painter->Init();
    SetEnabled(false);
}

void ScribblePeopleTest::Update() {
    RenderTexturePainter* painter = eyeshadow.Get();
    if (!painter) return;
    if (engine::Input::GetMouseButton(0)) {
        const engine::Vec3 touch = engine::Input::MousePosition();
        // The null camera makes the painter fall back to the main one.
        painter->Drawing({touch.x + drawOffset.x, touch.y + drawOffset.y, touch.z}, nullptr, false);
    } else {
        painter->EndDraw();
    }
}

REGISTER_COMPONENT(ScribblePeopleTest) {
    t.Field("eyeshadow", &ScribblePeopleTest::eyeshadow);
    t.Field("drawOffset", &ScribblePeopleTest::drawOffset);
    t.Field("m_isEraser", &ScribblePeopleTest::m_isEraser);
    t.Handler("Init", &ScribblePeopleTest::Init);
}

}  // namespace paint
