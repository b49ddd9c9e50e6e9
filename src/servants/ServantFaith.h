#pragma once
// ServantFaith: the faith truck (servant 1). Bought, it adds its level's faith points every
// tick; its level is the highest faith level minions can reach in the stage; and a minion
// dropped on it pays the faith points of its next level and prays. When a prayer ends one level
// higher, the truck plays its active show (beam, flames, priest) and rests for a cooldown, so
// the show plays at most once per cooldown. A drop without enough faith points shows a warning
// for 2.5 seconds; a terminator robot costs faith points and sets off the truck's EMP effect.

#include <vector>

#include "servants/Servant.h"

namespace df {

class CanvasGroup;
class Image;
class ImageAnim;
class ImagePulse;
class ParticleEmitter;

class ServantFaith : public Servant {
 public:
  /// The truck's show states (see PlayAnimation).
  enum class AnimState : int { Idling = 0, Active = 1, ToInactive = 2, Die = 3, Hide = 4 };

  // --- authored ------------------------------------------------------------------------------
  /// The beam: animation 0 when the truck turns active.
  ImageAnim* m_FaithBeam = nullptr;
  /// Animated truck parts, flames: each group plays one animation id together.
  std::vector<ImageAnim*> m_TruckAnimParts;
  std::vector<ImageAnim*> m_FlamesAnims;
  ImageAnim* m_PriestAnim = nullptr;
  /// Highlight pieces while a carried minion hovers the truck.
  std::vector<Image*> m_Outline;
  /// The truck's pictures; enabled only while bought.
  std::vector<Image*> m_TruckParts;
  /// The drop icon: animation 1 on, 0 off.
  ImageAnim* m_InteractableIcon = nullptr;
  /// One pulse per accepted prayer.
  ImagePulse* m_Pulse = nullptr;
  ParticleEmitter* m_PurchaseFX = nullptr;
  ParticleEmitter* m_EMP_FX = nullptr;
  /// The not-enough-faith warning: alpha 1 while shown, its animation 1 shown, 0 hidden.
  CanvasGroup* m_NotEnoughFaithGroup = nullptr;
  ImageAnim* m_NotEnoughFaithAnim = nullptr;
  /// Seconds the warning stays up.
  float m_NotEnoughFaithTime = 2.5f;

  // --- run-time ------------------------------------------------------------------------------
  bool m_MinionSelected = false;
  bool m_NotEnoughFaithIsPlaying = false;

  void Initialize(int _lvl) override;
  /// Stage start: the income subscription, the stage's faith cap, the price tag.
  void StartGame() override;
  /// Tick handler: the level's faith points while the stage is in play.
  void OnTick() override;
  void OnMinionSelected(bool _selected) override;
  void OnPointerEnter() override;
  void OnPointerExit() override;
  /// With no minion carried, buys a truck that is not bought; with one, makes it pray.
  void OnClick(int _optionalID) override;
  /// A minion's prayer has just raised its faith level: the active show, then the cooldown.
  void OnMinionUpgrade() override;
  void CooldownOver(uint8_t _sessionID) override;
  void PurchaseServant() override;
  void Upgrade() override;
  void DestroyServant() override;
  /// Plays a show state on the truck parts, flames and priest.
  void PlayAnimation(AnimState _state);

 protected:
  int ServantID() const override { return ServantIds::kFaith; }

 private:
  void SetupInteractableIcon(bool _enabled);
  void SetupOutline(bool _enabled);
  void AnimTruckParts(int _id);
  void AnimFlames(int _id);
  void AnimPriest(int _id);
  Routine NotEnoughFaith();
};

}  // namespace df
