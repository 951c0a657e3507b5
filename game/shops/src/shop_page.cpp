/*
 * Builds a tabbed shop page on first use and slides it in and out. ShowShopPage makes sure the
 * template and the cells exist, refreshes the counts and starts the slide; closing starts the
 * opposite slide and gives the hub its buttons back at once. Derived pages supply the lists and
 * may hook into layout, showing, tab changes and closing. Two flags carry the state: built_ keeps
 * the content from being made twice, and shown_ tells whether the page is meant to be open, even
 * while a slide is running.
 */
#include "game/shops/shop_page.h"

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "game/audio/audio_player.h"
#include "game/home/main_ui.h"
#include "game/shops/fish_item.h"
#include "page_kit.h"

namespace shops {

REGISTER_COMPONENT(ShopPage) {
    t.Field("layout", &ShopPage::layout);
    t.Handler("ShowShopPage", &ShopPage::ShowShopPage);
    t.Handler("RefreshCount", &ShopPage::RefreshCount);
    t.Handler("MainToggleChanged", &ShopPage::MainToggleChanged);
    t.Handler("closebtnClick", &ShopPage::closebtnClick);
}

std::string ShopPage::TemplateOf(const ShopList&) const {
    return "single";
}

std::string_view ShopPage::HaveLabel(const ShopList&) const {
    return "bought";
}

// Returns true at once when the content exists. A template that is not loaded leaves built_ false,
// so the next opening tries again.
bool ShopPage::EnsureBuilt() {
    if (built_) return true;
    engine::Node* page = GetNode();
    if (!FillFromTemplate(page, layout)) return false;
    built_ = true;
    // A list gets half of the canvas height less the margin, and Arrange places the other parts
    // from that same height.
    const float listHeight = CanvasHeight(page) * 0.5f - kListMargin;
    if (engine::Node* lists = page->Find("allchoose"))
        for (size_t i = 0; i < lists->GetChildCount(); ++i)
            if (auto* rt = engine::RectTransform::Of(lists->GetChild(i)))
                rt->sizeDelta = {kListWidth, listHeight};
    Arrange(listHeight);
    for (const ShopList& list : Lists()) BuildList(list);
    // The first tab is the one that shows; the toggles say so once the page is built.
    if (!Lists().empty()) {
        // The toggles, the list nodes and the tab names are matched by node name, so the three
        // must agree in the layout.
        const std::string first(Lists().front().tab);
        if (engine::Node* toggles = page->Find("alltoggle"))
            for (size_t i = 0; i < toggles->GetChildCount(); ++i) {
                engine::Node* node = toggles->GetChild(i);
                if (auto* toggle = node->GetComponent<engine::Toggle>())
                    toggle->SetIsOnWithoutNotify(node->GetName() == first);
                SetLabelAt(node, "txt", "tab_" + node->GetName());
            }
        ShowTab(first);
    }
    return true;
}

// Fills one tab with copies of its cell template. When the content node or the template is
// missing, this list is logged and skipped while the others are still built.
void ShopPage::BuildList(const ShopList& list) {
    engine::Node* page = GetNode();
    const std::string tab(list.tab);
    engine::Node* content = page->Find("allchoose/" + tab + "/Viewport/Content");
    engine::Node* single = page->Find(TemplateOf(list));
    if (single) SetLabelAt(single, "have/txt", HaveLabel(list));
    if (!content || !single) {
        engine::Log::Error("shops: " + layout + " has no list '" + tab + "' or cell template");
        return;
    }
    if (auto* rt = engine::RectTransform::Of(content))
        rt->sizeDelta = {kListWidth, list.contentHeight};
    // InfoType drops one trailing underscore. Prefix "a_" gives type "a", and cell 3 is named
    // "a_3", the very key InitializedDress rebuilds for its count.
    const std::string type(InfoType(list));
    for (int n = 1; n <= list.count; ++n) {
        engine::Node* cell = engine::Instantiate(*single, content);
        cell->SetLocalScale(engine::Vec3::One());
        // The name is set before the cell is initialized and must keep this form, because FishItem
        // later uses it as its preference key.
        cell->SetName(std::string(list.cellPrefix) + std::to_string(n));
        auto* item = cell->GetComponent<FishItem>();
        // A template that already carries the component keeps it; otherwise one is added, so the
        // steps below can rely on it.
        if (!item) item = cell->AddComponent<FishItem>();
        SetSpriteAt(cell, "main", std::string(list.picturePrefix) + std::to_string(n));
        switch (list.kind) {
            case CellKind::Fish:
                item->InitiaLizedFish(n);
                break;
            case CellKind::Item:
                item->InitializedDress(type, n);
                // Only the sea creatures have names; decor cells show their picture alone.
                if (ChildAt(cell, "name")) SetLabelAt(cell, "name", type + std::to_string(n));
                break;
            case CellKind::Picture:
                item->InitializedBG(type, n);
                break;
        }
        // The copy is switched on explicitly, since the template cell may itself be inactive.
        cell->SetActive(true);
        cells_.emplace_back(item);
    }
}

FishItem* ShopPage::Cell(const std::string& name) const {
    // Cells are held by handle, so one that has been destroyed is passed over.
    for (const auto& handle : cells_)
        if (FishItem* item = handle.Get(); item && item->GetNode()->GetName() == name) return item;
    return nullptr;
}

void ShopPage::ShowTab(const std::string& tab) {
    if (engine::Node* lists = GetNode()->Find("allchoose"))
        for (size_t i = 0; i < lists->GetChildCount(); ++i)
            lists->GetChild(i)->SetActive(lists->GetChild(i)->GetName() == tab);
}

void ShopPage::ShowShopPage() {
    if (!EnsureBuilt()) return;
    engine::Node* page = GetNode();
    RefreshCount();
    // The page jumps to its outer position only when it was closed. A repeated call on an open
    // page slides on from where it stands.
    if (!shown_) {
        if (auto* rt = engine::RectTransform::Of(page)) rt->anchoredPosition.x = kPageOut;
    }
    shown_ = true;
    page->SetActive(true);
    BeforeShow();
    slide_ = SlidePage(page, slide_, kPageIn);
}

void ShopPage::RefreshCount() {
    for (const auto& handle : cells_)
        if (FishItem* item = handle.Get()) item->RefreshCount();
}

void ShopPage::MainToggleChanged(engine::Node* toggle) {
    auto* widget = toggle ? toggle->GetComponent<engine::Toggle>() : nullptr;
    if (!widget) return;
    // Switching tabs also reports the toggle that goes off; only the one now on may play the sound
    // and change the list.
    if (!widget->GetIsOn()) return;
    ui::AudioPlayer::Instance().PlaySound("button");
    ShowTab(toggle->GetName());
    TabShown();
}

void ShopPage::closebtnClick() {
    // A second tap during the closing slide ends here, so the sound, the hub's buttons and
    // AfterClose are not repeated.
    if (!shown_) return;
    ui::AudioPlayer::Instance().PlaySound("button");
    shown_ = false;
    engine::Node* page = GetNode();
    // The page is hidden only once it has slid out, and only if shown_ is still false. Opening it
    // again kills this slide, and the flag test also protects a reopened page.
    slide_ = SlidePage(page, slide_, kPageOut, [h = engine::Handle<engine::Node>(page), this] {
        // Bound to the page's rect transform: it runs only while the page (and so this
        // component) is alive.
        if (engine::Node* p = h.Get(); p && !shown_) p->SetActive(false);
    });
    if (home::MainUI* hub = HubAbove(page)) hub->ShowBtn(true);
    AfterClose();
}

}  // namespace shops
