#pragma once
// A tween set up in a layout: which property of the node (tween_properties.h),
// from where to where, how long, with what ease and loops. The tween is made
// when the component is first enabled and kept (it does not auto-kill), so
// it can be played, paused and restarted for the component's whole life:
// by code, or by name from layouts and buttons ("TweenPreset.DORestart").
//
// - autoPlay: plays when first enabled; otherwise it waits (paused, already
//   showing its `from` value when it has one) for DOPlay / DORestart.
// - restartOnEnable: every later enabling plays it again from the start.
// - Like every tween it runs on while the node is inactive, and dies with
//   the node or with this component.
// - `id` tells several presets of one node apart (Find, the ...ById handlers,
//   which act on the presets of the same node with that id).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handler_ref.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {

class TweenPreset : public Component {
    COMPONENT(TweenPreset, Component)
public:
    std::string id;
    std::string property = "localPosition";
    // The end value, in the field of the property's kind (float properties
    // read toFloat, colours toColor, Vec2 ones x and y of `to`).
    Vec3 to;
    float toFloat = 0;
    Color toColor;
    // Start from these instead of the value the node has when it starts.
    bool useFrom = false;
    Vec3 from;
    float fromFloat = 0;
    Color fromColor;
    float duration = 1;
    float delay = 0;
    Ease ease = kDefaultEase;  // by name in layouts: "OutQuad"
    int loops = 1;             // -1: forever
    LoopType loopType = LoopType::Restart;
    bool relative = false;  // `to` is an offset from the start
    bool autoPlay = true;
    bool restartOnEnable = false;
    bool unscaledTime = false;
    // Handlers named in the layout, called each time the tween completes,
    // after the code listeners of `completed`.
    std::vector<HandlerRef> onComplete;
    Event<> completed;

    void DOPlay();
    void DOPlayForward();
    void DOPlayBackwards();
    void DORestart();
    void DOPause();
    void DOComplete();
    void DORewind();
    // Kills the tween; the next play or restart makes a fresh one.
    void DOKill();
    void DOPlayById(std::string presetId);
    void DORestartById(std::string presetId);
    void DOPauseById(std::string presetId);
    void DOKillById(std::string presetId);

    // The preset of `node` with that id (the first one for an empty id).
    static TweenPreset* Find(const Node* node, std::string_view presetId);
    Tween GetTween() const { return tween_; }
    // The tween, made now if there is none; inactive (with one log line)
    // when the property is unknown or the node lacks it.
    Tween CreateTween();

protected:
    void OnEnable() override;
    void OnComponentDestroyed() override;

private:
    void Completed();
    template <typename F>
    void ForEachWithId(const std::string& presetId, F&& f);

    Tween tween_;
    bool enabledBefore_ = false;
};

}  // namespace engine
