// MakeupUI: choosing a category, tapping and pulling items, paging the tool strip.
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_preset.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_tweens.h"
#include "game/audio/audio_player.h"
#include "game/makeup/makeup_game.h"
#include "game/makeup/makeup_ui.h"
#include "game/pages/tipmanager.h"
#include "makeup_page_parts.h"

namespace makeup {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kScrollInSeconds = 1.0f;

// The part of a category button that moves is its child "main". A null button or a missing child
// gives null, so lookups can be chained without a test between them.
engine::RectTransform* ToolOf(engine::Node* button) {
    engine::Node* tool = button ? button->FindChild("main") : nullptr;
    return tool ? engine::RectTransform::Of(tool) : nullptr;
}

void SetClickable(engine::Node* button, bool clickable) {
    if (auto* b = button ? button->GetComponent<engine::Button>() : nullptr) b->SetInteractable(clickable);
}

void ShowEffect(engine::Node* button, bool shown) {
    engine::Node* effect = button ? button->Find("main/effect") : nullptr;
    if (effect) effect->SetActive(shown);
}

bool IsRub(std::string_view word) {
    const MakeupCategory* category = FindCategory(word);
    return category && category->kind == ToolKind::Rub;
}

}  // namespace

// --- categories --------------------------------------------------------------------------------

void MakeupUI::ChooseBtnClick(engine::Node* button) {
    if (!button) return;
    const std::string name = button->GetName();
    // The node's name doubles as the category word, so renaming a button in the layout cuts it off
    // from its category.
    if (!FindCategory(name)) return;
    engine::RectTransform* tool = ToolOf(button);
    // A tap on the category already open replays the rise and keeps the chosen variant. For "eye"
    // it also opens the list again and points at item 1.
    if (name == cChoose) {
        if (tool) {
            // Starting from 0 lets the rise play in full even when the tool is already up.
            PutAtY(tool, 0);
            engine::DOAnchorPosY(tool, kToolRaisedY, kRiseSeconds);
        }
        if (name == "eye") {
            OpenList(name, true);
            if (ui::ScrollView* list = ListOf("eye"))
                if (ui::ScrollItem* first = list->GetItem(1))
                    ui::Tipmanager::Instance().ShowClickTip("makeTip", first->GetNode()->GetPosition());
        }
        return;
    }
    // The game goes back to variant 1 together with ChooseNum below; ItemClick also sets the two
    // to one value.
    if (MakeupGame* game = gameC.Get()) {
        game->SetChooseNum(1);
        game->PlayMouthAnim(0);
    }
    // This must come before cChoose is overwritten, since the old word is what finds the drag,
    // list and button to put back. It keeps one category open at a time.
    if (!cChoose.empty()) CloseCategory(cChoose);
    cChoose = name;
    ChooseNum = 1;
    OpenList(name, true);
    if (!tool) return;
    // The button takes no taps while its tool rises; the rise's end counts only while the
    // category is still the open one.
    SetClickable(button, false);
    PutAtY(tool, 0);
    // The page or the button may be destroyed before the tween ends, so the callback holds handles
    // and looks both up again.
    const engine::Handle<MakeupUI> self(this);
    const engine::Handle<engine::Node> at(button);
    engine::DOAnchorPosY(tool, kToolRaisedY, kRiseSeconds).OnComplete([self, at, name] {
        MakeupUI* page = self.Get();
        engine::Node* node = at.Get();
        // If another category was opened or the strip was paged during the rise, CloseCategory has
        // already put this button back; going on would enable the drag of a closed category.
        if (!page || !node || page->cChoose != name) return;
        SetClickable(node, true);
        if (!IsRub(name)) return;
        if (engine::UGUIDrag* drag = page->DragOf(name)) drag->SetEnabled(true);
        engine::Log::Info("---------------->" + name);
        ShowEffect(node, true);
        MakeupGame* game = page->gameC.Get();
        // The hint leads from the tool to the blusher's node whichever rub category was opened,
        // and Tipmanager shows "makeupTip" only once.
        engine::Node* cheeks = game ? game->GetNode()->Find("model/head/frontblusher") : nullptr;
        engine::Node* toolNode = node->FindChild("main");
        if (cheeks && toolNode)
            ui::Tipmanager::Instance().ShowMoveTip("makeupTip", toolNode->GetPosition(), cheeks->GetPosition());
    });
}

