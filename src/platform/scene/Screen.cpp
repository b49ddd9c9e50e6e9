/*
 * Fits the game into the window and converts points between window pixels and canvas units. The
 * game area is computed afresh from the stored size on each call, and the scale, canvas size and
 * conversions all derive from it, so they agree with each other. The system language is read
 * separately, from the environment.
 */
#include "platform/scene/Screen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace df {

void Screen::SetSize(int _width, int _height) {
  const int w = std::max(1, _width);
  const int h = std::max(1, _height);
  // An unchanged size must not bump the version, or layouts would be redone for nothing.
  if (w == s_Width && h == s_Height) return;
  s_Width = w;
  s_Height = h;
  ++s_Version;
}

Rect Screen::GameArea() {
  const float ww = static_cast<float>(s_Width);
  const float wh = static_cast<float>(s_Height);
  // A 1920 × 1080 window has aspect 1.78, clamped to 0.75: the area is 810 wide and starts at x =
  // 555.
  const float aspect = std::clamp(ww / wh, kMinAspect, kMaxAspect);
  float w = ww;
  float h = wh;
  // Whole pixels, so that the bars and the area meet on a pixel's edge.
  if (ww / wh > aspect) w = std::round(wh * aspect);  // too wide: bars left and right
  else if (ww / wh < aspect) h = std::round(ww / aspect);  // too tall: bars above and below
  return {(ww - w) * 0.5f, (wh - h) * 0.5f, w, h};
}

int Screen::GameWidth() { return std::max(1, static_cast<int>(std::lround(GameArea().width))); }
int Screen::GameHeight() { return std::max(1, static_cast<int>(std::lround(GameArea().height))); }

float Screen::CanvasScale() {
  const Rect area = GameArea();
  // The smaller ratio keeps the whole reference visible: an 810 × 1080 area gives min(1.5, 1.125)
  // = 1.125, hence a canvas of 720 × 960.
  return std::min(area.width / kReferenceWidth, area.height / kReferenceHeight);
}

float Screen::CanvasWidth() { return GameArea().width / CanvasScale(); }
float Screen::CanvasHeight() { return GameArea().height / CanvasScale(); }

Vector2 Screen::ScreenToCanvas(Vector2 _screen) {
  const Rect area = GameArea();
  const float scale = CanvasScale();
  return {(_screen.x - area.x) / scale, (_screen.y - area.y) / scale};
}

Vector2 Screen::CanvasToScreen(Vector2 _canvas) {
  const Rect area = GameArea();
  const float scale = CanvasScale();
  return {area.x + _canvas.x * scale, area.y + _canvas.y * scale};
}

std::string Screen::SystemLanguage() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    if (value == nullptr || *value == '\0') continue;
    const std::string v = value;
    if (v == "C" || v == "POSIX" || v.rfind("C.", 0) == 0) return "en";
    std::string code;
    for (char c : v) {
      if (!std::isalpha(static_cast<unsigned char>(c))) break;
      code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // A value with fewer than two leading letters is passed over for the next variable.
    if (code.size() >= 2) return code.substr(0, 2);
  }
  return "en";
}

}  // namespace df
