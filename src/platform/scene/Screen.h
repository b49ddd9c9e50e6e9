#pragma once
// The screen: the window's size in pixels, the letterboxed game area inside it, and the device's
// system language. The backend sets the size; everything else reads it.
//
// Screen points are window pixels with y up (0 at the bottom), as the game's numbers assume. The
// game area is the window itself while its width / height lies between kMinAspect (a tall phone)
// and kMaxAspect (a tablet); outside that range it is the largest rectangle of the nearest of the
// two aspects, centred, and the rest of the window is letterbox. Screen-space canvases are scaled
// into it and the cameras draw into it. A screen canvas keeps the 540 × 960 reference whole and
// grows in the other direction to the area's shape: taller on a long phone, wider on a tablet.

#include <string>

#include "platform/base/Math.h"

namespace df {

class Screen {
 public:
  static constexpr float kReferenceWidth = 540.0f;
  static constexpr float kReferenceHeight = 960.0f;
  /// The range of width / height the game area follows; outside it the window is letterboxed.
  static constexpr float kMinAspect = 0.42f;
  static constexpr float kMaxAspect = 0.75f;

  /// Window size in pixels.
  static int Width() { return s_Width; }
  static int Height() { return s_Height; }
  /// Called by the backend when the window opens or changes size.
  static void SetSize(int _width, int _height);

  /// Bumped by every change of size: whoever lays itself out by the screen's shape compares it
  /// with the value it last saw and lays itself out again.
  static int SizeVersion() { return s_Version; }

  /// The game area in screen points.
  static Rect GameArea();
  /// The game area's size in whole pixels: the screen the layouts adapt to.
  static int GameWidth();
  static int GameHeight();
  /// Size of a screen-space canvas in canvas units: at least 540 × 960, with the game area's shape.
  static float CanvasWidth();
  static float CanvasHeight();
  /// Screen pixels per reference (canvas) unit.
  static float CanvasScale();
  /// Screen point → point of a screen-space canvas (0..540 × 0..960).
  static Vector2 ScreenToCanvas(Vector2 _screen);
  /// (0..CanvasWidth() × 0..CanvasHeight()).
  /// Point of a screen-space canvas → screen point.
  static Vector2 CanvasToScreen(Vector2 _canvas);

  /// The window has the keyboard focus and is not minimised (the backend keeps it; a run without
  /// a window always has it). The stage pauses itself when it goes.
  static bool HasFocus() { return s_Focus; }
  static void SetFocus(bool _focus) { s_Focus = _focus; }
  /// Full screen as the player asked for it (F11 or the option); the window backend follows it.
  static bool IsFullScreen() { return s_FullScreen; }
  static void SetFullScreen(bool _full) { s_FullScreen = _full; }

  /// Two-letter code of the system language from LC_ALL, LC_MESSAGES, then LANG ("es" for
  /// es_ES.UTF-8); "en" when none is set or it is "C" or "POSIX".
  static std::string SystemLanguage();

 private:
  static inline int s_Width = 540;
  static inline int s_Height = 960;
  static inline int s_Version = 0;
  static inline bool s_Focus = true;
  static inline bool s_FullScreen = false;
};

}  // namespace df
