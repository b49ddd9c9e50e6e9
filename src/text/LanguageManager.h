#pragma once
// LanguageManager: the table of keyed texts and the language in use. A caller asks for the text
// of a key at an index (GetText("MinionName", 2)) and gets it in the selected language; an
// authoring gap shows on screen as an error text instead: "EK: <key>" for a key the table lacks,
// "E: INDEX" for an index outside the key's list, "E: UNK LAN" for a language that is none of
// the three. There is no fallback to another language.
//
// The table is handed over when the component is created (AddComponent<LanguageManager>(units))
// and its key index is built at once, so no label can ask before it exists. The language is
// chosen in Awake, when the manager joins the scene: the one stored under "SelectedLang", else
// the device's (Spanish on a Spanish device, English otherwise — French is never the default),
// which is then stored at once. A run override (the command line's --lang) wins over both for
// this run and stores nothing. SetLanguage (the options popup's language buttons) selects and
// stores a language and raises OnLanguangeChange.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingletonAsComponent.h"
#include "text/TextKeys.h"
#include "records/TextUnit.h"

namespace df {

class LanguageManager : public Component {
 public:
  /// The language codes; stored and compared as integers.
  enum class Lang : int { English = 0, Español = 1, French = 2 };

  /// An empty table (every look-up answers "EK: <key>").
  LanguageManager() = default;
  /// The table; the key index is built here.
  explicit LanguageManager(std::vector<TextUnit> _units);

  /// Preference-store key of the chosen language.
  std::string strLang = "SelectedLang";
  /// The language in use. A value outside 0–2 makes every look-up answer "E: UNK LAN".
  Lang SelectedLang = Lang::English;
  /// The table, in authored order (read-only after creation; see SetTextUnits).
  std::vector<TextUnit> m_TextUnits;
  /// Key → position in m_TextUnits.
  std::map<std::string, int, std::less<>> m_KeyBinding;
  /// Raised after every SetLanguage (and when a run override changes the language).
  CallbackList<> OnLanguangeChange;

  /// The registered manager, or null.
  static LanguageManager* Instance() { return s_Instance.Get(); }

  /// The text of _key at _index in the selected language, or one of the error texts.
  std::string GetText(std::string_view _key, int _index) const;
  std::string GetText(const TextRef& _ref) const { return GetText(_ref.key, _ref.index); }
  /// Selects and stores _language (0 English, 1 Spanish, 2 French) and raises OnLanguangeChange.
  /// Any other value is refused with a warning and changes nothing.
  void SetLanguage(int _language);
  /// Replaces the table and rebuilds the key index (for tools and tests; the game never does).
  void SetTextUnits(std::vector<TextUnit> _units);
  /// Whether the table has _key.
  bool HasKey(std::string_view _key) const { return m_KeyBinding.find(_key) != m_KeyBinding.end(); }
  /// The unit of _key, or null.
  const TextUnit* FindUnit(std::string_view _key) const;

  /// The texts of one language in _unit (the content list the language reads), or null for a
  /// language outside 0–2.
  static const std::vector<std::string>* ContentOf(const TextUnit& _unit, Lang _lang);

  /// The language to use for this run whatever is stored (the command line's --lang); nothing is
  /// stored. Takes effect on a manager created later and at once on the registered one (which
  /// then raises OnLanguangeChange). std::nullopt ends the override for managers created later.
  static void SetRunOverride(std::optional<Lang> _lang);
  static std::optional<Lang> RunOverride() { return s_RunOverride; }
  /// "en", "es", "fr" → the language; anything else → nullopt.
  static std::optional<Lang> LangFromCode(std::string_view _code);
  /// The language a first run picks: Spanish on a Spanish system, English otherwise.
  static Lang DefaultLanguage();
  static bool IsLanguage(int _value) { return _value >= 0 && _value <= 2; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void BuildKeyBinding();
  /// Start-up choice: run override, stored choice, or the default (stored at once).
  void ChooseLanguage();

  static inline InstanceRef<LanguageManager> s_Instance;
  static inline std::optional<Lang> s_RunOverride;
};

}  // namespace df
