#pragma once
// AudioSuscribeToUIButton: placed on a button, plays that button's effect on every click,
// optionally at a slightly random pitch so that repeated taps do not sound mechanical.

#include "audio/AudioCore.h"

namespace df {

class AudioSuscribeToUIButton : public Component {
 public:
  /// The effect of this button.
  SFXID m_SFXID = SFXID::BUTTON;
  /// Pitch between 0.9 and 1.1 instead of 1.
  bool m_RandomPitch = false;

  /// Plays the effect (subscribed to the button's click list).
  void Press();

 protected:
  /// Subscribes Press to the button on the same node, exactly once.
  void Start() override;
};

}  // namespace df
