/*
 * Builds and changes the nodes of one list item: its picture, an optional background cell around
 * it, and an optional lock with a price. ItemFactory::Make creates the bare node, the caller fills
 * in the fields, and AddItem then builds from them, calling AddLock for a locked item. Graying
 * goes through a material made for the item, while MeasuredSize and CellNode tell the list what to
 * lay out.
 */
#include "game/lists/scroll_item.h"

#include <algorithm>

#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/resources/resoureces_searcher.h"
#include "game/resources/resources_manager.h"

namespace ui {

REGISTER_COMPONENT(ItemImage) {}

REGISTER_COMPONENT(ScrollItem) {
    t.Field("itemName", &ScrollItem::itemName);
    t.Field("spritePath", &ScrollItem::spritePath);
    t.Field("isLocked", &ScrollItem::isLocked);
    t.Field("controllEnabled", &ScrollItem::controllEnabled);
    t.Field("lockSprite", &ScrollItem::lockSprite);
    t.Field("ItemOffset", &ScrollItem::ItemOffset);
    t.Field("lockType", &ScrollItem::lockType);
    t.Field("lockOffset", &ScrollItem::lockOffset);
    t.Field("lockPrice", &ScrollItem::lockPrice);
}

namespace {

constexpr const char* kGray = "_Gray";

// Anchors the node at its parent's centre, adding a RectTransform when it has none, so position is
// an offset from that centre.
engine::RectTransform* PlaceAt(engine::Node* node, engine::Vec2 position) {
    auto* rt = engine::RectTransform::Of(node);
    if (!rt) rt = node->AddComponent<engine::RectTransform>();
    node->SetLocalScale(engine::Vec3::One());
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->anchoredPosition = position;
    return rt;
}

// An image of `sprite` at its native size (0 x 0 without one).
template <typename T>
T* NativeImage(engine::Node* node, engine::SpritePtr sprite) {
    // Reuses an image already on the node, so a second call changes the picture instead of
    // stacking components. Without a sprite the node must already have a RectTransform, which
    // PlaceAt provides.
    T* image = node->GetComponent<T>();
    if (!image) image = node->AddComponent<T>();
    image->SetSprite(std::move(sprite));
    if (image->GetSprite())
        image->SetNativeSize();
    else
        engine::RectTransform::Of(node)->sizeDelta = {0, 0};
    return image;
}

}  // namespace

engine::SpritePtr FindItemSprite(const std::string& name) {
    // The game's searcher is used once its ResourcesManager exists; otherwise the sprite is looked
    // up by name, and a failed search is logged.
    if (shell::ResourcesManager::Instance()) return shell::ResourecesSearcher::Instance().GetSprite(name);
    engine::SpritePtr sprite;
    if (!engine::AssignSpriteByName(sprite, name)) engine::Log::Warning("item lists: no sprite '" + name + "'");
    return sprite;
}

ScrollItem* ItemFactory::Make(engine::Node* content, const std::string& name) const {
    engine::Node* node = content->CreateChild(name);
    node->AddComponent<engine::RectTransform>();
    auto* item = node->AddComponent<ScrollItem>();
    item->itemName = name;
    return item;
}

void ScrollItem::AddItem(engine::Node* parent, const SpriteLookup& sprites) {
    engine::Node* node = GetNode();
    engine::Node* holder = parent;
    // With a background the cell becomes the child of the content and the picture hangs inside it,
    // so the cell must exist before the picture is moved. A background kept from an earlier call
    // is used again.
    if (defaultBackground || background_.Get()) {
        engine::Node* cell = background_.Get();
        if (!cell) {
            cell = parent->CreateChild("itembg");
            background_ = cell->GetHandle();
        }
        PlaceAt(cell, {0, 0});
        NativeImage<engine::Image>(cell, defaultBackground);
        holder = cell;
    }
    if (node->GetParent() != holder) node->SetParent(holder, false);
    node->SetName(itemName);
    PlaceAt(node, ItemOffset);
    ItemImage* picture = NativeImage<ItemImage>(node, sprites ? sprites(spritePath) : nullptr);
    // Each item gets its own material, so graying one leaves the others alone.
    picture->SetSharedMaterial(engine::Material::Create(engine::Material::kGrayShader, itemName));
    material = picture->GetMaterialForRendering();
    // The scale runs against the name: 1 is full colour and 0 is gray, as ToColor and ToGray set
    // it.
    material->SetFloat(kGray, 1);
    if (isLocked) AddLock(node, sprites);
    isInitDone = true;
}

void ScrollItem::AddLock(engine::Node* item, const SpriteLookup& sprites) {
    if (!item) return;
    engine::Node* lock = item->FindChild("lock");
    if (!lock) lock = item->CreateChild("lock");
    PlaceAt(lock, lockOffset);
    auto* picture = NativeImage<engine::Image>(lock, sprites && !lockSprite.empty() ? sprites(lockSprite) : nullptr);
    // The lock does not catch raycasts, so a tap on it can reach the item's picture.
    picture->raycastTarget = false;
    if (lockPrice <= 0) return;
    engine::Node* label = lock->FindChild("price");
    if (!label) label = lock->CreateChild("price");
    // A plate left of the lock, inside the cell; digits only, so it reads the same in every
    // language.
    const float left = picture->NativeSize().x / 2 + 38;
    PlaceAt(label, {-left, 0});
    auto* plate = NativeImage<engine::Image>(label, sprites ? sprites("item_price") : nullptr);
    plate->raycastTarget = false;
    engine::Node* digits = label->FindChild("txt");
    if (!digits) digits = label->CreateChild("txt");
    PlaceAt(digits, {0, 2})->sizeDelta = {72, 34};
    auto* text = digits->GetComponent<engine::Text>();
    if (!text) text = digits->AddComponent<engine::Text>();
    text->SetText(std::to_string(lockPrice));
    text->fontSize = 22;
    text->color = engine::Color::Bytes(0x7a, 0x3e, 0x00);
    text->alignment = static_cast<int>(engine::TextAnchor::MiddleCenter);
    text->raycastTarget = false;
}

void ScrollItem::Unlock() {
    if (!isLocked) return;
    isLocked = false;
    // The list numbers its lock rules from 1, so 0 means no rule.
    lockType = 0;
    // Destroyed at once, so a LockNode call right after finds nothing; the price goes with it as a
    // child of the lock.
    if (engine::Node* lock = LockNode()) engine::DestroyImmediate(lock);
}

void ScrollItem::ToGray() {
    if (material) material->SetFloat(kGray, 0);
}

void ScrollItem::ToColor() {
    if (material) material->SetFloat(kGray, 1);
}

float ScrollItem::Gray() const {
    return material ? material->GetFloat(kGray, 1) : 1;
}

void ScrollItem::ChangeBackground(const std::string& path, const SpriteLookup& sprites) {
    engine::Node* cell = background_.Get();
    if (!cell) {
        engine::Log::Warning(itemName + ": has no background to change");
        return;
    }
    // An empty path brings back defaultBackground.
    NativeImage<engine::Image>(cell, path.empty() ? defaultBackground : (sprites ? sprites(path) : nullptr));
}

// The node that the content's layout places: the background when there is one, else the item
// itself.
engine::Node* ScrollItem::CellNode() const {
    engine::Node* cell = background_.Get();
    return cell ? cell : GetNode();
}

engine::Vec2 ScrollItem::MeasuredSize(bool horizontal) const {
    const ItemImage* picture = Picture();
    engine::Vec2 size = picture ? picture->NativeSize() : engine::Vec2{};
    if (engine::Node* cell = background_.Get()) {
        const auto* image = cell->GetComponent<engine::Image>();
        const engine::Vec2 back = image ? image->NativeSize() : engine::Vec2{};
        // The larger one along the list wins with both its sides: for a horizontal list a 100 x
        // 200 picture on a 120 x 150 background gives 120 x 150.
        if (horizontal ? back.x > size.x : back.y > size.y) size = back;
    }
    return size;
}

ItemImage* ScrollItem::Picture() const {
    return GetNode()->GetComponent<ItemImage>();
}

engine::Node* ScrollItem::LockNode() const {
    return GetNode()->FindChild("lock");
}

void ScrollItem::OnDestroy() {
    material.reset();
}

}  // namespace ui
