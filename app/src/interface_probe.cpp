// The node report's view of interface elements: the interface library's own
// probing (the rectangle through the camera that draws the element, the
// text of a Text, the sprite of an Image).
#include "game_bridge.h"
#include "app/node_report.h"

#include "engine/ui/ui_probe.h"

namespace app {

void InstallInterfaceProbes() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    AddNodeProbe([](const engine::Node& node, NodeFacts& facts) {
        if (!facts.screenRect) facts.screenRect = engine::EngineScreenRectOf(&node);
        if (!facts.text) facts.text = engine::ShownTextOf(&node);
        if (!facts.sprite) facts.sprite = engine::ShownSpriteOf(&node);
    });
}

}  // namespace app
