#pragma once
// TextUnit: one authored entry of the text table — a key and its list of texts in each language,
// read by index. The three lists are parallel: entry i of each is the same text.

#include <string>
#include <vector>

namespace df {

struct TextUnit {
  /// The key; unique in the table.
  std::string m_Key;
  /// The Spanish texts, by index.
  std::vector<std::string> m_Content_SPA;
  /// The English texts, by index.
  std::vector<std::string> m_Content_ENG;
  /// The French texts, by index.
  std::vector<std::string> m_Content_FRE;

  bool operator==(const TextUnit&) const = default;
};

}  // namespace df
