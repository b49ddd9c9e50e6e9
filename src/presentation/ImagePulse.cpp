#include "presentation/ImagePulse.h"

#include <limits>

#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "presentation/Elapsed.h"

namespace df {

void ImagePulse::Start() {
  Setup();
  // Idle and hidden, unless a pulse was already asked for in the frame the pulse was made.
  if (!m_IsPulsing && m_Image != nullptr) m_Image->SetEnabled(false);
}

void ImagePulse::OnDisable() {
  // An inactive node ends the pulse routines: the pulse is idle — hidden, rather than frozen in
  // the middle of a pulse when the node comes back — and StartPulse works again.
  if (GetNode()->ActiveInHierarchy()) return;
  m_IsPulsing = false;
  SINGLECOROUTINE = 0;
  LOOPCOROUTINE = 0;
  if (m_Image != nullptr) m_Image->SetEnabled(false);
}

void ImagePulse::Setup() {
  m_SetUp = true;
  if (m_Rekt == nullptr) m_Rekt = GetNode();
  if (m_Image == nullptr) m_Image = Get<Image>();
  m_MinScale = {m_MinSize, m_MinSize, 1.0f};
  m_MaxScale = {m_MaxSize, m_MaxSize, 1.0f};
  m_TimeFactor = m_PulseDuration > 0.0f ? 1.0f / m_PulseDuration : std::numeric_limits<float>::infinity();
}

void ImagePulse::EmmitPulse(int _count) {
  if (m_IsPulsing && m_Unstoppable) return;
  m_PulseCount = _count;
  m_IsPulsing = true;
  Begin(false);
}

void ImagePulse::StartPulse() {
  if (m_IsPulsing) return;
  m_IsPulsing = true;
  Begin(true);
}

void ImagePulse::StopPulse() {
  m_IsPulsing = false;
  ++m_Key;
  if (m_Image != nullptr) m_Image->SetEnabled(false);
}

void ImagePulse::Begin(bool _loop) {
  if (!m_SetUp) Setup();
  m_ETA = 0.0;
  m_Rekt->SetLocalScale(m_MinScale);
  if (m_Image != nullptr) {
    m_Image->m_Color = m_MinColor;
    m_Image->SetEnabled(true);
  }
  ++m_Key;
  if (StartRoutine(_loop ? PulseLoop(m_Key) : Pulse(m_Key)).Done()) {
    // An inactive node refuses the routine: the pulse stays idle, its image hidden.
    m_IsPulsing = false;
    if (m_Image != nullptr) m_Image->SetEnabled(false);
  }
}

void ImagePulse::Step(bool _loop) {
  m_ETA = std::isinf(m_TimeFactor) ? 1.0 : m_ETA + static_cast<double>(Time::DeltaTime()) * m_TimeFactor;
  const float t = static_cast<float>(m_ETA);
  const float s = Clamp01(m_PulseCurve.Evaluate(t));
  m_Rekt->SetLocalScale(m_MinScale + (m_MaxScale - m_MinScale) * s);
  const float c = Clamp01(m_ColorCurve.Evaluate(t));
  if (m_Image != nullptr) m_Image->m_Color = m_MinColor + (m_MaxColor - m_MinColor) * c;
  if (!Reached(m_ETA, 1.0)) return;
  if (_loop) {
    m_ETA = 0.0;
    return;
  }
  const int before = m_PulseCount--;
  if (before <= 1) {
    StopPulse();
  } else {
    m_ETA = 0.0;
  }
}

Routine ImagePulse::Pulse(uint8_t _key) {
  ++SINGLECOROUTINE;
  for (;;) {
    co_await NextFrame{};
    Step(false);
    if (_key != m_Key) break;
  }
  --SINGLECOROUTINE;
}

Routine ImagePulse::PulseLoop(uint8_t _key) {
  ++LOOPCOROUTINE;
  for (;;) {
    co_await NextFrame{};
    Step(true);
    if (_key != m_Key) break;
  }
  --LOOPCOROUTINE;
}

}  // namespace df
