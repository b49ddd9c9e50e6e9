#include "content/sound/MusicBank.h"

#include <array>
#include <cstring>
#include <map>
#include <tuple>

#include "content/sound/Patterns.h"

namespace df::sound {

namespace {

enum class Pad { Glass, Organ, Strings, Choir, Drone };
enum class Lead { Bell, SquarePluck, Pluck, SawLead, Grit };

constexpr int kSteps = 16;  // sixteenths in a bar; every pattern and line is one bar

/// The harmony and lead line of one part. Chords are scale degrees of their roots, one per bar
/// and repeating (the opening holds each for two bars); a line is one bar of scale steps above
/// the bar's chord root ('0'..'9'), '-' holds the note before, '.' rests.
struct PartLines {
  std::array<int, 4> chords;
  const char* melody;  ///< bars 1 to 3 of every four-bar phrase
  const char* answer;  ///< bar 4 of every phrase
};

/// The character of one world's track.
struct TrackStyle {
  int bpm;
  int key;                    ///< note number of the key's root (bass octave)
  std::array<int, 7> scale;   ///< semitones of the mode's degrees above the root
  Pad pad;
  Lead lead;
  Lead bridgeLead;            ///< the voice that sings the bridge
  int leadOctave;             ///< semitones above the key
  // Drum and bass patterns of the theme; the other parts are thinned or filled from them.
  const char* bass;           ///< 'x' root, 'o' octave, '5' fifth, '-' hold, '.' rest
  const char* kick;
  const char* snare;
  const char* hat;            ///< the menu's is a shaker
  const char* perc;           ///< knocks or toms
  PartLines theme, variation, bridge;
  std::array<int, 5> bars;    ///< bars of the opening, theme, variation, bridge and return
};

constexpr std::array<int, 7> kHarmonicMinor = {0, 2, 3, 5, 7, 8, 11};
constexpr std::array<int, 7> kAeolian = {0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kHungarianMinor = {0, 2, 3, 6, 7, 8, 11};
constexpr std::array<int, 7> kPhrygian = {0, 1, 3, 5, 7, 8, 10};

// Dark keys and modes, faster and harsher world by world.
const TrackStyle kStyles[kMusicCount] = {
    // MENU: D harmonic minor, slow; a glassy pad, a soft pulse, a bell that answers itself; the
    // bridge drifts through an augmented chord and two diminished ones.
    {84, 38, kHarmonicMinor, Pad::Glass, Lead::Bell, Lead::Bell, 24,
     "x.......o.......", "x.........x.....", "................", "..o...o...o...o.", "..o...x...o...o.",
     {{0, 5, 3, 4}, "0...4...9.7.4...", "4...2...1---0---"},
     {{0, 5, 3, 4}, "7...9...7.4.2...", "4.2.4.7.6-------"},
     {{2, 6, 1, 4}, "0-------4---2---", "2-------1---0---"},
     {4, 8, 8, 8, 4}},
    // WORLD1, a village at dusk: A harmonic minor; organ, steady beat, a square pluck; distant
    // bells in the bridge.
    {100, 45, kHarmonicMinor, Pad::Organ, Lead::SquarePluck, Lead::Bell, 24,
     "x...x.o.x...x.5.", "x.......x.......", "....x.......x...", "..x...x...x...x.", "................",
     {{0, 3, 5, 4}, "0.2.4.2.7.4.2.1.", "4.2.1.0---....6-"},
     {{0, 3, 5, 4}, "7.6.4.2.4.6.7.9.", "7.4.2.1.0-------"},
     {{5, 1, 4, 4}, "4-------2---1---", "0-----------1-2-"},
     {8, 8, 8, 8, 8}},
    // WORLD2, the swamp: E minor, low and murky; strings, a busier groove, a plucked string with
    // echoes; a singing saw in the bridge.
    {110, 40, kAeolian, Pad::Strings, Lead::Pluck, Lead::SawLead, 12,
     "x..xo..xx..xo.5.", "x.....x...x.....", "....x.......x..o", "x.x.x.x.x.x.x.xo", "................",
     {{0, 3, 0, 5}, "9.7.4.0.4.7.9.4.", "7.4.2.0-....0.1."},
     {{0, 3, 5, 6}, "0.2.3.4.3.2.0.6.", "4.3.2.1.0---...."},
     {{5, 6, 0, 4}, "0---2---4-------", "3---2---1-------"},
     {8, 8, 12, 8, 8}},
    // WORLD3, the desert ruins: C Hungarian minor and its augmented second; a choir, toms, a
    // singing saw; an oud-like pluck in the bridge.
    {120, 36, kHungarianMinor, Pad::Choir, Lead::SawLead, Lead::Pluck, 24,
     "x.x.o.x.x.x.o.5.", "x.....x.x.......", "....x.......x...", "xoxoxoxoxoxoxoxo", "..........o.o.x.",
     {{0, 5, 0, 4}, "0---1.2.3---2.1.", "4.3.2.1.0-------"},
     {{0, 5, 4, 0}, "4---3.2.3---4.5.", "6.5.4.3.2.1.0---"},
     {{5, 3, 1, 4}, "0.0.1.2.3.2.1.0.", "3.2.1.0.1.0....."},
     {8, 12, 8, 12, 8}},
    // WORLD4, the infernal depths: F# phrygian and its flat second; a drone, driving sixteenths,
    // a gritty lead; a singing saw over the bridge.
    {132, 42, kPhrygian, Pad::Drone, Lead::Grit, Lead::SawLead, 24,
     "xxoxxxoxxxoxx5ox", "x...x...x...x.x.", "....x.......x..x", "xxoxxxoxxxoxxxox", "............o.o.",
     {{0, 1, 0, 6}, "0.2.1.4.2.1.0.4.", "7.6.4.2.1.0.1.0."},
     {{0, 1, 5, 6}, "7.7.6.4.7.7.9.7.", "4.2.1.0.1.2.4.7."},
     {{5, 6, 3, 1}, "0---1---0-------", "4---2---1---0---"},
     {8, 12, 12, 12, 8}},
};

constexpr float kBasePeak = 0.32f;
constexpr float kRhythmPeak = 0.34f;
constexpr float kLeadPeak = 0.26f;

Samples PadNote(Pad _pad, float _freq, float _seconds) {
  switch (_pad) {
    case Pad::Glass: {
      Samples s = Render({.freq = _freq, .seconds = _seconds, .wave = Wave::Triangle,
                          .env = {.attack = 0.4f, .decay = 0.6f, .sustain = 0.6f, .release = 0.6f},
                          .detuneCents = 7.0f});
      Add(s, Render({.freq = _freq * 2.0f, .seconds = _seconds, .amp = 0.3f,
                     .env = {.attack = 0.6f, .decay = 0.5f, .sustain = 0.5f, .release = 0.6f}}),
          0);
      return s;
    }
    case Pad::Organ: {
      Samples s = Render({.freq = _freq, .seconds = _seconds,
                          .env = {.attack = 0.05f, .decay = 0.2f, .sustain = 0.8f, .release = 0.3f}});
      Add(s, Render({.freq = _freq * 2.0f, .seconds = _seconds, .amp = 0.5f,
                     .env = {.attack = 0.05f, .decay = 0.2f, .sustain = 0.8f, .release = 0.3f}}),
          0);
      Add(s, Render({.freq = _freq * 3.0f, .seconds = _seconds, .amp = 0.25f,
                     .env = {.attack = 0.05f, .decay = 0.2f, .sustain = 0.7f, .release = 0.3f}}),
          0);
      Tremolo(s, 5.0f, 0.15f);
      return s;
    }
    case Pad::Strings:
      return Render({.freq = _freq, .seconds = _seconds, .wave = Wave::Saw,
                     .env = {.attack = 0.35f, .decay = 0.4f, .sustain = 0.7f, .release = 0.5f},
                     .vibratoHz = 5.0f, .vibratoCents = 6.0f, .detuneCents = 9.0f, .lowpass = 1400.0f});
    case Pad::Choir:
      return Render({.freq = _freq, .seconds = _seconds, .wave = Wave::Triangle,
                     .env = {.attack = 0.5f, .decay = 0.4f, .sustain = 0.8f, .release = 0.6f},
                     .vibratoHz = 5.5f, .vibratoCents = 14.0f, .detuneCents = 11.0f, .lowpass = 2200.0f});
    case Pad::Drone:
      return Render({.freq = _freq, .seconds = _seconds, .wave = Wave::Saw,
                     .env = {.attack = 0.2f, .decay = 0.5f, .sustain = 0.7f, .release = 0.4f},
                     .detuneCents = 16.0f, .lowpass = 900.0f, .lowpassTo = 500.0f});
  }
  return {};
}

Samples LeadNote(Lead _lead, float _freq, float _seconds, uint32_t _seed) {
  switch (_lead) {
    case Lead::Bell:
      return Bell(_freq, _seconds + 0.8f, 3.5f, 1.6f);
    case Lead::SquarePluck:
      return Render({.freq = _freq, .seconds = _seconds + 0.1f, .wave = Wave::Pulse, .pulseWidth = 0.3f,
                     .env = {.attack = 0.003f, .decay = 0.15f, .sustain = 0.35f, .release = 0.1f},
                     .lowpass = 4000.0f, .lowpassTo = 1200.0f});
    case Lead::Pluck:
      return Pluck(_freq, _seconds + 0.5f, 0.3f, _seed);
    case Lead::SawLead:
      return Render({.freq = _freq, .seconds = _seconds + 0.05f, .wave = Wave::Saw,
                     .env = {.attack = 0.02f, .decay = 0.2f, .sustain = 0.7f, .release = 0.12f},
                     .vibratoHz = 6.0f, .vibratoCents = 18.0f, .detuneCents = 6.0f, .lowpass = 2600.0f});
    case Lead::Grit: {
      Samples s = Render({.freq = _freq, .seconds = _seconds + 0.05f, .wave = Wave::Square,
                          .env = {.attack = 0.004f, .decay = 0.1f, .sustain = 0.5f, .release = 0.08f},
                          .detuneCents = 12.0f, .lowpass = 3000.0f});
      Drive(s, 2.5f);
      return s;
    }
  }
  return {};
}

Samples BassNote(const TrackStyle& _style, float _freq, float _seconds, uint32_t _seed) {
  if (_style.lead == Lead::Pluck) return Pluck(_freq, _seconds + 0.2f, 0.6f, _seed);
  Samples s = Render({.freq = _freq, .seconds = _seconds, .wave = Wave::Saw,
                      .env = {.attack = 0.004f, .decay = 0.12f, .sustain = 0.6f, .release = 0.06f},
                      .lowpass = 700.0f, .lowpassTo = 250.0f});
  Add(s, Render({.freq = _freq, .seconds = _seconds,
                 .env = {.attack = 0.004f, .decay = 0.1f, .sustain = 0.8f, .release = 0.06f}}),
      0, 0.8f);
  if (_style.pad == Pad::Drone) Drive(s, 2.0f);
  return s;
}

/// Notes recur all through a track (the same pitch for the same length): each is synthesised
/// once per layer and mixed in wherever it plays.
class NoteCache {
 public:
  template <typename Make>
  const Samples& Get(int _voice, int _note, int _steps, Make&& _make) {
    auto [it, added] = m_Notes.try_emplace(std::make_tuple(_voice, _note, _steps));
    if (added) it->second = _make();
    return it->second;
  }

 private:
  std::map<std::tuple<int, int, int>, Samples> m_Notes;
};

/// Steps until the next non-hold character of a bar line (a note's length in steps).
int HeldSteps(const char* _line, int _step) {
  int steps = 1;
  while (_step + steps < kSteps && _line[_step + steps] == '-') ++steps;
  return steps;
}

/// Semitones of scale degree _degree above the key (degrees past 6 climb octaves).
int Semis(const TrackStyle& _style, int _degree) {
  const int octave = _degree >= 0 ? _degree / 7 : -((6 - _degree) / 7);
  return 12 * octave + _style.scale[static_cast<size_t>(_degree - 7 * octave)];
}

/// The root of a chord on _degree, folded to within a fifth of the key so that the voices
/// stay in their register whatever the chord.
int ChordRoot(const TrackStyle& _style, int _degree) {
  const int semis = Semis(_style, _degree) % 12;
  return semis > 6 ? semis - 12 : semis;
}

/// Semitones above the key of scale step _step above the root of the chord on _degree.
int ChordStep(const TrackStyle& _style, int _degree, int _step) {
  return ChordRoot(_style, _degree) + Semis(_style, _degree + _step) - Semis(_style, _degree);
}

/// One bar of a track: where it is in the song and its chord.
struct Bar {
  MusicPart part;
  int inPart;    ///< bar number within its part
  int partBars;  ///< bars in its part
  int chord;     ///< scale degree of the chord root
  const PartLines* lines;
};

std::vector<Bar> Plan(const TrackStyle& _style) {
  std::vector<Bar> bars;
  for (int p = 0; p < 5; ++p) {
    const auto part = static_cast<MusicPart>(p);
    const PartLines* lines = part == MusicPart::Variation ? &_style.variation
                             : part == MusicPart::Bridge  ? &_style.bridge
                                                          : &_style.theme;
    const int count = _style.bars[static_cast<size_t>(p)];
    for (int i = 0; i < count; ++i) {
      // The opening lets each chord of the theme ring for two bars.
      const int chordIndex = part == MusicPart::Opening ? (i / 2) % 4 : i % 4;
      bars.push_back({part, i, count, lines->chords[static_cast<size_t>(chordIndex)], lines});
    }
  }
  return bars;
}

int StepFrames(const TrackStyle& _style) { return Frames(15.0 / _style.bpm); }
int BarFrames(const TrackStyle& _style) { return kSteps * StepFrames(_style); }

Samples BaseLayer(const TrackStyle& _style) {
  const std::vector<Bar> plan = Plan(_style);
  const int step = StepFrames(_style);
  Samples loop(static_cast<size_t>(static_cast<int>(plan.size()) * BarFrames(_style)), 0.0f);
  const double stepSeconds = static_cast<double>(step) / kRate;
  NoteCache cache;
  for (size_t b = 0; b < plan.size(); ++b) {
    const Bar& bar = plan[b];
    const int barStart = static_cast<int>(b) * BarFrames(_style);
    const bool opening = bar.part == MusicPart::Opening;
    // The pad rings a little into the next chord (and, from the last bar, into the first). The
    // bridge adds the seventh to its chords.
    if (!opening || bar.inPart % 2 == 0) {
      const int padSteps = opening ? 2 * kSteps : kSteps;
      const int tones = bar.part == MusicPart::Bridge ? 4 : 3;
      for (int tone = 0; tone < tones; ++tone) {
        const int note = _style.key + 12 + ChordStep(_style, bar.chord, 2 * tone);
        const Samples& pad = cache.Get(0, note, padSteps, [&] {
          return PadNote(_style.pad, Midi(static_cast<float>(note)), static_cast<float>(padSteps * stepSeconds) + 0.3f);
        });
        AddWrapped(loop, pad, barStart, tone == 3 ? 0.18f : 0.3f);
      }
    }
    // The opening holds the root under each chord; the bridge walks the beats of the theme's
    // bass line; the theme, its variation and its return play the line itself.
    const char* line = opening ? "x---------------" : _style.bass;
    if (opening && bar.inPart % 2 == 1) continue;
    for (int s = 0; s < kSteps; ++s) {
      const char c = line[s];
      if (c == '.' || c == '-') continue;
      if (bar.part == MusicPart::Bridge && s % 4 != 0) continue;
      int semis = ChordRoot(_style, bar.chord);
      if (c == 'o') semis += 12;
      if (c == '5') semis = ChordStep(_style, bar.chord, 4);
      const int held = bar.part == MusicPart::Bridge ? 4 : opening ? 2 * kSteps - 2 : HeldSteps(line, s);
      const int note = _style.key + semis;
      const Samples& bass = cache.Get(1, note, held, [&] {
        return BassNote(_style, Midi(static_cast<float>(note)), static_cast<float>(held * stepSeconds * 0.9),
                        static_cast<uint32_t>(note));
      });
      AddWrapped(loop, bass, barStart + s * step, opening ? 0.55f : 0.7f);
    }
  }
  Normalize(loop, kBasePeak);
  return loop;
}

/// Adds _hit at every 'x' (× _gain) and 'o' (× _gain × 0.55) of a one-bar pattern.
void PlayBar(Samples& _loop, const Samples& _hit, const char* _pattern, int _barStart, int _step, float _gain) {
  for (int s = 0; s < kSteps; ++s) {
    const char c = _pattern[s];
    if (c == 'x') AddWrapped(_loop, _hit, _barStart + s * _step, _gain);
    if (c == 'o') AddWrapped(_loop, _hit, _barStart + s * _step, _gain * 0.55f);
  }
}

/// _pattern with only the hits on steps that are multiples of _every, softened to 'o'.
std::array<char, kSteps + 1> Thinned(const char* _pattern, int _every) {
  std::array<char, kSteps + 1> out{};
  for (int s = 0; s < kSteps; ++s) out[static_cast<size_t>(s)] = s % _every == 0 && _pattern[s] != '.' ? 'o' : '.';
  return out;
}

/// _pattern with a soft hit on every rest: a busier line.
std::array<char, kSteps + 1> Filled(const char* _pattern) {
  std::array<char, kSteps + 1> out{};
  for (int s = 0; s < kSteps; ++s) out[static_cast<size_t>(s)] = _pattern[s] == '.' ? 'o' : _pattern[s];
  return out;
}

Samples RhythmLayer(const TrackStyle& _style, int _world) {
  const std::vector<Bar> plan = Plan(_style);
  const int step = StepFrames(_style);
  Samples loop(static_cast<size_t>(static_cast<int>(plan.size()) * BarFrames(_style)), 0.0f);
  const bool menu = _world == 0;
  const Samples kick = Kick(menu ? 0.8f : 1.0f);
  const Samples snare = _world == 3 ? Clap() : Snare(_world == 4 ? 1.2f : 1.0f);
  const Samples hat = menu ? Shaker() : HiHat(false);
  const Samples openHat = HiHat(true);
  const Samples perc = menu ? Knock(520.0f) : Tom(_world == 4 ? 110.0f : 150.0f);
  const Samples lowTom = Tom(_world == 4 ? 80.0f : 100.0f);
  const float kickGain = menu ? 0.7f : 1.0f;
  const float hatGain = menu ? 0.5f : 0.35f;
  const float percGain = menu ? 0.35f : _world == 4 ? 0.7f : 0.6f;
  // Drum fills close the phrases of the variation and the end of the opening.
  const char* fill = "....x...x.x.xoxx";
  for (size_t b = 0; b < plan.size(); ++b) {
    const Bar& bar = plan[b];
    const int at = static_cast<int>(b) * BarFrames(_style);
    const bool phraseEnd = bar.inPart % 4 == 3;
    const bool partEnd = bar.inPart == bar.partBars - 1;
    switch (bar.part) {
      case MusicPart::Opening:
        // Barely a pulse: a soft kick every other bar and the hats on the beats, a fill into
        // the theme.
        if (bar.inPart % 2 == 0) PlayBar(loop, kick, "o...............", at, step, kickGain);
        PlayBar(loop, hat, Thinned(_style.hat, 4).data(), at, step, hatGain);
        PlayBar(loop, perc, _style.perc, at, step, percGain * 0.6f);
        if (partEnd) PlayBar(loop, menu ? perc : snare, fill, at, step, menu ? percGain : 0.5f);
        break;
      case MusicPart::Theme:
      case MusicPart::Return:
        PlayBar(loop, kick, _style.kick, at, step, kickGain);
        PlayBar(loop, snare, _style.snare, at, step, 0.7f);
        PlayBar(loop, hat, _style.hat, at, step, hatGain);
        PlayBar(loop, perc, _style.perc, at, step, percGain);
        // An open hat just before each phrase comes round pushes into the next.
        if (!menu && phraseEnd) AddWrapped(loop, openHat, at + 14 * step, 0.3f);
        break;
      case MusicPart::Variation:
        PlayBar(loop, kick, _style.kick, at, step, kickGain);
        PlayBar(loop, snare, phraseEnd ? fill : _style.snare, at, step, 0.7f);
        PlayBar(loop, hat, Filled(_style.hat).data(), at, step, hatGain);
        PlayBar(loop, perc, _style.perc, at, step, percGain);
        break;
      case MusicPart::Bridge:
        // Half time: the kick on one, the backbeat on three, toms rolling round each phrase.
        PlayBar(loop, kick, "x.........o.....", at, step, kickGain);
        PlayBar(loop, menu ? perc : snare, "........x.......", at, step, menu ? percGain : 0.7f);
        PlayBar(loop, hat, Thinned(_style.hat, 2).data(), at, step, hatGain);
        if (phraseEnd) PlayBar(loop, lowTom, "........x.x.xx.x", at, step, menu ? 0.3f : percGain);
        break;
    }
  }
  Normalize(loop, kRhythmPeak);
  return loop;
}

Samples LeadLayer(const TrackStyle& _style) {
  const std::vector<Bar> plan = Plan(_style);
  const int step = StepFrames(_style);
  Samples loop(static_cast<size_t>(static_cast<int>(plan.size()) * BarFrames(_style)), 0.0f);
  const double stepSeconds = static_cast<double>(step) / kRate;
  NoteCache cache;
  for (size_t b = 0; b < plan.size(); ++b) {
    const Bar& bar = plan[b];
    const int at = static_cast<int>(b) * BarFrames(_style);
    const char* line = bar.inPart % 4 == 3 ? bar.lines->answer : bar.lines->melody;
    const Lead voice = bar.part == MusicPart::Bridge ? _style.bridgeLead : _style.lead;
    int octave = 0;
    float gain = 0.5f;
    bool sparse = false;
    if (bar.part == MusicPart::Opening) {
      // A hint of the theme in the second half of the opening, low and on the strong beats.
      if (bar.inPart < bar.partBars / 2) continue;
      octave = -12;
      gain = 0.3f;
      sparse = true;
    } else if (bar.part == MusicPart::Variation && bar.inPart >= bar.partBars / 2) {
      octave = 12;  // the second half of the variation climbs
    } else if (bar.part == MusicPart::Return && bar.inPart == bar.partBars - 1) {
      octave = 12;  // the last bar leans into the repeat
    }
    for (int s = 0; s < kSteps; ++s) {
      const char c = line[s];
      if (c < '0' || c > '9') continue;
      if (sparse && s % 8 != 0) continue;
      int held = HeldSteps(line, s);
      if (sparse) held = 6;
      const int note = _style.key + _style.leadOctave + octave + ChordStep(_style, bar.chord, c - '0');
      const Samples& sound = cache.Get(static_cast<int>(voice), note, held, [&] {
        return LeadNote(voice, Midi(static_cast<float>(note)), static_cast<float>(held * stepSeconds),
                        static_cast<uint32_t>(note + 100));
      });
      AddWrapped(loop, sound, at + s * step, gain);
    }
  }
  // Dotted-eighth echoes, wrapped, thicken the line without blurring the loop point.
  EchoWrapped(loop, 3 * step, 0.35f, 2);
  Normalize(loop, kLeadPeak);
  return loop;
}

bool Valid(MusicID _id) { return static_cast<int>(_id) >= 0 && static_cast<int>(_id) < kMusicCount; }

}  // namespace

std::vector<MusicSection> MusicSections(MusicID _id) {
  if (!Valid(_id)) return {};
  const TrackStyle& style = kStyles[static_cast<int>(_id)];
  std::vector<MusicSection> sections;
  int start = 0;
  for (int p = 0; p < 5; ++p) {
    const int frames = style.bars[static_cast<size_t>(p)] * BarFrames(style);
    sections.push_back({static_cast<MusicPart>(p), start, frames});
    start += frames;
  }
  return sections;
}

Samples MakeMusicLayer(MusicID _id, int _layer) {
  if (!Valid(_id)) return {};
  const int world = static_cast<int>(_id);
  const TrackStyle& style = kStyles[world];
  switch (_layer) {
    case 0:
      return BaseLayer(style);
    case 1:
      return RhythmLayer(style, world);
    case 2:
      return LeadLayer(style);
    default:
      return {};
  }
}

std::vector<Samples> MakeMusicLayers(MusicID _id) {
  if (!Valid(_id)) return {};
  std::vector<Samples> layers;
  for (int j = 0; j < kMusicLayers; ++j) layers.push_back(MakeMusicLayer(_id, j));
  return layers;
}

}  // namespace df::sound
