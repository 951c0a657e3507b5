#pragma once
// Tweens: a value moved from where it is to where it should be over a
// duration, along an easing curve.
//
// Make one with the node tweens (node_tweens.h: DOMove, DOScale, ...), with
// Tween::To / Tween::ToProperty for any float, Vec2, Vec3 or Color, or with
// Sequence::Create; then chain settings:
//     DOScale(node, 1.2f, 0.3f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo);
//
// Lifetime:
// - A Tween is a handle (slot + generation). A killed or finished tween's
//   handle reads as inactive, and every method on it is a safe no-op.
// - Every tween is bound to a target (the node or component it animates,
//   or an owner given explicitly) and never keeps it alive. When the target
//   is destroyed the tween is removed silently: none of its callbacks run
//   again, not OnComplete, not OnKill. Callbacks may therefore capture the
//   target freely. A tween made with no target (nullptr) lives until it
//   completes or is killed; its callbacks must not capture anything that
//   can die before that.
// - Tweens run in the Tweens phase of every frame (engine.h) with the
//   frame's game time, or unscaled time (SetUpdate(true)); they keep running
//   on inactive nodes.
// - A callback may kill its own tween or others, make new tweens (they
//   advance from the next frame on) or destroy any node.
//
// Time: a tween waits `delay` seconds, captures its start value (relative
// tweens then add their end value to it), then runs `loops` loops of
// `duration` seconds. Loop types: Restart (start to end each loop), Yoyo
// (forward, then back), Incremental (each loop continues from where the
// last ended). Callbacks, in the order they fire within one step: OnStart
// (once, when the delay has passed), OnUpdate (after the value was set),
// OnStepComplete (once per loop finished), OnComplete (when the last loop
// finishes), OnKill (when killed, by Kill or by finishing with auto-kill).
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_value.h"

namespace engine {

class Sequence;

enum class LoopType : unsigned char { Restart, Yoyo, Incremental };
// How a rotation reaches its end angles: Fast takes the shorter way round
// on each axis (350 to 10 passes through 0); FastBeyond360 moves the angles
// as written (0 to 720 turns twice).
enum class RotateMode : unsigned char { Fast, FastBeyond360 };

std::optional<LoopType> LoopTypeFromName(std::string_view name);  // case ignored
const char* LoopTypeName(LoopType type);

class Tween {
public:
    Tween() = default;  // none: inactive

    // --- settings (chainable) -------------------------------------------
    Tween& SetEase(Ease ease);
    // Back curves: overshoot; elastic curves: amplitude and period.
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
    Tween& SetEase(EaseFunction curve);
    Tween& SetDelay(float seconds);
    // loops: 1 plays once, -1 forever (0 counts as 1).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value captured at the start.
    Tween& SetRelative(bool relative = true);
    // Plays from the end value to the current one; the target jumps to the
    // end value (plus the current one when relative) at once.
    Tween& From(bool relative = false);
    // Plays from `value` to the end value; the target jumps there at once.
    template <typename V, typename = std::enable_if_t<kIsTweenable<V>>>
    Tween& From(V value, bool relative = false) {
        return FromValue(TweenValue(value), TweenValueKindOf<V>(), relative);
    }
    template <typename I, typename = std::enable_if_t<std::is_integral_v<I> &&
                                                      !std::is_same_v<I, bool>>>
    Tween& From(I, int = 0) = delete;  // write 1.0f, not 1: From(1) reads as relative
    // Unscaled time: runs on while Time::TimeScale() is 0.
    Tween& SetUpdate(bool unscaledTime);
    // false: a finished tween stays (paused at its end) so it can be
    // restarted or played backwards; kill it when done with it.
    Tween& SetAutoKill(bool autoKill);
    Tween& SetTimeScale(float scale);
    // Rebinds the tween to another target (nullptr: unbound).
    Tween& SetTarget(const Object* target);

    // --- callbacks (one of each; a new one replaces the old) ------------
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // --- control (ignored, with a warning, on a tween inside a sequence) ---
    void Play();
    void Pause();
    void TogglePause();
    // From the start (its delay again unless includeDelay is false), playing.
    void Restart(bool includeDelay = true);
    // Back to the start value, paused.
    void Rewind();
    // To the end, firing OnComplete; killed if it auto-kills. No effect on
    // endless loops.
    void Complete();
    // Kills it; with complete true it first jumps to the end and fires
    // OnComplete (not for endless loops). OnKill fires either way.
    void Kill(bool complete = false);
    // To `seconds` after the delay (callbacks but OnComplete stay silent),
    // then playing or paused. Reaching the end completes it as Complete does.
    void Goto(float seconds, bool andPlay = false);
    void PlayForward();
    // Plays towards the start; pauses when there.
    void PlayBackwards();

    // --- state -----------------------------------------------------------
    // Alive: not killed, not auto-killed, target not destroyed.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    // Seconds played after the delay (the current loop only, if asked).
    float Elapsed(bool includeLoops = true) const;
    float Duration(bool includeLoops = true) const;  // -1 with endless loops
    int CompletedLoops() const;
    int Loops() const;
    Object* Target() const;

    bool operator==(const Tween& o) const { return index_ == o.index_ && serial_ == o.serial_; }

