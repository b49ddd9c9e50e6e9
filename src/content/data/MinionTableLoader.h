#pragma once
// The minion table's loader: assets/data/minions.json holds one MinionData per kind, in the order
// of the MinionType values (the ten summonable kinds, then Obstacle and Terminator),
//
//   { "m_MinionsData": [ { "m_MinionType": "Generic", "m_SearchTime": 4, "m_PrayTime": [5, 10, 20],
//                          "m_GoldPerLvl": [3, 6, 12, 24], "m_SummonCost": 5 }, ... ] }
//
// Every field is required. A prayer cost must be positive, every other number at least 0, and
// m_GoldPerLvl must have exactly one entry more than m_PrayTime; an error names the file, the
// kind and the field.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "records/MinionData.h"
#include "content/data/JsonRecord.h"

namespace df {

class MinionTableLoader {
 public:
  /// Highest faith level a kind may reach (the faith truck's top level).
  static constexpr size_t kMaxFaithLevels = 3;

  /// Reads _file; _table is written only when there was no error (the errors are logged).
  static bool Load(const std::filesystem::path& _file, std::vector<MinionData>& _table);
  /// Reads the table from text; _name names the file in the messages.
  static bool Parse(std::string_view _text, const std::string& _name, std::vector<MinionData>& _table,
                    ContentErrors& _errors);
  /// Reads a parsed table.
  static bool Read(const Json& _root, const std::string& _name, std::vector<MinionData>& _table, ContentErrors& _errors);
};

}  // namespace df
