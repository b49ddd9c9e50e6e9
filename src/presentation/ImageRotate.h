#pragma once
// ImageRotate: turns one element's local rotation angles (degrees, per axis) from a start to an
// end value over a duration, one easing curve per axis. Angles are kept as the remainder of a
// division by 360 with the sign of the angle, so a turn from 0 to 400 ends at 40. The newest
// request owns the rotation. Runs on scaled time.

#include <cstdint>

#include "platform/base/AnimationCurve.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace df {

class ImageRotate : public Component {
 public:
  // --- authored ------------------------------------------------------------------------------
  /// Rotated element; the own node when unset.
  Node* m_RecTransformTarget = nullptr;

  // --- run-time ------------------------------------------------------------------------------
  /// The local rotation read on the component's first frame (the base of offset requests).
  Vector3 m_OriginalRot;
  uint8_t m_Key = 0;
  double m_CurTime = 0.0;
  float m_AnimDuration = 0.0f;
  Vector3 m_From;
  Vector3 m_To;
  AnimationCurve m_AnimCurveX;
  AnimationCurve m_AnimCurveY;
  AnimationCurve m_AnimCurveZ;
  Vector3 m_TempRot;  ///< the angles last applied

  /// Rotates over _duration seconds (negative: logs and lasts 1 s; 0: lands on the end at once).
  /// _local: start and end are offsets to m_OriginalRot. Otherwise _additive: from the current
  /// rotation to it plus _to (_from unused). Otherwise from _from to _to. _local wins.
  void RotateTo(Vector3 _from, Vector3 _to, const AnimationCurve& _curveX, const AnimationCurve& _curveY,
                const AnimationCurve& _curveZ, bool _local, bool _additive, float _duration);

 protected:
  void Start() override;

 private:
  Routine AnimTick(uint8_t _key);
};

}  // namespace df
