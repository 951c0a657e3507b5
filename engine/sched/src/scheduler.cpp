#include "engine/sched/scheduler.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct Entry {
    std::unique_ptr<Scheduler> scheduler;
    uint32_t generation = 1;
};

// Never destroyed: a scheduler outliving main (a leaked engine) must not
// be torn down in an unknown order at exit.
std::vector<Entry>& Entries() {
    static auto* entries = new std::vector<Entry>();
    return *entries;
}

}  // namespace

// Held as a service of the engine; its end is the engine's end.
struct Scheduler::EngineLink {
    explicit EngineLink(Ref r) : ref(r) {}
    EngineLink(const EngineLink&) = delete;
    EngineLink& operator=(const EngineLink&) = delete;
    ~EngineLink() { Scheduler::Unlink(ref); }
    Ref ref;
};

// Marks a call of ours that may run game code; a scheduler whose engine
// link went meanwhile ends when the outermost such call returns.
class Scheduler::Busy {
  public:
    explicit Busy(Scheduler& s) : s_(s) { ++s_.busy_; }
    ~Busy() {
        if (--s_.busy_ == 0 && s_.doomed_) Scheduler::Release(s_.ref_);  // last use of s_
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

  private:
    Scheduler& s_;
};

Scheduler::Scheduler(Engine& engine) : engine_(engine), routines_(engine), invokes_(engine) {}

Scheduler::~Scheduler() = default;

Scheduler* Scheduler::Resolve(Ref ref) {
    auto& entries = Entries();
    if (ref.index >= entries.size() || entries[ref.index].generation != ref.generation)
        return nullptr;
    return entries[ref.index].scheduler.get();
}

void Scheduler::Release(Ref ref) {
    auto& entries = Entries();
    if (ref.index >= entries.size() || entries[ref.index].generation != ref.generation) return;
    // Stale first: what the destructors below run cannot find it.
    if (++entries[ref.index].generation == 0) entries[ref.index].generation = 1;
    std::unique_ptr<Scheduler> gone = std::move(entries[ref.index].scheduler);
    gone.reset();
}

void Scheduler::Unlink(Ref ref) {
    Scheduler* s = Resolve(ref);
    if (!s) return;
    // The engine clears Current() before it drops its services: a current
    // engine is one whose service was replaced while it runs.
    if (Engine::Current() == &s->engine_) {
        Log::Warning("Scheduler: dropped by its engine; its timed routines and delayed calls end");
        s->engine_.RemovePhaseCallback(s->fixedCallback_);
        s->engine_.RemovePhaseCallback(s->routinesCallback_);
    }
    if (s->busy_ > 0) {
        s->doomed_ = true;
    } else {
        Release(ref);
    }
}

Scheduler* Scheduler::Find(const Engine& engine) {
    for (const Entry& e : Entries())
        if (e.scheduler && &e.scheduler->engine_ == &engine && !e.scheduler->doomed_)
            return e.scheduler.get();
    return nullptr;
}

Scheduler& Scheduler::Of(Engine& engine) {
    if (Scheduler* s = Find(engine)) return *s;
    auto& entries = Entries();
    size_t index = 0;
    while (index < entries.size() && entries[index].scheduler) ++index;
    if (index == entries.size()) entries.emplace_back();
    entries[index].scheduler.reset(new Scheduler(engine));
    Scheduler& s = *entries[index].scheduler;
    s.ref_ = {static_cast<uint32_t>(index), entries[index].generation};
    s.Hook();
    return s;
}

Scheduler* Scheduler::Current() {
    Engine* e = Engine::Current();
    return e ? &Of(*e) : nullptr;
}

Scheduler* Scheduler::FindCurrent() {
    Engine* e = Engine::Current();
    return e ? Find(*e) : nullptr;
}

void Scheduler::Hook() {
    const Ref ref = ref_;
    fixedCallback_ = engine_.AddPhaseCallback(FramePhase::FixedAfter, [ref] {
        if (Scheduler* s = Resolve(ref)) s->RunFixedPhase();
    });
    routinesCallback_ = engine_.AddPhaseCallback(FramePhase::Routines, [ref] {
        if (Scheduler* s = Resolve(ref)) s->RunRoutinesPhase();
    });
    auto link = std::make_shared<EngineLink>(ref);
    static const char kServiceKey = 0;
    engine_.SetService(&kServiceKey, std::move(link));
}

void Scheduler::RunFixedPhase() {
    if (doomed_) return;
    Busy busy(*this);
    routines_.RunFixedWaits();
}

void Scheduler::RunRoutinesPhase() {
    if (doomed_) return;
    Busy busy(*this);
    routines_.RunFrameWaits();
    if (!doomed_) invokes_.RunDue();
}

RoutineId Scheduler::StartRoutine(Behaviour& owner, Routine routine) {
    Busy busy(*this);
    const RoutineId id = routines_.Start(owner, std::move(routine));
    return id;
}

bool Scheduler::StopRoutine(RoutineId id, const Behaviour& owner) {
    Busy busy(*this);
    const bool stopped = routines_.Stop(id, owner);
    return stopped;
}

void Scheduler::StopRoutines(const Behaviour& owner) {
    Busy busy(*this);
    routines_.StopAll(owner);
}

void Scheduler::Schedule(Behaviour& owner, std::string_view name, const HandlerDescriptor* handler,
                         std::function<void()> call, float delay, float period) {
    Busy busy(*this);
    invokes_.Schedule(owner, name, handler, std::move(call), delay, period);
}

void Scheduler::CancelInvoke(const Behaviour& owner, std::string_view name) {
    Busy busy(*this);
    invokes_.Cancel(owner, name);
}

void Scheduler::CancelInvokes(const Behaviour& owner) {
    Busy busy(*this);
    invokes_.CancelAll(owner);
}

}  // namespace engine
