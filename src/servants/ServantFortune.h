#pragma once
// ServantFortune: the fortune vault (servant 0). Every tick it adds its level's income to the
// stage money (a vault that is not bought still yields the level-0 income). A minion dropped on
// the bought vault pays all its coins over the fortune statue's number of ticks and leaves; a
// terminator robot costs the player money instead and sets off the vault's EMP effect.

#include "servants/Servant.h"

namespace df {

class Image;
class ImageAnim;
class ImagePulse;
class ParticleEmitter;

class ServantFortune : public Servant {
 public:
  /// Animations of the vault body.
  enum AnimID : int { Standing = 0, Destroyed = 1, EmptySite = 2 };

  // --- authored ------------------------------------------------------------------------------
  ImageAnim* m_Anim = nullptr;
  /// Highlight while a carried minion hovers the vault.
  Image* m_VaultOutline = nullptr;
  /// The vault picture; enabled only while bought.
  Image* m_Vault = nullptr;
  /// The drop icon: animation 1 on, 0 off.
  ImageAnim* m_InteractableIcon = nullptr;
  /// One pulse per collection.
  ImagePulse* m_Pulse = nullptr;
  ParticleEmitter* m_PurchaseFX = nullptr;
  ParticleEmitter* m_EMP_FX = nullptr;
  /// Coins spilling out of the vault at each collection; may be unset.
  ParticleEmitter* m_CollectFX = nullptr;

  // --- run-time ------------------------------------------------------------------------------
  bool m_MinionSelected = false;
  /// Money the per-tick income has paid in this stage (the stage's balance shows where the money
  /// came from); 0 from each set-up.
  int32_t m_IncomePaid = 0;

  void Initialize(int _lvl) override;
  /// Stage start: the income subscription, and the price tag of a vault not bought.
  void StartGame() override;
  /// Tick handler: the level's income while the stage is in play.
  void OnTick() override;
  void OnMinionSelected(bool _selected) override;
  void OnPointerEnter() override;
  void OnPointerExit() override;
  /// With no minion carried, buys a vault that is not bought; with one, collects it.
  void OnClick(int _optionalID) override;
  void PurchaseServant() override;
  void Upgrade() override;
  void DestroyServant() override;

 protected:
  int ServantID() const override { return ServantIds::kFortune; }

 private:
  void SetupInteractableIcon(bool _enabled);
  void SetupOutline(bool _enabled);
};

}  // namespace df