    // --- making generic tweens ------------------------------------------
    // A value reached through a getter and a setter (any callables; stored
    // once), e.g. Tween::To(this, [this] { return alpha; }, [this](float a) {
    // alpha = a; }, 0.0f, 0.5f). `target` binds it (see Lifetime above).
    template <typename G, typename S, typename V = std::decay_t<std::invoke_result_t<G&>>>
    static Tween To(const Object* target, G getter, S setter, std::type_identity_t<V> endValue,
                    float duration) {
        static_assert(kIsTweenable<V>, "the getter must return float, Vec2, Vec3 or Color");
        return MakeClosure(
            target, TweenValueKindOf<V>(),
            [get = std::move(getter), set = std::move(setter)](bool write, TweenValue& v) mutable {
                if (write) {
                    set(v.template As<V>());
                } else {
                    v = TweenValue(static_cast<V>(get()));
                }
            },
            TweenValue(endValue), duration);
    }

    // A property of a node or component through plain functions (captureless
    // lambdas) that take the target itself; the target is re-resolved every
    // step, so a destroyed component is never touched. The building block of
    // the tweens other libraries add (an image's colour, a fill amount):
    //     Tween::ToProperty(image, [](Image& i) { return i.color; },
    //                       [](Image& i, Color c) { i.SetColor(c); }, to, 0.3f);
    template <typename T, typename G, typename S,
              typename V = std::decay_t<std::invoke_result_t<G&, T&>>>
    static Tween ToProperty(T* target, G getter, S setter, std::type_identity_t<V> endValue,
                            float duration) {
        static_assert(std::is_base_of_v<Object, T>, "the target must be a node or a component");
        static_assert(kIsTweenable<V>, "the getter must return float, Vec2, Vec3 or Color");
        // Captureless lambdas or functions only: they hold no state of their own.
        auto get = +getter;
        auto set = +setter;
        return MakeAccessor(target, TweenValueKindOf<V>(), reinterpret_cast<void (*)()>(get),
                            reinterpret_cast<void (*)()>(set), &GetThunk<T, V, decltype(get)>,
                            &SetThunk<T, V, decltype(set)>, TweenValue(endValue), duration);
    }

    // --- by target -------------------------------------------------------
    // Each returns how many tweens it touched. Tweens inside a sequence
    // belong to it and are not counted; the sequence's own target counts.
    static int Kill(const Object* target, bool complete = false);
    static int Complete(const Object* target);
    static int Pause(const Object* target);
    static int Play(const Object* target);
    static bool IsTweening(const Object* target);  // some tween of it is playing
    static int KillAll(bool complete = false);

protected:
    friend class TweenManager;
    friend class Sequence;
    Tween(uint32_t index, uint32_t serial) : index_(index), serial_(serial) {}

private:
    using Closure = std::function<void(bool write, TweenValue& value)>;
    using GetFn = void (*)(Object&, void (*)(), TweenValue&);
    using SetFn = void (*)(Object&, void (*)(), const TweenValue&);

    static Tween MakeClosure(const Object* target, TweenValueKind kind, Closure closure,
                             TweenValue endValue, float duration);
    static Tween MakeAccessor(Object* target, TweenValueKind kind, void (*rawGet)(),
                              void (*rawSet)(), GetFn get, SetFn set, TweenValue endValue,
                              float duration);
    // The function pointers are stored as void (*)() and cast back to their
    // own type before the call.
    template <typename T, typename V, typename G>
    static void GetThunk(Object& o, void (*raw)(), TweenValue& out) {
        out = TweenValue(static_cast<V>(reinterpret_cast<G>(raw)(static_cast<T&>(o))));
    }
    template <typename T, typename V, typename S>
    static void SetThunk(Object& o, void (*raw)(), const TweenValue& v) {
        reinterpret_cast<S>(raw)(static_cast<T&>(o), v.template As<V>());
    }
    Tween& FromValue(TweenValue value, TweenValueKind kind, bool relative);

    uint32_t index_ = 0;
    uint32_t serial_ = 0;  // 0 never names a tween
};

// A timeline of tweens, intervals and callbacks, played as one tween (its
// own delay, loops, ease — Linear by default — and callbacks). Tweens added
// to it belong to it: they no longer play on their own and die with it; a
// nested tween whose target dies is skipped while the sequence goes on.
// Set a tween up (delay, loops, ease) before adding it; endless loops
// inside a sequence count as one. Items can be added until the sequence
// first steps.
//
// Callbacks and nested tweens fire as the sequence's time passes them, in
// either direction: a Restart loop runs every item of each loop; a Yoyo
// loop fires an item at a turning point once.
class Sequence : public Tween {
public:
    Sequence() = default;
    // `owner` binds the sequence like a tween's target (nullptr: unbound).
    static Sequence Create(const Object* owner);

    Sequence& Append(Tween tween);    // at the end
    Sequence& Join(Tween tween);      // where the last item added starts
    Sequence& Prepend(Tween tween);   // at the start, moving everything later
    Sequence& Insert(float at, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& PrependCallback(std::function<void()> callback);  // at 0, nothing moves
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    friend class TweenManager;
    Sequence(uint32_t index, uint32_t serial) : Tween(index, serial) {}
};

}  // namespace engine
