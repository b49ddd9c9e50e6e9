// The statues: paid upgrades and their bonuses, the price displays, the affordable looks and
// pulses, the selection hiding the prices, and stages that block upgrades.

#include "ServantsFixture.h"

namespace df::test {
namespace {

// The helpers read a statue by its index, where 0 belongs to the vault, 1 to the truck and 2 to
// the guillotine. The display list of StatuesManager uses the same order, so one index serves all
// five.
class StatuesTest : public ServantsFixture {
 protected:
  StatueUI* Display(int _i) const { return statues->GetStatue(_i)->m_UI; }
  bool PriceShown(int _i) const { return Display(_i)->m_TxtCtrl->IsEnabled(); }
  bool IconShown(int _i) const { return Display(_i)->m_IconAnim->m_Renderer->IsEnabled(); }
  const Sprite* Look(int _i) const { return statues->m_StatuesControlSprite[static_cast<size_t>(_i)].m_Image->m_Sprite; }
  // Looks are compared as sprite pointers, so a test first shows that the two differ before money
  // arrives; otherwise a later match would prove nothing.
  const Sprite* AffordableLook(int _i) const { return statues->m_StatuesControlSprite[static_cast<size_t>(_i)].Picture(1); }
};

TEST_F(StatuesTest, APaidUpgradeRaisesTheMachineAndShowsTheNextPrice) {
  PlayWith(Stage({{RequirementType::Money, 100000}}, 1, 0, 0, 119));
  // A level 1 vault earns 1 a tick, and a single tick would turn 119 into the full price of 120
  // and let the refused press go through.
  game->m_FortunePerTick = {0, 0, 0, 0};
  Statue* statue = statues->GetStatue(0);
  EXPECT_TRUE(PriceShown(0));
  EXPECT_EQ(Display(0)->m_TxtCtrl->m_Text, "120");
  // True here means the press was delivered, not that anything was bought. The refusal shows in
  // the unchanged level and money.
  ASSERT_TRUE(PressStatue(0));
  EXPECT_EQ(fortune->Level(), 1);
  EXPECT_EQ(game->Money(), 119);

  game->AddMoney(1);
  ASSERT_TRUE(PressStatue(0));
  EXPECT_EQ(game->Money(), 0);
  EXPECT_EQ(fortune->Level(), 2);
  EXPECT_EQ(statue->GetLevel(), 2);
  EXPECT_EQ(statue->m_StatueAnim->CurAnimID(), 2);
  EXPECT_EQ(statue->m_BrightAnim[0]->CurAnimID(), 0);
  EXPECT_FALSE(statue->m_BrightAnim[0]->m_AnimationDone);  // the flash plays
  EXPECT_EQ(Display(0)->m_TxtCtrl->m_Text, "300");
  // The probe appends each report, so a list holding just 2 shows that neither the stage start at
  // level 1 nor the refused press reported a ratio.
  EXPECT_EQ(hud->fortuneRatio, std::vector<int>{2});

  game->AddMoney(300);
  ASSERT_TRUE(PressStatue(0));
  EXPECT_EQ(fortune->Level(), 3);
  // At the top level only the level icon remains, and further presses do nothing.
  EXPECT_FALSE(PriceShown(0));
  EXPECT_TRUE(IconShown(0));
  game->AddMoney(1000);
  ASSERT_TRUE(PressStatue(0));
  EXPECT_EQ(fortune->Level(), 3);
  EXPECT_EQ(game->Money(), 1000);
}

TEST_F(StatuesTest, TheStatuesBonusesFollowTheirLevels) {
  // Fortune: payout ticks 3, 2, 1; fear: capacity 3, 5, 7 and closed phase 6, 4, 3 seconds.
  struct Case {
    int level;
    int fortuneTicks;
    float capacity;
    float closed;
  };
  // Each case plays a new stage with vault and guillotine at the same level. The floats can be
  // compared exactly because they are small whole numbers, and the capacity must also reach the
  // meter as its size.
  for (const Case& c : {Case{1, 3, 3.0f, 6.0f}, Case{2, 2, 5.0f, 4.0f}, Case{3, 1, 7.0f, 3.0f}}) {
    PlayWith(Stage({{RequirementType::Money, 100000}}, c.level, 0, c.level, 0));
    EXPECT_EQ(statues->GetFortuneBonus(), c.fortuneTicks) << "level " << c.level;
    EXPECT_EQ(statues->GetFearValueBonus(), c.capacity) << "level " << c.level;
    EXPECT_EQ(statues->GetFearTickBonus(), c.closed) << "level " << c.level;
    EXPECT_EQ(machines.meter->m_Size, static_cast<int>(c.capacity));
  }
  // A machine not bought reads the first capacity.
  PlayWith(Stage({{RequirementType::Money, 100000}}, 0, 0, 0, 0));
  EXPECT_EQ(statues->GetFearValueBonus(), 3.0f);
}

TEST_F(StatuesTest, UpgradingTheGuillotineWidensThePoolAtOnce) {
  PlayWith(Stage({{RequirementType::Money, 100000}}, 0, 0, 1, 140), {MinionType::Generic});
  ASSERT_TRUE(DragTo(0, ServantIds::kFear));
  ASSERT_TRUE(PressStatue(2));
  EXPECT_EQ(fear->Capacity(), 5);
  EXPECT_EQ(machines.meter->m_Size, 5);
  EXPECT_EQ(fear->PoolCount(), 1);  // the entry already in stays
}

TEST_F(StatuesTest, AffordableStatuesChangeTheirLookAndPulseFromLevelTwo) {
  PlayWith(Stage({{RequirementType::Money, 100000}}, 1, 2, 0, 0));
  game->m_FortunePerTick = {0, 0, 0, 0};
  EXPECT_NE(Look(0), AffordableLook(0));
  game->AddMoney(150);  // vault level 1 costs 120, truck level 2 costs 350
  EXPECT_EQ(Look(0), AffordableLook(0));
  EXPECT_FALSE(statues->m_StatuePulses[0]->m_IsPulsing);  // level 1 never pulses
  EXPECT_NE(Look(1), AffordableLook(1));
  // This brings the money to exactly 350, the truck's price, so reaching the price is enough to
  // switch the look.
  game->AddMoney(200);
  EXPECT_EQ(Look(1), AffordableLook(1));
  EXPECT_TRUE(statues->m_StatuePulses[1]->m_IsPulsing);
  // The guillotine not bought: its 50 is affordable, it changes look but does not pulse.
  EXPECT_EQ(Look(2), AffordableLook(2));
  EXPECT_FALSE(statues->m_StatuePulses[2]->m_IsPulsing);
}

// The pulsing glow is the statue's outline grown soft, not a flat box: the corners of its
// picture stay clear, the figure's middle is lit, and much of the frame round it is empty.
TEST_F(StatuesTest, ThePulsingGlowFollowsTheStatuesOutline) {
  PlayWith(Stage({{RequirementType::Money, 100000}}, 0, 2, 0, 400));
  ASSERT_TRUE(statues->m_StatuePulses[1]->m_IsPulsing);
  const Image* glow = statues->m_StatuePulses[1]->m_Image;
  ASSERT_NE(glow->m_Sprite, nullptr);
  const Texture& t = *glow->m_Sprite->texture;
  const Rect r = glow->m_Sprite->region;
  auto alpha = [&](float _u, float _v) {
    return t.GetPixel(static_cast<int>(r.x + _u * (r.width - 1)), static_cast<int>(r.y + _v * (r.height - 1))).a;
  };
  for (const Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
    EXPECT_EQ(alpha(corner.x, corner.y), 0.0f) << "corner " << corner.x << ", " << corner.y;
  }
  EXPECT_GT(alpha(0.5f, 0.7f), 0.5f);
  int clear = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) clear += alpha((x + 0.5f) / 20.0f, (y + 0.5f) / 20.0f) < 0.05f ? 1 : 0;
  }
  EXPECT_GT(clear, 400 / 4) << "the glow fills its frame like a box";
}

