#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "content/data/ContentPaths.h"
#include "content/data/MinionTableLoader.h"
#include "support/SceneTest.h"

namespace df::test {
namespace minion_table {

// A valid table: every kind in order, the obstacle and the robot without prayers.
Json ValidMinions() {
  Json kinds = Json::array();
  for (int i = 0; i < static_cast<int>(MinionType::MAX); ++i) {
    // The gold list is one entry longer than the prayer list: two prayers go with three gold
    // values, and a kind without prayers still has one. The numbers grow with i so that a record
    // read from the wrong place shows up: i = 2 gives search time 5, prayers 7 and 12, gold 4, 6
    // and 10, and summon cost 20.
    const bool prays = i < static_cast<int>(MinionType::Obstacle);
    kinds.push_back(Json{{"m_MinionType", std::string(EnumNames<MinionType>::kNames[static_cast<size_t>(i)])},
                         {"m_SearchTime", 3 + i},
                         {"m_PrayTime", prays ? Json{5 + i, 10 + i} : Json::array()},
                         {"m_GoldPerLvl", prays ? Json{2 + i, 4 + i, 8 + i} : Json{0}},
                         {"m_SummonCost", 10 * i}});
  }
  return Json{{"m_MinionsData", kinds}};
}

// Returns a reference into the given table, so assigning through it changes that table. It finds
// the record by the number of the kind, which works because ValidMinions writes the records in
// that order.
Json& Kind(Json& _table, MinionType _type) { return _table["m_MinionsData"][static_cast<size_t>(_type)]; }

TEST(MinionTableLoader, ReadsEveryKindInOrder) {
  std::vector<MinionData> table;
  ContentErrors errors;
  // The streamed text is evaluated only when the assertion fails, so Lines()[0] is not touched on
  // a successful read with an empty error list.
  ASSERT_TRUE(MinionTableLoader::Parse(ValidMinions().dump(), "minions.json", table, errors)) << errors.Lines()[0];
  ASSERT_EQ(table.size(), 12u);
  const MinionData& monk = table[static_cast<size_t>(MinionType::PremiumMonk)];
  EXPECT_EQ(monk.m_MinionType, MinionType::PremiumMonk);
  EXPECT_EQ(monk.m_SearchTime, 5);
  EXPECT_EQ(monk.m_PrayTime, (std::vector<int32_t>{7, 12}));
  EXPECT_EQ(monk.m_GoldPerLvl, (std::vector<int32_t>{4, 6, 10}));
  EXPECT_EQ(monk.m_SummonCost, 20);
  EXPECT_TRUE(table[static_cast<size_t>(MinionType::Terminator)].m_PrayTime.empty());
}

// One way to break a valid table: what names the case in the test output, spoil edits the table in
// place, and error is the complete line expected back.
struct BadMinionCase {
  const char* what;
  std::function<void(Json&)> spoil;
  const char* error;
};
// GoogleTest finds this overload by the argument's type and uses it to print the parameter;
// without it a failing case would be shown as raw bytes.
void PrintTo(const BadMinionCase& _c, std::ostream* _os) { *_os << _c.what; }

class MinionTableErrors : public ::testing::TestWithParam<BadMinionCase> {};

TEST_P(MinionTableErrors, NameTheFileTheKindAndTheField) {
  Json table = ValidMinions();
  GetParam().spoil(table);
  // Two placeholder records make an untouched table distinguishable from one that was cleared or
  // refilled with twelve.
  std::vector<MinionData> kept(2);
  ContentErrors errors;
  EXPECT_FALSE(MinionTableLoader::Parse(table.dump(), "minions.json", kept, errors));
  // On a failure the message shows the second line, the unexpected one. Lines()[1] exists there,
  // since the count is neither zero nor one.
  ASSERT_EQ(errors.Lines().size(), 1u) << (errors.Empty() ? "no error" : errors.Lines()[1]);
  EXPECT_EQ(errors.Lines()[0], GetParam().error);
  EXPECT_EQ(kept.size(), 2u);  // nothing is lost
}

const BadMinionCase kBadMinionCases[] = {
    {"free prayer", [](Json& _t) { Kind(_t, MinionType::PremiumMonk)["m_PrayTime"][1] = 0; },
     "minions.json: kind PremiumMonk: field 'm_PrayTime[1]': must be at least 1, found 0"},
    {"negative prayer", [](Json& _t) { Kind(_t, MinionType::Generic)["m_PrayTime"][0] = -3; },
     "minions.json: kind Generic: field 'm_PrayTime[0]': must be at least 1, found -3"},
    {"gold one short", [](Json& _t) { Kind(_t, MinionType::Generic)["m_GoldPerLvl"].erase(2); },
     "minions.json: kind Generic: field 'm_GoldPerLvl': expected 3 entries (one more than the 2 of m_PrayTime), found 2"},
    // Emptying the prayers is what breaks the gold list: the message says so.
    {"prayers emptied", [](Json& _t) { Kind(_t, MinionType::PremiumMonk)["m_PrayTime"] = Json::array(); },
     "minions.json: kind PremiumMonk: field 'm_GoldPerLvl': expected 1 entry (one more than the 0 of m_PrayTime), found 3"},
    {"gold as long as the prayers", [](Json& _t) { Kind(_t, MinionType::Obstacle)["m_GoldPerLvl"] = Json::array(); },
     "minions.json: kind Obstacle: field 'm_GoldPerLvl': expected 1 entry (one more than the 0 of m_PrayTime), found 0"},
    {"negative gold", [](Json& _t) { Kind(_t, MinionType::PremiumKing)["m_GoldPerLvl"][2] = -1; },
     "minions.json: kind PremiumKing: field 'm_GoldPerLvl[2]': must be at least 0, found -1"},
    {"negative search", [](Json& _t) { Kind(_t, MinionType::PremiumRock)["m_SearchTime"] = -4; },
     "minions.json: kind PremiumRock: field 'm_SearchTime': must be at least 0, found -4"},
    {"negative summon cost", [](Json& _t) { Kind(_t, MinionType::PremiumVirgin)["m_SummonCost"] = -5; },
     "minions.json: kind PremiumVirgin: field 'm_SummonCost': must be at least 0, found -5"},
    {"more levels than the truck has",
     [](Json& _t) {
       Kind(_t, MinionType::PremiumSoldier)["m_PrayTime"] = Json{1, 2, 3, 4};
       Kind(_t, MinionType::PremiumSoldier)["m_GoldPerLvl"] = Json{1, 2, 3, 4, 5};
     },
     "minions.json: kind PremiumSoldier: field 'm_PrayTime': expected 0 to 3 entries, found 4"},
    {"kinds out of order", [](Json& _t) { Kind(_t, MinionType::PremiumMonk)["m_MinionType"] = "PremiumKing"; },
     "minions.json: kind PremiumMonk: field 'm_MinionType': must be PremiumMonk (records follow the order of the kinds), "
     "found 'PremiumKing'"},
    {"unknown kind", [](Json& _t) { Kind(_t, MinionType::Generic)["m_MinionType"] = "Peasant"; },
     "minions.json: kind Generic: field 'm_MinionType': unknown MinionType name 'Peasant'"},
    {"missing field", [](Json& _t) { Kind(_t, MinionType::Terminator).erase("m_SearchTime"); },
     "minions.json: kind Terminator: field 'm_SearchTime': missing"},
    {"unknown field", [](Json& _t) { Kind(_t, MinionType::PremiumGasMask)["m_Speed"] = 3; },
     "minions.json: kind PremiumGasMask: field 'm_Speed': unknown field"},
    {"a kind missing", [](Json& _t) { _t["m_MinionsData"].erase(11); },
     "minions.json: field 'm_MinionsData': expected 12 entries, found 11"},
    {"a prayer cost as text", [](Json& _t) { Kind(_t, MinionType::Generic)["m_PrayTime"][1] = "ten"; },
     "minions.json: kind Generic: field 'm_PrayTime[1]': expected an integer, found a string"},
};

INSTANTIATE_TEST_SUITE_P(MinionTableLoader, MinionTableErrors, ::testing::ValuesIn(kBadMinionCases),
                         [](const ::testing::TestParamInfo<BadMinionCase>& _i) {
                           std::string name = _i.param.what;
                           // Test names may not contain spaces, so "free prayer" becomes
                           // "free_prayer". The cast matters because std::isalnum is undefined for
                           // negative char values. Names must still differ after the replacement.
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

class MinionTableFile : public SceneTest {};

TEST_F(MinionTableFile, ABrokenFileIsLoggedWithItsPath) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("darkflock-minions-" + std::to_string(::getpid()) + ".json");
  Json table = ValidMinions();
  Kind(table, MinionType::PremiumHunchback)["m_PrayTime"][0] = 0;
  std::ofstream(file) << table.dump(2);
  std::vector<MinionData> kept;
  EXPECT_FALSE(MinionTableLoader::Load(file, kept));
  EXPECT_EQ(log().Count(file.string() + ": kind PremiumHunchback: field 'm_PrayTime[0]': must be at least 1, found 0"), 1);
  std::filesystem::remove(file);
  EXPECT_FALSE(MinionTableLoader::Load(file, kept));
  EXPECT_EQ(log().Count(file.string() + ": cannot be read (No such file or directory)"), 1);
  EXPECT_TRUE(kept.empty());
}

TEST_F(MinionTableFile, TheGamesTableMakesALearnableCurve) {
  std::vector<MinionData> table;
  ASSERT_TRUE(MinionTableLoader::Load(DataFile("minions.json"), table));
  EXPECT_EQ(log().CountLevel(LogLevel::Error), 0);
  const MinionData& generic = table[0];
  // Starts at 1 because each kind is compared with the one before it. Kinds from
  // kSummonableMinionTypes onwards are not held to the curve.
  for (int i = 1; i < kSummonableMinionTypes; ++i) {
    const MinionData& premium = table[static_cast<size_t>(i)];
    // Each premium kind is dearer, slower to find and worth more than the one before it.
    const MinionData& before = table[static_cast<size_t>(i - 1)];
    EXPECT_GT(premium.m_SummonCost, before.m_SummonCost) << i;
    EXPECT_GT(premium.m_SearchTime, before.m_SearchTime) << i;
    EXPECT_GT(premium.m_GoldPerLvl[0], before.m_GoldPerLvl[0]) << i;
    EXPECT_GT(premium.m_GoldPerLvl[0], generic.m_GoldPerLvl[0]) << i;
    // A prayer pays off: the next level is worth more than the level before.
    for (size_t l = 1; l < premium.m_GoldPerLvl.size(); ++l) EXPECT_GT(premium.m_GoldPerLvl[l], premium.m_GoldPerLvl[l - 1]);
  }
}

}  // namespace minion_table
}  // namespace df::test
