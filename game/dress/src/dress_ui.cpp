// DressUI: the page's life cycle (finding its nodes, building the lists, binding tabs and slider),
// the tabs, the slider and the taps on free items. Buying, the lock set-up and the gift check are
// in dress_shop.cpp; showing off, the picture page and leaving in dress_show.cpp.
#include "game/dress/dress_ui.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/audio_player.h"
#include "game/dress/dress_catalogue.h"
#include "game/doll/model_controller.h"
#include "game/dress/dress_game.h"
#include "game/language/language_manager.h"

namespace dress {

namespace {

// Button labels below the UI root: text ids of the shared table.
constexpr std::pair<const char*, const char*> kLabels[] = {
    {"makeBtn/txt", "makeup"},
    {"SaveBtn/txt", "dressdone"},
    {"CamBtn/txt", "camera"},
    {"galleryBtn/txt", "dressgallery"},
    {"shotPage/downloadBtn/txt", "dresssavepicture"},
    {"shotPage/shareBtn/txt", "dressshare"},
};

// A null node, or one without a RectTransform, is passed over, so callers need not check.
void SetAnchoredX(engine::Node* node, float x) {
    if (auto* rt = node ? engine::RectTransform::Of(node) : nullptr) rt->anchoredPosition.x = x;
}

}  // namespace

REGISTER_COMPONENT(DressUI) {
    t.Field("cChoose", &DressUI::cChoose);
    t.Handler("QuitBtnClick", &DressUI::QuitBtnClick);
    t.Handler("MakeBtnClick", &DressUI::MakeBtnClick);
    t.Handler("SaveBtnClick", &DressUI::SaveBtnClick);
    t.Handler("CamBtnClick", &DressUI::CamBtnClick);
    t.Handler("GalleryBtnClick", &DressUI::GalleryBtnClick);
    t.Handler("ShotQuitBtnLCick", &DressUI::ShotQuitBtnLCick);
    t.Handler("ShotDownloadBtnClick", &DressUI::ShotDownloadBtnClick);
    t.Handler("ShotShareBtnClick", &DressUI::ShotShareBtnClick);
    t.Handler("SliderValueChanged", &DressUI::SliderValueChanged);
    // The repeating call by name.
    t.Handler("ScaleSaveBtn", &DressUI::ScaleSaveBtn);
}

// Paths start at the page's own node. The result is null when nothing is there, and callers that
// use the node directly must test it.
engine::Node* DressUI::At(const char* path) const {
    return GetNode()->Find(path);
}

void DressUI::SetActiveAt(const char* path, bool active) const {
    if (engine::Node* node = At(path)) node->SetActive(active);
}

// --- life cycle ---------------------------------------------------------------------------------

void DressUI::Awake() {
    records::CommonUI::Awake();
    shotPage = engine::Handle<engine::Node>(At("shotPage"));
    alltoggle = engine::Handle<engine::Node>(At("alltoggle"));
    allChoose = engine::Handle<engine::Node>(At("allchoose"));
    if (engine::Node* slider = At("Slider"))
        sliderTrans = engine::Handle<engine::Slider>(slider->GetComponent<engine::Slider>());
    if (!shotPage || !alltoggle || !allChoose || !sliderTrans)
        engine::Log::Warning("DressUI: one of shotPage, alltoggle, allchoose, Slider is missing");

    // allDress and allScroll run in parallel: index i in both is the same category. ListOf and
    // SetUpLocks rely on this, so the two are cleared and filled together.
    allDress.clear();
    allScroll.clear();
    for (const Category& c : kCategories) {
        const std::string word(c.word);
        allDress.push_back(word);
        // Has to come before ConfigureList below, which reads the price from this map.
        LockDiamond[word] = c.price;
        engine::Node* listNode = allChoose.Get() ? allChoose.Get()->FindChild(word) : nullptr;
        ui::ScrollView* list = listNode ? listNode->GetComponent<ui::ScrollView>() : nullptr;
        // Pushed even when the list is missing: the empty handle keeps the later categories at
        // their own index.
        allScroll.push_back(engine::Handle<ui::ScrollView>(list));
        if (!list) {
            engine::Log::Warning("DressUI: the item list \"allchoose/" + word + "\" is missing");
            continue;
        }
        // The marker is remembered by category word because ItemClick later moves it under an
        // item, where a search among the list's children would no longer find it. It stays hidden
        // until something is picked.
        if (engine::Node* marker = listNode->FindChild("choose")) {
            markers_[word] = marker->GetHandle();
            marker->SetActive(false);
        }
        // The lock rule goes in before ManualInit, so the list is set up with its locked numbers
        // and price already known.
        ConfigureList(list, word);
        list->ManualInit();
        // The listener holds handles instead of pointers: a click after the page has gone is
        // dropped, and a list that has gone reaches ItemClick as null, which returns at once.
        const engine::Handle<DressUI> self(this);
        const engine::Handle<ui::ScrollView> listHandle(list);
        list->OnItemClicked.Add(
            [self, listHandle](int item, int previous) {
                if (DressUI* page = self.Get()) page->ItemClick(listHandle.Get(), item, previous);
            },
            this);
        list->OnTriggerLock.Add(this, &DressUI::TriggerLock);
    }
    if (engine::Slider* slider = sliderTrans.Get()) {
        slider->minValue = kHueMin;
        slider->maxValue = kHueMax;
        slider->valueChanged.Add(this, &DressUI::SliderValueChanged);
    }
}

void DressUI::Start() {
    records::CommonUI::Start();
    RefreshTxt();
    ui::AudioPlayer::Instance().PlayBgMusic("bgm_dress");
    // The game is looked up before BindTabs, since opening the first tab already moves the doll
    // through gameC. The container's own component is preferred; the search through the scenes
    // runs only when that gives nothing.
    if (engine::Node* game = gameContainer.Get()) gameC = engine::Handle<DressGame>(game->GetComponent<DressGame>());
    if (!gameC)
        if (engine::Engine* e = engine::Engine::Current())
            gameC = engine::Handle<DressGame>(e->Scenes().FindObjectOfType<DressGame>(true));
    SetLabels();
    BindTabs();
    InvokeRepeating("ScaleSaveBtn", kSavePulseFirst, kSavePulsePeriod);
    // Works on the lists that Awake initialised and skips those whose isInitDone is not set.
    SetUpLocks();
    StartGiftCheck();
}

void DressUI::OnDestroy() {
    // Repeating calls, web answers and listeners bound to this page end with it by themselves;
    // the picture goes with the page.
    CancelInvoke("ScaleSaveBtn");
    // The sprite was made from saveTex, so it is let go before the texture.
    shotSprite_.reset();
    saveTex.reset();
}

void DressUI::SetLabels() {
    ui::LanguageManager& texts = ui::LanguageManager::Instance();
    for (const auto& [path, id] : kLabels) texts.SetTxt(At(path), id);
}

// --- lists and tabs -----------------------------------------------------------------------------

ui::ScrollView* DressUI::ListOf(const std::string& word) const {
    // Null has two meanings here: no category has this word, or its list was missing or has gone.
    // Callers treat both alike and skip the list.
    for (size_t i = 0; i < allDress.size() && i < allScroll.size(); ++i)
        if (allDress[i] == word) return allScroll[i].Get();
    return nullptr;
}

engine::Toggle* DressUI::TabOf(const std::string& word) const {
    engine::Node* tab = alltoggle.Get() ? alltoggle.Get()->FindChild(word) : nullptr;
    return tab ? tab->GetComponent<engine::Toggle>() : nullptr;
}

engine::Node* DressUI::MarkerOf(const std::string& word) const {
    auto it = markers_.find(word);
    return it == markers_.end() ? nullptr : it->second.Get();
}

// Listens to each tab and brings the page in line with the toggles' starting state. The first tab
// found on is held back until the loop has placed the others, then opened in full. With no tab on,
// no category is opened here.
void DressUI::BindTabs() {
    engine::Toggle* first = nullptr;
    for (const std::string& word : allDress) {
        engine::Toggle* tab = TabOf(word);
        if (!tab) {
            engine::Log::Warning("DressUI: the tab \"alltoggle/" + word + "\" is missing");
            continue;
        }
        const engine::Handle<DressUI> self(this);
        const engine::Handle<engine::Toggle> tabHandle(tab);
        tab->valueChanged.Add(
            [self, tabHandle](bool) {
                if (DressUI* page = self.Get()) page->MainToggleChanged(tabHandle.Get());
            },
            this);
        if (tab->GetIsOn() && !first)
            first = tab;
        else
            ApplyTab(tab);
    }
    // The tab that is on when the page starts opens its category as a tap would: its list, its
    // slider and the doll's pose.
    if (first) MainToggleChanged(first);
}

// Runs for a tab going off as well as for one going on. Going off needs only ApplyTab, which moves
// the tab back and hides its list; going on also sets the category, slider and pose. The tab's
// node name is the category word, and an unknown name changes nothing.
void DressUI::MainToggleChanged(engine::Toggle* toggle) {
    if (!toggle) return;
    const std::string word = toggle->GetNode()->GetName();
    const Category* category = FindCategory(word);
    if (!category) return;
    if (toggle->GetIsOn()) {
        // Set before the slider is touched: SliderValueChanged reads cChoose to choose what to
        // tint, so a later assignment would send the reset hue to the category just left.
        cChoose = word;
        if (ui::ScrollView* list = ListOf(word)) {
            SetAnchoredX(list->GetNode(), 0);
            list->GetNode()->SetActive(true);
            list->ScrollFromEnd(kScrollSeconds);
        }
        if (engine::Slider* slider = sliderTrans.Get()) {
            slider->GetNode()->SetActive(category->tinted);
            // Through the callback: when this moves the slider, the new category's hue goes to 0.
            if (category->tinted) slider->SetValue(kHueMin);
        }
        if (DressGame* game = gameC.Get()) game->MovoModel(category->pose);
    }
    ApplyTab(toggle);
}

// Places the tab and shows or hides its list from the toggle's state alone, without touching the
// slider or the doll. The toggle must not be null.
void DressUI::ApplyTab(engine::Toggle* toggle) {
    const bool on = toggle->GetIsOn();
    SetAnchoredX(toggle->GetNode(), on ? kTabOnX : kTabOffX);
    if (ui::ScrollView* list = ListOf(toggle->GetNode()->GetName())) list->GetNode()->SetActive(on);
}

// --- items and the slider -----------------------------------------------------------------------

void DressUI::ItemClick(ui::ScrollView* list, int item, int /*previous*/) {
    if (!list) return;
    // Awake found the list by its category word, so the node's name gives the word back.
    const std::string word = list->GetNode()->GetName();
    ui::ScrollItem* picked = list->GetItem(item);
    // Each list keeps its own marker, moved under the item it picked.
    if (engine::Node* marker = MarkerOf(word); marker && picked) {
        // Last among the item's children, the marker draws over them; the zero position drops the
        // offset it had under its former parent.
        marker->SetParent(picked->GetNode(), false);
        marker->SetAsLastSibling();
        if (auto* rt = engine::RectTransform::Of(marker)) rt->anchoredPosition = {0, 0};
        marker->SetActive(true);
    }
    // Runs even when the item has no cell or the list no marker. It also comes before the slider
    // reset, so the reset hue lands on the new piece and not on the one being replaced.
    if (DressGame* game = gameC.Get()) game->ChangeDress(word, VariantOf(word, item));
    const Category* category = FindCategory(word);
    if (category && category->tinted) ResetSlider();
}

void DressUI::ResetSlider() {
    // Setting the value goes through SliderValueChanged when it moves the slider, so the tint
    // follows without a separate call.
    if (engine::Slider* slider = sliderTrans.Get()) slider->SetValue(kHueMin);
}

// The open category decides what is tinted; for words other than these three the value is dropped.
// Hair gets the raw float, but ChangeHairColor truncates it too, so 0.9 counts as 0 on every path.
void DressUI::SliderValueChanged(float value) {
    DressGame* game = gameC.Get();
    doll::ModelController* doll = game ? game->Doll() : nullptr;
    if (!doll) return;
    const int hue = static_cast<int>(value);  // truncated toward zero
    if (cChoose == "hair")
        game->ChangeHairColor(value);
    else if (cChoose == "top")
        doll->ChangeTopColor(hue);
    else if (cChoose == "fish")
        doll->ChangeFishColor(hue);
}

}  // namespace dress
