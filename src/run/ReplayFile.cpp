#include "run/ReplayFile.h"

#include <array>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <type_traits>
#include <vector>

#include "platform/base/FloatText.h"

namespace df {

namespace {

constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "escape", "space", "return", "left", "right", "up", "down", "l", "m", "n", "p", "s", "f11", "other"};
// Every key has its name: a key added to the enumeration without one would be written as "".
static_assert(kKeyNames.back() == "other" && !kKeyNames[kKeyNames.size() - 2].empty());

/// Largest pointer coordinate, in game-area units, that a replay may hold.
constexpr double kMaxCoordinate = 1e6;
/// Most notches one frame's wheel event may turn.
constexpr double kMaxNotches = 1000.0;

std::vector<std::string_view> Words(std::string_view _line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < _line.size()) {
    while (i < _line.size() && (_line[i] == ' ' || _line[i] == '\t')) ++i;
    const size_t begin = i;
    while (i < _line.size() && _line[i] != ' ' && _line[i] != '\t') ++i;
    if (i > begin) words.push_back(_line.substr(begin, i - begin));
  }
  return words;
}

template <class T>
bool Number(std::string_view _s, T& _out) {
  if constexpr (std::is_floating_point_v<T>) {
    return ParseFloat(_s, _out);
  } else {
    if (_s.empty()) return false;
    const auto [ptr, ec] = std::from_chars(_s.data(), _s.data() + _s.size(), _out);
    return ec == std::errc() && ptr == _s.data() + _s.size();
  }
}

bool Hex64(std::string_view _s, uint64_t& _out) {
  if (_s.size() != 16) return false;
  const auto [ptr, ec] = std::from_chars(_s.data(), _s.data() + _s.size(), _out, 16);
  return ec == std::errc() && ptr == _s.data() + _s.size();
}

std::string Quote(std::string_view _s) {
  // Long or binary words are cut and shown escaped, so a foreign file cannot flood the message.
  std::string out = "'";
  for (size_t i = 0; i < _s.size() && i < 40; ++i) {
    const unsigned char c = static_cast<unsigned char>(_s[i]);
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    }
  }
  if (_s.size() > 40) out += "...";
  return out + "'";
}

/// Reads the lines of one file; the first error stops it.
class ReplayReader {
 public:
  ReplayParse Read(std::string_view _bytes);

 private:
  enum class Part { Header, Body, Hash };

  bool Fail(const std::string& _message) {
    m_Error = (m_AtEnd ? std::string("at the end of the file") : "line " + std::to_string(m_Line)) + ": " + _message;
    return false;
  }
  bool Magic(const std::vector<std::string_view>& _w);
  bool Record(const std::vector<std::string_view>& _w);
  bool HeaderRecord(const std::vector<std::string_view>& _w);
  bool SaveRecord(const std::vector<std::string_view>& _w);
  bool Step(const std::vector<std::string_view>& _w);
  bool Event(const std::vector<std::string_view>& _w, TapeEvent::Type _type);
  bool WindowEvent(const std::vector<std::string_view>& _w);
  bool Size(std::string_view _v, const char* _field, int& _width, int& _height);
  bool Frame(std::string_view _word, uint64_t& _frame);
  bool Coordinate(std::string_view _word, const char* _axis, float& _out);
  bool Finish();

  Replay m_Replay;
  std::string m_Error;
  size_t m_Line = 0;
  bool m_AtEnd = false;
  Part m_Part = Part::Header;
  bool m_HasSeed = false;
  bool m_HasFrames = false;
  std::array<bool, 6> m_SeenHeader{};
};

