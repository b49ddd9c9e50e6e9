#pragma once
// The screen: the window's size in pixels, the letterboxed game area inside it, and the device's
// system language. The backend sets the size; everything else reads it.
//
// Screen points are window pixels with y up (0 at the bottom), as the game's numbers assume. The
// game area is the largest rectangle of the reference aspect (540 × 960, portrait) centred in the
// window; screen-space canvases are scaled into it and the cameras draw into it.

#include <string>

#include "platform/base/Math.h"

namespace df {

class Screen {
 public:
  static constexpr float kReferenceWidth = 540.0f;
  static constexpr float kReferenceHeight = 960.0f;

  /// Window size in pixels.
  static int Width() { return s_Width; }
  static int Height() { return s_Height; }
  /// Called by the backend when the window opens or changes size.
  static void SetSize(int _width, int _height);

  /// The letterboxed game area in screen points.
  static Rect GameArea();
  /// Screen pixels per reference (canvas) unit.
  static float CanvasScale();
  /// Screen point → point of a screen-space canvas (0..540 × 0..960).
  static Vector2 ScreenToCanvas(Vector2 _screen);
  /// Point of a screen-space canvas → screen point.
  static Vector2 CanvasToScreen(Vector2 _canvas);

  /// Two-letter code of the system language from LC_ALL, LC_MESSAGES, then LANG ("es" for
  /// es_ES.UTF-8); "en" when none is set or it is "C" or "POSIX".
  static std::string SystemLanguage();

 private:
  static inline int s_Width = 540;
  static inline int s_Height = 960;
};

}  // namespace df
