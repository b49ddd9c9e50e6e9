/*
 * Looks texts up by key, language and index, and holds the language in use. The units sit in a
 * vector with a map from key to position beside it, and both are renewed together. Awake registers
 * the instance and picks the language: run override first, then stored choice, then system
 * language. SetLanguage and SetRunOverride change it later and raise OnLanguangeChange so that
 * labels can follow.
 */
#include "text/LanguageManager.h"

#include "platform/base/Log.h"
#include "platform/base/PrefStore.h"
#include "platform/scene/Screen.h"

namespace df {

LanguageManager::LanguageManager(std::vector<TextUnit> _units) : m_TextUnits(std::move(_units)) { BuildKeyBinding(); }

void LanguageManager::SetTextUnits(std::vector<TextUnit> _units) {
  m_TextUnits = std::move(_units);
  BuildKeyBinding();
}

void LanguageManager::BuildKeyBinding() {
  // The map holds positions in m_TextUnits, so it has to be rebuilt whenever the vector changes.
  m_KeyBinding.clear();
  // In table order: a key given twice (which the loader refuses) would answer its last unit.
  for (size_t i = 0; i < m_TextUnits.size(); ++i) m_KeyBinding[m_TextUnits[i].m_Key] = static_cast<int>(i);
}

void LanguageManager::Awake() {
  s_Instance.Set(this);
  ChooseLanguage();
}

void LanguageManager::OnDestroy() {
  // Clears the instance only if it is still this one, so a manager registered later stays in
  // place.
  if (s_Instance.Get() == this) s_Instance.Set(nullptr);
}

LanguageManager::Lang LanguageManager::DefaultLanguage() {
  // A French system also starts in English; French comes from a stored choice or an override.
  return Screen::SystemLanguage() == "es" ? Lang::Español : Lang::English;
}

std::optional<LanguageManager::Lang> LanguageManager::LangFromCode(std::string_view _code) {
  if (_code == "en") return Lang::English;
  if (_code == "es") return Lang::Español;
  if (_code == "fr") return Lang::French;
  return std::nullopt;
}

void LanguageManager::ChooseLanguage() {
  // The override is not written to the store, so the player's choice survives for later runs.
  if (s_RunOverride) {
    SelectedLang = *s_RunOverride;
    return;
  }
  if (Prefs::HasKey(strLang)) {
    const int stored = Prefs::GetInt(strLang, 0);
    if (IsLanguage(stored)) {
      SelectedLang = static_cast<Lang>(stored);
      return;
    }
    // A stored value that names no language would turn every text into "E: UNK LAN": use the
    // default for this run and leave the stored value for the player's next choice to replace.
    const std::string file = Prefs::Store().File().empty() ? std::string("the preference store")
                                                           : Prefs::Store().File().filename().string();
    Log::Warning(file + ": '" + strLang + "' is " + std::to_string(stored) +
                 ", not a language (0 English, 1 Spanish, 2 French); using the default language");
    SelectedLang = DefaultLanguage();
    return;
  }
  SelectedLang = DefaultLanguage();
  // Storing the first default fixes it: a later change of the system language no longer matters.
  Prefs::SetInt(strLang, static_cast<int>(SelectedLang));
}

const std::vector<std::string>* LanguageManager::ContentOf(const TextUnit& _unit, Lang _lang) {
  switch (_lang) {
    case Lang::English: return &_unit.m_Content_ENG;
    case Lang::Español: return &_unit.m_Content_SPA;
    case Lang::French: return &_unit.m_Content_FRE;
  }
  // Reached only by a value outside the enumerators, which a cast can produce; GetText turns it
  // into "E: UNK LAN".
  return nullptr;
}

const TextUnit* LanguageManager::FindUnit(std::string_view _key) const {
  const auto it = m_KeyBinding.find(_key);
  // The pointer leads into m_TextUnits and is good only until the units are replaced.
  return it == m_KeyBinding.end() ? nullptr : &m_TextUnits[static_cast<size_t>(it->second)];
}

std::string LanguageManager::GetText(std::string_view _key, int _index) const {
  const TextUnit* unit = FindUnit(_key);
  if (unit == nullptr) return "EK: " + std::string(_key);
  const std::vector<std::string>* content = ContentOf(*unit, SelectedLang);
  if (content == nullptr) return "E: UNK LAN";
  // The range is that of the selected language's own list: with 3 texts, indexes 0 to 2 answer and
  // 3 gives "E: INDEX", even if another language has more.
  if (_index < 0 || _index >= static_cast<int>(content->size())) return "E: INDEX";
  return (*content)[static_cast<size_t>(_index)];
}

void LanguageManager::SetLanguage(int _language) {
  if (!IsLanguage(_language)) {
    Log::Warning("LanguageManager: " + std::to_string(_language) +
                 " is not a language (0 English, 1 Spanish, 2 French); the language stays as it is");
    return;
  }
  SelectedLang = static_cast<Lang>(_language);
  Prefs::SetInt(strLang, _language);
  // Raised last, and also when the same language is chosen again.
  OnLanguangeChange.Raise();
}

void LanguageManager::SetRunOverride(std::optional<Lang> _lang) {
  s_RunOverride = _lang;
  LanguageManager* manager = Instance();
  // Clearing the override leaves the current language alone. Without a manager the value waits for
  // the next Awake.
  if (_lang && manager != nullptr && manager->SelectedLang != *_lang) {
    manager->SelectedLang = *_lang;
    manager->OnLanguangeChange.Raise();
  }
}

}  // namespace df
