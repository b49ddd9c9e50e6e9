#pragma once
// The statue tables' loader: assets/data/statues.json holds the price list and the bonus tables
// of the three statues,
//
//   { "Fortune": { "m_MaxStatueLevel": 3, "m_Costs": [..], "m_ValueBonus": [..], "m_TickBonus": [..] },
//     "Faith": { .. }, "Fear": { .. } }
//
// Every field is required and every array has one entry per level (m_Costs[L] leaves level L,
// the bonuses of level L sit at L - 1). The fear statue's tick bonus (seconds the guillotine
// stays closed) must be positive at every level and its value bonus (the pool's slots) between
// 1 and kMaxFearCapacity; costs and the other bonuses are not negative. Anything else is an
// error naming the file, the statue and the field.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "content/data/JsonRecord.h"
#include "records/StatueData.h"

namespace df {

/// The three tables: fortune, faith, fear (the statue order of the statues manager).
using StatueTables = std::array<StatueData, 3>;

class StatueTableLoader {
 public:
  /// Most slots the sacrifice meter draws; a larger fear capacity is refused.
  static constexpr int kMaxFearCapacity = 8;

  /// Reads _file; _tables is written only when there was no error (the errors are logged).
  static bool Load(const std::filesystem::path& _file, StatueTables& _tables);
  /// Reads the tables from text; _name names the file in the messages. _tables is written only
  /// when there was no error.
  static bool Parse(std::string_view _text, const std::string& _name, StatueTables& _tables, ContentErrors& _errors);
  /// Reads parsed tables.
  static bool Read(const Json& _root, const std::string& _name, StatueTables& _tables, ContentErrors& _errors);
};

}  // namespace df
