#pragma once
// Haptics: the game's short vibrations on a phone — the guillotine's blade falling, a stage won,
// a drop the machines refuse. They are felt only where the device can vibrate, and not while the
// sound effects are muted or the player has switched them off in the options (the "Vibration"
// preference, 1 by default).

namespace df {

enum class HapticID { Chop, Win, Refused };

class Haptics {
 public:
  /// Vibrates for _id, unless vibrations are off (see above).
  static void Play(HapticID _id);
  /// The options' switch: on unless the player turned it off.
  static bool Enabled();
  static void SetEnabled(bool _on);
};

}  // namespace df
