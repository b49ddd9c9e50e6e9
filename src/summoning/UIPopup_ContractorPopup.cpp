/*
 * Fills the labels from the audience manager, the localised texts and the strip's item status, and
 * turns a press of the summon button into a paid slot change. SlotClicked records the slot and its
 * present kind, then hands over to SetupFocusedMinion, which redraws the details and runs again on
 * a language change. Focused kind and slot kind are kept apart, because comparing them decides
 * between the button and a message. A dimmer press and a completed purchase both end in the seer's
 * ClosePopup.
 */
#include "summoning/UIPopup_ContractorPopup.h"

#include <string>
#include <string_view>

#include "audience/AudienceManager.h"
#include "core/GameManager.h"
#include "vocabulary/StringFormatter.h"
#include "platform/ui/Button.h"
#include "platform/render/Image.h"
#include "platform/scene/Scene.h"
#include "platform/render/Text.h"
#include "presentation/Dimmer.h"
#include "presentation/UISpriteContainer.h"
#include "summoning/MinionSlider.h"
#include "summoning/SeerContractor.h"
#include "text/LanguageManager.h"

namespace df {

namespace {

// Without a language manager (a bare test scene) the labels show the missing-key error text,
// as a missing table would.
std::string Tr(std::string_view _key, int _index) {
  if (const LanguageManager* texts = LanguageManager::Instance()) return texts->GetText(_key, _index);
  return "EK: " + std::string(_key);
}

/// The faith-level heading: "{0}" of the localised text takes the level.
std::string LevelHeading(int _level) {
  // Only the first placeholder is replaced, its 3 characters giving way to the number: "Lv {0}"
  // with level 2 becomes "Lv 2". A translation without a placeholder is shown unchanged.
  std::string text = Tr(TextKey::LevelHeader, 0);
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(_level));
  return text;
}

void SetText(Text* _label, std::string _text) {
  if (_label != nullptr) _label->SetText(std::move(_text));
}

}  // namespace

// OnEnable is called by hand so that a dimmer still unset when the component was enabled gets its
// callback now.
void UIPopup_ContractorPopup::Start() {
  FindReferences();
  OnEnable();
  if (LanguageManager* texts = LanguageManager::Instance()) {
    // Removing before adding keeps a single subscription, so one language change refreshes the
    // popup once.
    texts->OnLanguangeChange.Remove(Bind<&UIPopup_ContractorPopup::HandleLanguageChange>(this));
    texts->OnLanguangeChange.Add(Bind<&UIPopup_ContractorPopup::HandleLanguageChange>(this));
  }
}

void UIPopup_ContractorPopup::OnDestroy() {
  if (LanguageManager* texts = LanguageManager::Instance()) {
    // The binding holds this object, so it has to leave the manager's list before the object is
    // gone.
    texts->OnLanguangeChange.Remove(Bind<&UIPopup_ContractorPopup::HandleLanguageChange>(this));
  }
}

void UIPopup_ContractorPopup::HandleLanguageChange() {
  // Before the first fill the focused kind is just the initial 0, not something the player looked
  // at.
  if (m_Filled) SetupFocusedMinion(m_CurFocusedMinion);
}

void UIPopup_ContractorPopup::FindReferences() {
  // Authored references win, since the scene is searched only for unset ones. The entry points
  // call this too, as they may run before Start.
  if (m_SeerContractor == nullptr) m_SeerContractor = Scene::Find<SeerContractor>();
  if (m_MinionSlider == nullptr) m_MinionSlider = Scene::Find<MinionSlider>();
}

void UIPopup_ContractorPopup::OnEnable() {
  if (m_Dimmer == nullptr) return;
  // remove first: enabling and the first frame both join
  m_Dimmer->onClickCallback.Remove(Bind<&UIPopup_ContractorPopup::CloseProcedure>(this));
  m_Dimmer->onClickCallback.Add(Bind<&UIPopup_ContractorPopup::CloseProcedure>(this));
}

void UIPopup_ContractorPopup::OnDisable() {
  if (m_Dimmer != nullptr) m_Dimmer->onClickCallback.Remove(Bind<&UIPopup_ContractorPopup::CloseProcedure>(this));
}

void UIPopup_ContractorPopup::SlotClicked(int _slotID) {
  FindReferences();
  // The strip comes first: SetupFocusedMinion asks it for the kind's status and selects the item
  // in it.
  if (m_MinionSlider != nullptr) m_MinionSlider->Initialize();
  m_CurSelSlot = _slotID;
  m_CurSelMinion = m_SeerContractor != nullptr ? static_cast<int>(m_SeerContractor->GetMinionID(_slotID))
                                               : static_cast<int>(MinionType::Generic);
  // Focus starts on the slot's own kind, so an unlocked one first shows the "already selected"
  // message and no button.
  SetupFocusedMinion(m_CurSelMinion);
}

