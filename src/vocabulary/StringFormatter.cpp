#include "vocabulary/StringFormatter.h"

#include <cmath>
#include <cstdio>

namespace df {

std::string StringFormatter::TimeFormat(int _value) {
  int minutes = _value / 60;  // truncates toward zero
  int seconds = _value % 60;  // keeps the sign of _value
  if (_value <= -60) minutes = 0;
  if (seconds < 0) seconds = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
  return text;
}

std::string StringFormatter::PercentageFormat(float _value) {
  if (std::isnan(_value)) return "0%";
  if (_value > 1.0f) _value = 1.0f;
  if (_value < 0.0f) _value = 0.0f;
  // Single precision on purpose: 0.505 shows 50%, never the nearest integer.
  const float scaled = _value * 100.0f;
  return std::to_string(static_cast<int>(std::floor(scaled))) + "%";
}

std::string StringFormatter::CurrencyFormat(int _value) { return std::to_string(_value); }

std::string StringFormatter::Format(std::string _text, const std::vector<std::string>& _args) {
  // One pass from the left: what an argument puts in is never read as a placeholder.
  std::string out;
  size_t i = 0;
  while (i < _text.size()) {
    const size_t close = _text[i] == '{' ? _text.find('}', i) : std::string::npos;
    if (close != std::string::npos && close > i + 1 && close - i <= 3) {
      const std::string digits = _text.substr(i + 1, close - i - 1);
      if (digits.find_first_not_of("0123456789") == std::string::npos) {
        const size_t n = std::stoul(digits);
        if (n < _args.size()) {
          out += _args[n];
          i = close + 1;
          continue;
        }
      }
    }
    out += _text[i++];
  }
  return out;
}

}  // namespace df