ReplayParse ReplayReader::Read(std::string_view _bytes) {
  ReplayParse out;
  if (_bytes.size() > Replay::kMaxBytes) {
    out.error = "the file is larger than a replay can be (" + std::to_string(Replay::kMaxBytes) + " bytes)";
    return out;
  }
  bool first = true;
  size_t at = 0;
  while (at < _bytes.size() || first) {
    size_t end = _bytes.find('\n', at);
    if (end == std::string_view::npos) end = _bytes.size();
    std::string_view line = _bytes.substr(at, end - at);
    at = end + 1;
    ++m_Line;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      first = false;
      if (!Magic(Words(line))) {
        out.error = m_Error;
        return out;
      }
      continue;
    }
    if (!line.empty() && line.front() == '#') continue;
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    if (!Record(words)) {
      out.error = m_Error;
      return out;
    }
  }
  m_AtEnd = true;
  if (!Finish()) {
    out.error = m_Error;
    return out;
  }
  // Every file the game writes closes with the hash: a file that ends before it was cut short,
  // whatever line it ends on.
  if (m_Part != Part::Hash) {
    out.error = "line " + std::to_string(m_Line) + ": the file ends here, without its closing 'hash' record (it was cut short)";
    return out;
  }
  out.replay = std::move(m_Replay);
  return out;
}

bool ReplayReader::Magic(const std::vector<std::string_view>& _w) {
  if (_w.empty() || _w[0] != Replay::kMagic) {
    m_Error = "not a Dark Flock replay: the file does not begin with '" + std::string(Replay::kMagic) + "'";
    return false;
  }
  int version = 0;
  if (_w.size() != 2 || !Number(_w[1], version)) {
    return Fail("the first line must be '" + std::string(Replay::kMagic) + " " + std::to_string(Replay::kVersion) +
                "' (the format's version is missing or not a number)");
  }
  if (version != Replay::kVersion) {
    return Fail("replay format version " + std::to_string(version) + " cannot be read: this game reads version " +
                std::to_string(Replay::kVersion));
  }
  return true;
}

bool ReplayReader::Record(const std::vector<std::string_view>& _w) {
  const std::string_view kind = _w[0];
  if (m_Part == Part::Hash) return Fail("nothing may follow the hash, not " + Quote(kind));
  if (kind == "save") {
    if (m_Part != Part::Header) return Fail("'save' must come before the steps and events");
    return SaveRecord(_w);
  }
  if (kind == "seed" || kind == "stage" || kind == "lang" || kind == "window" || kind == "autoplay" ||
      kind == "frames") {
    if (m_Part != Part::Header) return Fail(Quote(kind) + " must come before the steps and events");
    return HeaderRecord(_w);
  }
  if (kind == "hash") {
    if (!Finish()) return false;
    uint64_t hash = 0;
    if (_w.size() != 2 || !Hex64(_w[1], hash)) return Fail("'hash' needs 16 hexadecimal digits");
    m_Replay.hash = hash;
    m_Part = Part::Hash;
    return true;
  }
  if (kind == "step" || kind == "down" || kind == "move" || kind == "up" || kind == "key-down" || kind == "key-up" ||
      kind == "wheel" || kind == "focus" || kind == "resize") {
    if (m_Part == Part::Header) {
      if (!m_HasSeed) return Fail("'seed' must come before the steps and events");
      if (!m_HasFrames) return Fail("'frames' must come before the steps and events");
      m_Part = Part::Body;
    }
    if (kind == "step") return Step(_w);
    if (kind == "down") return Event(_w, TapeEvent::Type::PointerDown);
    if (kind == "move") return Event(_w, TapeEvent::Type::PointerMove);
    if (kind == "up") return Event(_w, TapeEvent::Type::PointerUp);
    if (kind == "key-down") return Event(_w, TapeEvent::Type::KeyDown);
    if (kind == "key-up") return Event(_w, TapeEvent::Type::KeyUp);
    return WindowEvent(_w);
  }
  return Fail("unknown record " + Quote(kind));
}

bool ReplayReader::SaveRecord(const std::vector<std::string_view>& _w) {
  if (_w.size() != 3) return Fail("'save' needs a key and a whole number");
  if (!IsSaveKey(_w[1])) {
    return Fail("a 'save' key must be 1 to " + std::to_string(Replay::kMaxSaveKey) +
                " printable characters without a space, not " + Quote(_w[1]));
  }
  int32_t value = 0;
  if (!Number(_w[2], value)) return Fail("the 'save' value of " + Quote(_w[1]) + " must be a 32-bit whole number, not " + Quote(_w[2]));
  if (!m_Replay.save.emplace(std::string(_w[1]), value).second) return Fail("'save' gives " + Quote(_w[1]) + " twice");
  return true;
}

