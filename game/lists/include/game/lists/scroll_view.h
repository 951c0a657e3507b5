#pragma once
// ScrollView: the strip or grid of item pictures of the studios and mini-games, over the
// engine's scroll view. The page configures it (fields below, or its layout), calls ManualInit
// once, and listens to the four callbacks; the page owns what an item means and which items
// were bought, the list stores nothing.
//
// Nodes: the list node (this component, exactly one of horizontal / vertical on, a raycast
// image so touches in the gaps reach it), "Viewport" (a RectMask2D), "Viewport/Content" (a
// HorizontalLayoutGroup, VerticalLayoutGroup, or GridLayoutGroup when rankCount > 1) and
// optionally a child "choose", the page's selection marker. Items are numbered from 1; -1 is
// no item.
//
// ManualInit builds, places and measures every item at once, whether or not the list is shown
// (measures come from the sprites), and isInitDone is true when it returns. A list that cannot
// build (no items, no content, no matching layout group, both or neither direction) logs one
// line and finishes empty; every later call is then a no-op.
//
// Touch rules (one report per touch at most): a touch on an enabled item is a tap until it has
// moved more than deltaPixel (5 reference pixels, scaled by screen height / 1024); then, with
// canDrag, a movement whose angle from the cross axis (up for a horizontal list, right for a
// vertical one) is below 180 - dragAngle or above dragAngle pulls the item out, anything else
// scrolls. Only items active in the hierarchy and inside the viewport are hit.
//
// Positions given to OnItemBeginDrag are engine screen pixels (origin bottom-left).
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_rect.h"
#include "game/lists/lock_bean.h"
#include "game/lists/scroll_item.h"

namespace ui {

class LoopViewHelper;

enum class StateType : int { None = 0, Click = 1, Drag = 2, Scroll = 3 };

class ScrollView : public engine::ScrollRect, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    COMPONENT(ScrollView, engine::ScrollRect)
  public:
    // Configuration, set by the page or its layout before ManualInit.
    bool canDrag = false;
    bool canScroll = true;
    bool canClick = true;
    std::string texturesName;  // item sprite: name + number, or every "%" replaced by it
    int startIndex = 0;        // sprite number of item 1
    int itemCount = 0;
    bool hasBackground = false;
    engine::SpritePtr defaultBackgrdound;
    engine::Vec2 offset;  // the picture's place on its background
    bool BackgroundDifferent = false;
    std::string BackgroundSpriteName;
    int lockKind = 0;  // kept for the layouts; the list does not read it
    engine::Vec2 lockOffset;
    int rankCount = 1;  // 1: one line; more: grid rows (horizontal) or columns (vertical)
    bool Loop = false;
    std::vector<LockBean> lockBeans;
    // Builds the list when it starts, for layouts that need no page to configure them (previews).
    bool initOnStart = false;
    // Where item, background and lock pictures come from (the game's lookup by default).
    SpriteLookup spriteLookup;

    // State the pages read.
    std::vector<engine::Handle<engine::Node>> loopItems;  // cells in display order
    bool isDrag = false;                                  // a scroll drag is under way
    std::vector<engine::Handle<ScrollItem>> itemList;    // item n is entry n - 1
    float Length = 0;                                     // content length along the list
    float MaxOtherLength = 0;                             // largest item extent across it
    int loadCount = 0;
    bool isAutoScroll = false;
    float scrollSpeed = 0;  // canvas pixels per second
    bool isInitDone = false;
    StateType currentState = StateType::None;
    engine::Vec3 oldTouchPosition;
    int currentItem = -1;
    int lastItem = -1;
    int deltaPixel = 5;
    int dragAngle = 120;

    // (item, previous item): a free item was tapped.
    engine::Event<int, int> OnItemClicked;
    // (item, screen position, previous item): a free item was pulled out.
    engine::Event<int, engine::Vec3, int> OnItemBeginDrag;
    // (list, item, lock rule number): a locked item was tapped or pulled.
    engine::Event<ScrollView*, int, int> OnTriggerLock;
    // (list, previous item): ResetView.
    engine::Event<ScrollView*, int> OnViewReset;

    void ManualInit();
    // None for a number outside 1..itemCount.
    ScrollItem* GetItem(int index) const;
    // After ManualInit frees item `index`; before, takes `index` out of the first
    // CustomerNumber-style list of numbers that holds it (LockStr rules are not affected).
    void UnLock(int index);
    void UnlockAll();
    // One automatic scroll from the far end back to the start over `time` seconds, items not
    // taking taps meanwhile. A list no longer than its viewport, or time <= 0, is put at the
    // start at once. The end enables every item again.
    void ScrollFromEnd(float time);
    void SetItemEnabled(int index, bool isEnabled, bool withGrayChange);
    void SetAllItemsEnabled(bool isEnabled, bool withGrayChange);
    void SetScrollViewEnabled(bool isEnabled);
    void ResetView();
    // Puts the selection marker "choose" on item `index`: found by its name, as a child of the
    // list or of the item that had it, moved under the item, centred and shown. None (and
    // nothing moves) for a list without one or an index outside the list.
    engine::Node* MoveChoose(int index);

    // The item under a screen point (bottom-left origin), or -1.
    int ItemAt(engine::Vec2 screen) const;
    engine::RectTransform* Content() const;
    engine::LayoutGroup* Layout() const;
    // Spacing along the list's axis.
    float AxisSpacing() const;

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnInitializePotentialDrag(engine::PointerEventData& event) override;
    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    bool SetUpLayout();
    void RemovePlaceholders();
    void BuildItems();
    void SizeContent();
    void Click();
    void Pull(const engine::PointerEventData& event);
    // A tap (no pull) or a pull of the current item: to OnTriggerLock when it is locked.
    void Report(const engine::PointerEventData* pull);
    void FinishAutoScroll();
    float DeadZone() const;

    bool layoutReady_ = false;
    bool built_ = false;
    ItemFactory factory_;
};

}  // namespace ui
