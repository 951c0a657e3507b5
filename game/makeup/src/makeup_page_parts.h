#pragma once
// Small pieces the makeup page's files share: lock keys, the numbers of a lock rule, item cells,
// tool nodes and their tweens.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/ui/rect_transform.h"
#include "game/lists/scroll_view.h"

namespace makeup {

// word + "Lock" + n, the key that says item n of the list or category is open.
std::string LockKey(std::string_view word, int n);
// "3,5,7" for {3, 5, 7}.
std::string JoinNumbers(const std::vector<int>& numbers);
// Hides the node that holds item n (its background cell when the list has one).
void HideItemCell(ui::ScrollView& list, int n);
// Stops the element's tweens and puts it at anchored y.
void PutAtY(engine::RectTransform* rt, float y);
void PutAtX(engine::RectTransform* rt, float x);
// The tool hops: anchored y 30 -> 60 in half a second and back, twice.
void Hop(engine::RectTransform* rt);

}  // namespace makeup
