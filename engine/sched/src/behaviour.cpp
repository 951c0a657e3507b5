/*
 * Checks requests to start, stop, schedule or cancel timed work, then forwards them to the
 * scheduler of the current engine, which holds the work itself. Starting and scheduling may create
 * that scheduler; stopping, cancelling and queries only look for an existing one. The two counters
 * on the component let those calls return early when nothing is pending. A refused start gives the
 * empty id and a refused schedule gives false.
 */
#include "engine/sched/behaviour.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/sched/scheduler.h"

namespace engine {

REGISTER_COMPONENT(Behaviour) {}

namespace {
std::string Who(const Behaviour& b) {
    std::string s = b.TypeName();
    if (const Node* n = b.GetNode()) s += " on '" + n->GetPath() + "'";
    return s;
}
}  // namespace

Behaviour::~Behaviour() {
    // Normally the hooks below already did this; a component freed without
    // its exit logic (a loose template's) still leaves nothing behind.
    if (routineCount_ > 0) StopAllCoroutines();
    if (invokeCount_ > 0) CancelInvoke();
}

// Delayed calls are left pending here: the invoke table does not look at the node's active state,
// so they still run while it is inactive.
void Behaviour::OnNodeDeactivated() {
    StopAllCoroutines();
}

void Behaviour::OnComponentDestroyed() {
    StopAllCoroutines();
    CancelInvoke();
}

// The routine is taken by value, so each early return destroys its frame without running any of
// its body. On success it has already run to its first wait, and the id is stale if it ended
// before one.
RoutineId Behaviour::StartCoroutine(Routine routine) {
    if (!IsAlive()) {
        Log::Warning("StartCoroutine: " + Who(*this) + " is destroyed; the routine does not start");
        return {};
    }
    const Node* n = GetNode();
    if (!n || !n->IsActiveInHierarchy()) {
        Log::Warning("StartCoroutine: " + Who(*this) +
                     " is on an inactive node; the routine does not start");
        return {};
    }
    Scheduler* s = Scheduler::Current();
    if (!s) {
        Log::Error("StartCoroutine: no engine runs; the routine of " + Who(*this) +
                   " does not start");
        return {};
    }
    return s->StartRoutine(*this, std::move(routine));
}

bool Behaviour::StopCoroutine(RoutineId id) {
    if (routineCount_ == 0) return false;
    Scheduler* s = Scheduler::FindCurrent();
    return s && s->StopRoutine(id, *this);
}

void Behaviour::StopAllCoroutines() {
    if (routineCount_ == 0) return;
    if (Scheduler* s = Scheduler::FindCurrent()) s->StopRoutines(*this);
}

bool Behaviour::IsCoroutineRunning(RoutineId id) const {
    if (routineCount_ == 0) return false;
    const Scheduler* s = Scheduler::FindCurrent();
    return s && s->IsRoutineRunning(id);
}

// Looks the name up when scheduling, so an unknown name fails here and not when the call comes
// due.
const HandlerDescriptor* Behaviour::FindCallHandler(std::string_view name, const char* what) const {
    const TypeInfo* type = ComponentRegistry::TypeOf(*this);
    const HandlerDescriptor* h = type ? type->FindHandler(name) : nullptr;
    if (!h) {
        Log::Error(std::string(what) + ": " + Who(*this) + " has no handler '" + std::string(name) +
                   "'; nothing scheduled");
        return nullptr;
    }
    // The invoke table passes an empty MessageArg, so only a handler without a parameter fits.
    if (std::string_view(h->parameterKind) != "none") {
        Log::Error(std::string(what) + ": handler '" + std::string(name) + "' of " + TypeName() +
                   " takes a parameter; nothing scheduled");
        return nullptr;
    }
    return h;
}

// Shared end of the four overloads: either `handler` or `call` is set, never both.
bool Behaviour::Schedule(const char* what, std::string_view name, const HandlerDescriptor* handler,
                         std::function<void()> call, float delay, float period) {
    if (!IsAlive()) return false;  // a destroyed component calls nothing
    Scheduler* s = Scheduler::Current();
    if (!s) {
        Log::Error(std::string(what) + ": no engine runs; '" + std::string(name) + "' of " +
                   Who(*this) + " is not scheduled");
        return false;
    }
    s->Schedule(*this, name, handler, std::move(call), delay, period);
    return true;
}

namespace {
// The table reads period 0 as "run once", so a repeating call needs a positive one. NaN fails the
// comparison too and is refused.
bool PeriodValid(const Behaviour& b, std::string_view name, float period) {
    if (period > Behaviour::kMinimumPeriod) return true;
    Log::Error("InvokeRepeating: '" + std::string(name) + "' of " + Who(b) + " has period " +
               std::to_string(period) + " s; it must be above 0.00001 s; nothing scheduled");
    return false;
}
bool CallGiven(const Behaviour& b, std::string_view name, const std::function<void()>& call,
               const char* what) {
    if (call) return true;
    Log::Error(std::string(what) + ": '" + std::string(name) + "' of " + Who(b) +
               " has no callable; nothing scheduled");
    return false;
}
}  // namespace

// A negative delay counts as 0, and the call waits at least one frame: scheduled in frame 10 with
// delay 0, it runs in frame 11 at the earliest.
bool Behaviour::Invoke(std::string_view name, float delaySeconds) {
    const HandlerDescriptor* h = FindCallHandler(name, "Invoke");
    return h && Schedule("Invoke", name, h, {}, delaySeconds, 0);
}

// With firstDelay 1 and period 0.5 at game time 2, the due times are 3, 3.5, 4 and so on.
bool Behaviour::InvokeRepeating(std::string_view name, float firstDelay, float period) {
    if (!PeriodValid(*this, name, period)) return false;
    const HandlerDescriptor* h = FindCallHandler(name, "InvokeRepeating");
    return h && Schedule("InvokeRepeating", name, h, {}, firstDelay, period);
}

// Here the name is only a label for CancelInvoke and IsInvoking; no handler is looked up.
bool Behaviour::Invoke(std::string_view name, float delaySeconds, std::function<void()> call) {
    if (!CallGiven(*this, name, call, "Invoke")) return false;
    return Schedule("Invoke", name, nullptr, std::move(call), delaySeconds, 0);
}

bool Behaviour::InvokeRepeating(std::string_view name, float firstDelay, float period,
                                std::function<void()> call) {
    if (!PeriodValid(*this, name, period) || !CallGiven(*this, name, call, "InvokeRepeating"))
        return false;
    return Schedule("InvokeRepeating", name, nullptr, std::move(call), firstDelay, period);
}

void Behaviour::CancelInvoke(std::string_view name) {
    if (invokeCount_ == 0) return;
    if (Scheduler* s = Scheduler::FindCurrent()) s->CancelInvoke(*this, name);
}

void Behaviour::CancelInvoke() {
    if (invokeCount_ == 0) return;
    if (Scheduler* s = Scheduler::FindCurrent()) s->CancelInvokes(*this);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    if (invokeCount_ == 0) return false;
    const Scheduler* s = Scheduler::FindCurrent();
    return s && s->IsInvoking(*this, name);
}

// A one-shot call leaves the count before its callback runs, so it does not see itself here; a
// repeating one does.
bool Behaviour::IsInvoking() const {
    return invokeCount_ > 0;
}

}  // namespace engine
