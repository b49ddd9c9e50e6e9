#pragma once
// The plagues that change no rule of the stage and are only seen: nature's boon (blossoms drifting
// down over the altar), the deathly fog (a fog creeping over the ground) and the volcanic heat
// (the air shimmering over the ground, embers rising). While the plague runs its particles play
// and its veils (pictures laid over the stage) fade in and drift; when any stage stops they fade
// out. Nothing here touches the worshippers, the machines or the clock.

#include <vector>

#include "plagues/Plague.h"

namespace df {

class ImageAnim;
class ParticleEmitter;

class PlagueLook : public Plague {
 public:
  /// The animations every veil's table holds.
  enum VeilAnim { Hidden = 0, Appear = 1, Drift = 2, Fade = 3 };

  /// Played with their children while the plague runs; particles already out fade on their own.
  std::vector<ParticleEmitter*> m_Particles;
  /// Pictures over the stage, unseen until the plague shows them.
  std::vector<ImageAnim*> m_Veils;
  /// The look is on the stage (its veils fading in or drifting).
  bool m_Shown = false;

  void ShowPlague(bool _show) override;
};

/// The nature's boon: blossoms and petals falling over the stage.
class PlagueNatureBoon : public PlagueLook {};
/// The deathly fog: fog banks drifting over the ground, wisps rising from them.
class PlagueDeathlyFog : public PlagueLook {};
/// The volcanic heat: a heat shimmer over the ground with embers rising.
class PlagueVulcanicHeat : public PlagueLook {};

}  // namespace df
