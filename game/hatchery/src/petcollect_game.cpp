// PetcollectGame: the eggs, the tools pulled out of their buttons, the clock of the shells and
// the hatches, and the first-visit hand.
#include "node_shown.h"
#include "game/hatchery/petcollect_game.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/node_tweens.h"
#include "game/audio/audio_player.h"
#include "game/hatchery/eggfish_data.h"
#include "game/hatchery/fun_col.h"
#include "game/hatchery/petcollect_ui.h"
#include "game/records/pref_stamps.h"
#include "game/resources/resoureces_searcher.h"

namespace hatchery {
namespace {

// A missing node or renderer is skipped, so a gap in the layout costs only the picture.
void SetSprite(engine::Node* node, const char* name) {
    if (auto* renderer = node ? node->GetComponent<engine::SpriteRenderer>() : nullptr)
        renderer->SetSprite(shell::ResourecesSearcher::Instance().GetSprite(name));
}

}  // namespace

REGISTER_COMPONENT(PetcollectGame) {
    t.Handler("EggSpriteClick", &PetcollectGame::EggSpriteClick);
    t.Handler("GoldSpriteClick", &PetcollectGame::GoldSpriteClick);
    t.Handler("HideSpriteClick", &PetcollectGame::HideSpriteClick);
    t.Handler("RefreshTime", &PetcollectGame::RefreshTime);
}

// Eggs are found by name under allEgg, from "1" upward. Callers must expect null for a number out
// of range or a missing node.
engine::Node* PetcollectGame::Egg(int egg) const {
    if (egg < 1 || egg > kEggCount || !alleggTrans) return nullptr;
    return alleggTrans.Get()->FindChild(std::to_string(egg));
}

engine::Node* PetcollectGame::Tool(int tool) const {
    if (tool < 1 || tool > kToolCount || !allchoose) return nullptr;
    return allchoose.Get()->FindChild("fun" + std::to_string(tool));
}

// Missing nodes are logged and skipped, so the rest of the setup still runs. Tools stay hidden
// until they are pulled out of a button, and drop areas until their egg is chosen.
void PetcollectGame::Awake() {
    engine::Node* root = GetNode();
    allchoose = engine::Handle<engine::Node>(root->FindChild("allchoose"));
    shell1 = engine::Handle<engine::Node>(root->FindChild("shell1"));
    shell2 = engine::Handle<engine::Node>(root->FindChild("shell2"));
    alleggTrans = engine::Handle<engine::Node>(root->FindChild("allEgg"));
    tipHand = engine::Handle<engine::Node>(root->FindChild("tiphand"));
    if (!allchoose || !shell1 || !shell2 || !alleggTrans || !tipHand)
        engine::Log::Warning("PetcollectGame: one of allchoose, shell1, shell2, allEgg, tiphand is missing");
    for (int t = 1; t <= kToolCount; ++t) {
        engine::Node* tool = Tool(t);
        auto* drag = tool ? tool->GetComponent<engine::SpriteDrag>() : nullptr;
        if (!drag) {
            engine::Log::Warning("PetcollectGame: the tool \"allchoose/fun" + std::to_string(t) + "\" or its drag is missing");
            continue;
        }
        drag->onEndDrag.Add(this, &PetcollectGame::EndDrag);
        tool->SetActive(false);
    }
    for (int egg = 1; egg <= kEggCount; ++egg) {
        engine::Node* area = Egg(egg) ? Egg(egg)->FindChild("eggCol") : nullptr;
        auto* drop = area ? area->GetComponent<FunCol>() : nullptr;
        if (!drop) {
            engine::Log::Warning("PetcollectGame: the drop area of egg " + std::to_string(egg) + " is missing");
            continue;
        }
        drop->OnFunCol.Add(this, &PetcollectGame::onFunCol);
        area->SetActive(false);
    }
}

void PetcollectGame::Start() {
    shell::GameContainer::Start();
    if (engine::Node* ui = uiCon.Get()) gameUI = engine::Handle<PetcollectUI>(ui->GetComponent<PetcollectUI>());
    // Falls back to a search of the scenes when the container gives no page.
    if (!gameUI)
        if (engine::Engine* e = engine::Engine::Current())
            gameUI = engine::Handle<PetcollectUI>(e->Scenes().FindObjectOfType<PetcollectUI>(true));
    const engine::DateTime now = records::LocalNow();
    // Settled before the ticks begin, so they meet only stamps that can be read and that belong to
    // fully cared eggs.
    for (int egg = 1; egg <= kEggCount; ++egg) SettleStoredHatch(egg, now);
    RefreshEggState();
    SetShells(false);
    // Must be set before the first tick, or a hatch found by that tick would be counted without
    // its page.
    isShowGetPage = true;
    // The first tick comes at once: a hatch that finished while the game was closed shows now.
    InvokeRepeating("RefreshTime", 0, kTickSeconds);
    if (!EggfishData::TipShown()) {
        // Stays set until the first tap on an egg, which swaps the bobbing hand for the demo. The
        // saved flag below is written as soon as the hand appears, so the hint does not return on
        // a later visit even if it was not followed.
        isshowTip = true;
        if (engine::Node* hand = tipHand.Get()) {
            hand->SetActive(true);
            engine::DOLocalMoveY(hand, hand->GetLocalPosition().y + kHandBob, 0.5f)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
        EggfishData::SetTipShown();
    } else {
        SetShown(tipHand.Get(), false);
    }
}

void PetcollectGame::OnDestroy() { CancelInvoke(); }

// Redraws the bubbles from the stored steps and plays the popup sound, so it is called after a
// change of steps.
void PetcollectGame::RefreshEggState() {
    ui::AudioPlayer::Instance().PlaySound("popup");
    for (int egg = 1; egg <= kEggCount; ++egg) {
        engine::Node* node = Egg(egg);
        engine::Node* bubble = node ? node->Find("egg/bubble") : nullptr;
        if (!bubble) continue;
        const int steps = EggfishData::Instance().StepCount(egg);
        // The cast avoids whole-number division, which would give 0 until the last tool. With one
        // tool of three the scale is 1/3 + kBubbleBase, with all three 1 + kBubbleBase.
        const float scale = static_cast<float>(steps) / kToolCount + kBubbleBase;
        bubble->SetLocalScale({scale, scale, 1});
        SetShown(bubble->FindChild("fish"), steps == kToolCount);
    }
}

// The gold is switched with the shells: gold not taken by closing time disappears, and gold that
// was taken is back at the next opening.
void PetcollectGame::SetShells(bool open) {
    SetSprite(shell1.Get(), open ? "beike1_1" : "beike1_2");
    SetSprite(shell2.Get(), open ? "beike2_1" : "beike2_2");
    for (engine::Node* shell : {shell1.Get(), shell2.Get()})
        SetShown(shell ? shell->FindChild("gold") : nullptr, open);
}

void PetcollectGame::RefreshTime() {
    switch (shellTime.Tick()) {
        case ShellClock::Change::Open: SetShells(true); break;
        case ShellClock::Change::Close: SetShells(false); break;
        case ShellClock::Change::None: break;
    }
    CheckHatches();
}

// Runs at each tick and also right after an advert has shortened a wait. DueHatches returns its
// own list, so stamps can be cleared while it is walked.
void PetcollectGame::CheckHatches() {
    EggfishData& data = EggfishData::Instance();
    for (const Hatch& hatch : DueHatches(records::LocalNow())) {
        // An empty stamp takes the egg off the due list; otherwise the next tick would hatch it
        // again.
        EggfishData::SetHatchStamp(hatch.egg, "");
        data.SetEggStep(hatch.egg, 0);
        data.SetTotalFishCount(hatch.fishNum);
        RefreshEggState();
        if (isShowGetPage)
            if (PetcollectUI* ui = gameUI.Get()) ui->ShowGetFishPage(hatch.fishNum);
    }
}

void PetcollectGame::SetDropArea(int egg, bool shown) {
    if (engine::Node* node = Egg(egg)) SetShown(node->FindChild("eggCol"), shown);
}

// The tapped sprite sits directly under the egg node, whose name is the number. An egg with a
// stamp is already hatching and opens the countdown; one without becomes the chosen egg and gets
// the tool list.
void PetcollectGame::EggSpriteClick(engine::Node* touch) {
    engine::Node* eggNode = touch ? touch->GetParent() : nullptr;
    const int egg = eggNode ? std::atoi(eggNode->GetName().c_str()) : 0;
    if (egg < 1 || egg > kEggCount) return;
    if (isshowTip) PlayTipDemo(egg);
    PetcollectUI* ui = gameUI.Get();
    if (!EggfishData::HatchStamp(egg).empty()) {
        if (ui) ui->ShowSpeedPage(egg);
        return;
    }
    // Only the chosen egg keeps its drop area, so the old one is closed first. Tapping the same
    // egg again turns its area off and on.
    if (chooseEggs != 0) SetDropArea(chooseEggs, false);
    if (ui) ui->ShowChooseList(egg);
    chooseEggs = egg;
    SetDropArea(egg, true);
}

void PetcollectGame::PlayTipDemo(int egg) {
    // Cleared first, so the demo is not tried again even when a missing node means the hand is
    // merely hidden.
    isshowTip = false;
    engine::Node* hand = tipHand.Get();
    engine::Node* target = Egg(egg);
    PetcollectUI* ui = gameUI.Get();
    if (!hand || !target || !ui) {
        SetShown(hand, false);
        return;
    }
    // The bob from Start loops forever and would otherwise keep pulling at the hand during the
    // sequence.
    engine::DOKill(hand);
    // From each tool button to the egg, twice each, then the hand goes; bound to the hand.
    const engine::Vec3 to = target->GetPosition();
    const engine::Handle<engine::Node> handle(hand);
    engine::Sequence demo = engine::Sequence::Create(hand);
    for (int t = 1; t <= kToolCount; ++t) {
        engine::Node* button = ui->At(("choose/" + std::to_string(t)).c_str());
        // Without its button the hand starts at the egg, and that step moves nowhere.
        const engine::Vec3 from = button ? button->GetPosition() : to;
        // Three tools with two passes each make six moves, each one preceded by a jump back to the
        // button.
        for (int pass = 0; pass < 2; ++pass) {
            demo.AppendCallback([handle, from] {
                // Only x and y come from the button; the hand keeps its own depth.
                if (engine::Node* h = handle.Get()) h->SetPosition({from.x, from.y, h->GetPosition().z});
            });
            demo.Append(engine::DOMove(hand, {to.x, to.y, hand->GetPosition().z}, kHandStepSeconds));
        }
    }
    demo.AppendCallback([handle] { SetShown(handle.Get(), false); });
}

void PetcollectGame::HideSpriteClick() {
    if (PetcollectUI* ui = gameUI.Get()) ui->HideChooseList();
    if (chooseEggs != 0) SetDropArea(chooseEggs, false);
    // With no egg chosen, ShowChooseFuntrans refuses to bring out a tool.
    chooseEggs = 0;
}

void PetcollectGame::GoldSpriteClick(engine::Node* touch) {
    if (!touch || !touch->IsActiveInHierarchy()) return;
    // Hidden before the gold is paid, so a second tap fails the check above until the gold is
    // shown again.
    touch->SetActive(false);
    if (PetcollectUI* ui = gameUI.Get()) ui->GenerateGold(1, touch);
}

void PetcollectGame::ShowChooseFuntrans(int funNum, engine::Vec3 position) {
    engine::Node* tool = Tool(funNum);
    if (!tool || chooseEggs == 0) return;
    auto* drag = tool->GetComponent<engine::SpriteDrag>();
    // A tool still flying onto an egg is not pulled out again until it is back.
    if (!drag || (tool->IsActiveSelf() && !drag->IsEnabled())) return;
    tool->SetPosition({position.x, position.y, 0});
    tool->SetActive(true);
    drag->SetEnabled(true);
    // The press landed on the button and not on the tool, so the drag is started by hand to let
    // the same press carry the tool.
    drag->OnPointerDownHandler();
}

// Puts away a tool the player lets go of. One accepted by an egg does not come here, because
// FunCol disables its drag before the drag can end.
void PetcollectGame::EndDrag(engine::SpriteDrag* drag) {
    if (drag) drag->GetNode()->SetActive(false);
}

// Records the tool and, when it completes the set, starts the wait. Testing for an empty stamp
// keeps a wait already under way from starting over.
void PetcollectGame::onFunCol(int egg, int tool) {
    EggfishData& data = EggfishData::Instance();
    data.SetEggStep(egg, tool);
    PetcollectUI* ui = gameUI.Get();
    if (ui) ui->ShowChooseList(egg);
    if (data.StepCount(egg) == kToolCount && EggfishData::HatchStamp(egg).empty()) {
        ui::AudioPlayer::Instance().PlaySound("fishegg");
        EggfishData::SetHatchStamp(egg, records::NowStamp());
        // The egg stores the current fish number before SetGetFishNum is called, so its hatch no
        // longer depends on that field.
        EggfishData::SetHatchFish(egg, data.GetFishNum);
        data.SetGetFishNum();
        if (ui) ui->HideChooseList();
        SetDropArea(egg, false);
        // Another egg may be the chosen one by now; that choice is kept.
        if (chooseEggs == egg) chooseEggs = 0;
    }
    RefreshEggState();
}

}  // namespace hatchery
