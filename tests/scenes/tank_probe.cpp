#include "tests/scenes/tank_probe.h"

#include <algorithm>

#include "app/node_report.h"
#include "game/records/game_data.h"
#include "game/home/fish.h"
#include "game/home/fish_data.h"
#include "game/home/main_game.h"
#include "game/home/main_ui.h"
#include "game/home/move_fish.h"

namespace scenes::test {

std::string Hub(const std::string& path) { return std::string(kHub) + "/" + path; }
std::string Button(const std::string& path) { return std::string(kButtons) + "/" + path; }
std::string Tank(const std::string& path) { return std::string(kGame) + "/" + path; }

int Gold() { return records::GameData::Instance().GetGoldNum(); }

home::MainGame* TankOf(const SceneHarness& h) {
    engine::Node* root = h.Find(kGame);
    return root ? root->GetComponent<home::MainGame>() : nullptr;
}

home::MainUI* HubOf(const SceneHarness& h) {
    engine::Node* root = h.Find(kHub);
    return root ? root->GetComponent<home::MainUI>() : nullptr;
}

home::Fish* FishOf(const engine::Node* node) { return node ? node->GetComponent<home::Fish>() : nullptr; }

// Gives an empty list when the tank is not loaded. A node queued for destruction can still be
// listed among the children, so it is filtered out here.
std::vector<engine::Node*> TankFish(const SceneHarness& h) {
    std::vector<engine::Node*> out;
    const engine::Node* all = h.Find(kAllFish);
    if (!all) return out;
    for (const auto& child : all->Children())
        if (!child->IsDestroyQueued() && FishOf(child.get())) out.push_back(child.get());
    return out;
}

int FishReward(int kind) { return home::FishData::Instance().GetFishReward(kind); }
int FishGold(int kind) { return home::FishData::Instance().GetFishGold(kind); }
int FishPrice(int kind) { return home::FishData::Instance().GetFishPrice(kind); }

int FlyingCoins(const SceneHarness& h) {
    const engine::Node* origin = h.Find(kCoinOrigin);
    if (!origin) return 0;
    int n = 0;
    for (const auto& child : origin->Children())
        if (!child->IsDestroyQueued() && child->IsActiveSelf()) ++n;
    return n;
}

bool SpriteIs(const std::string& sprite, const std::string& name) {
    if (sprite == name) return true;
    // The size check comes first so that the index before the name cannot wrap below zero. For the
    // name "fish3", "ui/fish3" matches because index 8 - 5 - 1 = 2 is the slash, while "bigfish3"
    // has a 'g' there and fails.
    return sprite.size() > name.size() && sprite.compare(sprite.size() - name.size(), name.size(), name) == 0 &&
           sprite[sprite.size() - name.size() - 1] == '/';
}

BootSetup ReturningPlayer() {
    BootSetup setup;
    setup.ints.emplace_back("isShowFirstTip", 1);
    // Already greeted on the boot clock's day: the daily cards and the calendar's day 1 were
    // seen, so no reward page covers the tank when the home opens.
    setup.strings.emplace_back("BtntipTime", "2025/06/01");
    setup.strings.emplace_back("DailyRewardPageTime", "2025/06/01");
    setup.ints.emplace_back("GetDailyReward1", 1);
    return setup;
}

BootSetup WithPlacedDecor() {
    BootSetup setup = ReturningPlayer();
    // These counts must agree with the coordinate pairs below and with the names in kCoralAndWeed,
    // since each is stored as a separate entry.
    setup.ints.insert(setup.ints.end(), {{"coral_3", 2}, {"weed_2", 1}});
    setup.strings.emplace_back("SaveDecorData", kCoralAndWeed);
    // A key is the decor name, the copy's index from 0 and the axis, so the second coral_3 is at
    // coral_31X and coral_31Y.
    setup.floats.insert(setup.floats.end(), {{"coral_30X", -3.0f}, {"coral_30Y", -2.0f},
                                             {"coral_31X", 2.5f}, {"coral_31Y", -2.5f},
                                             {"weed_20X", 0.5f}, {"weed_20Y", -3.0f}});
    return setup;
}

std::optional<engine::Vec2> ClearPointOn(const SceneHarness& h, const engine::Node* node) {
    if (!node) return std::nullopt;
    // The fish's picture gives the area; other nodes use their own.
    const engine::Node* picture = node->FindChild("fish") ? node->FindChild("fish") : node;
    const app::NodeFacts facts = app::ProbeNode(*picture);
    std::vector<engine::Vec2> tries;
    if (facts.screenRect) {
        // The probed rectangle is in screen coordinates, while hit tests and pointer events here
        // take window points.
        const engine::Rect w = app::ScreenToWindowRect(*facts.screenRect);
        // The centre comes first, then the rest of the middle row, then the rows at 0.3 and 0.7. A
        // picture 100 wide at x = 200 is tried at 250, 230, 270, 215 and 285 in each row.
        for (const float fy : {0.5f, 0.3f, 0.7f})
            for (const float fx : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f}) tries.push_back({w.x + w.w * fx, w.y + w.h * fy});
    } else if (std::optional<engine::Vec2> at = h.WindowPointOf(node)) {
        tries.push_back(*at);
    }
    const engine::Vec2 window = h.WindowSize();
    for (const engine::Vec2& at : tries) {
        // A finger lands on the screen, a little inside its edges.
        if (at.x < 8 || at.y < 8 || at.x > window.x - 8 || at.y > window.y - 8) continue;
        const std::vector<engine::Node*> hits = h.NodesAt(at);
        // The front hit has to belong to the node, or the tap would go to whatever covers it.
        if (hits.empty() || !hits.front()->IsChildOf(node)) continue;
        // Swimmers of one layer overlap without a front-most one: a point where another
        // swimmer of the same container is under the finger too could go to either.
        bool alone = true;
        for (const engine::Node* hit : hits)
            if (node->GetParent() && hit->IsChildOf(node->GetParent()) && !hit->IsChildOf(node)) alone = false;
        if (alone) return at;
    }
    return std::nullopt;
}

