#pragma once
// When a time-based wait or call counts as due.
namespace engine {

// Frame times are sums of float deltas (0.02f is a little under 0.02), so
// five frames of 0.02 s end just short of 0.1 s. A time within this many
// seconds of the due time counts as reached: far below any frame length.
inline constexpr double kDueToleranceSeconds = 1e-5;

inline bool IsDue(double dueTime, double now) {
    return now + kDueToleranceSeconds >= dueTime;
}

}  // namespace engine
