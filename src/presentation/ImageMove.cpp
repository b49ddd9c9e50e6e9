/*
 * Tweens a position as a coroutine. MoveTo and MoveToGlobal both go through Request, which stores
 * the whole tween in the fields, bumps m_Key and starts AnimTick with that key. AnimTick reads
 * those fields again every frame, so the routines of successive requests share one state and only
 * the holder of the current key may go on.
 */
#include "presentation/ImageMove.h"

#include "platform/base/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "presentation/Elapsed.h"
#include "vocabulary/TickManager.h"

namespace df {

void ImageMove::Start() { FillTargets(); }

void ImageMove::FillTargets() {
  if (m_UseAnchoredPosition) {
    if (m_AnchoredTransform == nullptr) m_AnchoredTransform = GetNode();
  } else if (m_RecTransformTarget == nullptr) {
    m_RecTransformTarget = GetNode();
  }
}

void ImageMove::MoveTo(Vector2 _from, Vector2 _to, const AnimationCurve& _curveX, const AnimationCurve& _curveY,
                       float _duration) {
  Request(false, _from, _to, _curveX, _curveY, _duration);
}

void ImageMove::MoveToGlobal(Vector2 _from, Vector2 _to, const AnimationCurve& _curveX,
                             const AnimationCurve& _curveY, float _duration) {
  Request(true, _from, _to, _curveX, _curveY, _duration);
}

void ImageMove::Request(bool _global, Vector2 _from, Vector2 _to, const AnimationCurve& _curveX,
                        const AnimationCurve& _curveY, float _duration) {
  if (_duration < 0.0f) {
    Log::Info("Animation cannot be played with a negative parameter as duration");
    _duration = 1.0f;
  }
  // A request may come before the first frame (from a player started at once).
  FillTargets();
  // With m_UseAnchoredPosition set, FillTargets fills only m_AnchoredTransform, but a global move
  // writes through this pointer.
  if (_global && m_RecTransformTarget == nullptr) m_RecTransformTarget = GetNode();
  m_GlobalMove = _global;
  ++m_Key;
  m_AnimDuration = _duration;
  m_From = _from;
  m_To = _to;
  m_AnimCurveX = _curveX;
  m_AnimCurveY = _curveY;
  m_CurTime = 0.0;
  StartRoutine(AnimTick(m_Key));
}

bool ImageMove::Held() const {
  const TickManager* clock = TickManager::Instance();
  return m_GoWithTickManager && clock != nullptr && !clock->Running();
}

void ImageMove::Apply(Vector2 _value) {
  m_TempPos = _value;
  if (m_GlobalMove) {
    m_RecTransformTarget->SetPosition({_value.x, _value.y, 0.0f});
  } else if (m_UseAnchoredPosition) {
    m_AnchoredTransform->SetAnchoredPosition(_value);
  } else {
    m_RecTransformTarget->SetLocalPosition({_value.x, _value.y, 0.0f});
  }
}

Routine ImageMove::AnimTick(uint8_t _key) {
  Apply(m_From);
  // A move of no duration lands on its end value at once.
  float p = m_AnimDuration > 0.0f ? 0.0f : 1.0f;
  for (;;) {
    // While held, m_CurTime and p stay as they are: the same position is written again each frame,
    // and the move later resumes from there.
    if (!Held() && m_AnimDuration > 0.0f) {
      m_CurTime = AdvanceClamped(m_CurTime, Time::DeltaTime(), m_AnimDuration);
      p = static_cast<float>(m_CurTime / m_AnimDuration);
    }
    // The curves are not clamped: a move may overshoot its end on the way.
    Apply({m_From.x + (m_To.x - m_From.x) * m_AnimCurveX.Evaluate(p),
           m_From.y + (m_To.y - m_From.y) * m_AnimCurveY.Evaluate(p)});
    co_await NextFrame{};
    // The key is tested before the loop touches m_CurTime, which by then belongs to the newer
    // request; two routines would advance it twice per frame. The end value was applied before the
    // wait, so a finished move just leaves.
    if (_key != m_Key || Reached(m_CurTime, m_AnimDuration)) co_return;
  }
}

}  // namespace df
