#pragma once
// GridLayoutGroup: places its children in cells of m_CellSize, m_Spacing apart, filling rows
// (m_StartAxis Horizontal) or columns (Vertical) from m_StartCorner. Every child is given the
// cell's size. The number of columns is m_ConstraintCount (FixedColumnCount), follows from
// the child count and a fixed row count (FixedRowCount), or is as many as fit the group's inner
// width (Flexible). The grid as a block sits in the group by m_ChildAlignment.

#include "platform/ui/LayoutGroup.h"

namespace df {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Corner m_StartCorner = Corner::UpperLeft;
  Axis m_StartAxis = Axis::Horizontal;
  Vector2 m_CellSize{100.0f, 100.0f};
  Vector2 m_Spacing{0.0f, 0.0f};
  Constraint m_Constraint = Constraint::Flexible;
  /// Columns (FixedColumnCount) or rows (FixedRowCount); at least 1.
  int m_ConstraintCount = 2;

  LayoutSizes CalcSizes(int _axis) const override;

 protected:
  void SetLayout() override;
};

}  // namespace df
