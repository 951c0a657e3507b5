#pragma once
// The tweens of one engine: pooled storage, the per-frame step and the
// time bookkeeping. Game code uses Tween, Sequence and the node tweens;
// this header is for the tween library itself, its tests and benchmarks.
//
// Storage: slots in fixed chunks that never move (a callback may make new
// tweens while a slot's code is running), reused through a free list; a
// slot's generation ("serial", unique across managers) names it in
// handles. Killing marks a slot; the list of top-level tweens is compacted
// and killed slots freed after the step, so nothing a callback does can
// pull a running slot away. A steady frame allocates nothing.
//
// One manager per engine, made on first use and kept as one of the engine's
// services: it goes with the engine, after the engine's scenes (so no tween
// callback runs then), and the engine's Tweens phase steps it.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_value.h"

namespace engine {

class Engine;
class Node;

namespace tween_detail {

constexpr uint32_t kNoIndex = std::numeric_limits<uint32_t>::max();
constexpr uint8_t kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAxesAll = 7;

enum class Kind : uint8_t { Node, Accessor, Closure, Punch, Sequence };
enum class NodeProperty : uint8_t { Position, LocalPosition, LocalScale, LocalEuler, Euler };
// What a move runs: Update every callback; Goto only this tween's own
// OnComplete; Silent none (rewinds, restarts).
enum class Mode : uint8_t { Update, Goto, Silent };

struct Slot {
    uint32_t serial = 0;         // 0 while the slot is free
    uint32_t parent = kNoIndex;  // the sequence that owns it
    Handle<Object> target;
    bool bound = false;  // has a target and dies with it
    bool killed = false;
    bool playing = true;
    bool complete = false;
    bool backwards = false;
    bool captured = false;  // start and change are known
    bool startSet = false;  // the start came from From, not from the target
    bool startFired = false;
    bool relative = false;
    bool unscaled = false;
    bool autoKill = true;
    bool locked = false;  // a sequence that started or was nested: no more items
    // Rewound to its start (Restart, Rewind, a new Restart loop of its
    // sequence): the next move runs what sits at time 0 again.
    bool fresh = false;
    Kind kind = Kind::Closure;
    TweenValueKind valueKind = TweenValueKind::Float;
    NodeProperty property = NodeProperty::LocalPosition;
    uint8_t axes = kAxesAll;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    RotateMode rotateMode = RotateMode::Fast;
    int loops = 1;  // -1: endless
    int vibrato = 10;
    float elasticity = 1;
    float duration = 0;  // one loop; a sequence's is the span of its items
    float delay = 0;
    float timeScale = 1;
    float overshoot = kDefaultOvershoot;
    float period = 0;
    float lastInsert = 0;  // sequences: where Join puts the next item
    EaseFunction customEase = nullptr;
    double time = 0;  // seconds since the start, delay included
    TweenValue start, end, change;
    void (*rawGet)() = nullptr;
    void (*rawSet)() = nullptr;
    void (*getThunk)(Object&, void (*)(), TweenValue&) = nullptr;
    void (*setThunk)(Object&, void (*)(), const TweenValue&) = nullptr;
};

struct SequenceItem {
    float at = 0;
    uint32_t index = kNoIndex;  // a nested tween; kNoIndex for a callback
    uint32_t serial = 0;
    std::function<void()> callback;
};

// What a step rarely reads, apart from the hot fields.
struct Cold {
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    std::function<void(bool write, TweenValue& value)> closure;
    std::vector<SequenceItem> items;
};

}  // namespace tween_detail

class TweenManager {
public:
    using Slot = tween_detail::Slot;
    using Cold = tween_detail::Cold;
    using Mode = tween_detail::Mode;

    // The manager of the current engine, or nullptr when none was made.
    static TweenManager* Current();
    // The same, made on first use; nullptr (and one log line) without an engine.
    static TweenManager* Ensure();

    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Advances every playing top-level tween by its share of the frame.
    // The engine's Tweens phase calls it with the frame's times.
    void StepAll(float deltaTime, float unscaledDeltaTime);
    // Slots in use, nested tweens and killed ones not yet freed included.
    size_t LiveCount() const { return live_; }
    // Top-level tweens in the list (playing or not).
    size_t TopLevelCount() const;