std::optional<engine::Vec2> WaitForReach(SceneHarness& h, const engine::Node* node, double maxSeconds) {
    // Steps may destroy the swimmer, so a handle is kept and asked again on each check instead of
    // the raw pointer.
    const engine::Handle<engine::Node> handle = node ? node->GetHandle() : engine::Handle<engine::Node>();
    std::optional<engine::Vec2> at;
    auto inReach = [&] { return handle.Get() && (at = ClearPointOn(h, handle.Get())).has_value(); };
    constexpr double kSwimByWait = 3;
    // This returns the point on success and nullopt when the node has gone, because `at` is then
    // still unset.
    if (h.StepUntil(inReach, std::min(maxSeconds, kSwimByWait)) || !handle.Get()) return at;
    // The tank is three screens wide and a swimmer may be far off to one side: as a player would
    // bring it into view, it starts its next leg from the middle of the screen.
    engine::Node* swimmer = handle.Get();
    const float z = swimmer->GetPosition().z;
    // Only x and y change, so the swimmer keeps its depth. The position has to be set before
    // Move() for the new leg to begin there.
    swimmer->SetPosition({0, 0.5f, z});
    if (auto* fish = swimmer->GetComponent<home::Fish>()) fish->Move();
    else if (auto* other = swimmer->GetComponent<home::MoveFish>()) other->Move();
    // The first wait is taken off the total: 12 s leaves 9 s here, and a total under 3 s leaves 0.
    h.StepUntil(inReach, std::max(0.0, maxSeconds - kSwimByWait));
    return at;
}

bool TapClear(SceneHarness& h, const engine::Node* node) {
    std::optional<engine::Vec2> at = WaitForReach(h, node);
    if (!at) return false;
    // Both events use the one point and no step is asked for between them, so the fish has no time
    // to swim away from the finger.
    h.PointerDown(*at);
    h.PointerUp(*at);
    return true;
}

bool EnterDecorMode(SceneHarness& h) {
    if (!h.Tap(Button("decorBtn"))) return false;
    h.StepUntil([&] { return !h.AdvertShowing(); }, 10);
    h.Step(0.5);
    // The decor shop opens with its chooser up over the lower tank: the child folds it down
    // to reach the decor standing on the ground, and the bin shows.
    if (h.Active(Hub("decorshop/alltoggle/foldBtn"))) {
        if (!h.Tap(Hub("decorshop/alltoggle/foldBtn"))) return false;
        h.Step(0.1);
    }
    return h.Active(Hub("DeleteBtn"));
}

engine::Node* FishWishing(const SceneHarness& h, const std::string& demand) {
    for (engine::Node* node : TankFish(h))
        if (FishOf(node)->cDemand == demand) return node;
    return nullptr;
}

engine::Node* WaitForWish(SceneHarness& h, const std::string& demand, double maxSeconds) {
    engine::Node* found = nullptr;
    // The condition stores each result in `found`, so after a timeout it holds the nullptr of the
    // last check.
    h.StepUntil([&] { return (found = FishWishing(h, demand)) != nullptr; }, maxSeconds);
    return found;
}

}  // namespace scenes::test
