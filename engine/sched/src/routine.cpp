#include "engine/sched/routine.h"

#include <memory_resource>
#include <new>
#include <string>

#include "engine/core/log.h"
#include "escaped_exception.h"
#include "engine/sched/routine_table.h"

#if defined(__SANITIZE_ADDRESS__)
#define CORAL_ROUTINE_HEAP_FRAMES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORAL_ROUTINE_HEAP_FRAMES 1
#endif
#endif

namespace engine::detail {
namespace {

#ifndef CORAL_ROUTINE_HEAP_FRAMES
// Routine frames are recycled by size class, so a game that starts routines
// all the time (one per tap, one per fish trip) stops reaching the heap once
// it has seen its peak. Never destroyed: frames may outlive static objects.
// Sanitizer builds use the plain heap instead, so a resume into a freed
// frame is caught.
std::pmr::unsynchronized_pool_resource& FramePool() {
    static auto* pool = new std::pmr::unsynchronized_pool_resource();
    return *pool;
}
#endif

}  // namespace

void* AllocateRoutineFrame(std::size_t size) {
#ifdef CORAL_ROUTINE_HEAP_FRAMES
    return ::operator new(size);
#else
    return FramePool().allocate(size, alignof(std::max_align_t));
#endif
}

void FreeRoutineFrame(void* frame, std::size_t size) noexcept {
#ifdef CORAL_ROUTINE_HEAP_FRAMES
    // Unsized: clang 14 declares the sized form only with -fsized-deallocation.
    ::operator delete(frame);
#else
    FramePool().deallocate(frame, size, alignof(std::max_align_t));
#endif
}

bool SuspendRoutine(RoutineFrame frame, const WaitRequest& wait) {
    RoutinePromise& p = frame.promise();
    if (!p.table) {
        Log::Error("Routine: a routine waited without being started (use StartCoroutine)");
        return true;  // stays suspended; its owner's Routine object frees it
    }
    return p.table->Suspend(p.slot, frame, wait);
}

std::coroutine_handle<> EnterRoutine(RoutineFrame outer, RoutineFrame inner) {
    RoutinePromise& o = outer.promise();
    if (!o.table || o.table->IsStopping(o.slot)) return std::noop_coroutine();
    RoutinePromise& i = inner.promise();
    i.table = o.table;
    i.slot = o.slot;
    i.outer = outer;
    return inner;  // runs now; `outer` goes on when it ends
}

std::coroutine_handle<> LeaveRoutine(RoutineFrame frame) noexcept {
    RoutinePromise& p = frame.promise();
    if (!p.table) return std::noop_coroutine();
    if (p.outer) {
        // A stopped routine's outer frames never run again.
        if (p.table->IsStopping(p.slot)) return std::noop_coroutine();
        return p.outer;
    }
    p.table->Finish(p.slot);
    return std::noop_coroutine();
}

void RoutineThrew(RoutineFrame frame) noexcept {
    Log::Error("Routine: stopped by an exception: " + EscapedExceptionText());
    RoutinePromise& p = frame.promise();
    // The whole routine ends, outer frames included.
    if (p.table) p.table->Finish(p.slot);
}

}  // namespace engine::detail
