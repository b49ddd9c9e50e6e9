// The sacrifice meter: its size from the fear capacity, its faces, and its fades.

#include "ServantsFixture.h"

namespace df::test {
namespace {

using SacrificeMeterTest = ServantsFixture;

TEST_F(SacrificeMeterTest, TheCapacitySetsTheSlotsInUse) {
  SacrificeMeter* meter = machines.meter;
  const int frames = static_cast<int>(meter->m_Slots.size());
  // A table made in code may hold what the loader refuses: 0 still shows one slot, too many are
  // cut to the meter's frames.
  for (const auto& [capacity, size] : std::vector<std::pair<int, int>>{{0, 1}, {4, 4}, {frames + 5, frames}}) {
    statues->GetStatue(2)->m_StatueData.m_ValueBonus = {capacity, capacity, capacity};
    PlayWith(Stage({{RequirementType::Money, 100000}}, 0, 0, 1, 0));
    EXPECT_EQ(meter->m_Size, size) << "capacity " << capacity;
    EXPECT_EQ(meter->m_BackgroundRecT->SizeDelta().y, 11.0f + 22.0f * static_cast<float>(size));
    EXPECT_EQ(meter->m_MarkerRectT->AnchoredPosition().y, 7.0f + meter->GetHeight());
    for (int i = 0; i < frames; ++i) EXPECT_EQ(meter->m_Slots[static_cast<size_t>(i)]->IsEnabled(), i < size);
  }
}

TEST_F(SacrificeMeterTest, ARobotInAnEmptyMachineFadesTheMeterInWithBrokenSlots) {
  statues->GetStatue(2)->m_StatueData.m_ValueBonus = {4, 4, 4};
  PlayWith(Stage({{RequirementType::Money, 100000}}, 0, 0, 1, 0), {MinionType::Terminator});
  SacrificeMeter* meter = machines.meter;
  EXPECT_EQ(meter->m_CanvasGroup->m_Alpha, 0.0f);  // hidden at once at the set-up
  ASSERT_TRUE(DragTo(0, ServantIds::kFear));
  EXPECT_TRUE(meter->m_IsVisible);
  app.RunFor(0.34);
  EXPECT_EQ(meter->m_CanvasGroup->m_Alpha, 1.0f);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(meter->m_Faces[static_cast<size_t>(i)]->CurAnimID(), SacrificeMeter::Broken);
  EXPECT_EQ(meter->m_IconAnim->CurAnimID(), 0);
}

TEST_F(SacrificeMeterTest, TheBrokenGuillotineHidesTheMeter) {
  StageData data = Stage({{RequirementType::BloodGeneric, 5}}, 0, 0, 1, 0);
  data.m_StageTicks = 2;
  PlayWith(data, {MinionType::Generic});
  ASSERT_TRUE(DragTo(0, ServantIds::kFear));
  app.RunFor(0.4);
  RunToTick(2);  // time-out: the machines break down
  ASSERT_TRUE(game->IsGameOver());
  EXPECT_FALSE(machines.meter->m_IsVisible);
  EXPECT_EQ(fear->m_Executioner->CurAnimID(), ServantFear::Defeated);
  EXPECT_EQ(fortune->m_Anim->CurAnimID(), ServantFortune::Destroyed);
  app.RunFor(0.4);
  EXPECT_EQ(machines.meter->m_CanvasGroup->m_Alpha, 0.0f);
}

}  // namespace
}  // namespace df::test
