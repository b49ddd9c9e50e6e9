#include "servants/ServantFortune.h"

#include "audience/AudienceManager.h"
#include "core/GameManager.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleEmitter.h"
#include "presentation/ImageAnim.h"
#include "presentation/ImagePulse.h"
#include "servants/ServantHud.h"
#include "servants/StatuesManager.h"

namespace df {

void ServantFortune::Initialize(int _lvl) {
  BeginSetup(_lvl);
  m_IncomePaid = 0;
  SetupOutline(false);
  SetupInteractableIcon(false);
  ShowBuyButton(false);
  if (_lvl <= 0) {
    if (m_Anim != nullptr) m_Anim->Play(EmptySite);
    if (m_Vault != nullptr) m_Vault->SetEnabled(false);
    TurnDragZone(m_Level == 0);
  } else {
    if (m_Anim != nullptr) m_Anim->Play(Standing);
    if (m_Vault != nullptr) m_Vault->SetEnabled(true);
    TurnDragZone(false);
  }
  Servant::Initialize(_lvl);
}

void ServantFortune::StartGame() {
  StartTicking();
  // Initialize hid the tag, so it first appears here.
  if (m_Level == 0) ShowBuyButton(true);
}

void ServantFortune::OnTick() {
  // Level 0 is not skipped: a stage without a bought vault still earns the level-0 income.
  GameManager* game = GameManager::Instance();
  if (game == nullptr || !game->OnGame()) return;
  const int income = game->GetFortunePerTick(m_Level);
  m_IncomePaid += income;
  game->AddMoney(income);
}

void ServantFortune::OnMinionSelected(bool _selected) {
  const AudienceManager* audience = AudienceManager::Instance();
  // Returning here leaves the flag, icon, drag zone and price tag as they were.
  if (audience != nullptr && audience->RetrieveMinionID() == MinionType::Obstacle) return;
  m_MinionSelected = _selected;
  if (m_Level > 0) {
    SetupInteractableIcon(_selected);
    TurnDragZone(_selected);
  } else if (m_Level == 0) {
    ShowBuyButton(!_selected && InPlay());
  }
  if (!_selected) SetupOutline(false);
}

void ServantFortune::OnPointerEnter() {
  if (m_Level > 0) SetupOutline(m_MinionSelected);
}

void ServantFortune::OnPointerExit() { SetupOutline(false); }

void ServantFortune::OnClick(int _optionalID) {
  (void)_optionalID;
  // On cooldown or out of play the carried minion stays carried.
  if (m_OnCooldown || !InPlay()) return;
  AudienceManager* audience = AudienceManager::Instance();
  if (!MinionIsCarried()) {
    TryPurchase();
    return;
  }
  if (m_Level >= 1 && audience->RetrieveMinionID() != MinionType::Obstacle) {
    const StatuesManager* statues = StatuesManager::Instance();
    bool terminator = false;
    audience->CollectFromMinion(statues != nullptr ? statues->GetFortuneBonus() : 0, terminator);
    if (terminator) {
      PlaySound(SFXID::ROBOT_EMP);
      if (m_EMP_FX != nullptr) m_EMP_FX->Play(true);
      OnTerminatorActivated.Raise();
    } else {
      PlaySound(SFXID::MINION_DROP_FORTUNE);
      if (m_Pulse != nullptr) m_Pulse->EmmitPulse(1);
      if (m_CollectFX != nullptr) m_CollectFX->Play(true);
    }
    AcceptDrop();
  }
  audience->ReleaseMinionSelection(false);
}

void ServantFortune::PurchaseServant() {
  ShowBuyButton(false);
  if (m_Vault != nullptr) m_Vault->SetEnabled(true);
  if (m_Anim != nullptr) m_Anim->Play(Standing);
  TurnDragZone(false);
  if (m_PurchaseFX != nullptr) m_PurchaseFX->Play(true);
  PlaySound(SFXID::FORTUNE_BUY);
}

void ServantFortune::Upgrade() {
  ++m_Level;
  if (ServantHud* hud = Seam<ServantHud>::Get()) hud->UpdateFortuneRatio(m_Level);
  if (StatuesManager* statues = StatuesManager::Instance()) statues->UpgradeStatue(ServantIds::kFortune);
}

void ServantFortune::DestroyServant() {
  if (m_Anim != nullptr) m_Anim->Play(Destroyed);
  SetupOutline(false);
  Servant::DestroyServant();
}

void ServantFortune::SetupInteractableIcon(bool _enabled) { ShowIcon(m_InteractableIcon, _enabled); }

void ServantFortune::SetupOutline(bool _enabled) {
  if (m_VaultOutline != nullptr) m_VaultOutline->SetEnabled(_enabled);
}

}  // namespace df
