/*
 * Turns calls on small tween handles into reads and writes of the manager's slots. A handle is an
 * index and a serial, resolved again on each call, so one that has gone stale changes nothing and
 * reads as zero, false or null. Settings write straight to the slot, while playback control first
 * passes a check that refuses tweens inside a sequence, because their sequence sets their time.
 * The calls that take a target walk the manager's tweens and count those they acted on. Sequence
 * builders turn each append, join or insert into a start time and leave the placing to the
 * manager.
 */
#include "engine/tween/tween.h"
#include "name_match.h"

#include <cctype>
#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"

namespace engine {

using tween_detail::Kind;
using tween_detail::kNoIndex;
using Slot = TweenManager::Slot;

namespace {

// Null when no engine or manager exists, the serial no longer matches, the tween was killed or its
// bound target is gone. The pointer is for use within one call; keep the handle, not the slot.
Slot* Find(uint32_t index, uint32_t serial) {
    TweenManager* m = TweenManager::Current();
    return m ? m->Resolve(index, serial) : nullptr;
}

// The manager when the handle names a live top-level tween; a tween inside
// a sequence is the sequence's to play.
TweenManager* Controllable(uint32_t index, uint32_t serial, const char* what) {
    TweenManager* m = TweenManager::Current();
    Slot* s = m ? m->Resolve(index, serial) : nullptr;
    if (!s) return nullptr;
    // A child still resolves, so settings such as SetEase reach it through Find; only control
    // calls stop here, with a warning.
    if (s->parent != kNoIndex) {
        Log::Warning(std::string("Tween: ") + what + " ignored on a tween inside a sequence");
        return nullptr;
    }
    return m;
}

using tween_detail::SameIgnoringCase;

// An unbound tween matches no target, whatever its handle compares equal to.
bool TargetIs(const Slot& s, const Handle<Object>& target) { return s.bound && s.target == target; }

}  // namespace

const char* TweenValueKindName(TweenValueKind kind) {
    switch (kind) {
        case TweenValueKind::Float: return "float";
        case TweenValueKind::Vec2: return "Vec2";
        case TweenValueKind::Vec3: return "Vec3";
        case TweenValueKind::Color: return "Color";
    }
    return "?";
}

// Compares with what LoopTypeName returns, so the two directions cannot drift apart. A new loop
// type has to join this list as well as that switch.
std::optional<LoopType> LoopTypeFromName(std::string_view name) {
    for (LoopType t : {LoopType::Restart, LoopType::Yoyo, LoopType::Incremental})
        if (SameIgnoringCase(name, LoopTypeName(t))) return t;
    return std::nullopt;
}

const char* LoopTypeName(LoopType type) {
    switch (type) {
        case LoopType::Restart: return "Restart";
        case LoopType::Yoyo: return "Yoyo";
        case LoopType::Incremental: return "Incremental";
    }
    return "Restart";
}

// --- making ----------------------------------------------------------------------

Tween Tween::MakeClosure(const Object* target, TweenValueKind kind, Closure closure,
                         TweenValue endValue, float duration) {
    // Ensure makes the manager on first use and gives null only when no engine is running; the
    // caller then gets an empty handle.
    TweenManager* m = TweenManager::Ensure();
    if (!m) return {};
    const uint32_t index = m->Create(Kind::Closure, target, kind, endValue, duration);
    // Create has already queued the tween, but nothing reads the closure before the first step or
    // a From call, so it can be filled in afterwards.
    m->ColdAt(index).closure = std::move(closure);
    return Tween(index, m->At(index).serial);
}

Tween Tween::MakeAccessor(Object* target, TweenValueKind kind, void (*rawGet)(), void (*rawSet)(),
                          GetFn get, SetFn set, TweenValue endValue, float duration) {
    // The thunks are called on the target object itself, so unlike a closure tween this one cannot
    // exist without it.
    if (!target || !target->IsAlive()) {
        Log::Warning("Tween: ToProperty needs a live target; no tween was made");
        return {};
    }
    TweenManager* m = TweenManager::Ensure();
    if (!m) return {};
    const uint32_t index = m->Create(Kind::Accessor, target, kind, endValue, duration);
    Slot& s = m->At(index);
    // The raw pointers are kept with their types erased and handed back to the thunks on each read
    // and write.
    s.rawGet = rawGet;
    s.rawSet = rawSet;
    s.getThunk = get;
    s.setThunk = set;
    return Tween(index, s.serial);
}

// --- settings --------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) { return SetEase(ease, kDefaultOvershoot, 0); }

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (Slot* s = Find(index_, serial_)) {
        s->ease = ease;
        // EaseOf prefers a custom curve over the named ease, so a curve left here would hide the
        // new setting.
        s->customEase = nullptr;
        s->overshoot = overshootOrAmplitude;
        s->period = period;
    }
    return *this;
}

