#pragma once
// Easing curves: keys of time, value and tangents, evaluated by cubic Hermite interpolation and
// held flat outside the first and last key. The game evaluates them at a normalised time.

#include <initializer_list>
#include <vector>

#include "platform/base/Math.h"

namespace df {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   ///< slope arriving at the key
  float outTangent = 0.0f;  ///< slope leaving the key; an infinite slope holds the value (a step)
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> _keys);
  explicit AnimationCurve(std::vector<Keyframe> _keys);

  /// Value at _time; 0 for a curve without keys.
  float Evaluate(float _time) const;
  const std::vector<Keyframe>& Keys() const { return m_Keys; }
  bool Empty() const { return m_Keys.empty(); }
  /// Adds a key keeping the keys sorted by time.
  void AddKey(Keyframe _key);

  /// Straight line from (t0, v0) to (t1, v1); the default is the identity on 0..1.
  static AnimationCurve Linear(float _t0 = 0.0f, float _v0 = 0.0f, float _t1 = 1.0f, float _v1 = 1.0f);
  /// Smooth start and end (flat tangents) from (t0, v0) to (t1, v1).
  static AnimationCurve EaseInOut(float _t0 = 0.0f, float _v0 = 0.0f, float _t1 = 1.0f, float _v1 = 1.0f);
  /// The same value everywhere.
  static AnimationCurve Constant(float _value);
  /// 0 → _peak at _peakTime → 1 at time 1: a move or a scale that overshoots and settles.
  static AnimationCurve Overshoot(float _peak = 1.2f, float _peakTime = 0.7f);
  /// Passes through the points with smooth (Catmull-Rom) tangents; end points get one-sided slopes.
  static AnimationCurve Smooth(std::initializer_list<Vector2> _points);

 private:
  std::vector<Keyframe> m_Keys;
};

}  // namespace df