bool ReplayReader::HeaderRecord(const std::vector<std::string_view>& _w) {
  static constexpr std::array<std::string_view, 6> kNames = {"seed", "stage", "lang", "window", "autoplay", "frames"};
  size_t which = 0;
  while (kNames[which] != _w[0]) ++which;
  if (m_SeenHeader[which]) return Fail(Quote(_w[0]) + " is given twice");
  m_SeenHeader[which] = true;
  if (_w.size() != 2) return Fail(Quote(_w[0]) + " needs exactly one value");
  const std::string_view v = _w[1];
  ReplayOptions& o = m_Replay.options;
  switch (which) {
    case 0:
      if (!Number(v, m_Replay.seed)) return Fail("'seed' must be a whole number of 0 or more, not " + Quote(v));
      m_HasSeed = true;
      return true;
    case 1: {
      if (v == "none") return true;
      const size_t dot = v.find('.');
      int w = 0, s = 0;
      if (dot == std::string_view::npos || !Number(v.substr(0, dot), w) || !Number(v.substr(dot + 1), s) || w < 1 ||
          w > 4 || s < 1 || s > 20) {
        return Fail("'stage' must be none or WORLD.STAGE with a world from 1 to 4 and a stage from 1 to 20, not " +
                    Quote(v));
      }
      o.stageWorld = w - 1;
      o.stageIndex = s - 1;
      return true;
    }
    case 2:
      if (v == "system") return true;
      if (v != "en" && v != "es" && v != "fr") return Fail("'lang' must be en, es, fr or system, not " + Quote(v));
      o.lang = std::string(v);
      return true;
    case 3: return Size(v, "window", o.windowWidth, o.windowHeight);
    case 4:
      if (v != "yes" && v != "no") return Fail("'autoplay' must be yes or no, not " + Quote(v));
      o.autoplay = v == "yes";
      return true;
    default:
      if (!Number(v, m_Replay.tape.frames) || m_Replay.tape.frames > Replay::kMaxFrames) {
        return Fail("'frames' must be a whole number from 0 to " + std::to_string(Replay::kMaxFrames) + ", not " +
                    Quote(v));
      }
      m_HasFrames = true;
      return true;
  }
}

bool ReplayReader::Size(std::string_view _v, const char* _field, int& _width, int& _height) {
  const size_t x = _v.find('x');
  int w = 0, h = 0;
  if (x == std::string_view::npos || !Number(_v.substr(0, x), w) || !Number(_v.substr(x + 1), h) || w < 64 || h < 64 ||
      w > 16384 || h > 16384) {
    return Fail("'" + std::string(_field) + "' must be WIDTHxHEIGHT with sizes from 64 to 16384, not " + Quote(_v));
  }
  _width = w;
  _height = h;
  return true;
}

bool ReplayReader::Frame(std::string_view _word, uint64_t& _frame) {
  if (!Number(_word, _frame)) return Fail("the frame must be a whole number, not " + Quote(_word));
  if (_frame >= m_Replay.tape.frames) {
    return Fail("frame " + std::to_string(_frame) + " is past the last taped frame (" +
                std::to_string(m_Replay.tape.frames) + " frames)");
  }
  return true;
}

bool ReplayReader::Step(const std::vector<std::string_view>& _w) {
  if (_w.size() != 3) return Fail("'step' needs a frame and a number of seconds");
  TapeStep s;
  if (!Frame(_w[1], s.frame)) return false;
  std::vector<TapeStep>& steps = m_Replay.tape.steps;
  if (steps.empty() && s.frame != 0) return Fail("the first step must be at frame 0");
  if (!steps.empty() && s.frame <= steps.back().frame) return Fail("the steps must come by increasing frame");
  if (!Number(_w[2], s.seconds) || !std::isfinite(s.seconds) || s.seconds <= 0.0 || s.seconds > 1.0) {
    return Fail("a step must be more than 0 and at most 1 second, not " + Quote(_w[2]));
  }
  steps.push_back(s);
  return true;
}

bool ReplayReader::Coordinate(std::string_view _word, const char* _axis, float& _out) {
  double v = 0.0;
  if (!Number(_word, v) || !std::isfinite(v) || std::fabs(v) > kMaxCoordinate) {
    return Fail(std::string("the pointer's ") + _axis + " must be a number of game-area units, not " + Quote(_word));
  }
  _out = static_cast<float>(v);
  return true;
}

