// The in-stage pointers, through real input on the assembled game: each lesson waits on its real
// element for the action it asks for, clears when the player does it (whether through the pointer
// or not), is remembered once done and does not come back on a retry; nothing of the pointer
// catches a tap. Where each lesson is first given comes from the stage table.
//
// With DARKFLOCK_SHOT_DIR set the test draws each pointer it shows (scripts/teaching_shots.sh),
// in the language of DARKFLOCK_SHOT_LANG (en, es or fr; English otherwise).

#include "FlowFixture.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "audience/AudienceManager.h"
#include "audience/Minion.h"
#include "core/StageControl.h"
#include "frontend/StagePointers.h"
#include "presentation/Popup.h"
#include "servants/ServantFear.h"
#include "servants/Statue.h"
#include "servants/StatuesManager.h"
#include "plagues/PlagueDarkness.h"
#include "summoning/MinionSlider.h"
#include "summoning/SearchMonitor.h"
#include "text/TeachingProgress.h"
#include "text/TextKeys.h"

namespace df::test {

namespace {

using Lesson = StagePointers::Lesson;

class StagePointersTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    if (const char* code = std::getenv("DARKFLOCK_SHOT_LANG")) {
      if (auto lang = LanguageManager::LangFromCode(code)) LanguageManager::SetRunOverride(*lang);
    }
  }
  StagePointers& Pointers() { return *game.stage.pointers; }
  /// Runs until the pointer shows _lesson (at most _limit seconds); false when it does not.
  bool WaitFor(Lesson _lesson, double _limit = 20.0) {
    app.RunUntil([this, _lesson] { return Pointers().m_Shown == _lesson; }, _limit);
    return Pointers().m_Shown == _lesson;
  }
  /// The pointer is on screen at its target with the line of _ref.
  void ExpectShown(const TextRef& _ref) {
    ASSERT_NE(Pointers().Target(), nullptr);
    EXPECT_TRUE(Pointers().m_Ring->ActiveInHierarchy());
    EXPECT_TRUE(Pointers().m_Hand->ActiveInHierarchy());
    EXPECT_TRUE(Pointers().m_Panel->ActiveInHierarchy());
    EXPECT_EQ(Pointers().m_Line->m_Text, LanguageManager::Instance()->GetText(_ref));
    // The ring sits on the element it names.
    const Rect ring = Pointers().m_Ring->WorldRect();
    EXPECT_TRUE(ring.Contains(Pointers().Target()->WorldRect().Center()));
  }
  void ExpectHidden() {
    EXPECT_EQ(Pointers().m_Shown, Lesson::MAX);
    EXPECT_FALSE(Pointers().m_Ring->ActiveSelf());
    EXPECT_FALSE(Pointers().m_Panel->ActiveSelf());
  }
  /// Stage _stage of world 1 from the map's flow, its tutorial read, in play, the briefing gone.
  void Play(int _stage) {
    Flow().LoadGame(0, _stage, false);
    BriefAndStart();
    app.RunFor(0.5);
  }
  static TextRef Line(Lesson _lesson) { return {TextKey::PointerLine, static_cast<int>(_lesson)}; }
  /// Everything of the earlier stages taught (their pages read), but the lessons in _except.
  static void TaughtBut(std::initializer_list<const char*> _except) {
    for (const char* word : {"soul", "vault", "truck", "guillotine", "meter", "statue", "kindicon", "kindsummon", "boost"}) {
      if (std::find_if(_except.begin(), _except.end(), [word](const char* _w) { return std::string_view(_w) == word; }) ==
          _except.end())
        TeachingProgress::MarkTaught(word);
    }
    for (int page = 0; page < 6; ++page) TeachingProgress::MarkPagesSeen(page);
  }
  /// Out of the stage through the pause's quit and the results' map button.
  void Leave() {
    Pause();
    Game().EndGamePause();
    ASSERT_TRUE(app.RunUntil([this] { return ResultsOpen(); }, 10.0));
    Press(game.results.mapDefeat->GetNode()->ActiveInHierarchy() ? game.results.mapDefeat : game.results.mapVictory);
    ASSERT_TRUE(app.RunUntil([this] { return MapShown(); }, 5.0));
    app.RunFor(1.0);
  }
  /// Taps the element the pointer shows, and lets the frame after it run.
  void TapTarget() {
    ASSERT_NE(Pointers().Target(), nullptr);
    ASSERT_TRUE(app.TapNode(Pointers().Target()));
    app.Step();
  }
};

