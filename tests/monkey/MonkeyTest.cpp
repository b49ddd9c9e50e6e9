// Random play of the whole game: a few seeded minutes each test run (scripts/monkey.sh runs long
// ones through the same test with MONKEY_SEED and MONKEY_SECONDS), and the stage loaded again and
// again with its memory flat.

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DF_ASAN 1
#endif
#endif
#if !defined(DF_ASAN) && defined(__SANITIZE_ADDRESS__)
#define DF_ASAN 1
#endif
#ifndef DF_ASAN
#define DF_ASAN 0
#endif
#if DF_ASAN
// The address sanitizer's allocator statistics (its header is not installed with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif
#include <string>

#include "content/art/ArtLibrary.h"
#include "content/art/MinionArt.h"
#include "content/scene/GameScene.h"
#include "content/scene/LanguageBuilder.h"
#include "core/GameManager.h"
#include "monkey/Monkey.h"
#include "platform/backends/headless/HeadlessApp.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "presentation/Popup.h"
#include "platform/ui/Button.h"
#include "platform/scene/Screen.h"

namespace df::monkey {
namespace {

std::optional<double> EnvNumber(const char* _name) {
  const char* v = std::getenv(_name);
  if (v == nullptr || *v == '\0') return std::nullopt;
  return std::strtod(v, nullptr);
}

void Play(uint64_t _seed, double _seconds) {
  const std::filesystem::path replay =
      std::filesystem::temp_directory_path() / ("darkflock-monkey-" + std::to_string(_seed) + ".dfr");
  const MonkeyResult r = RunMonkey({.seed = _seed, .seconds = _seconds, .replayOnFailure = replay});
  EXPECT_TRUE(r.Ok()) << "monkey seed " << _seed << ": " << r.failure << "\nreplay: darkflock --headless --replay "
                      << replay.string();
  EXPECT_GE(r.frames, static_cast<uint64_t>(_seconds * 30.0)) << "seed " << _seed;
  std::printf("monkey seed %llu: %llu frames, %d stages started, %d ended, %d language changes\n",
              static_cast<unsigned long long>(_seed), static_cast<unsigned long long>(r.frames), r.stagesStarted,
              r.stagesEnded, r.languageChanges);
}

// A few simulated minutes over several seeds; MONKEY_SEED and MONKEY_SECONDS pick one long run.
TEST(Monkey, RandomPlayKeepsTheInvariants) {
  if (const std::optional<double> seed = EnvNumber("MONKEY_SEED")) {
    Play(static_cast<uint64_t>(*seed), EnvNumber("MONKEY_SECONDS").value_or(600.0));
    return;
  }
  for (uint64_t seed : {1u, 2u, 3u, 4u}) Play(seed, 60.0);
}

// The monkey's failure report: a broken invariant is named with its frame, and the run's replay
// is written with its seed and every taped frame; a run that holds writes nothing.
TEST(Monkey, AFailingRunWritesItsReplay) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "darkflock-monkey-selftest.dfr";
  std::filesystem::remove(file);
  const MonkeyResult held = RunMonkey({.seed = 9, .seconds = 2.0, .replayOnFailure = file});
  ASSERT_TRUE(held.Ok()) << held.failure;
  EXPECT_FALSE(std::filesystem::exists(file));

