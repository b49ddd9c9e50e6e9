/*
 * Reads the texts of three languages from JSON into a vector of units, in file order. Load and
 * Parse differ only in where the JSON comes from and who handles the errors; both pass it to Read.
 * Read has ReadUnit check each unit by itself, then looks for keys used twice across the table.
 * The result reaches the caller only when the shared error list did not grow.
 */
#include "content/data/TextTableLoader.h"

#include <limits>
#include <map>

namespace df {

namespace {

constexpr size_t kNoLimit = std::numeric_limits<size_t>::max();

/// The unit's name in messages: its key when it has a usable one, else its position.
std::string UnitName(const Json& _unit, size_t _position) {
  // Runs on the raw JSON before the unit is checked, so each step tests the type first:
  // get<std::string>() throws on a value that is not a string.
  if (_unit.is_object()) {
    const auto it = _unit.find("m_Key");
    if (it != _unit.end() && it->is_string() && !it->get<std::string>().empty()) {
      return "unit '" + it->get<std::string>() + "'";
    }
  }
  return "unit " + std::to_string(_position);
}

// Needs at least one text. A bad entry is pushed as well, so the length still equals the number of
// entries visited.
bool ReadTexts(JsonRecord& _rec, std::string_view _field, std::vector<std::string>& _out) {
  _out.clear();
  return _rec.Array(_field, 1, kNoLimit, [&](const JsonValue& _v) {
    std::string text;
    const bool ok = _v.String(text);
    _out.push_back(std::move(text));
    return ok;
  });
}

// Checks one unit on its own; keys repeated between units are found by Read.
bool ReadUnit(const JsonValue& _value, size_t _position, TextUnit& _unit) {
  std::optional<JsonRecord> rec = _value.Record(UnitName(_value.Raw(), _position));
  if (!rec) return false;
  JsonRecord& r = *rec;
  bool ok = true;
  // The key is read by hand rather than through a record helper, because an empty string needs its
  // own message at the key's place.
  if (auto key = r.Field("m_Key")) {
    if (!key->String(_unit.m_Key)) {
      ok = false;
    } else if (_unit.m_Key.empty()) {
      key->Place().Error("the key is empty");
      ok = false;
    }
  } else {
    ok = false;
  }
  const bool spa = ReadTexts(r, "m_Content_SPA", _unit.m_Content_SPA);
  const bool eng = ReadTexts(r, "m_Content_ENG", _unit.m_Content_ENG);
  const bool fre = ReadTexts(r, "m_Content_FRE", _unit.m_Content_FRE);
  // The three lists are read before their answers are joined, so a fault in one language does not
  // hide faults in the others.
  ok = spa && eng && fre && ok;
  // The lists are read by the same index in every language: one shorter than the others would
  // show "E: INDEX" in that language only.
  if (spa && eng && fre) {
    // English is the yardstick: with 2 French texts and 1 English text the error is placed at
    // m_Content_FRE. The comparison runs only when all three lists were read without fault.
    auto same = [&](std::string_view _field, const std::vector<std::string>& _texts) {
      if (_texts.size() == _unit.m_Content_ENG.size()) return true;
      r.Place().Field(_field).Error("has " + std::to_string(_texts.size()) + " texts, m_Content_ENG has " +
                                    std::to_string(_unit.m_Content_ENG.size()));
      return false;
    };
    ok = same("m_Content_SPA", _unit.m_Content_SPA) && ok;
    ok = same("m_Content_FRE", _unit.m_Content_FRE) && ok;
  }
  return r.Finish() && ok;
}

}  // namespace

bool TextTableLoader::Read(const Json& _root, const std::string& _name, std::vector<TextUnit>& _units,
                           ContentErrors& _errors) {
  const size_t errorsBefore = _errors.Lines().size();
  std::optional<JsonRecord> root = JsonValue(_root, JsonPlace{.file = _name, .errors = &_errors}).Record();
  if (!root) return false;
  std::vector<TextUnit> units;
  // Key to the position of the first unit that used it.
  std::map<std::string, size_t, std::less<>> firstAt;
  root->Array("m_TextUnits", 1, kNoLimit, [&](const JsonValue& _unitValue) {
    const size_t position = units.size();
    TextUnit& unit = units.emplace_back();
    const bool ok = ReadUnit(_unitValue, position, unit);
    // A unit left without a key is not entered in the map, so several of them are not reported as
    // duplicates of each other.
    if (unit.m_Key.empty()) return ok;
    // emplace does not replace an existing entry. If units 0, 3 and 5 share a key, the messages
    // for 3 and 5 both name unit 0 as the first.
    const auto [it, fresh] = firstAt.emplace(unit.m_Key, position);
    if (!fresh) {
      _unitValue.Place()
          .Record("unit '" + unit.m_Key + "'")
          .Field("m_Key")
          .Error("the key is given twice (first in unit " + std::to_string(it->second) + ")");
      return false;
    }
    return ok;
  });
  root->Finish();
  // Callback answers are not collected here; success means that no line was added since
  // errorsBefore.
  if (_errors.Lines().size() != errorsBefore) return false;
  _units = std::move(units);
  return true;
}

bool TextTableLoader::Parse(std::string_view _text, const std::string& _name, std::vector<TextUnit>& _units,
                            ContentErrors& _errors) {
  std::optional<Json> root = ParseJson(_text, _name, _errors);
  return root && Read(*root, _name, _units, _errors);
}

// On failure the collected lines are logged and _units keeps its content.
bool TextTableLoader::Load(const std::filesystem::path& _file, std::vector<TextUnit>& _units) {
  ContentErrors errors;
  const std::string name = _file.string();
  std::optional<Json> root = ReadJsonFile(_file, name, errors);
  if (!root || !Read(*root, name, _units, errors)) {
    errors.LogAll();
    return false;
  }
  return true;
}

}  // namespace df
