#pragma once
// Component types of the assets tests: a probe with a field of every kind
// (on an abstract base with one more field) and a panel whose handlers
// record what they were called with.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handler_ref.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine::test {

class LayoutProbe;

class LayoutPanel : public Component {
    COMPONENT(LayoutPanel, Component)
  public:
    std::string title;
    std::vector<std::string> calls;  // not a field: what the handlers received

    void Open() { calls.push_back("Open"); }
    void Choose(Node* node);
    void Buy(int count) { calls.push_back("Buy " + std::to_string(count)); }
    void Rate(float stars) { calls.push_back("Rate " + std::to_string(stars)); }
    void Say(std::string text) { calls.push_back("Say " + text); }
    void Pick(LayoutProbe* probe);
};

class LayoutWidget : public Component {
    COMPONENT(LayoutWidget, Component)
  public:
    int widgetId = 0;
    virtual void Poke() = 0;  // abstract: layouts cannot make one
};

class LayoutProbe : public LayoutWidget {
    COMPONENT(LayoutProbe, LayoutWidget)
  public:
    void Poke() override {}

    bool flag = false;
    int count = 0;
    float speed = 1;
    std::string label;
    Vec2 size;
    Vec3 offset;
    Color tint;
    Rect area;
    std::vector<int> ids;
    std::vector<float> weights;
    std::vector<std::string> words;
    Handle<Node> target;
    Handle<LayoutPanel> panel;
    Handle<Component> part;
    std::vector<HandlerRef> onClick;
    std::string mood = "calm";  // custom: only calm, happy or sad
    std::string extra;          // custom: any JSON, kept as its text
};

}  // namespace engine::test
