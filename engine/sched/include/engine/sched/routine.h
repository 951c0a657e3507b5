#pragma once
// Timed routines: C++20 coroutines owned by a Behaviour.
//
//   Routine Fish::Blink(int times) {
//       for (int i = 0; i < times; ++i) {
//           sprite->SetVisible(false);
//           co_await WaitForSeconds(0.2f);
//           sprite->SetVisible(true);
//           co_yield nullptr;                  // the next frame
//       }
//       co_await WaitUntil([this] { return hungry; });
//       co_await SwimHome();                   // another Routine: resumes when it ends
//   }
//   ...
//   RoutineId id = StartCoroutine(Blink(3));
//
// A Routine does nothing until it is started: StartCoroutine runs it at once
// up to its first wait, then the scheduler resumes it in the Routines phase
// of a later frame (WaitForFixedUpdate: after a fixed step, FixedAfter).
//
// When resumed, counting from the frame the routine suspended in (frame F):
//   co_yield nullptr / NextFrame()  frame F+1
//   WaitFrames(n)                   frame F+n (n below 1 counts as 1)
//   WaitForSeconds(s)               the first frame after F whose game time
//                                   (scaled) is at least the time of F + s
//   WaitForSecondsRealtime(s)       the same on the unscaled frame clock
//   WaitUntil(p) / WaitWhile(p)     p is tested at once: when it already
//                                   holds there is no wait; otherwise it is
//                                   tested once a frame from F+1 on
//   WaitForFixedUpdate()            after the next fixed step (it may be in
//                                   frame F when F still has steps to run)
//   co_await OtherRoutine(...)      runs the inner routine at once; the outer
//                                   one goes on the moment the inner ends
//
// Write routines as member functions or free functions. A lambda with
// captures must not be a coroutine: the lambda object dies before the
// routine runs on; pass what it needs as parameters (they are copied into
// the routine's frame).
//
// Routines are made and run on the main thread only.
#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

class RoutineTable;

// Names a started routine: (slot, generation). Stale once it ended or was
// stopped; the default one is none.
struct RoutineId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a routine
    bool IsNone() const { return generation == 0; }
    explicit operator bool() const { return generation != 0; }
    bool operator==(const RoutineId&) const = default;
};

enum class WaitKind : uint8_t { None, Frames, Seconds, Realtime, Condition, FixedStep };

// What a suspending routine waits for. For Condition, `test(condition)`
// says whether the wait is over; `condition` is the awaiter, which lives in
// the routine's frame while it waits.
struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double amount = 0;  // seconds, or frames
    void* condition = nullptr;
    bool (*test)(void*) = nullptr;
};

class Routine;

namespace detail {
struct RoutinePromise;
using RoutineFrame = std::coroutine_handle<RoutinePromise>;

// Hands the wait of `frame` to the scheduler. False: go on at once (a
// condition that already holds).
bool SuspendRoutine(RoutineFrame frame, const WaitRequest& wait);
// Starts `inner` as part of the routine `outer` belongs to and returns the
// frame to run next (the inner one, or nothing when the routine is stopping).
std::coroutine_handle<> EnterRoutine(RoutineFrame outer, RoutineFrame inner);
// Called at the end of a routine's body: the frame to run next (the outer
// routine of a nested one, or nothing).
std::coroutine_handle<> LeaveRoutine(RoutineFrame frame) noexcept;
void RoutineThrew(RoutineFrame frame) noexcept;
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size) noexcept;

struct FrameWait {
    int frames;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(RoutineFrame frame) const {
        return SuspendRoutine(frame, {WaitKind::Frames, static_cast<double>(frames)});
    }
    void await_resume() const noexcept {}
};