  const MonkeyResult broken = RunMonkey({.seed = 9, .seconds = 10.0, .replayOnFailure = file, .sabotage = [](uint64_t _frame) {
                                           if (_frame == 40 && GameManager::Instance() != nullptr) {
                                             GameManager::Instance()->m_Money = -3;
                                           }
                                         }});
  ASSERT_FALSE(broken.Ok());
  EXPECT_EQ(broken.failure, "frame 40: money is negative: -3");
  const ReplayParse loaded = LoadReplay(file);
  ASSERT_TRUE(loaded.Ok()) << loaded.error;
  EXPECT_EQ(loaded.replay->seed, 9u);
  EXPECT_EQ(loaded.replay->tape, broken.replay.tape);
  EXPECT_GE(loaded.replay->tape.frames, 40u);
  std::filesystem::remove(file);
}

// A monkey's run plays back from its tape to the state it ended on (without window resizes: the
// game area follows the window's shape, and a resize is not on the tape).
TEST(Monkey, ARunReplaysToItsEndState) {
  const MonkeyResult r = RunMonkey({.seed = 2, .seconds = 40.0, .resizes = false});
  ASSERT_TRUE(r.Ok()) << r.failure;
  ASSERT_TRUE(r.replay.hash.has_value());
  ASSERT_GE(r.stagesStarted, 1) << "the run should reach a stage in play";
  EXPECT_EQ(PlayBack(r.replay), *r.replay.hash);
}

/// Bytes the allocator holds for the program now (0 where it cannot tell).
size_t LiveBytes() {
#if DF_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}
constexpr size_t kLiveBytesSlack = 1u << 20;

int NodeCount(const Node* _node) {
  int n = 1;
  for (int i = 0; i < _node->ChildCount(); ++i) n += NodeCount(_node->Child(i));
  return n;
}

int NodeCount(const Scene& _scene) {
  int n = 0;
  for (int i = 0; i < _scene.RootCount(); ++i) n += NodeCount(_scene.Root(i));
  return n;
}

// Loads stages again and again, each put in play for a while: every time the same stage comes
// round, the scene holds as many nodes and components and the art library as many sprites as
// the first time (MONKEY_LOADS sets the loads; scripts/monkey.sh runs 1000).
TEST(StageLoads, MemoryStaysFlat) {
  const int loads = static_cast<int>(EnvNumber("MONKEY_LOADS").value_or(30));
  Screen::SetSize(540, 960);
  HeadlessApp app;
  static ArtLibrary art(1.0f);
  ASSERT_NE(BuildLanguageManager(app.GetScene()), nullptr);
  GameSceneDef def;
  def.stage.sharedArt = &art;
  def.autoInitialize = false;
  std::optional<GameScene> game = BuildGame(app.GetScene(), def);
  ASSERT_TRUE(game.has_value());
  app.Step();
  // Worshippers are painted the first time one of a kind and look walks in, which depends on the
  // searches' luck: paint every look once, so that a later picture can only be a leak.
  for (int kind = 0; kind < kMinionKinds; ++kind) {
    for (int look = 0; look < MinionLookCount(kind); ++look) {
      for (int pose = 0; pose < static_cast<int>(MinionPose::MAX); ++pose) {
        MinionPoseFrames(art, kind, look, static_cast<MinionPose>(pose));
      }
    }
    MinionSoul(art, kind);
    MiniMinion(art, kind);
    ScaredMinion(art, kind);
  }
  // Three stages in turn: 1.1, 1.2 and 2.3.
  constexpr int kStages[3][2] = {{0, 0}, {0, 1}, {1, 2}};
  struct Counts {
    int nodes, components;
    bool operator==(const Counts&) const = default;
  };
  std::optional<Counts> first[3];
  // The art library paints a picture the first time a stage asks for it (a minion kind the first
  // time one walks in): after three rounds of the three stages it holds every picture they use.
  constexpr int kWarmUp = 9;
  int sprites = 0;
  size_t bytes = 0;
  for (int i = 0; i < loads; ++i) {
    const int k = i % 3;
    ASSERT_TRUE(OpenStageBriefing(*game, kStages[k][0], kStages[k][1])) << "load " << i;
    app.RunUntil([&] { return game->briefing.popup->m_CurrentlyOpen; }, 8.0);
    app.RunFor(0.6);
    app.TapNode(game->briefing.start->GetNode());
    app.RunFor(2.0);
    // The game's memory is measured, not the test's own record of its log lines (a few hundred
    // bytes a load, which would use the allowance up by itself over a few thousand loads).
    app.CapturedLog().Clear();
    const Counts now{NodeCount(app.GetScene()), app.GetScene().ComponentCount()};
    if (!first[k]) {
      first[k] = now;
    } else {
      ASSERT_EQ(now, *first[k]) << "load " << i << ": nodes " << now.nodes << " (first " << first[k]->nodes
                                << "), components " << now.components << " (first " << first[k]->components << ")";
    }
    if (i == kWarmUp - 1) {
      sprites = art.Count();
      bytes = LiveBytes();
    }
    if (i >= kWarmUp) {
      ASSERT_EQ(art.Count(), sprites) << "load " << i << ": the art library paints pictures again (or a picture under a "
                                          "new name each load)";
    }
  }
  // The allocator's live bytes: what the later loads hold beyond the warmed-up scene is noise
  // (grown buffers), far below one stage's worth.
  if (loads > kWarmUp && bytes > 0) {
    const size_t after = LiveBytes();
    std::printf("live bytes after load %d: %zu, after load %d: %zu\n", kWarmUp, bytes, loads, after);
    EXPECT_LT(after, bytes + kLiveBytesSlack) << "live bytes after load " << kWarmUp << ": " << bytes << ", after load "
                                              << loads << ": " << after;
  }
}

}  // namespace
}  // namespace df::monkey
