/*
 * Sizes and places children in a single row or column, with one algorithm for both directions.
 * CalcSizes sums the children along the row and takes the largest across it; SetChildrenAlongAxis
 * uses those totals to share out the group's real length. Both see a child through ChildSizes, so
 * the control and expand flags act alike in measuring and placing.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include <algorithm>

#include "platform/scene/Node.h"

namespace df {

namespace {
/// Clamp that tolerates a lower bound above the upper one (the lower wins).
float ClampLoose(float _v, float _min, float _max) { return _v < _min ? _min : (_v > _max ? _max : _v); }
}  // namespace

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const Node* _child, int _axis) const {
  const bool control = _axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
  const bool expand = _axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
  LayoutSizes s;
  if (control) {
    s = ItemSizes(_child, _axis);
  } else {
    // An uncontrolled child reports its present size as both min and preferred, so a short row
    // does not squeeze its share.
    s.min = Axis(_child->Size(), _axis);
    s.preferred = s.min;
    s.flexible = 0.0f;
  }
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalcSizes(int _axis) const {
  LayoutChildren(m_SizingRoom);
  const std::vector<Node*>& children = m_SizingRoom;
  const float padding = static_cast<float>(_axis == 0 ? m_Padding.Horizontal() : m_Padding.Vertical());
  // True when _axis runs across the row: for a row (m_Vertical false) that is axis 1, for a column
  // axis 0.
  const bool across = m_Vertical != (_axis == 1);
  LayoutSizes total{padding, padding, 0.0f};
  for (const Node* c : children) {
    const LayoutSizes s = ChildSizes(c, _axis);
    if (across) {
      total.min = std::max(total.min, s.min + padding);
      total.preferred = std::max(total.preferred, s.preferred + padding);
      total.flexible = std::max(total.flexible, s.flexible);
    } else {
      total.min += s.min + m_Spacing;
      total.preferred += s.preferred + m_Spacing;
      total.flexible += s.flexible;
    }
  }
  if (!across && !children.empty()) {
    // The loop added a spacing per child, one too many: three children of 100 with spacing 10 and
    // padding 20 come to 350, less 10 is 340.
    total.min -= m_Spacing;
    total.preferred -= m_Spacing;
  }
  total.preferred = std::max(total.min, total.preferred);
  return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  // Placing iterates over this list while CalcSizes refills m_SizingRoom; with one shared list the
  // sizing would clear it mid-loop.
  LayoutChildren(m_PlacingRoom);
  const std::vector<Node*>& children = m_PlacingRoom;
  if (children.empty()) return;
  // Widths go first, because the height of a nested flexible grid is computed from the width it
  // has just been given.
  SetChildrenAlongAxis(children, 0);
  SetChildrenAlongAxis(children, 1);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(const std::vector<Node*>& _children, int _axis) {
  const float size = Axis(GetNode()->Size(), _axis);
  const bool control = _axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
  const float alignment = AlignmentOnAxis(_axis);
  const float padding = static_cast<float>(_axis == 0 ? m_Padding.Horizontal() : m_Padding.Vertical());
  const bool across = m_Vertical != (_axis == 1);

  if (across) {
    const float inner = size - padding;
    for (Node* c : _children) {
      const LayoutSizes s = ChildSizes(c, _axis);
      // With an inner size of 200, a child of min 50 and preferred 120 gets 120, and a flexible
      // one gets 200. A min above the inner size wins, and the child overflows.
      const float required = ClampLoose(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
      const float start = StartOffset(_axis, required);
      if (control) {
        SetChildAlongAxis(c, _axis, start, required);
      } else {
        const float offsetInCell = (required - Axis(c->Size(), _axis)) * alignment;
        SetChildAlongAxis(c, _axis, start + offsetInCell);
      }
    }
    return;
  }

  const LayoutSizes total = CalcSizes(_axis);
  float pos = static_cast<float>(_axis == 0 ? m_Padding.left : m_Padding.top);
  float flexibleMultiplier = 0.0f;
  const float surplus = size - total.preferred;
  if (surplus > 0.0f) {
    if (total.flexible == 0.0f) {
      // StartOffset adds the padding itself, so it is taken out of the total here.
      pos = StartOffset(_axis, total.preferred - padding);
    } else if (total.flexible > 0.0f) {
      // Units per point of flexible size: 60 spare units over a total of 3 give 20, so a child
      // with flexible 2 grows by 40.
      flexibleMultiplier = surplus / total.flexible;
    }
  }
  float minMaxLerp = 0.0f;
  // How far the row lies between its min and preferred totals: 250 between 200 and 300 gives 0.5,
  // so a child of 50 to 100 gets 75. Below the min total it stays 0 and the row overflows. The
  // test avoids dividing by zero.
  if (total.min != total.preferred) minMaxLerp = Clamp01((size - total.min) / (total.preferred - total.min));
  for (Node* c : _children) {
    const LayoutSizes s = ChildSizes(c, _axis);
    const float childSize = Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
    if (control) {
      SetChildAlongAxis(c, _axis, pos, childSize);
    } else {
      // The child keeps its size and is aligned inside its share: 60 units in a share of 100,
      // centred, start 20 in.
      const float offsetInCell = (childSize - Axis(c->Size(), _axis)) * alignment;
      SetChildAlongAxis(c, _axis, pos + offsetInCell);
    }
    pos += childSize + m_Spacing;
  }
}

}  // namespace df
