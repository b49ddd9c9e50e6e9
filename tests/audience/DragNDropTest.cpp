#include <gtest/gtest.h>

#include <functional>

#include "AudienceFixture.h"
#include "content/art/MinionArt.h"
#include "frontend/UIDataUnit.h"
#include "platform/render/Image.h"
#include "platform/input/Raycast.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Screen.h"
#include "platform/render/Text.h"
#include "presentation/UISpriteContainer.h"
#include "text/AccessibilityOptions.h"

namespace df::test {
namespace {

// Adds helpers that aim by where nodes appear on the screen, so a node must be in the camera's
// view before its point is asked for. The zones are numbered from 0 to DropTarget::kCount - 1, and
// the info helpers take those numbers.
class DragNDrop : public AudienceFixture {
 protected:
  /// The info unit over zone _servantID (a HUD data unit under the zone).
  UIDataUnit* Info(int _servantID) const { return Zone(_servantID)->GetInChildren<UIDataUnit>(true); }
  std::string InfoText(int _servantID) const { return Info(_servantID)->m_Text->m_Text; }
  /// Screen point of a node's centre.
  Vector2 At(const Node* _node) {
    Vector2 p;
    // A non-fatal check, since a fatal assertion cannot be used in a function that returns a
    // value; if the node has no screen point, the test is marked failed and runs on with p as it
    // is.
    EXPECT_TRUE(app.ScreenPointOf(_node, p));
    return p;
  }
  /// Presses on slot _i and moves to _to, holding the finger down.
  void Hold(int _i, Vector2 _to) {
    const Vector2 from = At(Body(_i));
    app.PointerDown(from);
    // Six equal steps stand in for a sliding finger: from (100, 100) to (160, 220) the moves go to
    // (110, 120), (120, 140) and so on, the sixth landing on _to. No release follows, so the
    // caller has to send PointerUp itself.
    for (int k = 1; k <= 6; ++k) app.PointerMove(from + (_to - from) * (static_cast<float>(k) / 6.0f));
  }
};

TEST_F(DragNDrop, LiftingTheFingerAwayFromTheMachinesPutsTheMinionBack) {
  PlayAndArrive(Stage({MinionType::Generic}));
  // The default window is 540 by 960, so this point lies on the centre line, low on the screen and
  // away from the machines.
  Hold(0, {270, 760});
  EXPECT_TRUE(drag->OnDrag());
  EXPECT_EQ(audience->MinionSelected(), 0);
  EXPECT_TRUE(drag->m_MinionCursor->IsEnabled());
  EXPECT_TRUE(drag->m_CursorParticles->IsPlaying());
  EXPECT_EQ(Loops("MINION_DRAG_LOOP"), 1);
  // The soul follows the finger.
  const Vector3 cursor = drag->m_MinionCursor->GetNode()->Position();
  // Pointer events are in screen pixels while the cursor node stands in canvas units, so the
  // finger's point is converted before the two are compared.
  const Vector2 canvas = Screen::ScreenToCanvas({270, 760});
  EXPECT_NEAR(cursor.x, canvas.x, 0.5f);
  EXPECT_NEAR(cursor.y, canvas.y, 0.5f);
  // The depth does not come from the finger: it is the component's own setting, hence the exact
  // comparison.
  EXPECT_FLOAT_EQ(cursor.z, drag->m_CursorDepth);
  app.PointerUp({270, 760});
  app.Step();
  EXPECT_FALSE(drag->OnDrag());
  EXPECT_EQ(audience->MinionSelected(), -1);
  EXPECT_EQ(Slot(0)->m_State, MinionState::Idle);
  EXPECT_TRUE(Slot(0)->m_Targetable);
  EXPECT_FALSE(drag->m_MinionCursor->IsEnabled());
  EXPECT_FALSE(drag->m_CursorParticles->IsPlaying());
  EXPECT_EQ(Sounds("MINION_DRAG_END"), 1);
}

TEST_F(DragNDrop, CursorFollowsTheFingerInAWindowOfAnotherSize) {
  struct RestoreScreen {
    ~RestoreScreen() { Screen::SetSize(540, 960); }
  } restore;
  Screen::SetSize(1080, 1920);
  PlayAndArrive(Stage({MinionType::Generic}));
  const Vector2 to = At(Zone(ServantIds::kFear));
  Hold(0, to);
  ASSERT_TRUE(drag->OnDrag());
  const Vector3 cursor = drag->m_MinionCursor->GetNode()->Position();
  const Vector2 canvas = Screen::ScreenToCanvas(to);
  EXPECT_NEAR(cursor.x, canvas.x, 0.5f);
  EXPECT_NEAR(cursor.y, canvas.y, 0.5f);
  app.PointerUp(to);
}

TEST_F(DragNDrop, DropOnAZoneWithoutAMachineIsRefused) {
  PlayAndArrive(Stage({MinionType::Generic}));
  for (int zone = 0; zone < ServantIds::kCount; ++zone) {
    DragTo(0, zone);
    app.Step();
    EXPECT_FALSE(drag->OnDrag());
    EXPECT_EQ(audience->MinionSelected(), -1);
    EXPECT_EQ(Slot(0)->m_State, MinionState::Idle);
  }
  EXPECT_EQ(Sounds("MINION_DRAG_END"), 3);
}

TEST_F(DragNDrop, AcceptedDropIsSilentARefusedOneEndsWithTheDragSound) {
  PlayAndArrive(Stage({MinionType::Generic, MinionType::Obstacle}));
  FakeServant* vault = AddServant(ServantIds::kFortune, FakeServant::Kind::Vault);
  DragTo(1, ServantIds::kFortune);  // the vault refuses obstacles
  EXPECT_EQ(vault->m_Drops, 1);
  EXPECT_EQ(Sounds("MINION_DRAG_END"), 1);
  EXPECT_EQ(Slot(1)->m_State, MinionState::Idle);
  DragTo(0, ServantIds::kFortune);
  EXPECT_EQ(Sounds("MINION_DRAG_END"), 1);
  EXPECT_EQ(Slot(0)->m_State, MinionState::GiveMoney);
  EXPECT_FALSE(drag->m_MinionCursor->IsEnabled());
}

// The refusal is seen as well as heard: a cross shows over the machine with the sound, for a
// moment; an accepted drop shows none.
TEST_F(DragNDrop, ARefusedDropShowsItsMarkWithItsSound) {
  PlayAndArrive(Stage({MinionType::Generic, MinionType::Obstacle}));
  AddServant(ServantIds::kFortune, FakeServant::Kind::Vault);
  ASSERT_NE(drag->m_RefusedMark, nullptr);
  EXPECT_FALSE(drag->m_RefusedMark->IsEnabled());
  DragTo(1, ServantIds::kFortune);  // the vault refuses obstacles
  EXPECT_EQ(Sounds("MINION_DRAG_END"), 1);
  EXPECT_TRUE(drag->m_RefusedMark->IsEnabled());
  const Vector3 mark = drag->m_RefusedMark->GetNode()->Position();
  const Vector2 zone = Screen::ScreenToCanvas(At(Zone(ServantIds::kFortune)));
  EXPECT_NEAR(mark.x, zone.x, 2.0f);
  EXPECT_NEAR(mark.y, zone.y, 2.0f);
  app.RunFor(drag->m_RefusedShowTime + 0.1);
  EXPECT_FALSE(drag->m_RefusedMark->IsEnabled());
  DragTo(0, ServantIds::kFortune);
  app.Step();
  EXPECT_FALSE(drag->m_RefusedMark->IsEnabled());
}

TEST_F(DragNDrop, DragDoesNotStartOnAMinionThatIsBusy) {
  Play(Stage({MinionType::Generic, MinionType::Generic, MinionType::Generic}));
  // Still walking in, once it has come into the camera's view (the altar stands in the world).
  Vector2 seen;
  ASSERT_TRUE(app.RunUntil([&] { return Raycaster::ScreenPointOf(Body(0), seen); }, 5.0));
  ASSERT_EQ(Slot(0)->m_State, MinionState::Moving);
  DragTo(0, ServantIds::kFortune);
  EXPECT_EQ(Loops("MINION_DRAG_LOOP"), 0);
  ASSERT_TRUE(Arrive());
  AddServant(ServantIds::kFortune, FakeServant::Kind::Vault)->m_CollectTicks = 5;
  AddServant(ServantIds::kFaith, FakeServant::Kind::Truck);
  audience->UpdateFaithLevels(3);
  game->SetFaithPoints(50);
  DragTo(0, ServantIds::kFortune);
  DragTo(1, ServantIds::kFaith);
  ASSERT_EQ(Slot(0)->m_State, MinionState::GiveMoney);
  ASSERT_EQ(Slot(1)->m_State, MinionState::Pray);
  const int loops = Loops("MINION_DRAG_LOOP");
  DragTo(0, ServantIds::kFaith);
  DragTo(1, ServantIds::kFortune);
  EXPECT_EQ(Loops("MINION_DRAG_LOOP"), loops);
  // Outside play nothing can be picked up.
  game->EndGame(EndType::Victory);
  DragTo(2, ServantIds::kFortune);
  EXPECT_EQ(Loops("MINION_DRAG_LOOP"), loops);
}

TEST_F(DragNDrop, OverAMachineItsOutlineAndItsInfoShow) {
  PlayAndArrive(Stage({MinionType::PremiumMonk}));
  FakeServant* vault = AddServant(ServantIds::kFortune, FakeServant::Kind::Vault);
  FakeServant* fear = AddServant(ServantIds::kFear, FakeServant::Kind::Fear);
  AddServant(ServantIds::kFaith, FakeServant::Kind::Truck);
  Hold(0, At(Zone(ServantIds::kFortune)));
  EXPECT_EQ(vault->m_Enters, 1);
  EXPECT_TRUE(Info(ServantIds::kFortune)->IsVisible());
  EXPECT_EQ(InfoText(ServantIds::kFortune), "17");  // a monk pays 17 at faith level 0
  EXPECT_FALSE(Info(ServantIds::kFear)->IsVisible());
  // Over the guillotine: the blood and the kind's small picture.
  const Vector2 fearAt = At(Zone(ServantIds::kFear));
  app.PointerMove(fearAt);
  EXPECT_EQ(vault->m_Exits, 1);
  EXPECT_FALSE(Info(ServantIds::kFortune)->IsVisible());
  EXPECT_EQ(fear->m_Enters, 1);
  EXPECT_TRUE(Info(ServantIds::kFear)->IsVisible());
  EXPECT_EQ(InfoText(ServantIds::kFear), "1");
  EXPECT_EQ(Info(ServantIds::kFear)->m_Icon->m_Sprite, stage.pictures->m_MiniMinions[2]);
  // Over the truck: the negative of the prayer's cost.
  app.PointerMove(At(Zone(ServantIds::kFaith)));
  EXPECT_EQ(InfoText(ServantIds::kFaith), "-2");
  EXPECT_TRUE(Info(ServantIds::kFaith)->IsVisible());
  app.PointerUp(At(Zone(ServantIds::kFaith)));
  EXPECT_FALSE(Info(ServantIds::kFaith)->IsVisible());
}

TEST_F(DragNDrop, MachinesNotBoughtAndFullFaithShowNoInfo) {
  PlayAndArrive(Stage({MinionType::Generic}));
  AddServant(ServantIds::kFortune, FakeServant::Kind::Vault, 0);
  AddServant(ServantIds::kFaith, FakeServant::Kind::Truck, 1);
  Slot(0)->m_FaithLvl = 3;  // the generic's highest level
  Hold(0, At(Zone(ServantIds::kFortune)));
  EXPECT_FALSE(drag->m_FortuneInfoAvailable);
  EXPECT_FALSE(Info(ServantIds::kFortune)->IsVisible());
  app.PointerMove(At(Zone(ServantIds::kFaith)));
  EXPECT_FALSE(drag->m_FaithInfoAvailable);
  EXPECT_FALSE(Info(ServantIds::kFaith)->IsVisible());
  app.PointerUp(At(Zone(ServantIds::kFaith)));
}

TEST_F(DragNDrop, RobotHidesBehindTheFirstPicturesAndObstaclesShowTheirOwn) {
  PlayAndArrive(Stage({MinionType::Terminator, MinionType::Obstacle, MinionType::PremiumKing}));
  AddServant(ServantIds::kFear, FakeServant::Kind::Fear);
  const UISpriteContainer* pictures = stage.pictures;
  Hold(0, {270, 760});
  EXPECT_EQ(drag->m_MinionCursor->m_Sprite, pictures->m_Souls[0]);
  EXPECT_EQ(Info(ServantIds::kFear)->m_Icon->m_Sprite, pictures->m_MiniMinions[0]);
  app.PointerUp({270, 760});
  app.Step();
  // A king, then an obstacle: the obstacle's info is set afresh, never the king's icon.
  Hold(2, {270, 760});
  EXPECT_EQ(drag->m_MinionCursor->m_Sprite, pictures->m_Souls[8]);
  app.PointerUp({270, 760});
  app.Step();
  Hold(1, At(Zone(ServantIds::kFear)));
  EXPECT_TRUE(drag->m_FearInfoAvailable);
  EXPECT_EQ(Info(ServantIds::kFear)->m_Icon->m_Sprite, pictures->m_MiniMinions[10]);
  EXPECT_EQ(InfoText(ServantIds::kFear), "1");
  app.PointerUp(At(Zone(ServantIds::kFear)));
}

TEST_F(DragNDrop, MinionThatDiesWhileCarriedEndsTheDrag) {
  PlayAndArrive(Stage({MinionType::Generic}));
  FakeServant* vault = AddServant(ServantIds::kFortune, FakeServant::Kind::Vault);
  Hold(0, {270, 760});
  audience->KillAMinion(0);
  app.Step();
  EXPECT_FALSE(drag->OnDrag());
  EXPECT_FALSE(drag->m_MinionCursor->IsEnabled());
  EXPECT_EQ(Sounds("MINION_DRAG_END"), 1);
  app.PointerMove(At(Zone(ServantIds::kFortune)));
  app.PointerUp(At(Zone(ServantIds::kFortune)));
  EXPECT_EQ(vault->m_Drops, 0);  // the machine never hears of a minion that is gone
}

TEST_F(DragNDrop, OnlyOneDragAtATimeAndIdsOutsideTheMachinesDoNothing) {
  PlayAndArrive(Stage({MinionType::Generic, MinionType::Generic}));
  Hold(0, {270, 760});
  drag->InitDrag(1);
  EXPECT_EQ(audience->MinionSelected(), 0);
  drag->PointerEnter(5);
  drag->PointerExit(-1);
  drag->EndDrag(7);  // no machine: refused, back to idle
  EXPECT_FALSE(drag->OnDrag());
  EXPECT_EQ(Slot(0)->m_State, MinionState::Idle);
  app.PointerUp({270, 760});
  // Without a drag the entry points leave the machines alone.
  FakeServant* vault = AddServant(ServantIds::kFortune, FakeServant::Kind::Vault);
  drag->PointerEnter(0);
  drag->EndDrag(0);
  EXPECT_EQ(vault->m_Enters, 0);
  EXPECT_EQ(vault->m_Drops, 0);
}

/// The drag fixture with the tap-to-carry option on.
class TapToCarry : public DragNDrop {
 protected:
  void SetUp() override {
    DragNDrop::SetUp();
    AccessibilityOptions::SetTapToCarry(true);
  }
  // The option is set through static calls and outlives the fixture object, so it is put back for
  // the tests that follow.
  void TearDown() override { AccessibilityOptions::Reset(); }
  void Tap(const Node* _node) {
    // A failed assertion here leaves just this helper; the calling test runs on.
    ASSERT_TRUE(app.TapNode(_node));
    app.Step();
  }
};

TEST_F(TapToCarry, TapAMinionThenAMachineDoesWhatADragDoes) {
  PlayAndArrive(Stage({MinionType::PremiumMonk, MinionType::Generic}));
  FakeServant* vault = AddServant(ServantIds::kFortune, FakeServant::Kind::Vault);
  FakeServant* fear = AddServant(ServantIds::kFear, FakeServant::Kind::Fear);
  Tap(Body(0));
  ASSERT_TRUE(drag->OnDrag());
  EXPECT_EQ(audience->MinionSelected(), 0);
  EXPECT_TRUE(drag->m_MinionCursor->IsEnabled());
  EXPECT_EQ(drag->m_MinionCursor->m_Sprite, stage.pictures->m_Souls[2]);
  EXPECT_EQ(Loops("MINION_DRAG_LOOP"), 1);
  // No finger hovers a machine: each machine that has info shows it at once.
  EXPECT_TRUE(Info(ServantIds::kFortune)->IsVisible());
  EXPECT_EQ(InfoText(ServantIds::kFortune), "17");
  EXPECT_TRUE(Info(ServantIds::kFear)->IsVisible());
  EXPECT_EQ(InfoText(ServantIds::kFear), "1");
  // Frames pass with no finger down: the carry waits.
  app.RunFor(1.0);
  EXPECT_TRUE(drag->OnDrag());
  Tap(Zone(ServantIds::kFortune));
  EXPECT_EQ(vault->m_Drops, 1);
  EXPECT_EQ(Slot(0)->m_State, MinionState::GiveMoney);
  EXPECT_FALSE(drag->OnDrag());
  EXPECT_FALSE(drag->m_MinionCursor->IsEnabled());
  EXPECT_FALSE(Info(ServantIds::kFortune)->IsVisible());
  EXPECT_EQ(Sounds("MINION_DRAG_END"), 0);  // accepted: silent, as a drag
  // The second minion onto the guillotine.
  Tap(Body(1));
  Tap(Zone(ServantIds::kFear));
  EXPECT_EQ(fear->m_Drops, 1);
  EXPECT_EQ(Slot(1)->m_State, MinionState::Away);
  EXPECT_EQ(audience->MinionSelected(), -1);
}

TEST_F(TapToCarry, TapElsewhereOrOnAnotherMinionPutsItBack) {
  PlayAndArrive(Stage({MinionType::Generic, MinionType::Generic}));
  FakeServant* vault = AddServant(ServantIds::kFortune, FakeServant::Kind::Vault);
  const struct {
    const char* where;
    std::function<void()> tap;
  } cases[] = {
      {"empty sky", [&] { app.Tap({270, 40}); app.Step(); }},
      {"another minion", [&] { Tap(Body(1)); }},
  };
  int ends = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    Tap(Body(0));
    ASSERT_TRUE(drag->OnDrag());
    c.tap();
    EXPECT_FALSE(drag->OnDrag());
    EXPECT_EQ(audience->MinionSelected(), -1);
    EXPECT_EQ(Slot(0)->m_State, MinionState::Idle);
    EXPECT_TRUE(Slot(0)->m_Targetable);
    EXPECT_FALSE(drag->m_MinionCursor->IsEnabled());
    EXPECT_EQ(Sounds("MINION_DRAG_END"), ++ends);
  }
  EXPECT_EQ(vault->m_Drops, 0);
  // A refusing machine sends it back too, as after a drag.
  vault->m_Level = 0;
  Tap(Body(0));
  Tap(Zone(ServantIds::kFortune));
  EXPECT_EQ(vault->m_Drops, 1);
  EXPECT_EQ(Slot(0)->m_State, MinionState::Idle);
  EXPECT_FALSE(drag->OnDrag());
}

TEST_F(TapToCarry, StoneStillBreaksAndDragsStillWork) {
  PlayAndArrive(Stage({MinionType::Generic, MinionType::Generic}, PlagueType::SodomNGomorrah));
  Minion* stone = Slot(0);
  ASSERT_EQ(stone->m_State, MinionState::Petrified);
  const int clicks = stone->m_ClicksToRelease;
  Tap(Body(0));
  EXPECT_FALSE(drag->OnDrag());
  EXPECT_EQ(stone->m_ClicksToRelease, clicks - 1);
  AccessibilityOptions::SetTapToCarry(false);
  Tap(Body(0));
  EXPECT_EQ(stone->m_ClicksToRelease, clicks - 2);
  // Off: a tap on an idle minion carries nothing.
  stone->ToIdle();
  Tap(Body(0));
  EXPECT_FALSE(drag->OnDrag());
  AccessibilityOptions::SetTapToCarry(true);
  FakeServant* vault = AddServant(ServantIds::kFortune, FakeServant::Kind::Vault);
  DragTo(0, ServantIds::kFortune);
  EXPECT_EQ(vault->m_Drops, 1);
  EXPECT_EQ(Slot(0)->m_State, MinionState::GiveMoney);
}

}  // namespace
}  // namespace df::test
