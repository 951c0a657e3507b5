/*
 * Measures UI children and places them in a row, a column or a grid. Sizes travel upward:
 * LayoutSizesOf merges what the components on a node ask for, and a nested group answers through
 * SizesAlong, which measures its own children the same way. Positions travel downward: Arrange
 * reads the group's own rectangle, works out a slot for each child and writes it through
 * SetChildAlongAxis. Signature folds settings, own size and child sizes into one number, so a
 * changed input shows as a changed value. ContentSizeFitter uses the same measurements to size its
 * own node instead of the children.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "enum_field.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// FNV-1a over raw bytes: the digests only need to change when inputs do.
struct Digest {
    uint64_t h = 1469598103934665603ull;
    // Hashes the raw bytes of the value, so T has to be trivially copyable, and padding bytes
    // inside it would count as content. Order matters too: the same values added in another order
    // give another digest.
    template <typename T>
    Digest& Add(const T& v) {
        unsigned char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        for (unsigned char c : b) h = (h ^ c) * 1099511628211ull;
        return *this;
    }
};

}  // namespace

// The sources are ranked. Graphics supply the largest preferred size among them, a layout group on
// the same node replaces those numbers, and a LayoutElement then overrides single values. A null
// node leaves both results at their defaults.
void LayoutSizesOf(Node* node, LayoutSizes& horizontal, LayoutSizes& vertical) {
    horizontal = vertical = {};
    if (!node) return;
    // One look at the components for both axes: this runs every frame for
    // the children of every layout group.
    LayoutGroup* group = nullptr;
    LayoutElement* element = nullptr;
    for (const auto& c : node->Components()) {
        Component* comp = c.get();
        if (!comp->IsAlive() || !comp->IsEnabled()) continue;
        if (auto* g = engine::ComponentCast<Graphic>(comp)) {
            const Vec2 p = g->PreferredSize();
            horizontal.preferred = std::max(horizontal.preferred, p.x);
            vertical.preferred = std::max(vertical.preferred, p.y);
        } else if (auto* lg = engine::ComponentCast<LayoutGroup>(comp)) {
            // The first live, enabled group in component order wins; later ones are ignored. The
            // same goes for LayoutElement below.
            if (!group) group = lg;
        } else if (auto* e = engine::ComponentCast<LayoutElement>(comp)) {
            if (!element) element = e;
        }
    }
    // This replaces rather than merges: a background graphic that prefers 200 on a group that
    // needs 120 reports 120.
    if (group) {
        horizontal = group->SizesAlong(0);
        vertical = group->SizesAlong(1);
    }
    if (element) {
        // A negative value means "not set" and keeps what was measured, while 0 is a real
        // override.
        auto apply = [](LayoutSizes& s, float mn, float pr, float fl) {
            if (mn >= 0) s.min = mn;
            if (pr >= 0) s.preferred = pr;
            if (fl >= 0) s.flexible = fl;
        };
        apply(horizontal, element->minWidth, element->preferredWidth, element->flexibleWidth);
        apply(vertical, element->minHeight, element->preferredHeight, element->flexibleHeight);
    }
    // Preferred is never below min: min 80 with preferred 50 reports 80. ArrangeAxis interpolates
    // from min to preferred and counts on that order.
    horizontal.preferred = std::max(horizontal.preferred, horizontal.min);
    vertical.preferred = std::max(vertical.preferred, vertical.min);
}

// Both axes are measured and one is thrown away, so a caller that needs both should use the
// three-argument form.
LayoutSizes LayoutSizesOf(Node* node, int axis) {
    LayoutSizes h, v;
    LayoutSizesOf(node, h, v);
    return axis == 0 ? h : v;
}

// --- LayoutGroup ------------------------------------------------------------

template <typename F>
void LayoutGroup::ForEachChild(F&& f) const {
    // Skips children that are inactive, queued for destruction, without a RectTransform, or opted
    // out by an enabled LayoutElement. Counting, measuring, hashing and arranging all walk the
    // children through here, so they agree on who takes part.
    for (const auto& child : GetNode()->Children()) {
        Node* c = child.get();
        if (!c->IsActiveInHierarchy() || c->IsDestroyQueued()) continue;
        RectTransform* rt = RectTransform::Of(c);
        if (!rt) continue;
        if (auto* e = c->GetComponent<LayoutElement>(); e && e->IsEnabled() && e->ignoreLayout)
            continue;
        f(*rt);
    }
}

int LayoutGroup::ChildCount() const {
    int n = 0;
    ForEachChild([&n](RectTransform&) { ++n; });
    return n;
}

float LayoutGroup::RectSize(int axis) const {
    RectTransform* rt = RectTransform::Of(GetNode());
    if (!rt) return 0;
    const Rect& r = rt->CachedRect();
    return axis == 0 ? r.w : r.h;
}

// Gives the distance from the left or top edge to the start of a block of the given size; required
// must not include padding. With width 200, padding 10 on both sides, required 100 and centre
// alignment, the surplus is 80 and the block starts at 10 + 40 = 50. A block that is too large
// makes the surplus negative, so a centred one sticks out on both sides.
float LayoutGroup::StartOffset(int axis, float required) const {
    const float withPadding = required + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    const float surplus = RectSize(axis) - withPadding;
    // Alignment runs 0 to 8 in reading order. The remainder by 3 is the column and the integer
    // quotient is the row, so 5 gives 1.0 across and 0.5 down.
    const float align = axis == 0 ? (childAlignment % 3) * 0.5f : (childAlignment / 3) * 0.5f;
    return (axis == 0 ? padding.left : padding.top) + surplus * align;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // A negative size means "keep the current one". It has to be read before the call below, which
    // collapses the anchors and with them whatever part of the size came from stretching.
    if (size < 0) {
        const Rect r = child.GetRect();
        size = axis == 0 ? r.w : r.h;
    }
    // Positions count from the left and top edges, so a larger pos on axis 1 lies further down.
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, size);
}

uint64_t LayoutGroup::Signature() {
    Digest d;
    d.Add(SettingsDigest()).Add(padding).Add(childAlignment);
    d.Add(RectSize(0)).Add(RectSize(1));
    ForEachChild([&d](RectTransform& rt) {
        // The handle key makes the digest change when two children of equal size swap places.
        d.Add(rt.GetNode()->GetHandle().Key());
        // The actual size counts because children that are not controlled are laid out by it.
        // Arranging can change the size of controlled children, so a signature taken before
        // Arrange need not equal one taken after.
        const Rect r = rt.GetRect();
        d.Add(r.w).Add(r.h);
        LayoutSizes h, v;
        LayoutSizesOf(rt.GetNode(), h, v);
        d.Add(h.min).Add(h.preferred).Add(h.flexible).Add(v.min).Add(v.preferred).Add(v.flexible);
    });
    return d.h;
}

// --- horizontal and vertical -------------------------------------------------

uint64_t HorizontalOrVerticalLayoutGroup::SettingsDigest() const {
    Digest d;
    // Padding and childAlignment are missing here because Signature adds them itself. A new
    // setting that affects the arrangement has to be added to this list, or changing it goes
    // unnoticed in the digest.
    d.Add(spacing).Add(childForceExpandWidth).Add(childForceExpandHeight).Add(childControlWidth);
    d.Add(childControlHeight).Add(reverseArrangement).Add(IsVertical());
    return d.h;
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis,
                                                 LayoutSizes& out) const {
    // A controlled child is asked what it wants; any other child is taken at its present size.
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (control) {
        out = LayoutSizesOf(child.GetNode(), axis);
    } else {
        const Rect r = child.GetRect();
        const float size = axis == 0 ? r.w : r.h;
        // Min equals preferred, so the slot of a 50 wide child never shrinks below 50.
        out = {size, size, 0};
    }
    // Expansion only raises the share to 1. A child that already has flexible 3 keeps it and gets
    // three times the surplus of a plain sibling.
    if (expand) out.flexible = std::max(out.flexible, 1.0f);
}

// Along the group's direction sizes add up; across it the largest child decides. In a horizontal
// group, children preferring 50 and 70 with spacing 10 and padding 5 on each side give a width of
// 50 + 70 + 10 + 10 = 140, and the height is that of the tallest child plus vertical padding.
LayoutSizes HorizontalOrVerticalLayoutGroup::SizesAlong(int axis) {
    const bool along = (axis == 1) == IsVertical();
    const float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
    LayoutSizes total;
    int n = 0;
    ForEachChild([&](RectTransform& rt) {
        LayoutSizes s;
        ChildSizes(rt, axis, s);
        if (along) {
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
        ++n;
    });
    // There is one gap fewer than children. An empty group must skip this, or it would subtract a
    // gap; it reports its padding alone.
    if (along && n > 0) {
        total.min += spacing * (n - 1);
        total.preferred += spacing * (n - 1);
    }
    total.min += pad;
    total.preferred += pad;
    return total;
}

// Across the direction each child is sized and aligned by itself. Along it the children share the
// room: between min and preferred they all shrink by the same fraction, and beyond preferred the
// surplus goes out by flexible share.
void HorizontalOrVerticalLayoutGroup::ArrangeAxis(int axis) {
    const bool along = (axis == 1) == IsVertical();
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float size = RectSize(axis);
    const float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
    const float inner = size - pad;
    std::vector<RectTransform*> children;
    ForEachChild([&children](RectTransform& rt) { children.push_back(&rt); });
    // Only the local list is reversed; the order of the nodes stays as it was.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    if (!along) {
        for (RectTransform* rt : children) {
            LayoutSizes s;
            ChildSizes(*rt, axis, s);
            if (control) {
                const float want = s.flexible > 0 ? inner : s.preferred;
                // With inner 100, min 20 and preferred 60, a child gets 60, or 100 if it is
                // flexible. With inner 10 it gets its min of 20 and overflows. The inner std::max
                // keeps the upper bound from falling below the lower one, which std::clamp
                // requires.
                const float childSize = std::clamp(inner, s.min, std::max(s.min, want));
                SetChildAlongAxis(*rt, axis, StartOffset(axis, childSize), childSize);
            } else {
                const Rect r = rt->GetRect();
                const float childSize = axis == 0 ? r.w : r.h;
                SetChildAlongAxis(*rt, axis, StartOffset(axis, childSize), -1);
            }
        }
        return;
    }
    // These totals include padding, so below they are compared with size and not with inner.
    const LayoutSizes total = SizesAlong(axis);
    float pos = axis == 0 ? padding.left : padding.top;
    float flexMultiplier = 0, minMaxLerp = 0;
    // With nothing to absorb the surplus, the whole block is aligned. StartOffset adds the padding
    // itself, hence the subtraction.
    if (total.flexible == 0 && total.preferred < size) pos = StartOffset(axis, total.preferred - pad);
    // With size 150, total min 100 and total preferred 200 the factor is 0.5, so a child with min
    // 20 and preferred 40 gets 30. The test avoids dividing by zero when the totals are equal.
    if (total.min != total.preferred)
        minMaxLerp = Clamp01((size - total.min) / (total.preferred - total.min));
    // A surplus of 60 over flexible shares 1 and 2 gives a multiplier of 20, so the children grow
    // by 20 and 40.
    if (size > total.preferred && total.flexible > 0)
        flexMultiplier = (size - total.preferred) / total.flexible;
    for (RectTransform* rt : children) {
        LayoutSizes s;
        ChildSizes(*rt, axis, s);
        float childSize = Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexMultiplier;
        if (control) {
            SetChildAlongAxis(*rt, axis, pos, childSize);
        } else {
            const Rect r = rt->GetRect();
            const float own = axis == 0 ? r.w : r.h;
            // A child that keeps its size sits in its slot by the alignment.
            const float align =
                axis == 0 ? (childAlignment % 3) * 0.5f : (childAlignment / 3) * 0.5f;
            SetChildAlongAxis(*rt, axis, pos + (childSize - own) * align, -1);
        }
        // Advances by the slot and not by the child's own size, so a child that keeps its size
        // does not pull the next one closer.
        pos += childSize + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    // Width is settled before height, since the height a nested flexible grid reports is counted
    // from its width.
    ArrangeAxis(0);
    ArrangeAxis(1);
}

// --- grid --------------------------------------------------------------------

uint64_t GridLayoutGroup::SettingsDigest() const {
    Digest d;
    d.Add(cellSize).Add(spacing).Add(startCorner).Add(startAxis).Add(constraint).Add(constraintCount);
    return d.h;
}

// Turns a child count into columns and rows. With three fixed columns, 7 children give ceil(7 / 3)
// = 3 rows; a constraintCount below 1 is treated as 1.
void GridLayoutGroup::CellCounts(int count, int& columns, int& rows) const {
    const int c = std::max(1, constraintCount);
    if (constraint == static_cast<int>(GridConstraint::FixedColumnCount)) {
        columns = c;
        rows = static_cast<int>(std::ceil(count / static_cast<float>(columns)));
    } else if (constraint == static_cast<int>(GridConstraint::FixedRowCount)) {
        rows = c;
        columns = static_cast<int>(std::ceil(count / static_cast<float>(rows)));
    } else {
        // n cells have only n - 1 gaps, so one extra gap is added to make the division even. A
        // width of 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The small
        // addition keeps an exact fit from rounding down to 2.
        const float w = RectSize(0) - padding.Horizontal() + spacing.x + 0.001f;
        const float h = RectSize(1) - padding.Vertical() + spacing.y + 0.001f;
        // A step of zero or less cannot be divided by, so the grid falls back to one column; rows
        // do the same below.
        columns = cellSize.x + spacing.x <= 0
                      ? 1
                      : std::max(1, static_cast<int>(std::floor(w / (cellSize.x + spacing.x))));
        rows = cellSize.y + spacing.y <= 0
                   ? 1
                   : std::max(1, static_cast<int>(std::floor(h / (cellSize.y + spacing.y))));
        // The count along startAxis is what fits the rectangle. The other one is recomputed to
        // hold all children, even if they run past the edge.
        if (startAxis == static_cast<int>(GridAxis::Horizontal))
            rows = std::max(1, static_cast<int>(std::ceil(count / static_cast<float>(columns))));
        else
            columns = std::max(1, static_cast<int>(std::ceil(count / static_cast<float>(rows))));
    }
    // Columns is used as a divisor and stays at least 1, while an empty grid may report 0 rows.
    columns = std::max(columns, 1);
    rows = std::max(rows, 0);
}

LayoutSizes GridLayoutGroup::SizesAlong(int axis) {
    const int n = ChildCount();
    int cols = 1, rows = 1;
    if (constraint == static_cast<int>(GridConstraint::Flexible)) {
        // Without a constraint a grid prefers to be square.
        cols = rows = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
        // The width is a guess from the child count alone: 10 children give ceil(sqrt(10)) = 4
        // columns. The height is instead counted from the rectangle the group has now.
        if (axis == 1) {
            CellCounts(n, cols, rows);
        }
    } else {
        CellCounts(n, cols, rows);
    }
    const int count = axis == 0 ? cols : rows;
    const float cell = axis == 0 ? cellSize.x : cellSize.y;
    const float gap = axis == 0 ? spacing.x : spacing.y;
    const float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
    // Three cells of 100 with gaps of 10 and padding 20 in total need 20 + 300 + 20 = 340. The
    // std::max keeps zero rows from subtracting a gap.
    const float size = pad + count * cell + std::max(0, count - 1) * gap;
    return {size, size, 0};
}

void GridLayoutGroup::Arrange() {
    std::vector<RectTransform*> children;
    ForEachChild([&children](RectTransform& rt) { children.push_back(&rt); });
    const int n = static_cast<int>(children.size());
    // The clamps below use n as their upper bound and 1 as their lower, so they need at least one
    // child.
    if (n == 0) return;
    int cols = 1, rows = 1;
    CellCounts(n, cols, rows);
    const bool horizontalFirst = startAxis == static_cast<int>(GridAxis::Horizontal);
    const int perLine = horizontalFirst ? cols : rows;
    int actualCols, actualRows;
    if (horizontalFirst) {
        // Only the cells in use count for alignment: 3 children in a grid with room for 5 columns
        // are aligned as a block three wide.
        actualCols = std::clamp(cols, 1, n);
        actualRows = std::clamp(rows, 1, static_cast<int>(std::ceil(n / static_cast<float>(perLine))));
    } else {
        actualRows = std::clamp(rows, 1, n);
        actualCols = std::clamp(cols, 1, static_cast<int>(std::ceil(n / static_cast<float>(perLine))));
    }
    const float requiredW = actualCols * cellSize.x + (actualCols - 1) * spacing.x;
    const float requiredH = actualRows * cellSize.y + (actualRows - 1) * spacing.y;
    const float startX = StartOffset(0, requiredW), startY = StartOffset(1, requiredH);
    // Corners are numbered so that odd values start at the right and values from 2 up start at the
    // bottom.
    const int cornerX = startCorner % 2, cornerY = startCorner / 2;
    for (int i = 0; i < n; ++i) {
        int x = horizontalFirst ? i % perLine : i / perLine;
        int y = horizontalFirst ? i / perLine : i % perLine;
        // Mirrors within the used cells: with 3 columns, child 0 moves from column 0 to column 2.
        if (cornerX == 1) x = actualCols - 1 - x;
        if (cornerY == 1) y = actualRows - 1 - y;
        SetChildAlongAxis(*children[i], 0, startX + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(*children[i], 1, startY + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

// --- content size fitter -----------------------------------------------------

void ContentSizeFitter::Fit() {
    RectTransform* rt = RectTransform::Of(GetNode());
    if (!rt) return;
    // Indexed by axis, so the order must stay horizontal, then vertical.
    const int fits[2] = {horizontalFit, verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (fits[axis] == static_cast<int>(FitMode::Unconstrained)) continue;
        const LayoutSizes s = LayoutSizesOf(GetNode(), axis);
        const float size = fits[axis] == static_cast<int>(FitMode::MinSize) ? s.min : s.preferred;
        // The anchors stay as they are; only sizeDelta is adjusted to reach the size.
        rt->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
    }
}

// --- registration ------------------------------------------------------------

namespace {

// Writes left, right, top, bottom, the order in which ParsePadding reads them back.
std::string PaddingText(const RectOffset& p) {
    return "[" + std::to_string(p.left) + "," + std::to_string(p.right) + "," +
           std::to_string(p.top) + "," + std::to_string(p.bottom) + "]";
}

// "[l, r, t, b]" or "l,r,t,b": four whole numbers.
bool ParsePadding(const std::string& text, RectOffset& out) {
    std::string s = text;
    // Brackets and commas become blanks so that the stream can split on them; "1 2 3 4" is
    // therefore accepted as well.
    for (char& c : s)
        if (c == '[' || c == ']' || c == ',') c = ' ';
    std::istringstream in(s);
    int v[4];
    for (int& x : v)
        if (!(in >> x)) return false;
    std::string rest;
    // Anything after the fourth number rejects the text, such as a fifth number or the ".5" of
    // "1,2,3,4.5". out is written only after this test, so a failed parse leaves the old padding
    // in place.
    if (in >> rest) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace

REGISTER_COMPONENT(LayoutElement) {
    t.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    t.Field("minWidth", &LayoutElement::minWidth);
    t.Field("minHeight", &LayoutElement::minHeight);
    t.Field("preferredWidth", &LayoutElement::preferredWidth);
    t.Field("preferredHeight", &LayoutElement::preferredHeight);
    t.Field("flexibleWidth", &LayoutElement::flexibleWidth);
    t.Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

REGISTER_COMPONENT(LayoutGroup) {
    t.CustomField(
        "padding", [](const LayoutGroup& g) { return PaddingText(g.padding); },
        [](LayoutGroup& g, const std::string& text) { return ParsePadding(text, g.padding); });
    // The names follow the numbering that StartOffset decodes, three columns to a row from the
    // upper left; reordering them would break that match.
    ui_detail::EnumField(t, "childAlignment", &LayoutGroup::childAlignment,
                         {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                          "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"});
}

REGISTER_COMPONENT(HorizontalOrVerticalLayoutGroup) {
    t.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
    t.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
    t.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    t.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
    t.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
    t.Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
}

// These two add no fields of their own.
REGISTER_COMPONENT(HorizontalLayoutGroup) {}
REGISTER_COMPONENT(VerticalLayoutGroup) {}

REGISTER_COMPONENT(GridLayoutGroup) {
    t.Field("cellSize", &GridLayoutGroup::cellSize);
    t.Field("spacing", &GridLayoutGroup::spacing);
    ui_detail::EnumField(t, "startCorner", &GridLayoutGroup::startCorner,
                         {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"});
    ui_detail::EnumField(t, "startAxis", &GridLayoutGroup::startAxis, {"Horizontal", "Vertical"});
    ui_detail::EnumField(t, "constraint", &GridLayoutGroup::constraint,
                         {"Flexible", "FixedColumnCount", "FixedRowCount"});
    t.Field("constraintCount", &GridLayoutGroup::constraintCount);
}

REGISTER_COMPONENT(ContentSizeFitter) {
    ui_detail::EnumField(t, "horizontalFit", &ContentSizeFitter::horizontalFit,
                         {"Unconstrained", "MinSize", "PreferredSize"});
    ui_detail::EnumField(t, "verticalFit", &ContentSizeFitter::verticalFit,
                         {"Unconstrained", "MinSize", "PreferredSize"});
}

}  // namespace engine
