#pragma once
// TeachingProgress: what the player has been taught, so that it is taught once. A tutorial's
// pages are seen once read to their end; an in-stage pointer is taught once the player has done
// what it asks. Both are kept as words in one string of the preference store ("TutorialsSeen",
// for example "page0 page1 soul vault"), so the options' "show the tutorials again" forgets them
// all in one write. A stored value that is not a string reads as nothing taught.

#include <string>
#include <string_view>

namespace df {

class TeachingProgress {
 public:
  static constexpr const char* kKey = "TutorialsSeen";

  /// Tutorial _index has been read to its last page.
  static bool PagesSeen(int _index) { return Taught(PageWord(_index)); }
  static void MarkPagesSeen(int _index) { MarkTaught(PageWord(_index)); }
  /// The pointer _lesson (a word without spaces) has been followed.
  static bool Taught(std::string_view _lesson);
  static void MarkTaught(std::string_view _lesson);
  /// Nothing has been taught yet (a first run, or right after ShowAgain).
  static bool NothingTaught();
  /// Forgets everything: every tutorial and pointer shows again.
  static void ShowAgain();

 private:
  static std::string PageWord(int _index) { return "page" + std::to_string(_index); }
};

}  // namespace df