    // --- for the tween library -------------------------------------------
    // A new top-level tween, playing, with the default ease.
    uint32_t Create(tween_detail::Kind kind, const Object* target, TweenValueKind valueKind,
                    TweenValue endValue, float duration);
    // A handle to a slot (the library's factories hand these out).
    Tween HandleTo(uint32_t index) { return Tween(index, At(index).serial); }
    Slot& At(uint32_t index) { return chunks_[index >> kChunkShift]->slots[index & kChunkMask]; }
    Cold& ColdAt(uint32_t index) { return chunks_[index >> kChunkShift]->cold[index & kChunkMask]; }
    // The live tween a handle names, or nullptr.
    Slot* Resolve(uint32_t index, uint32_t serial);
    // Not killed and its target (if any) alive; a dead target kills it here.
    bool Alive(uint32_t index, uint32_t serial);

    // Control, for top-level tweens.
    void Kill(uint32_t index, bool complete);
    void Complete(uint32_t index);
    void Restart(uint32_t index, bool includeDelay);
    void Rewind(uint32_t index);
    void Goto(uint32_t index, float seconds, bool andPlay);
    // Marks a tween (and what it owns) dead; OnKill fires when asked and
    // its target lives.
    void KillSlot(uint32_t index, bool fireOnKill);
    // Reads the target's value and shows the start at once (From).
    void ApplyFrom(uint32_t index, const TweenValue* fromValue, bool relative);
    // Endless loops of nothing would never end a step: they play once.
    static void SettleLoops(Slot& s);

    // Sequences: false (and a warning) when the item cannot be added.
    bool AddItem(uint32_t sequence, float at, uint32_t child, std::function<void()> callback,
                 bool prepend);
    bool AddInterval(uint32_t sequence, float seconds, bool prepend);

    template <typename F>
    void ForEachTopLevel(F&& f) {
        const size_t count = active_.size();
        for (size_t i = 0; i < count; ++i) {
            const uint32_t index = active_[i];
            Slot& s = At(index);
            if (s.serial == 0 || s.killed || s.parent != tween_detail::kNoIndex) continue;
            f(index, s);
        }
    }

    static double Span(const Slot& s) {
        if (s.loops < 0) return std::numeric_limits<double>::infinity();
        return s.delay + static_cast<double>(s.duration) * s.loops;
    }

private:
    static constexpr uint32_t kChunkShift = 8;
    static constexpr uint32_t kChunkSize = 1u << kChunkShift;
    static constexpr uint32_t kChunkMask = kChunkSize - 1;
    static constexpr size_t kItemsReserved = 4;  // a move, a turn, a callback and one more
    struct Chunk {
        std::array<Slot, kChunkSize> slots;
        std::array<Cold, kChunkSize> cold;
    };

    void Grow();
    uint32_t TakeFreeSlot(bool forSequence);
    void Free(uint32_t index);
    void Compact();
    void Advance(uint32_t index, float seconds);
    // Moves a tween to `time` on its own timeline (delay included), sets the
    // value and fires what `mode` allows. False when it died on the way.
    bool MoveTo(uint32_t index, double time, Mode mode);
    void Capture(uint32_t index);
    void ComputeChange(Slot& s, bool relative);
    // Shows the value at `loopTime` (seconds after the delay).
    void Render(uint32_t index, double loopTime, bool atEnd);
    // Moves the items of a sequence along with its time; false when the
    // sequence died or a callback moved it.
    bool MoveSequence(uint32_t index, uint32_t serial, double seqTime, double oldLoopTime,
                      double newLoopTime, bool firstRun, Mode mode);
    bool MoveItems(uint32_t index, uint32_t serial, double seqTime, double from, double to,
                   bool inclusive, Mode mode);
    void MoveChild(const tween_detail::SequenceItem& item, double childTime, Mode mode);
    // Every nested tween to its start (a new Restart loop) or its end.
    void SnapChildren(uint32_t index, bool toEnd);
    void ShiftItems(uint32_t sequence, float seconds);
    bool Fire(uint32_t index, uint32_t serial, std::function<void()> Cold::*which);
    TweenValue Read(uint32_t index);
    void Write(uint32_t index, const TweenValue& value);
    float EaseOf(const Slot& s, float t) const;

    Engine* engine_;
    int phaseId_ = 0;
    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> freeWithItems_;  // free slots whose item list kept its capacity
    std::vector<uint32_t> active_;  // top-level tweens (and nested ones until compaction)
    size_t live_ = 0;
    int stepping_ = 0;
    bool dirty_ = false;  // something to compact

    static TweenManager* current_;
};

}  // namespace engine
