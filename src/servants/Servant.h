#pragma once
// Servant: the base of the three machines of a stage — the fortune vault (servant 0), the faith
// truck (1) and the fear guillotine (2). A machine has a level: 0 means not bought in this
// stage, 1 to 3 are bought levels. A machine that is not bought shows its price tag and is
// bought with stage money by a press on its drag zone while no minion is carried; higher levels
// are bought through its statue. While the player carries a minion, every bought machine shows
// its drop icon and opens its drag zone; releasing the minion over it calls OnClick, which turns
// the minion into money, faith or blood.
//
// The drag input reaches a machine as a DropTarget, the game manager as a StageServant; each
// machine registers itself under its servant id when it is created.

#include <cstdint>

#include "audience/DropTarget.h"
#include "audio/AudioCore.h"
#include "core/StageMachines.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"

namespace df {

class Button;
class ImageAnim;
class ServantPurchaseBtn;
class Timer;

class Servant : public Component, public DropTarget, public StageServant {
 public:
  // --- authored ------------------------------------------------------------------------------
  /// The price tag; every use is skipped when unset.
  ServantPurchaseBtn* m_PurchaseBtn = nullptr;
  /// The drop target. Turning it on or off sets the button's interactable flag and its image's
  /// raycast-target flag together.
  Button* m_DragZoneBtn = nullptr;
  /// Seconds of a cooldown (the faith truck's rest after its active show).
  float m_CooldownTime = 3.0f;
  /// The radial countdown drawn over the machine; may be unset.
  Timer* m_Timer = nullptr;

  // --- run-time ------------------------------------------------------------------------------
  bool m_OnCooldown = false;
  /// Price of the machine, from its statue's table at every set-up.
  int32_t m_PurchaseCost = 0;
  /// 0 = not bought; 1 to 3 = bought level (the statue keeps the same number).
  int32_t m_Level = 0;
  /// Raised whenever a terminator robot is dropped on this machine.
  CallbackList<> OnTerminatorActivated;

  int Level() const override { return m_Level; }

  /// Stage set-up with the stage's starting level.
  void Initialize(int _lvl) override;
  /// A minion was picked up (true) or let go (false): the machine opens or closes for it.
  virtual void OnMinionSelected(bool _selected) = 0;
  /// The stage money changed: the price tag shows whether it buys the machine.
  void OnMoneyChange(int _money);
  /// Tick handler of a machine that earns every tick; the base earns nothing.
  virtual void OnTick() {}
  /// Nothing (no machine overrides it).
  virtual void OnGameOver() {}
  /// Nothing; the statues call it on the fear machine after each upgrade.
  virtual void Refresh() {}
  /// One level more (buying is the upgrade from 0 to 1).
  virtual void Upgrade() {}
  /// The machine appears: price tag gone, pictures on, effects and sound.
  virtual void PurchaseServant() {}
  /// Defeat: the machine breaks down; the base hides and stops the timer.
  void DestroyServant() override;
  /// A drop (or a press on the drag zone); the base starts the cooldown.
  void OnClick(int _optionalID) override;
  void OnPointerEnter() override {}
  void OnPointerExit() override {}
  /// End of a cooldown, with the stage run number of its start: clears m_OnCooldown. Safe to
  /// run twice (routine and timer both end a cooldown); one of an earlier stage changes nothing.
  virtual void CooldownOver(uint8_t _sessionID);

 protected:
  /// The id this machine registers under (ServantIds::kFortune, ServantIds::kFaith or ServantIds::kFear).
  virtual int ServantID() const = 0;

  void Awake() override;
  void OnDestroy() override;

  /// The first steps of every machine's set-up: joins the game manager's selection and money
  /// lists (once however often it runs), takes the starting level and the price from the statues.
  void BeginSetup(int _lvl);
  /// Joins the tick list (once however often it runs); the machine leaves it when destroyed.
  void StartTicking();

  /// Opens or closes the drag zone (interactable and raycast target together).
  void TurnDragZone(bool _on);
  /// Buys a machine that is not bought when the stage money allows: pays its price, makes it
  /// appear (PurchaseServant) and raises it to level 1 (Upgrade). Answers whether it bought it.
  bool TryPurchase();
  /// Shows or hides the price tag with the machine's price.
  void ShowBuyButton(bool _show);
  /// The price tag's background shows whether _money buys a machine that is not bought.
  void UpdatePriceTag(int _money);
  /// A minion is carried right now (the audience manager's selected slot is set).
  static bool MinionIsCarried();
  /// The stage is in play.
  static bool InPlay();
  /// Tells the drag input that this machine took the dropped minion.
  static void AcceptDrop();
  /// Sets a drop icon: its image on or off, and animation 1 (on) or 0 (off).
  static void ShowIcon(ImageAnim* _icon, bool _on);
  /// Plays a machine sound at pitch 1.
  static void PlaySound(SFXID _id);

 private:
  Routine CooldownRoutine(uint8_t _sessionID);
  void TimerCooldownOver(uint8_t _sessionID) { CooldownOver(_sessionID); }
};

}  // namespace df
