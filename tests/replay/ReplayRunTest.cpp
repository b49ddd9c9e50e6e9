// Runs that repeat: a scripted stage played with real drags through the headless app is taped,
// played back in a fresh app and ends on the same state hash; the seed and the input decide the
// hash, the frame rate of the app that plays the tape and the window's size do not.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

#include "audience/AudienceManager.h"
#include "audience/Minion.h"
#include "run/ReplayFile.h"
#include "run/StageOutcome.h"
#include "content/scene/StageScene.h"
#include "core/GameManager.h"
#include "core/StageManager.h"
#include "platform/backends/InputTape.h"
#include "platform/base/Random.h"
#include "servants/ServantFaith.h"
#include "servants/ServantFear.h"
#include "servants/Statue.h"
#include "servants/StatuesManager.h"
#include "summoning/SearchMonitor.h"
#include "summoning/SeerContractor.h"
#include "platform/backends/headless/HeadlessApp.h"
#include "platform/input/Input.h"
#include "platform/scene/Screen.h"

namespace df::test {
namespace {

/// What a player does in stage 1.1 after it opens.
enum class Script { Idle, DragToVault, DragTwice, WindowEvents };

struct RunEnd {
  Replay replay;
  StageOutcome outcome;
  int money = 0;
};

std::optional<StageScene> OpenStageOne(HeadlessApp& _app) {
  std::optional<StageScene> built = BuildStageScene(_app.GetScene(), {.audio = false});
  if (built && !OpenStage(*built, 0, 0)) built.reset();
  return built;
}

/// The worshipper of slot _slot, once it idles on the altar, dragged onto the fortune vault.
void DragToVault(HeadlessApp& _app, StageScene& _built, int _slot) {
  Minion* minion = _built.audience->m_Minions[static_cast<size_t>(_slot)];
  ASSERT_TRUE(_app.RunUntil([&] { return minion->State() == MinionState::Idle; }, 20.0));
  ASSERT_TRUE(_app.Drag(minion->GetNode(), _built.zones[0], 6));
}

/// Plays the script on stage 1.1 with a recorder on every frame from the first.
RunEnd Record(uint64_t _seed, Script _script, double _step = 1.0 / 60.0) {
  HeadlessApp app({.step = _step, .seed = _seed});
  InputRecorder recorder;
  app.SetFrameTap(&recorder);
  std::optional<StageScene> built = OpenStageOne(app);
  EXPECT_TRUE(built.has_value());
  RunEnd end;
  if (!built) return end;
  app.Step(2);
  if (_script != Script::Idle) DragToVault(app, *built, 0);
  if (_script == Script::DragTwice) DragToVault(app, *built, 1);
  if (_script == Script::WindowEvents) {
    // The player turns the wheel, leaves the window (the stage pauses itself), comes back and
    // drags the window to a tablet's shape.
    Input::PushWheel(-2.0f);
    app.RunFor(0.5);
    Screen::SetFocus(false);
    app.Step(3);
    Screen::SetFocus(true);
    app.Step();
    Screen::SetSize(768, 1024);
  }
  app.RunFor(4.0);
  Screen::SetSize(540, 960);
  app.SetFrameTap(nullptr);
  end.outcome = ReadStageOutcome();
  end.money = built->core.game->Money();
  end.replay = {.seed = _seed, .options = {.stageWorld = 0, .stageIndex = 0}, .tape = recorder.Tape(),
                .hash = end.outcome.hash};
  return end;
}

/// Plays _replay back on stage 1.1 in a fresh app of frame step _step and window _width × _height.
StageOutcome Play(const Replay& _replay, double _step = 1.0 / 60.0, int _width = 540, int _height = 960) {
  HeadlessApp app({.step = _step, .seed = _replay.seed});
  Screen::SetSize(_width, _height);
  InputPlayer player(_replay.tape);
  app.SetFrameTap(&player);
  std::optional<StageScene> built = OpenStageOne(app);
  EXPECT_TRUE(built.has_value());
  while (!player.Finished()) app.Step();
  app.SetFrameTap(nullptr);
  const StageOutcome outcome = ReadStageOutcome();
  Screen::SetSize(540, 960);
  return outcome;
}

TEST(Replay, AScriptedStageReplaysToTheSameHashThroughItsFile) {
  const RunEnd run = Record(42, Script::DragToVault);
  // The drag really played: the tape holds its pointer events, and the worshipper's coins came
  // in on top of the vault's income of 1 a tick.
  ASSERT_GE(run.replay.tape.events.size(), 8u);
  EXPECT_GT(run.money - 20, run.outcome.ticks);
  const ReplayParse read = ParseReplay(WriteReplay(run.replay));
  ASSERT_TRUE(read.Ok()) << read.error;
  EXPECT_EQ(*read.replay, run.replay);
  const StageOutcome played = Play(*read.replay);
  EXPECT_EQ(played.hash, run.outcome.hash);
  EXPECT_EQ(FormatStageOutcome(played), FormatStageOutcome(run.outcome));
}

TEST(Replay, TheSeedAndTheInputDecideTheHash) {
  const RunEnd first = Record(42, Script::DragToVault);
  EXPECT_EQ(Record(42, Script::DragToVault).outcome.hash, first.outcome.hash);
  EXPECT_NE(Record(43, Script::DragToVault).outcome.hash, first.outcome.hash);
  const RunEnd idle = Record(42, Script::Idle);
  const RunEnd twice = Record(42, Script::DragTwice);
  EXPECT_NE(idle.outcome.hash, first.outcome.hash);
  EXPECT_NE(twice.outcome.hash, first.outcome.hash);
  EXPECT_LT(idle.money, first.money);
}

TEST(Replay, TheWheelTheFocusAndTheWindowsSizeAreTapedAndReplayed) {
  const RunEnd run = Record(42, Script::WindowEvents);
  auto count = [&](const Replay& _r, TapeEvent::Type _type) {
    return std::count_if(_r.tape.events.begin(), _r.tape.events.end(), [&](const TapeEvent& _e) { return _e.type == _type; });
  };
  EXPECT_EQ(count(run.replay, TapeEvent::Type::Wheel), 1);
  EXPECT_EQ(count(run.replay, TapeEvent::Type::Focus), 2);  // lost, then back
  EXPECT_GE(count(run.replay, TapeEvent::Type::Resize), 1);
  EXPECT_NE(run.outcome.hash, Record(42, Script::DragToVault).outcome.hash);  // the pause held the stage
  const ReplayParse read = ParseReplay(WriteReplay(run.replay));
  ASSERT_TRUE(read.Ok()) << read.error;
  EXPECT_EQ(*read.replay, run.replay);
  EXPECT_EQ(Play(*read.replay).hash, run.outcome.hash);
  // Without its focus events the same tape runs on unpaused and ends elsewhere.
  Replay unfocused = run.replay;
  std::erase_if(unfocused.tape.events, [](const TapeEvent& _e) { return _e.type == TapeEvent::Type::Focus; });
  EXPECT_NE(Play(unfocused).hash, run.outcome.hash);
}

TEST(Replay, ThePlayerGivesTheTapedWheelFocusAndSizeOverTheLiveOnes) {
  HeadlessApp app({.seed = 1});
  InputTape tape;
  tape.frames = 3;
  tape.steps = {{0, 1.0 / 60.0}};
  tape.events = {{.frame = 1, .type = TapeEvent::Type::Wheel, .notches = 1.5f},
                 {.frame = 1, .type = TapeEvent::Type::Focus, .focus = false},
                 {.frame = 2, .type = TapeEvent::Type::Resize, .width = 1080, .height = 2340}};
  InputPlayer player(tape);
  app.SetFrameTap(&player);
  Input::PushWheel(4.0f);  // live: dropped
  app.Step();
  EXPECT_EQ(Input::WheelDelta(), 0.0f);
  EXPECT_TRUE(Screen::HasFocus());
  app.Step();
  EXPECT_EQ(Input::WheelDelta(), 1.5f);
  Screen::SetFocus(true);  // the live window gets it back: the tape holds it away
  app.Step();
  EXPECT_FALSE(Screen::HasFocus());
  EXPECT_EQ(Screen::Width(), 1080);
  EXPECT_EQ(Screen::Height(), 2340);
  app.SetFrameTap(nullptr);
  Screen::SetFocus(true);
  Screen::SetSize(540, 960);
}

TEST(Replay, ThePlayingAppsFrameRateAndWindowSizeDoNotChangeTheEnd) {
  // The tape carries each frame's step and the pointer in game-area units: an app stepping at
  // 30 frames a second, in a window twice the size, ends on the same state.
  const RunEnd run = Record(7, Script::DragToVault);
  EXPECT_EQ(Play(run.replay, 1.0 / 30.0).hash, run.outcome.hash);
  EXPECT_EQ(Play(run.replay, 1.0 / 60.0, 1080, 1920).hash, run.outcome.hash);
}

TEST(Replay, ARunTapedAtAnotherFrameRateReplaysAtItsOwnSteps) {
  // A 30-frame run is taped with its own step and replays in an app made for 60.
  const RunEnd run = Record(7, Script::DragToVault, 1.0 / 30.0);
  ASSERT_EQ(run.replay.tape.steps.size(), 1u);
  EXPECT_DOUBLE_EQ(run.replay.tape.steps[0].seconds, 1.0 / 30.0);
  EXPECT_EQ(Play(run.replay).hash, run.outcome.hash);
}

TEST(StateHash, EveryPartFollowsItsSubsystem) {
  HeadlessApp app({.seed = 3});
  std::optional<StageScene> built = OpenStageOne(app);
  ASSERT_TRUE(built.has_value());
  app.Step(2);
  auto part = [](std::string_view _name) {
    for (const StateHashPart& p : StateHashParts()) {
      if (p.name == _name) return StatePartHash(p);
    }
    ADD_FAILURE() << "no part " << _name;
    return uint64_t{0};
  };
  struct Case {
    std::string_view part;
    std::function<void()> change;
  };
  GameManager* game = built->core.game;
  StageManager* rules = built->core.rules;
  const Case cases[] = {
      {"economy", [&] { game->m_Money += 1; }},
      {"economy", [&] { game->m_FaithPoints += 1; }},
      {"rules", [&] { rules->m_StageRequirements[0].m_CurValue += 1; }},
      {"rules", [&] { rules->m_CurStageTicks += 1; }},
      {"rules", [&] { rules->m_Region = StageManager::StageRegion::SilverMedal; }},
      {"audience", [&] { built->audience->m_Minions[3]->m_State = MinionState::Pray; }},
      {"audience", [&] { built->audience->m_Minions[3]->m_Type = MinionType::PremiumKing; }},
      {"machines", [&] { built->servants.fear->m_Level += 1; }},
      {"servants", [&] { built->servants.faith->m_OnCooldown = !built->servants.faith->m_OnCooldown; }},
      {"servants", [&] { built->servants.fear->m_SacrificePool.push_back({.m_Type = RequirementType::BloodGeneric}); }},
      {"servants", [&] { built->servants.statues->GetStatue(0)->m_Level += 1; }},
      {"audience", [&] { built->audience->m_Minions[3]->m_Cursed = !built->audience->m_Minions[3]->m_Cursed; }},
      {"seer", [&] { SeerContractor::Instance()->m_SearchMonitors[2]->m_SearchTicks += 1; }},
      {"seer", [&] { SeerContractor::Instance()->m_SlotToSearch[1] = MinionType::PremiumMonk; }},
      {"random", [&] { Random::Value(); }},
  };
  for (const Case& c : cases) {
    const uint64_t whole = StageStateHash();
    const uint64_t before = part(c.part);
    c.change();
    EXPECT_NE(part(c.part), before) << c.part;
    EXPECT_NE(StageStateHash(), whole) << c.part;
  }
}

TEST(StageOutcome, TheResultLineSaysHowTheStageEnded) {
  HeadlessApp app({.seed = 3});
  std::optional<StageScene> built = OpenStageOne(app);
  ASSERT_TRUE(built.has_value());
  app.Step(2);
  StageOutcome running = ReadStageOutcome();
  EXPECT_EQ(running.end, "running");
  EXPECT_EQ(running.medal, "gold");
  // Money up to the target wins; the region at the win is the medal.
  built->core.rules->m_Region = StageManager::StageRegion::SilverMedal;
  built->core.game->AddMoney(1000);
  const StageOutcome won = ReadStageOutcome();
  EXPECT_EQ(won.end, "won");
  EXPECT_EQ(FormatStageOutcome(won),
            "stage 1.1 end won medal silver ticks " + std::to_string(won.ticks) + " hash " +
                [&] {
                  char buf[17];
                  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(won.hash));
                  return std::string(buf);
                }());
}

TEST(StageOutcome, ATimeOutIsALossWithoutAMedal) {
  HeadlessApp app({.seed = 3});
  std::optional<StageScene> built = OpenStageOne(app);
  ASSERT_TRUE(built.has_value());
  const int limit = built->core.rules->m_StageData.m_StageTicks;
  built->core.rules->m_StageRequirements[0].m_Value = 1000000;  // the vault's income alone would win
  ASSERT_TRUE(app.RunUntil([&] { return built->core.game->IsGameOver(); }, limit + 10.0));
  const StageOutcome lost = ReadStageOutcome();
  EXPECT_EQ(lost.end, "lost");
  EXPECT_EQ(lost.medal, "none");
  EXPECT_EQ(lost.ticks, limit);
}

}  // namespace
}  // namespace df::test
