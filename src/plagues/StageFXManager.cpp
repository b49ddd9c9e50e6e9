/*
 * Turns a strike request into bolts and a sky flash, after a time gate that both share.
 */
#include "plagues/StageFXManager.h"

#include <algorithm>
#include <string>

#include "plagues/LightningBolt.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "presentation/AnimFrameLibrary.h"
#include "presentation/ImageAnim.h"
#include "text/AccessibilityOptions.h"

namespace df {

void StageFXManager::GenerateBolts(int _amount) {
  const int count = static_cast<int>(m_Bolts.size());
  if (_amount == 0 || _amount >= count) Log::Error("ERROR: Amount of bolts not supported: " + std::to_string(_amount));
  if (_amount == -1) _amount = count;
  // Never more bolts than there are; a negative amount other than −1 fires none.
  const int fired = std::clamp(_amount, 0, count);
  const bool calm = AccessibilityOptions::ReduceFlashing();
  const double now = Time::UnscaledNow();
  const double gap = calm ? kCalmStrikeGap : kMinStrikeGap;
  // A negative m_LastFlashAt means no strike yet. Dropped strikes leave the time unchanged, so
  // they don't prolong the wait: with a gap of 0.4, requests at 0, 0.3 and 0.4 fire, drop and
  // fire. The small tolerance absorbs rounding at the boundary.
  if (m_LastFlashAt >= 0.0 && now - m_LastFlashAt < gap - 1e-6) return;
  m_LastFlashAt = now;
  for (int i = 0; i < fired; ++i) {
    LightningBolt* bolt = m_Bolts[static_cast<size_t>(i)];
    if (bolt == nullptr) continue;
    bolt->m_Faint = calm ? kCalmBoltAlpha : 1.0f;
    bolt->GenerateBolt();
  }
  if (m_LightningAnim != nullptr) {
    // Animation 1 needs a library with at least two animations; otherwise 0 plays.
    m_LightningAnim->Play(calm && m_LightningAnim->m_Library != nullptr && m_LightningAnim->m_Library->m_Anims.size() > 1 ? 1 : 0);
  }
}

}  // namespace df