// The first stage of each lesson is the table's first stage that needs it, world by world; a stage
// gives its own lessons and those of earlier stages not yet taught, never a later one.
TEST(StagePointersTable, EachLessonStartsAtTheFirstStageThatNeedsIt) {
  StageData vaultOnly;
  vaultOnly.m_ServantFaithLvl = vaultOnly.m_ServantFearLvl = -1;
  vaultOnly.m_InitFreeMinions = vaultOnly.m_CantPurchaseMinions = true;
  vaultOnly.m_BlockCharacterSelection = vaultOnly.m_BlockStatueUpgrade = true;
  StageData guillotine = vaultOnly;
  guillotine.m_ServantFearLvl = 1;
  guillotine.m_InitFreeMinions = false;  // no search: no soul to tap
  StageData seer = guillotine;
  seer.m_CantPurchaseMinions = false;
  seer.m_BlockCharacterSelection = false;
  StageData flies = seer;
  flies.m_Plague = PlagueType::TheFlies;
  flies.m_EnableSearchBoost = true;
  StageControl table;
  table.m_StageWorlds = {{{guillotine, vaultOnly}}, {{seer, flies}}};

  const struct {
    Lesson lesson;
    PlagueType plague;
    std::pair<int, int> first;
  } cases[] = {
      {Lesson::Vault, PlagueType::MAX, {0, 0}},     {Lesson::Guillotine, PlagueType::MAX, {0, 0}},
      {Lesson::Meter, PlagueType::MAX, {0, 0}},     {Lesson::Soul, PlagueType::MAX, {0, 1}},
      {Lesson::KindIcon, PlagueType::MAX, {1, 0}},  {Lesson::Boost, PlagueType::MAX, {1, 1}},
      {Lesson::Plague, PlagueType::TheFlies, {1, 1}}, {Lesson::Truck, PlagueType::MAX, {-1, -1}},
      {Lesson::Statue, PlagueType::MAX, {-1, -1}},  {Lesson::Plague, PlagueType::Darkness, {-1, -1}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StagePointers::FirstStageOf(table, c.lesson, c.plague), c.first) << static_cast<int>(c.lesson);
  }
  using V = std::vector<Lesson>;
  EXPECT_EQ(StagePointers::LessonsOf(table, 0, 0), (V{Lesson::Vault, Lesson::Guillotine, Lesson::Meter}));
  EXPECT_EQ(StagePointers::LessonsOf(table, 0, 1), (V{Lesson::Soul, Lesson::Vault}));
  EXPECT_EQ(StagePointers::LessonsOf(table, 1, 1),
            (V{Lesson::Soul, Lesson::Vault, Lesson::Guillotine, Lesson::Meter, Lesson::KindIcon, Lesson::KindSummon,
               Lesson::Boost, Lesson::Plague}));
  EXPECT_TRUE(StagePointers::LessonsOf(table, 2, 0).empty());
  EXPECT_EQ(StagePointers::Word(Lesson::Plague, PlagueType::Darkness), "plague8");
  EXPECT_NE(StagePointers::Word(Lesson::Plague, PlagueType::TheFlies), StagePointers::Word(Lesson::Plague, PlagueType::Darkness));
}

