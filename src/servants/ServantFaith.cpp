#include "servants/ServantFaith.h"

#include "audience/AudienceManager.h"
#include "core/GameManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleEmitter.h"
#include "presentation/ImageAnim.h"
#include "presentation/ImagePulse.h"
#include "servants/ServantHud.h"
#include "servants/StatuesManager.h"

namespace df {

// BeginSetup has to come first, since the drag zone below depends on m_Level. The price tag stays
// hidden here even for a truck that can be bought; StartGame brings it up.
void ServantFaith::Initialize(int _lvl) {
  BeginSetup(_lvl);
  SetupInteractableIcon(false);
  SetupOutline(false);
  ShowBuyButton(false);
  const bool bought = _lvl > 0;
  for (Image* part : m_TruckParts) {
    if (part != nullptr) part->SetEnabled(bought);
  }
  if (bought) {
    PlayAnimation(AnimState::Idling);
    TurnDragZone(false);
  } else {
    PlayAnimation(AnimState::Hide);
    // A negative starting level also lands in this branch, but its drag zone stays closed, so the
    // truck cannot be bought by a press.
    TurnDragZone(m_Level == 0);
  }
  Servant::Initialize(_lvl);
}

void ServantFaith::StartGame() {
  StartTicking();
  // The cap is passed on even at level 0, so the audience does not keep the one from the stage
  // before.
  if (AudienceManager* audience = AudienceManager::Instance()) audience->UpdateFaithLevels(m_Level);
  if (m_Level == 0) ShowBuyButton(true);
}

void ServantFaith::OnTick() {
  // The game manager ignores 0: a truck that is not bought adds nothing.
  GameManager* game = GameManager::Instance();
  if (game != nullptr && game->OnGame()) game->AddFaithPoints(game->GetFaithPerTick(m_Level));
}

void ServantFaith::OnMinionSelected(bool _selected) {
  const AudienceManager* audience = AudienceManager::Instance();
  // Leaves before m_MinionSelected changes, so a carried obstacle neither opens the truck nor
  // hides its price tag.
  if (audience != nullptr && audience->RetrieveMinionID() == MinionType::Obstacle) return;
  m_MinionSelected = _selected;
  if (m_Level > 0) {
    // A minion at its highest faith level, or at the stage's cap, never opens the drag zone.
    const bool open = _selected && audience != nullptr && audience->CanBeUpgradedTheSelectedMinion();
    TurnDragZone(open);
    SetupInteractableIcon(open);
    if (open) return;
  } else if (m_Level == 0) {
    // The tag gives way while a minion is carried, because a press buys only with empty hands.
    ShowBuyButton(!_selected && InPlay());
  }
  if (!_selected) SetupOutline(false);
}

void ServantFaith::OnPointerEnter() {
  if (m_Level <= 0) return;
  const AudienceManager* audience = AudienceManager::Instance();
  // Asks the audience again instead of relying on the drag zone, so the outline follows the same
  // upgrade rule as the drop icon.
  SetupOutline(m_MinionSelected && audience != nullptr && audience->CanBeUpgradedTheSelectedMinion());
}

void ServantFaith::OnPointerExit() { SetupOutline(false); }

void ServantFaith::OnClick(int _optionalID) {
  (void)_optionalID;
  // The cooldown does not hold drops back: it only spaces the active show.
  if (!InPlay()) return;
  AudienceManager* audience = AudienceManager::Instance();
  if (!MinionIsCarried()) {
    if (!TryPurchase()) return;
    if (ServantHud* hud = Seam<ServantHud>::Get()) hud->ShowFaithUI(true);
    return;
  }
  if (m_Level < 1 || audience->RetrieveMinionID() == MinionType::Obstacle) {
    audience->ReleaseMinionSelection(true);
    return;
  }
  bool terminator = false;
  if (audience->SetMinionToPray(terminator)) {
    PlaySound(SFXID::MINION_DROP_FAITH);
    audience->ReleaseMinionSelection(false);
    if (m_Pulse != nullptr) m_Pulse->EmmitPulse(1);
  } else if (terminator) {
    audience->ReleaseMinionSelection(false);
    if (m_EMP_FX != nullptr) m_EMP_FX->Play(true);
    PlaySound(SFXID::ROBOT_EMP);
    OnTerminatorActivated.Raise();
  } else {
    // Not enough faith points: the warning, once however many refusals come while it is up.
    if (!m_NotEnoughFaithIsPlaying) {
      m_NotEnoughFaithIsPlaying = true;
      StartRoutine(NotEnoughFaith());
    }
    audience->ReleaseMinionSelection(true);
  }
  AcceptDrop();
}

// The flag set by OnClick keeps a second copy from running, so later refusals do not extend the
// warning. With 2.5 seconds, refusals at 0 and 2 seconds still end it at 2.5.
Routine ServantFaith::NotEnoughFaith() {
  if (m_NotEnoughFaithGroup != nullptr) m_NotEnoughFaithGroup->m_Alpha = 1.0f;
  if (m_NotEnoughFaithAnim != nullptr) m_NotEnoughFaithAnim->Play(1);
  co_await WaitSeconds{m_NotEnoughFaithTime};
  m_NotEnoughFaithIsPlaying = false;
  if (m_NotEnoughFaithAnim != nullptr) m_NotEnoughFaithAnim->Play(0);
  if (m_NotEnoughFaithGroup != nullptr) m_NotEnoughFaithGroup->m_Alpha = 0.0f;
}

void ServantFaith::OnMinionUpgrade() {
  if (m_OnCooldown) return;
  PlayAnimation(AnimState::Active);
  // The qualified call starts only the base cooldown; the truck's own OnClick would treat this as
  // a press or a drop. With a cooldown of 3 seconds, upgrades at 0, 1 and 3.5 seconds play the
  // show at 0 and 3.5.
  Servant::OnClick(0);
}

void ServantFaith::CooldownOver(uint8_t _sessionID) {
  // Outside play the current pose is left alone, so a late ending does not replace it with the
  // resting one.
  if (InPlay()) PlayAnimation(AnimState::ToInactive);
  Servant::CooldownOver(_sessionID);
}

void ServantFaith::PurchaseServant() {
  for (Image* part : m_TruckParts) {
    if (part != nullptr) part->SetEnabled(true);
  }
  ShowBuyButton(false);
  PlayAnimation(AnimState::Idling);
  // The press that bought the truck needed an open zone; from now on OnMinionSelected opens it
  // only for a minion that can be upgraded.
  TurnDragZone(false);
  if (m_PurchaseFX != nullptr) m_PurchaseFX->Play(true);
  PlaySound(SFXID::FAITH_BUY);
}

void ServantFaith::Upgrade() {
  ++m_Level;
  if (ServantHud* hud = Seam<ServantHud>::Get()) hud->UpdateFaithRatio(m_Level);
  if (AudienceManager* audience = AudienceManager::Instance()) audience->UpdateFaithLevels(m_Level);
  if (StatuesManager* statues = StatuesManager::Instance()) statues->UpgradeStatue(ServantIds::kFaith);
}

void ServantFaith::DestroyServant() {
  PlayAnimation(AnimState::Die);
  SetupOutline(false);
  Servant::DestroyServant();
}

// The animation ids are numbered separately for each group, so one state can use different ids:
// ToInactive plays 0 on the truck parts but 3 on flames and priest. Die leaves the flames as they
// are, and Hide leaves the truck parts, whose pictures Initialize switches off.
void ServantFaith::PlayAnimation(AnimState _state) {
  switch (_state) {
    case AnimState::Idling:
      AnimTruckParts(0);
      AnimFlames(0);
      AnimPriest(0);
      break;
    case AnimState::Active:
      PlaySound(SFXID::FAITH_TRUCK_COMPLETE);
      if (m_FaithBeam != nullptr) m_FaithBeam->Play(0);
      AnimTruckParts(1);
      AnimFlames(1);
      AnimPriest(1);
      break;
    case AnimState::ToInactive:
      AnimTruckParts(0);
      AnimFlames(3);
      AnimPriest(3);
      break;
    case AnimState::Die:
      AnimTruckParts(2);
      AnimPriest(4);
      break;
    case AnimState::Hide:
      AnimFlames(0);
      AnimPriest(5);
      break;
  }
}

void ServantFaith::AnimTruckParts(int _id) {
  for (ImageAnim* part : m_TruckAnimParts) {
    if (part != nullptr) part->Play(_id);
  }
}

void ServantFaith::AnimFlames(int _id) {
  for (ImageAnim* flame : m_FlamesAnims) {
    if (flame != nullptr) flame->Play(_id);
  }
}

void ServantFaith::AnimPriest(int _id) {
  if (m_PriestAnim != nullptr) m_PriestAnim->Play(_id);
}

void ServantFaith::SetupInteractableIcon(bool _enabled) { ShowIcon(m_InteractableIcon, _enabled); }

void ServantFaith::SetupOutline(bool _enabled) {
  for (Image* piece : m_Outline) {
    if (piece != nullptr) piece->SetEnabled(_enabled);
  }
}

}  // namespace df
