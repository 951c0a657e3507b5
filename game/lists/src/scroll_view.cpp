/*
 * Builds a strip or grid of items from the configured fields, sizes the content to fit, and then
 * serves calls on single items by number. ManualInit drives the build in a fixed order:
 * SetUpLayout checks and prepares the nodes, BuildItems fills itemList, and SizeContent measures
 * those items and fills loopItems, after which an endless list gets its LoopViewHelper.
 * ScrollFromEnd starts an automatic run that Update advances and FinishAutoScroll ends. UnLock and
 * UnlockAll work on the lock rules until isInitDone is set, and on the built items from then on.
 */
#include "game/lists/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "game/lists/loop_view_helper.h"

namespace ui {

REGISTER_COMPONENT(ScrollView) {
    t.Field("canDrag", &ScrollView::canDrag);
    t.Field("canScroll", &ScrollView::canScroll);
    t.Field("canClick", &ScrollView::canClick);
    t.Field("texturesName", &ScrollView::texturesName);
    t.Field("startIndex", &ScrollView::startIndex);
    t.Field("itemCount", &ScrollView::itemCount);
    t.Field("hasBackground", &ScrollView::hasBackground);
    t.CustomField(
        "defaultBackgrdound", [](const ScrollView& v) { return engine::SpriteFieldName(v.defaultBackgrdound); },
        [](ScrollView& v, const std::string& name) { return engine::AssignSpriteByName(v.defaultBackgrdound, name); },
        [](const ScrollView& from, ScrollView& to) { to.defaultBackgrdound = from.defaultBackgrdound; });
    t.Field("offset", &ScrollView::offset);
    t.Field("BackgroundDifferent", &ScrollView::BackgroundDifferent);
    t.Field("BackgroundSpriteName", &ScrollView::BackgroundSpriteName);
    t.Field("lockKind", &ScrollView::lockKind);
    t.Field("lockOffset", &ScrollView::lockOffset);
    t.Field("rankCount", &ScrollView::rankCount);
    t.Field("Loop", &ScrollView::Loop);
    // Stored as JSON text; when the text is rejected, the rules already in the list stay as they
    // were.
    t.CustomField(
        "lockBeans", [](const ScrollView& v) { return LockBeansToJson(v.lockBeans); },
        [](ScrollView& v, const std::string& json) { return LockBeansFromJson(json, v.lockBeans); },
        [](const ScrollView& from, ScrollView& to) { to.lockBeans = from.lockBeans; });
    t.Field("deltaPixel", &ScrollView::deltaPixel);
    t.Field("dragAngle", &ScrollView::dragAngle);
    t.Field("initOnStart", &ScrollView::initOnStart);
}

namespace {

// texturesName + number, or every "%" replaced by the number.
std::string NumberedName(const std::string& pattern, int number) {
    const std::string digits = std::to_string(number);
    // Without a "%" the number goes at the end: "cake" and 3 give "cake3", while "cake_%_b" gives
    // "cake_3_b".
    if (pattern.find('%') == std::string::npos) return pattern + digits;
    std::string out;
    for (char c : pattern) {
        if (c == '%')
            out += digits;
        else
            out += c;
    }
    return out;
}

}  // namespace

void ScrollView::Awake() {
    ScrollRect::Awake();
    if (!spriteLookup) spriteLookup = FindItemSprite;
}

void ScrollView::Start() {
    // A page that called ManualInit earlier wins; without the test of built_ the second call would
    // log a warning.
    if (initOnStart && !built_) ManualInit();
}

engine::RectTransform* ScrollView::Content() const {
    return content.Get();
}

engine::LayoutGroup* ScrollView::Layout() const {
    engine::RectTransform* c = Content();
    if (!c) return nullptr;
    engine::Node* node = c->GetNode();
    // The kind of layout group must agree with rankCount and the direction; one of another kind on
    // the content is not found, and SetUpLayout then fails.
    if (rankCount > 1) return node->GetComponent<engine::GridLayoutGroup>();
    if (horizontal) return node->GetComponent<engine::HorizontalLayoutGroup>();
    return node->GetComponent<engine::VerticalLayoutGroup>();
}

float ScrollView::AxisSpacing() const {
    engine::LayoutGroup* layout = Layout();
    if (auto* grid = dynamic_cast<engine::GridLayoutGroup*>(layout)) return horizontal ? grid->spacing.x : grid->spacing.y;
    if (auto* line = dynamic_cast<engine::HorizontalOrVerticalLayoutGroup*>(layout)) return line->spacing;
    return 0;
}

bool ScrollView::SetUpLayout() {
    if (layoutReady_) return true;
    const std::string& name = GetNode()->GetName();
    if (horizontal == vertical) {
        engine::Log::Error("ScrollView " + name + ": exactly one of horizontal and vertical must be on");
        return false;
    }
    if (!viewport.Get())
        if (engine::Node* v = GetNode()->FindChild("Viewport")) viewport = engine::Handle<engine::RectTransform>(engine::RectTransform::Of(v));
    if (!content.Get())
        if (engine::RectTransform* v = viewport.Get())
            if (engine::Node* c = v->GetNode()->FindChild("Content"))
                content = engine::Handle<engine::RectTransform>(engine::RectTransform::Of(c));
    engine::RectTransform* c = Content();
    if (!c) {
        engine::Log::Error("ScrollView " + name + ": no \"Viewport/Content\" node to hold the items");
        return false;
    }
    if (engine::RectTransform* v = viewport.Get()) v->pivot = {0.5f, 0.5f};
    // The content is pinned to the start of the list and stretched across it. So position 0 is the
    // start, and the far end is at a negative x or a positive y, which ScrollFromEnd, Update and
    // LoopViewHelper rely on.
    if (horizontal) {
        c->anchorMin = {0, 0};
        c->anchorMax = {0, 1};
        c->pivot = {0, 0.5f};
        c->sizeDelta.y = 0;
    } else {
        c->anchorMin = {0, 1};
        c->anchorMax = {1, 1};
        c->pivot = {0.5f, 1};
        c->sizeDelta.x = 0;
    }
    c->anchoredPosition = {0, 0};
    if (rankCount <= 0) {
        engine::Log::Error("ScrollView " + name + ": rankCount must be 1 or more");
        return false;
    }
    engine::LayoutGroup* layout = Layout();
    if (!layout) {
        engine::Log::Error("ScrollView " + name + ": the content has no " +
                           (rankCount > 1 ? "GridLayoutGroup" : horizontal ? "HorizontalLayoutGroup" : "VerticalLayoutGroup"));
        return false;
    }
    layout->childAlignment = static_cast<int>(horizontal ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::UpperCenter);
    // LoopViewHelper shifts the content by a cell and its spacing; padding does not travel with
    // the cells and would leave a gap at the ends.
    if (Loop) layout->padding = {};
    if (auto* grid = dynamic_cast<engine::GridLayoutGroup*>(layout)) {
        grid->constraint = static_cast<int>(horizontal ? engine::GridConstraint::FixedRowCount : engine::GridConstraint::FixedColumnCount);
        grid->constraintCount = rankCount;
        // A horizontal grid fills its rows column by column, a vertical one row by row.
        grid->startAxis = static_cast<int>(horizontal ? engine::GridAxis::Vertical : engine::GridAxis::Horizontal);
    }
    layoutReady_ = true;
    return true;
}

void ScrollView::ManualInit() {
    const std::string& name = GetNode()->GetName();
    if (built_) {
        engine::Log::Warning("ScrollView " + name + ": ManualInit runs once; this call is ignored");
        return;
    }
    // Set before the work, so a list that fails to build is not built by a later call either.
    built_ = true;
    // The build calls spriteLookup, which Awake fills in; a list that is not yet active may get
    // here first.
    if (!spriteLookup) Awake();
    if (!SetUpLayout()) {
        engine::Log::Error("ScrollView " + name + ": the list stays empty");
    } else if (itemCount <= 0) {
        engine::Log::Warning("ScrollView " + name + ": itemCount is " + std::to_string(itemCount) + ", the list stays empty");
        // Empty means empty on screen too: the layout's placeholders go and the content is 0 long.
        RemovePlaceholders();
        Content()->SetSizeWithCurrentAnchors(horizontal ? engine::RectAxis::Horizontal : engine::RectAxis::Vertical, 0);
    } else {
        BuildItems();
        // Needs the finished items, because it measures their pictures; the loop helper in turn
        // needs the loopItems filled here.
        SizeContent();
        if (Loop) {
            if (rankCount != 1) {
                engine::Log::Warning("ScrollView " + name + ": an endless list is one line only; this grid does not loop");
            } else {
                LoopViewHelper* loop = GetNode()->GetComponent<LoopViewHelper>();
                if (!loop) loop = GetNode()->AddComponent<LoopViewHelper>();
                loop->Attach(this);
            }
        }
    }
    // Also set for a list that stayed empty: the build is over, and UnLock now looks for items
    // instead of editing rules.
    isInitDone = true;
}

void ScrollView::RemovePlaceholders() {
    // The layout's placeholder items go at once, before the real ones arrive.
    engine::Node* holder = Content()->GetNode();
    while (holder->GetChildCount() > 0) engine::DestroyImmediate(holder->GetChild(holder->GetChildCount() - 1));
}

void ScrollView::BuildItems() {
    engine::Node* holder = Content()->GetNode();
    RemovePlaceholders();
    const std::string owner = "ScrollView " + GetNode()->GetName();
    // Must come before the Locks calls below, as a LockStr rule has no numbers until its text is
    // parsed.
    for (LockBean& bean : lockBeans) bean.ParseLockStr(owner);
    for (LockBean& bean : lockBeans)
        for (int n : bean.lockType == LockType::LockStr ? bean.strNums : std::vector<int>{})
            if (n < 1 || n > itemCount)
                engine::Log::Warning(owner + ": lock number " + std::to_string(n) + " names no item of " +
                                     std::to_string(itemCount));

    itemList.reserve(static_cast<size_t>(itemCount));
    for (int i = 0; i < itemCount; ++i) {
        const int n = i + 1;
        // Sprite numbers start at startIndex, item numbers at 1: with startIndex 5, item 1 shows
        // sprite 5 and item 3 sprite 7.
        const int s = i + startIndex;
        ScrollItem* item = factory_.Make(holder, "Item_" + std::to_string(n));
        item->spritePath = NumberedName(texturesName, s);
        item->content = holder->GetHandle();
        if (hasBackground) {
            // The background is either numbered like the picture or one shared sprite. When it is
            // missing, the item is still built, without a background cell.
            item->defaultBackground = BackgroundDifferent ? spriteLookup(NumberedName(BackgroundSpriteName, s)) : defaultBackgrdound;
            if (!item->defaultBackground)
                engine::Log::Warning(owner + ": item " + std::to_string(n) + " has no background picture");
            item->ItemOffset = offset;
        }
        // There is no break, so the last matching rule decides. With the rules EvenNumber and
        // AfterNumber with lockIndex 3, item 2 gets lockType 1 and item 4 gets 2, the rule's place
        // counted from 1.
        for (size_t r = 0; r < lockBeans.size(); ++r) {
            if (!lockBeans[r].Locks(n)) continue;
            item->isLocked = true;
            item->lockType = static_cast<int>(r) + 1;
            item->lockSprite = lockBeans[r].lockSprite;
            item->lockOffset = lockOffset;
            item->lockPrice = lockBeans[r].price;
        }
        // AddItem reads the fields set above, so they must be complete by now.
        item->AddItem(holder, spriteLookup);
        itemList.push_back(engine::Handle<ScrollItem>(item));
    }
}

void ScrollView::SizeContent() {
    engine::LayoutGroup* layout = Layout();
    Length = 0;
    MaxOtherLength = 0;
    loadCount = 0;
    const int along = horizontal ? 0 : 1;
    // Three items 100 long with spacing 10 and padding 5 at both ends: 3 x 110 is 330, less the
    // spacing after the last item 320, plus the padding 330.
    if (rankCount == 1) {
        const float spacing = AxisSpacing();
        for (const auto& handle : itemList) {
            const engine::Vec2 size = handle.Get()->MeasuredSize(horizontal);
            Length += spacing + (along == 0 ? size.x : size.y);
            MaxOtherLength = std::max(MaxOtherLength, along == 0 ? size.y : size.x);
            ++loadCount;
        }
        Length -= spacing;
        Length += static_cast<float>(horizontal ? layout->padding.Horizontal() : layout->padding.Vertical());
    } else {
        // The cast holds because Layout returns a GridLayoutGroup for a rankCount above 1, and
        // SetUpLayout has refused 0 and below.
        auto* grid = static_cast<engine::GridLayoutGroup*>(layout);
        // Every cell takes the size of the first item that has a picture.
        engine::Vec2 cell;
        for (const auto& handle : itemList) {
            cell = handle.Get()->MeasuredSize(horizontal);
            ++loadCount;
            // Items that measure 0 are passed over; if all of them do, the cell is 0 x 0.
            if (cell.x > 0 && cell.y > 0) break;
        }
        grid->cellSize = cell;
        MaxOtherLength = along == 0 ? cell.y : cell.x;
        // Rounded up, so a partly filled line counts: 10 items with rankCount 3 give (10 + 2) / 3
        // = 4 lines.
        const int lines = (itemCount + rankCount - 1) / rankCount;
        Length = (along == 0 ? cell.x : cell.y) * static_cast<float>(lines);
        if (horizontal)
            Length += grid->spacing.x * static_cast<float>(lines - 1) + static_cast<float>(layout->padding.Horizontal());
        else  // the vertical grid keeps one spacing line more, below its last row
            Length += grid->spacing.y * static_cast<float>(lines) + static_cast<float>(layout->padding.Vertical());
    }
    loadCount = 0;
    Content()->SetSizeWithCurrentAnchors(horizontal ? engine::RectAxis::Horizontal : engine::RectAxis::Vertical, Length);
    loopItems.clear();
    // The cells, not the items: the background node is the content's direct child when there is
    // one, and that is what the layout arranges and LoopViewHelper moves.
    for (const auto& handle : itemList) loopItems.push_back(handle.Get()->CellNode()->GetHandle());
}

ScrollItem* ScrollView::GetItem(int index) const {
    if (index < 1 || index > static_cast<int>(itemList.size())) return nullptr;
    return itemList[static_cast<size_t>(index - 1)].Get();
}

void ScrollView::UnLock(int index) {
    if (!isInitDone) {
        // Before the items exist only the rules' own lists of numbers can change.
        for (LockBean& bean : lockBeans) {
            auto it = std::find(bean.lockNumbers.begin(), bean.lockNumbers.end(), index);
            if (it != bean.lockNumbers.end()) {
                bean.lockNumbers.erase(it);
                // Stops at the first rule that holds the number; a second rule listing it still
                // locks the item.
                return;
            }
        }
        return;
    }
    ScrollItem* item = GetItem(index);
    if (!item) {
        engine::Log::Warning("ScrollView " + GetNode()->GetName() + ": UnLock of item " + std::to_string(index) +
                             ", which is not in the list");
        return;
    }
    item->Unlock();
}

void ScrollView::UnlockAll() {
    if (!isInitDone) {
        // With the type None no rule locks an item when BuildItems asks; the numbers in the rules
        // stay.
        for (LockBean& bean : lockBeans) bean.lockType = LockType::None;
        return;
    }
    for (size_t i = 0; i < itemList.size(); ++i) UnLock(static_cast<int>(i) + 1);
}

void ScrollView::SetItemEnabled(int index, bool isEnabled, bool withGrayChange) {
    ScrollItem* item = GetItem(index);
    if (!item) {
        engine::Log::Warning("ScrollView " + GetNode()->GetName() + ": SetItemEnabled of item " + std::to_string(index) +
                             ", which is not in the list");
        return;
    }
    // Without withGrayChange the switch leaves the colour as it is, which ScrollFromEnd uses to
    // block taps without a visible change.
    item->controllEnabled = isEnabled;
    if (withGrayChange) {
        if (isEnabled)
            item->ToColor();
        else
            item->ToGray();
    }
}

void ScrollView::SetAllItemsEnabled(bool isEnabled, bool withGrayChange) {
    for (size_t i = 0; i < itemList.size(); ++i) SetItemEnabled(static_cast<int>(i) + 1, isEnabled, withGrayChange);
}

void ScrollView::SetScrollViewEnabled(bool isEnabled) {
    SetEnabled(isEnabled);
}

void ScrollView::ResetView() {
    // Cleared before the event goes out, so a listener that reads lastItem finds -1 and gets the
    // old number as an argument.
    const int previous = lastItem;
    lastItem = -1;
    OnViewReset.Invoke(this, previous);
}

engine::Node* ScrollView::MoveChoose(int index) {
    ScrollItem* item = GetItem(index);
    if (!item) return nullptr;
    engine::Node* marker = GetNode()->FindChild("choose");
    // After an earlier move the marker hangs under an item, no longer under the list, so the items
    // are searched too; the search ends at the first hit.
    for (size_t i = 0; !marker && i < itemList.size(); ++i)
        if (ScrollItem* other = itemList[i].Get()) marker = other->GetNode()->FindChild("choose");
    if (!marker) return nullptr;
    marker->SetParent(item->GetNode(), false);
    // As the last sibling it is drawn over the lock and the item's other children.
    marker->SetAsLastSibling();
    if (auto* rt = engine::RectTransform::Of(marker)) rt->anchoredPosition = {0, 0};
    marker->SetActive(true);
    return marker;
}

void ScrollView::ScrollFromEnd(float time) {
    engine::RectTransform* c = Content();
    engine::RectTransform* view = GetViewport();
    // canScroll is false during a run, so a second call then changes nothing.
    if (!canScroll || !c || !view || itemList.empty()) return;
    // Left-over momentum would otherwise keep moving the content during the run.
    StopMovement();
    const engine::Vec2 contentSize = c->GetSize();
    const engine::Vec2 viewSize = view->GetSize();
    const float range = horizontal ? contentSize.x - viewSize.x : contentSize.y - viewSize.y;
    // Written as negated tests so that a NaN is caught as well and does not reach the division.
    if (!(time > 0) || !(range > 0)) {
        SetContentAnchoredPosition({0, 0});
        return;
    }
    // A horizontal range of 1200 in 3 seconds gives 400 pixels per second, starting at x = -1200.
    scrollSpeed = range / time;
    if (horizontal) {
        SetContentAnchoredPosition({-range, c->anchoredPosition.y});
    } else {
        // The vertical run starts 300 pixels down, or at the far end of a shorter range.
        SetContentAnchoredPosition({c->anchoredPosition.x, std::min(300.0f, range)});
    }
    isAutoScroll = true;
    canScroll = false;
    SetAllItemsEnabled(false, false);
}

void ScrollView::Update() {
    if (!isAutoScroll) return;
    engine::RectTransform* c = Content();
    if (!c) {
        FinishAutoScroll();
        return;
    }
    // Unscaled time, so the run keeps its pace when game time is slowed or paused.
    const float step = engine::Time::UnscaledDeltaTime() * scrollSpeed;
    engine::Vec2 position = c->anchoredPosition;
    if (horizontal) {
        position.x += step;
        // The last step may overshoot: from x = -3 a step of 5 gives 2, so the position is set to
        // exactly 0 before the run ends.
        if (position.x >= 0) {
            position.x = 0;
            SetContentAnchoredPosition(position);
            FinishAutoScroll();
            return;
        }
    } else {
        position.y -= step;
        if (position.y <= 0) {
            position.y = 0;
            SetContentAnchoredPosition(position);
            FinishAutoScroll();
            return;
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollView::FinishAutoScroll() {
    isAutoScroll = false;
    // ScrollFromEnd starts a run just when canScroll is true, so true is the value to restore.
    canScroll = true;
    // The end gives every item its taps back, also one a page had switched off.
    SetAllItemsEnabled(true, false);
}

void ScrollView::OnDestroy() {
    // The pages' listeners are dropped before the base class tears down.
    OnItemClicked.Clear();
    OnItemBeginDrag.Clear();
    OnTriggerLock.Clear();
    OnViewReset.Clear();
    isAutoScroll = false;
    ScrollRect::OnDestroy();
}

}  // namespace ui
