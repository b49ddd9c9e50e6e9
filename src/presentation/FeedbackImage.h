#pragma once
// FeedbackImage: an emitter that owns a small ring of frame-animation players and plays
// "particles" on them one after another: single emissions that report their end, groups at a
// fixed frequency, counted series with a delay, or an endless loop. The fear servant sends souls
// with it; minions show their coins with it.
//
// Emissions whose ends are counted need disposable particle players: then every emission is
// reported exactly once. A particle that is not disposable keeps the emitter's handler after its
// animation, and its next emission reports the previous one a second time.

#include <cstdint>
#include <vector>

#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"

namespace df {

class ImageAnim;

/// Raised with the animation id of an emitted particle whose animation ended.
using ParticleAnimFinished = CallbackList<int32_t>;

class FeedbackImage : public Component {
 public:
  enum EmisorType : int32_t { Single = 0, Random = 1, Caroussel = 2, MAX = 3 };

  // --- authored ------------------------------------------------------------------------------
  /// The particle players, used in ring order; they share one animation table.
  std::vector<ImageAnim*> m_Particles;
  float m_Frequency = 0.5f;  ///< seconds between the particles of a group or a loop
  EmisorType m_Type = Single;
  int32_t m_Helper = 0;  ///< the animation id shown by Single

  // --- run-time ------------------------------------------------------------------------------
  int32_t m_Count = 0;           ///< index of the particle used last
  int32_t m_MaxAnimations = -1;  ///< animations in the particles' table; −1 not determined
  int32_t m_CarousselID = 0;     ///< last id shown by Caroussel
  uint8_t m_Key = 0;
  ParticleAnimFinished OnParticleAnimEnd;

  /// Emits one particle playing _idx; its end is reported through OnParticleAnimEnd.
  void Emmit(int _idx);
  /// Emits _amount particles of _idx, one every m_Frequency seconds; answers m_Frequency × _amount
  /// + 1 (seconds by which the group is over), or 0 for _amount ≤ 0.
  float EmmitGroup(int _idx, int _amount);
  /// Shows _amount particles chosen by m_Type, _delay seconds apart.
  void Show(int _amount, float _delay);
  /// Shows particles chosen by m_Type, one every m_Frequency seconds, until Stop.
  void ShowLoop();
  /// Ends a running Show series or loop; particles already out finish.
  void Stop() { ++m_Key; }
  /// Hides every particle's image (their players keep running).
  void Hide();

 protected:
  void Start() override;

 private:
  void CountAnimations();
  bool PrepareShow();
  int NextParticle();
  void SetParticleVisible(ImageAnim* _particle, bool _visible);
  void ShowOne();
  void ParticleEnded(int32_t _animID);
  Routine EmmitGroupLoop(int _idx, int _amount);
  Routine ShowWithDelay(int _amount, float _delay, uint8_t _key);
  Routine OnLoop(uint8_t _key);
};

}  // namespace df