// Stage 1.1: the soul found in the free round, then the first drag onto the vault. Each pointer
// waits, lets the tap through to the element under it, clears on its action and stays taught.
TEST_F(StagePointersTest, TheFirstSoulAndTheFirstDragWaitForTheirActionAndAreTaughtOnce) {
  Build(true);
  app.RunFor(2.6);
  Play(0);
  ASSERT_TRUE(WaitFor(Lesson::Soul));
  ExpectShown(Line(Lesson::Soul));
  Look("pointer-soul");
  const Node* screen = Pointers().Target();
  // It waits: a second later it still points at the soul.
  app.RunFor(1.0);
  EXPECT_EQ(Pointers().m_Shown, Lesson::Soul);
  EXPECT_FALSE(TeachingProgress::Taught("soul"));

  // The tap reaches the screen under the ring and calls the worshipper in.
  const int free = AudienceManager::Instance()->SlotsAvailable();
  ASSERT_TRUE(app.TapNode(screen));
  app.Step();
  EXPECT_EQ(AudienceManager::Instance()->SlotsAvailable(), free - 1);
  EXPECT_TRUE(TeachingProgress::Taught("soul"));
  EXPECT_NE(Pointers().m_Shown, Lesson::Soul);

  // The vault's lesson carries a worshipper to the vault; the drag it shows clears it.
  ASSERT_TRUE(WaitFor(Lesson::Vault, 10.0));
  ExpectShown(Line(Lesson::Vault));
  app.RunFor(0.8);  // the hand halfway to the vault
  Look("pointer-vault");
  ASSERT_TRUE(app.Drag(Pointers().Target(), game.stage.zones[ServantIds::kFortune]));
  app.Step();
  EXPECT_TRUE(TeachingProgress::Taught("vault"));
  // The other souls still wait, but the soul is taught: nothing more to show in this stage.
  app.RunFor(2.0);
  ExpectHidden();

  // A retry teaches nothing again.
  Pause();
  Game().EndNRetry();
  Arrive();
  Press(game.briefing.start);
  app.RunFor(12.0);
  ExpectHidden();
  EXPECT_TRUE(Pointers().m_StageLessons.empty());
}

// Stage 1.4 after the first stages: the guillotine's lesson shows, the player drags onto the truck
// instead, which teaches the truck (an action done unshown counts) and leaves the guillotine's
// waiting; then, once blood waits in the meter, the meter's lesson clears when its tap sacrifices.
TEST_F(StagePointersTest, TheGuillotineThenItsMeterAndAnActionDoneUnshownTeachesToo) {
  TeachingProgress::MarkTaught("soul");
  TeachingProgress::MarkTaught("vault");
  for (int page = 0; page < 6; ++page) TeachingProgress::MarkPagesSeen(page);
  Build(true);
  app.RunFor(2.6);
  Play(3);
  ASSERT_TRUE(WaitFor(Lesson::Guillotine, 10.0));
  ExpectShown(Line(Lesson::Guillotine));
  EXPECT_EQ(Pointers().m_StageLessons, (std::vector<Lesson>{Lesson::Truck, Lesson::Guillotine, Lesson::Meter}));
  ASSERT_TRUE(app.Drag(Pointers().Target(), game.stage.zones[ServantIds::kFaith]));
  app.Step();
  EXPECT_TRUE(TeachingProgress::Taught("truck"));
  EXPECT_FALSE(TeachingProgress::Taught("guillotine"));

  ASSERT_TRUE(WaitFor(Lesson::Guillotine, 10.0));
  app.RunFor(0.8);  // the hand halfway to the guillotine
  Look("pointer-guillotine");
  ASSERT_TRUE(app.Drag(Pointers().Target(), game.stage.zones[ServantIds::kFear]));
  app.Step();
  EXPECT_TRUE(TeachingProgress::Taught("guillotine"));
  EXPECT_EQ(game.stage.servants.fear->PoolCount(), 1);

  ASSERT_TRUE(WaitFor(Lesson::Meter, 3.0));
  ExpectShown(Line(Lesson::Meter));
  Look("pointer-meter");
  ASSERT_TRUE(app.TapNode(game.stage.servants.meterButtons.front()));
  app.Step();
  EXPECT_TRUE(TeachingProgress::Taught("meter"));
  app.RunFor(1.0);
  ExpectHidden();
}

