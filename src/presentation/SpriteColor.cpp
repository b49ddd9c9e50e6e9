/*
 * Runs a linear colour tween on a sprite renderer. Both TintTo forms end in the
 * three-colour-and-time one, which stores the end points, bumps m_Key and starts AnimTick. The
 * routines share these fields, so an older one has to quit when its key is outdated.
 */
#include "presentation/SpriteColor.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "presentation/Elapsed.h"
#include "presentation/ImageScale.h"

namespace df {

void SpriteColor::Start() {
  if (m_Target == nullptr) m_Target = Get<SpriteRenderer>();
}

void SpriteColor::TintTo(Color _from, Color _to, float _duration) {
  if (m_Target == nullptr) m_Target = Get<SpriteRenderer>();
  ++m_Key;
  m_AnimDuration = Clamp(_duration, ImageScale::kMinDuration, ImageScale::kMaxDuration);
  m_From = _from;
  m_To = _to;
  m_CurTime = 0.0;
  StartRoutine(AnimTick(m_Key));
}

void SpriteColor::TintTo(Color _to, float _duration) {
  if (m_Target == nullptr) m_Target = Get<SpriteRenderer>();
  TintTo(m_Target != nullptr ? m_Target->m_Color : Color::White(), _to, _duration);
}

Routine SpriteColor::AnimTick(uint8_t _key) {
  if (m_Target == nullptr) co_return;
  m_Target->m_Color = m_From;
  m_InitialTime = Time::Now();
  for (;;) {
    // Elapsed time is measured from the first step, not summed: 0.5 s into a 2 s tint, p is 0.25.
    m_CurTime = AdvanceClamped(0.0, Time::Now() - m_InitialTime, m_AnimDuration);
    const float p = Clamp01(static_cast<float>(m_CurTime / m_AnimDuration));
    m_Target->m_Color = m_From + (m_To - m_From) * p;
    co_await NextFrame{};
    if (_key != m_Key || Reached(m_CurTime, m_AnimDuration)) co_return;
  }
}

}  // namespace df
