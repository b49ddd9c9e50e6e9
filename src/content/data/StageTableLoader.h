#pragma once
// The stage table's loader: assets/data/stages.json holds every StageData by world and stage,
//
//   { "m_StageWorlds": [ { "m_Stages": [ { "m_ID": 0, "m_WorldID": 0, ... }, ... ] }, ... ] }
//
// with the record's field names and enumerations by member name. Every field is required; a
// wrong type, a missing or unknown field, an unknown name or a value out of range is an error
// naming the file, the world, the stage and the field.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/data/JsonRecord.h"
#include "core/StageControl.h"

namespace df {

class StageTableLoader {
 public:
  /// Most requirements a stage may list.
  static constexpr size_t kMaxRequirements = 5;
  /// Most money or faith points a stage may start with: far above any stage's needs, and income
  /// on top of it stays far from the int32 limit.
  static constexpr int32_t kMaxStartingAmount = 1'000'000;
  /// Longest time limit, in ticks: ten hours of play.
  static constexpr int32_t kMaxStageTicks = 36'000;

  /// Reads _file into _into's table. On any error every error line is logged, _into keeps its
  /// table, and the answer is false.
  static bool Load(const std::filesystem::path& _file, StageControl& _into);
  /// Reads _file; _worlds is written only when there was no error (the errors are logged).
  static bool Load(const std::filesystem::path& _file, std::vector<StageWorld>& _worlds);
  /// Reads the table from text; _name names the file in the messages. _worlds is written only
  /// when there was no error.
  static bool Parse(std::string_view _text, const std::string& _name, std::vector<StageWorld>& _worlds,
                    ContentErrors& _errors);
  /// Reads a parsed table.
  static bool Read(const Json& _root, const std::string& _name, std::vector<StageWorld>& _worlds,
                   ContentErrors& _errors);

  /// The header line of the stage list (--list-stages), naming the columns of DescribeStage.
  static constexpr const char* kListHeader =
      "stage god machines(vault/truck/guillotine) money ticks(limit, gold before, silver before) plague requirements "
      "switches tutorial";
  /// One line of the stage list: the stage's god, machines, money, ticks, plague, requirements,
  /// switches and tutorial as a person reads them.
  static std::string DescribeStage(const StageData& _stage);
};

}  // namespace df
