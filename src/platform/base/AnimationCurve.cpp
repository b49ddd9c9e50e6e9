/*
 * Builds keyed curves and reads values between their keys. The constructors and the factories pass
 * their keys through AddKey, which keeps m_Keys sorted by time, and Evaluate needs that order to
 * find the two keys around a time.
 */
#include "platform/base/AnimationCurve.h"

#include <limits>

namespace df {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> _keys) {
  for (const Keyframe& k : _keys) AddKey(k);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> _keys) {
  for (const Keyframe& k : _keys) AddKey(k);
}

void AnimationCurve::AddKey(Keyframe _key) {
  // Keys of equal time are stepped over, so of two keys at one time the one added later comes
  // second.
  auto it = m_Keys.begin();
  while (it != m_Keys.end() && it->time <= _key.time) ++it;
  m_Keys.insert(it, _key);
}

float AnimationCurve::Evaluate(float _time) const {
  if (m_Keys.empty()) return 0.0f;
  if (_time <= m_Keys.front().time) return m_Keys.front().value;
  if (_time >= m_Keys.back().time) return m_Keys.back().value;
  size_t i = 1;
  while (m_Keys[i].time < _time) ++i;
  const Keyframe& k0 = m_Keys[i - 1];
  const Keyframe& k1 = m_Keys[i];
  const float dt = k1.time - k0.time;
  if (dt <= 0.0f) return k1.value;
  // The step holds k0's value through k1's own time when k1 is an inner key. Leaving here also
  // keeps infinity out of the sum below, where infinity times a zero weight would give NaN.
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  const float s = (_time - k0.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time while s runs 0..1, hence the factor dt. Keys (0, 0) and
  // (2, 4) with slopes 2 give at time 1: 0.5 + 2 - 0.5 = 2.
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

AnimationCurve AnimationCurve::Linear(float _t0, float _v0, float _t1, float _v1) {
  const float slope = (_t1 != _t0) ? (_v1 - _v0) / (_t1 - _t0) : 0.0f;
  return AnimationCurve({{_t0, _v0, slope, slope}, {_t1, _v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float _t0, float _v0, float _t1, float _v1) {
  return AnimationCurve({{_t0, _v0, 0.0f, 0.0f}, {_t1, _v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float _value) {
  return AnimationCurve({{0.0f, _value, 0.0f, 0.0f}, {1.0f, _value, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Overshoot(float _peak, float _peakTime) {
  const float rise = _peak / _peakTime;
  return AnimationCurve({{0.0f, 0.0f, rise, rise}, {_peakTime, _peak, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Smooth(std::initializer_list<Vector2> _points) {
  std::vector<Vector2> p(_points);
  std::vector<Keyframe> keys;
  for (size_t i = 0; i < p.size(); ++i) {
    float slope = 0.0f;
    if (p.size() >= 2) {
      // At an end the missing neighbour is replaced by the point itself. For (0, 0), (1, 2), (3,
      // 2) the slopes are 2, 2/3 and 0.
      const Vector2 a = p[i == 0 ? 0 : i - 1];
      const Vector2 b = p[i + 1 < p.size() ? i + 1 : i];
      slope = (b.x != a.x) ? (b.y - a.y) / (b.x - a.x) : 0.0f;
    }
    keys.push_back({p[i].x, p[i].y, slope, slope});
  }
  return AnimationCurve(std::move(keys));
}

}  // namespace df
