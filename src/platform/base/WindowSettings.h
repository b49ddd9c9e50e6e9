#pragma once
// The window's remembered settings: its size in screen points and the full-screen choice, kept
// in the preference store under "WindowWidth", "WindowHeight" and "FullScreen" and written
// through like every other preference. A stored value that is no usable setting is reported in
// one warning line naming the store's file and the key; the default is used and the stored
// value is left as it is until the player changes that setting.

#include <string>

namespace df {

class PrefStore;

struct WindowSettings {
  static constexpr const char* kWidthKey = "WindowWidth";
  static constexpr const char* kHeightKey = "WindowHeight";
  static constexpr const char* kFullScreenKey = "FullScreen";
  /// Sizes outside this range are not a window the game can be played in.
  static constexpr int kMinSize = 135;
  static constexpr int kMaxSize = 16384;

  int width = 540;
  int height = 960;
  bool fullScreen = false;

  /// The stored settings, each one that is missing or unusable taken from _defaults.
  static WindowSettings Load(const PrefStore& _store, const WindowSettings& _defaults);
  /// Stores a new size (ignored when it is out of range) or a new full-screen choice; a value
  /// equal to the stored one is not written again.
  static void SaveSize(PrefStore& _store, int _width, int _height);
  static void SaveFullScreen(PrefStore& _store, bool _fullScreen);
};

}  // namespace df
