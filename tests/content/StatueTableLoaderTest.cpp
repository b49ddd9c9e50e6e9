// The statue tables' loader: the game's table, and every refusal naming the file, the statue and
// the field.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/data/ContentPaths.h"
#include "content/data/StatueTableLoader.h"
#include "support/SceneTest.h"

namespace df::test {
namespace {

// A table set the loader accepts, built anew on each call so that a test can spoil its own copy.
// The bonuses differ because the rules do: Faith may hold zeros throughout, while Fear needs slots
// of 1 to 8 and closed times of at least 1, so zeros there would be refused.
Json ValidStatueTables() {
  // The three costs match the top level of 3, as must the three entries of both bonus lists passed
  // in.
  auto statue = [](Json _value, Json _tick) {
    return Json{{"m_MaxStatueLevel", 3}, {"m_Costs", {40, 120, 300}}, {"m_ValueBonus", _value}, {"m_TickBonus", _tick}};
  };
  return Json{{"Fortune", statue({0, 0, 0}, {3, 2, 1})},
              {"Faith", statue({0, 0, 0}, {0, 0, 0})},
              {"Fear", statue({3, 5, 7}, {6, 4, 3})}};
}

// Ties array positions to the names in the JSON: 0 is Fortune, 1 Faith and 2 Fear. The bonuses
// compared differ between statues, so swapped tables would show.
TEST(StatueTableLoader, ReadsTheThreeTablesInStatueOrder) {
  StatueTables tables;
  ContentErrors errors;
  ASSERT_TRUE(StatueTableLoader::Parse(ValidStatueTables().dump(), "statues.json", tables, errors));
  EXPECT_EQ(tables[0].m_TickBonus, (std::vector<int32_t>{3, 2, 1}));
  EXPECT_EQ(tables[2].m_ValueBonus, (std::vector<int32_t>{3, 5, 7}));
  EXPECT_EQ(tables[2].m_Costs, (std::vector<int32_t>{40, 120, 300}));
  EXPECT_EQ(tables[1].m_MaxStatueLevel, 3);
}

using StatueTableFile = SceneTest;

TEST_F(StatueTableFile, TheGamesTablesLoad) {
  StatueTables tables;
  // Load is given no error list, so the log is checked below for complaints.
  ASSERT_TRUE(StatueTableLoader::Load(DataFile("statues.json"), tables));
  EXPECT_EQ(log().CountLevel(LogLevel::Error), 0);
  // Upgrading is a choice against summoning: every level costs more than the one before.
  for (const StatueData& t : tables) EXPECT_LT(t.m_Costs[1], t.m_Costs[2]);
}

// One way to break a table: name becomes the test's suffix and so must be unique and alphanumeric,
// spoil edits a valid table in place, and error is the whole line expected back.
struct StatueBadCase {
  const char* name;
  std::function<void(Json&)> spoil;
  const char* error;
};

class StatueTableErrors : public ::testing::TestWithParam<StatueBadCase> {};

TEST_P(StatueTableErrors, AreRefusedNamingTheStatueAndTheField) {
  Json table = ValidStatueTables();
  GetParam().spoil(table);
  StatueTables tables;
  // Marks the output with costs unlike the valid 40, 120, 300, so that a partial write by a failed
  // parse would be seen.
  tables[0].m_Costs = {1, 2, 3};
  ContentErrors errors;
  EXPECT_FALSE(StatueTableLoader::Parse(table.dump(), "statues.json", tables, errors));
  // Compares the entire list, so one mistake must give one line and no follow-on errors. With a
  // top level of 4, for example, the three costs no longer match it, yet just the top level is to
  // be reported.
  EXPECT_EQ(errors.Lines(), std::vector<std::string>{GetParam().error});
  EXPECT_EQ(tables[0].m_Costs, (std::vector<int32_t>{1, 2, 3}));  // nothing is taken from a broken file
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatueTableErrors,
    ::testing::Values(
        StatueBadCase{"FearClosedPhaseOfZero", [](Json& _t) { _t["Fear"]["m_TickBonus"][1] = 0; },
                "statues.json: statue Fear: field 'm_TickBonus[1]': must be at least 1 (seconds the guillotine stays "
                "closed: with none it never reopens), found 0"},
        StatueBadCase{"FearWithoutSlots", [](Json& _t) { _t["Fear"]["m_ValueBonus"][0] = 0; },
                "statues.json: statue Fear: field 'm_ValueBonus[0]': must be 1 to 8 (slots of the sacrifice pool, as many "
                "as the meter draws), found 0"},
        StatueBadCase{"FearWiderThanTheMeter", [](Json& _t) { _t["Fear"]["m_ValueBonus"][2] = 9; },
                "statues.json: statue Fear: field 'm_ValueBonus[2]': must be 1 to 8 (slots of the sacrifice pool, as many "
                "as the meter draws), found 9"},
        StatueBadCase{"CostsTooShortForTheTopLevel", [](Json& _t) { _t["Faith"]["m_Costs"] = {60, 150}; },
                "statues.json: statue Faith: field 'm_Costs': expected 3 entries, found 2"},
        StatueBadCase{"NegativeCost", [](Json& _t) { _t["Fortune"]["m_Costs"][0] = -1; },
                "statues.json: statue Fortune: field 'm_Costs[0]': must be at least 0, found -1"},
        StatueBadCase{"AnotherTopLevel", [](Json& _t) { _t["Fortune"]["m_MaxStatueLevel"] = 4; },
                "statues.json: statue Fortune: field 'm_MaxStatueLevel': must be between 3 and 3, found 4"},
        StatueBadCase{"MissingStatue", [](Json& _t) { _t.erase("Faith"); }, "statues.json: field 'Faith': missing"},
        StatueBadCase{"UnknownField", [](Json& _t) { _t["Fear"]["m_Capacity"] = 3; },
                "statues.json: statue Fear: field 'm_Capacity': unknown field"}),
    [](const ::testing::TestParamInfo<StatueBadCase>& _info) { return std::string(_info.param.name); });

}  // namespace
}  // namespace df::test
