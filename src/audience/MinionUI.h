#pragma once
// MinionUI: the display parts of one altar slot — the selection highlight, the body image, the
// payment and prayer timers, the coin feedback, the particle effects and the faith dots.

#include "platform/scene/Component.h"
#include "platform/base/Math.h"

namespace df {

class FaithMedals;
class FeedbackImage;
class Image;
class ParticleEmitter;
class Timer;

class MinionUI : public Component {
 public:
  // --- authored (each may be absent; operations skip what is missing) -----------------------
  /// Shown while the slot is the selected one.
  Image* m_Highlight = nullptr;
  /// The body image, tinted by the curse.
  Image* m_MinionImage = nullptr;
  Timer* m_CollectTimer = nullptr;
  Timer* m_PrayTimer = nullptr;
  FeedbackImage* m_CoinFeedback = nullptr;
  ParticleEmitter* m_DeathParticle = nullptr;    ///< gore
  ParticleEmitter* m_FliesParticle = nullptr;
  ParticleEmitter* m_StoneParticles = nullptr;
  ParticleEmitter* m_MoneyDeath = nullptr;       ///< the minion burns up after paying
  ParticleEmitter* m_UgradeParticles = nullptr;  ///< a faith level gained
  ParticleEmitter* m_EMP_Fx = nullptr;           ///< a robot disabled
  ParticleEmitter* m_TerminateFX = nullptr;      ///< a robot explodes
  ParticleEmitter* m_DirtStepParticles = nullptr;
  ParticleEmitter* m_BloodStepParticles = nullptr;
  /// The body's colour at the end of a fly curse.
  Color m_DisappearColor{0.0f, 0.0f, 0.0f, 0.5f};

  /// The faith dots, looked up among the children on the first frame (or first use).
  FaithMedals* m_FaithMedals = nullptr;

  /// Shows or hides the selection highlight.
  void ShowHighlight(bool _show);
  /// Starts the coin emitter's endless loop.
  void ShowCoinFeedback();
  void StopCoinFeedback();
  /// Plays the faith-level particles.
  void UpgradeFX();
  /// Tints the body: _value clamped to [0, 1]; 1 is white, 0 the disappear colour.
  void UpdateCurseState(float _value);
  /// The faith dots (looked up among the children when not yet found); may be null.
  FaithMedals* Medals();

 protected:
  void Start() override;
};

}  // namespace df
