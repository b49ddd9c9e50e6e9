#pragma once
// Device: what a phone offers the game beyond its screen and its sound — short vibrations, and
// keeping the screen awake. The backend that has them (the browser's) installs its handlers;
// elsewhere the calls do nothing (tests install recorders).

#include <functional>
#include <vector>

namespace df {

class Device {
 public:
  struct Handlers {
    /// Vibrates: milliseconds on, off, on, ...
    std::function<void(const std::vector<int>&)> vibrate;
    /// Keeps the screen from dimming (true) or lets it dim again (false).
    std::function<void(bool)> keepAwake;
  };

  /// Installs the backend's handlers (an empty one: the device lacks it); the screen is let dim.
  static void Install(Handlers _handlers);
  /// The device can vibrate.
  static bool CanVibrate() { return static_cast<bool>(s_Handlers.vibrate); }
  static void Vibrate(const std::vector<int>& _pattern);
  /// Asks the screen to stay awake or lets it dim; only a change reaches the device.
  static void KeepAwake(bool _awake);
  static bool KeptAwake() { return s_Awake; }

 private:
  static inline Handlers s_Handlers;
  static inline bool s_Awake = false;
};

}  // namespace df
