/*
 * Gives the shop pages their node lookups, child updates, slides and gold page. The setters go
 * through ChildAt and quietly skip a missing node or component, so a layout may leave out optional
 * parts. Callers reach the hub by climbing the parents, and the tank through the hub. SlidePage
 * hands its tween back, and the caller must store it so that the next slide can stop it.
 */
#include "page_kit.h"

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/home/main_game.h"
#include "game/home/main_ui.h"
#include "game/language/language_manager.h"
#include "game/pages/ad_page_ui.h"
#include "game/pages/ui_manager.h"
#include "game/resources/resources_manager.h"
#include "game/resources/resoureces_searcher.h"

namespace shops {

// The children are added to what the page already holds, so a second call would double them;
// ShopPage guards this with its built_ flag. On failure the page is left unchanged.
bool FillFromTemplate(engine::Node* page, const std::string& templateName) {
    shell::ResourcesManager* resources = shell::ResourcesManager::Instance();
    shell::ObjectPtr object = resources ? resources->GetObject(templateName) : nullptr;
    if (!object || !object->IsTemplate()) {
        engine::Log::Error("shops: the page template '" + templateName + "' is not loaded");
        return false;
    }
    const engine::Node& source = *object->nodeTemplate;
    for (size_t i = 0; i < source.GetChildCount(); ++i)
        engine::Instantiate(*source.GetChild(i), page);
    return true;
}

// The search starts at the node itself and ends at the nearest hub, or with null past the root.
home::MainUI* HubAbove(const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->GetParent())
        if (auto* hub = n->GetComponent<home::MainUI>()) return hub;
    return nullptr;
}

home::MainGame* TankOf(home::MainUI* hub) {
    return hub ? hub->gameC.Get() : nullptr;
}

engine::Node* ChildAt(const engine::Node* root, std::string_view path) {
    return root ? root->Find(path) : nullptr;
}

void SetActiveAt(const engine::Node* root, std::string_view path, bool active) {
    if (engine::Node* node = ChildAt(root, path)) node->SetActive(active);
}

void SetTextAt(const engine::Node* root, std::string_view path, const std::string& text) {
    engine::Node* node = ChildAt(root, path);
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

void SetLabelAt(const engine::Node* root, std::string_view path, std::string_view key) {
    if (engine::Node* node = ChildAt(root, path)) ui::LanguageManager::Instance().SetTxt(node, key);
}

void SetSpriteAt(const engine::Node* root, std::string_view path, const std::string& sprite,
                 bool nativeSize) {
    engine::Node* node = ChildAt(root, path);
    auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    image->SetSprite(shell::ResourecesSearcher::Instance().GetSprite(sprite));
    // The size is taken after the new sprite is set, otherwise it would come from the old picture.
    if (nativeSize) image->SetNativeSize();
}

engine::Tween SlidePage(engine::Node* page, engine::Tween& previous, float x,
                        std::function<void()> done) {
    // The old slide is stopped before anything else, even if the page has no rect transform. Two
    // live slides would both write the same x, and the old one's completion could still run.
    previous.Kill();
    auto* rt = page ? engine::RectTransform::Of(page) : nullptr;
    if (!rt) return {};
    engine::Tween slide = engine::DOAnchorPosX(rt, x, kSlideSeconds);
    slide.SetEase(engine::Ease::OutQuad);
    if (done) slide.OnComplete(std::move(done));
    return slide;
}

void OpenGoldShortPage(home::MainUI* hub) {
    if (!hub) return;
    // The hub's parent serves as the canvas; a hub without a parent carries the page itself.
    engine::Node* canvas =
        hub->GetNode()->GetParent() ? hub->GetNode()->GetParent() : hub->GetNode();
    ui::ADPageUI* page = ui::UIManager::Instance().showAdPage(canvas);
    if (!page) return;
    // The page may close after the hub is gone, so the callback holds a handle and drops the
    // amount when the hub no longer resolves.
    page->onADPageClosed = [h = engine::Handle<home::MainUI>(hub)](int amount) {
        if (home::MainUI* live = h.Get()) live->GenerateGold(amount);
    };
}

float CanvasHeight(const engine::Node* page) {
    // Both steps up can be missing, in which case the height is 0.
    const engine::Node* canvas =
        page && page->GetParent() ? page->GetParent()->GetParent() : nullptr;
    auto* rt = canvas ? engine::RectTransform::Of(canvas) : nullptr;
    return rt ? rt->GetRect().h : 0;
}

}  // namespace shops
