#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>

#include "platform/base/FloatText.h"

namespace df {

namespace {

// Succeeds only when the whole word is a number: "12x" stops at the x and fails, as do an empty
// word, a leading space or plus sign, and a value too big for long long. A minus sign is accepted,
// so callers check the range.
bool ParseInt(const std::string& _s, long long& _out) {
  const char* end = _s.data() + _s.size();
  const auto [ptr, ec] = std::from_chars(_s.data(), end, _out);
  return ec == std::errc() && ptr == end && !_s.empty();
}

bool ParseSeconds(const std::string& _s, double& _out) { return ParseFloat(_s, _out); }

/// Whether a word of the line is an option rather than a value: it starts with "--", or it is
/// the one short option. A single dash with a digit ("-1") stays a value, so a negative number
/// gets the option's own message.
bool LooksLikeOption(const std::string& _s) { return _s.rfind("--", 0) == 0 || _s == "-h"; }

}  // namespace

const std::vector<OptionHelp>& OptionTable() {
  static const std::vector<OptionHelp> table = {
      {"--help", "", "show this text and exit"},
      {"--data-dir", "DIR", "keep the saved progress in DIR (default: $XDG_DATA_HOME/darkflock, else ~/.local/share/darkflock)"},
      {"--lang", "en|es|fr", "language of the texts (default: the system language)"},
      {"--seed", "N", "seed of the random numbers (a replay with the same seed plays the same)"},
      {"--window", "WxH", "size of the window (default: the size it last had, else 540x960)"},
      {"--headless", "", "run without a window"},
      {"--stage", "W.S", "go straight into stage S of world W (for example 1.4)"},
      {"--autoplay", "[PLAYER]",
       "let a bot play (headless with --stage: one line of how it ended): idle (passes the briefing, then does "
       "nothing), expert (the default) or human (the expert at a person's pace, seeded by --seed)"},
      {"--leave-alone", "WHAT", "with --autoplay: the player never uses vault, truck, guillotine or statues"},
      {"--hold-results", "",
       "with --autoplay: the bot stays on the first results it reaches; with --screenshot, --at then counts from the "
       "moment they open"},
      {"--bot-trace", "", "with --autoplay: write each gesture of the bot to the error stream"},
      {"--quit-after-frames", "N", "end the run after N frames (in a window: N frames shown)"},
      {"--list-stages", "", "print the stage table, one line a stage, and exit"},
      {"--time-first-frame", "",
       "in the window: print when the first frame asked for (with --stage, the stage's first) was shown, on the "
       "system's monotonic clock, with the peak memory and the texture bytes held by then"},
      {"--screenshot", "FILE", "write the frame at --at seconds to FILE as a PNG and exit"},
      {"--at", "SECONDS", "scene time of the screenshot (default 1)"},
      {"--record", "FILE", "write the seed, the options and every input of the run to FILE"},
      {"--replay", "FILE", "play a recorded run back from FILE (in the window, or with --headless) and end on the recorded state"},
  };
  return table;
}

std::string Usage() {
  std::string out =
      "Usage: darkflock [options]\n"
      "\n"
      "Dark Flock: gather worshippers and feed them to your machines.\n"
      "\n"
      "Options:\n";
  // Each option in a column of its own, its text wrapped beside it.
  constexpr size_t kTextColumn = 26, kWidth = 100;
  for (const OptionHelp& option : OptionTable()) {
    std::string head = std::string("  ") + option.name + (option.value[0] != '\0' ? std::string(" ") + option.value : "");
    head.resize(std::max(head.size() + 2, kTextColumn), ' ');
    std::string line = head;
    bool empty = true;  // no word on the line yet
    const std::string text = option.text;
    for (size_t at = 0; at < text.size();) {
      const size_t end = std::min(text.find(' ', at), text.size());
      const std::string word = text.substr(at, end - at);
      at = end + 1;
      if (!empty && line.size() + 1 + word.size() > kWidth) {
        out += line + "\n";
        line.assign(kTextColumn, ' ');
        empty = true;
      }
      if (!empty) line += ' ';
      line += word;
      empty = false;
    }
    out += line + "\n";
  }
  return out;
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& _args) {
  CommandLineResult r;
  CommandLine& o = r.options;
  for (size_t i = 0; i < _args.size(); ++i) {
    const std::string& a = _args[i];
    auto value = [&](std::string& _out) {
      if (i + 1 >= _args.size()) {
        r.error = "option " + a + " needs a value";
        return false;
      }
      // "--data-dir --headless" forgot the folder: the next word is an option, not a value. A
      // folder or file whose name starts with "--" is written with a path in front ("./--x").
      if (LooksLikeOption(_args[i + 1])) {
        r.error = "option " + a + " needs a value, but '" + _args[i + 1] +
                  "' is an option (write ./" + _args[i + 1] + " for a file of that name)";
        return false;
      }
      _out = _args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
      // The player is optional: plain --autoplay is the expert.
      if (i + 1 < _args.size() && !LooksLikeOption(_args[i + 1])) {
        const std::string& p = _args[++i];
        if (p != "idle" && p != "expert" && p != "human") {
          r.error = "--autoplay's player must be idle, expert or human, not '" + p + "'";
          return r;
        }
        o.player = p;
      }
    } else if (a == "--leave-alone") {
      if (!value(v)) return r;
      if (v != "vault" && v != "truck" && v != "guillotine" && v != "statues") {
        r.error = "--leave-alone must be vault, truck, guillotine or statues, not '" + v + "'";
        return r;
      }
      o.leaveAlone = v;
    } else if (a == "--hold-results") {
      o.holdResults = true;
    } else if (a == "--bot-trace") {
      o.botTrace = true;
    } else if (a == "--quit-after-frames") {
      if (!value(v)) return r;
      long long n = 0;
      if (!ParseInt(v, n) || n < 1) {
        r.error = "--quit-after-frames must be a whole number of 1 or more, not '" + v + "'";
        return r;
      }
      o.quitAfterFrames = n;
    } else if (a == "--time-first-frame") {
      o.timeFirstFrame = true;
    } else if (a == "--list-stages") {
      o.listStages = true;
    } else if (a == "--data-dir") {
      if (!value(v)) return r;
      if (v.empty()) {
        r.error = "--data-dir needs a folder";
        return r;
      }
      o.dataDir = v;
    } else if (a == "--lang") {
      if (!value(v)) return r;
      if (v != "en" && v != "es" && v != "fr") {
        r.error = "--lang must be en, es or fr, not '" + v + "'";
        return r;
      }
      o.lang = v;
    } else if (a == "--seed") {
      if (!value(v)) return r;
      long long n = 0;
      if (!ParseInt(v, n) || n < 0) {
        r.error = "--seed must be a whole number of 0 or more, not '" + v + "'";
        return r;
      }
      o.seed = static_cast<uint64_t>(n);
    } else if (a == "--window") {
      if (!value(v)) return r;
      const size_t x = v.find('x');
      long long w = 0, h = 0;
      if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 64 ||
          h < 64 || w > 16384 || h > 16384) {
        r.error = "--window must be WIDTHxHEIGHT with sizes from 64 to 16384, not '" + v + "'";
        return r;
      }
      o.windowWidth = static_cast<int>(w);
      o.windowHeight = static_cast<int>(h);
      o.windowGiven = true;
    } else if (a == "--stage") {
      if (!value(v)) return r;
      const size_t dot = v.find('.');
      long long w = 0, s = 0;
      if (dot == std::string::npos || !ParseInt(v.substr(0, dot), w) || !ParseInt(v.substr(dot + 1), s) || w < 1 ||
          w > 4 || s < 1 || s > 20) {
        r.error = "--stage must be WORLD.STAGE with a world from 1 to 4 and a stage from 1 to 20, not '" + v + "'";
        return r;
      }
      o.stageWorld = static_cast<int>(w - 1);
      o.stageIndex = static_cast<int>(s - 1);
    } else if (a == "--screenshot") {
      if (!value(v)) return r;
      if (v.empty()) {
        r.error = "--screenshot needs a file name";
        return r;
      }
      o.screenshot = v;
    } else if (a == "--at") {
      if (!value(v)) return r;
      double s = 0.0;
      if (!ParseSeconds(v, s) || !(s >= 0.0 && s <= 3600.0)) {  // "nan" passes every other test
        r.error = "--at must be a number of seconds from 0 to 3600, not '" + v + "'";
        return r;
      }
      o.screenshotAt = s;
    } else if (a == "--record" || a == "--replay") {
      if (!value(v)) return r;
      if (v.empty()) {
        r.error = a + " needs a file name";
        return r;
      }
      (a == "--record" ? o.record : o.replay) = v;
    } else {
      r.error = "unknown option '" + a + "'";
      return r;
    }
  }
  // A replay plays the recorded input alone: a second recording, the bot or a screenshot would
  // each add or take frames of their own.
  if (!o.replay.empty()) {
    const char* clash = !o.record.empty() ? "--record" : o.autoplay ? "--autoplay" : !o.screenshot.empty() ? "--screenshot" : nullptr;
    if (clash != nullptr) r.error = std::string("--replay cannot be used with ") + clash;
  }
  if (!o.record.empty() && !o.screenshot.empty()) r.error = "--record cannot be used with --screenshot";
  // Only the bot reaches the results on its own.
  if (o.holdResults && !o.autoplay && r.error.empty()) r.error = "--hold-results needs --autoplay";
  if (!o.leaveAlone.empty() && !o.autoplay && r.error.empty()) r.error = "--leave-alone needs --autoplay";
  if (o.botTrace && !o.autoplay && r.error.empty()) r.error = "--bot-trace needs --autoplay";
  // A screenshot's frames are set by its --at.
  if (o.quitAfterFrames > 0 && !o.screenshot.empty() && r.error.empty()) {
    r.error = "--quit-after-frames cannot be used with --screenshot";
  }
  return r;
}

}  // namespace df
