#pragma once
// Reading a floating-point number from text as std::from_chars does: the whole text is the
// number, with no leading blank or '+' and no hexadecimal form; and writing one in its shortest
// form that reads back the same, as std::to_chars does. Emscripten's libc++ 13 (the browser
// build) has only the integer from_chars and to_chars; there strtod and snprintf stand in.

#include <cctype>
#include <cstdio>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

namespace df {

/// The stand-ins for the browser's libc++, built everywhere so the desktop tests hold them to
/// std::from_chars and std::to_chars.
namespace float_text {

template <class T>
bool ParseWithStrtod(std::string_view _s, T& _out) {
  static_assert(std::is_floating_point_v<T>);
  if (_s.empty()) return false;
  const unsigned char first = static_cast<unsigned char>(_s[0]);
  if (!(std::isdigit(first) || first == '-' || first == '.' || std::isalpha(first))) return false;
  if (_s.find_first_of("xX") != std::string_view::npos) return false;
  const std::string text(_s);
  errno = 0;
  char* end = nullptr;
  if constexpr (std::is_same_v<T, float>) {
    _out = std::strtof(text.c_str(), &end);
  } else {
    _out = static_cast<T>(std::strtod(text.c_str(), &end));
  }
  return errno == 0 && end == text.c_str() + text.size();
}

inline std::string WriteWithPrintf(float _v) {
  char buf[32];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(_v));
    if (std::strtof(buf, nullptr) == _v) break;
  }
  return std::string(buf);
}

}  // namespace float_text

template <class T>
bool ParseFloat(std::string_view _s, T& _out) {
  static_assert(std::is_floating_point_v<T>);
  if (_s.empty()) return false;
#if defined(__cpp_lib_to_chars)
  const auto [ptr, ec] = std::from_chars(_s.data(), _s.data() + _s.size(), _out);
  return ec == std::errc() && ptr == _s.data() + _s.size();
#else
  return float_text::ParseWithStrtod(_s, _out);
#endif
}

/// A float's shortest text that reads back as the same value ("0.5625", "331.62", "1e+20").
inline std::string FloatToText(float _v) {
#if defined(__cpp_lib_to_chars)
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, _v);
  return std::string(buf, res.ptr);
#else
  return float_text::WriteWithPrintf(_v);
#endif
}

}  // namespace df