bool ReplayReader::Event(const std::vector<std::string_view>& _w, TapeEvent::Type _type) {
  TapeEvent e;
  e.type = _type;
  if (e.IsPointer()) {
    if (_w.size() != 5) return Fail(Quote(_w[0]) + " needs a frame, a pointer and x and y");
  } else if (_w.size() != 3) {
    return Fail(Quote(_w[0]) + " needs a frame and a key");
  }
  if (!Frame(_w[1], e.frame)) return false;
  const std::vector<TapeEvent>& events = m_Replay.tape.events;
  if (!events.empty() && e.frame < events.back().frame) return Fail("the events must come by non-decreasing frame");
  if (e.IsPointer()) {
    if (!Number(_w[2], e.pointer) || e.pointer < 0 || e.pointer > 31) {
      return Fail("the pointer must be a number from 0 to 31, not " + Quote(_w[2]));
    }
    if (!Coordinate(_w[3], "x", e.position.x) || !Coordinate(_w[4], "y", e.position.y)) return false;
  } else {
    const std::optional<Key> key = KeyFromName(_w[2]);
    if (!key) return Fail("unknown key " + Quote(_w[2]));
    e.key = *key;
  }
  m_Replay.tape.events.push_back(e);
  return true;
}

bool ReplayReader::WindowEvent(const std::vector<std::string_view>& _w) {
  const std::string_view kind = _w[0];
  TapeEvent e;
  if (_w.size() != 3) {
    return Fail(Quote(kind) + (kind == "wheel"   ? " needs a frame and a number of notches"
                               : kind == "focus" ? " needs a frame and on or off"
                                                 : " needs a frame and WIDTHxHEIGHT"));
  }
  if (!Frame(_w[1], e.frame)) return false;
  const std::vector<TapeEvent>& events = m_Replay.tape.events;
  if (!events.empty() && e.frame < events.back().frame) return Fail("the events must come by non-decreasing frame");
  const std::string_view v = _w[2];
  if (kind == "wheel") {
    e.type = TapeEvent::Type::Wheel;
    double notches = 0.0;
    if (!Number(v, notches) || !std::isfinite(notches) || notches == 0.0 || std::fabs(notches) > kMaxNotches) {
      return Fail("'wheel' must turn by a number of notches other than 0, at most " +
                  std::to_string(static_cast<int>(kMaxNotches)) + " either way, not " + Quote(v));
    }
    e.notches = static_cast<float>(notches);
  } else if (kind == "focus") {
    e.type = TapeEvent::Type::Focus;
    if (v != "on" && v != "off") return Fail("'focus' must be on or off, not " + Quote(v));
    e.focus = v == "on";
  } else {
    e.type = TapeEvent::Type::Resize;
    if (!Size(v, "resize", e.width, e.height)) return false;
  }
  m_Replay.tape.events.push_back(e);
  return true;
}

bool ReplayReader::Finish() {
  if (m_Part == Part::Hash) return true;
  if (!m_HasSeed) return Fail("the replay has no 'seed'");
  if (!m_HasFrames) return Fail("the replay has no 'frames'");
  if (m_Replay.tape.frames > 0 && m_Replay.tape.steps.empty()) {
    return Fail("the replay tapes " + std::to_string(m_Replay.tape.frames) + " frames but no 'step'");
  }
  return true;
}

}  // namespace

std::string_view KeyName(Key _key) {
  const auto i = static_cast<size_t>(_key);
  return i < kKeyNames.size() ? kKeyNames[i] : "other";
}

std::optional<Key> KeyFromName(std::string_view _name) {
  for (size_t i = 0; i < kKeyNames.size(); ++i) {
    if (kKeyNames[i] == _name) return static_cast<Key>(i);
  }
  return std::nullopt;
}

bool IsSaveKey(std::string_view _key) {
  if (_key.empty() || _key.size() > Replay::kMaxSaveKey) return false;
  for (const char c : _key) {
    if (c <= ' ' || c > '~') return false;
  }
  return true;
}

ReplayParse ParseReplay(std::string_view _bytes) { return ReplayReader().Read(_bytes); }

