#pragma once
// StringFormatter: numbers as display text (clocks, percentages, money).

#include <string>
#include <vector>

namespace df {

class StringFormatter {
 public:
  /// A count of seconds as minutes:seconds, minutes at least two digits ("01:15", "100:00");
  /// every negative count gives "00:00".
  static std::string TimeFormat(int _value);
  /// A fraction as a whole percentage, floored and clamped to 0..100 ("99%"); NaN gives "0%".
  static std::string PercentageFormat(float _value);
  /// An amount in plain decimal, no grouping, a leading minus for negatives ("12500", "-5").
  static std::string CurrencyFormat(int _value);
  /// _text with every "{i}" replaced by _args[i] ("Best {0}" with "01:02" gives "Best 01:02");
  /// a placeholder without an argument stays as it is.
  static std::string Format(std::string _text, const std::vector<std::string>& _args);
};

}  // namespace df
