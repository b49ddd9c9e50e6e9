#pragma once
// Snap points: marker nodes placed in a scroll view's content. Each computes the bar value at
// which it is centred from its position between the first and the last point of its control.

#include <string>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace df {

class Node;

/// The centre of a node in the world: the middle of its rectangle for an interface element.
Vector3 SnapCentreOf(const Node* _node);

class SnapPoint : public Component {
 public:
  /// The bar value of this point between the world positions _top (value 1) and _bottom (0).
  virtual float GetBarValue(Vector3 _top, Vector3 _bottom) const;
};

/// A world screen of the horizontal bar: its value goes by x.
class SnapPointHorizontal : public SnapPoint {
 public:
  /// (x − bottom.x) / (top.x − bottom.x), clamped to 0..1; 0 when both ends have the same x.
  float GetBarValue(Vector3 _top, Vector3 _bottom) const override;
};

/// A tagged place in a world column: its value goes by y.
class SnapPointVertical : public SnapPoint {
 public:
  /// One of the SnapTags names ("World1", "Levels1Top", …).
  std::string m_Tag;
  /// The world column it belongs to.
  int m_Column = 0;

  float GetBarValue(Vector3 _top, Vector3 _bottom) const override;
  /// m_Column from the name of the enclosing navigation column (the number after its first
  /// underscore, "Column_2" → 2).
  void Setup();
  /// True when no other vertical snap point of the scene carries the same tag.
  bool ValidateTag() const;
};

/// The integer after the first underscore of _name (0 when there is none).
int NumberAfterUnderscore(const std::string& _name);

}  // namespace df