void UIPopup_ContractorPopup::SetupFocusedMinion(int _minionID) {
  FindReferences();
  m_Filled = true;
  m_CurFocusedMinion = _minionID;
  // Without a strip the kind counts as locked, so nothing is offered for purchase.
  const ItemStatus status = m_MinionSlider != nullptr ? m_MinionSlider->GetStatus(_minionID) : ItemStatus::Locked;
  const auto type = static_cast<MinionType>(_minionID);
  const AudienceManager* audience = AudienceManager::Instance();
  if (m_MinionIcon != nullptr) {
    const UISpriteContainer* pictures = UISpriteContainer::Instance();
    const auto i = static_cast<size_t>(_minionID);
    // The sign is tested on the int, before the unsigned index is compared with the container's
    // size. A kind without a picture leaves the icon's sprite as it was.
    if (pictures != nullptr && _minionID >= 0 && i < pictures->m_ScaredMinions.size()) {
      m_MinionIcon->m_Sprite = pictures->m_ScaredMinions[i];
      // The native size follows the sprite, so it is applied after the new one is assigned.
      m_MinionIcon->SetNativeSize();
    }
  }
  SetText(m_MinionName, Tr(TextKey::MinionName, _minionID));
  SetText(m_SummonTime, StringFormatter::CurrencyFormat(audience != nullptr ? audience->GetSpawnTicks(type) : -1));
  if (audience != nullptr) {
    // The loop ends at the shorter of table and labels: 3 levels with 5 labels fill labels 0 to 2
    // and leave the other two untouched.
    const size_t levels = audience->GetBaseData(type).m_GoldPerLvl.size();
    for (size_t level = 0; level < levels && level < m_CollectUpgrades.size(); ++level) {
      SetText(m_CollectUpgrades[level],
              StringFormatter::CurrencyFormat(audience->GetGoldPerLevel(type, static_cast<int>(level))));
    }
    for (size_t level = 0; level < m_FaithUpgrades.size(); ++level) {
      SetText(m_FaithUpgrades[level],
              StringFormatter::CurrencyFormat(audience->GetFaithPtsCost(type, static_cast<int>(level))));
    }
  }
  // Headings count from 1 while the level arrays count from 0, so the first column reads level 1.
  for (size_t i = 0; i < m_LevelHeaders.size(); ++i) SetText(m_LevelHeaders[i], LevelHeading(static_cast<int>(i) + 1));
  if (status != ItemStatus::Locked) {
    SetText(m_MinionDescription, Tr(TextKey::MinionDesc, _minionID));
    // White has to be set again here, because a locked kind focused earlier left the icon black.
    if (m_MinionIcon != nullptr) m_MinionIcon->m_Color = Color{1.0f, 1.0f, 1.0f, 1.0f};
  } else {
    // A kind the stage does not offer shows as a silhouette, without its description.
    SetText(m_MinionDescription, "");
    if (m_MinionIcon != nullptr) m_MinionIcon->m_Color = Color{0.0f, 0.0f, 0.0f, 1.0f};
  }
  if (m_MinionSlider != nullptr) m_MinionSlider->SelectItem(_minionID);
  SetupFocusedStatus(status);
  if (const GameManager* game = GameManager::Instance()) SetText(m_MoneyTxt, StringFormatter::CurrencyFormat(game->Money()));
}

// Relies on m_CurFocusedMinion being set already. Shiny and usable kinds are treated alike, and
// MAX leaves button and message as they are.
void UIPopup_ContractorPopup::SetupFocusedStatus(ItemStatus _status) {
  switch (_status) {
    case ItemStatus::Locked:
      ShowPurchaseButton(false);
      SetText(m_StatusMessage, Tr(TextKey::Locked, 0));
      break;
    case ItemStatus::Shiny:
    case ItemStatus::Usable:
      if (m_CurFocusedMinion != m_CurSelMinion) {
        ShowPurchaseButton(true);
        SetText(m_StatusMessage, "");
      } else {
        ShowPurchaseButton(false);
        SetText(m_StatusMessage, Tr(TextKey::AlreadySelected, 0));
      }
      break;
    case ItemStatus::MAX:
      break;
  }
}

// Face, icon and cost are switched one by one. UpdateSummonBtn must come last, because it replaces
// the interactable flag set here: with 50 money and a cost of 80 the button is shown but cannot be
// pressed.
void UIPopup_ContractorPopup::ShowPurchaseButton(bool _show) {
  if (m_SummonBtn != nullptr) {
    if (Image* face = m_SummonBtn->Get<Image>()) face->SetEnabled(_show);
    m_SummonBtn->m_Interactable = _show;
  }
  if (m_SummonBtnIcon != nullptr) m_SummonBtnIcon->SetEnabled(_show);
  if (m_SummonBtnCost != nullptr) m_SummonBtnCost->SetEnabled(_show);
  if (_show) UpdateSummonBtn();
}

void UIPopup_ContractorPopup::UpdateSummonBtn() {
  const AudienceManager* audience = AudienceManager::Instance();
  const int cost = audience != nullptr ? audience->GetSummonCost(m_CurFocusedMinion) : 0;
  SetText(m_SummonBtnCost, m_CurFocusedMinion == static_cast<int>(MinionType::Generic)
                               ? Tr(TextKey::Free, 0)
                               : StringFormatter::CurrencyFormat(cost));
  // The real price decides, also for the kind labelled free.
  const GameManager* game = GameManager::Instance();
  if (m_SummonBtn != nullptr) m_SummonBtn->m_Interactable = game != nullptr && game->CanAffordIt(cost);
}

// The price is looked up afresh rather than taken from the label, and TrySpendMoney has the last
// word: when it refuses, slot and popup stay unchanged.
void UIPopup_ContractorPopup::OnSummonClick() {
  GameManager* game = GameManager::Instance();
  const AudienceManager* audience = AudienceManager::Instance();
  if (game == nullptr || audience == nullptr) return;
  if (!game->TrySpendMoney(audience->GetSummonCost(m_CurFocusedMinion))) return;
  FindReferences();
  if (m_SeerContractor == nullptr) return;
  m_SeerContractor->SetupSlot(m_CurSelSlot, m_CurFocusedMinion, true);
  m_SeerContractor->ClosePopup();
}

// Closing goes through the seer and not directly through this popup, because the seer is the one
// that releases the ticks.
void UIPopup_ContractorPopup::CloseProcedure() {
  FindReferences();
  if (m_SeerContractor != nullptr) m_SeerContractor->ClosePopup();
}

}  // namespace df
