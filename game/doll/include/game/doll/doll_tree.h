#pragma once
// The doll's node tree: the slot nodes ModelController looks up, each with a sprite renderer at
// the anchor its pictures are drawn for, the painted body below them, the blink tweens of the
// two eyes, and the ModelController itself (added last, so it finds every slot).
//
// The pictures are drawn at 100 pixels a unit around these anchors (assets/art/doll.json), so
// any mix of variants lines up. The doll stands about 7 units tall, her waist at the node's
// origin; scenes scale the node to fit.
#include <string>

#include "engine/core/node.h"

namespace doll {

class ModelController;

struct DollTreeOptions {
    std::string name = "model";
    // The first sorting order used; the doll takes this and the next 20.
    int baseOrder = 0;
    std::string sortingLayer = "Default";
};

// Builds the doll under `parent` and returns its controller (undressed: call DressByData).
ModelController* BuildDoll(engine::Node* parent, const DollTreeOptions& options = {});

}  // namespace doll
