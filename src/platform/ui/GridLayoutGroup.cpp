/*
 * Arranges children in equal cells. CalcSizes tells a parent group how much room the grid wants,
 * while SetLayout works out rows and columns from the rectangle the group really has, aligns the
 * used block and places the cells one by one. Both raise the constraint count to at least 1 before
 * dividing by it. They fill separate child lists, so sizing does not disturb a placement in
 * progress.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/scene/Node.h"

namespace df {

namespace {
// Division rounded up: 7 children in rows of 3 need 2 + 1 = 3 rows. A divisor of 0 or less returns
// _a unchanged.
int CeilDiv(int _a, int _b) { return _b > 0 ? _a / _b + (_a % _b > 0 ? 1 : 0) : _a; }

/// Cells that fit along a length (at least 1).
int CellsThatFit(float _inner, float _cell, float _spacing) {
  // Without a positive step there is no limit to the cells; SetLayout's clamps bring the number
  // back to the child count.
  if (_cell + _spacing <= 0.0f) return INT_MAX;
  // n cells have n - 1 gaps, so one spacing is added to the length first: 320 units with cells of
  // 100 and gaps of 10 give 330 / 110 = 3. The 0.001 keeps rounding from dropping a cell that fits
  // exactly.
  return std::max(1, static_cast<int>(std::floor((_inner + _spacing + 0.001f) / (_cell + _spacing))));
}
}  // namespace

LayoutSizes GridLayoutGroup::CalcSizes(int _axis) const {
  LayoutChildren(m_SizingRoom);
  const int count = static_cast<int>(m_SizingRoom.size());
  const int constraint = std::max(1, m_ConstraintCount);
  LayoutSizes s;
  if (_axis == 0) {
    int minColumns = 1;
    // A flexible grid prefers to be about square: 10 children ask for 4 columns, though it accepts
    // 1.
    int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    if (m_Constraint == Constraint::FixedColumnCount) {
      minColumns = preferredColumns = constraint;
    } else if (m_Constraint == Constraint::FixedRowCount) {
      minColumns = preferredColumns = CeilDiv(count, constraint);
    }
    const float padding = static_cast<float>(m_Padding.Horizontal());
    // Each column brings a spacing and the last one is taken off: 3 columns of 100 with gaps of 10
    // need 330 - 10 = 320 plus padding.
    s.min = padding + (m_CellSize.x + m_Spacing.x) * static_cast<float>(minColumns) - m_Spacing.x;
    s.preferred = padding + (m_CellSize.x + m_Spacing.x) * static_cast<float>(preferredColumns) - m_Spacing.x;
  } else {
    int rows = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
      rows = CeilDiv(count, constraint);
    } else if (m_Constraint == Constraint::FixedRowCount) {
      rows = constraint;
    } else {
      // The height of a flexible grid depends on its current width, so a parent must set the width
      // before it asks for the height.
      const float inner = GetNode()->Size().x - static_cast<float>(m_Padding.Horizontal());
      rows = CeilDiv(count, CellsThatFit(inner, m_CellSize.x, m_Spacing.x));
    }
    s.min = static_cast<float>(m_Padding.Vertical()) + (m_CellSize.y + m_Spacing.y) * static_cast<float>(rows) - m_Spacing.y;
    s.preferred = s.min;
  }
  return s;
}

void GridLayoutGroup::SetLayout() {
  LayoutChildren(m_PlacingRoom);
  const std::vector<Node*>& children = m_PlacingRoom;
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  const int constraint = std::max(1, m_ConstraintCount);
  const Vector2 size = GetNode()->Size();

  int cellsX = 1;
  int cellsY = 1;
  if (m_Constraint == Constraint::FixedColumnCount) {
    cellsX = constraint;
    if (count > cellsX) cellsY = CeilDiv(count, cellsX);
  } else if (m_Constraint == Constraint::FixedRowCount) {
    cellsY = constraint;
    if (count > cellsY) cellsX = CeilDiv(count, cellsY);
  } else {
    cellsX = CellsThatFit(size.x - static_cast<float>(m_Padding.Horizontal()), m_CellSize.x, m_Spacing.x);
    cellsY = CellsThatFit(size.y - static_cast<float>(m_Padding.Vertical()), m_CellSize.y, m_Spacing.y);
  }

  // The corner's number holds both sides: the remainder is 1 for right, the quotient is 1 for
  // lower. LowerRight is 3, giving 1 and 1.
  const int cornerX = static_cast<int>(m_StartCorner) % 2;
  const int cornerY = static_cast<int>(m_StartCorner) / 2;
  int perMainAxis = 0;
  int actualX = 0;
  int actualY = 0;
  if (m_StartAxis == Axis::Horizontal) {
    perMainAxis = cellsX;
    // Cells actually used, so the alignment moves the filled block and not empty columns: 2
    // children in 5 fixed columns make a block 2 wide. perMainAxis keeps the full 5 for wrapping.
    actualX = std::clamp(cellsX, 1, count);
    actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
  } else {
    perMainAxis = cellsY;
    actualY = std::clamp(cellsY, 1, count);
    actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
  }

  const float requiredX = static_cast<float>(actualX) * m_CellSize.x + static_cast<float>(actualX - 1) * m_Spacing.x;
  const float requiredY = static_cast<float>(actualY) * m_CellSize.y + static_cast<float>(actualY - 1) * m_Spacing.y;
  const float startX = StartOffset(0, requiredX);
  const float startY = StartOffset(1, requiredY);
  for (int i = 0; i < count; ++i) {
    int x = m_StartAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
    int y = m_StartAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
    // Starting from the right mirrors the column inside the used block: of 3 columns, 0 becomes 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(children[static_cast<size_t>(i)], 0, startX + (m_CellSize.x + m_Spacing.x) * static_cast<float>(x),
                      m_CellSize.x);
    SetChildAlongAxis(children[static_cast<size_t>(i)], 1, startY + (m_CellSize.y + m_Spacing.y) * static_cast<float>(y),
                      m_CellSize.y);
  }
}

}  // namespace df
