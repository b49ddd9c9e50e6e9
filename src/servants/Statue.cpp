/*
 * Keeps a statue's level in step with its machine and looks up prices and bonuses by it. A press
 * runs OnClick, then TryToLevelUp, which takes the money and calls the machine's Upgrade; the new
 * level comes back through UpgradeStatue, which also redraws the price display. TryToLevelUp
 * therefore never writes m_Level itself.
 */
#include "servants/Statue.h"

#include <string>

#include "audience/AudienceManager.h"
#include "audio/AudioManager.h"
#include "vocabulary/Constants.h"
#include "core/GameManager.h"
#include "core/StageManager.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "presentation/ImageAnim.h"
#include "servants/Servant.h"
#include "servants/StatuesManager.h"

namespace df {

// --- StatueUI ----------------------------------------------------------------------------------

void StatueUI::Upgrade(int _level) {
  if (_level >= 0 && m_IconAnim != nullptr) m_IconAnim->Play(_level);
}

void StatueUI::SetCost(int _cost) {
  if (_cost == -1) {
    SetMaxValue();
    return;
  }
  if (m_TxtCtrl != nullptr) m_TxtCtrl->m_Text = std::to_string(_cost);
}

// Passing the top level fails the price test in SetVisible but passes its icon test, so only the
// icon stays.
void StatueUI::SetMaxValue() { SetVisible(true, Constants::MaxStatueLevel); }

void StatueUI::SetVisible(bool _visible, int _lvl) {
  if (m_IconAnim != nullptr) {
    Image* icon = m_IconAnim->m_Renderer != nullptr ? m_IconAnim->m_Renderer : m_IconAnim->Get<Image>();
    if (icon != nullptr) icon->SetEnabled(_visible && _lvl > 0);
  }
  // With a top level of 3, levels 1 and 2 show a price, while 0 and 3 do not.
  const bool price = _visible && _lvl > 0 && _lvl != Constants::MaxStatueLevel;
  for (Image* frame : m_DataContainers) {
    if (frame != nullptr) frame->SetEnabled(price);
  }
  if (m_TxtCtrl != nullptr) m_TxtCtrl->SetEnabled(price);
}

// --- Statue ------------------------------------------------------------------------------------

int Statue::Entry(const std::vector<int32_t>& _table, int _index) {
  // The loader guarantees the tables cover every level up to the top; this guards a table made
  // in code that does not.
  if (_index < 0 || static_cast<size_t>(_index) >= _table.size()) return 0;
  return _table[static_cast<size_t>(_index)];
}

int Statue::GetCost() const {
  // Costs are indexed by the level being left: at level 1 this reads m_Costs[1], the price of
  // reaching level 2.
  if (m_Level < 0 || static_cast<size_t>(m_Level) >= m_StatueData.m_Costs.size()) return 0;
  return m_StatueData.m_Costs[static_cast<size_t>(m_Level)];
}

// Bonus tables start at level 1, so level 2 reads entry 1. At level 0 the index is -1 and Entry
// returns 0, whereas GetValueBonus clamps to entry 0.
int Statue::GetTickBonus() const { return Entry(m_StatueData.m_TickBonus, m_Level - 1); }

int Statue::GetValueBonus() const { return Entry(m_StatueData.m_ValueBonus, m_Level > 0 ? m_Level - 1 : 0); }

void Statue::Setup(int _level) {
  m_Level = _level;
  if (_level < 0) {
    if (m_StatueAnim != nullptr) m_StatueAnim->Play(0);
    return;
  }
  if (m_StatueAnim != nullptr) m_StatueAnim->Play(_level);
  if (_level != 0 && m_UI != nullptr) m_UI->SetCost(GetCost());
}

void Statue::OnClick() {
  // The release comes before the level test, so the minion is let go even when no upgrade can
  // follow.
  if (AudienceManager* audience = AudienceManager::Instance()) audience->ReleaseMinionSelection(false);
  if (m_Level > 0 && m_Level != m_StatueData.m_MaxStatueLevel) TryToLevelUp();
}

void Statue::TryToLevelUp() {
  const StageManager* rules = StageManager::Instance();
  GameManager* game = GameManager::Instance();
  if (game == nullptr || m_Servant == nullptr) return;
  if (rules != nullptr && rules->StatueUpgradeBlocked()) return;
  // A press outside play (the results are coming) buys nothing.
  if (!game->OnGame()) return;
  // Payment is the last test, so a press refused earlier costs nothing.
  if (!game->TrySpendMoney(Entry(m_StatueData.m_Costs, m_Level))) return;
  m_Servant->Upgrade();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(m_SliderEnum, 1.0f);
}

void Statue::UpgradeStatue() {
  // Copying the level instead of counting up keeps both equal after a purchase and after a paid
  // upgrade; the price lookup below needs the new value.
  if (m_Servant != nullptr) m_Level = m_Servant->Level();
  if (m_UI != nullptr) m_UI->Upgrade(m_Level);
  if (m_StatueAnim != nullptr) m_StatueAnim->Play(m_Level);
  if (m_UI != nullptr) {
    if (m_Level == m_StatueData.m_MaxStatueLevel) {
      m_UI->SetMaxValue();
    } else {
      m_UI->SetCost(GetCost());
    }
  }
  StatuesManager* statues = StatuesManager::Instance();
  if (statues != nullptr) {
    statues->CheckForStatuePulse();
    // This runs whichever statue rose, once m_Level is already up to date.
    if (Servant* fear = statues->FearServant()) fear->Refresh();
  }
  const StageManager* rules = StageManager::Instance();
  const bool blocked = rules != nullptr && rules->StatueUpgradeBlocked();
  // Later upgrades flash instead, and so does a purchase while statue upgrades are blocked, which
  // leaves the price hidden.
  if (m_Level == 1 && !blocked) {
    // The machine has just been bought: its price display appears.
    if (m_UI != nullptr) m_UI->SetVisible(true, 1);
  } else {
    BrightFX();
  }
}

void Statue::BrightFX() {
  for (ImageAnim* bright : m_BrightAnim) {
    if (bright != nullptr) bright->Play(0);
  }
}

}  // namespace df