std::string WriteReplay(const Replay& _replay) {
  const ReplayOptions& o = _replay.options;
  std::string out;
  char buf[160];
  auto line = [&](const char* _format, auto... _args) {
    std::snprintf(buf, sizeof buf, _format, _args...);
    out += buf;
  };
  line("%s %d\n", std::string(Replay::kMagic).c_str(), Replay::kVersion);
  line("seed %" PRIu64 "\n", _replay.seed);
  if (o.stageWorld >= 0) {
    line("stage %d.%d\n", o.stageWorld + 1, o.stageIndex + 1);
  } else {
    out += "stage none\n";
  }
  line("lang %s\n", o.lang.empty() ? "system" : o.lang.c_str());
  line("window %dx%d\n", o.windowWidth, o.windowHeight);
  line("autoplay %s\n", o.autoplay ? "yes" : "no");
  line("frames %" PRIu64 "\n", _replay.tape.frames);
  for (const auto& [key, value] : _replay.save) {
    if (IsSaveKey(key)) out += "save " + key + " " + std::to_string(value) + "\n";
  }
  // Steps and events merged by frame; %.17g and %.9g give back the exact double and float.
  const InputTape& tape = _replay.tape;
  size_t s = 0;
  for (size_t e = 0; e <= tape.events.size(); ++e) {
    const uint64_t frame = e < tape.events.size() ? tape.events[e].frame : UINT64_MAX;
    for (; s < tape.steps.size() && tape.steps[s].frame <= frame; ++s) {
      line("step %" PRIu64 " %.17g\n", tape.steps[s].frame, tape.steps[s].seconds);
    }
    if (e == tape.events.size()) break;
    const TapeEvent& ev = tape.events[e];
    switch (ev.type) {
      case TapeEvent::Type::PointerDown:
      case TapeEvent::Type::PointerMove:
      case TapeEvent::Type::PointerUp: {
        const char* name = ev.type == TapeEvent::Type::PointerDown ? "down"
                           : ev.type == TapeEvent::Type::PointerMove ? "move"
                                                                      : "up";
        line("%s %" PRIu64 " %d %.9g %.9g\n", name, ev.frame, ev.pointer, static_cast<double>(ev.position.x),
             static_cast<double>(ev.position.y));
        break;
      }
      case TapeEvent::Type::KeyDown:
      case TapeEvent::Type::KeyUp:
        line("%s %" PRIu64 " %s\n", ev.type == TapeEvent::Type::KeyDown ? "key-down" : "key-up", ev.frame,
             std::string(KeyName(ev.key)).c_str());
        break;
      case TapeEvent::Type::Wheel: line("wheel %" PRIu64 " %.9g\n", ev.frame, static_cast<double>(ev.notches)); break;
      case TapeEvent::Type::Focus: line("focus %" PRIu64 " %s\n", ev.frame, ev.focus ? "on" : "off"); break;
      case TapeEvent::Type::Resize: line("resize %" PRIu64 " %dx%d\n", ev.frame, ev.width, ev.height); break;
      case TapeEvent::Type::MAX: break;
    }
  }
  if (_replay.hash) line("hash %016" PRIx64 "\n", *_replay.hash);
  return out;
}

ReplayParse LoadReplay(const std::filesystem::path& _file) {
  ReplayParse out;
  const std::string name = _file.string();
  std::error_code ec;
  const auto size = std::filesystem::file_size(_file, ec);
  if (ec) {
    out.error = "cannot read the replay " + name + ": " + ec.message();
    return out;
  }
  if (size > Replay::kMaxBytes) {
    out.error = "replay " + name + ": the file is larger than a replay can be (" + std::to_string(Replay::kMaxBytes) +
                " bytes)";
    return out;
  }
  std::ifstream in(_file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) {
    out.error = "cannot read the replay " + name;
    return out;
  }
  out = ParseReplay(text.str());
  if (!out.Ok()) out.error = "replay " + name + ": " + out.error;
  return out;
}

bool SaveReplay(const std::filesystem::path& _file, const Replay& _replay, std::string& _error) {
  const std::string text = WriteReplay(_replay);
  std::ofstream out(_file, std::ios::binary | std::ios::trunc);
  if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  if (!out) {
    _error = "cannot write the replay " + _file.string();
    return false;
  }
  return true;
}

}  // namespace df
