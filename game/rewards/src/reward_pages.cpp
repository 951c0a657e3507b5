/*
 * Fills the hub with its reward pages by cloning a template for each listed name, and leaves pages
 * already mounted alone.
 */
#include "game/rewards/reward_pages.h"

#include <memory>
#include <string>

#include "engine/core/destroy.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "game/context/game_context.h"
#include "game/resources/resoureces_searcher.h"

namespace rewards {
namespace {

// Templates registered in the game context take over completely: a name they do not know gives
// null and is not looked up in the resources.
const engine::Node* Template(const std::string& name) {
    if (RewardPageTemplates* templates = game::GameContext::Current().Find<RewardPageTemplates>())
        return templates->find ? templates->find(name) : nullptr;
    shell::ObjectPtr object = shell::ResourecesSearcher::Instance().GetObject("rewards/" + name);
    return object && object->IsTemplate() ? object->nodeTemplate.get() : nullptr;
}

}  // namespace

int MountRewardPages(engine::Node* hubRoot) {
    if (!hubRoot) return 0;
    int mounted = 0;
    for (const char* name : kHubRewardPages) {
        engine::Node* slot = nullptr;
        for (size_t i = 0; i < hubRoot->GetChildCount(); ++i)
            if (hubRoot->GetChild(i)->GetName() == name) slot = hubRoot->GetChild(i);
        // A slot with children already holds its page.
        if (slot && slot->GetChildCount() > 0) continue;
        const engine::Node* source = Template(name);
        if (!source) {
            engine::Log::Warning(std::string("Rewards: no page template ") + name);
            continue;
        }
        std::unique_ptr<engine::Node> page = engine::CloneTree(*source);
        page->SetName(name);
        page->SetActive(false);
        // Read before the empty slot is destroyed, so the page takes its place among the siblings;
        // -1 means there was no slot.
        const int index = slot ? slot->GetSiblingIndex() : -1;
        if (slot) engine::DestroyImmediate(slot);
        hubRoot->AddChild(std::move(page), index);
        ++mounted;
    }
    return mounted;
}

}  // namespace rewards
