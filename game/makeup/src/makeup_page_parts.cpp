/*
 * Helpers for the makeup page's lock keys, item cells and tool positions. Tweens are stopped
 * before a position is written, because a running one would overwrite it on its next step.
 */
#include "makeup_page_parts.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"

namespace makeup {

// Stored in the preferences, so a different format would lose the items players have opened.
std::string LockKey(std::string_view word, int n) { return std::string(word) + "Lock" + std::to_string(n); }

std::string JoinNumbers(const std::vector<int>& numbers) {
    std::string out;
    for (int n : numbers) {
        if (!out.empty()) out += ',';
        out += std::to_string(n);
    }
    return out;
}

void HideItemCell(ui::ScrollView& list, int n) {
    ui::ScrollItem* item = list.GetItem(n);
    engine::Node* node = item ? item->GetNode() : nullptr;
    if (!node) return;
    engine::Node* parent = node->GetParent();
    engine::RectTransform* content = list.Content();
    // Without a cell, the item's parent is the list's content, and hiding that would hide the
    // whole list.
    const bool inCell = parent && (!content || parent != content->GetNode());
    (inCell ? parent : node)->SetActive(false);
}

void PutAtY(engine::RectTransform* rt, float y) {
    if (!rt) return;
    engine::Tween::Kill(rt);
    rt->anchoredPosition.y = y;
}

void PutAtX(engine::RectTransform* rt, float x) {
    if (!rt) return;
    engine::Tween::Kill(rt);
    rt->anchoredPosition.x = x;
}

void Hop(engine::RectTransform* rt) {
    if (!rt) return;
    PutAtY(rt, 30);
    engine::DOAnchorPosY(rt, 60, 0.5f).SetLoops(2, engine::LoopType::Yoyo);
}

}  // namespace makeup
