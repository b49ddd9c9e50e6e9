#pragma once
// LineRenderer: a polyline of quads through its points (lightning bolts, trails). Colour and width
// run from the first point to the last.

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace df {

class LineRenderer : public Component {
 public:
  LineRenderer() { SetKind(ComponentKind::Line); }
  std::vector<Vector3> m_Positions;
  Color m_StartColor = Color::White();
  Color m_EndColor = Color::White();
  float m_StartWidth = 4.0f;
  float m_EndWidth = 4.0f;
  /// Points are world positions; otherwise they are local to the node.
  bool m_UseWorldSpace = true;
  int m_SortingOrder = 0;

  int PositionCount() const { return static_cast<int>(m_Positions.size()); }
  void SetPositionCount(int _n) { m_Positions.resize(static_cast<size_t>(std::max(0, _n))); }
  void SetPosition(int _i, Vector3 _p) {
    if (_i >= 0 && _i < PositionCount()) m_Positions[static_cast<size_t>(_i)] = _p;
  }
  void SetColors(Color _start, Color _end) {
    m_StartColor = _start;
    m_EndColor = _end;
  }
};

}  // namespace df
