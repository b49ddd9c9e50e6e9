#include "servants/StatuesManager.h"

#include "core/GameManager.h"
#include "core/StageManager.h"
#include "platform/ui/Button.h"
#include "platform/render/Image.h"
#include "presentation/ImagePulse.h"
#include "servants/Servant.h"
#include "servants/Statue.h"

namespace df {

// A set m_Pick replaces the sprite list entirely: it receives the raw index, without the range
// check below, and has to cope with any value itself.
const Sprite* LookSwitch::Picture(int _index) const {
  if (m_Pick) return m_Pick(_index);
  if (_index < 0 || static_cast<size_t>(_index) >= m_Sprites.size()) return nullptr;
  return m_Sprites[static_cast<size_t>(_index)];
}

// Can be const because it writes to the image the switch points at, not to the switch.
void LookSwitch::ChangeSprite(int _index) const {
  const Sprite* picture = Picture(_index);
  if (m_Image != nullptr && picture != nullptr) m_Image->m_Sprite = picture;
}

void StatuesManager::Awake() {
  s_Instance.Set(this);
  Seam<StageStatues>::Register(this, *this);
}

void StatuesManager::Start() {
  // A stage started before this first frame (a stage opened straight from the command line)
  // keeps the prices its start showed.
  const GameManager* game = GameManager::Instance();
  if (game != nullptr && game->OnGame()) return;
  SetButtonsActive(false);
  SetUIVisible(false);
}

void StatuesManager::OnDestroy() {
  if (s_Instance.Get() == this) s_Instance.Set(nullptr);
  Seam<StageStatues>::Unregister(this);
}

// Without a stage manager, upgrades count as allowed.
bool StatuesManager::UpgradesBlocked() {
  const StageManager* rules = StageManager::Instance();
  return rules != nullptr && rules->StatueUpgradeBlocked();
}

Statue* StatuesManager::GetStatue(int _index) const {
  if (_index < 0 || static_cast<size_t>(_index) >= m_Statues.size()) return nullptr;
  return m_Statues[static_cast<size_t>(_index)];
}

Servant* StatuesManager::FearServant() const {
  const Statue* fear = GetStatue(ServantIds::kFear);
  return fear != nullptr ? fear->m_Servant : nullptr;
}

void StatuesManager::UpgradeStatue(int _index) {
  if (Statue* statue = GetStatue(_index)) statue->UpgradeStatue();
}

void StatuesManager::Setup(int _lvlFortune, int _lvlFaith, int _lvlFear) {
  if (GameManager* game = GameManager::Instance()) {
    // remove first: a repeated set-up must not subscribe twice
    game->OnMinionSelectionChange.Remove(Bind<&StatuesManager::OnMinionSelectionChange>(this));
    game->OnMinionSelectionChange.Add(Bind<&StatuesManager::OnMinionSelectionChange>(this));
  }
  // The array order must match the statue indices: Setup(2, 0, 1) gives fortune (0) level 2, faith
  // (1) level 0 and fear (2) level 1.
  const int levels[] = {_lvlFortune, _lvlFaith, _lvlFear};
  for (int i = 0; i < 3; ++i) {
    if (Statue* statue = GetStatue(i)) statue->Setup(levels[i]);
  }
}

void StatuesManager::Initialize() {
  // A blocked stage leaves buttons and prices exactly as they were.
  if (UpgradesBlocked()) return;
  SetButtonsActive(true);
  InitializeUI();
  SetUIVisible(true);
}

// Hands each display its statue's present level; Initialize calls it before showing the displays.
void StatuesManager::InitializeUI() {
  for (Statue* statue : m_Statues) {
    if (statue != nullptr && statue->m_UI != nullptr) statue->m_UI->Upgrade(statue->GetLevel());
  }
}

void StatuesManager::SetUIVisible(bool _visible) {
  for (Statue* statue : m_Statues) {
    if (statue != nullptr && statue->m_UI != nullptr) statue->m_UI->SetVisible(_visible, statue->GetLevel());
  }
}

void StatuesManager::SetButtonsActive(bool _active) {
  for (Button* button : m_StatueButtons) {
    if (button != nullptr) button->m_Interactable = _active;
  }
}

void StatuesManager::GameOver() {
  SetButtonsActive(false);
  SetUIVisible(false);
}

void StatuesManager::CheckForStatuePulse() {
  const GameManager* game = GameManager::Instance();
  const int money = game != nullptr ? game->Money() : 0;
  // The pulse list sets how many statues are examined, so a statue without a pulse still needs a
  // null entry here to get its look.
  for (size_t i = 0; i < m_StatuePulses.size(); ++i) {
    const Statue* statue = GetStatue(static_cast<int>(i));
    ImagePulse* pulse = m_StatuePulses[i];
    // -1 marks a missing statue; a negative cost counts as not affordable, however much money
    // there is.
    const int cost = statue != nullptr ? statue->GetCost() : -1;
    int look = 0;
    // Exact money is enough: with a cost of 50, money 50 gives look 1 and money 49 gives look 0.
    // The null test must stay ahead of the IsMaxLevel call.
    if (statue == nullptr || cost < 0 || money < cost || statue->IsMaxLevel()) {
      if (pulse != nullptr) pulse->StopPulse();
    } else {
      // Level 0 (not bought) and level 1 change their look but never pulse.
      if (statue->GetLevel() >= 2 && pulse != nullptr) pulse->StartPulse();
      look = 1;
    }
    if (i < m_StatuesControlSprite.size()) m_StatuesControlSprite[i].ChangeSprite(look);
    if (i < m_StatuesUIControlSprite.size()) m_StatuesUIControlSprite[i].ChangeSprite(look);
  }
}

void StatuesManager::StopAllPulses() {
  for (ImagePulse* pulse : m_StatuePulses) {
    if (pulse != nullptr) pulse->StopPulse();
  }
  for (const LookSwitch& look : m_StatuesControlSprite) look.ChangeSprite(0);
  for (const LookSwitch& look : m_StatuesUIControlSprite) look.ChangeSprite(0);
}

// Picking a minion up hides the prices and falls through to StopAllPulses; putting it down shows
// them and recomputes the looks, since the money may have changed meanwhile. Before the start,
// after game over or with upgrades blocked, only the pulses and looks are reset and price
// visibility is untouched.
void StatuesManager::OnMinionSelectionChange(bool _selected) {
  const GameManager* game = GameManager::Instance();
  if (game != nullptr && game->m_GameStarted && !game->IsGameOver() && !UpgradesBlocked()) {
    SetUIVisible(!_selected);
    if (!_selected) {
      CheckForStatuePulse();
      return;
    }
  }
  StopAllPulses();
}

int StatuesManager::GetFortuneBonus() const {
  const Statue* statue = GetStatue(ServantIds::kFortune);
  return statue != nullptr ? statue->GetTickBonus() : 0;
}

float StatuesManager::GetFearTickBonus() const {
  const Statue* statue = GetStatue(ServantIds::kFear);
  return statue != nullptr ? static_cast<float>(statue->GetTickBonus()) : 0.0f;
}

float StatuesManager::GetFearValueBonus() const {
  const Statue* statue = GetStatue(ServantIds::kFear);
  return statue != nullptr ? static_cast<float>(statue->GetValueBonus()) : 0.0f;
}

// The 0 for a missing statue looks the same as a free upgrade, so a caller that must tell them
// apart should test GetStatue first.
int StatuesManager::GetPurchaseCost(int _index) const {
  const Statue* statue = GetStatue(_index);
  return statue != nullptr ? statue->GetCost() : 0;
}

}  // namespace df
