#pragma once
// StatuesManager: the three statues of a stage (fortune, faith, fear, in that order). It sets
// them to the machines' levels at the stage's set-up, shows their prices from the start unless
// the stage blocks upgrades, hides the prices while a minion is carried, gives each statue its
// affordable look (and, from level 2 on, a pulse) while the money covers its next level, and
// answers the machines' questions about the bonuses.
//
// The game manager reaches it as the scene's StageStatues.

#include <functional>
#include <vector>

#include "core/StageMachines.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingletonAsComponent.h"

namespace df {

class Button;
class Image;
class ImagePulse;
class Servant;
class Statue;
struct Sprite;

/// One look switch: an image and its pictures by index (0 normal, 1 affordable). A look that
/// also depends on something else (a statue's level) is picked by m_Pick when it is set.
struct LookSwitch {
  Image* m_Image = nullptr;
  std::vector<const Sprite*> m_Sprites;
  std::function<const Sprite*(int)> m_Pick;
  /// Shows picture _index; an index without a picture changes nothing.
  void ChangeSprite(int _index) const;
  /// The picture of look _index, or nullptr.
  const Sprite* Picture(int _index) const;
};

class StatuesManager : public Component, public StageStatues {
 public:
  // --- authored ------------------------------------------------------------------------------
  /// Fortune, faith, fear.
  std::vector<Statue*> m_Statues;
  /// One pulse per statue.
  std::vector<ImagePulse*> m_StatuePulses;
  /// Look of each statue and of its price display.
  std::vector<LookSwitch> m_StatuesControlSprite;
  std::vector<LookSwitch> m_StatuesUIControlSprite;
  /// The statues' press targets.
  std::vector<Button*> m_StatueButtons;

  /// The registered instance, or nullptr.
  static StatuesManager* Instance() { return s_Instance.Get(); }

  void Setup(int _lvlFortune, int _lvlFaith, int _lvlFear) override;
  void Initialize() override;
  void CheckForStatuePulse() override;
  void StopAllPulses() override;
  void GameOver() override;
  /// Interactable flag of every statue button.
  void SetButtonsActive(bool _active);
  /// Every price display shown or hidden at its statue's level.
  void SetUIVisible(bool _visible);
  /// Handler of the game manager's selection list: prices hidden while a minion is carried.
  void OnMinionSelectionChange(bool _selected);

  /// Statue 0's tick bonus: ticks over which a minion pays its coins at the vault.
  int GetFortuneBonus() const;
  /// Statue 2's tick bonus: seconds the guillotine stays closed after a sacrifice.
  float GetFearTickBonus() const;
  /// Statue 2's value bonus: the fear capacity.
  float GetFearValueBonus() const;
  /// Statue _index's cost at its level (0 for a missing statue).
  int GetPurchaseCost(int _index) const;
  /// Statue _index, or nullptr.
  Statue* GetStatue(int _index) const;
  /// UpgradeStatue on statue _index (the machine's Upgrade calls it).
  void UpgradeStatue(int _index);
  /// The fear statue's machine, or nullptr.
  Servant* FearServant() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void InitializeUI();
  static bool UpgradesBlocked();

  static inline InstanceRef<StatuesManager> s_Instance;
};

}  // namespace df
