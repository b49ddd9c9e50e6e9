// The replay file: what it writes reads back equal, and a bad, foreign or newer file is refused
// with a message that names the line and the field; the command line's options survive the trip
// through a file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include <fstream>

#include "app/CommandLine.h"
#include "app/CommandLineReplay.h"
#include "run/ReplayFile.h"
#include "support/TempFolder.h"

namespace df::test {
namespace {

Replay Sample() {
  Replay r;
  r.seed = 18446744073709551615ull;
  r.options = {.stageWorld = 3, .stageIndex = 19, .lang = "fr", .windowWidth = 720, .windowHeight = 1280, .autoplay = true};
  r.tape.frames = 100;
  r.tape.steps = {{0, 1.0 / 60.0}, {40, 0.1}, {41, 0.0123456789}};
  r.tape.events = {
      {.frame = 3, .type = TapeEvent::Type::PointerDown, .pointer = 1, .position = {270.125f, 480.3f}},
      {.frame = 3, .type = TapeEvent::Type::KeyDown, .key = Key::Escape},
      {.frame = 4, .type = TapeEvent::Type::PointerMove, .pointer = 1, .position = {-12.5f, 1e-7f}},
      {.frame = 50, .type = TapeEvent::Type::PointerUp, .pointer = 31, .position = {539.99f, 959.99f}},
      {.frame = 60, .type = TapeEvent::Type::Wheel, .notches = -2.5f},
      {.frame = 61, .type = TapeEvent::Type::Focus, .focus = false},
      {.frame = 70, .type = TapeEvent::Type::Focus, .focus = true},
      {.frame = 70, .type = TapeEvent::Type::Resize, .width = 768, .height = 1024},
      {.frame = 99, .type = TapeEvent::Type::KeyUp, .key = Key::Other},
  };
  r.save = {{"CC_1.1", INT32_MIN}, {"FirstRun", 1}, {"W0S0", 0}};
  r.hash = 0x0123456789abcdefull;
  return r;
}

TEST(ReplayFile, WhatIsWrittenReadsBackEqual) {
  const Replay sample = Sample();
  const std::string text = WriteReplay(sample);
  EXPECT_EQ(text.rfind("darkflock-replay 1\nseed 18446744073709551615\nstage 4.20\nlang fr\n", 0), 0u) << text;
  const ReplayParse read = ParseReplay(text);
  ASSERT_TRUE(read.Ok()) << read.error;
  EXPECT_EQ(*read.replay, sample);
  // The defaults and an empty tape: the demo, the system language.
  Replay empty;
  empty.hash = 0;
  const ReplayParse back = ParseReplay(WriteReplay(empty));
  ASSERT_TRUE(back.Ok()) << back.error;
  EXPECT_EQ(*back.replay, empty);
  // Comments, blank lines, Windows line ends and a header in another order are read too.
  const ReplayParse loose =
      ParseReplay("darkflock-replay 1\r\n# made by hand\r\nframes 2\r\n\r\nseed 5\r\nstep 0 0.5\r\nhash 0000000000000001\r\n");
  ASSERT_TRUE(loose.Ok()) << loose.error;
  EXPECT_EQ(loose.replay->seed, 5u);
  EXPECT_DOUBLE_EQ(loose.replay->tape.StepAt(1), 0.5);
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) EXPECT_EQ(KeyFromName(KeyName(static_cast<Key>(k))), static_cast<Key>(k));
}

// A file cut short anywhere — inside a line or between two — is refused with the line it ends
// at; only the closing record's own line end may go.
TEST(ReplayFile, AFileCutShortAnywhereIsRefused) {
  const std::string text = WriteReplay(Sample());
  ASSERT_EQ(text.back(), '\n');
  for (size_t length = 0; length + 1 < text.size(); ++length) {
    const ReplayParse cut = ParseReplay(std::string_view(text).substr(0, length));
    EXPECT_FALSE(cut.Ok()) << "cut after " << length << " bytes:\n" << text.substr(0, length);
  }
  EXPECT_TRUE(ParseReplay(std::string_view(text).substr(0, text.size() - 1)).Ok());
  // Cut after a whole event line: the message names the line the file ends at.
  const size_t hashAt = text.rfind("hash ");
  const size_t lines = static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(hashAt), '\n'));
  EXPECT_EQ(ParseReplay(text.substr(0, hashAt)).error,
            "line " + std::to_string(lines) + ": the file ends here, without its closing 'hash' record (it was cut short)");
}

