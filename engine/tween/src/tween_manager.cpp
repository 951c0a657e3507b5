/*
 * Stores the tweens of an engine in chunks of reusable slots and moves them once a frame from a
 * phase callback. A step goes from StepAll through Advance to MoveTo, which captures the start
 * value on first use, then renders one value or runs a sequence's items, each child going through
 * MoveTo again. Callbacks may kill, restart or create tweens at almost any point, so the code
 * checks the serial and the stored time after each one before it goes on. Killing only marks a
 * slot; Compact frees it after the step, which keeps indices and item lists valid while they are
 * walked.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/tween/punch.h"

namespace engine {

using tween_detail::Kind;
using tween_detail::kNoIndex;
using tween_detail::NodeProperty;
using tween_detail::SequenceItem;

// A cache that owns nothing: the engine holds the manager as a service, and the destructor clears
// this pointer.
TweenManager* TweenManager::current_ = nullptr;

namespace {

// Serials are unique across managers, so a handle kept from an engine that
// is gone never names a tween of the next one.
uint32_t NextSerial() {
    static uint32_t next = 0;
    // Serial 0 marks a free slot and is refused by Resolve, so the counter skips it when it wraps.
    if (++next == 0) next = 1;
    return next;
}

// The key of the tween manager among an engine's services.
const char kServiceKey = 0;

// An angle difference brought into (-180, 180].
float WrapAngle(float degrees) {
    float d = std::remainder(degrees, 360.0f);
    // The remainder lies in [-180, 180], so only the lower end needs moving: 350 gives -10, while
    // 540 gives -180 and becomes 180.
    if (d <= -180) d += 360;
    return d;
}

Vec3 ReadNode(const Node& n, NodeProperty p) {
    switch (p) {
        case NodeProperty::Position: return n.GetPosition();
        case NodeProperty::LocalPosition: return n.GetLocalPosition();
        case NodeProperty::LocalScale: return n.GetLocalScale();
        case NodeProperty::LocalEuler: return n.GetLocalEulerAngles();
        case NodeProperty::Euler: return n.GetEulerAngles();
    }
    return {};
}

void WriteNode(Node& n, NodeProperty p, uint8_t axes, const TweenValue& v) {
    Vec3 value = v.AsVec3();
    // The other axes are read anew on each write, so a tween on X and another on Y can run on one
    // node without undoing each other.
    if (axes != tween_detail::kAxesAll) {
        // One axis: the others keep what the node has now.
        Vec3 current = ReadNode(n, p);
        if (axes & tween_detail::kAxisX) current.x = value.x;
        if (axes & tween_detail::kAxisY) current.y = value.y;
        if (axes & tween_detail::kAxisZ) current.z = value.z;
        value = current;
    }
    switch (p) {
        case NodeProperty::Position: n.SetPosition(value); break;
        case NodeProperty::LocalPosition: n.SetLocalPosition(value); break;
        case NodeProperty::LocalScale: n.SetLocalScale(value); break;
        case NodeProperty::LocalEuler: n.SetLocalEulerAngles(value); break;
        case NodeProperty::Euler: n.SetEulerAngles(value); break;
    }
}

int64_t LoopsDone(const TweenManager::Slot& s, double loopTime, bool atEnd) {
    // Taken from the count rather than from a division, so rounding at the very end cannot lose a
    // loop. A tween of no length has done none until it is at its end.
    if (atEnd) return s.loops;
    if (s.duration <= 0) return 0;
    const auto k = static_cast<int64_t>(std::floor(loopTime / s.duration));
    return s.loops >= 0 ? std::min<int64_t>(k, s.loops) : k;
}

}  // namespace

// --- the manager of the current engine ---------------------------------------

TweenManager* TweenManager::Current() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    // The last one found, while it belongs to the current engine (a manager
    // clears this when it goes, so a live cache names a live engine).
    if (current_ && current_->engine_ == e) return current_;
    // The result may be null when this engine has no manager yet. That is cached too, but the test
    // above fails on null, so the next call asks the engine again.
    current_ = static_cast<TweenManager*>(e->GetService(&kServiceKey));
    return current_;
}

TweenManager* TweenManager::Ensure() {
    if (TweenManager* m = Current()) return m;
    Engine* e = Engine::Current();
    if (!e) {
        Log::Error("Tween: no engine is running; the tween was not made");
        return nullptr;
    }
    auto made = std::make_shared<TweenManager>(*e);
    // The pointer must be taken before the move below empties the shared pointer.
    current_ = made.get();
    e->SetService(&kServiceKey, std::move(made));  // ends with the engine, after its scenes
    return current_;
}

TweenManager::TweenManager(Engine& engine) : engine_(&engine) {
    // The callback holds this object's address, so the manager has to unhook it in its destructor
    // before it goes.
    phaseId_ = engine.AddPhaseCallback(FramePhase::Tweens, [this] {
        const TimeState& time = engine_->GetTime();
        StepAll(time.deltaTime, time.unscaledDeltaTime);
    });
    Grow();
}

TweenManager::~TweenManager() {
    // The cache may already name the manager of another engine, which must stay.
    if (current_ == this) current_ = nullptr;
    // Services end before the engine's members: it is still there to unhook from.
    engine_->RemovePhaseCallback(phaseId_);
}

// --- storage -------------------------------------------------------------------

void TweenManager::Grow() {
    const auto base = static_cast<uint32_t>(chunks_.size() * kChunkSize);
    // Each chunk is its own allocation and never moves, so a Slot reference held across a callback
    // stays valid even if that callback creates tweens and the storage grows.
    chunks_.push_back(std::make_unique<Chunk>());
    // Capacity for every slot, so the lists never allocate in a step.
    free_.reserve(chunks_.size() * kChunkSize);
    freeWithItems_.reserve(chunks_.size() * kChunkSize);
    active_.reserve(chunks_.size() * kChunkSize);
    // Pushed from high to low, because slots are taken from the back: the lowest index of a new
    // chunk goes out first.
    for (uint32_t i = kChunkSize; i-- > 0;) free_.push_back(base + i);
}

uint32_t TweenManager::Create(Kind kind, const Object* target, TweenValueKind valueKind,
                              TweenValue endValue, float duration) {
    const uint32_t index = TakeFreeSlot(kind == Kind::Sequence);
    Slot& s = At(index);
    // The slot is wiped before it gets a new serial, which also makes handles to its former tween
    // fail to resolve.
    s = Slot{};
    s.serial = NextSerial();
    s.kind = kind;
    s.valueKind = valueKind;
    s.end = endValue;
    // NaN, infinite and negative durations become 0, and later code treats such a tween as one
    // that jumps to its end.
    s.duration = duration > 0 && std::isfinite(duration) ? duration : 0;
    s.target = Handle<Object>(target);
    s.bound = target != nullptr;
    // A sequence's ease bends its whole timeline on top of the children's own eases, so by default
    // it is linear and leaves their timing alone.
    if (kind == Kind::Sequence) s.ease = Ease::Linear;
    // Goes to the back of the list, beyond the count a running step has taken, so a tween made in
    // a callback first moves in the next step.
    active_.push_back(index);
    ++live_;
    return index;
}

uint32_t TweenManager::TakeFreeSlot(bool forSequence) {
    // A sequence takes a slot whose item list has room from an earlier
    // sequence, so a steady stream of sequences stops allocating once the
    // lists have reached the sizes it needs; other tweens leave those slots
    // for later sequences while plain ones are left.
    std::vector<uint32_t>* from = &free_;
    // Both kinds fall back to the other list before new storage is made: a sequence when no slot
    // has a used item list, a plain tween when no plain slot is left.
    if (forSequence ? !freeWithItems_.empty() : free_.empty()) from = &freeWithItems_;
    if (from->empty()) {
        Grow();
        from = &free_;
    }
    const uint32_t index = from->back();
    from->pop_back();
    return index;
}

void TweenManager::Free(uint32_t index) {
    Slot& s = At(index);
    Cold& c = ColdAt(index);
    // Children go with their sequence, nested ones by recursion. The serial test skips a child
    // whose slot no longer holds the tween that was added. This must run before the items are
    // cleared and the kind is reset below.
    if (s.kind == Kind::Sequence)
        for (const SequenceItem& item : c.items)
            if (item.index != kNoIndex && At(item.index).serial == item.serial) Free(item.index);
    // Emptied now rather than at the next use, so whatever the callbacks captured is released with
    // the tween.
    c.onStart = nullptr;
    c.onUpdate = nullptr;
    c.onStepComplete = nullptr;
    c.onComplete = nullptr;
    c.onKill = nullptr;
    c.closure = nullptr;
    c.items.clear();  // keeps its capacity for the next sequence
    // Resetting the serial is what lets Compact recognise a slot freed through its sequence while
    // its index is still in the active list.
    s = Slot{};
    (c.items.capacity() > 0 ? freeWithItems_ : free_).push_back(index);
    --live_;
}

void TweenManager::Compact() {
    dirty_ = false;
    std::erase_if(active_, [this](uint32_t index) {
        Slot& s = At(index);
        if (s.serial == 0) return true;                // freed with its sequence
        // A killed child leaves the list here, but its slot is not freed: the sequence's items
        // still name it, and Free releases it along with the sequence.
        if (s.parent != kNoIndex) return true;         // its sequence owns it
        if (s.killed) {
            Free(index);
            return true;
        }
        return false;
    });
}

size_t TweenManager::TopLevelCount() const {
    size_t n = 0;
    for (uint32_t index : active_) {
        const Slot& s = chunks_[index >> kChunkShift]->slots[index & kChunkMask];
        // Paused tweens count, and so do those whose target is gone but which no step has killed
        // yet.
        if (s.serial != 0 && !s.killed && s.parent == kNoIndex) ++n;
    }
    return n;
}

TweenManager::Slot* TweenManager::Resolve(uint32_t index, uint32_t serial) {
    // The chunk range is tested before At, so a bad index from a handle does not reach outside the
    // storage.
    if (serial == 0 || (index >> kChunkShift) >= chunks_.size()) return nullptr;
    Slot& s = At(index);
    if (s.serial != serial || s.killed) return nullptr;
    // A tween whose target is gone is hidden from handles at once, though its slot stays taken
    // until a step kills it. This function changes nothing; Alive does the killing.
    if (s.bound && !s.target.Get()) return nullptr;
    return &s;
}

// The index must be one the manager already uses, as it is not range-checked. Callers pass the
// serial they noted before a callback, to learn whether the same tween is still there.
bool TweenManager::Alive(uint32_t index, uint32_t serial) {
    Slot& s = At(index);
    if (s.serial != serial || s.killed) return false;
    if (s.bound && !s.target.Get()) {
        KillSlot(index, false);  // silently: its target is gone
        return false;
    }
    return true;
}

void TweenManager::KillSlot(uint32_t index, bool fireOnKill) {
    Slot& s = At(index);
    if (s.killed || s.serial == 0) return;
    // Marked before the onKill callback runs, so a callback that kills the same tween again
    // returns at the test above.
    s.killed = true;
    s.playing = false;
    dirty_ = true;
    Cold& c = ColdAt(index);
    // Children are killed without their own onKill; only the tween the caller named reports it.
    if (s.kind == Kind::Sequence)
        for (const SequenceItem& item : c.items)
            if (item.index != kNoIndex && At(item.index).serial == item.serial)
                KillSlot(item.index, false);
    // When the bound target is gone the callback is skipped, as it may well rely on that object.
    if (fireOnKill && c.onKill && (!s.bound || s.target.Get())) {
        std::function<void()> fn = std::move(c.onKill);  // fires once
        c.onKill = nullptr;
        fn();
    }
}

// Runs one callback and returns false when the tween is gone afterwards, in which case the caller
// must stop using it.
bool TweenManager::Fire(uint32_t index, uint32_t serial, std::function<void()> Cold::*which) {
    std::function<void()>& stored = ColdAt(index).*which;
    if (stored) {
        // Moved out while it runs, so it may replace itself; put back after.
        std::function<void()> fn = std::move(stored);
        // A moved-from std::function has no guaranteed state, so it is emptied explicitly for the
        // test after the call to mean something.
        stored = nullptr;
        fn();
        std::function<void()>& again = ColdAt(index).*which;
        if (!again) again = std::move(fn);
    }
    return Alive(index, serial);
}

// --- values ----------------------------------------------------------------------

TweenValue TweenManager::Read(uint32_t index) {
    // A sequence, a missing closure or a target that is gone gives a default value instead of
    // failing.
    Slot& s = At(index);
    TweenValue v;
    switch (s.kind) {
        case Kind::Node:
        case Kind::Punch:
            if (auto* n = static_cast<Node*>(s.target.Get())) v = ReadNode(*n, s.property);
            break;
        case Kind::Accessor:
            if (Object* o = s.target.Get()) s.getThunk(*o, s.rawGet, v);
            break;
        case Kind::Closure:
            // One closure serves both directions: false asks it to fill the value in, true, in
            // Write, to apply it.
            if (ColdAt(index).closure) ColdAt(index).closure(false, v);
            break;
        case Kind::Sequence: break;
    }
    return v;
}

void TweenManager::Write(uint32_t index, const TweenValue& value) {
    Slot& s = At(index);
    switch (s.kind) {
        case Kind::Node:
        case Kind::Punch:
            if (auto* n = static_cast<Node*>(s.target.Get())) WriteNode(*n, s.property, s.axes, value);
            break;
        case Kind::Accessor:
            if (Object* o = s.target.Get()) s.setThunk(*o, s.rawSet, value);
            break;
        case Kind::Closure: {
            // The closure takes the value by a reference it can change, so it gets a copy.
            TweenValue v = value;
            if (ColdAt(index).closure) ColdAt(index).closure(true, v);
            break;
        }
        case Kind::Sequence: break;
    }
}

float TweenManager::EaseOf(const Slot& s, float t) const {
    return s.customEase ? s.customEase(t) : EvaluateEase(s.ease, t, s.overshoot, s.period);
}

void TweenManager::ComputeChange(Slot& s, bool relative) {
    s.change = s.end - s.start;
    const bool rotation = s.kind == Kind::Node && (s.property == NodeProperty::LocalEuler ||
                                                   s.property == NodeProperty::Euler);
    // Only absolute rotations in Fast mode are shortened. A relative turn of 720 degrees is meant
    // as two turns and would wrap to 0.
    if (!rotation || s.rotateMode != RotateMode::Fast || relative) return;
    // From 350 to 10 degrees the plain difference is -340, which wraps to 20, so the node takes
    // the short way. Axes the tween does not drive are left alone.
    for (int i = 0; i < 3; ++i)
        if (s.axes & (1 << i)) s.change[i] = WrapAngle(s.change[i]);
}

// Runs at the first move that gets past the delay, not when the tween is made, so the start value
// includes whatever other tweens did in the meantime.
void TweenManager::Capture(uint32_t index) {
    Slot& s = At(index);
    s.captured = true;
    SettleLoops(s);
    if (s.kind == Kind::Sequence) {
        // From here on AddItem and AddInterval refuse changes, which is what lets MoveItems walk
        // the list while callbacks run.
        s.locked = true;
        return;
    }
    s.start = Read(index);
    if (s.kind == Kind::Punch) return;  // `end` holds the punch itself
    const bool relative = s.relative;
    // The end becomes absolute: a start of 3 and a relative 2 give 5. The flag is then cleared,
    // and its old value goes to ComputeChange, which still needs it to keep full turns.
    if (relative) s.end = s.start + s.end;
    s.relative = false;
    ComputeChange(s, relative);
}

void TweenManager::SettleLoops(Slot& s) {
    // With no length, endless loops would never reach an end or make progress, so they become one
    // loop. Runs wherever loops or capture are settled, since either may come last.
    if (s.loops >= 0 || s.duration > 0) return;
    Log::Warning("Tween: endless loops of no length play once");
    s.loops = 1;
}

void TweenManager::ApplyFrom(uint32_t index, const TweenValue* fromValue, bool relative) {
    Slot& s = At(index);
    if (s.kind == Kind::Sequence || s.kind == Kind::Punch) {
        Log::Warning("Tween: From does not apply to sequences and punches");
        return;
    }
    // Once started, the start value is fixed and perhaps already on screen, so it can no longer be
    // replaced.
    if (s.captured || s.time > 0) {
        Log::Warning("Tween: From must be set before the tween starts");
        return;
    }
    const TweenValue current = Read(index);
    const bool endRelative = s.relative;
    if (fromValue) {
        // With a current value of 2 and an end of 5, a given 1 starts at 1, or at 3 when relative.
        // If the end is relative as well, it counts from that start and becomes 8.
        s.start = relative ? current + *fromValue : *fromValue;
        if (endRelative) s.end = s.start + s.end;
    } else {
        // Without a value the two ends swap: current 2 and end 5 run from 5 to 2, or from 7 to 2
        // when relative.
        s.start = relative ? current + s.end : s.end;
        s.end = current;
    }
    s.relative = false;
    // Marked as captured so the first move does not read the start again and overwrite the one set
    // here.
    s.captured = true;
    SettleLoops(s);
    // Without a given value the end is the current value, which is absolute, so a rotation may
    // then take the short way even if the tween was relative.
    ComputeChange(s, endRelative && fromValue);
    // Written at once, so the target does not show its old value until the first step or through
    // the delay.
    Write(index, s.start);
}

void TweenManager::Render(uint32_t index, double loopTime, bool atEnd) {
    Slot& s = At(index);
    int64_t k = 0;
    float t = 1;
    if (atEnd || s.duration <= 0) {
        // At the end the last loop shows its final value; a tween of no length does so at any
        // time. Endless loops give -2 here, hence the floor of 0.
        k = std::max(0, s.loops - 1);
    } else {
        // With a duration of 2, a loop time of 5 gives loop 2 and t 0.5.
        k = static_cast<int64_t>(std::floor(loopTime / s.duration));
        t = static_cast<float>((loopTime - static_cast<double>(k) * s.duration) / s.duration);
        // Rounding can put a time just before the end into a loop past the last one, so it is held
        // at the end of the last.
        if (s.loops >= 0 && k >= s.loops) {
            k = s.loops - 1;
            t = 1;
        }
    }
    if (s.loopType == LoopType::Yoyo && k % 2 == 1) t = 1 - t;  // the way back mirrors time
    // Here the end value holds the punch, not a destination. Each swing is a segment of its own,
    // the ease shapes every segment separately, and the result is an offset from the start.
    if (s.kind == Kind::Punch) {
        const PunchSegment seg =
            PunchSegmentAt(s.end.AsVec3(), s.duration, s.vibrato, s.elasticity, t * s.duration);
        Write(index, s.start + TweenValue(Lerp(seg.from, seg.to, EaseOf(s, seg.t))));
        return;
    }
    TweenValue v = s.start + s.change * EaseOf(s, t);
    // Each finished loop leaves its whole change behind: from 0 with a change of 10, halfway
    // through loop 2 with a linear ease, the value is 5 + 20 = 25.
    if (s.loopType == LoopType::Incremental && k > 0) v = v + s.change * static_cast<float>(k);
    Write(index, v);
}

// --- time ------------------------------------------------------------------------

void TweenManager::StepAll(float deltaTime, float unscaledDeltaTime) {
    // Reached when a callback triggers a step. A nested one would move tweens twice and compact
    // the list under the outer loop.
    if (stepping_ > 0) {
        Log::Warning("TweenManager: a step inside a step was ignored");
        return;
    }
    ++stepping_;
    // Up to the count at the start: tweens made meanwhile wait for the next frame.
    const size_t count = active_.size();
    // Walks by position rather than by iterator, since callbacks may append to the list.
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = active_[i];
        Slot& s = At(index);
        if (s.serial == 0 || s.killed || s.parent != kNoIndex) continue;
        if (s.bound && !s.target.Get()) {
            KillSlot(index, false);
            continue;
        }
        if (!s.playing) continue;
        // A negative frame time or scale counts as 0; only the backwards flag turns a tween round.
        const float seconds = std::max(0.0f, (s.unscaled ? unscaledDeltaTime : deltaTime) * s.timeScale);
        // A step of no time is skipped except for a tween not yet captured, which still needs it
        // to start, for example with a time scale of 0.
        if (seconds == 0 && s.captured) continue;
        Advance(index, seconds);
    }
    --stepping_;
    // Only after the loop, because compacting moves entries and frees slots the loop may still
    // visit.
    if (dirty_) Compact();
}

void TweenManager::Advance(uint32_t index, float seconds) {
    Slot& s = At(index);
    const bool wasComplete = s.complete;
    const double to = s.backwards ? s.time - seconds : s.time + seconds;
    if (!MoveTo(index, to, Mode::Update)) return;
    // Also the way out when an onComplete callback restarted the tween: Restart clears the
    // completed state, so the tween plays on and is not killed below.
    if (!s.complete) {
        // Reaching 0 backwards only stops the tween. It neither completes nor kills itself, so it
        // can be played forward again.
        if (s.backwards && s.time <= 0) s.playing = false;
        return;
    }
    if (wasComplete) return;
    if (s.autoKill) {
        KillSlot(index, true);
    } else {
        s.playing = false;
    }
}

// Puts a tween at an absolute time, delay included, and runs what the mode allows. Update fires
// all callbacks, Goto only onComplete, Silent none. False means the tween is gone; true also
// covers a callback that moved it elsewhere, so callers read the slot again afterwards.
bool TweenManager::MoveTo(uint32_t index, double time, Mode mode) {
    Slot& s = At(index);
    const uint32_t serial = s.serial;
    time = std::clamp(time, 0.0, Span(s));
    const double oldTime = s.time;
    const bool wasCaptured = s.captured;
    const bool wasComplete = s.complete;
    s.time = time;
    if (!s.captured) {
        // Until the delay is over the time advances but nothing is read or written. A tween set up
        // by From is captured already and goes on, holding its start value.
        if (time < s.delay) return true;  // still waiting
        Capture(index);
        // Reading the start may run a getter or closure, which can kill the tween.
        if (!Alive(index, serial)) return false;
    }
    const double span = Span(s);  // capturing may have settled the loops
    time = std::min(time, span);
    s.time = time;
    const bool atEnd = time >= span;
    s.complete = atEnd;
    // A callback that moves its own tween (Restart, Goto) ends this move.
    auto movedMeanwhile = [&] { return s.time != time; };

    // Fires once in the tween's life, as Restart does not clear the flag. A tween first moved by
    // Goto gets it at its next update.
    if (mode == Mode::Update && !s.startFired && time >= s.delay) {
        s.startFired = true;
        if (!Fire(index, serial, &Cold::onStart)) return false;
        if (movedMeanwhile()) return true;
    }
    const double full = static_cast<double>(s.duration) * std::max(s.loops, 0);
    // A completed tween counts from the exact full length instead of a subtraction, so rounding
    // cannot make its last loop count twice.
    const double oldLoop = !wasCaptured ? 0 : wasComplete ? full : std::max(0.0, oldTime - s.delay);
    const double newLoop = atEnd ? full : std::max(0.0, time - s.delay);
    const bool fresh = !wasCaptured || s.fresh;
    // A silent move back to the start marks the tween as fresh, so its next run treats items at
    // time 0 as not yet run. The old mark was read above, as this move still depends on it.
    if (mode == Mode::Silent && time <= s.delay) {
        s.fresh = true;
    } else if (time >= s.delay) {
        s.fresh = false;
    }
    if (s.kind == Kind::Sequence) {
        // A rewound sequence still in its delay has nothing to run yet.
        const bool waiting = fresh && mode != Mode::Silent && time < s.delay;
        // A false result means the tween was killed or moved by a callback; Alive tells the two
        // apart for the caller.
        if (!waiting && !MoveSequence(index, serial, time, oldLoop, newLoop, fresh, mode))
            return Alive(index, serial);
    } else {
        Render(index, newLoop, atEnd);
    }
    if (mode == Mode::Update) {
        if (!Fire(index, serial, &Cold::onUpdate)) return false;
        if (movedMeanwhile()) return true;
        // Only forward moves report loops. The second test lets a tween of no length through,
        // whose time stays at 0 on its first move.
        if (time > oldTime || !wasCaptured) {
            // A long frame may finish several loops: at a duration of 1, going from 0.5 to 3.2
            // fires three times.
            const int64_t steps = LoopsDone(s, newLoop, atEnd) -
                                  (wasCaptured ? LoopsDone(s, oldLoop, wasComplete) : 0);
            for (int64_t k = 0; k < steps; ++k) {
                if (!Fire(index, serial, &Cold::onStepComplete)) return false;
                if (movedMeanwhile()) return true;
            }
        }
    }
    if (atEnd && !wasComplete && mode != Mode::Silent) {
        if (!Fire(index, serial, &Cold::onComplete)) return false;
    }
    return true;
}

// --- sequences ---------------------------------------------------------------------

bool TweenManager::MoveSequence(uint32_t index, uint32_t serial, double seqTime, double oldLoop,
                                double newLoop, bool firstRun, Mode mode) {
    Slot& s = At(index);
    const double d = s.duration;
    const int loops = s.loops;
    const bool yoyo = s.loopType == LoopType::Yoyo;
    // Only an update passes its mode on. A jump moves children silently, so neither their
    // callbacks nor those between items run.
    const Mode childMode = mode == Mode::Update ? Mode::Update : Mode::Silent;
    // A callback may kill the sequence or move it elsewhere. In both cases the rest of this move
    // is out of date and must stop.
    auto stillHere = [&] { return Alive(index, serial) && s.time == seqTime; };

    if (d <= 0) {
        // Every item sits at 0 and each loop runs them all, at once.
        if (!firstRun) return true;
        for (int k = 0; k < std::max(loops, 1); ++k) {
            if (k > 0 && !yoyo) {
                SnapChildren(index, false);
                if (!stillHere()) return false;
            }
            // From and to are both 0, so a callback item runs only in an inclusive pass. With Yoyo
            // that is just the first, as later passes count as turning points.
            if (!MoveItems(index, serial, seqTime, 0, 0, k == 0 || !yoyo, childMode)) return false;
        }
        return true;
    }
    auto legOf = [&](double loopTime) {
        auto k = static_cast<int64_t>(std::floor(loopTime / d));
        // The exact end belongs to the last leg: with length 2 and 3 loops, time 6 would give leg
        // 3 and is held at 2.
        if (loops >= 0) k = std::min<int64_t>(k, loops - 1);
        return std::max<int64_t>(k, 0);
    };
    // Local time of the sequence's own timeline within a leg.
    auto local = [&](double x, bool mirrored) {
        // An odd Yoyo leg is the same timeline read from its end, so going forward in time makes
        // local time fall.
        const double u = mirrored ? d - x : x;
        if (!s.customEase && s.ease == Ease::Linear) return u;
        return d * EaseOf(s, static_cast<float>(u / d));
    };

    if (newLoop >= oldLoop) {
        // Cuts the move into one piece per leg. At length 2 with Restart, going from 1.5 to 4.5
        // runs 1.5 to 2, then 0 to 2, then 0 to 0.5.
        const int64_t k0 = firstRun ? 0 : legOf(oldLoop);
        const int64_t k1 = legOf(newLoop);
        for (int64_t k = k0; k <= k1; ++k) {
            const bool first = k == k0;
            const double base = static_cast<double>(k) * d;
            const double a = first && !firstRun ? oldLoop - base : 0;
            const double b = k == k1 ? newLoop - base : d;
            if (!first && !yoyo) {
                // A new Restart loop: nested tweens back to their starts.
                SnapChildren(index, false);
                if (!stillHere()) return false;
            }
            const bool mirrored = yoyo && k % 2 == 1;
            // The start of the first piece was already reached by the previous move, so items
            // there run only on a first run. A new Restart leg includes its start; a Yoyo leg does
            // not, because the leg before it ran the items at the turn.
            const bool inclusive = first ? firstRun : !yoyo;
            if (!MoveItems(index, serial, seqTime, local(a, mirrored), local(b, mirrored), inclusive,
                           childMode))
                return false;
        }
    } else {
        const int64_t k0 = legOf(oldLoop);
        const int64_t k1 = legOf(newLoop);
        // The same cutting in reverse: at length 2, going from 2.5 to 1.5 runs 0.5 to 0 in leg 1,
        // then 2 to 1.5 in leg 0.
        for (int64_t k = k0; k >= k1; --k) {
            const bool first = k == k0;
            const double base = static_cast<double>(k) * d;
            const double a = first ? oldLoop - base : d;
            const double b = k == k1 ? newLoop - base : 0;
            if (!first && !yoyo) {
                // Going back into an earlier loop starts at its end, so the children are put there
                // first.
                SnapChildren(index, true);
                if (!stillHere()) return false;
            }
            const bool mirrored = yoyo && k % 2 == 1;
            if (!MoveItems(index, serial, seqTime, local(a, mirrored), local(b, mirrored),
                           !first && !yoyo, childMode))
                return false;
        }
    }
    return true;
}

bool TweenManager::MoveItems(uint32_t index, uint32_t serial, double seqTime, double from,
                             double to, bool inclusive, Mode mode) {
    // Items are fixed once a sequence runs, so the list stays put while
    // callbacks run; a killed sequence's items live until it is freed.
    const std::vector<SequenceItem>& items = ColdAt(index).items;
    const size_t n = items.size();
    auto stillHere = [&] { return Alive(index, serial) && At(index).time == seqTime; };
    // Taken from local time, so a mirrored Yoyo leg walks the items in reverse just as playing
    // backwards does.
    const bool forward = to >= from;
    for (size_t j = 0; j < n; ++j) {
        const SequenceItem& item = items[forward ? j : n - 1 - j];
        if (item.index == kNoIndex) {
            if (mode != Mode::Update || !item.callback) continue;
            // The range leaves out its start and includes its end, so a callback on the border of
            // two moves runs once. For an item at 2, a move from 1 to 2 runs it and the next move
            // from 2 does not.
            const bool atFrom = inclusive && item.at == from;
            const bool passed = forward ? (item.at > from || atFrom) && item.at <= to
                                        : (item.at < from || atFrom) && item.at >= to;
            if (!passed) continue;
            item.callback();
        } else {
            // Called for children before and after this time as well; MoveChild clamps the time
            // and skips those with nothing to do.
            MoveChild(item, to - item.at, mode);
        }
        if (!stillHere()) return false;
    }
    return true;
}

void TweenManager::MoveChild(const SequenceItem& item, double childTime, Mode mode) {
    Slot& c = At(item.index);
    if (c.serial != item.serial || c.killed) return;
    if (c.bound && !c.target.Get()) {
        KillSlot(item.index, false);  // skipped from now on; the sequence goes on
        return;
    }
    // An untouched child is left alone until its time comes, so it captures the value that earlier
    // items have left on the target.
    if (!c.captured && childTime < c.delay) return;  // not reached yet
    const double span = Span(c);
    const double t = std::clamp(childTime, 0.0, span);
    const bool rerun = c.fresh && mode == Mode::Update;  // rewound: its start runs again
    // Without this, a finished child would write its end value on every step and overwrite a later
    // child that animates the same property.
    if (c.captured && c.time == t && (t >= span) == c.complete && !rerun) return;  // already there
    MoveTo(item.index, t, mode);
}

void TweenManager::SnapChildren(uint32_t index, bool toEnd) {
    const std::vector<SequenceItem>& items = ColdAt(index).items;
    const size_t n = items.size();
    for (size_t j = 0; j < n; ++j) {
        // To the start in reverse order (the first item's start wins), to
        // the end in order.
        const SequenceItem& item = items[toEnd ? j : n - 1 - j];
        if (item.index == kNoIndex) continue;
        const Slot& c = At(item.index);
        // A child that never ran has no start value to go back to. Going to the end it is moved
        // anyway, and captured on the way.
        if (c.serial != item.serial || c.killed || (!toEnd && !c.captured)) continue;
        // A silent move to 0 also marks the child as fresh, so its start runs again in the new
        // loop.
        MoveChild(item, toEnd ? Span(c) : 0, Mode::Silent);
    }
}

bool TweenManager::AddItem(uint32_t sequence, float at, uint32_t child,
                           std::function<void()> callback, bool prepend) {
    Slot& s = At(sequence);
    if (s.kind != Kind::Sequence) return false;
    if (s.locked) {
        Log::Warning("Sequence: items can only be added before it starts");
        return false;
    }
    SequenceItem item;
    float span = 0;
    if (child != kNoIndex) {
        // Walks from the sequence up through its parents, so a loop across several levels of
        // nesting is caught too.
        for (uint32_t p = sequence; p != kNoIndex; p = At(p).parent)
            if (p == child) {
                Log::Warning("Sequence: a sequence cannot hold itself");
                return false;
            }
        Slot& c = At(child);
        if (c.parent != kNoIndex) {
            Log::Warning("Sequence: the tween already belongs to a sequence");
            return false;
        }
        // A tween prepared with From passes, as it is captured but its time is still 0.
        if (c.time > 0 || c.startFired) {
            Log::Warning("Sequence: the tween already started; it plays on its own");
            return false;
        }
        if (c.loops < 0) {
            Log::Warning("Sequence: endless loops inside a sequence count as one");
            // An endless child would have no finite span, and the items after it could never be
            // placed.
            c.loops = 1;
        }
        c.parent = sequence;
        // The span measured below must stay true, so a nested sequence takes no more items once it
        // has a parent.
        if (c.kind == Kind::Sequence) c.locked = true;
        dirty_ = true;  // out of the top-level list at the next compaction
        span = static_cast<float>(Span(c));
        item.index = child;
        item.serial = c.serial;
    } else {
        item.callback = std::move(callback);
    }
    if (prepend) {
        ShiftItems(sequence, span);
        at = 0;
    }
    // Negative times are moved to the start of the sequence.
    item.at = std::max(0.0f, at);
    std::vector<SequenceItem>& items = ColdAt(sequence).items;
    // A slot's first list gets room for a typical sequence at once, so a
    // slot that held a one-item sequence can take the next longer one as it is.
    if (items.capacity() == 0) items.reserve(kItemsReserved);
    items.push_back(std::move(item));
    // Grows only when the item ends after everything else: at length 3, an item at 2 with span 4
    // makes it 6, one with span 1 leaves it at 3.
    s.duration = std::max(s.duration, item.at + span);
    // Join reads this to start its tween beside the item just added.
    s.lastInsert = item.at;
    return true;
}

bool TweenManager::AddInterval(uint32_t sequence, float seconds, bool prepend) {
    Slot& s = At(sequence);
    if (s.kind != Kind::Sequence) return false;
    if (s.locked) {
        Log::Warning("Sequence: intervals can only be added before it starts");
        return false;
    }
    seconds = std::max(0.0f, seconds);
    if (prepend) {
        ShiftItems(sequence, seconds);
        s.lastInsert = 0;
    } else {
        // The interval begins at the old end: with 2 seconds built and 1 added, a following Join
        // starts at 2 and an Append at 3.
        s.lastInsert = s.duration;
        s.duration += seconds;
    }
    return true;
}

void TweenManager::ShiftItems(uint32_t sequence, float seconds) {
    if (seconds <= 0) return;
    for (SequenceItem& item : ColdAt(sequence).items) item.at += seconds;
    // The length grows along with the items, even when there are none. The last insert time is not
    // shifted, as both callers set it to 0 afterwards.
    At(sequence).duration += seconds;
}

// --- control ---------------------------------------------------------------------

void TweenManager::Kill(uint32_t index, bool complete) {
    const uint32_t serial = At(index).serial;
    // Endless tweens are killed where they stand. Others complete first, and with auto-kill on
    // that already removes them, so the serial is noted beforehand.
    if (complete && At(index).loops >= 0) {
        Complete(index);
        if (!Alive(index, serial)) return;  // completing killed it (auto-kill)
    }
    KillSlot(index, true);
}

void TweenManager::Complete(uint32_t index) {
    Slot& s = At(index);
    if (s.loops < 0) return;  // endless: there is no end to go to
    // Goto mode fires onComplete but neither onStart, onUpdate nor onStepComplete.
    if (!MoveTo(index, Span(s), Mode::Goto)) return;
    // The onComplete callback may have restarted the tween, which then must not be stopped or
    // killed.
    if (!s.complete) return;
    if (s.autoKill) {
        KillSlot(index, true);
    } else {
        s.playing = false;
    }
}

void TweenManager::Restart(uint32_t index, bool includeDelay) {
    Slot& s = At(index);
    const uint32_t serial = s.serial;
    s.backwards = false;
    // The slot's time includes the delay, so starting at the delay skips the wait. The move is
    // silent: going back to the start reports nothing.
    if (!MoveTo(index, includeDelay ? 0.0 : static_cast<double>(s.delay), Mode::Silent)) return;
    if (!Alive(index, serial)) return;
    s.complete = false;  // even a tween of no length plays (and completes) again
    s.playing = true;
}

void TweenManager::Rewind(uint32_t index) {
    Slot& s = At(index);
    s.backwards = false;
    if (!MoveTo(index, 0, Mode::Silent)) return;
    // Cleared by hand because a tween of no length is at its end even at time 0, and would
    // otherwise refuse to play again.
    s.complete = false;
    s.playing = false;
}

void TweenManager::Goto(uint32_t index, float seconds, bool andPlay) {
    Slot& s = At(index);
    // Negative seconds count as 0 and MoveTo holds the time at the end. With a delay of 1, going
    // to 2 sets the slot's time to 3.
    if (!MoveTo(index, s.delay + std::max(0.0, static_cast<double>(seconds)), Mode::Goto)) return;
    // A tween set to run backwards is not finished at its end, since it has its whole length still
    // to play, so it gets the requested play state instead.
    if (s.complete && !s.backwards) {
        if (s.autoKill) {
            KillSlot(index, true);
        } else {
            s.playing = false;
        }
        return;
    }
    s.playing = andPlay;
}

}  // namespace engine
