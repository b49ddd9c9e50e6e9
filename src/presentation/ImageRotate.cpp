/*
 * Turns an element's local angles as a coroutine. RotateTo first resolves its three modes into
 * plain start and end angles, so AnimTick needs no knowledge of the mode. A new request overwrites
 * the shared fields and bumps m_Key, which ends the older routine.
 */
#include "presentation/ImageRotate.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "presentation/Elapsed.h"

namespace df {

void ImageRotate::Start() {
  if (m_RecTransformTarget == nullptr) m_RecTransformTarget = GetNode();
  // Read once, so repeated offset requests start from the same base and do not add up.
  m_OriginalRot = m_RecTransformTarget->LocalRotation();
}

void ImageRotate::RotateTo(Vector3 _from, Vector3 _to, const AnimationCurve& _curveX, const AnimationCurve& _curveY,
                           const AnimationCurve& _curveZ, bool _local, bool _additive, float _duration) {
  if (_duration < 0.0f) {
    Log::Info("Animation cannot be played with a negative parameter as duration");
    _duration = 1.0f;
  }
  if (m_RecTransformTarget == nullptr) m_RecTransformTarget = GetNode();
  if (_local) {
    m_From = _from + m_OriginalRot;
    m_To = _to + m_OriginalRot;
  } else if (_additive) {
    // Taken from the element as it stands, even in the middle of another turn. From 350 with _to
    // 20 the end is 370, which is applied as 10.
    m_From = m_RecTransformTarget->LocalRotation();
    m_To = _to + m_From;
  } else {
    m_From = _from;
    m_To = _to;
  }
  ++m_Key;
  m_AnimDuration = _duration;
  m_AnimCurveX = _curveX;
  m_AnimCurveY = _curveY;
  m_AnimCurveZ = _curveZ;
  m_CurTime = 0.0;
  StartRoutine(AnimTick(m_Key));
}

Routine ImageRotate::AnimTick(uint8_t _key) {
  m_TempRot = m_From;
  m_RecTransformTarget->SetLocalRotation(m_From);
  // A turn of no duration lands on its end value at once.
  float p = m_AnimDuration > 0.0f ? 0.0f : 1.0f;
  for (;;) {
    if (m_AnimDuration > 0.0f) {
      m_CurTime = AdvanceClamped(m_CurTime, Time::DeltaTime(), m_AnimDuration);
      p = static_cast<float>(m_CurTime / m_AnimDuration);
    }
    // The remainder is taken after interpolating, so the turn still passes through the full range:
    // 0 to 400 at curve value 0.5 gives 200, not 20.
    m_TempRot = {std::fmod(m_From.x + (m_To.x - m_From.x) * m_AnimCurveX.Evaluate(p), 360.0f),
                 std::fmod(m_From.y + (m_To.y - m_From.y) * m_AnimCurveY.Evaluate(p), 360.0f),
                 std::fmod(m_From.z + (m_To.z - m_From.z) * m_AnimCurveZ.Evaluate(p), 360.0f)};
    m_RecTransformTarget->SetLocalRotation(m_TempRot);
    co_await NextFrame{};
    if (_key != m_Key || Reached(m_CurTime, m_AnimDuration)) co_return;
  }
}

}  // namespace df
