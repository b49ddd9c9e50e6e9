#pragma once
// TranslateOnStart: put on a static text label to fill it from the text table on its first frame
// and to follow every change of language. While the ignore flag is set a change of language
// leaves the label alone (the stage map lets a locked world's label show a medal counter).

#include <string>

#include "platform/scene/Component.h"
#include "text/TextKeys.h"

namespace df {

class Text;

class TranslateOnStart : public Component {
 public:
  TranslateOnStart() = default;
  /// A label showing _ref (the key and index are authored values; this is their shorthand).
  explicit TranslateOnStart(TextRef _ref) : m_Key(_ref.key), m_Index(_ref.index) {}

  /// The key to show.
  std::string m_Key;
  /// The index within the key's texts.
  int m_Index = 0;
  /// The label to fill; taken from this component's node on the first frame when not set.
  Text* m_Text = nullptr;
  /// While set, changes of language leave the label alone.
  bool m_IgnoreLanguageChange = false;

  /// Sets the label to the text of m_Key at m_Index (a warning when there is no label).
  void UpdateText();
  /// Subscriber of the manager's OnLanguangeChange: UpdateText unless the ignore flag is set.
  void OnLanguageChange();
  void SetIgnoreLanguageChangeFlag(bool _active) { m_IgnoreLanguageChange = _active; }

 protected:
  void Start() override;
};

}  // namespace df
