#pragma once
// UIPopup_ContractorPopup: the content of the contractor popup, in which the player chooses what
// one of the seer's slots searches for. A strip of minion buttons (MinionSlider) and, for the
// focused kind, its picture, name, description, search time, and per faith level the money it
// gives and the faith points its prayer costs. The summon button buys the change and closes.
// The seer holds the ticks while it is open and releases them when it closes.

#include <cstdint>
#include <vector>

#include "vocabulary/GameTypes.h"
#include "presentation/UIPopup.h"

namespace df {

class Button;
class Dimmer;
class Image;
class MinionSlider;
class SeerContractor;
class Text;

class UIPopup_ContractorPopup : public UIPopup {
 public:
  // --- authored ------------------------------------------------------------------------------
  /// The popup's dimmer; a press on it closes the popup.
  Dimmer* m_Dimmer = nullptr;
  /// Found in the scene on the first frame when unset.
  SeerContractor* m_SeerContractor = nullptr;
  Text* m_MoneyTxt = nullptr;
  Text* m_MinionName = nullptr;
  Text* m_MinionDescription = nullptr;
  /// Picture of the focused kind, at its own size.
  Image* m_MinionIcon = nullptr;
  Text* m_SummonTimeHeader = nullptr;
  Text* m_DonationsHeader = nullptr;
  /// Search time of the focused kind, in ticks.
  Text* m_SummonTime = nullptr;
  /// Column headings, one per faith level.
  std::vector<Text*> m_LevelHeaders;
  /// Faith-point cost of a prayer at each faith level.
  std::vector<Text*> m_FaithUpgrades;
  /// Money given at each faith level.
  std::vector<Text*> m_CollectUpgrades;
  /// Its press calls OnSummonClick (authored binding).
  Button* m_SummonBtn = nullptr;
  Image* m_SummonBtnIcon = nullptr;
  Text* m_SummonBtnCost = nullptr;
  /// Why the focused kind cannot be chosen.
  Text* m_StatusMessage = nullptr;
  /// Found in the scene on the first frame when unset.
  MinionSlider* m_MinionSlider = nullptr;

  // --- run-time ------------------------------------------------------------------------------
  int32_t m_CurSelSlot = 0;
  int32_t m_CurSelMinion = 0;
  int32_t m_CurFocusedMinion = 0;

  /// Before the seer opens the popup: the strip is rebuilt and the slot's kind is focused.
  void SlotClicked(int _slotID);
  /// Shows kind _minionID in detail.
  void SetupFocusedMinion(int _minionID);
  /// The summon button, or why the kind cannot be chosen.
  void SetupFocusedStatus(ItemStatus _status);
  /// Buys the change for the slot and closes; nothing when the money is short.
  void OnSummonClick();
  /// The dimmer was pressed: the seer closes the popup.
  void CloseProcedure();
  /// The language changed: the focused kind's texts are shown again in the new language.
  void HandleLanguageChange();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void FindReferences();
  void ShowPurchaseButton(bool _show);
  void UpdateSummonBtn();

  /// The popup has been filled at least once (there is a focused kind to show again).
  bool m_Filled = false;
};

}  // namespace df
