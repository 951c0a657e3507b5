/*
 * Builds a tween from a component's fields and steers it by name-bound calls. The calls that play
 * forward or restart go through CreateTween, which hands back tween_ while it is active and
 * otherwise builds a new one from the property table. Pausing, completing, rewinding and playing
 * backwards act on tween_ as it stands and build nothing. When the tween completes, Completed
 * passes that on to code listeners and then to the named handlers.
 */
#include "engine/tween/tween_preset.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/tween/tween_properties.h"

namespace engine {
namespace {

// Vec2 and Vec3 properties share the one vector field: with v = (3, 4, 5) a Vec2 property gets (3,
// 4). The return after the switch is reached only by a kind outside the four cases.
TweenValue ValueOf(TweenValueKind kind, Vec3 v, float f, Color c) {
    switch (kind) {
        case TweenValueKind::Float: return TweenValue(f);
        case TweenValueKind::Vec2: return TweenValue(v.XY());
        case TweenValueKind::Vec3: return TweenValue(v);
        case TweenValueKind::Color: return TweenValue(c);
    }
    return TweenValue(v);
}

// The kind must be the one v was built with, because it decides which accessor unwraps it.
void StartFrom(Tween& t, TweenValueKind kind, const TweenValue& v) {
    switch (kind) {
        case TweenValueKind::Float: t.From(v.AsFloat()); break;
        case TweenValueKind::Vec2: t.From(v.AsVec2()); break;
        case TweenValueKind::Vec3: t.From(v.AsVec3()); break;
        case TweenValueKind::Color: t.From(v.AsColor()); break;
    }
}

}  // namespace

Tween TweenPreset::CreateTween() {
    // An active tween is returned unchanged, so fields edited after it was built have no effect
    // until it is killed and built again.
    if (tween_.IsActive()) return tween_;
    tween_ = {};
    Node* node = GetNode();
    // Callers chain Play, Pause or Restart onto the result unchecked, so an empty Tween has to
    // accept those calls.
    if (!node || !IsAlive()) return {};
    const TweenProperty* p = TweenProperties::Find(property);
    if (!p) {
        Log::Error("TweenPreset: unknown property '" + property + "' on '" + node->GetPath() + "'");
        return {};
    }
    Tween t = p->make(*node, ValueOf(p->kind, to, toFloat, toColor), duration);
    if (!t.IsActive()) {
        Log::Error("TweenPreset: '" + node->GetPath() + "' has nothing to animate as '" +
                   property + "'");
        return {};
    }
    // Without SetAutoKill(false) the tween would be gone once complete, and DORewind or
    // DOPlayBackwards would have nothing left to act on.
    t.SetEase(ease)
        .SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetRelative(relative)
        .SetUpdate(unscaledTime)
        .SetAutoKill(false);
    if (useFrom) StartFrom(t, p->kind, ValueOf(p->kind, from, fromFloat, fromColor));
    // The callback holds a handle, not this, so a tween that completes after the component is gone
    // calls nothing.
    const Handle<TweenPreset> self(this);
    t.OnComplete([self] {
        if (TweenPreset* preset = self.Get()) preset->Completed();
    });
    // Stored only when fully set up: a failed attempt leaves tween_ empty, and the next call tries
    // again.
    tween_ = t;
    return t;
}

void TweenPreset::Completed() {
    const Handle<TweenPreset> self(this);
    completed.Invoke();
    if (self) InvokeAll(onComplete, GetNode());  // a listener may have destroyed it
}

// The first enable builds the tween even with autoPlay off, then pauses it so it waits for DOPlay.
// Later enables leave it alone unless restartOnEnable is set. With autoPlay off and
// restartOnEnable on, the first enable shows no motion and the second starts it.
void TweenPreset::OnEnable() {
    if (!enabledBefore_) {
        enabledBefore_ = true;
        Tween t = CreateTween();
        if (!autoPlay) t.Pause();
        return;
    }
    if (restartOnEnable) CreateTween().Restart();
}

void TweenPreset::OnComponentDestroyed() { tween_.Kill(); }

// After DOKill this builds a fresh tween from the current fields.
void TweenPreset::DOPlay() { CreateTween().Play(); }
void TweenPreset::DOPlayForward() { CreateTween().PlayForward(); }
void TweenPreset::DOPlayBackwards() { tween_.PlayBackwards(); }
void TweenPreset::DORestart() { CreateTween().Restart(); }
void TweenPreset::DOPause() { tween_.Pause(); }
void TweenPreset::DOComplete() { tween_.Complete(); }
void TweenPreset::DORewind() { tween_.Rewind(); }
void TweenPreset::DOKill() {
    // tween_ is emptied before the kill, so a CreateTween reached from inside Kill builds a new
    // tween that is not overwritten here.
    Tween t = tween_;
    tween_ = {};
    t.Kill();
}

// Reaches the matching presets on this component's own node, itself included. Ids must be equal;
// unlike in Find, an empty id matches only presets whose id is empty.
template <typename F>
void TweenPreset::ForEachWithId(const std::string& presetId, F&& f) {
    Node* node = GetNode();
    if (!node) return;
    std::vector<TweenPreset*> presets;
    node->GetComponents<TweenPreset>(presets);
    // f may run code that destroys other presets in the list. Handles turn those into null, where
    // raw pointers would dangle. The id is compared just before each call, not when the list is
    // made.
    std::vector<Handle<TweenPreset>> handles(presets.begin(), presets.end());
    for (const Handle<TweenPreset>& h : handles)
        if (TweenPreset* p = h.Get())
            if (p->id == presetId) f(*p);
}

void TweenPreset::DOPlayById(std::string presetId) {
    ForEachWithId(presetId, [](TweenPreset& p) { p.DOPlay(); });
}
void TweenPreset::DORestartById(std::string presetId) {
    ForEachWithId(presetId, [](TweenPreset& p) { p.DORestart(); });
}
void TweenPreset::DOPauseById(std::string presetId) {
    ForEachWithId(presetId, [](TweenPreset& p) { p.DOPause(); });
}
void TweenPreset::DOKillById(std::string presetId) {
    ForEachWithId(presetId, [](TweenPreset& p) { p.DOKill(); });
}

// Returns the first live match in component order; an empty id accepts the first live preset of
// the node.
TweenPreset* TweenPreset::Find(const Node* node, std::string_view presetId) {
    if (!node) return nullptr;
    // Walked in place: nothing is called out, and finding a preset (a blink,
    // a wobble) happens in the frame, where building a list would allocate.
    for (size_t i = 0; i < node->GetComponentCount(); ++i) {
        Component* c = node->GetComponentAt(i);
        if (!c->IsAlive()) continue;
        if (auto* p = ComponentCast<TweenPreset>(c))
            if (presetId.empty() || p->id == presetId) return p;
    }
    return nullptr;
}

// These names are the keys by which data and handler references reach the members, so renaming one
// breaks whatever uses the old name.
REGISTER_COMPONENT(TweenPreset) {
    t.Field("id", &TweenPreset::id);
    t.Field("property", &TweenPreset::property);
    t.Field("to", &TweenPreset::to);
    t.Field("toFloat", &TweenPreset::toFloat);
    t.Field("toColor", &TweenPreset::toColor);
    t.Field("useFrom", &TweenPreset::useFrom);
    t.Field("from", &TweenPreset::from);
    t.Field("fromFloat", &TweenPreset::fromFloat);
    t.Field("fromColor", &TweenPreset::fromColor);
    t.Field("duration", &TweenPreset::duration);
    t.Field("delay", &TweenPreset::delay);
    // Stored by name rather than number. An unknown name leaves the current ease in place and
    // returns false.
    t.CustomField(
        "ease", [](const TweenPreset& p) { return std::string(EaseName(p.ease)); },
        [](TweenPreset& p, const std::string& name) {
            const std::optional<Ease> e = EaseFromName(name);
            if (e) p.ease = *e;
            return e.has_value();
        });
    t.Field("loops", &TweenPreset::loops);
    t.CustomField(
        "loopType", [](const TweenPreset& p) { return std::string(LoopTypeName(p.loopType)); },
        [](TweenPreset& p, const std::string& name) {
            const std::optional<LoopType> l = LoopTypeFromName(name);
            if (l) p.loopType = *l;
            return l.has_value();
        });
    t.Field("relative", &TweenPreset::relative);
    t.Field("autoPlay", &TweenPreset::autoPlay);
    t.Field("restartOnEnable", &TweenPreset::restartOnEnable);
    t.Field("unscaledTime", &TweenPreset::unscaledTime);
    t.Field("onComplete", &TweenPreset::onComplete);
    t.Handler("DOPlay", &TweenPreset::DOPlay);
    t.Handler("DOPlayForward", &TweenPreset::DOPlayForward);
    t.Handler("DOPlayBackwards", &TweenPreset::DOPlayBackwards);
    t.Handler("DORestart", &TweenPreset::DORestart);
    t.Handler("DOPause", &TweenPreset::DOPause);
    t.Handler("DOComplete", &TweenPreset::DOComplete);
    t.Handler("DORewind", &TweenPreset::DORewind);
    t.Handler("DOKill", &TweenPreset::DOKill);
    t.Handler("DOPlayById", &TweenPreset::DOPlayById);
    t.Handler("DORestartById", &TweenPreset::DORestartById);
    t.Handler("DOPauseById", &TweenPreset::DOPauseById);
    t.Handler("DOKillById", &TweenPreset::DOKillById);
}

}  // namespace engine
