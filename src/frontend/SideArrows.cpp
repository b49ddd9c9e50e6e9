/*
 * Shows the map arrows that have a world to lead to, taking the snap point nearest to the bar's
 * current value as the target, or hides both.
 */
#include "frontend/SideArrows.h"

#include "frontend/MainUIController.h"
#include "navigation/ScrollBarEx.h"
#include "navigation/SnapControlHorizontal.h"
#include "platform/ui/CanvasGroup.h"

namespace df {

bool SideArrows::IsArrowButtonsDisabled() const {
  // A missing arrow counts as hidden; the exact comparison relies on EnableCnvGroup setting alpha
  // to 0.
  const bool leftHidden = m_ArrowL == nullptr || m_ArrowL->m_Alpha == 0.0f;
  const bool rightHidden = m_ArrowR == nullptr || m_ArrowR->m_Alpha == 0.0f;
  return leftHidden && rightHidden;
}

void SideArrows::ToggleNavigationButtons(int _target) {
  // With 4 points, target 0 shows only the right arrow, 3 only the left, 1 and 2 both.
  const int worlds = m_SnapControlH != nullptr ? m_SnapControlH->PointCount() : 0;
  MainUIController::EnableCnvGroup(m_ArrowL, _target > 0);
  MainUIController::EnableCnvGroup(m_ArrowR, _target < worlds - 1);
}

void SideArrows::ShowSideArrowButtons(bool _show) {
  if (!_show) {
    MainUIController::EnableCnvGroup(m_ArrowL, false);
    MainUIController::EnableCnvGroup(m_ArrowR, false);
    return;
  }
  if (m_SnapControlH == nullptr || m_SnapControlH->m_BarToSnap == nullptr) return;
  ToggleNavigationButtons(m_SnapControlH->GetNearestSnapPoint(m_SnapControlH->m_BarToSnap->Value()));
}

}  // namespace df