// The statues' stage (1.5): the pointer waits on an affordable statue and clears on its upgrade.
// The first choosing stage (1.8): once the free round is over, the kind icon of a screen, then in
// the popup it opens the summon button. The boost's stage (1.9): the boost while it can be played.
TEST_F(StagePointersTest, TheStatueTheKindIconItsPopupAndTheBoostEachWaitForTheirTap) {
  TaughtBut({"statue", "kindicon", "kindsummon", "boost"});
  Build(true);
  app.RunFor(2.6);
  Play(4);
  EXPECT_EQ(Pointers().m_StageLessons, std::vector<Lesson>{Lesson::Statue});
  ASSERT_TRUE(WaitFor(Lesson::Statue, 5.0));
  ExpectShown(Line(Lesson::Statue));
  Look("pointer-statue");
  int levels = 0;
  for (int i = 0; i < 3; ++i) levels += game.stage.servants.statues->GetStatue(i)->GetLevel();
  TapTarget();
  int after = 0;
  for (int i = 0; i < 3; ++i) after += game.stage.servants.statues->GetStatue(i)->GetLevel();
  EXPECT_EQ(after, levels + 1);
  EXPECT_TRUE(TeachingProgress::Taught("statue"));

  Leave();
  Play(7);
  EXPECT_EQ(Pointers().m_StageLessons, (std::vector<Lesson>{Lesson::KindIcon, Lesson::KindSummon}));
  // The kinds are chosen between rounds: the icon waits for the free round to end.
  ASSERT_TRUE(WaitFor(Lesson::KindIcon, 60.0));
  ExpectShown(Line(Lesson::KindIcon));
  Look("pointer-kind-icon");
  TapTarget();
  app.RunFor(0.6);
  ASSERT_TRUE(game.stage.seer.popup->m_CurrentlyOpen);
  EXPECT_TRUE(TeachingProgress::Taught("kindicon"));
  // In the popup: first another kind than the one the screen seeks, then the summon button.
  ASSERT_TRUE(WaitFor(Lesson::KindSummon, 1.0));
  ExpectShown(Line(Lesson::KindSummon));
  Look("pointer-kind-pick");
  ASSERT_NE(Pointers().Target()->Get<MinionButtonController>(), nullptr);
  TapTarget();
  app.RunFor(0.3);
  EXPECT_FALSE(TeachingProgress::Taught("kindsummon"));
  ASSERT_EQ(Pointers().Target(), game.stage.seer.summonButton->GetNode());
  Look("pointer-kind-summon");
  TapTarget();
  EXPECT_TRUE(TeachingProgress::Taught("kindsummon"));
  app.RunFor(1.0);
  ExpectHidden();

  Leave();
  Play(8);
  EXPECT_EQ(Pointers().m_StageLessons, std::vector<Lesson>{Lesson::Boost});
  ASSERT_TRUE(WaitFor(Lesson::Boost, 5.0));
  ExpectShown(Line(Lesson::Boost));
  Look("pointer-boost");
  TapTarget();
  EXPECT_TRUE(TeachingProgress::Taught("boost"));
  EXPECT_NE(Pointers().m_Shown, Lesson::Boost);
}

// A plague's first stage: the flies point at a cursed worshipper and clear when it is picked up
// in time (1.10); the bloody rain, which asks for nothing, says its line over the altar for a few
// seconds and is taught (1.13). Each plague is its own lesson.
TEST_F(StagePointersTest, APlagueWithAnActionWaitsForItAndOneWithoutSpeaksForAFewSeconds) {
  TaughtBut({});
  Build(true);
  app.RunFor(2.6);
  Play(9);
  EXPECT_EQ(Pointers().m_StageLessons, std::vector<Lesson>{Lesson::Plague});
  // The worshippers come from the free round's souls, each cursed as it arrives.
  SearchMonitor* screen = game.stage.seer.screens[0];
  ASSERT_TRUE(app.RunUntil([screen] { return screen->State() == SearchState::Found; }, 20.0));
  ASSERT_TRUE(app.TapNode(screen->GetNode()));
  ASSERT_TRUE(WaitFor(Lesson::Plague, 10.0));
  ExpectShown({TextKey::PointerPlague, static_cast<int>(PlagueType::TheFlies)});
  ASSERT_NE(Pointers().Target()->GetInParent<Minion>(), nullptr);
  EXPECT_TRUE(Pointers().Target()->GetInParent<Minion>()->m_Cursed);
  app.RunFor(0.5);
  Look("pointer-plague-flies");
  ASSERT_TRUE(app.Drag(Pointers().Target(), game.stage.zones[ServantIds::kFortune]));
  app.Step();
  EXPECT_TRUE(TeachingProgress::Taught(StagePointers::Word(Lesson::Plague, PlagueType::TheFlies)));
  EXPECT_FALSE(TeachingProgress::Taught(StagePointers::Word(Lesson::Plague, PlagueType::BloodyRain)));

  Leave();
  Play(12);
  ASSERT_TRUE(WaitFor(Lesson::Plague, 2.0));
  // The line alone, over the altar.
  EXPECT_EQ(Pointers().Target(), game.stage.audience->GetNode());
  EXPECT_TRUE(Pointers().m_Panel->ActiveInHierarchy());
  EXPECT_FALSE(Pointers().m_Ring->ActiveSelf());
  EXPECT_EQ(Pointers().m_Line->m_Text,
            LanguageManager::Instance()->GetText({TextKey::PointerPlague, static_cast<int>(PlagueType::BloodyRain)}));
  Look("pointer-plague-rain");
  app.RunFor(Pointers().m_InfoSeconds - 1.0);
  EXPECT_EQ(Pointers().m_Shown, Lesson::Plague);
  app.RunFor(1.1);
  ExpectHidden();
  EXPECT_TRUE(TeachingProgress::Taught(StagePointers::Word(Lesson::Plague, PlagueType::BloodyRain)));
}

