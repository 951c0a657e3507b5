/*
 * Keeps the node's local scale at the reference canvas's scale times kPixelsPerUnit, both at once
 * in SetCanvas and again in each LateUpdate.
 */
#include "game/scenes/native_2d_layer_scaler.h"

namespace shell {

REGISTER_COMPONENT(Native2DLayerScaler) {
    t.Field("referenceCanvas", &Native2DLayerScaler::referenceCanvas);
    t.Handler("SetCanvas", &Native2DLayerScaler::SetCanvas);
}

void Native2DLayerScaler::SetCanvas(engine::Node* canvas) {
    referenceCanvas = engine::Handle<engine::Node>(canvas);
    Apply();
}

void Native2DLayerScaler::LateUpdate() { Apply(); }

void Native2DLayerScaler::Apply() {
    const engine::Node* canvas = referenceCanvas.Get();
    // With no canvas the node keeps the scale it last had.
    if (!canvas) return;
    GetNode()->SetLocalScale(canvas->GetLocalScale() * kPixelsPerUnit);
}

}  // namespace shell
