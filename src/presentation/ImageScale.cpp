/*
 * Tweens a scale or a rectangle size as a coroutine. ScaleTo stores the request and starts
 * AnimTick under a new key, and Apply alone decides which of the two properties is written.
 */
#include "presentation/ImageScale.h"

#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "presentation/Elapsed.h"

namespace df {

void ImageScale::Start() {
  if (m_RecTransformTarget == nullptr) m_RecTransformTarget = GetNode();
}

void ImageScale::ScaleTo(Vector2 _from, Vector2 _to, const AnimationCurve& _curveX, const AnimationCurve& _curveY,
                         float _duration) {
  if (m_RecTransformTarget == nullptr) m_RecTransformTarget = GetNode();
  ++m_Key;
  // The lower bound also keeps AnimTick's division by m_AnimDuration valid: a request of 0 s runs
  // for 0.1 s.
  m_AnimDuration = Clamp(_duration, kMinDuration, kMaxDuration);
  m_From = _from;
  m_To = _to;
  m_ScaleCurveX = _curveX;
  m_ScaleCurveY = _curveY;
  m_CurTime = 0.0;
  StartRoutine(AnimTick(m_Key));
}

void ImageScale::Apply(Vector2 _value) {
  m_TempScale = _value;
  if (m_UseSizeDelta) {
    // Without a rectangle nothing is resized, yet the tween still runs its time.
    if (m_RectSizeDelta != nullptr) m_RectSizeDelta->SetSizeDelta(_value);
    return;
  }
  // z is kept: a flat z scale would leave the element's transform without an inverse.
  const float z = m_RecTransformTarget->LocalScale().z;
  m_RecTransformTarget->SetLocalScale({_value.x, _value.y, z});
}

Routine ImageScale::AnimTick(uint8_t _key) {
  Apply(m_From);
  for (;;) {
    m_CurTime = AdvanceClamped(m_CurTime, Time::DeltaTime(), m_AnimDuration);
    const float p = static_cast<float>(m_CurTime / m_AnimDuration);
    // Clamping rules out overshoot: from 1 to 1.5, a curve value of 1.2 still gives 1.5.
    Apply({m_From.x + (m_To.x - m_From.x) * Clamp01(m_ScaleCurveX.Evaluate(p)),
           m_From.y + (m_To.y - m_From.y) * Clamp01(m_ScaleCurveY.Evaluate(p))});
    co_await NextFrame{};
    if (_key != m_Key || Reached(m_CurTime, m_AnimDuration)) co_return;
  }
}

}  // namespace df
