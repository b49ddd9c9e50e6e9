#include <gtest/gtest.h>

#include "audience/FaithMedals.h"
#include "audience/MinionUI.h"
#include "AudienceFixture.h"
#include "vocabulary/TickManager.h"
#include "platform/ui/Button.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Time.h"
#include "presentation/Timer.h"

namespace df::test {
namespace {

using MinionSlot = AudienceFixture;

TEST_F(MinionSlot, MinionWalksInAndStandsIdleOutlined) {
  // Taken before Play because the walk starts inside it; the limit on the whole time below then
  // covers the first frame too.
  const double t0 = Time::Now();
  Play(Stage({MinionType::Generic}));
  Minion* m = Slot(0);
  EXPECT_EQ(m->m_State, MinionState::Moving);
  EXPECT_EQ(m->m_VisualAnim->CurAnimID(), static_cast<int>(MinionAnimID::Intro));
  EXPECT_FALSE(m->m_MinionButton->m_Interactable);
  EXPECT_EQ(Sounds("MINION_STEPS"), 1);
  // The walk takes 1 s of table time times 1.5.
  app.RunFor(1.4);
  // With a walk of 1.5 s, still Moving at 1.4 s and arrived before 1.6 s pins the duration from
  // both sides.
  EXPECT_EQ(m->m_State, MinionState::Moving);
  ASSERT_TRUE(Arrive());
  EXPECT_LT(Time::Now() - t0, 1.6);
  EXPECT_EQ(m->m_State, MinionState::Idle);
  EXPECT_EQ(m->m_VisualAnim->CurAnimID(), static_cast<int>(MinionAnimID::IdleOutline));
  EXPECT_TRUE(m->m_MinionButton->m_Interactable);
  EXPECT_TRUE(m->m_Targetable);
  EXPECT_EQ(m->m_MoveAnim->GetNode()->LocalScale().x, 1.0f);
}

TEST_F(MinionSlot, SpawnOutsidePlayRecordsTheKindButNobodyWalksIn) {
  game->SetupStageData(Stage());
  // Success means that the kind was recorded, not that somebody came: the slot stays Away.
  EXPECT_TRUE(audience->SpawnMinion(MinionType::PremiumMonk));
  EXPECT_EQ(Slot(0)->m_State, MinionState::Away);
  EXPECT_EQ(Slot(0)->m_Type, MinionType::PremiumMonk);
  EXPECT_EQ(Sounds("MINION_STEPS"), 0);
}

TEST_F(MinionSlot, BloodyRainSlowsTheWalkAndLeavesBloodSteps) {
  const double t0 = Time::Now();
  Play(Stage({MinionType::Generic}, PlagueType::BloodyRain));
  EXPECT_EQ(Sounds("MINION_STEPS_BLOODRAIN"), 1);
  // The factor is 5 in place of the usual 1.5, so the 1 s walk lasts 5 s; the checks at 4.8 s and
  // 5.1 s enclose it.
  EXPECT_FLOAT_EQ(Slot(0)->m_MoveAnim->m_LengthMultiplier, 5.0f);
  app.RunFor(4.8);
  EXPECT_EQ(Slot(0)->m_State, MinionState::Moving);
  EXPECT_GT(Slot(0)->m_UI->m_BloodStepParticles->ParticleCount(), 0);
  EXPECT_EQ(Slot(0)->m_UI->m_DirtStepParticles->ParticleCount(), 0);
  ASSERT_TRUE(Arrive());
  EXPECT_LT(Time::Now() - t0, 5.1);
}

// Coins by payment tick: the sum is always the minion's money; the burn plays on the
// second-to-last payment tick only.
struct PaymentCase {
  int money;
  int ticks;
  // If the money does not divide evenly, the extra coin comes first: 10 over 3 ticks gives 4, 3,
  // 3, and 7 gives 3, 2, 2.
  std::vector<int> payments;
};

// The parameter interface is mixed in separately because the base is the shared audience fixture
// and not the library's own parameterised test class.
class Payment : public AudienceFixture, public ::testing::WithParamInterface<PaymentCase> {};

TEST_P(Payment, PaysItsCoinsOverThePaymentTicksThenLeaves) {
  const PaymentCase& c = GetParam();
  PlayAndArrive(Stage({MinionType::Generic}));
  Minion* m = Slot(0);
  m->m_BaseData.m_GoldPerLvl = {c.money, c.money};
  FakeServant* vault = AddServant(ServantIds::kFortune, FakeServant::Kind::Vault);
  vault->m_CollectTicks = c.ticks;
  const int before = game->Money();
  std::vector<int> paid;
  int last = game->Money();
  DragTo(0, ServantIds::kFortune);
  if (c.ticks <= 0) {
    // No payment ticks: everything at once, and the minion leaves instead of standing in GiveMoney.
    paid.push_back(game->Money() - last);
    last = game->Money();
  } else {
    EXPECT_EQ(m->m_State, MinionState::GiveMoney);
    EXPECT_EQ(m->m_VisualAnim->CurAnimID(), static_cast<int>(MinionAnimID::Collect));
  }
  while (m->m_State == MinionState::GiveMoney && paid.size() < 20) {
    app.RunUntil([&] { return game->Money() != last || m->m_State != MinionState::GiveMoney; }, 2.0);
    if (game->Money() != last) paid.push_back(game->Money() - last);
    last = game->Money();
  }
  EXPECT_EQ(paid, c.payments);
  EXPECT_EQ(game->Money() - before, c.money);
  EXPECT_EQ(m->m_State, MinionState::Away);
  EXPECT_EQ(Sounds("MINION_BURNING"), c.ticks >= 2 ? 1 : 0);
  EXPECT_FALSE(m->m_UI->m_CollectTimer->m_Filler->IsEnabled());
}

// Two uneven splits, then the two edges: a single tick that pays everything, and no tick at all,
// where the drop pays at once.
INSTANTIATE_TEST_SUITE_P(MinionSlot, Payment,
                         ::testing::Values(PaymentCase{10, 3, {4, 3, 3}}, PaymentCase{7, 3, {3, 2, 2}},
                                           PaymentCase{7, 1, {7}}, PaymentCase{5, 0, {5}}));

TEST_F(MinionSlot, PaymentTicksOneSecondApart) {
  PlayAndArrive(Stage({MinionType::Generic}));
  AddServant(ServantIds::kFortune, FakeServant::Kind::Vault)->m_CollectTicks = 3;
  const int before = game->Money();
  DragTo(0, ServantIds::kFortune);
  app.RunFor(0.9);
  EXPECT_EQ(game->Money(), before);
  app.RunFor(0.2);
  EXPECT_EQ(game->Money(), before + 5);  // 15 coins over 3 ticks
}

TEST_F(MinionSlot, CollectingTwiceIsIgnored) {
  PlayAndArrive(Stage({MinionType::Generic}));
  Slot(0)->CollectCoins(3);
  // The first call has put the minion into GiveMoney. A second one that got through would cut the
  // running payment from 3 ticks to 1.
  Slot(0)->CollectCoins(1);
  EXPECT_EQ(Slot(0)->m_CollectTicks, 3);
}

TEST_F(MinionSlot, PrayerRaisesTheFaithLevelAndTheMinionComesBack) {
  PlayAndArrive(Stage({MinionType::Generic}));
  FakeServant* truck = AddServant(ServantIds::kFaith, FakeServant::Kind::Truck);
  audience->UpdateFaithLevels(3);
  game->SetFaithPoints(12);
  Minion* m = Slot(0);
  DragTo(0, ServantIds::kFaith);
  EXPECT_EQ(m->m_State, MinionState::Pray);
  EXPECT_EQ(game->FaithPoints(), 10);  // the generic's first prayer costs 2
  EXPECT_EQ(m->m_VisualAnim->CurAnimID(), static_cast<int>(MinionAnimID::Pray));
  EXPECT_TRUE(m->NotAvailable());
  app.RunFor(1.5);
  EXPECT_EQ(m->m_FaithLvl, 0);
  app.RunFor(0.6);
  EXPECT_EQ(m->m_FaithLvl, 1);
  EXPECT_EQ(m->m_State, MinionState::Idle);
  EXPECT_EQ(truck->m_Upgrades, 1);
  EXPECT_EQ(m->Money(), 30);
  FaithMedals* dots = m->m_UI->Medals();
  EXPECT_EQ(dots->m_CurLevel, 1);
  int shown = 0;
  for (Image* d : dots->m_Dots) shown += d->IsEnabled() ? 1 : 0;
  EXPECT_EQ(shown, 2);  // one lit, the next one unlit
  EXPECT_FALSE(m->m_Targetable);  // a minion that prayed stays untargetable
}

TEST_F(MinionSlot, PrayerRefusedWhenFaithIsShortOrTheCapIsReached) {
  PlayAndArrive(Stage({MinionType::Generic, MinionType::Generic}));
  AddServant(ServantIds::kFaith, FakeServant::Kind::Truck);
  audience->UpdateFaithLevels(1);
  game->SetFaithPoints(1);  // the generic's first prayer costs 2
  DragTo(0, ServantIds::kFaith);
  EXPECT_EQ(Slot(0)->m_State, MinionState::Idle);
  EXPECT_EQ(game->FaithPoints(), 1);
  EXPECT_EQ(Sounds("MINION_DRAG_END"), 1);
  // At the cap, Pray sends the minion back instead (the points taken are not refunded).
  Slot(1)->m_FaithLvl = 1;
  audience->SetMinionSelected(1);
  Slot(1)->Pray();
  EXPECT_EQ(Slot(1)->m_State, MinionState::Idle);
  EXPECT_EQ(audience->MinionSelected(), -1);
  EXPECT_TRUE(Slot(1)->m_Targetable);
}

TEST_F(MinionSlot, FreePrayerRisesAtOnceAndTheMinionIsNotLeftKneeling) {
  PlayAndArrive(Stage({MinionType::Generic}));
  audience->UpdateFaithLevels(3);
  Slot(0)->m_BaseData.m_PrayTime = {0, 0, 0};
  Slot(0)->Pray();
  EXPECT_EQ(Slot(0)->m_FaithLvl, 1);
  // With a time of 0 the prayer finishes inside the call. Were the praying state entered after
  // that finish, nothing would be left to bring the minion back to idle.
  EXPECT_EQ(Slot(0)->m_State, MinionState::Idle);
}

TEST_F(MinionSlot, FearServantTakesTheMinionAtOnce) {
  PlayAndArrive(Stage({MinionType::PremiumMonk}));
  FakeServant* fear = AddServant(ServantIds::kFear, FakeServant::Kind::Fear);
  Slot(0)->m_FaithLvl = 2;
  DragTo(0, ServantIds::kFear);
  EXPECT_EQ(Slot(0)->m_State, MinionState::Away);
  EXPECT_EQ(fear->m_LastIndex, static_cast<int>(MinionType::PremiumMonk));
  EXPECT_EQ(fear->m_LastFear, 3);
  EXPECT_EQ(Sounds("MINION_DRAG_END"), 0);
  EXPECT_EQ(audience->MinionSelected(), -1);
}

TEST_F(MinionSlot, PetrifiedMinionNeedsExactlyTwentyTaps) {
  PlayAndArrive(Stage({MinionType::Generic, MinionType::Generic}, PlagueType::SodomNGomorrah));
  Minion* m = Slot(0);
  EXPECT_EQ(m->m_State, MinionState::Petrified);
  EXPECT_EQ(m->m_VisualAnim->CurAnimID(), static_cast<int>(MinionAnimID::Petrified));
  // A drag does not start on stone.
  DragTo(0, ServantIds::kFortune);
  EXPECT_EQ(audience->MinionSelected(), -1);
  EXPECT_FALSE(drag->OnDrag());
  for (int i = 0; i < 19; ++i) ASSERT_TRUE(app.TapNode(Body(0)));
  EXPECT_EQ(m->m_State, MinionState::Petrified);
  EXPECT_EQ(m->m_ClicksToRelease, 1);
  ASSERT_TRUE(app.TapNode(Body(0)));
  EXPECT_EQ(m->m_State, MinionState::Idle);
  // Taps on an idle minion do nothing.
  ASSERT_TRUE(app.TapNode(Body(0)));
  EXPECT_EQ(m->m_State, MinionState::Idle);
  EXPECT_EQ(m->m_ClicksToRelease, 0);
}

TEST_F(MinionSlot, RobotSelfDestructsThreeTicksAfterItsDrop) {
  PlayAndArrive(Stage({MinionType::Terminator}));
  AddServant(ServantIds::kFortune, FakeServant::Kind::Vault);
  game->SetMoney(30);
  DragTo(0, ServantIds::kFortune);
  EXPECT_EQ(game->Money(), 0);  // the 50 fee never leaves less than nothing
  EXPECT_EQ(Slot(0)->m_State, MinionState::Pray);
  EXPECT_TRUE(audience->NotAvailable(0));
  const int ticks = stage.core.rules->m_CurStageTicks;
  app.RunUntil([&] { return Slot(0)->m_State == MinionState::Away; }, 10.0);
  EXPECT_EQ(stage.core.rules->m_CurStageTicks - ticks, 3);
  EXPECT_EQ(Sounds("ROBOT_EXPLOSION"), 1);
}

TEST_F(MinionSlot, RobotOnTheTruckCostsFaith) {
  PlayAndArrive(Stage({MinionType::Terminator}));
  AddServant(ServantIds::kFaith, FakeServant::Kind::Truck);
  game->SetFaithPoints(12);
  DragTo(0, ServantIds::kFaith);
  EXPECT_EQ(game->FaithPoints(), 0);
  EXPECT_EQ(Slot(0)->m_State, MinionState::Pray);
}

TEST_F(MinionSlot, FlyCursedMinionDiesInTheMiddleOfALongPayment) {
  PlayAndArrive(Stage({MinionType::Generic}, PlagueType::TheFlies));
  Minion* m = Slot(0);
  EXPECT_TRUE(m->m_Cursed);
  EXPECT_EQ(m->m_VisualAnim->CurAnimID(), static_cast<int>(MinionAnimID::ScaredOutline));
  m->m_BaseData.m_GoldPerLvl = {12, 12};
  AddServant(ServantIds::kFortune, FakeServant::Kind::Vault)->m_CollectTicks = 12;
  const int before = game->Money();
  DragTo(0, ServantIds::kFortune);
  app.RunUntil([&] { return m->m_State == MinionState::Away; }, 20.0);
  const int paid = game->Money() - before;
  EXPECT_GT(paid, 0);
  EXPECT_LT(paid, 12);
  EXPECT_EQ(Sounds("MINION_DEATH_BY_FLIES"), 1);
  app.RunFor(3.0);
  EXPECT_EQ(game->Money() - before, paid);  // the coins paid so far stay, no more come
}

TEST_F(MinionSlot, CurseDarkensTheBodyTickByTick) {
  PlayAndArrive(Stage({MinionType::Generic}, PlagueType::TheFlies));
  Minion* m = Slot(0);
  const float start = m->m_UI->m_MinionImage->m_Color.r;
  app.RunFor(5.0);
  EXPECT_LT(m->m_UI->m_MinionImage->m_Color.r, start);
  // The darkening is just a sign of the curse: after 5 s the minion still stands and can be used.
  EXPECT_EQ(m->m_State, MinionState::Idle);
}

TEST_F(MinionSlot, VictoryMakesEveryMinionPrayAndEndsTheCurseWithoutDeath) {
  PlayAndArrive(Stage({MinionType::Generic, MinionType::Generic}, PlagueType::TheFlies));
  AddServant(ServantIds::kFortune, FakeServant::Kind::Vault)->m_CollectTicks = 5;
  DragTo(1, ServantIds::kFortune);
  const int money = game->Money();
  game->EndGame(EndType::Victory);
  EXPECT_EQ(Slot(0)->m_VisualAnim->CurAnimID(), static_cast<int>(MinionAnimID::Pray));
  EXPECT_TRUE(Slot(0)->m_Disrupted);
  app.RunFor(12.0);
  EXPECT_EQ(Slot(0)->m_State, MinionState::Idle);  // no death once the stage is won
  EXPECT_EQ(Sounds("MINION_DEATH_BY_FLIES"), 0);
  EXPECT_EQ(game->Money(), money);  // the payment stopped at its next timer tick
}

TEST_F(MinionSlot, DefeatKillsEveryMinionWithGore) {
  PlayAndArrive(Stage({MinionType::Generic, MinionType::PremiumKing}));
  game->EndGame(EndType::TimeOut);
  app.Step();
  EXPECT_EQ(Slot(0)->m_State, MinionState::Away);
  EXPECT_EQ(Slot(1)->m_State, MinionState::Away);
  EXPECT_GT(Slot(0)->m_UI->m_DeathParticle->ParticleCount(), 0);
  // The killed minions give their places back, so every slot is free again.
  EXPECT_EQ(audience->SlotsAvailable(), audience->SlotCount());
}

TEST_F(MinionSlot, CurseStateTintsBetweenTheDisappearColourAndWhite) {
  MinionUI* ui = Slot(0)->m_UI;
  ui->UpdateCurseState(0.5f);
  // The tint is mixed by the given share: red runs from 0 to 1 and alpha from 0.5 to 1, so 0.5
  // gives red 0.5 and alpha 0.5 + 0.5 * 0.5 = 0.75. Shares outside 0 to 1 are clamped, so 7 acts
  // as 1 and -1 as 0.
  EXPECT_FLOAT_EQ(ui->m_MinionImage->m_Color.r, 0.5f);
  EXPECT_FLOAT_EQ(ui->m_MinionImage->m_Color.a, 0.75f);
  ui->UpdateCurseState(7.0f);
  EXPECT_FLOAT_EQ(ui->m_MinionImage->m_Color.r, 1.0f);
  ui->UpdateCurseState(-1.0f);
  EXPECT_FLOAT_EQ(ui->m_MinionImage->m_Color.a, 0.5f);
}

}  // namespace
}  // namespace df::test
