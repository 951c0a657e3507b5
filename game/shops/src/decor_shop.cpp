/*
 * Moves the decor shop's chooser between its expanded and collapsed heights and keeps the hub's
 * bin in step with it. ShowChoose does all the moving; the fold handle calls it with the opposite
 * of the current state.
 */
#include "game/shops/decor_shop.h"

#include "engine/ui/rect_transform.h"
#include "game/audio/audio_player.h"
#include "game/home/main_ui.h"
#include "page_kit.h"

namespace shops {

REGISTER_COMPONENT(DecorShop) {
    t.Handler("ShowChoose", &DecorShop::ShowChoose);
    t.Handler("HidePage", &DecorShop::HidePage);
    t.Handler("FoldBtnClick", &DecorShop::FoldBtnClick);
}

std::string DecorShop::TemplateOf(const ShopList& list) const {
    return list.kind == CellKind::Picture ? "singlebg" : "singledecor";
}

void DecorShop::ShowChoose(bool show) {
    static constexpr const char* kParts[3] = {"bg", "alltoggle", "allchoose"};
    expanded_ = show;
    // The heights follow the order of kParts: expanded, "bg" goes to 191, "alltoggle" to 452 and
    // "allchoose" to 402. Index 1 is used again below for the close button.
    const float* ys = show ? kExpanded : kCollapsed;
    for (int i = 0; i < 3; ++i)
        if (auto* rt = engine::RectTransform::Of(ChildAt(GetNode(), kParts[i])))
            rt->anchoredPosition.y = ys[i];
    // The close button rides at the end of the tab row.
    if (auto* rt = engine::RectTransform::Of(ChildAt(GetNode(), "closeBtn")))
        rt->anchoredPosition.y = ys[1];
    // The fold handle's arrow points the way it moves the chooser next.
    if (engine::Node* handle = ChildAt(GetNode(), "alltoggle/foldBtn"))
        handle->SetLocalEulerAngles({0, 0, show ? -90.0f : 90.0f});
    // While the page is not shown, the hub's bin is left as it is.
    if (Shown())
        if (home::MainUI* hub = HubAbove(GetNode()))
            if (engine::Node* bin = hub->BtnDelete.Get()) bin->SetActive(!show);
}

void DecorShop::FoldBtnClick() {
    ui::AudioPlayer::Instance().PlaySound("button");
    ShowChoose(!expanded_);
}

void DecorShop::HidePage() {
    // If the player has already closed the page, this keeps the close from running a second time.
    if (Shown()) closebtnClick();
}

}  // namespace shops