TEST_F(StatuesTest, CarryingAMinionHidesThePricesAndStopsThePulses) {
  // The next vault upgrade costs 300, so 500 coins make a level 2 statue pulse before the drag
  // begins.
  PlayWith(Stage({{RequirementType::Money, 100000}}, 2, 0, 0, 500), {MinionType::Generic});
  ASSERT_TRUE(statues->m_StatuePulses[0]->m_IsPulsing);
  Vector2 from;
  ASSERT_TRUE(app.ScreenPointOf(SlotNode(0), from));
  // The pointer is driven by hand because DragTo also releases it, and the hidden prices have to
  // be checked while the minion is still held.
  app.PointerDown(from);
  app.PointerMove(from + Vector2{0.0f, 60.0f});
  ASSERT_EQ(audience->MinionSelected(), 0);
  EXPECT_FALSE(PriceShown(0));
  EXPECT_FALSE(statues->m_StatuePulses[0]->m_IsPulsing);
  app.PointerUp(from + Vector2{0.0f, 60.0f});
  app.Step();
  EXPECT_TRUE(PriceShown(0));
  EXPECT_TRUE(statues->m_StatuePulses[0]->m_IsPulsing);
}

TEST_F(StatuesTest, AStageThatBlocksUpgradesShowsNoPriceAndBuyingFlashes) {
  StageData data = Stage({{RequirementType::Money, 100000}}, 1, 0, 0, 1000);
  data.m_BlockStatueUpgrade = true;
  PlayWith(data);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(PriceShown(i)) << "statue " << i;
  ASSERT_TRUE(PressStatue(0));
  EXPECT_EQ(fortune->Level(), 1);
  ASSERT_TRUE(Press(Zone(ServantIds::kFear)));  // buying is still allowed
  EXPECT_EQ(fear->Level(), 1);
  EXPECT_FALSE(PriceShown(2));
  EXPECT_FALSE(statues->GetStatue(2)->m_BrightAnim[0]->m_AnimationDone);
}

TEST_F(StatuesTest, TheStageEndTurnsTheStatuesOff) {
  PlayWith(Stage({{RequirementType::Money, 10}}, 1, 0, 0, 0));
  EXPECT_TRUE(statues->m_StatueButtons[0]->m_Interactable);
  // The requirement is 10 money, so this payment completes it and ends the game inside the call;
  // the checks below need no further frame.
  game->AddMoney(10);  // wins
  ASSERT_TRUE(game->IsGameOver());
  EXPECT_FALSE(statues->m_StatueButtons[0]->m_Interactable);
  EXPECT_FALSE(PriceShown(0));
  EXPECT_FALSE(IconShown(0));
}

}  // namespace
}  // namespace df::test
