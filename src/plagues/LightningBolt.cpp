/*
 * Draws a random jagged line and fades it out over the following frames. GenerateBolt lays the
 * points, resets the progress and raises m_BoltActive; Update advances the fade and lowers the
 * flag at the end, which allows the next bolt.
 */
#include "plagues/LightningBolt.h"

#include <algorithm>

#include "platform/render/LineRenderer.h"
#include "platform/base/Random.h"
#include "platform/scene/Time.h"

namespace df {

void LightningBolt::Start() {
  m_StartPos = {0.0f, 350.0f, 0.0f};
  m_EndPos = {};
  m_CurPos = {};
  // Not fired yet: nothing shows.
  if (m_Bolt != nullptr && !m_BoltActive) m_Bolt->SetColors(m_BoltColor.WithAlpha(0.0f), m_BoltColor.WithAlpha(0.0f));
}

void LightningBolt::GenerateBolt() {
  if (m_BoltActive) return;
  m_StartPos.x = m_WorldOffset.x + static_cast<float>(Random::Range(-300, 300));
  const float slant = static_cast<float>(Random::Range(50, 250));
  // The bolt slants toward the middle of its area.
  m_EndPos.x = m_StartPos.x < 0.0f ? m_WorldOffset.x + slant : m_WorldOffset.x - slant;
  m_StartPos.y = 350.0f;
  m_EndPos.y = 0.0f;
  m_StartPos.z = 0.0f;
  m_EndPos.z = 0.0f;
  if (m_Bolt != nullptr) {
    m_Bolt->SetPositionCount(kPoints);
    m_Bolt->SetPosition(0, m_StartPos);
    // The inner points cover 10 % to 80 % of the way, so the last segment is the longest.
    for (int i = 1; i < kPoints - 1; ++i) {
      const float step = 0.1f * static_cast<float>(i);
      m_CurPos.x = m_StartPos.x + (m_EndPos.x - m_StartPos.x) * step + static_cast<float>(Random::Range(-35, 35));
      // Before the random shift, each point lies 35 units below the last: point 1 at 315, point 8
      // at 70.
      m_CurPos.y = m_StartPos.y + (m_EndPos.y - m_StartPos.y) * step + static_cast<float>(Random::Range(-35, 35));
      m_CurPos.z = 0.0f;
      m_Bolt->SetPosition(i, m_CurPos);
    }
    m_Bolt->SetPosition(kPoints - 1, m_EndPos);
  }
  m_BoltActive = true;
  m_BoltETA = 0.0f;
  m_BoltColor = Color::White().WithAlpha(m_Faint);
  if (m_Bolt != nullptr) m_Bolt->SetColors(m_BoltColor, m_BoltColor);
}

void LightningBolt::Update() {
  if (!m_BoltActive) return;
  m_BoltETA += Time::DeltaTime() * m_BoltSpeed;
  // The value stays at 1 or more until progress 0.5 and is clamped to full brightness; at progress
  // 0.75 it is 0.5, and at 1 it reaches 0.
  const float fade = 2.0f - 2.0f * m_BoltETA;
  const Color shown = m_BoltColor.WithAlpha(std::clamp(fade, 0.0f, 1.0f) * m_Faint);
  if (m_Bolt != nullptr) m_Bolt->SetColors(shown, shown);
  // The flag drops after the colours are set, so the last update has already written alpha 0.
  if (fade <= 0.0f) m_BoltActive = false;
}

}  // namespace df
