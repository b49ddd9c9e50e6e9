/*
 * Derives cloud positions, cloud tint and dimmer colour from one progress value, which a coroutine
 * raises from 0 to 1 when the clouds open. The closed positions are captured once, before the
 * first move, and later positions are computed from them. m_Key ties a running opening to the
 * latest request.
 */
#include "frontend/CloudControl.h"

#include "core/GameManager.h"
#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace df {

void CloudControl::Gather() {
  // A second pass would take moved positions for the closed ones and list each cloud twice.
  if (m_Gathered) return;
  m_Gathered = true;
  m_Cloud = GetAllInChildren<Image>(true);
  const std::pair<Node*, float> sides[] = {{m_Cloud_RT, m_Cloud_RT_Dest}, {m_Cloud_LT, m_Cloud_LT_Dest},
                                           {m_Cloud_RM, m_Cloud_RM_Dest}, {m_Cloud_LM, m_Cloud_LM_Dest},
                                           {m_Cloud_RB, m_Cloud_RB_Dest}, {m_Cloud_LB, m_Cloud_LB_Dest}};
  for (const auto& [cloud, destX] : sides) {
    if (cloud == nullptr) continue;
    const Vector2 start = cloud->AnchoredPosition();
    m_Travels.push_back({cloud, start, {destX, start.y}});
  }
  if (m_Cloud_T != nullptr) {
    const Vector2 start = m_Cloud_T->AnchoredPosition();
    m_Travels.push_back({m_Cloud_T, start, {start.x, m_Cloud_T_Dest}});
  }
}

void CloudControl::UpdateClouds(float _v) {
  // Clouds closed before the first frame still know where they start.
  Gather();
  const float move = Clamp01(m_Curve.Evaluate(_v));
  // Measured from the stored start, so steps do not add up errors: from x 100 to 300, an eased
  // 0.25 gives 150.
  for (const Travel& travel : m_Travels) travel.cloud->SetAnchoredPosition(travel.start + (travel.dest - travel.start) * move);
  const Color tint = m_InitialColor + (m_CloudTint - m_InitialColor) * Clamp01(m_TintCurve.Evaluate(_v));
  for (Image* cloud : m_Cloud) cloud->m_Color = tint;
  if (m_Dimmer != nullptr) m_Dimmer->m_Color = m_DimmerBaseColor + (m_DimmerFinalColor - m_DimmerBaseColor) * Clamp01(_v);
}

void CloudControl::OpenClouds() {
  m_ETAAnim = 0.0f;
  // An opening that is still moving the clouds ends at its next key check.
  ++m_Key;
  StartRoutine(OpeningProcess(m_Key));
}

Routine CloudControl::OpeningProcess(uint8_t _key) {
  co_await WaitSeconds{kOpeningDelay};
  while (true) {
    if (m_ETAAnim >= 1.0f) {
      UpdateClouds(1.0f);
      ++m_Key;
      co_await WaitSeconds{m_TimeBeforeCallbackToGameManager};
      if (GameManager* game = GameManager::Instance()) game->EndSequenceOver(false);
      co_return;
    }
    UpdateClouds(m_ETAAnim);
    if (_key != m_Key) co_return;
    // With m_Speed 0.5 and frames of 0.02 s each step adds 0.01, so the clouds need about 100
    // frames.
    m_ETAAnim += Time::DeltaTime() * m_Speed;
    co_await NextFrame{};
  }
}

}  // namespace df
