/*
 * Lets the player drag a placed decoration, drop it in front of or behind its siblings by depth
 * order, or offer it for sale. Beginning a drag starts the preset tween, lifts the sorting order
 * and tells the hub which node was chosen; ending it undoes the lift and restacks the container.
 * The trigger callbacks keep isdelete in step with contact with "DeleteBtn", and EndDrag reads it
 * to decide whether to open the sell page.
 */
#include "game/home/dress_tip.h"

#include <charconv>

#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_preset.h"
#include "game/home/decor_data.h"
#include "game/home/main_ui.h"
#include "game/audio/audio_player.h"

namespace home {

ItemName SplitItemName(std::string_view name) {
    ItemName parts;
    const size_t cut = name.find('_');
    parts.type = std::string(name.substr(0, cut));
    if (cut == std::string_view::npos) return parts;
    const std::string_view digits = name.substr(cut + 1);
    int n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The number counts only if the whole rest of the name was read: "coral_12" gives 12, while
    // "coral_12a", "coral_" and a value too large for int keep the default number.
    if (error == std::errc() && end == digits.data() + digits.size()) parts.number = n;
    return parts;
}

REGISTER_COMPONENT(dressTip) {
    t.Field("isdelete", &dressTip::isdelete);
}

void dressTip::Awake() {
    if (engine::Engine* e = engine::Engine::Current())
        gameUI = engine::Handle<MainUI>(e->Scenes().FindObjectOfType<MainUI>(true));
    if (auto* drag = GetComponent<engine::SpriteDrag>()) {
        drag->onPreBeginDrag.Add(this, &dressTip::BeginDrag);
        drag->onEndDrag.Add(this, &dressTip::EndDrag);
    }
}

void dressTip::BeginDrag(engine::SpriteDrag* /*drag*/) {
    if (auto* preset = GetComponent<engine::TweenPreset>()) preset->DOPlay();
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = kLiftedOrder;
    if (MainUI* hub = gameUI.Get()) {
        hub->HideDecorChoose();
        hub->RecordChooseTrans(GetNode());
    }
}

void dressTip::EndDrag(engine::SpriteDrag* /*drag*/) {
    engine::Node* node = GetNode();
    ui::AudioPlayer::Instance().PlaySound("put");
    if (auto* preset = GetComponent<engine::TweenPreset>()) preset->DOPause();
    // Pausing the preset leaves it wherever it had got to, so the scale is put back by hand.
    node->SetLocalScale(engine::Vec3::One());
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = kRestingOrder;
    // This must come before Restack, which derives depth from child order: as the last of five
    // children the dropped item gets z = 4 x kDepthStep.
    node->SetAsLastSibling();
    Restack(node->GetParent());
    if (isdelete)
        if (MainUI* hub = gameUI.Get()) hub->ShowSellPage(node, PriceOf(node->GetName()));
}

void dressTip::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other && other->GetNode()->GetName() == "DeleteBtn") isdelete = true;
}

void dressTip::OnTriggerExit2D(engine::Collider2D* other) {
    if (other && other->GetNode()->GetName() == "DeleteBtn") isdelete = false;
}

void dressTip::Restack(engine::Node* container) {
    // An item without a parent has no siblings to order.
    if (!container) return;
    for (size_t i = 0; i < container->GetChildCount(); ++i) {
        engine::Node* child = container->GetChild(i);
        engine::Vec3 p = child->GetLocalPosition();
        p.z = kDepthStep * static_cast<float>(i);
        child->SetLocalPosition(p);
    }
}

int dressTip::PriceOf(const std::string& itemName) {
    const ItemName parts = SplitItemName(itemName);
    // A name whose type is not in the price table is priced at 0.
    return DecorData::Instance().GetDecorPrice(parts.type, parts.number);
}

}  // namespace home
