#include "content/data/StageTableLoader.h"

#include <cstdio>
#include <limits>

#include "vocabulary/Constants.h"

namespace df {

namespace {

// Passed as the largest array length where a list has no upper limit.
constexpr size_t kAny = std::numeric_limits<size_t>::max();

// Kinds whose number is kSummonableMinionTypes or higher are refused in every list of the stage
// table.
bool IsSummonable(MinionType _type) { return static_cast<int32_t>(_type) < kSummonableMinionTypes; }
// MAX is a member of the enumeration, so without this filter its name would be accepted as a
// requirement.
bool IsStageRequirement(RequirementType _type) { return _type != RequirementType::MAX; }

// Each read stands to the left of "&& ok", so an earlier failure does not skip the later fields
// and one pass can report several errors.
bool ReadRequirement(const JsonValue& _value, StageData::Requirement& _out) {
  std::optional<JsonRecord> rec = _value.Record();
  if (!rec) return false;
  bool ok = rec->Enum("m_ReqType", _out.m_ReqType, &IsStageRequirement, "Money or a blood");
  ok = rec->Int("m_Value", _out.m_Value, 0) && ok;
  return rec->Finish() && ok;
}

// A refused entry is still pushed, as Generic or whatever Enum left in type, which keeps the list
// in step with the file. The false answer is what marks the list as bad.
bool ReadMinionTypes(JsonRecord& _rec, std::string_view _field, size_t _min, size_t _max, std::vector<MinionType>& _out) {
  _out.clear();
  return _rec.Array(_field, _min, _max, [&](const JsonValue& _v) {
    MinionType type = MinionType::Generic;
    const bool ok = _v.Enum(type, &IsSummonable, "a kind the seer machine summons (Generic to PremiumGasMask)");
    _out.push_back(type);
    return ok;
  });
}

bool ReadStage(const JsonValue& _value, int _world, int _stage, StageData& _s) {
  std::optional<JsonRecord> rec =
      _value.Record("world " + std::to_string(_world) + ", stage " + std::to_string(_stage));
  if (!rec) return false;
  JsonRecord& r = *rec;
  bool ok = true;
  auto check = [&ok](bool _fieldOk) { ok = _fieldOk && ok; };

  check(r.Int("m_ID", _s.m_ID, _stage, _stage));
  check(r.Int("m_WorldID", _s.m_WorldID, _world, _world));
  check(r.Int("m_GodID", _s.m_GodID, 0));
  check(r.Int("m_ServantFortuneLvl", _s.m_ServantFortuneLvl, 0, Constants::MaxStatueLevel));
  // The truck and the guillotine may be absent from a stage (−1: no machine and nothing for sale);
  // the vault is always there, its level-0 income included.
  check(r.Int("m_ServantFaithLvl", _s.m_ServantFaithLvl, -1, Constants::MaxStatueLevel));
  check(r.Int("m_ServantFearLvl", _s.m_ServantFearLvl, -1, Constants::MaxStatueLevel));
  check(r.Int("m_InitialMoney", _s.m_InitialMoney, 0, StageTableLoader::kMaxStartingAmount));
  check(r.Int("m_InitialFaith", _s.m_InitialFaith, 0, StageTableLoader::kMaxStartingAmount));
  check(r.Int("m_StageTicks", _s.m_StageTicks, 1, StageTableLoader::kMaxStageTicks));
  check(r.Int("m_SilverTick", _s.m_SilverTick, 0));
  check(r.Int("m_BronzeTick", _s.m_BronzeTick, 0));
  check(r.Bool("m_BlockCharacterSelection", _s.m_BlockCharacterSelection));
  check(r.Bool("m_BlockStatueUpgrade", _s.m_BlockStatueUpgrade));
  check(r.Bool("m_InitFreeMinions", _s.m_InitFreeMinions));
  check(r.Bool("m_CantPurchaseMinions", _s.m_CantPurchaseMinions));
  check(r.Bool("m_InstaSpawn", _s.m_InstaSpawn));
  check(r.Bool("m_EnableSearchBoost", _s.m_EnableSearchBoost));
  check(r.Bool("m_SoulStay", _s.m_SoulStay));
  check(ReadMinionTypes(r, "m_MinionsToSpawnOnStart", 0, kAny, _s.m_MinionsToSpawnOnStart));
  size_t kind = 0;
  check(r.Array("m_AvailableMinionsInStage", kSummonableMinionTypes, kSummonableMinionTypes, [&](const JsonValue& _v) {
    bool flag = false;
    const bool fits = _v.Bool(flag);
    if (kind < _s.m_AvailableMinionsInStage.size()) _s.m_AvailableMinionsInStage[kind] = flag;
    ++kind;
    return fits;
  }));
  check(r.Int("m_TutoIndex", _s.m_TutoIndex, -1));
  check(r.Int("m_TerminatorFrequency", _s.m_TerminatorFrequency, 0));
  check(r.Enum("m_Plague", _s.m_Plague));
  _s.m_Requirements.clear();
  check(r.Array("m_Requirements", 1, StageTableLoader::kMaxRequirements, [&](const JsonValue& _v) {
    StageData::Requirement req;
    const bool fits = ReadRequirement(_v, req);
    _s.m_Requirements.push_back(req);
    return fits;
  }));
  std::vector<MinionType> tv;
  check(ReadMinionTypes(r, "m_InitialSetupForTV", _s.m_InitialSetupForTV.size(), _s.m_InitialSetupForTV.size(), tv));
  for (size_t i = 0; i < tv.size() && i < _s.m_InitialSetupForTV.size(); ++i) _s.m_InitialSetupForTV[i] = tv[i];
  check(r.Finish());
  return ok;
}

}  // namespace

bool StageTableLoader::Read(const Json& _root, const std::string& _name, std::vector<StageWorld>& _worlds,
                            ContentErrors& _errors) {
  const size_t errorsBefore = _errors.Lines().size();
  std::optional<JsonRecord> root = JsonValue(_root, JsonPlace{.file = _name, .errors = &_errors}).Record();
  if (!root) return false;
  std::vector<StageWorld> worlds;
  root->Array("m_StageWorlds", 1, Constants::MaxWorlds, [&](const JsonValue& _worldValue) {
    const int w = static_cast<int>(worlds.size());
    worlds.emplace_back();
    std::optional<JsonRecord> world = _worldValue.Record("world " + std::to_string(w));
    if (!world) return false;
    // A world without a stage would leave its first stage empty: played, it is won at once.
    world->Array("m_Stages", 1, Constants::MaxStagesPerWorld, [&](const JsonValue& _stageValue) {
      StageData& stage = worlds[static_cast<size_t>(w)].m_Stages.emplace_back();
      return ReadStage(_stageValue, w, static_cast<int>(worlds[static_cast<size_t>(w)].m_Stages.size()) - 1, stage);
    });
    world->Finish();
    return true;
  });
  root->Finish();
  if (_errors.Lines().size() != errorsBefore) return false;
  _worlds = std::move(worlds);
  return true;
}

bool StageTableLoader::Parse(std::string_view _text, const std::string& _name, std::vector<StageWorld>& _worlds,
                             ContentErrors& _errors) {
  std::optional<Json> root = ParseJson(_text, _name, _errors);
  return root && Read(*root, _name, _worlds, _errors);
}

// The errors live only in this call, so they are logged here; Parse leaves them to its caller.
bool StageTableLoader::Load(const std::filesystem::path& _file, std::vector<StageWorld>& _worlds) {
  ContentErrors errors;
  const std::string name = _file.string();
  std::optional<Json> root = ReadJsonFile(_file, name, errors);
  if (!root || !Read(*root, name, _worlds, errors)) {
    errors.LogAll();
    return false;
  }
  return true;
}

bool StageTableLoader::Load(const std::filesystem::path& _file, StageControl& _into) {
  return Load(_file, _into.m_StageWorlds);
}

std::string StageTableLoader::DescribeStage(const StageData& _s) {
  std::string reqs;
  for (const StageData::Requirement& r : _s.m_Requirements) {
    if (!reqs.empty()) reqs += ", ";
    reqs += std::string(EnumName(r.m_ReqType)) + " " + std::to_string(r.m_Value);
  }
  std::string switches;
  const auto flag = [&](bool _on, const char* _name) {
    if (!_on) return;
    if (!switches.empty()) switches += " ";
    switches += _name;
  };
  flag(_s.m_BlockCharacterSelection, "no-selection");
  flag(_s.m_BlockStatueUpgrade, "no-statues");
  flag(_s.m_InitFreeMinions, "free-round");
  flag(_s.m_CantPurchaseMinions, "no-buying");
  flag(_s.m_InstaSpawn, "insta-spawn");
  flag(_s.m_EnableSearchBoost, "boost");
  flag(_s.m_SoulStay, "soul-stay");
  if (switches.empty()) switches = "-";
  std::string plague = _s.m_Plague == PlagueType::MAX ? "-" : std::string(EnumName(_s.m_Plague));
  if (_s.m_Plague == PlagueType::Terminator) plague += " 1/" + std::to_string(_s.m_TerminatorFrequency);
  char line[512];
  std::snprintf(line, sizeof line,
                "%d.%-2d god %d  machines %d/%d/%d  money %4d  ticks %3d gold<%3d silver<%3d  %-22s %-40s %s  tutorial %s",
                _s.m_WorldID + 1, _s.m_ID + 1, _s.m_GodID, _s.m_ServantFortuneLvl, _s.m_ServantFaithLvl,
                _s.m_ServantFearLvl, _s.m_InitialMoney, _s.m_StageTicks, _s.m_SilverTick, _s.m_BronzeTick,
                plague.c_str(), reqs.c_str(), switches.c_str(),
                _s.m_TutoIndex < 0 ? "-" : std::to_string(_s.m_TutoIndex).c_str());
  return line;
}

}  // namespace df
