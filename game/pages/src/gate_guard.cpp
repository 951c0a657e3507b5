/*
 * Opens a parental gate through the showParentalGate service and runs onAgree only if the parent
 * agrees. Either answer ends in the same `finish` step, which drops both listeners and destroys
 * the gate before the action runs. The caller gets the gate's node, or none if it could not be
 * opened.
 */
#include "game/pages/gate_guard.h"

#include <memory>

#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "game/pages/parental_gate.h"
#include "game/pages/startup_services.h"

namespace ui {

engine::Node* OpenParentalGate(engine::Node* canvas, const engine::Object* owner,
                               std::function<void()> onAgree) {
    const auto& show = StartupServices::Get().showParentalGate;
    engine::Node* node = show ? show(canvas) : nullptr;
    ParentalGate* gate = node ? node->GetComponent<ParentalGate>() : nullptr;
    if (!gate) {
        engine::Log::Error("ParentalGate: the gate could not be opened");
        // A node without a ParentalGate could never be answered, so it is removed.
        if (node) engine::Destroy(node);
        return nullptr;
    }
    gate->RefreshText();
    struct Ids {
        uint64_t agree = 0, notAgree = 0;
    };
    // Shared, because `finish` is copied into both listeners before either id is known, and each
    // needs both ids.
    auto ids = std::make_shared<Ids>();
    engine::Handle<ParentalGate> handle(gate);
    auto finish = [ids, handle](bool agreed, const std::function<void()>& action) {
        ParentalGate* g = handle.Get();
        if (!g) return;
        g->onParentAgree.Remove(ids->agree);
        g->onParentNotAgree.Remove(ids->notAgree);
        engine::Destroy(g->GetNode());
        if (agreed && action) action();
    };
    ids->agree = gate->onParentAgree.Add([finish, onAgree] { finish(true, onAgree); }, owner);
    ids->notAgree = gate->onParentNotAgree.Add([finish] { finish(false, nullptr); }, owner);
    return node;
}

}  // namespace ui
