#pragma once
// One item of an item list (ScrollView): its picture, optional background cell and lock picture.
//
// Nodes, under the list's content:
//   "itembg" (only with a background: an image of the background at its native size)
//     "Item_<n>" (ScrollItem + ItemImage: the picture at its native size, own grey material)
//       "lock"   (only while locked: the rule's lock picture at lockOffset)
//         "price" (only with a price: a plate "item_price" left of the lock, the gold in "txt")
// The page finds the lock by its name "lock"; it is never assumed to be the first child.
//
// Grey: the picture's own material uses the "Customer/Gray" effect, "_Gray" 1 = colour, 0 = grey.
// Locked items are not greyed.
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace ui {

using SpriteLookup = std::function<engine::SpritePtr(const std::string&)>;

// The game's lookup (ResourecesSearcher) while a ResourcesManager runs, else the sprites the
// layouts resolve (a preview); none, logged, for a name neither knows.
engine::SpritePtr FindItemSprite(const std::string& name);

// The picture of an item. Our masks clip geometry and make no copy of the material, so the
// material this image draws with is its own one: the grey switch reaches the drawn picture.
class ItemImage : public engine::Image {
    COMPONENT(ItemImage, engine::Image)
  public:
    const engine::MaterialPtr& GetMaterialForRendering() { return GetMaterial(); }
};

class ScrollItem : public engine::Component {
    COMPONENT(ScrollItem, engine::Component)
  public:
    engine::SpritePtr defaultBackground;  // with a background: the cell's picture
    std::string itemName;                  // "Item_<n>"
    std::string spritePath;                // the picture's sprite name
    engine::Handle<engine::Node> content;  // the list's content node
    bool isLocked = false;
    bool controllEnabled = true;  // taps and pulls are accepted
    std::string lockSprite;
    engine::Vec2 ItemOffset;  // the picture's place on its background
    bool isInitDone = false;
    int lockType = 0;  // the 1-based number of the rule that locked it, 0 while free
    engine::Vec2 lockOffset;
    int lockPrice = 0;  // the locking rule's price, 0 for none
    engine::MaterialPtr material;  // the picture's own grey-able material

    // Places the item under `parent` (through its "itembg" cell when it has a background) and
    // builds its picture and, when locked, its lock. Missing sprites leave the picture empty and
    // measuring 0 x 0 (the lookup logs them).
    void AddItem(engine::Node* parent, const SpriteLookup& sprites);
    // Lays the lock picture of lockSprite over `item`, named "lock".
    void AddLock(engine::Node* item, const SpriteLookup& sprites);
    // Frees the item: isLocked false and lockType 0 always, then the "lock" node goes if there.
    void Unlock();
    void ToGray();
    void ToColor();
    // Puts sprite `path` on the background cell, or the default background for "".
    void ChangeBackground(const std::string& path, const SpriteLookup& sprites);

    // The node the list places and recycles: "itembg" with a background, else the item itself.
    engine::Node* CellNode() const;
    // The measured extent along the list: the picture, or with a background the wider
    // (horizontal) or taller (vertical) of picture and background, in canvas pixels.
    engine::Vec2 MeasuredSize(bool horizontal) const;
    ItemImage* Picture() const;
    engine::Node* LockNode() const;
    // The picture's "_Gray" (1 colour, 0 grey).
    float Gray() const;

  protected:
    void OnDestroy() override;

  private:
    engine::Handle<engine::Node> background_;
};

// Makes a fresh item node (a RectTransform and a ScrollItem), not yet placed.
class ItemFactory {
  public:
    ScrollItem* Make(engine::Node* content, const std::string& name) const;
};

}  // namespace ui
