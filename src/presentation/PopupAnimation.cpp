/*
 * Animates a popup frame between layout sizes, driven by Update. The public calls only set up a
 * phase, growing or shrinking, and Update moves m_ETA from 0 to 1 and sizes the frame from the
 * layout m_CurrentID selects. A content switch chains two phases: the old layout shrinks, then
 * m_NextID opens.
 */
#include "presentation/PopupAnimation.h"

#include <cassert>
#include <cmath>
#include <limits>

#include "audio/AudioManager.h"
#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/Elapsed.h"

namespace df {

namespace {
// Progress per second: 0.25 s gives 4. Infinity marks a phase that completes in its first Update.
double Multiplier(float _seconds) {
  return _seconds > 0.0f ? 1.0 / _seconds : std::numeric_limits<double>::infinity();
}
}  // namespace

void PopupAnimation::OpenPopup(int _dataID) {
  if (m_PopupAnimating) return;
  assert(ValidID(_dataID) && "popup layout id outside the table");
  // The assert is gone in builds with NDEBUG; this return then keeps a bad id from indexing
  // m_Popups.
  if (!ValidID(_dataID)) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->GenericPopupOpenSFX();
  m_CurrentID = _dataID;
  m_ETA = 0.0;
  m_PopupAnimating = true;
  m_IsAppearing = true;
  m_TimeMultiplier = Multiplier(m_Popups[static_cast<size_t>(_dataID)].m_InTime);
  if (m_Image != nullptr) m_Image->SetEnabled(true);
  ApplySize(m_Popups[static_cast<size_t>(_dataID)].m_InSize);
}

void PopupAnimation::ClosePopup() {
  if (m_PopupAnimating || !ValidID(m_CurrentID)) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->GenericPopupCloseSFX();
  m_ETA = 0.0;
  m_TimeMultiplier = Multiplier(m_Popups[static_cast<size_t>(m_CurrentID)].m_OutTime);
  m_PopupAnimating = true;
  m_IsAppearing = false;
  CloseContent();
  ApplySize(m_Popups[static_cast<size_t>(m_CurrentID)].m_FullSize);
}

void PopupAnimation::OpenContent(int _contentID) {
  // The shrinking keeps the time factor of the last opening.
  m_NextID = _contentID;
  // m_CurrentID is left alone, so the shrinking still uses the old layout's sizes and curves.
  m_ETA = 0.0;
  m_PopupAnimating = true;
  m_IsAppearing = false;
}

void PopupAnimation::CloseContent() {
  // The panel table is checked separately from the layouts, as an id may have a layout but no
  // panel.
  if (m_CurrentID < 0 || m_CurrentID >= static_cast<int>(m_PopupContents.size())) return;
  if (CanvasGroup* panel = m_PopupContents[static_cast<size_t>(m_CurrentID)]) {
    panel->m_Alpha = 0.0f;
    panel->m_BlocksRaycasts = false;
    panel->m_Interactable = false;
  }
}

void PopupAnimation::ShowContent() {
  if (m_CurrentID < 0 || m_CurrentID >= static_cast<int>(m_PopupContents.size())) return;
  if (CanvasGroup* panel = m_PopupContents[static_cast<size_t>(m_CurrentID)]) {
    panel->m_Alpha = 1.0f;
    panel->m_BlocksRaycasts = true;
    panel->m_Interactable = true;
  }
}

void PopupAnimation::ChangeFullSizePP(Vector2 _fullSize) {
  // A window at rest keeps its present size, since Update applies sizes only during an animation.
  for (PopupKeys& keys : m_Popups) keys.m_FullSize = _fullSize;
}

void PopupAnimation::ApplySize(Vector2 _size) {
  m_Size = _size;
  if (m_Rect != nullptr) m_Rect->SetSizeDelta(_size);
}

void PopupAnimation::Update() {
  if (!m_PopupAnimating) return;
  // Infinity is handled apart because multiplying it by a frame time of 0 would give NaN.
  m_ETA = std::isinf(m_TimeMultiplier) ? 1.0 : m_ETA + Time::UnscaledDeltaTime() * m_TimeMultiplier;
  if (Reached(m_ETA, 1.0)) {
    m_ETA = std::max(m_ETA, 1.0);
    // Cleared before the chained OpenPopup below, which returns at once while this flag is set.
    m_PopupAnimating = false;
    if (m_IsAppearing) {
      ShowContent();
    } else if (m_NextID != -1) {
      const int next = m_NextID;
      // This resets m_ETA and changes m_CurrentID, so the sizing below already uses the new layout
      // at progress 0.
      OpenPopup(next);  // the new opening starts in this same frame
      m_NextID = -1;
    } else if (m_Image != nullptr) {
      m_Image->SetEnabled(false);
    }
  }
  if (!ValidID(m_CurrentID)) return;
  const PopupKeys& l = m_Popups[static_cast<size_t>(m_CurrentID)];
  const float t = static_cast<float>(m_ETA);
  if (m_IsAppearing) {
    // From width 100 to 500, a curve value of 0.25 gives 200.
    ApplySize({l.m_InSize.x + (l.m_FullSize.x - l.m_InSize.x) * Clamp01(l.m_InX.Evaluate(t)),
               l.m_InSize.y + (l.m_FullSize.y - l.m_InSize.y) * Clamp01(l.m_InY.Evaluate(t))});
  } else {
    ApplySize({l.m_FullSize.x + (l.m_OutSize.x - l.m_FullSize.x) * Clamp01(l.m_OutX.Evaluate(t)),
               l.m_FullSize.y + (l.m_OutSize.y - l.m_FullSize.y) * Clamp01(l.m_OutY.Evaluate(t))});
  }
}

}  // namespace df
