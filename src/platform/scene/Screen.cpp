#include "platform/scene/Screen.h"

#include <cctype>
#include <cstdlib>

namespace df {

void Screen::SetSize(int _width, int _height) {
  s_Width = std::max(1, _width);
  s_Height = std::max(1, _height);
}

float Screen::CanvasScale() {
  return std::min(static_cast<float>(s_Width) / kReferenceWidth, static_cast<float>(s_Height) / kReferenceHeight);
}

Rect Screen::GameArea() {
  const float scale = CanvasScale();
  const float w = kReferenceWidth * scale;
  const float h = kReferenceHeight * scale;
  return {(static_cast<float>(s_Width) - w) * 0.5f, (static_cast<float>(s_Height) - h) * 0.5f, w, h};
}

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
    if (code.size() >= 2) return code.substr(0, 2);
  }
  return "en";
}

}  // namespace df
