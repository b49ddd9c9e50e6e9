#pragma once
// ImageScale: scales one element (or, with m_UseSizeDelta, resizes its rectangle) from a start
// to an end value over a duration, one easing curve per axis clamped to 0..1. The newest request
// owns the value. Durations are clamped to 0.1 … 100 s. Runs on scaled time.

#include <cstdint>

#include "platform/base/AnimationCurve.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace df {

class ImageScale : public Component {
 public:
  // --- authored ------------------------------------------------------------------------------
  /// Scaled element; the own node when unset.
  Node* m_RecTransformTarget = nullptr;
  /// Resized rectangle when m_UseSizeDelta is set.
  Node* m_RectSizeDelta = nullptr;
  /// Animate the rectangle's size delta instead of the scale.
  bool m_UseSizeDelta = false;

  // --- run-time ------------------------------------------------------------------------------
  uint8_t m_Key = 0;
  double m_CurTime = 0.0;
  float m_AnimDuration = 0.0f;
  Vector2 m_From{1.0f, 1.0f};
  Vector2 m_To{1.0f, 1.0f};
  AnimationCurve m_ScaleCurveX;
  AnimationCurve m_ScaleCurveY;
  Vector2 m_TempScale{1.0f, 1.0f};  ///< the value last applied

  static constexpr float kMinDuration = 0.1f;
  static constexpr float kMaxDuration = 100.0f;

  /// Scales (or resizes) from _from to _to over _duration seconds, clamped to 0.1 … 100.
  void ScaleTo(Vector2 _from, Vector2 _to, const AnimationCurve& _curveX, const AnimationCurve& _curveY,
               float _duration);

 protected:
  void Start() override;

 private:
  void Apply(Vector2 _value);
  Routine AnimTick(uint8_t _key);
};

}  // namespace df