TEST(ReplayFile, BadForeignAndNewerFilesAreRefusedWithTheLineAndTheField) {
  const std::string head = "darkflock-replay 1\nseed 1\nframes 10\n";
  struct Case {
    std::string bytes;
    std::string error;
  };
  const Case cases[] = {
      {"", "not a Dark Flock replay"},
      {"\x89PNG\r\n\x1a\n", "not a Dark Flock replay"},
      {"{\"m_StageWorlds\": []}", "not a Dark Flock replay"},
      {"darkflock-replay 2\nseed 1\nframes 0\n", "line 1: replay format version 2 cannot be read: this game reads version 1"},
      {"darkflock-replay\n", "line 1: the first line must be 'darkflock-replay 1'"},
      {"darkflock-replay one\n", "line 1: the first line must be 'darkflock-replay 1'"},
      {"darkflock-replay 1\nframes 0\n", "at the end of the file: the replay has no 'seed'"},
      {"darkflock-replay 1\nseed 1\n", "at the end of the file: the replay has no 'frames'"},
      {"darkflock-replay 1\nseed -1\nframes 0\n", "line 2: 'seed' must be a whole number of 0 or more, not '-1'"},
      {"darkflock-replay 1\nseed 1\nseed 2\nframes 0\n", "line 3: 'seed' is given twice"},
      {"darkflock-replay 1\nseed 1 2\nframes 0\n", "line 2: 'seed' needs exactly one value"},
      {head + "stage 5.1\n", "line 4: 'stage' must be none or WORLD.STAGE"},
      {head + "lang de\n", "line 4: 'lang' must be en, es, fr or system, not 'de'"},
      {head + "window 10x10\n", "line 4: 'window' must be WIDTHxHEIGHT"},
      {head + "autoplay maybe\n", "line 4: 'autoplay' must be yes or no"},
      {"darkflock-replay 1\nseed 1\nframes 99999999999\n", "line 3: 'frames' must be a whole number from 0 to"},
      {head + "step 0 0.01\nseed 2\n", "line 5: 'seed' must come before the steps and events"},
      {"darkflock-replay 1\nseed 1\nstep 0 0.01\n", "line 3: 'frames' must come before the steps and events"},
      {head, "at the end of the file: the replay tapes 10 frames but no 'step'"},
      {head + "hash 0123456789abcdef\n", "line 4: the replay tapes 10 frames but no 'step'"},
      {head + "step 1 0.01\n", "line 4: the first step must be at frame 0"},
      {head + "step 0 0.01\nstep 0 0.02\n", "line 5: the steps must come by increasing frame"},
      {head + "step 0 0\n", "line 4: a step must be more than 0 and at most 1 second, not '0'"},
      {head + "step 0 nan\n", "line 4: a step must be more than 0"},
      {head + "step 0 inf\n", "line 4: a step must be more than 0"},
      {head + "step 0 0.01\ndown 10 1 0 0\n", "line 5: frame 10 is past the last taped frame (10 frames)"},
      {head + "step 0 0.01\ndown 5 1 0 0\nup 4 1 0 0\n", "line 6: the events must come by non-decreasing frame"},
      {head + "step 0 0.01\ndown 5 32 0 0\n", "line 5: the pointer must be a number from 0 to 31, not '32'"},
      {head + "step 0 0.01\ndown 5 1 nan 0\n", "line 5: the pointer's x must be a number of game-area units, not 'nan'"},
      {head + "step 0 0.01\nmove 5 1 0 1e300\n", "line 5: the pointer's y must be a number of game-area units"},
      {head + "step 0 0.01\nup 5 1 0\n", "line 5: 'up' needs a frame, a pointer and x and y"},
      {head + "step 0 0.01\nkey-down 5 f12\n", "line 5: unknown key 'f12'"},
      {head + "step 0 0.01\nkey-up 5\n", "line 5: 'key-up' needs a frame and a key"},
      {head + "step 0 0.01\njump 5\n", "line 5: unknown record 'jump'"},
      {head + "step 0 0.01\nwheel 5 0\n", "line 5: 'wheel' must turn by a number of notches other than 0"},
      {head + "step 0 0.01\nwheel 5 inf\n", "line 5: 'wheel' must turn by a number of notches"},
      {head + "step 0 0.01\nwheel 5\n", "line 5: 'wheel' needs a frame and a number of notches"},
      {head + "step 0 0.01\nfocus 5 maybe\n", "line 5: 'focus' must be on or off, not 'maybe'"},
      {head + "step 0 0.01\nresize 5 20x20\n", "line 5: 'resize' must be WIDTHxHEIGHT with sizes from 64 to 16384"},
      {head + "step 0 0.01\nresize 12 800x600\n", "line 5: frame 12 is past the last taped frame"},
      {head + "step 0 0.01\nfocus 6 off\nresize 5 800x600\n", "line 6: the events must come by non-decreasing frame"},
      {head + "step 0 0.01\nhash 12345\n", "line 5: 'hash' needs 16 hexadecimal digits"},
      {head + "save W0S0\n", "line 4: 'save' needs a key and a whole number"},
      {head + "save W0S0 gold\n", "line 4: the 'save' value of 'W0S0' must be a 32-bit whole number, not 'gold'"},
      {head + "save W0S0 2147483648\n", "line 4: the 'save' value of 'W0S0' must be a 32-bit whole number"},
      {head + "save W0S0 1\nsave W0S0 2\n", "line 5: 'save' gives 'W0S0' twice"},
      {head + "save W\xc3\xa9 1\n", "line 4: a 'save' key must be 1 to 256 printable characters without a space"},
      {head + "step 0 0.01\nsave W0S0 1\n", "line 5: 'save' must come before the steps and events"},
      {head + "step 0 0.01\nhash 0123456789abcdef\ndown 1 1 0 0\n", "line 6: nothing may follow the hash, not 'down'"},
      {head + "step 0 0.01\n\x01\xff\n", "line 5: unknown record '\\x01\\xff'"},
      {std::string("darkflock-replay 1\nseed 1\0\nframes 0\n", sizeof "darkflock-replay 1\nseed 1\0\nframes 0\n" - 1),
       "line 2: 'seed' must be a whole number"},
  };
  for (const Case& c : cases) {
    const ReplayParse r = ParseReplay(c.bytes);
    EXPECT_FALSE(r.Ok()) << c.error;
    EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << "wanted: " << c.error << "\n   got: " << r.error;
  }
}