// Undoes both the opening and the end of the rise. The button is made clickable again because the
// rise may be cut short while it is still disabled. cChoose is left to the caller: ChooseBtnClick
// overwrites it, ResetChoose clears it.
void MakeupUI::CloseCategory(const std::string& category) {
    if (engine::UGUIDrag* drag = DragOf(category)) drag->SetEnabled(false);
    OpenList(category, false);
    engine::Node* button = ToolButton(category);
    PutAtY(ToolOf(button), 0);
    ShowEffect(button, false);
    SetClickable(button, true);
}

void MakeupUI::OpenList(const std::string& category, bool open) {
    ui::ScrollView* list = ListOf(category);
    if (!list) return;
    // A list is opened and closed by its x position alone; its node is not deactivated here.
    PutAtX(engine::RectTransform::Of(list->GetNode()), open ? kListOpenX : kListClosedX);
    list->ScrollFromEnd(kScrollInSeconds);
}

void MakeupUI::ResetChoose() {
    if (cChoose.empty()) return;
    CloseCategory(cChoose);
    // With the word cleared, the next tap on the same button opens the category afresh instead of
    // counting as a repeat tap.
    cChoose.clear();
}

// --- items -------------------------------------------------------------------------------------

void MakeupUI::PlayChooseSound() {
    // Alternates "choose1" and "choose2"; any value other than 1 leads to 1.
    soundNum = soundNum == 1 ? 2 : 1;
    ui::AudioPlayer::Instance().PlaySound("choose" + std::to_string(soundNum));
}

void MakeupUI::ItemClick(const std::string& word, int item, int /*previous*/) {
    const MakeupCategory* category = FindCategory(word);
    if (!category) return;
    PlayChooseSound();
    if (ui::ScrollView* list = ListOf(word)) list->MoveChoose(item);
    // ChooseItem splits a tap in two: changeNow, when present, is applied to the doll at once,
    // while variant is stored at the end in either case.
    const ItemChoice choice = ChooseItem(*category, item);
    MakeupGame* game = gameC.Get();
    if (category->kind == ToolKind::Tap) {
        if (game && choice.changeNow) game->ChangeOther(word, *choice.changeNow);
        if (word == "eye")
            if (engine::Node* right = BtnRight.Get())
                ui::Tipmanager::Instance().ShowClickTip("makeTip", right->GetPosition());
    } else {
        engine::Node* button = ToolButton(word);
        // The hop takes over the tool's rise: if it was still rising, it is ready now.
        const bool rising = word == cChoose && engine::Tween::IsTweening(ToolOf(button));
        // Whether the tool was rising has to be read before this call, because the hop puts its
        // own tween on the same tool.
        Hop(ToolOf(button));
        // Does the work the replaced rise would have done at its end; otherwise the button would
        // stay disabled until the category closes.
        if (rising) {
            SetClickable(button, true);
            if (engine::UGUIDrag* drag = DragOf(word)) drag->SetEnabled(true);
            ShowEffect(button, true);
        }
        if (game && choice.changeNow)
            if (doll::ModelController* doll = game->model.Get()) doll->ChangeByName("Change" + word, *choice.changeNow);
    }
    ChooseNum = choice.variant;
    if (game) game->SetChooseNum(choice.variant);
}

