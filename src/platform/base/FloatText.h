#pragma once
// Reading a floating-point number from text as std::from_chars does: the whole text is the
// number, with no leading blank or '+' and no hexadecimal form. Emscripten's libc++ 13 (the
// browser build) has only the integer from_chars; there strtod stands in, with the same refusals.

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

namespace df {

template <class T>
bool ParseFloat(std::string_view _s, T& _out) {
  static_assert(std::is_floating_point_v<T>);
  if (_s.empty()) return false;
#if defined(__cpp_lib_to_chars)
  const auto [ptr, ec] = std::from_chars(_s.data(), _s.data() + _s.size(), _out);
  return ec == std::errc() && ptr == _s.data() + _s.size();
#else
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
#endif
}

}  // namespace df
