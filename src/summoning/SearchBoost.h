#pragma once
// SearchBoost: the timing mini-game that comes with every search round of a stage that enables
// it. A pointer sweeps along a bar; the player stops it with the boost button. Inside the target
// zone lights one vessel (one layer); outside puts out the last lit vessel and stops the game for
// one second. Hitting every layer of the round's layout (picked at random among m_BoostData)
// raises OnBoostSucceededCallback, and the seer takes m_BoostTicks off every running search.
// At most one success per round: after the win presses are ignored until the next Initialize.

#include <cstdint>
#include <vector>

#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"
#include "records/BoostData.h"

namespace df {

class BoostGear;
class BoostPipe;
class Button;
class ImageAnim;
class ParticleEmitter;
class Vessel;

class SearchBoost : public Component {
 public:
  /// Raised when the last layer is hit; the seer joins it for the round.
  CallbackList<> OnBoostSucceededCallback;

  // --- authored ------------------------------------------------------------------------------
  /// The layouts; one is picked per round.
  std::vector<BoostData> m_BoostData;
  BoostGear* m_Gear = nullptr;
  /// Ticks taken off each running search on success.
  int32_t m_BoostTicks = 5;
  /// One per layer of the longest layout, in layer order.
  std::vector<Vessel*> m_LayerVessels;
  /// The frame: 1 open, 0 closed.
  ImageAnim* m_RootAnim = nullptr;
  /// The background: 1 shown, 0 hidden.
  ImageAnim* m_BGAnim = nullptr;
  BoostPipe* m_PipeAnim = nullptr;
  /// The player's stop button; its press calls OnClick (authored binding).
  Button* m_BoostButton = nullptr;
  /// Effect over the seer on success.
  ParticleEmitter* m_SeerBoostParticles = nullptr;

  // --- run-time ------------------------------------------------------------------------------
  int32_t m_RandomDataIdx = 0;
  /// A press is evaluated only while set.
  bool m_Interactable = false;
  /// Current layer = number of lit vessels.
  int32_t m_Layer = 0;
  /// Run key of the miss penalty.
  uint8_t m_CooldownKey = 0;
  /// Open for this round.
  bool m_Initialized = false;

  /// Stage set-up: the pipe shows exactly when the stage enables the boost; the bar hides.
  void Setup(bool _activeThisStage);
  /// Opens the game for a new round; _fromScratch (the seer's case) opens the frame first and
  /// shows the bar half a second later.
  void Initialize(bool _fromScratch);
  /// Closes the game; _gameover closes the frame at once instead of in two steps.
  void Close(bool _gameover);
  /// Stops the bar at once and cancels a pending penalty restart.
  void ForcedStop();
  /// The stop button's interactable and ray-cast flags.
  void SetButtonInteractable(bool _interactable);
  void PlayBoostParticles();
  /// Drains every vessel.
  void TurnVesselsOff();
  /// The bar and every vessel's picture.
  void Show(bool _show);
  /// The stop button.
  void OnClick();

  int LayerCount() const;

 private:
  void Validate();
  void StartNewLayer(bool _resetPos);
  Vessel* VesselAt(int _layer) const;
  Routine DelayBeforeShow(float _delay);
  Routine DelayBeforeHide(float _delay);
  Routine WaitForPenaltyCooldown(uint8_t _key);
};

}  // namespace df