// This and lipstcikBeginDrag differ only in the colour set the item number is looked up in,
// "lipstick" or "lipstick2".
void MakeupUI::ItemBeginDrag(int item, engine::Vec3 screenPos, int /*previous*/) {
    if (MakeupGame* game = gameC.Get()) game->SetLipstick(LipstickColour("lipstick", item), screenPos);
}

void MakeupUI::lipstcikBeginDrag(int item, engine::Vec3 screenPos, int /*previous*/) {
    if (MakeupGame* game = gameC.Get()) game->SetLipstick(LipstickColour("lipstick2", item), screenPos);
}

void MakeupUI::DragBtnClick(engine::Node* button) { Hop(ToolOf(button)); }

// --- the strip's pages -------------------------------------------------------------------------

void MakeupUI::RightBtnClick() { SlideStrip(true); }

void MakeupUI::LeftBtnClick() { SlideStrip(false); }

void MakeupUI::SlideStrip(bool right) {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    // Pages run from 0 to kStripPages - 1; a press past either end only makes the sound.
    if (right ? listNum >= kStripPages - 1 : listNum <= 0) return;
    // The page number changes before the strip moves, so the arrows and a further press already
    // work from the target page.
    listNum += right ? 1 : -1;
    CheckBtn();
    ResetChoose();
    if (!right)
        if (MakeupGame* game = gameC.Get()) game->HideLipstick();
    engine::RectTransform* strip = funTrans.Get() ? engine::RectTransform::Of(funTrans.Get()) : nullptr;
    if (!strip) return;
    // A new slide replaces one under way, whose end then does nothing.
    engine::Tween::Kill(strip);
    const engine::Handle<MakeupUI> self(this);
    const int page = listNum;
    // The target is absolute: page 0 lies at 0 and page 1 at -kStripPageWidth, so a slide started
    // midway still lands exactly on a page.
    engine::DOAnchorPosX(strip, float(listNum) * -kStripPageWidth, kSlideSeconds).OnComplete([self, page, right] {
        if (MakeupUI* ui = self.Get(); ui && ui->listNum == page) ui->SlideEnded(page, right);
    });
}

void MakeupUI::SlideEnded(int page, bool right) {
    // An empty word opens nothing. Otherwise the category opens as if its button had been tapped,
    // now that the strip is at rest and hint positions can be read.
    const std::string_view chosen = CategoryAfterSlide(page, right);
    if (!chosen.empty()) ChooseBtnClick(ToolButton(chosen));
    // The hints and the save button's pulse below belong to moving forward; paging back skips
    // them.
    if (!right) return;
    if (page == 1) {
        engine::Node* brow = ToolButton("eyebrow");
        MakeupGame* game = gameC.Get();
        engine::Node* zones = game ? game->drawTrans.Get() : nullptr;
        if (brow && zones) ui::Tipmanager::Instance().ShowMoveTip("eyebrowTip", brow->GetPosition(), zones->GetPosition());
    }
    if (page == kStripPages - 1) {
        SetAt("SaveBtn/Btnstar", true);
        if (engine::Node* save = GetNode()->FindChild("SaveBtn"))
            if (engine::TweenPreset* pulse = engine::TweenPreset::Find(save, "")) pulse->DORestart();
    }
}

void MakeupUI::CheckBtn() {
    if (engine::Node* left = BtnLeft.Get()) left->SetActive(listNum != 0);
    if (engine::Node* right = BtnRight.Get()) right->SetActive(listNum != kStripPages - 1);
    // The star is only switched on here, so it stays after the player pages back.
    if (listNum == kStripPages - 1) SetAt("dressBtn/star", true);
}

void MakeupUI::ScaleDressBtn() {
    if (engine::Node* dress = GetNode()->FindChild("dressBtn"))
        if (engine::TweenPreset* pulse = engine::TweenPreset::Find(dress, "")) pulse->DORestart();
}

void MakeupUI::SetAt(const char* path, bool shown) {
    if (engine::Node* node = GetNode()->Find(path)) node->SetActive(shown);
}

}  // namespace makeup
