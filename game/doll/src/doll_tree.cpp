#include "game/doll/doll_tree.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_preset.h"
#include "game/doll/model_controller.h"

namespace doll {
namespace {

using engine::Node;
using engine::Vec3;

constexpr float kPixel = 0.01f;  // world units per design pixel

// One slot: its path below its root, the anchor (design pixels, y up, from the waist) and its
// place in the drawing order, back (0) to front.
struct SlotLayout {
    const char* path;
    float x, y;
    int order;
};

// Below "body/slots". Eye parts are placed relative to their eye node.
constexpr SlotLayout kBodySlots[] = {
    {"magic/library_magic", 0, 80, 0},
    {"hairb/library_hairb", 0, 150, 1},
    {"top/library_top", 0, 40, 6},
    {"necklace/library_necklace", 0, 80, 7},
    {"braceletl/library_braceletl", -71, -4, 8},
    {"braceletr/library_braceletr", 71, -4, 8},
    {"blusher/library_blusher", 0, 180, 9},
    {"eyeshadowl/library_eyeshadowl", -32, 172, 10},
    {"eyeshadowr/library_eyeshadowr", 32, 172, 10},
    {"lip/library_lip", 0, 180, 11},
    {"fsticker/library_fsticker", 0, 180, 15},
    {"eyebrowl/library_eyebrowl", 0, 180, 14},
    {"earringl/library_earringl", -80, 140, 16},
    {"earringr/library_earringr", 80, 140, 16},
    {"hairf/library_hairf", 0, 150, 17},
    {"hairacc/library_hairacc", 0, 265, 18},
};
// Below each eye node ("LeftEye" at (-32, 172), "RightEye" at (32, 172)).
constexpr SlotLayout kEyeSlots[] = {
    {"eye", 0, 0, 12},
    {"eyemask", 0, 0, 13},
    {"eyelash", 0, 0, 13},
};
// Below "tail/slots".
constexpr SlotLayout kTailSlots[] = {
    {"underl2/library_underl2", 0, -350, 2},
    {"under1/library_under1", 0, -160, 3},
    {"underl/library_underl", 0, -25, 5},
};

// Creates the nodes of `path` below `root` (reusing existing ones) and returns the last.
Node* MakePath(Node* root, std::string_view path) {
    Node* at = root;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string name(path.substr(0, slash));
        Node* next = at->FindChild(name);
        at = next ? next : at->CreateChild(name);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

void AddRenderer(Node* node, int order, const DollTreeOptions& options) {
    auto* renderer = node->AddComponent<engine::SpriteRenderer>();
    renderer->sortingOrder = options.baseOrder + order;
    renderer->sortingLayerName = options.sortingLayer;
}

Node* AddSlot(Node* root, const SlotLayout& desc, const DollTreeOptions& options) {
    Node* node = MakePath(root, desc.path);
    node->SetLocalPosition(Vec3{desc.x * kPixel, desc.y * kPixel, 0});
    AddRenderer(node, desc.order, options);
    return node;
}

// A quick close of the eye (scale y to 0.1 and back), played by BlinkEye.
void AddBlink(Node* eye) {
    auto* blink = eye->AddComponent<engine::TweenPreset>();
    blink->property = "scale";
    blink->to = Vec3{1, 0.1f, 1};
    blink->useFrom = true;
    blink->from = Vec3{1, 1, 1};
    blink->duration = 0.08f;
    blink->loops = 2;
    blink->loopType = engine::LoopType::Yoyo;
    blink->autoPlay = false;
    // The preset made its tween when it was added, before these settings: drop it, so the
    // first restart makes the blink.
    blink->DOKill();
}

}  // namespace

ModelController* BuildDoll(Node* parent, const DollTreeOptions& options) {
    Node* doll = parent->CreateChild(options.name);
    Node* body = doll->CreateChild("body");
    Node* base = body->CreateChild("base");
    base->SetLocalPosition(Vec3{0, 110 * kPixel, 0});
    AddRenderer(base, 4, options);
    Node* slots = body->CreateChild("slots");
    for (const SlotLayout& desc : kBodySlots) AddSlot(slots, desc, options);
    for (const auto& [name, suffix, x] : {std::tuple{"LeftEye", "l", -32.0f}, {"RightEye", "r", 32.0f}}) {
        Node* eye = slots->CreateChild(name);
        eye->SetLocalPosition(Vec3{x * kPixel, 172 * kPixel, 0});
        for (const SlotLayout& desc : kEyeSlots)
            AddSlot(eye, {(std::string(desc.path) + suffix).c_str(), 0, 0, desc.order}, options);
        AddBlink(eye);
    }
    Node* tailSlots = doll->CreateChild("tail")->CreateChild("slots");
    for (const SlotLayout& desc : kTailSlots) AddSlot(tailSlots, desc, options);
    return doll->AddComponent<ModelController>();
}

}  // namespace doll
