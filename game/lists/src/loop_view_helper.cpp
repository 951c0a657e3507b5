/*
 * Makes a one-line ScrollView endless by moving the cell at one end of the content to the other
 * end. Attach listens to the list's scroll changes; OnValueChanged calls Recycle, which moves one
 * cell and shifts the content by that cell's length to make up for it, so the view does not jump.
 * While isDrag is set, the change event is ignored here.
 */
#include "game/lists/loop_view_helper.h"

#include "engine/core/node.h"
#include "engine/ui/rect_transform.h"
#include "game/lists/scroll_view.h"

namespace ui {

REGISTER_COMPONENT(LoopViewHelper) {}

namespace {

engine::Vec2 SizeOf(const engine::Handle<engine::Node>& node) {
    engine::Node* n = node.Get();
    auto* rt = n ? engine::RectTransform::Of(n) : nullptr;
    return rt ? rt->GetSize() : engine::Vec2{};
}

float Along(engine::Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void LoopViewHelper::Attach(ScrollView* list) {
    // The old list is left first, so the helper follows a single list and a repeated Attach does
    // not subscribe twice.
    if (ScrollView* old = list_.Get()) old->onValueChanged.Remove(this, &LoopViewHelper::OnValueChanged);
    list_ = engine::Handle<ScrollView>(list);
    if (list) list->onValueChanged.Add(this, &LoopViewHelper::OnValueChanged);
}

void LoopViewHelper::OnDestroy() {
    if (ScrollView* list = list_.Get()) list->onValueChanged.Remove(this, &LoopViewHelper::OnValueChanged);
}

void LoopViewHelper::OnValueChanged(engine::Vec2) {
    ScrollView* list = list_.Get();
    // Under the finger the list itself asks, so that it can re-anchor its drag.
    if (list && !list->isDrag) Recycle();
}

bool LoopViewHelper::Recycle() {
    ScrollView* list = list_.Get();
    if (recycling_ || !list || list->loopItems.size() < 2) return false;
    engine::RectTransform* content = list->Content();
    engine::RectTransform* view = list->GetViewport();
    if (!content || !view) return false;
    const int axis = list->horizontal ? 0 : 1;
    const float spacing = list->AxisSpacing();
    const float contentLength = Along(content->GetSize(), axis);
    const float viewLength = Along(view->GetSize(), axis);
    // The length that can scroll: x runs from 0 at the start to -hidden at the end, y from 0 to
    // hidden.
    const float hidden = contentLength - viewLength;
    const float first = Along(SizeOf(list->loopItems.front()), axis) + spacing;
    const float last = Along(SizeOf(list->loopItems.back()), axis) + spacing;
    engine::Vec2 position = content->anchoredPosition;
    recycling_ = true;  // moving nodes and the content raises onValueChanged again
    bool moved = false;
    if (list->horizontal) {
        // The hidden part must be longer than the moved cell, or the shift would land at or beyond
        // the other end. Content 1000, view 600 and a last cell of 200 with spacing 10: hidden is
        // 400, and x goes from 0 to -210.
        if (position.x >= 0 && hidden > last) {
            LastToFirst();
            position.x -= last;
            moved = true;
        } else if (position.x <= -hidden && hidden > first) {
            FirstToLast();
            position.x += first;
            moved = true;
        }
    } else {
        if (position.y <= 0 && hidden > last) {
            LastToFirst();
            position.y += last;
            moved = true;
        } else if (position.y >= hidden && hidden > first) {
            FirstToLast();
            position.y -= first;
            moved = true;
        }
    }
    if (moved) list->SetContentAnchoredPosition(position);
    recycling_ = false;
    return moved;
}

// The array and the sibling order change together, since the layout places cells by siblings and
// Recycle reads the ends from loopItems. The caller makes sure the array is not empty. itemList is
// not touched, so item numbers do not change.
void LoopViewHelper::LastToFirst() {
    ScrollView* list = list_.Get();
    engine::Handle<engine::Node> cell = list->loopItems.back();
    list->loopItems.pop_back();
    list->loopItems.insert(list->loopItems.begin(), cell);
    if (engine::Node* n = cell.Get()) n->SetAsFirstSibling();
}

void LoopViewHelper::FirstToLast() {
    ScrollView* list = list_.Get();
    engine::Handle<engine::Node> cell = list->loopItems.front();
    list->loopItems.erase(list->loopItems.begin());
    list->loopItems.push_back(cell);
    if (engine::Node* n = cell.Get()) n->SetAsLastSibling();
}

}  // namespace ui
