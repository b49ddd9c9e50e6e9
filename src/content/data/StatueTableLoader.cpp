#include "content/data/StatueTableLoader.h"

#include <limits>
#include <string>

#include "vocabulary/Constants.h"

namespace df {

namespace {

constexpr const char* kStatueNames[3] = {"Fortune", "Faith", "Fear"};

/// One entry per level, each within [_min, _max]; _why (when given) says in the message what a
/// value out of that range would break.
bool ReadLevels(JsonRecord& _rec, std::string_view _field, int64_t _min, int64_t _max, std::vector<int32_t>& _out,
                std::string_view _why = {}) {
  _out.clear();
  const size_t levels = static_cast<size_t>(Constants::MaxStatueLevel);
  return _rec.Array(_field, levels, levels, [&](const JsonValue& _v) {
    int32_t value = 0;
    if (_why.empty()) {
      const bool ok = _v.Int(value, _min, _max);
      _out.push_back(value);
      return ok;
    }
    if (!_v.Int(value)) return false;
    _out.push_back(value);
    if (value >= _min && value <= _max) return true;
    const std::string range = _max == std::numeric_limits<int32_t>::max()
                                  ? "at least " + std::to_string(_min)
                                  : std::to_string(_min) + " to " + std::to_string(_max);
    _v.Place().Error("must be " + range + " (" + std::string(_why) + "), found " + std::to_string(value));
    return false;
  });
}

bool ReadStatue(const JsonValue& _value, int _index, StatueData& _out) {
  std::optional<JsonRecord> rec = _value.Record(std::string("statue ") + kStatueNames[_index]);
  if (!rec) return false;
  JsonRecord& r = *rec;
  constexpr int64_t kAny = std::numeric_limits<int32_t>::max();
  const bool fear = _index == 2;
  bool ok = r.Int("m_MaxStatueLevel", _out.m_MaxStatueLevel, Constants::MaxStatueLevel, Constants::MaxStatueLevel);
  ok = ReadLevels(r, "m_Costs", 0, kAny, _out.m_Costs) && ok;
  // The fear statue's value bonus is the pool's capacity: at least one slot, at most the meter's.
  ok = ReadLevels(r, "m_ValueBonus", fear ? 1 : 0, fear ? StatueTableLoader::kMaxFearCapacity : kAny,
                  _out.m_ValueBonus, fear ? "slots of the sacrifice pool, as many as the meter draws" : "") &&
       ok;
  // The fear statue's tick bonus is the closed phase: a timer refuses a goal of 0 or less and the
  // machine would never reopen.
  ok = ReadLevels(r, "m_TickBonus", fear ? 1 : 0, kAny, _out.m_TickBonus,
                  fear ? "seconds the guillotine stays closed: with none it never reopens" : "") &&
       ok;
  return r.Finish() && ok;
}

}  // namespace

bool StatueTableLoader::Load(const std::filesystem::path& _file, StatueTables& _tables) {
  ContentErrors errors;
  const std::string name = _file.string();
  std::optional<Json> root = ReadJsonFile(_file, name, errors);
  const bool ok = root && Read(*root, name, _tables, errors);
  errors.LogAll();
  return ok;
}

bool StatueTableLoader::Parse(std::string_view _text, const std::string& _name, StatueTables& _tables,
                              ContentErrors& _errors) {
  std::optional<Json> root = ParseJson(_text, _name, _errors);
  return root && Read(*root, _name, _tables, _errors);
}

bool StatueTableLoader::Read(const Json& _root, const std::string& _name, StatueTables& _tables,
                             ContentErrors& _errors) {
  JsonPlace place{.file = _name, .errors = &_errors};
  std::optional<JsonRecord> root = JsonValue(_root, place).Record();
  if (!root) return false;
  StatueTables read;
  bool ok = true;
  for (int i = 0; i < 3; ++i) {
    std::optional<JsonValue> statue = root->Field(kStatueNames[i]);
    ok = statue && ReadStatue(*statue, i, read[static_cast<size_t>(i)]) && ok;
  }
  ok = root->Finish() && ok;
  if (ok) _tables = std::move(read);
  return ok;
}

}  // namespace df