// The plagues that ask for a move point at the worshipper concerned until the player makes it:
// the false prophet's fake onto the guillotine (2.5), the meteors' stone worshipper tapped free
// (4.1), the darkness's prey picked up (4.2).
TEST_F(StagePointersTest, APlaguesWorshipperIsPointedAtUntilThePlayerSavesIt) {
  TaughtBut({});
  for (int page = 0; page < 8; ++page) TeachingProgress::MarkPagesSeen(page);
  Build(true);
  app.RunFor(2.6);
  AudienceManager& audience = *game.stage.audience;
  const auto aimedMinion = [this]() -> Minion* {
    return Pointers().Target() != nullptr ? Pointers().Target()->GetInParent<Minion>() : nullptr;
  };
  const auto taught = [](PlagueType _plague) { return TeachingProgress::Taught(StagePointers::Word(Lesson::Plague, _plague)); };

  Flow().LoadGame(1, 4, false);
  BriefAndStart();
  ASSERT_EQ(Running().m_Plague, PlagueType::FalseProphet);
  ASSERT_TRUE(WaitFor(Lesson::Plague, 30.0));
  ExpectShown({TextKey::PointerPlague, static_cast<int>(PlagueType::FalseProphet)});
  ASSERT_NE(aimedMinion(), nullptr);
  EXPECT_EQ(aimedMinion()->GetMinionType(), MinionType::Obstacle);
  Look("pointer-plague-prophet");
  ASSERT_TRUE(app.Drag(Pointers().Target(), game.stage.zones[ServantIds::kFear]));
  app.Step();
  EXPECT_TRUE(taught(PlagueType::FalseProphet));
  Leave();

  Flow().LoadGame(3, 0, false);
  BriefAndStart();
  ASSERT_EQ(Running().m_Plague, PlagueType::SodomNGomorrah);
  audience.SpawnMinion(MinionType::Generic);
  ASSERT_TRUE(WaitFor(Lesson::Plague, 10.0));
  ExpectShown({TextKey::PointerPlague, static_cast<int>(PlagueType::SodomNGomorrah)});
  Minion* stone = aimedMinion();
  ASSERT_NE(stone, nullptr);
  ASSERT_EQ(stone->State(), MinionState::Petrified);
  Look("pointer-plague-meteors");
  for (int i = 0; i < 40 && stone->State() == MinionState::Petrified; ++i) {
    ASSERT_TRUE(app.TapNode(Pointers().Target()));
    EXPECT_TRUE(stone->State() != MinionState::Petrified || !taught(PlagueType::SodomNGomorrah));
  }
  app.Step();
  EXPECT_EQ(stone->State(), MinionState::Idle);
  EXPECT_TRUE(taught(PlagueType::SodomNGomorrah));
  Leave();

  Flow().LoadGame(3, 1, false);
  BriefAndStart();
  ASSERT_EQ(Running().m_Plague, PlagueType::Darkness);
  for (int i = 0; i < 3; ++i) audience.SpawnMinion(MinionType::Generic);
  ASSERT_TRUE(WaitFor(Lesson::Plague, 30.0));
  ExpectShown({TextKey::PointerPlague, static_cast<int>(PlagueType::Darkness)});
  ASSERT_NE(aimedMinion(), nullptr);
  EXPECT_EQ(aimedMinion()->m_IDx, game.stage.plagues.darkness->m_MinionTarget);
  Look("pointer-plague-darkness");
  ASSERT_TRUE(app.Drag(Pointers().Target(), game.stage.zones[ServantIds::kFortune]));
  app.Step();
  EXPECT_TRUE(taught(PlagueType::Darkness));
}

}  // namespace

}  // namespace df::test