// The named ease stays stored beneath the curve; setting a null curve brings it back.
Tween& Tween::SetEase(EaseFunction curve) {
    if (Slot* s = Find(index_, serial_)) s->customEase = curve;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (Slot* s = Find(index_, serial_)) {
        // The sequence measured this tween's span when it was added. A later change of delay would
        // leave the sequence's duration and the items after it out of step.
        if (s->parent != kNoIndex) {
            Log::Warning("Tween: SetDelay ignored on a tween inside a sequence");
        } else {
            // NaN, infinite and negative delays become 0. The slot's time counts the delay, so
            // changing it on a running tween moves its place: at time 0.8, going from delay 0 to
            // 0.5 leaves 0.3 seconds played.
            s->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
        }
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (Slot* s = Find(index_, serial_)) {
        if (s->parent != kNoIndex) {
            Log::Warning("Tween: SetLoops ignored on a tween inside a sequence");
        } else {
            // Any negative count is stored as -1 for endless, and 0 plays once, so the rest of the
            // code sees either -1 or at least 1.
            s->loops = loops < 0 ? -1 : loops == 0 ? 1 : loops;
            s->loopType = type;
            // Capturing settles the loops once. A tween already captured would miss that check, so
            // it is repeated for the new count.
            if (s->captured) TweenManager::SettleLoops(*s);
        }
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (Slot* s = Find(index_, serial_)) {
        // Capturing turns a relative end into an absolute one and clears the flag, so after that
        // there is nothing left for it to act on.
        if (s->captured) {
            Log::Warning("Tween: SetRelative must be set before the tween starts");
        } else {
            s->relative = relative;
        }
    }
    return *this;
}

Tween& Tween::From(bool relative) {
    // With no value given, the tween's end becomes its start and the current value becomes its
    // end.
    if (Find(index_, serial_)) TweenManager::Current()->ApplyFrom(index_, nullptr, relative);
    return *this;
}

Tween& Tween::FromValue(TweenValue value, TweenValueKind kind, bool relative) {
    if (Slot* s = Find(index_, serial_)) {
        // A sequence has only a placeholder value kind, so it skips this comparison and gets the
        // fitting warning from ApplyFrom.
        if (s->kind != Kind::Sequence && s->valueKind != kind) {
            Log::Warning(std::string("Tween: From with a ") + TweenValueKindName(kind) +
                         " on a tween of " + TweenValueKindName(s->valueKind) + "; ignored");
        } else {
            TweenManager::Current()->ApplyFrom(index_, &value, relative);
        }
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    // Read in StepAll for tweens that stand on their own; a child gets its time from its sequence,
    // whichever clock that uses.
    if (Slot* s = Find(index_, serial_)) s->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    // With this off, a finished tween stops but keeps its slot, so its handle can restart or
    // rewind it until someone kills it.
    if (Slot* s = Find(index_, serial_)) s->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    // NaN, infinite and negative scales become 0, which holds the tween in place. Running
    // backwards is a separate flag, not a negative scale.
    if (Slot* s = Find(index_, serial_)) s->timeScale = std::isfinite(scale) && scale > 0 ? scale : 0;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (Slot* s = Find(index_, serial_)) {
        // Reads and writes of node and punch tweens cast the target to Node, and accessor thunks
        // expect the object they were made for, so another object here would break them.
        const bool needsOne = s->kind == Kind::Node || s->kind == Kind::Punch ||
                              s->kind == Kind::Accessor;
        if (needsOne) {
            Log::Warning("Tween: the target of a node or property tween is what it animates");
        } else {
            s->target = Handle<Object>(target);
            // A bound tween dies with its target. A null target unbinds it, and it then lives
            // until it is killed or its sequence is freed.
            s->bound = target != nullptr;
        }
    }
    return *this;
}

// --- callbacks -------------------------------------------------------------------

#define CORAL_TWEEN_CALLBACK(Name, member)                                   \
    Tween& Tween::Name(std::function<void()> callback) {                     \
        if (Find(index_, serial_))                                           \
            TweenManager::Current()->ColdAt(index_).member = std::move(callback); \
        return *this;                                                        \
    }
// Each setter replaces the callback stored before. A callback may replace itself while it runs:
// Fire puts the old one back only if the field is still empty.
CORAL_TWEEN_CALLBACK(OnStart, onStart)
CORAL_TWEEN_CALLBACK(OnUpdate, onUpdate)
CORAL_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
CORAL_TWEEN_CALLBACK(OnComplete, onComplete)
CORAL_TWEEN_CALLBACK(OnKill, onKill)
#undef CORAL_TWEEN_CALLBACK

// --- control ---------------------------------------------------------------------

void Tween::Play() {
    if (TweenManager* m = Controllable(index_, serial_, "Play")) {
        Slot& s = m->At(index_);
        // The end depends on the direction: time 0 when running backwards, completion otherwise. A
        // completed tween that was turned backwards may therefore play, as its time is above 0.
        const bool atItsEnd = s.backwards ? s.time <= 0 : s.complete;
        if (!atItsEnd) s.playing = true;
    }
}

void Tween::Pause() {
    if (TweenManager* m = Controllable(index_, serial_, "Pause")) m->At(index_).playing = false;
}

void Tween::TogglePause() {
    // IsPlaying is false for a tween inside a sequence, so toggling one goes to Play, which gives
    // the warning.
    if (IsPlaying()) {
        Pause();
    } else {
        Play();
    }
}

void Tween::Restart(bool includeDelay) {
    // Unlike Play, this works from the end as well, since the manager moves the tween back and
    // clears its completed state.
    if (TweenManager* m = Controllable(index_, serial_, "Restart")) m->Restart(index_, includeDelay);
}

void Tween::Rewind() {
    if (TweenManager* m = Controllable(index_, serial_, "Rewind")) m->Rewind(index_);
}

void Tween::Complete() {
    // The manager ignores this for endless loops, which have no end to jump to.
    if (TweenManager* m = Controllable(index_, serial_, "Complete")) m->Complete(index_);
}

void Tween::Kill(bool complete) {
    // With complete set, a tween with a finite loop count jumps to its end first, so its final
    // value is written before it goes.
    if (TweenManager* m = Controllable(index_, serial_, "Kill")) m->Kill(index_, complete);
}

void Tween::Goto(float seconds, bool andPlay) {
    // Seconds count from the end of the delay, not from the moment the tween was made.
    if (TweenManager* m = Controllable(index_, serial_, "Goto")) m->Goto(index_, seconds, andPlay);
}

void Tween::PlayForward() {
    if (TweenManager* m = Controllable(index_, serial_, "PlayForward")) {
        Slot& s = m->At(index_);
        s.backwards = false;
        // At its end there is nothing left to play forward, so the tween stays stopped.
        s.playing = !s.complete;
    }
}

void Tween::PlayBackwards() {
    if (TweenManager* m = Controllable(index_, serial_, "PlayBackwards")) {
        Slot& s = m->At(index_);
        s.backwards = true;
        // Time counts the delay too, so playing backwards runs down through it and stops at 0.
        s.playing = s.time > 0;
    }
}

// --- state -----------------------------------------------------------------------

bool Tween::IsActive() const { return Find(index_, serial_) != nullptr; }

bool Tween::IsPlaying() const {
    const Slot* s = Find(index_, serial_);
    // The parent test comes on top of the playing flag, because a child is moved by its sequence
    // whatever its own flag says.
    return s && s->playing && s->parent == kNoIndex;
}

bool Tween::IsComplete() const {
    const Slot* s = Find(index_, serial_);
    return s && s->complete;
}

bool Tween::IsBackwards() const {
    const Slot* s = Find(index_, serial_);
    return s && s->backwards;
}

float Tween::Elapsed(bool includeLoops) const {
    const Slot* s = Find(index_, serial_);
    if (!s) return 0;
    // The delay is taken off first, and a tween still waiting reports 0 rather than a negative
    // time.
    const double played = std::max(0.0, s->time - s->delay);
    if (includeLoops || s->duration <= 0) return static_cast<float>(played);
    // At the end the remainder would wrap to 0: with a duration of 2 and 3 loops, 6 seconds played
    // leaves fmod 0, so the full 2 is returned. Halfway, 5 seconds played gives 1.
    if (s->complete) return s->duration;
    return static_cast<float>(std::fmod(played, static_cast<double>(s->duration)));
}

float Tween::Duration(bool includeLoops) const {
    const Slot* s = Find(index_, serial_);
    if (!s) return 0;
    if (!includeLoops) return s->duration;
    // -1 stands for endless. The delay is in neither form of the result.
    return s->loops < 0 ? -1.0f : s->duration * static_cast<float>(s->loops);
}

int Tween::CompletedLoops() const {
    const Slot* s = Find(index_, serial_);
    if (!s) return 0;
    // The count is taken directly at the end, so rounding in the division below cannot report one
    // loop too few. Before that, 5 seconds played at a duration of 2 gives 2.
    if (s->complete) return s->loops;
    if (s->duration <= 0) return 0;
    return static_cast<int>(std::floor(std::max(0.0, s->time - s->delay) / s->duration));
}

int Tween::Loops() const {
    const Slot* s = Find(index_, serial_);
    return s ? s->loops : 0;
}

Object* Tween::Target() const {
    const Slot* s = Find(index_, serial_);
    return s ? s->target.Get() : nullptr;
}

// --- by target -------------------------------------------------------------------

int Tween::Kill(const Object* target, bool complete) {
    TweenManager* m = TweenManager::Current();
    if (!m || !target) return 0;
    const Handle<Object> h(target);
    int n = 0;
    // Kill only marks the slot and leaves removal to Compact, so the list being walked does not
    // shrink here.
    m->ForEachTopLevel([&](uint32_t index, Slot& s) {
        if (!TargetIs(s, h)) return;
        m->Kill(index, complete);
        ++n;
    });
    return n;
}

int Tween::Complete(const Object* target) {
    TweenManager* m = TweenManager::Current();
    if (!m || !target) return 0;
    const Handle<Object> h(target);
    int n = 0;
    m->ForEachTopLevel([&](uint32_t index, Slot& s) {
        // Endless tweens have no end and completed ones are there already; neither is touched or
        // counted.
        if (!TargetIs(s, h) || s.loops < 0 || s.complete) return;
        m->Complete(index);
        ++n;
    });
    return n;
}

int Tween::Pause(const Object* target) {
    TweenManager* m = TweenManager::Current();
    if (!m || !target) return 0;
    const Handle<Object> h(target);
    int n = 0;
    m->ForEachTopLevel([&](uint32_t, Slot& s) {
        // Only tweens that were playing count, so a second call in a row returns 0.
        if (!TargetIs(s, h) || !s.playing) return;
        s.playing = false;
        ++n;
    });
    return n;
}

int Tween::Play(const Object* target) {
    TweenManager* m = TweenManager::Current();
    if (!m || !target) return 0;
    const Handle<Object> h(target);
    int n = 0;
    m->ForEachTopLevel([&](uint32_t, Slot& s) {
        if (!TargetIs(s, h) || s.playing || s.complete) return;
        s.playing = true;
        ++n;
    });
    return n;
}

bool Tween::IsTweening(const Object* target) {
    TweenManager* m = TweenManager::Current();
    if (!m || !target || !target->IsAlive()) return false;
    const Handle<Object> h(target);
    bool any = false;
    // Paused tweens do not count. The loop cannot stop early, but the test is skipped once one
    // match is found.
    m->ForEachTopLevel([&](uint32_t, Slot& s) { any = any || (TargetIs(s, h) && s.playing); });
    return any;
}

int Tween::KillAll(bool complete) {
    TweenManager* m = TweenManager::Current();
    if (!m) return 0;
    int n = 0;
    m->ForEachTopLevel([&](uint32_t index, Slot& s) {
        if (s.bound && !s.target.Get()) return;  // already gone with its target
        m->Kill(index, complete);
        ++n;
    });
    return n;
}

// --- sequences -------------------------------------------------------------------

Sequence Sequence::Create(const Object* owner) {
    TweenManager* m = TweenManager::Ensure();
    if (!m) return {};
    // A sequence starts with no length; each item or interval added extends it. The Float kind and
    // empty end value are placeholders that are never animated.
    const uint32_t index = m->Create(Kind::Sequence, owner, TweenValueKind::Float, {}, 0);
    return Sequence(index, m->At(index).serial);
}

namespace {

// The sequence and the child a call names, both live; warns otherwise.
TweenManager* ForItems(uint32_t index, uint32_t serial) {
    TweenManager* m = TweenManager::Current();
    Slot* s = m ? m->Resolve(index, serial) : nullptr;
    // Gives null without a warning when the handle names no live sequence. The child is checked
    // separately, by ChildIndex.
    return s && s->kind == Kind::Sequence ? m : nullptr;
}

uint32_t ChildIndex(TweenManager* m, uint32_t index, uint32_t serial) {
    if (!m->Resolve(index, serial)) {
        Log::Warning("Sequence: an inactive tween cannot be added");
        return kNoIndex;
    }
    return index;
}

}  // namespace

Sequence& Sequence::Append(Tween tween) {
    if (TweenManager* m = ForItems(index_, serial_)) {
        const uint32_t child = ChildIndex(m, tween.index_, tween.serial_);
        // The current duration is the end of the latest-ending item or interval, so the tween
        // starts when everything before it is over.
        if (child != kNoIndex) m->AddItem(index_, m->At(index_).duration, child, nullptr, false);
    }
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (TweenManager* m = ForItems(index_, serial_)) {
        const uint32_t child = ChildIndex(m, tween.index_, tween.serial_);
        // Starts together with the item added last: after appending A of 2 seconds and B of 1, a
        // joined C starts at 2 beside B.
        if (child != kNoIndex) m->AddItem(index_, m->At(index_).lastInsert, child, nullptr, false);
    }
    return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
    if (TweenManager* m = ForItems(index_, serial_)) {
        const uint32_t child = ChildIndex(m, tween.index_, tween.serial_);
        // The items already there move back by the length of the new tween, which takes their
        // place at 0.
        if (child != kNoIndex) m->AddItem(index_, 0, child, nullptr, true);
    }
    return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
    if (TweenManager* m = ForItems(index_, serial_)) {
        const uint32_t child = ChildIndex(m, tween.index_, tween.serial_);
        // Nothing is moved to make room, so the tween may overlap others. A negative time becomes
        // 0, and the sequence grows if the tween ends after it.
        if (child != kNoIndex) m->AddItem(index_, at, child, nullptr, false);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // An interval is only extra duration, not an item: with 2 seconds built, 0.5 added makes the
    // next Append start at 2.5.
    if (TweenManager* m = ForItems(index_, serial_)) m->AddInterval(index_, seconds, false);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenManager* m = ForItems(index_, serial_)) m->AddInterval(index_, seconds, true);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The missing child index is what marks an item as a callback. It has no length, so the
    // duration stays as it is.
    if (TweenManager* m = ForItems(index_, serial_))
        m->AddItem(index_, m->At(index_).duration, kNoIndex, std::move(callback), false);
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) {
    // Added at 0 without shifting, since a callback has no length to make room for. A Join after
    // it starts at 0 too.
    if (TweenManager* m = ForItems(index_, serial_))
        m->AddItem(index_, 0, kNoIndex, std::move(callback), false);
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    // A time past the current end lengthens the sequence up to the callback, so it is still
    // reached.
    if (TweenManager* m = ForItems(index_, serial_))
        m->AddItem(index_, at, kNoIndex, std::move(callback), false);
    return *this;
}

}  // namespace engine
