#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "content/data/ContentPaths.h"
#include "content/data/StageTableLoader.h"
#include "support/SceneTest.h"
#include "vocabulary/Constants.h"

namespace df::test {
namespace {

// One valid table: world 0 with one stage, world 1 with two.
Json ValidTable() {
  // Builds a stage with all the fields the loader asks for. The two arguments must be the position
  // at which the stage is placed, because the loader checks m_WorldID and m_ID against it.
  auto stage = [](int _world, int _id) {
    return Json{{"m_ID", _id},
                {"m_WorldID", _world},
                {"m_GodID", 1},
                {"m_ServantFortuneLvl", 1},
                {"m_ServantFaithLvl", 0},
                {"m_ServantFearLvl", 2},
                {"m_InitialMoney", 50},
                {"m_InitialFaith", 5},
                {"m_StageTicks", 120},
                {"m_SilverTick", 60},
                {"m_BronzeTick", 90},
                {"m_BlockCharacterSelection", false},
                {"m_BlockStatueUpgrade", true},
                {"m_InitFreeMinions", false},
                {"m_CantPurchaseMinions", false},
                {"m_InstaSpawn", true},
                {"m_EnableSearchBoost", true},
                {"m_SoulStay", false},
                {"m_MinionsToSpawnOnStart", {"Generic", "PremiumMonk"}},
                {"m_AvailableMinionsInStage", {true, false, true, false, false, false, false, false, false, true}},
                {"m_TutoIndex", -1},
                {"m_TerminatorFrequency", 3},
                {"m_Plague", "TheFlies"},
                {"m_Requirements", {{{"m_ReqType", "Money"}, {"m_Value", 300}}, {{"m_ReqType", "BooldMonk"}, {"m_Value", 2}}}},
                {"m_InitialSetupForTV", {"Generic", "PremiumMonk", "Generic", "PremiumGasMask"}}};
  };
  return Json{{"m_StageWorlds",
               {Json{{"m_Stages", {stage(0, 0)}}}, Json{{"m_Stages", {stage(1, 0), stage(1, 1)}}}}}};
}

TEST(StageTableLoader, ReadsEveryField) {
  std::vector<StageWorld> worlds;
  ContentErrors errors;
  ASSERT_TRUE(StageTableLoader::Parse(ValidTable().dump(), "stages.json", worlds, errors)) << errors.Lines()[0];
  ASSERT_EQ(worlds.size(), 2u);
  ASSERT_EQ(worlds[1].m_Stages.size(), 2u);
  // Reads the last stage, where both indexes are 1, so a loader that mixed up or dropped positions
  // would not pass by finding zeros.
  const StageData& s = worlds[1].m_Stages[1];
  EXPECT_EQ(s.m_ID, 1);
  EXPECT_EQ(s.m_WorldID, 1);
  EXPECT_EQ(s.m_GodID, 1);
  EXPECT_EQ(s.m_ServantFearLvl, 2);
  EXPECT_EQ(s.m_InitialMoney, 50);
  EXPECT_EQ(s.m_InitialFaith, 5);
  EXPECT_EQ(s.m_StageTicks, 120);
  EXPECT_EQ(s.m_SilverTick, 60);
  EXPECT_EQ(s.m_BronzeTick, 90);
  EXPECT_TRUE(s.m_BlockStatueUpgrade);
  EXPECT_TRUE(s.m_InstaSpawn);
  EXPECT_TRUE(s.m_EnableSearchBoost);
  EXPECT_EQ(s.m_MinionsToSpawnOnStart, (std::vector<MinionType>{MinionType::Generic, MinionType::PremiumMonk}));
  // Flags 0, 2 and 9 are set in the table. Checking 2, 3 and 9 shows that the order is kept up to
  // the last entry.
  EXPECT_TRUE(s.m_AvailableMinionsInStage[2]);
  EXPECT_FALSE(s.m_AvailableMinionsInStage[3]);
  EXPECT_TRUE(s.m_AvailableMinionsInStage[9]);
  EXPECT_EQ(s.m_TutoIndex, -1);
  EXPECT_EQ(s.m_TerminatorFrequency, 3);
  EXPECT_EQ(s.m_Plague, PlagueType::TheFlies);
  ASSERT_EQ(s.m_Requirements.size(), 2u);
  // The spelling BooldMonk is the enum's own and the data must use it exactly; one of the error
  // cases shows that BloodMonk is refused.
  EXPECT_EQ(s.m_Requirements[1].m_ReqType, RequirementType::BooldMonk);
  EXPECT_EQ(s.m_Requirements[1].m_Value, 2);
  EXPECT_EQ(s.m_InitialSetupForTV[3], MinionType::PremiumGasMask);
}

// A named mistake: spoil edits a fresh valid table in place, and error is the full line the loader
// must answer with.
struct BadCase {
  const char* what;
  std::function<void(Json&)> spoil;
  const char* error;
};
// Lets GoogleTest print the case by its name instead of dumping the bytes of the struct.
void PrintTo(const BadCase& _c, std::ostream* _os) { *_os << _c.what; }

class StageTableErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(StageTableErrors, NameTheFileTheStageAndTheField) {
  Json table = ValidTable();
  GetParam().spoil(table);
  // Starts with one empty world, because an empty list could not show whether a failed read had
  // cleared it. The valid table has two worlds, so a replaced list would show as well.
  std::vector<StageWorld> worlds(1);
  ContentErrors errors;
  EXPECT_FALSE(StageTableLoader::Parse(table.dump(), "stages.json", worlds, errors));
  // Exactly one line is wanted, so a mistake must not set off follow-up errors. When there are
  // more, the message prints the second one.
  ASSERT_EQ(errors.Lines().size(), 1u) << (errors.Empty() ? "no error" : errors.Lines()[1]);
  EXPECT_EQ(errors.Lines()[0], GetParam().error);
  EXPECT_EQ(worlds.size(), 1u);  // nothing is kept from a broken table
}

// Returns a reference to stage 1 of world 1, so the cases edit the table itself. Its position is
// what puts "world 1, stage 1" in their messages.
Json& Stage11(Json& _t) { return _t["m_StageWorlds"][1]["m_Stages"][1]; }

const BadCase kBadCases[] = {
    {"WrongType", [](Json& t) { Stage11(t)["m_StageTicks"] = "120"; },
     "stages.json: world 1, stage 1: field 'm_StageTicks': expected an integer, found a string"},
    {"FractionForAnInteger", [](Json& t) { Stage11(t)["m_InitialMoney"] = 1.5; },
     "stages.json: world 1, stage 1: field 'm_InitialMoney': expected an integer, found a number with a fraction"},
    {"NumberForABool", [](Json& t) { Stage11(t)["m_SoulStay"] = 1; },
     "stages.json: world 1, stage 1: field 'm_SoulStay': expected true or false, found an integer"},
    {"MissingField", [](Json& t) { Stage11(t).erase("m_BronzeTick"); },
     "stages.json: world 1, stage 1: field 'm_BronzeTick': missing"},
    {"UnknownField", [](Json& t) { Stage11(t)["m_GoldTick"] = 3; },
     "stages.json: world 1, stage 1: field 'm_GoldTick': unknown field"},
    {"UnknownPlague", [](Json& t) { Stage11(t)["m_Plague"] = "Locusts"; },
     "stages.json: world 1, stage 1: field 'm_Plague': unknown PlagueType name 'Locusts'"},
    {"UnknownRequirementName", [](Json& t) { Stage11(t)["m_Requirements"][1]["m_ReqType"] = "BloodMonk"; },
     "stages.json: world 1, stage 1: field 'm_Requirements[1].m_ReqType': unknown RequirementType name 'BloodMonk'"},
    {"RequirementOfTypeMax", [](Json& t) { Stage11(t)["m_Requirements"][0]["m_ReqType"] = "MAX"; },
     "stages.json: world 1, stage 1: field 'm_Requirements[0].m_ReqType': must be Money or a blood, found 'MAX'"},
    {"NoRequirement", [](Json& t) { Stage11(t)["m_Requirements"] = Json::array(); },
     "stages.json: world 1, stage 1: field 'm_Requirements': expected 1 to 5 entries, found 0"},
    {"SixRequirements",
     [](Json& t) {
       Json& reqs = Stage11(t)["m_Requirements"];
       for (const char* type : {"BloodGeneric", "BloodRock", "BloodKing", "BloodVirgin"}) {
         reqs.push_back(Json{{"m_ReqType", type}, {"m_Value", 1}});
       }
     },
     "stages.json: world 1, stage 1: field 'm_Requirements': expected 1 to 5 entries, found 6"},
    {"ProgressInARequirement", [](Json& t) { Stage11(t)["m_Requirements"][0]["m_CurValue"] = 4; },
     "stages.json: world 1, stage 1: field 'm_Requirements[0].m_CurValue': unknown field"},
    {"NegativeTarget", [](Json& t) { Stage11(t)["m_Requirements"][0]["m_Value"] = -1; },
     "stages.json: world 1, stage 1: field 'm_Requirements[0].m_Value': must be at least 0, found -1"},
    {"ZeroTicks", [](Json& t) { Stage11(t)["m_StageTicks"] = 0; },
     "stages.json: world 1, stage 1: field 'm_StageTicks': must be between 1 and 36000, found 0"},
    {"NegativeTicks", [](Json& t) { Stage11(t)["m_StageTicks"] = -30; },
     "stages.json: world 1, stage 1: field 'm_StageTicks': must be between 1 and 36000, found -30"},
    // A time limit the bot's run could never reach the end of, and starting amounts whose income
    // would overflow.
    {"TicksPastTenHours", [](Json& t) { Stage11(t)["m_StageTicks"] = 2147483647; },
     "stages.json: world 1, stage 1: field 'm_StageTicks': must be between 1 and 36000, found 2147483647"},
    {"StartingMoneyPastAMillion", [](Json& t) { Stage11(t)["m_InitialMoney"] = 2147483647; },
     "stages.json: world 1, stage 1: field 'm_InitialMoney': must be between 0 and 1000000, found 2147483647"},
    {"StartingFaithPastAMillion", [](Json& t) { Stage11(t)["m_InitialFaith"] = 2147483647; },
     "stages.json: world 1, stage 1: field 'm_InitialFaith': must be between 0 and 1000000, found 2147483647"},
    {"ServantLevelTooHigh", [](Json& t) { Stage11(t)["m_ServantFaithLvl"] = 4; },
     "stages.json: world 1, stage 1: field 'm_ServantFaithLvl': must be between -1 and 3, found 4"},
    {"NoMachineBelowAbsent", [](Json& t) { Stage11(t)["m_ServantFearLvl"] = -2; },
     "stages.json: world 1, stage 1: field 'm_ServantFearLvl': must be between -1 and 3, found -2"},
    {"TheVaultIsAlwaysThere", [](Json& t) { Stage11(t)["m_ServantFortuneLvl"] = -1; },
     "stages.json: world 1, stage 1: field 'm_ServantFortuneLvl': must be between 0 and 3, found -1"},
    {"IdOutOfPlace", [](Json& t) { Stage11(t)["m_ID"] = 0; },
     "stages.json: world 1, stage 1: field 'm_ID': must be between 1 and 1, found 0"},
    {"WorldOutOfPlace", [](Json& t) { Stage11(t)["m_WorldID"] = 0; },
     "stages.json: world 1, stage 1: field 'm_WorldID': must be between 1 and 1, found 0"},
    {"NineAvailabilityFlags", [](Json& t) { Stage11(t)["m_AvailableMinionsInStage"].erase(0); },
     "stages.json: world 1, stage 1: field 'm_AvailableMinionsInStage': expected 10 entries, found 9"},
    {"ThreeScreens", [](Json& t) { Stage11(t)["m_InitialSetupForTV"].erase(0); },
     "stages.json: world 1, stage 1: field 'm_InitialSetupForTV': expected 4 entries, found 3"},
    {"RobotOnAScreen", [](Json& t) { Stage11(t)["m_InitialSetupForTV"][2] = "Terminator"; },
     "stages.json: world 1, stage 1: field 'm_InitialSetupForTV[2]': must be a kind the seer machine summons "
     "(Generic to PremiumGasMask), found 'Terminator'"},
    {"UnknownMinionName", [](Json& t) { Stage11(t)["m_MinionsToSpawnOnStart"][1] = "Monk"; },
     "stages.json: world 1, stage 1: field 'm_MinionsToSpawnOnStart[1]': unknown MinionType name 'Monk'"},
    {"TutorialBelowNone", [](Json& t) { Stage11(t)["m_TutoIndex"] = -2; },
     "stages.json: world 1, stage 1: field 'm_TutoIndex': must be at least -1, found -2"},
    {"HugeNumber", [](Json& t) { Stage11(t)["m_InitialMoney"] = 3000000000LL; },
     "stages.json: world 1, stage 1: field 'm_InitialMoney': must be between 0 and 1000000, found 3000000000"},
    {"StageNotAnObject", [](Json& t) { Stage11(t) = Json::array(); },
     "stages.json: world 1, stage 1: expected an object, found an array"},
    {"UnknownWorldField", [](Json& t) { t["m_StageWorlds"][0]["m_Name"] = "Hell"; },
     "stages.json: world 0: field 'm_Name': unknown field"},
    {"TooManyStages",
     [](Json& t) {
       Json& stages = t["m_StageWorlds"][0]["m_Stages"];
       for (int i = 1; i <= Constants::MaxStagesPerWorld; ++i) {
         Json s = stages[0];
         s["m_ID"] = i;
         stages.push_back(s);
       }
     },
     "stages.json: world 0: field 'm_Stages': expected 1 to 20 entries, found 21"},
    // Its first stage would be an empty record, won at once.
    {"AWorldWithoutStages", [](Json& t) { t["m_StageWorlds"][0]["m_Stages"] = Json::array(); },
     "stages.json: world 0: field 'm_Stages': expected 1 to 20 entries, found 0"},
    {"FiveWorlds",
     [](Json& t) {
       for (int w = 2; w < 5; ++w) {
         Json world = t["m_StageWorlds"][0];
         world["m_Stages"][0]["m_WorldID"] = w;
         t["m_StageWorlds"].push_back(world);
       }
     },
     "stages.json: field 'm_StageWorlds': expected 1 to 4 entries, found 5"},
    {"NoWorlds", [](Json& t) { t.erase("m_StageWorlds"); }, "stages.json: field 'm_StageWorlds': missing"},
    {"RootNotAnObject", [](Json& t) { t = Json::array(); }, "stages.json: expected an object, found an array"},
};

// The names are passed on unchanged as test names, so a new case must be called by a unique name
// made of letters and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(StageTableLoader, StageTableErrors, ::testing::ValuesIn(kBadCases),
                         [](const auto& _info) { return std::string(_info.param.what); });

TEST(StageTableLoader, ReportsEveryErrorOfAFile) {
  Json table = ValidTable();
  Stage11(table)["m_StageTicks"] = 0;
  table["m_StageWorlds"][0]["m_Stages"][0]["m_Plague"] = 7;
  std::vector<StageWorld> worlds;
  ContentErrors errors;
  EXPECT_FALSE(StageTableLoader::Parse(table.dump(), "stages.json", worlds, errors));
  EXPECT_EQ(errors.Lines(), (std::vector<std::string>{
                                "stages.json: world 0, stage 0: field 'm_Plague': expected a name, found an integer",
                                "stages.json: world 1, stage 1: field 'm_StageTicks': must be between 1 and 36000, found 0"}));
}

TEST(StageTableLoader, NotJson) {
  std::vector<StageWorld> worlds;
  ContentErrors errors;
  // The text breaks off inside the list, so parsing fails before any field can be looked at.
  EXPECT_FALSE(StageTableLoader::Parse("{\"m_StageWorlds\": [", "stages.json", worlds, errors));
  ASSERT_EQ(errors.Lines().size(), 1u);
  // A search with rfind from position 0 can only match at the start, so this tests the beginning
  // of the line and leaves the parser's own wording after it open.
  EXPECT_EQ(errors.Lines()[0].rfind("stages.json: not valid JSON", 0), 0u) << errors.Lines()[0];
}

TEST(StageTableLoader, AFieldGivenTwiceIsAnError) {
  // The parser would keep the second value silently.
  std::string text = ValidTable().dump();
  // A JSON object in memory holds a key once, so the repeat has to be made in the text. The
  // pattern relies on dump() without an indent writing no space after the colon.
  const std::string ticks = "\"m_StageTicks\":120";
  // The last match belongs to world 1, stage 1, which then reads
  // "m_StageTicks":120,"m_StageTicks":12.
  text.replace(text.rfind(ticks), ticks.size(), ticks + ",\"m_StageTicks\":12");
  std::vector<StageWorld> worlds(1);
  ContentErrors errors;
  EXPECT_FALSE(StageTableLoader::Parse(text, "stages.json", worlds, errors));
  // This error gives the path from the root of the document, unlike the others, which name the
  // world and stage in words.
  EXPECT_EQ(errors.Lines(), std::vector<std::string>{
                                "stages.json: field 'm_StageWorlds[1].m_Stages[1].m_StageTicks': given twice"});
  EXPECT_EQ(worlds.size(), 1u);
}

class StageTableFile : public SceneTest {};

TEST_F(StageTableFile, ABrokenFileIsLoggedAndTheTableKept) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("darkflock-stages-" + std::to_string(::getpid()) + ".json");
  Json table = ValidTable();
  Stage11(table).erase("m_SoulStay");
  std::ofstream(file) << table.dump(2);
  StageControl* control = Make<StageControl>("StageControl");
  control->m_StageWorlds.resize(3);
  EXPECT_FALSE(StageTableLoader::Load(file, *control));
  EXPECT_EQ(control->m_StageWorlds.size(), 3u);
  EXPECT_EQ(log().Count(file.string() + ": world 1, stage 1: field 'm_SoulStay': missing"), 1);

