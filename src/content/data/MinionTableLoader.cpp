#include "content/data/MinionTableLoader.h"

namespace df {

namespace {

constexpr size_t kKinds = static_cast<size_t>(MinionType::MAX);

bool ReadKind(const JsonValue& _value, size_t _index, MinionData& _d) {
  const std::string kind(EnumNames<MinionType>::kNames[_index]);
  std::optional<JsonRecord> rec = _value.Record("kind " + kind);
  if (!rec) return false;
  JsonRecord& r = *rec;
  bool ok = true;
  auto check = [&ok](bool _fieldOk) { ok = _fieldOk && ok; };

  // The table is indexed by the kind's value: each record must sit at its own kind's place.
  if (auto v = r.Field("m_MinionType")) {
    MinionType type = MinionType::Generic;
    if (v->Enum(type)) {
      if (static_cast<size_t>(type) != _index) {
        v->Place().Error("must be " + kind + " (records follow the order of the kinds), found '" +
                         std::string(EnumNames<MinionType>::kNames[static_cast<size_t>(type)]) + "'");
        ok = false;
      }
      _d.m_MinionType = type;
    } else {
      ok = false;
    }
  } else {
    ok = false;
  }
  check(r.Int("m_SearchTime", _d.m_SearchTime, 0));
  _d.m_PrayTime.clear();
  check(r.Array("m_PrayTime", 0, MinionTableLoader::kMaxFaithLevels, [&](const JsonValue& _v) {
    int32_t cost = 0;
    const bool fits = _v.Int(cost, 1);
    _d.m_PrayTime.push_back(cost);
    return fits;
  }));
  _d.m_GoldPerLvl.clear();
  if (auto v = r.Field("m_GoldPerLvl")) {
    const size_t want = _d.m_PrayTime.size() + 1;
    // Its length follows the prayers': say so, since shortening m_PrayTime is what breaks it.
    if (v->Raw().is_array() && v->Raw().size() != want) {
      v->Place().Error("expected " + std::to_string(want) + (want == 1 ? " entry" : " entries") +
                       " (one more than the " + std::to_string(want - 1) + " of m_PrayTime), found " +
                       std::to_string(v->Raw().size()));
      ok = false;
    } else {
      check(v->Array(want, want, [&](const JsonValue& _v) {
        int32_t gold = 0;
        const bool fits = _v.Int(gold, 0);
        _d.m_GoldPerLvl.push_back(gold);
        return fits;
      }));
    }
  } else {
    ok = false;
  }
  check(r.Int("m_SummonCost", _d.m_SummonCost, 0));
  check(r.Finish());
  return ok;
}

}  // namespace

bool MinionTableLoader::Read(const Json& _root, const std::string& _name, std::vector<MinionData>& _table,
                             ContentErrors& _errors) {
  // The caller's list may already hold errors, so success is judged by the list not growing, not
  // by its being empty.
  const size_t errorsBefore = _errors.Lines().size();
  std::optional<JsonRecord> root = JsonValue(_root, JsonPlace{.file = _name, .errors = &_errors}).Record();
  if (!root) return false;
  std::vector<MinionData> table;
  root->Array("m_MinionsData", kKinds, kKinds, [&](const JsonValue& _kind) {
    const size_t i = table.size();
    MinionData& d = table.emplace_back();
    // Array reports a wrong entry count but still visits the entries; the index test keeps a
    // surplus one from reading past the end of kNames.
    return i < kKinds && ReadKind(_kind, i, d);
  });
  root->Finish();
  if (_errors.Lines().size() != errorsBefore) return false;
  _table = std::move(table);
  return true;
}

bool MinionTableLoader::Parse(std::string_view _text, const std::string& _name, std::vector<MinionData>& _table,
                              ContentErrors& _errors) {
  std::optional<Json> root = ParseJson(_text, _name, _errors);
  return root && Read(*root, _name, _table, _errors);
}

bool MinionTableLoader::Load(const std::filesystem::path& _file, std::vector<MinionData>& _table) {
  ContentErrors errors;
  const std::string name = _file.string();
  std::optional<Json> root = ReadJsonFile(_file, name, errors);
  if (!root || !Read(*root, name, _table, errors)) {
    errors.LogAll();
    return false;
  }
  return true;
}

}  // namespace df
