/*
 * Runs the dress page for the baby in the page's gameBaby. ShowDressGame puts the stored look on
 * "main", ChangeDress alters it one part at a time, and SaveBtnClick stores it and starts a
 * celebration of falling pictures, which BackGame ends by clearing up and showing the demand page.
 * Between the save and BackGame the saving flag makes the handlers ignore input. Falling pictures
 * are reused: BackGame gathers them in allfallTrans and GenerateFall takes them out again.
 */
#include "page_helpers.h"
#include "game/babies/baby_dress_ui.h"

#include <string>

#include "engine/core/instantiate.h"
#include "engine/core/random.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/image.h"
#include "game/audio/audio_player.h"
#include "game/babies/baby_data.h"
#include "game/babies/baby_dress.h"
#include "game/babies/babygame_ui.h"
#include "game/resources/resoureces_searcher.h"

namespace babies {

namespace {

constexpr int kFallPictures = 5;  // "b1" to "b5"
constexpr float kPictureFallSeconds = 2.4f;
// The alpha of 0 is where the save's fade starts from, and BackGame puts it back for the next
// save.
const engine::Color kVeil{213 / 255.0f, 180 / 255.0f, 243 / 255.0f, 0};

}  // namespace

REGISTER_COMPONENT(BabyDressUI) {
    t.Handler("QuitBtnClick", &BabyDressUI::QuitBtnClick);
    t.Handler("SaveBtnClick", &BabyDressUI::SaveBtnClick);
}

BabyDress* BabyDressUI::Main() const {
    engine::Node* main = GetNode()->FindChild("main");
    return main ? main->GetComponent<BabyDress>() : nullptr;
}

BabygameUI* BabyDressUI::Page() const {
    engine::Node* parent = GetNode()->GetParent();
    return parent ? parent->GetComponent<BabygameUI>() : nullptr;
}

void BabyDressUI::SetActiveAt(const char* path, bool active) const {
    if (engine::Node* node = GetNode()->Find(path)) node->SetActive(active);
}

void BabyDressUI::ShowDressGame() {
    GetNode()->SetActive(true);
    BabygameUI* page = Page();
    // The look is read from the store at each opening, so changes left by quitting are gone the
    // next time.
    if (BabyDress* baby = Main()) baby->DressByData(BabyData::Instance().GetBabyData(page ? page->gameBaby : 0));
}

void BabyDressUI::ChangeDress(const std::string& type, int num) {
    if (saving) return;
    if (BabyDress* baby = Main()) baby->Change(type, num);
}

void BabyDressUI::QuitBtnClick() {
    if (saving) return;
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    GetNode()->SetActive(false);
    if (BabygameUI* page = Page()) {
        page->ShowChooseUI(false);
        page->ShowDemandPage();
    }
}

void BabyDressUI::SaveBtnClick() {
    if (saving) return;
    BabyDress* baby = Main();
    BabygameUI* page = Page();
    // Tested before saving is raised, so a missing baby or page cannot leave the handlers shut.
    if (!baby || !page) return;
    saving = true;
    ui::AudioPlayer::Instance().PlaySound("success");
    if (engine::Node* heart = GetNode()->FindChild("heart")) {
        // A heart pops up over the baby and fades with the celebration.
        DOKill(heart, true);
        heart->SetActive(true);
        // Starts at a fifth of its size; OutBack overshoots a little before it settles at 1.
        heart->SetLocalScale({0.2f, 0.2f, 1});
        DOScale(heart, 1.0f, 0.4f).SetEase(engine::Ease::OutBack);
    }
    SetActiveAt("QuitBtn", false);
    SetActiveAt("SaveBtn", false);
    page->ShowChooseUI(false);
    // Stored before the celebration: leaving during it keeps the new look.
    BabyData::Instance().SaveBabyData(page->gameBaby, baby->cData);
    engine::Node* veil = GetNode()->FindChild("saveBG");
    auto* image = veil ? veil->GetComponent<engine::Image>() : nullptr;
    // With no image to fade, OnComplete would have nothing to run from, so the celebration is
    // skipped and BackGame resets the page at once.
    if (!image) {
        BackGame();
        return;
    }
    veil->SetActive(true);
    // The handle lets the callback find out that this component is gone. Inside it, "page" is the
    // dress page and no longer the BabygameUI of the outer scope.
    const engine::Handle<BabyDressUI> self(this);
    DOFade(image, 1, kFadeSeconds).OnComplete([self] {
        BabyDressUI* page = self.Get();
        if (!page) return;
        // The first picture falls at once, the next ones a period apart until BackGame cancels
        // them.
        page->GenerateFall();
        page->InvokeRepeating("GenerateFall", kFallPeriod, kFallPeriod, [page] { page->GenerateFall(); });
        page->Invoke("BackGame", kCelebrationSeconds, [page] { page->BackGame(); });
    });
}

void BabyDressUI::GenerateFall() {
    engine::Node* fall = GetNode()->FindChild("fall");
    engine::Node* templ = fall ? fall->FindChild("1") : nullptr;
    if (!templ) return;
    engine::Node* drop = nullptr;
    // A pooled drop whose node has been destroyed gives null and is thrown away, and the search
    // goes on until a live one turns up or the pool is empty.
    while (!allfallTrans.empty() && !drop) {
        drop = allfallTrans.front().Get();
        allfallTrans.erase(allfallTrans.begin());
    }
    // A new copy is not pooled here; BackGame finds it among the children of "fall".
    if (!drop) {
        drop = engine::Instantiate(*templ, fall);
        // The copy keeps the template's size on the page.
        if (!drop) return;
    }
    // The upper bound is exclusive: Range(1, 6) gives 1 to 5.
    const std::string sprite = "b" + std::to_string(engine::Random::Range(1, kFallPictures + 1));
    if (auto* image = drop->GetComponent<engine::Image>())
        image->SetSprite(shell::ResourecesSearcher::Instance().GetSprite(sprite));
    const float x = static_cast<float>(engine::Random::Range(kFallLeft, kFallRight + 1));
    // A reused drop may still have a tween, which would fight the new fall over its position.
    DOKill(drop);
    drop->SetActive(true);
    if (auto* rt = engine::RectTransform::Of(drop)) {
        rt->anchoredPosition = {x, kFallTop};
        DOAnchorPosY(rt, kFallTop - kFallDrop, kPictureFallSeconds);
    }
}

void BabyDressUI::BackGame() {
    CancelInvoke("GenerateFall");
    CancelInvoke("BackGame");
    engine::Node* fall = GetNode()->FindChild("fall");
    const engine::Node* templ = fall ? fall->FindChild("1") : nullptr;
    // The pool is rebuilt from the children, so no drop can be in it twice.
    allfallTrans.clear();
    if (fall)
        for (const auto& child : fall->Children()) {
            DOKill(child.get());
            child->SetActive(false);
            // The template is hidden with the rest but not pooled, so it stays free to be copied.
            if (child.get() != templ) allfallTrans.emplace_back(child.get());
        }
    GetNode()->SetActive(false);
    SetActiveAt("heart", false);
    SetActiveAt("QuitBtn", true);
    SetActiveAt("SaveBtn", true);
    if (engine::Node* veil = GetNode()->FindChild("saveBG"))
        if (auto* image = veil->GetComponent<engine::Image>()) {
            // The fade stops before the colour is reset, or it would raise the alpha again.
            DOKill(veil);
            image->SetColor(kVeil);
        }
    saving = false;
    if (BabygameUI* page = Page()) page->ShowDemandPage();
}

}  // namespace babies
