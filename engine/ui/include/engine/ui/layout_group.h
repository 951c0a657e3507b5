#pragma once
// Layout groups place the active children of their node inside its
// rectangle (less the padding): HorizontalLayoutGroup in a row,
// VerticalLayoutGroup in a column (top first), GridLayoutGroup in cells.
// ContentSizeFitter sizes its own node to what its content prefers;
// LayoutElement overrides a child's sizes or takes it out of layout.
//
// Sizes of a child, per axis: min, preferred and flexible. From a
// LayoutElement when it sets them (>= 0), else from a layout group on the
// child (what its children need) or from its graphic (an image's sprite
// size, a text's laid-out size), else 0. With childControlWidth/Height
// the group sets the child's size (min, growing to preferred as room
// allows, flexible parts sharing the rest); without, the child keeps its
// size and is only moved. childForceExpand makes every child flexible.
// childAlignment places the whole block when it is smaller than the room.
//
// The layout pass (ui_system.h) arranges a group only when its rectangle,
// its settings, its set of active children or their sizes changed.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Node;
class RectTransform;

// The nine anchors of text and layout alignment, upper row first.
enum class TextAnchor {
    UpperLeft = 0, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// Inner margins in canvas pixels; layouts write [left, right, top, bottom].
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutElement : public Component {
    COMPONENT(LayoutElement, Component)

  public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

class LayoutGroup : public Component {
    COMPONENT(LayoutGroup, Component)

  public:
    RectOffset padding;
    int childAlignment = static_cast<int>(TextAnchor::UpperLeft);

    // What the children need along an axis (0 horizontal, 1 vertical),
    // padding included.
    virtual LayoutSizes SizesAlong(int axis) = 0;
    // Places the children (the layout pass calls it when something changed).
    virtual void Arrange() = 0;
    // A digest of everything Arrange depends on.
    uint64_t Signature();
    uint64_t lastSignature = 0;

  protected:
    virtual uint64_t SettingsDigest() const = 0;
    // Children that take part: active, with a RectTransform, not ignored.
    template <typename F>
    void ForEachChild(F&& f) const;
    int ChildCount() const;
    // Where a block of `required` pixels (without padding) starts along
    // an axis, from the left or the top edge, by childAlignment.
    float StartOffset(int axis, float required) const;
    float RectSize(int axis) const;
    // Puts a child `pos` pixels from the left (axis 0) or top (axis 1)
    // edge; with size >= 0 also sets its size along that axis.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    COMPONENT(HorizontalOrVerticalLayoutGroup, LayoutGroup)

  public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;

    LayoutSizes SizesAlong(int axis) override;
    void Arrange() override;

  protected:
    virtual bool IsVertical() const = 0;
    uint64_t SettingsDigest() const override;

  private:
    void ChildSizes(RectTransform& child, int axis, LayoutSizes& out) const;
    void ArrangeAxis(int axis);
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    COMPONENT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)

  protected:
    bool IsVertical() const override { return false; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    COMPONENT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)

  protected:
    bool IsVertical() const override { return true; }
};

enum class GridCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
enum class GridAxis { Horizontal = 0, Vertical = 1 };
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

class GridLayoutGroup : public LayoutGroup {
    COMPONENT(GridLayoutGroup, LayoutGroup)

  public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int startCorner = static_cast<int>(GridCorner::UpperLeft);
    int startAxis = static_cast<int>(GridAxis::Horizontal);
    int constraint = static_cast<int>(GridConstraint::Flexible);
    int constraintCount = 2;

    LayoutSizes SizesAlong(int axis) override;
    void Arrange() override;
    // Columns and rows the cells take for `count` children in this rectangle.
    void CellCounts(int count, int& columns, int& rows) const;

  protected:
    uint64_t SettingsDigest() const override;
};

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

class ContentSizeFitter : public Component {
    COMPONENT(ContentSizeFitter, Component)

  public:
    int horizontalFit = static_cast<int>(FitMode::Unconstrained);
    int verticalFit = static_cast<int>(FitMode::Unconstrained);

    // Sets the node's size from its content (the layout pass calls it).
    void Fit();
};

// A node's sizes along an axis, as its parent's layout group sees them.
LayoutSizes LayoutSizesOf(Node* node, int axis);
void LayoutSizesOf(Node* node, LayoutSizes& horizontal, LayoutSizes& vertical);

}  // namespace engine
