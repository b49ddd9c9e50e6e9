#pragma once
// Rows and columns: HorizontalLayoutGroup places its children left to right, VerticalLayoutGroup
// top to bottom, m_Spacing apart, inside the padding (see LayoutGroup).
//
// Along the row: without m_ChildControl… a child keeps its size and takes that much room; with
// it, a child gets its preferred size (between min and preferred when the row is too short), plus
// a share of the room left over by its flexible size. With m_ChildForceExpand… every child counts
// as flexible (at least 1), so the left-over room is shared out; a child whose size is not
// controlled then sits in its share by the alignment. When nothing is flexible, the children as
// a block sit in the group by m_ChildAlignment.
// Across the row: a controlled child takes the inner height (clamped between its min and, unless
// it is flexible, its preferred size); an uncontrolled one keeps its size; both are aligned by
// m_ChildAlignment.

#include "platform/ui/LayoutGroup.h"

namespace df {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float m_Spacing = 0.0f;
  bool m_ChildControlWidth = false;
  bool m_ChildControlHeight = false;
  bool m_ChildForceExpandWidth = false;
  bool m_ChildForceExpandHeight = false;

  LayoutSizes CalcSizes(int _axis) const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool _vertical) : m_Vertical(_vertical) {}
  void SetLayout() override;

 private:
  /// Sizes of a child as this group sees them along _axis.
  LayoutSizes ChildSizes(const Node* _child, int _axis) const;
  void SetChildrenAlongAxis(const std::vector<Node*>& _children, int _axis);

  bool m_Vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace df