  std::filesystem::remove(file);
  EXPECT_FALSE(StageTableLoader::Load(file, *control));
  EXPECT_EQ(log().Count(file.string() + ": cannot be read (No such file or directory)"), 1);
  EXPECT_EQ(control->m_StageWorlds.size(), 3u);
}

TEST_F(StageTableFile, TheGamesTableLoads) {
  StageControl* control = Make<StageControl>("StageControl");
  ASSERT_TRUE(StageTableLoader::Load(DataFile("stages.json"), *control));
  EXPECT_EQ(log().CountLevel(LogLevel::Error), 0);
  ASSERT_EQ(control->m_StageWorlds.size(), static_cast<size_t>(Constants::MaxWorlds));

  // The authored stages cover every plague and every switch.
  std::set<PlagueType> plagues;
  // One flag per switch, joined with |= over all stages, so a single stage using a switch is
  // enough to set its flag.
  bool blockSelection = false, blockStatues = false, free = false, noPurchase = false, insta = false, boost = false,
       soulStay = false, tutorial = false;
  for (const StageWorld& world : control->m_StageWorlds) {
    for (const StageData& s : world.m_Stages) {
      plagues.insert(s.m_Plague);
      blockSelection |= s.m_BlockCharacterSelection;
      blockStatues |= s.m_BlockStatueUpgrade;
      free |= s.m_InitFreeMinions;
      noPurchase |= s.m_CantPurchaseMinions;
      // Instant spawning counts only where the stage also lists minions to spawn at the start.
      insta |= s.m_InstaSpawn && !s.m_MinionsToSpawnOnStart.empty();
      boost |= s.m_EnableSearchBoost;
      soulStay |= s.m_SoulStay;
      // An index of -1 stands for no tutorial, so the first one is 0.
      tutorial |= s.m_TutoIndex >= 0;
      // A medal limit may equal the length of the stage but not lie beyond its end.
      EXPECT_LE(s.m_SilverTick, s.m_StageTicks);
      EXPECT_LE(s.m_BronzeTick, s.m_StageTicks);
    }
  }
  // The set drops repeats, so this asks for ten different plagues, however many stages share one.
  EXPECT_EQ(plagues.size(), 10u);
  EXPECT_TRUE(blockSelection && blockStatues && free && noPurchase && insta && boost && soulStay && tutorial);
}

}  // namespace
}  // namespace df::test
