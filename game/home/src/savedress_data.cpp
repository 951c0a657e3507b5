#include "game/home/savedress_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/prefs/prefs.h"
#include "game/records/stored_number.h"
#include "game/home/decor_data.h"
#include "game/home/dress_tip.h"
#include "game/home/main_game.h"

namespace home {

REGISTER_COMPONENT(SavedressData) {
    t.Field("gameC", &SavedressData::gameC);
    t.Handler("SaveData", &SavedressData::SaveData);
}

void SavedressData::FindGame() {
    if (gameC.Get()) return;
    engine::Node* parent = GetNode()->GetParent();
    engine::Node* root = parent ? parent->GetParent() : nullptr;
    if (root) gameC = engine::Handle<MainGame>(root->GetComponent<MainGame>());
}

void SavedressData::Start() {
    FindGame();
    MainGame* game = gameC.Get();
    if (!game) {
        engine::Log::Warning("SavedressData: no MainGame above " + GetNode()->GetPath());
        return;
    }
    // A copy: GenerateGood never changes the list, but the list is the saved truth.
    const std::vector<std::string> names = DecorData::Instance().saveDecor;
    for (const std::string& name : names) {
        // The owned count drives the loop: it is bounded by the item's shop limit.
        const ItemName itemName = SplitItemName(name);
        const int count =
            records::ReadStoredCount(name, DecorData::Instance().GetDecorLimit(itemName.type, itemName.number));
        for (int i = 0; i < count; ++i) {
            engine::Node* item = game->GenerateGood(name, false);
            if (!item) continue;
            item->SetLocalPosition(
                {engine::Prefs::GetFloat(DecorData::PositionKey(name, i, 'X'), 0),
                 engine::Prefs::GetFloat(DecorData::PositionKey(name, i, 'Y'), 0),
                 engine::Prefs::GetFloat(DecorData::PositionKey(name, i, 'Z'), 0)});
        }
    }
    restored_ = true;
}

// A copy destroyed on its own (sold) stays in the child list until the end of its frame; it is
// no longer placed, so a save in that frame must not give its position to a remaining copy.
// When the whole tank goes (the scene closes), every copy is still placed.
bool SavedressData::IsPlaced(const engine::Node* item) const {
    return !item->IsDestroyQueued() || GetNode()->IsDestroyQueued();
}

void SavedressData::SaveData() {
    if (!restored_) return;
    engine::Node* container = GetNode();
    std::vector<std::string> names;
    for (size_t i = 0; i < container->GetChildCount(); ++i) {
        const engine::Node* child = container->GetChild(i);
        if (!IsPlaced(child)) continue;
        const std::string& name = child->GetName();
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    for (const std::string& name : names) {
        const int owned = engine::Prefs::GetInt(name, 0);
        size_t next = 0;  // the search for the next unused copy goes on from here
        for (int copy = 0; copy < owned; ++copy) {
            engine::Node* item = nullptr;
            for (; next < container->GetChildCount(); ++next) {
                engine::Node* child = container->GetChild(next);
                if (child->GetName() == name && IsPlaced(child)) {
                    item = child;
                    ++next;
                    break;
                }
            }
            if (!item) break;  // fewer copies placed than owned: the other indices stay as stored
            const engine::Vec3 p = item->GetLocalPosition();
            engine::Prefs::SetFloat(DecorData::PositionKey(name, copy, 'X'), p.x);
            engine::Prefs::SetFloat(DecorData::PositionKey(name, copy, 'Y'), p.y);
            engine::Prefs::SetFloat(DecorData::PositionKey(name, copy, 'Z'), p.z);
        }
    }
    DecorData::Instance().SaveDecorData(std::move(names));
    engine::Log::Info("SaveData--------");
    engine::Prefs::Save();
}

void SavedressData::OnEnable() {
    savedOnDisable_ = false;
}

void SavedressData::OnDisable() {
    SaveData();
    savedOnDisable_ = true;
}

void SavedressData::OnDestroy() {
    if (!savedOnDisable_) SaveData();
}

void SavedressData::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void SavedressData::OnApplicationQuit() {
    SaveData();
}

}  // namespace home
