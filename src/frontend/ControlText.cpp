#include "frontend/ControlText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/render/Text.h"

namespace df {

void ControlText::ChangeText(int _value) { ChangeText(std::to_string(_value)); }

void ControlText::ChangeText(float _value) {
  if (std::isnan(_value)) {
    ChangeText(std::string("NaN"));
    return;
  }
  if (std::isinf(_value)) {
    ChangeText(std::string(_value > 0.0f ? "Infinity" : "-Infinity"));
    return;
  }
  char buffer[32];
#if defined(__cpp_lib_to_chars)
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), _value);
  ChangeText(std::string(buffer, result.ptr));
#else
  // The browser build's libc++ has no floating-point to_chars: the fewest digits that read back
  // as the same value.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buffer, sizeof(buffer), "%.*g", digits, static_cast<double>(_value));
    if (std::strtof(buffer, nullptr) == _value) break;
  }
  ChangeText(std::string(buffer));
#endif
}

void ControlText::ChangeText(const std::string& _text) {
  if (m_textMesh != nullptr) m_textMesh->SetText(_text);
}

}  // namespace df
