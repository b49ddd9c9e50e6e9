#pragma once
// Snap points: marker nodes placed in a scroll view's content. Each computes the bar value at
// which it is centred from its position between the first and the last point of its control.
// The snapping controls share the search of a point's bar value and the glide towards it.

#include <string>
#include <vector>

#include "platform/base/AnimationCurve.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace df {

class Node;
class Scrollbar;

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

/// The bar value of point _index of _points between the centres of the end points _top (value 1)
/// and _bottom (0); 0 when there is no such point or the ends are not known yet.
template <class Point>
float SnapBarValueOf(const std::vector<Point*>& _points, int _index, const Node* _top, const Node* _bottom) {
  if (_index < 0 || _index >= static_cast<int>(_points.size()) || _top == nullptr || _bottom == nullptr) return 0.0f;
  return _points[static_cast<size_t>(_index)]->GetBarValue(SnapCentreOf(_top), SnapCentreOf(_bottom));
}

/// One glide of a bar from its present value to a snap point's value. Progress runs from 0 to 1
/// at a speed in progress per second of scaled time; the curve (clamped to 0..1) shapes it.
/// The glide does nothing to a bar that is not set.
class SnapGlide {
 public:
  /// Starts at _bar's present value (0 without a bar); _curve must outlive the glide.
  SnapGlide(Scrollbar* _bar, const AnimationCurve& _curve, float _goal);
  /// One frame on at _speed; true once the glide has arrived (progress 1 or more).
  bool Advance(float _speed);
  /// Sets the bar to the value at the present progress.
  void Apply() const;
  /// Sets the bar to the goal.
  void Arrive() const;
  float Progress() const { return m_T; }

 private:
  Scrollbar* m_Bar;
  const AnimationCurve* m_Curve;
  float m_Start;
  float m_Goal;
  float m_T = 0.0f;
};

}  // namespace df