TEST(ReplayFile, LoadingNamesTheFile) {
  TempFolder dir;
  const auto good = dir.Path() / "run.dfr";
  std::string error;
  ASSERT_TRUE(SaveReplay(good, Sample(), error)) << error;
  const ReplayParse loaded = LoadReplay(good);
  ASSERT_TRUE(loaded.Ok()) << loaded.error;
  EXPECT_EQ(*loaded.replay, Sample());

  const auto bad = dir.Path() / "notes.txt";
  // The stream is a temporary, destroyed at the end of this statement; that flushes and closes the
  // file before LoadReplay opens it.
  std::ofstream(bad) << "shopping list\n";
  EXPECT_EQ(LoadReplay(bad).error,
            "replay " + bad.string() + ": not a Dark Flock replay: the file does not begin with 'darkflock-replay'");
  // Compared as a prefix, so whatever follows the path in the message is left open.
  EXPECT_EQ(LoadReplay(dir.Path() / "missing.dfr").error.rfind("cannot read the replay " + (dir.Path() / "missing.dfr").string(), 0), 0u);
  // The folder does not exist and is not created, so saving answers false and puts the reason into
  // error, the same string the successful save was given.
  EXPECT_FALSE(SaveReplay(dir.Path() / "no-such-folder" / "run.dfr", Sample(), error));
  EXPECT_EQ(error, "cannot write the replay " + (dir.Path() / "no-such-folder" / "run.dfr").string());
}

