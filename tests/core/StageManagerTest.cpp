/*
 * Checks the bookkeeping of the stage rules without ever starting a game. The first tests drive a
 * bare requirement through its setters. The others hand a stage record to SetupStageData and then
 * read what the rules derived from it: their own copies of the requirements, the medal fractions,
 * the lookups by index or type, and the plague and switch answers. Each set-up replaces the
 * previous one, which lets one test walk through several records.
 */
#include <gtest/gtest.h>

#include "StageFixture.h"

namespace df::test {
namespace {

using Requirement = StageData::Requirement;

// Values are held between 0 and the target, and completion follows each new value: -5 stores 0 and
// 25 stores 10. One requirement serves all rows, so the last row, 3 after a completed 25, also
// shows that completion can be taken back.
TEST(Requirement, CurValueClampsToItsTarget) {
  Requirement req{.m_ReqType = RequirementType::BloodGeneric, .m_Value = 10};
  const struct {
    int set, stored;
    bool complete;
  } cases[] = {{-5, 0, false}, {0, 0, false}, {9, 9, false}, {10, 10, true}, {25, 10, true}, {3, 3, false}};
  for (const auto& c : cases) {
    req.SetCurValue(c.set);
    EXPECT_EQ(req.CurValue(), c.stored) << c.set;
    EXPECT_EQ(req.m_Completed, c.complete) << c.set;
  }
  // A target of 0 is already reached by 0, but the flag is read only after SetCurValue has run.
  Requirement zero{.m_Value = 0};
  zero.SetCurValue(0);
  EXPECT_TRUE(zero.m_Completed);
}

TEST(Requirement, AddValueCapsAndWastesOnceComplete) {
  Requirement req{.m_ReqType = RequirementType::BooldMonk, .m_Value = 5};
  req.SetCurValue(0);
  req.AddValue(3);
  EXPECT_EQ(req.CurValue(), 3);
  EXPECT_FALSE(req.m_Completed);
  req.AddValue(4);  // overshoot is capped
  EXPECT_EQ(req.CurValue(), 5);
  EXPECT_TRUE(req.m_Completed);
  req.AddValue(7);  // waste: nothing changes
  EXPECT_EQ(req.CurValue(), 5);
  EXPECT_TRUE(req.m_Completed);

  Requirement big{.m_Value = 10};
  big.SetCurValue(9);
  // A plain int sum of 9 + 2147483647 would overflow, so the cap has to hold without relying on
  // that sum.
  big.AddValue(2147483647);  // no wrap-around below the target
  EXPECT_EQ(big.CurValue(), 10);
  EXPECT_TRUE(big.m_Completed);
}

class StageRules : public StageFixture {};

// Progress lives in m_StageRequirements, apart from the record. The stale 2 therefore survives in
// both the caller's data and the rules' m_StageData, while the live copy starts at 0.
TEST_F(StageRules, SetUpMakesFreshCopiesAndLeavesTheAuthoredRecords) {
  StageData data = MakeStage({{RequirementType::BloodGeneric, 3}, {RequirementType::BloodGeneric, 4},
                              {RequirementType::Money, 0}});
  data.m_Requirements[0].m_CurValue = 2;  // stale progress in the record is not carried over
  rules->SetupStageData(data);
  ASSERT_EQ(rules->RequirementsCount(), 3);
  EXPECT_EQ(rules->m_StageRequirements[0].CurValue(), 0);
  EXPECT_FALSE(rules->m_StageRequirements[0].m_Completed);
  EXPECT_TRUE(rules->m_StageRequirements[2].m_Completed);

  // Two of one type: only the first is ever updated.
  int index = -2;
  // The last argument receives the slot that was updated, or -1 for a type the stage lacks.
  // Starting it at -2 shows that the call really wrote it.
  EXPECT_TRUE(rules->UpdateRequirement(RequirementType::BloodGeneric, 3, index));
  EXPECT_EQ(index, 0);
  EXPECT_TRUE(rules->EvaluateRequirement(RequirementType::BloodGeneric, 4));
  EXPECT_EQ(rules->m_StageRequirements[0].CurValue(), 3);
  EXPECT_EQ(rules->m_StageRequirements[1].CurValue(), 0);
  EXPECT_FALSE(rules->UpdateRequirement(RequirementType::BloodKing, 1, index));
  EXPECT_EQ(index, -1);
  EXPECT_EQ(data.m_Requirements[0].m_CurValue, 2);
  EXPECT_EQ(rules->m_StageData.m_Requirements[0].m_CurValue, 2);

  // The lookup by type also stops at the first match: it gives 3, not the 4 of the second blood
  // entry.
  EXPECT_EQ(rules->GetCurrentStageRequirement(RequirementType::BloodGeneric), 3);
  EXPECT_EQ(rules->GetCurrentStageRequirement(RequirementType::BloodRock), -1);
}

TEST_F(StageRules, MedalFractionsShareOneFactor) {
  rules->SetupStageData(MakeStage({{RequirementType::Money, 10}}, 120, 45, 90));
  EXPECT_EQ(rules->m_Region, StageManager::StageRegion::GoldMedal);
  EXPECT_FLOAT_EQ(rules->m_TimeFactor, 1.0f / 120.0f);
  // Exact equality works because the test repeats the same multiplication: 45 * (1/120), about
  // 0.375. Writing 45/120 instead could round differently in the last bit.
  EXPECT_EQ(rules->m_SilverLapse, 45.0f * (1.0f / 120.0f));
  EXPECT_EQ(rules->m_BronzeLapse, 90.0f * (1.0f / 120.0f));
  EXPECT_EQ(rules->ElapsedTime(), 0.0f);
}

TEST_F(StageRules, RequirementLookupsOutOfRange) {
  EXPECT_EQ(rules->RequirementsCount(), 0);
  table->m_StageWorlds.resize(2);
  table->m_StageWorlds[1].m_Stages.push_back(
      MakeStage({{RequirementType::Money, 300}, {RequirementType::BloodSoldier, 6}}, 100, 40, 70, 1, 0));
  rules->SetupStageData(table->GetStageData(1, 0));

  RequirementType type = RequirementType::Money;
  // The arguments are requirement index, world and stage; the value is returned and the type comes
  // back through the reference. A bad index gives -1 and sets the type to MAX.
  EXPECT_EQ(rules->GetStageRequirement(1, 1, 0, type), 6);
  EXPECT_EQ(type, RequirementType::BloodSoldier);
  EXPECT_EQ(rules->GetStageRequirement(2, 1, 0, type), -1);
  EXPECT_EQ(type, RequirementType::MAX);
  // Reset first, or the MAX left by the previous call would satisfy the next check by itself.
  type = RequirementType::Money;
  EXPECT_EQ(rules->GetStageRequirement(-1, 1, 0, type), -1);
  EXPECT_EQ(type, RequirementType::MAX);
  EXPECT_EQ(rules->GetRequirementCount(1, 0), 2);

  EXPECT_EQ(rules->GetRequirementType(1), RequirementType::BloodSoldier);
  // A bad index answers Money, which is also the true type at index 0, so the return value alone
  // does not reveal the error; the log line does.
  EXPECT_EQ(rules->GetRequirementType(2), RequirementType::Money);
  EXPECT_EQ(rules->GetRequirementType(-1), RequirementType::Money);
  EXPECT_EQ(log().Count("Index is out of range. Index: 2 Range: 2"), 1);
  EXPECT_EQ(log().Count("Index is out of range. Index: -1 Range: 2"), 1);
}

TEST_F(StageRules, UnknownStageIsAnErrorNotACrash) {
  // World 0 exists but has no stages, while world 3 does not exist at all. The lookup for the
  // latter still returns a usable, empty record.
  table->m_StageWorlds.resize(1);
  EXPECT_FALSE(table->HasStage(0, 0));
  EXPECT_TRUE(table->GetStageData(3, 7).m_Requirements.empty());
  EXPECT_TRUE(log().Contains("No stage 3.7 in the stage table"));
}

TEST_F(StageRules, PlaguePredicatesAndSwitches) {
  const struct {
    PlagueType plague;
    bool flies, entrance, petrified;
  } cases[] = {{PlagueType::TheFlies, true, false, false},
               {PlagueType::BloodyRain, false, true, false},
               {PlagueType::SodomNGomorrah, false, false, true},
               {PlagueType::Darkness, false, false, false},
               {PlagueType::MAX, false, false, false}};
  // Each penalty answers to one plague, whichever of these minion types is asked about; Darkness
  // and MAX trigger none of the three.
  for (const auto& c : cases) {
    StageData data = MakeStage({{RequirementType::Money, 1}});
    data.m_Plague = c.plague;
    rules->SetupStageData(data);
    EXPECT_EQ(rules->PenaltyDeathByFlies(MinionType::PremiumKing), c.flies) << EnumName(c.plague);
    EXPECT_EQ(rules->PenaltyEntrance(MinionType::Generic), c.entrance) << EnumName(c.plague);
    EXPECT_EQ(rules->PenaltyPetrified(MinionType::Obstacle), c.petrified) << EnumName(c.plague);
    EXPECT_EQ(rules->GetTerminatorID(), -1);
  }

  StageData data = MakeStage({{RequirementType::Money, 1}});
  data.m_BlockCharacterSelection = true;
  data.m_InitFreeMinions = true;
  data.m_TutoIndex = 2;
  rules->SetupStageData(data);
  EXPECT_TRUE(rules->CharacterSelecectionBlocked());
  // This switch is left at its default, so it shows that blocking the character selection does not
  // block the statue upgrade as well.
  EXPECT_FALSE(rules->StatueUpgradeBlocked());
  EXPECT_TRUE(rules->GiveFreeMinions());
  EXPECT_EQ(rules->GetTutoIndex(), 2);
}

}  // namespace
}  // namespace df::test
