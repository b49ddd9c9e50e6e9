#pragma once
// The text tests' fixture: a headless app with a language manager over a small table or the
// game's own, labels to look at, and a clean slate for the run override and the system language.

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Text.h"
#include "support/SceneTest.h"
#include "text/LanguageManager.h"
#include "text/TranslateOnStart.h"

namespace df::test {

/// Sets the system language's environment for one test and puts the old one back.
class SystemLanguageScope {
 public:
  explicit SystemLanguageScope(const char* _locale) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* v = std::getenv(name);
      m_Saved.push_back({name, v != nullptr ? std::optional<std::string>(v) : std::nullopt});
      ::unsetenv(name);
    }
    if (_locale != nullptr) ::setenv("LANG", _locale, 1);
  }
  ~SystemLanguageScope() {
    for (const auto& [name, value] : m_Saved) {
      if (value) ::setenv(name, value->c_str(), 1);
      else ::unsetenv(name);
    }
  }
  SystemLanguageScope(const SystemLanguageScope&) = delete;
  SystemLanguageScope& operator=(const SystemLanguageScope&) = delete;

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> m_Saved;
};

inline TextUnit Unit(std::string _key, std::vector<std::string> _eng, std::vector<std::string> _spa,
                     std::vector<std::string> _fre) {
  return TextUnit{std::move(_key), std::move(_spa), std::move(_eng), std::move(_fre)};
}

/// A small table: world names (4), a single word, and a key whose French list is short.
inline std::vector<TextUnit> SmallTable() {
  return {
      Unit("WorldName", {"Valley", "Marsh", "Sands", "Peaks"}, {"Valle", "Pantano", "Arenas", "Picos"},
           {"Vallée", "Marais", "Sables", "Pics"}),
      Unit("Free", {"Free"}, {"Gratis"}, {"Gratuit"}),
      Unit("Short", {"one", "two"}, {"uno", "dos"}, {"un"}),
  };
}

class TextTest : public SceneTest {
 protected:
  SystemLanguageScope m_System{"en_GB.UTF-8"};

  void TearDown() override { LanguageManager::SetRunOverride(std::nullopt); }

  LanguageManager* MakeManager(std::vector<TextUnit> _units = SmallTable()) {
    return MakeNode("LanguageManager")->AddComponent<LanguageManager>(std::move(_units));
  }
  /// A label node with a Text and a TranslateOnStart showing _key at _index.
  TranslateOnStart* MakeLabel(const std::string& _name, const std::string& _key, int _index = 0,
                              const std::string& _authored = "authored") {
    Node* n = MakeNode(_name);
    n->AddComponent<Text>()->m_Text = _authored;
    auto* t = n->AddComponent<TranslateOnStart>();
    t->m_Key = _key;
    t->m_Index = _index;
    return t;
  }
  /// What the label on _label's node shows.
  static const std::string& Shown(const TranslateOnStart* _label) { return _label->Get<Text>()->m_Text; }
};

}  // namespace df::test
