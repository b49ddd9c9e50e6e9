#include "frontend/GUIManager.h"

#include <algorithm>
#include <cmath>

#include "audience/DropTarget.h"
#include "core/GameManager.h"
#include "core/StageManager.h"
#include "frontend/CoinUI.h"
#include "frontend/UIRequirementUnit.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/render/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/scene/Node.h"

namespace df {

void GUIManager::Awake() {
  s_Instance.Set(this);
  Seam<StageHud>::Register(this, *this);
  Seam<ServantHud>::Register(this, *this);
}

void GUIManager::Start() {
  if (m_PauseBtn != nullptr) {
    // remove first: the display must never pause twice for one press
    m_PauseBtn->onClick.Remove(Bind<&GUIManager::PauseBtnClicked>(this));
    m_PauseBtn->onClick.Add(Bind<&GUIManager::PauseBtnClicked>(this));
  }
}

void GUIManager::OnDestroy() {
  if (s_Instance.Get() == this) s_Instance.Set(nullptr);
  Seam<StageHud>::Unregister(this);
  Seam<ServantHud>::Unregister(this);
}

void GUIManager::PauseBtnClicked() {
  if (GameManager* game = GameManager::Instance()) game->PauseGame();
}

// Without stage rules the count is 0, which the row and grid code treats as no row in use.
int GUIManager::RequirementCount() const {
  const StageManager* rules = StageManager::Instance();
  return rules != nullptr ? rules->RequirementsCount() : 0;
}

int GUIManager::FortuneLevel() const {
  if (Seam<DropTarget>::Get(ServantIds::kFortune) != nullptr) return DropTarget::LevelOf(ServantIds::kFortune);
  const StageManager* rules = StageManager::Instance();
  return rules != nullptr ? rules->m_StageData.m_ServantFortuneLvl : 0;
}

int GUIManager::FaithLevel() const {
  if (Seam<DropTarget>::Get(ServantIds::kFaith) != nullptr) return DropTarget::LevelOf(ServantIds::kFaith);
  const StageManager* rules = StageManager::Instance();
  return rules != nullptr ? rules->m_StageData.m_ServantFaithLvl : 0;
}

// --- stage display -----------------------------------------------------------------------------

void GUIManager::SetupStageUI() {
  const StageManager* rules = StageManager::Instance();
  const int n = RequirementCount();
  for (size_t i = 0; i < m_RequirementUI.size(); ++i) {
    const bool used = static_cast<int>(i) < n;
    if (UIRequirementUnit* row = m_RequirementUI[i]) {
      if (used) {
        // A row is used only when the count is above 0, which requires stage rules, so the pointer
        // cannot be null here.
        const RequirementType type = rules->GetRequirementType(static_cast<int>(i));
        // The amount of the first requirement of that type, as the stage rules count it.
        row->SetRequirement(type, rules->GetCurrentStageRequirement(type));
      }
      // Used rows are hidden as well; ShowRequirements reveals them later.
      row->Show(false);
    }
    // End points without a requirement leave the layout, so they take no cell in the grid.
    if (i < m_FeedbackEndPoints.size() && m_FeedbackEndPoints[i] != nullptr) m_FeedbackEndPoints[i]->m_IgnoreLayout = !used;
  }
  // The stage loader refuses stages without rows to lay out; a stage made in code that has none
  // (or more than the rows) gets empty grids or the grid of the last row count.
  const Vector2 cell = n > 0 ? m_RequirementCellSizes[static_cast<size_t>(std::min(n, kMaxRequirements) - 1)] : Vector2{};
  // One line of cells: three requirements with cells of 100 by 80 give a grid of 300 by 80.
  const Vector2 size{static_cast<float>(std::min(n, kMaxRequirements)) * cell.x, cell.y};
  for (GridLayoutGroup* grid : {m_LayoutGroup, m_FeedbackLayoutGroup}) {
    if (grid == nullptr) continue;
    grid->m_CellSize = cell;
    grid->GetNode()->SetSize(size);
  }
  ShowGameplayUI(false);
  ShowRequirements(false);
}

void GUIManager::ShowRequirements(bool _show) {
  const int n = RequirementCount();
  // The table is indexed by count minus one and capped at kMaxRequirements. A count of 0 would
  // index before its start, hence the fixed scale of 1.
  const float scale = n > 0 ? m_RequirementLocalScaleValues[static_cast<size_t>(std::min(n, kMaxRequirements) - 1)] : 1.0f;
  for (size_t i = 0; i < m_RequirementUI.size(); ++i) {
    UIRequirementUnit* row = m_RequirementUI[i];
    if (row == nullptr) continue;
    if (static_cast<int>(i) < n) {
      row->SetScale(scale);
      row->Show(_show);
    } else {
      row->SetScale(1.0f);
      row->Show(false);
    }
  }
}

void GUIManager::ShowGameplayUI(bool _show) {
  ShowMoneyUI(_show);
  ShowFaithUI(_show);
  if (m_PauseBtn != nullptr) {
    m_PauseBtn->m_Interactable = _show;
    // The interactable flag alone would leave the picture on screen, so the button's image is
    // switched too.
    if (auto* image = m_PauseBtn->Get<Image>()) image->SetEnabled(_show);
  }
}

void GUIManager::ShowMoneyUI(bool _show) {
  if (m_MoneyGUI == nullptr) return;
  if (_show) {
    // CoinUI::Show leaves the income label alone, so the label is handled here: shown with its
    // current rate only for a level above 0.
    UpdateFortuneRatio(FortuneLevel());
  } else {
    m_MoneyGUI->ShowRatio(false);
  }
  m_MoneyGUI->Show(_show);
}

void GUIManager::ShowFaithUI(bool _show) {
  if (m_FaithPtsGUI == nullptr) return;
  if (_show) {
    const int level = FaithLevel();
    UpdateFaithRatio(level);
    // At level 0 the counter is not switched on; after SetupStageUI it therefore stays hidden.
    if (level > 0) m_FaithPtsGUI->Show(true);
  } else {
    m_FaithPtsGUI->ShowRatio(false);
    m_FaithPtsGUI->Show(false);
  }
}

void GUIManager::UpdateFortuneRatio(int _level) {
  if (m_MoneyGUI == nullptr) return;
  m_MoneyGUI->ShowRatio(_level > 0);
  if (const GameManager* game = GameManager::Instance()) m_MoneyGUI->SetCoinRatio(game->GetFortunePerTick(_level));
}

void GUIManager::UpdateFaithRatio(int _level) {
  if (m_FaithPtsGUI == nullptr) return;
  m_FaithPtsGUI->ShowRatio(_level > 0);
  if (const GameManager* game = GameManager::Instance()) m_FaithPtsGUI->SetCoinRatio(game->GetFaithPerTick(_level));
}

void GUIManager::UpdateMoneyTxt(float _money) {
  // Rounding down keeps the display from showing a coin that is not fully held: 9.9 reads 9.
  if (m_MoneyGUI != nullptr) m_MoneyGUI->SetCoinValue(static_cast<int>(std::floor(_money)));
}

void GUIManager::UpdateFaithPointsTxt(int _faithPoints) {
  if (m_FaithPtsGUI != nullptr) m_FaithPtsGUI->SetCoinValue(_faithPoints);
}

void GUIManager::UpdateRequirementTxt(int _row, int _value) {
  if (_row < 0 || static_cast<size_t>(_row) >= m_RequirementUI.size() || m_RequirementUI[static_cast<size_t>(_row)] == nullptr) return;
  m_RequirementUI[static_cast<size_t>(_row)]->SetValue(_value);
}

// Runs over every row present, including those beyond the stage's requirement count.
void GUIManager::GlobalFullJazzyFx() {
  for (UIRequirementUnit* row : m_RequirementUI) {
    if (row == nullptr) continue;
    row->DoJazzyFX();
    row->SetMaxValue();
  }
}

void GUIManager::RequirementUnitSoul(int _index, int _value) {
  if (_index < 0 || _index >= RequirementUnitCount() || m_RequirementUI[static_cast<size_t>(_index)] == nullptr) return;
  UIRequirementUnit* row = m_RequirementUI[static_cast<size_t>(_index)];
  row->DoJazzyFX();
  // The value is an amount to add to the row, whereas UpdateRequirementTxt sets the row's value
  // outright.
  row->AddValue(_value);
}

void GUIManager::CaptureLayout() {
  // A capture after an adaptation would take the shifted positions for the authored ones, so only
  // the first call records them.
  if (m_LayoutCaptured) return;
  m_LayoutCaptured = true;
  if (m_TimeBarRectT != nullptr) {
    m_TimeBarPos = m_TimeBarRectT->LocalPosition();
    m_TimeBarScale = m_TimeBarRectT->LocalScale();
  }
  if (m_RequirementsRectT != nullptr) m_RequirementsPos = m_RequirementsRectT->LocalPosition();
  if (m_RequireEndRectT != nullptr) m_RequireEndPos = m_RequireEndRectT->LocalPosition();
}

void GUIManager::MakeLSAdaptations() {
  CaptureLayout();
  m_LSApplied = true;
  if (m_TimeBarRectT != nullptr) {
    const Vector3 p = m_TimeBarPos;
    m_TimeBarRectT->SetLocalScale({m_GodBarIPHXScale, m_GodBarIPHXScale, m_GodBarIPHXScale});
    // The offset is taken from the captured position, so repeated calls do not drift: y 400 with
    // an offset of 30 gives 370 each time.
    m_TimeBarRectT->SetLocalPosition({p.x, p.y - m_TimeBarOffset, 0.0f});
  }
  if (m_RequirementsRectT != nullptr) {
    m_RequirementsRectT->SetLocalPosition({m_RequirementsPos.x, m_RequirementsPos.y - m_RequirementsOffset, 0.0f});
  }
  if (m_RequireEndRectT != nullptr) {
    // Shares m_RequirementsOffset with the requirements block above, so both move down by the same
    // distance.
    m_RequireEndRectT->SetLocalPosition({m_RequireEndPos.x, m_RequireEndPos.y - m_RequirementsOffset, 0.0f});
  }
}

void GUIManager::ClearLSAdaptations() {
  // Without an adaptation in force there is nothing to undo, and the layout may not have been
  // captured yet.
  if (!m_LSApplied) return;
  m_LSApplied = false;
  if (m_TimeBarRectT != nullptr) {
    m_TimeBarRectT->SetLocalScale(m_TimeBarScale);
    m_TimeBarRectT->SetLocalPosition(m_TimeBarPos);
  }
  if (m_RequirementsRectT != nullptr) m_RequirementsRectT->SetLocalPosition(m_RequirementsPos);
  if (m_RequireEndRectT != nullptr) m_RequireEndRectT->SetLocalPosition(m_RequireEndPos);
}

}  // namespace df
