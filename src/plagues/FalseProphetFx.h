#pragma once
// FalseProphetFx: the false prophet standing on the stage while its plague runs. When the plague
// ends it blows up: its loop stops, a tenth of a second later it bursts with an explosion, and a
// tenth later it falls into its ruined pictures. A stage in which it was never shown ends silent.

#include <cstdint>

#include "plagues/PlagueFX.h"
#include "platform/scene/Routine.h"

namespace df {

class ImageAnim;
class ParticleEmitter;

class FalseProphetFx : public PlagueFX {
 public:
  /// The figure's stand, the figure and its rays: animation 0 shows them; the ruin is 2 for the
  /// stand and 1 for the others.
  ImageAnim* m_Holder = nullptr;
  ImageAnim* m_Image = nullptr;
  ImageAnim* m_Rays = nullptr;
  ParticleEmitter* m_DestructionParticles = nullptr;

  /// The prophet is standing (shown since its last stop sequence began).
  bool m_Shown = false;
  /// Run key of the stop sequence; a new entrance bumps it so a pending stop ends silently.
  uint8_t m_Key = 0;

  using PlagueFX::Play;
  /// true: the prophet appears with its loop; false: the stop sequence, when it was shown.
  void Play(bool _enter);
  /// The ruined pictures.
  void Stop() override;

 private:
  Routine StopSequence(uint8_t _key);
};

}  // namespace df
