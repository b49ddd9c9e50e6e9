#include "servants/Servant.h"

#include "audience/AudienceManager.h"
#include "audience/DragNDropManager.h"
#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/render/Image.h"
#include "presentation/ImageAnim.h"
#include "presentation/Timer.h"
#include "servants/ServantPurchaseBtn.h"
#include "servants/StatuesManager.h"
#include "vocabulary/TickManager.h"

namespace df {

void Servant::Awake() {
  Seam<DropTarget>::Register(this, *this, ServantID());
  Seam<StageServant>::Register(this, *this, ServantID());
}

void Servant::OnDestroy() {
  TickManager::OnTick.Remove(Bind<&Servant::OnTick>(this));
  Seam<DropTarget>::Unregister(this, ServantID());
  Seam<StageServant>::Unregister(this, ServantID());
}

void Servant::BeginSetup(int _lvl) {
  if (GameManager* game = GameManager::Instance()) {
    // remove first: a repeated set-up must not subscribe twice
    game->OnMinionSelectionChange.Remove(Bind<&Servant::OnMinionSelected>(this));
    game->OnMinionSelectionChange.Add(Bind<&Servant::OnMinionSelected>(this));
    game->OnMoneyChange.Remove(Bind<&Servant::OnMoneyChange>(this));
    game->OnMoneyChange.Add(Bind<&Servant::OnMoneyChange>(this));
  }
  m_Level = _lvl;
  const StatuesManager* statues = StatuesManager::Instance();
  // Without a statues manager the price is 0.
  m_PurchaseCost = statues != nullptr ? statues->GetPurchaseCost(ServantID()) : 0;
}

void Servant::StartTicking() {
  TickManager::OnTick.Remove(Bind<&Servant::OnTick>(this));
  TickManager::OnTick.Add(Bind<&Servant::OnTick>(this));
}

void Servant::OnMoneyChange(int _money) { UpdatePriceTag(_money); }

void Servant::Initialize(int _lvl) {
  (void)_lvl;
  m_OnCooldown = false;
  // A cooldown of the stage before must not go on turning on the new stage's machine.
  if (m_Timer != nullptr) {
    m_Timer->OnFinishCallback().Remove(Bind<&Servant::TimerCooldownOver>(this));
    // The handler comes off before the stop, so stopping the timer cannot end a cooldown through
    // it.
    m_Timer->Stop(true);
  }
}

void Servant::DestroyServant() {
  if (m_Timer != nullptr) m_Timer->Stop(true);
}

void Servant::OnClick(int _optionalID) {
  (void)_optionalID;
  m_OnCooldown = true;
  const GameManager* game = GameManager::Instance();
  // The run number is fixed now, not when the wait ends. Started in run 4 and ending in run 5, the
  // cooldown is recognised as old and ignored.
  StartRoutine(CooldownRoutine(game != nullptr ? game->m_SessionID : 0));
  if (m_Timer != nullptr) {
    m_Timer->OnFinishCallback().Remove(Bind<&Servant::TimerCooldownOver>(this));
    m_Timer->OnFinishCallback().Add(Bind<&Servant::TimerCooldownOver>(this));
    m_Timer->StartTimer(m_CooldownTime, true);
  }
}

Routine Servant::CooldownRoutine(uint8_t _sessionID) {
  co_await WaitSeconds{m_CooldownTime};
  CooldownOver(_sessionID);
}

void Servant::CooldownOver(uint8_t _sessionID) {
  // A cooldown of an earlier stage: the set-up of this one has already cleared it, and it must
  // not end a cooldown started since.
  const GameManager* game = GameManager::Instance();
  if (game != nullptr && game->m_SessionID != _sessionID) return;
  // When the routine ends first, this keeps the timer from ending the same cooldown again.
  if (m_Timer != nullptr) m_Timer->OnFinishCallback().Remove(Bind<&Servant::TimerCooldownOver>(this));
  m_OnCooldown = false;
}

bool Servant::TryPurchase() {
  GameManager* game = GameManager::Instance();
  if (m_Level != 0 || game == nullptr || !game->CanAffordIt(m_PurchaseCost)) return false;
  game->TrySpendMoney(m_PurchaseCost);
  PurchaseServant();
  Upgrade();
  return true;
}

void Servant::TurnDragZone(bool _on) {
  if (m_DragZoneBtn == nullptr) return;
  m_DragZoneBtn->m_Interactable = _on;
  if (Image* image = m_DragZoneBtn->Get<Image>()) image->m_RaycastTarget = _on;
}

void Servant::ShowBuyButton(bool _show) {
  if (m_PurchaseBtn != nullptr) m_PurchaseBtn->Show(_show, m_PurchaseCost);
}

void Servant::UpdatePriceTag(int _money) {
  // The limit is inclusive: at a price of 50, 50 coins enable the tag and 49 do not. From level 1
  // on it stays disabled whatever the money.
  if (m_PurchaseBtn != nullptr) m_PurchaseBtn->SetInteractable(m_Level == 0 && _money >= m_PurchaseCost);
}

bool Servant::MinionIsCarried() {
  const AudienceManager* audience = AudienceManager::Instance();
  // Slot 0 is a valid selection, so only a negative number means that nothing is carried.
  return audience != nullptr && audience->MinionSelected() >= 0;
}

bool Servant::InPlay() {
  const GameManager* game = GameManager::Instance();
  return game != nullptr && game->OnGame();
}

void Servant::ShowIcon(ImageAnim* _icon, bool _on) {
  if (_icon == nullptr) return;
  // The animation's own renderer comes first; the image on the same node is the fallback.
  Image* image = _icon->m_Renderer != nullptr ? _icon->m_Renderer : _icon->Get<Image>();
  if (image != nullptr) image->SetEnabled(_on);
  _icon->Play(_on ? 1 : 0);
}

void Servant::PlaySound(SFXID _id) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(_id, 1.0f);
}

void Servant::AcceptDrop() {
  if (DragNDropManager* drag = DragNDropManager::Instance()) drag->m_SuccessfulDrop = true;
}

}  // namespace df
