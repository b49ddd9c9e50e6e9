#include "content/scene/LanguageBuilder.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/data/TextTableLoader.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "text/LanguageManager.h"
#include "text/TextKeys.h"

namespace df {

namespace {

/// The texts the game shows that _units lacks: a key missing, or a list shorter than the game
/// reads ("Key (2 of 4 texts)"), joined by commas; empty when the table holds them all.
std::string MissingTexts(const std::vector<TextUnit>& _units) {
  std::map<std::string_view, size_t> held;
  for (const TextUnit& unit : _units) held.emplace(unit.m_Key, unit.m_Content_ENG.size());
  std::string missing;
  const auto add = [&missing](const std::string& _what) { missing += (missing.empty() ? "" : ", ") + _what; };
  for (std::string_view key : TextSingleKeys()) {
    if (held.count(key) == 0) add(std::string(key));
  }
  for (const TextListKey& list : TextListKeys()) {
    const auto it = held.find(list.key);
    if (it == held.end()) {
      add(std::string(list.key));
    } else if (it->second < static_cast<size_t>(list.count)) {
      add(std::string(list.key) + " (" + std::to_string(it->second) + " of " + std::to_string(list.count) + " texts)");
    }
  }
  return missing;
}

}  // namespace

LanguageManager* BuildLanguageManager(Scene& _scene, const LanguageDef& _def) {
  std::vector<TextUnit> units;
  if (!TextTableLoader::Load(_def.textTable, units)) return nullptr;
  // A table without a text the game shows would put "EK: " and its key on the screen.
  if (const std::string missing = MissingTexts(units); !missing.empty()) {
    Log::Error(_def.textTable.string() + ": the texts the game shows are missing: " + missing);
    return nullptr;
  }
  return _scene.CreateNode("LanguageManager")->AddComponent<LanguageManager>(std::move(units));
}

}  // namespace df