// Uses EXPECT because a fatal ASSERT is allowed only in functions that return void. After a failed
// parse the calling test therefore goes on with whatever options the result holds.
CommandLine Parse(const std::vector<std::string>& _args) {
  const CommandLineResult r = ParseCommandLine(_args);
  EXPECT_TRUE(r.Ok()) << r.error;
  return r.options;
}

TEST(ReplayCommandLine, TheOptionsRoundTripThroughAFile) {
  const CommandLine recorded =
      Parse({"--seed", "99", "--stage", "2.7", "--lang", "es", "--window", "600x1000", "--record", "x.dfr"});
  const Replay replay{.seed = SeedOf(recorded), .options = ReplayOptionsOf(recorded), .hash = 7};
  const ReplayParse read = ParseReplay(WriteReplay(replay));
  ASSERT_TRUE(read.Ok()) << read.error;
  CommandLine played = Parse({"--headless", "--replay", "x.dfr"});
  ASSERT_EQ(TakeReplayOptions(*read.replay, played), "");
  EXPECT_EQ(played.seed, recorded.seed);
  EXPECT_EQ(played.stageWorld, 1);
  EXPECT_EQ(played.stageIndex, 6);
  EXPECT_EQ(played.lang, "es");
  EXPECT_EQ(played.windowWidth, 600);
  EXPECT_EQ(played.windowHeight, 1000);
  EXPECT_TRUE(played.headless);
  // Without --seed a run uses seed 1, and the recording says so; --window on the replay's line wins.
  const CommandLine plain = Parse({"--autoplay"});
  const Replay plainReplay{.seed = SeedOf(plain), .options = ReplayOptionsOf(plain)};
  EXPECT_EQ(plainReplay.seed, 1u);
  EXPECT_TRUE(plainReplay.options.autoplay);
  CommandLine sized = Parse({"--window", "300x500", "--replay", "x.dfr"});
  ASSERT_EQ(TakeReplayOptions(plainReplay, sized), "");
  EXPECT_EQ(sized.windowWidth, 300);
  EXPECT_FALSE(sized.autoplay);  // the bot's input is on the tape
}

TEST(ReplayCommandLine, OptionsThatWouldChangeTheRunAreRefused) {
  // World 0 and stage 0 are 1.1 on the command line, and the messages use that form.
  const Replay replay{.seed = 5, .options = {.stageWorld = 0, .stageIndex = 0, .lang = "en"}};
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // Each of these lines is valid by itself, so Parse accepts it; the clash appears only when
  // TakeReplayOptions compares it with the replay.
  const Case clashes[] = {
      {{"--replay", "x", "--seed", "6"}, "--seed 6 differs from the replay's seed 5"},
      {{"--replay", "x", "--stage", "1.2"}, "--stage 1.2 differs from the replay's stage 1.1"},
      {{"--replay", "x", "--lang", "fr"}, "--lang fr differs from the replay's language en"},
  };
  for (const Case& c : clashes) {
    // Parsed anew for each case, since TakeReplayOptions writes into the options it is given.
    CommandLine line = Parse(c.args);
    EXPECT_EQ(TakeReplayOptions(replay, line), c.error);
  }
  // Repeating the replay's own values is allowed; only a different value is refused.
  CommandLine agreeing = Parse({"--replay", "x", "--seed", "5", "--stage", "1.1", "--lang", "en"});
  EXPECT_EQ(TakeReplayOptions(replay, agreeing), "");

  // The parser refuses these on its own, without needing a replay: the options exclude each other,
  // or a value is missing or empty.
  const Case refused[] = {
      {{"--replay", "a", "--record", "b"}, "--replay cannot be used with --record"},
      {{"--replay", "a", "--autoplay"}, "--replay cannot be used with --autoplay"},
      {{"--replay", "a", "--screenshot", "s.png"}, "--replay cannot be used with --screenshot"},
      {{"--record", "a", "--screenshot", "s.png"}, "--record cannot be used with --screenshot"},
      {{"--record"}, "option --record needs a value"},
      {{"--replay", ""}, "--replay needs a file name"},
  };
  for (const Case& c : refused) EXPECT_EQ(ParseCommandLine(c.args).error, c.error);
}

}  // namespace
}  // namespace df::test