struct RoutinePromise {
    RoutineTable* table = nullptr;  // set when started, or entered by an outer routine
    uint32_t slot = 0;              // the started routine this frame belongs to
    std::coroutine_handle<> outer;  // set when awaited by another routine

    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() const noexcept { return {}; }
    auto final_suspend() const noexcept {
        struct Final {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(RoutineFrame frame) const noexcept {
                return LeaveRoutine(frame);
            }
            void await_resume() const noexcept {}
        };
        return Final{};
    }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { RoutineThrew(RoutineFrame::from_promise(*this)); }
    // `co_yield nullptr;` waits for the next frame, like a bare yield.
    FrameWait yield_value(std::nullptr_t) const noexcept { return {1}; }

    // Frames come from a pool, so starting routines in steady state does
    // not reach the heap.
    static void* operator new(std::size_t size) { return AllocateRoutineFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
        FreeRoutineFrame(frame, size);
    }
};
}  // namespace detail

// A routine not yet started, or awaited by another one. Move-only; it owns
// its frame until StartCoroutine takes it. An awaited one keeps owning it
// (as a temporary in the awaiting routine's frame), so stopping the outer
// routine frees the inner one too.
class Routine {
  public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            frame_ = std::exchange(other.frame_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsEmpty() const { return !frame_ || frame_.done(); }

    // Awaited by another routine: runs as part of it.
    bool await_ready() const noexcept { return IsEmpty(); }
    std::coroutine_handle<> await_suspend(detail::RoutineFrame outer) const {
        return detail::EnterRoutine(outer, frame_);
    }
    void await_resume() const noexcept {}

  private:
    friend struct detail::RoutinePromise;
    friend class RoutineTable;
    explicit Routine(detail::RoutineFrame frame) : frame_(frame) {}
    detail::RoutineFrame Release() { return std::exchange(frame_, {}); }
    void Reset() {
        if (frame_) std::exchange(frame_, {}).destroy();
    }

    detail::RoutineFrame frame_;
};

inline Routine detail::RoutinePromise::get_return_object() noexcept {
    return Routine(RoutineFrame::from_promise(*this));
}

// --- waits ----------------------------------------------------------------

// Scaled game seconds (Time::TimeScale applies; at scale 0 it never ends).
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(detail::RoutineFrame frame) const {
        return detail::SuspendRoutine(frame, {WaitKind::Seconds, seconds});
    }
    void await_resume() const noexcept {}
};

// Seconds of the frame clock, whatever the time scale.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(detail::RoutineFrame frame) const {
        return detail::SuspendRoutine(frame, {WaitKind::Realtime, seconds});
    }
    void await_resume() const noexcept {}
};

struct WaitFrames : detail::FrameWait {
    explicit WaitFrames(int n) : FrameWait{n} {}
};

inline WaitFrames NextFrame() {
    return WaitFrames(1);
}

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(detail::RoutineFrame frame) const {
        return detail::SuspendRoutine(frame, {WaitKind::FixedStep, 0});
    }
    void await_resume() const noexcept {}
};

// Waits until `predicate()` is true (WaitUntil) or false (WaitWhile). The
// predicate is kept in the awaiter, inside the routine's frame: no
// allocation per wait.
template <typename F, bool kUntil>
class ConditionWait {
  public:
    explicit ConditionWait(F predicate) : predicate_(std::move(predicate)) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(detail::RoutineFrame frame) {
        return detail::SuspendRoutine(frame, {WaitKind::Condition, 0, this, &Test});
    }
    void await_resume() const noexcept {}

  private:
    static bool Test(void* self) {
        return static_cast<bool>(static_cast<ConditionWait*>(self)->predicate_()) == kUntil;
    }
    F predicate_;
};

template <typename F>
requires std::predicate<F&>
struct WaitUntil : ConditionWait<F, true> {
    explicit WaitUntil(F predicate) : ConditionWait<F, true>(std::move(predicate)) {}
};
template <typename F>
WaitUntil(F) -> WaitUntil<F>;

template <typename F>
requires std::predicate<F&>
struct WaitWhile : ConditionWait<F, false> {
    explicit WaitWhile(F predicate) : ConditionWait<F, false>(std::move(predicate)) {}
};
template <typename F>
WaitWhile(F) -> WaitWhile<F>;

}  // namespace engine
