#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/base/FloatText.h"

namespace df::test {
namespace {

// The browser build reads and writes numbers with strtod and snprintf in place of from_chars
// and to_chars: the same texts must be taken and refused, and the same values come back.
TEST(FloatText, TheBrowsersReaderTakesAndRefusesWhatFromCharsDoes) {
  for (std::string_view text : {"0", "1.5", "-2.25", ".5", "7.", "1e3", "-1E-3", "331.62", "inf", "-nan", "", " 1", "+1",
                                "1 ", "1e", "-", "0x10", "1,5", "abc", "1.5f", "--1", "1e999"}) {
    SCOPED_TRACE(std::string(text));
    double fromChars = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), fromChars);
    const bool wanted = !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
    double ours = 0.0;
    ASSERT_EQ(float_text::ParseWithStrtod(text, ours), wanted);
    if (wanted && !std::isnan(fromChars)) {
      EXPECT_EQ(ours, fromChars);
    }
    float ourFloat = 0.0f;
    float fromCharsFloat = 0.0f;
    const auto f = std::from_chars(text.data(), text.data() + text.size(), fromCharsFloat);
    EXPECT_EQ(float_text::ParseWithStrtod(text, ourFloat), !text.empty() && f.ec == std::errc() && f.ptr == text.data() + text.size());
  }
}

TEST(FloatText, TheBrowsersWriterGivesTheShortestTextThatReadsBack) {
  for (float v : {0.0f, 1.0f, -2.5f, 0.5625f, 331.62f, 0.1f, 1.0f / 3.0f, 123456.7f, 3.4028235e38f, 1e-7f}) {
    const std::string text = float_text::WriteWithPrintf(v);
    SCOPED_TRACE(text);
    EXPECT_EQ(std::strtof(text.c_str(), nullptr), v);
    // As many digits as to_chars needs, never more (the exponent may be written differently).
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    const std::string sci(buf, res.ptr);
    const auto digitsOf = [](const std::string& _s) {
      std::string mantissa = _s.substr(0, _s.find_first_of("eE"));
      int n = 0;
      bool leading = true;
      for (char c : mantissa) {
        if (c < '0' || c > '9') continue;
        if (leading && c == '0') continue;
        leading = false;
        ++n;
      }
      return n == 0 ? 1 : n;
    };
    EXPECT_LE(digitsOf(text), digitsOf(sci));
  }
}

}  // namespace
}  // namespace df::test
