#include "text/TeachingProgress.h"

#include <sstream>

#include "platform/base/PrefStore.h"

namespace df {

namespace {

bool HasWord(const std::string& _words, std::string_view _word) {
  std::istringstream in(_words);
  std::string word;
  while (in >> word) {
    if (word == _word) return true;
  }
  return false;
}

}  // namespace

bool TeachingProgress::Taught(std::string_view _lesson) {
  return HasWord(Prefs::GetString(kKey, ""), _lesson);
}

void TeachingProgress::MarkTaught(std::string_view _lesson) {
  const std::string words = Prefs::GetString(kKey, "");
  if (_lesson.empty() || HasWord(words, _lesson)) return;
  Prefs::SetString(kKey, words.empty() ? std::string(_lesson) : words + " " + std::string(_lesson));
}

bool TeachingProgress::NothingTaught() { return Prefs::GetString(kKey, "").find_first_not_of(' ') == std::string::npos; }

void TeachingProgress::ShowAgain() {
  if (Prefs::HasKey(kKey)) Prefs::DeleteKey(kKey);
}

}  // namespace df
