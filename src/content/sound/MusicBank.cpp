#include "content/sound/MusicBank.h"

#include <array>
#include <cstring>

#include "content/sound/Patterns.h"

namespace df::sound {

namespace {

enum class Pad { Glass, Organ, Strings, Choir, Drone };
enum class Lead { Bell, SquarePluck, Pluck, SawLead, Grit };

/// The character of one world's track.
struct TrackStyle {
  Groove groove;
  int key;  ///< note number of the key's root (bass octave)
  std::array<Chord, 4> progression;  ///< one chord per bar
  Pad pad;
  Lead lead;
  const char* bass;   ///< per bar: 'x' root, 'o' octave, '5' fifth, '.' rest
  const char* kick;
  const char* snare;
  const char* hat;
  const char* perc;   ///< shaker or toms
  const char* melody; ///< per bar: chord tone digits, '-' holds, '.' rests
  float leadOctave;   ///< semitones above the key
};

// Dark keys and minor progressions, faster and harsher world by world.
const TrackStyle kStyles[kMusicCount] = {
    // MENU: D minor, slow; a glassy pad, a soft pulse, a bell that answers itself.
    {{84, 4}, 38, {{{0, true}, {-4, false}, {-7, true}, {-5, false}}}, Pad::Glass, Lead::Bell,
     "x.......o.......", "x.........x.....", "................", "..o...o...o...o.", "..o...x...o...o.",
     "0...2...4.3.2...", 24},
    // WORLD1: A minor; organ, steady beat, a square pluck.
    {{100, 4}, 45, {{{0, true}, {-4, false}, {-2, false}, {-5, true}}}, Pad::Organ, Lead::SquarePluck,
     "x...x.o.x...x.5.", "x.......x.......", "....x.......x...", "..x...x...x...x.", "................",
     "0.2.4.2.3.2.4.5.", 24},
    // WORLD2: E minor; strings, a busier groove, a plucked string with echoes.
    {{110, 4}, 40, {{{0, true}, {-4, false}, {-7, true}, {-1, false}}}, Pad::Strings, Lead::Pluck,
     "x..xo..xx..xo.5.", "x.....x...x.....", "....x.......x..o", "x.x.x.x.x.x.x.xo", "................",
     "4.3.2.0.2.3.4.2.", 24},
    // WORLD3: C minor; a choir, toms, a singing saw.
    {{120, 4}, 36, {{{0, true}, {-4, false}, {-7, true}, {-5, false}}}, Pad::Choir, Lead::SawLead,
     "x.x.o.x.x.x.o.5.", "x.....x.x.......", "....x.......x...", "xoxoxoxoxoxoxoxo", "..........o.o.x.",
     "3---2.4.5---4.2.", 24},
    // WORLD4: F# minor with the flat second; a drone, driving sixteenths, a gritty lead.
    {{132, 4}, 42, {{{0, true}, {1, false}, {0, true}, {-2, false}}}, Pad::Drone, Lead::Grit,
     "xxoxxxoxxxoxx5ox", "x...x...x...x.x.", "....x.......x..x", "xxoxxxoxxxoxxxox", "............o.o.",
     "0.3.2.4.3.2.0.5.", 24},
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

/// Steps until the next non-hold character of a bar pattern (a note's length in steps).
int HeldSteps(const char* _pattern, int _step) {
  const int length = static_cast<int>(std::strlen(_pattern));
  int steps = 1;
  while (_step + steps < length && _pattern[_step + steps] == '-') ++steps;
  return steps;
}

Samples BaseLayer(const TrackStyle& _style) {
  const Groove& g = _style.groove;
  Samples loop(static_cast<size_t>(g.LoopFrames()), 0.0f);
  const double stepSeconds = static_cast<double>(g.StepFrames()) / kRate;
  for (int bar = 0; bar < g.bars; ++bar) {
    const Chord& chord = _style.progression[static_cast<size_t>(bar % 4)];
    const int barStart = bar * g.BarFrames();
    // The pad rings a little into the next bar (and, from the last bar, into the first).
    const float padSeconds = static_cast<float>(16 * stepSeconds) + 0.3f;
    for (int tone = 0; tone < 3; ++tone) {
      const float freq = Midi(static_cast<float>(_style.key + 12 + chord.Tone(tone)));
      AddWrapped(loop, PadNote(_style.pad, freq, padSeconds), barStart, 0.3f);
    }
    for (int step = 0; step < 16; ++step) {
      const char c = _style.bass[step];
      if (c == '.' || c == '-') continue;
      int semis = chord.root;
      if (c == 'o') semis += 12;
      if (c == '5') semis += 7;
      const float seconds = static_cast<float>(HeldSteps(_style.bass, step) * stepSeconds * 0.9);
      AddWrapped(loop, BassNote(_style, Midi(static_cast<float>(_style.key + semis)), seconds,
                                static_cast<uint32_t>(bar * 16 + step)),
                 barStart + step * g.StepFrames(), 0.7f);
    }
  }
  Normalize(loop, kBasePeak);
  return loop;
}

Samples RhythmLayer(const TrackStyle& _style, int _world) {
  const Groove& g = _style.groove;
  Samples loop(static_cast<size_t>(g.LoopFrames()), 0.0f);
  const int step = g.StepFrames();
  const bool menu = _world == 0;
  Sequence(loop, Kick(menu ? 0.8f : 1.0f), _style.kick, step, menu ? 0.7f : 1.0f);
  Sequence(loop, _world == 3 ? Clap() : Snare(_world == 4 ? 1.2f : 1.0f), _style.snare, step, 0.7f);
  if (menu) {
    Sequence(loop, Shaker(), _style.hat, step, 0.5f);
    Sequence(loop, Knock(520.0f), _style.perc, step, 0.35f);
  } else {
    Sequence(loop, HiHat(false), _style.hat, step, 0.35f);
  }
  if (_world == 3) {
    Sequence(loop, Tom(150.0f), _style.perc, step, 0.6f);
  } else if (_world == 4) {
    Sequence(loop, Tom(110.0f), _style.perc, step, 0.7f);
  }
  // An open hat just before the loop comes round pushes into the repeat.
  if (!menu) AddWrapped(loop, HiHat(true), g.LoopFrames() - 2 * step, 0.3f);
  Normalize(loop, kRhythmPeak);
  return loop;
}

Samples LeadLayer(const TrackStyle& _style) {
  const Groove& g = _style.groove;
  Samples loop(static_cast<size_t>(g.LoopFrames()), 0.0f);
  const double stepSeconds = static_cast<double>(g.StepFrames()) / kRate;
  const int length = static_cast<int>(std::strlen(_style.melody));
  for (int bar = 0; bar < g.bars; ++bar) {
    const Chord& chord = _style.progression[static_cast<size_t>(bar % 4)];
    // The last bar climbs an octave: the phrase leans into its repeat.
    const float octave = bar == g.bars - 1 ? 12.0f : 0.0f;
    for (int step = 0; step < length && step < 16; ++step) {
      const char c = _style.melody[step];
      if (c < '0' || c > '9') continue;
      const float note = static_cast<float>(_style.key) + _style.leadOctave + octave +
                         static_cast<float>(chord.Tone(c - '0'));
      const float seconds = static_cast<float>(HeldSteps(_style.melody, step) * stepSeconds);
      AddWrapped(loop, LeadNote(_style.lead, Midi(note), seconds, static_cast<uint32_t>(bar * 16 + step + 100)),
                 bar * g.BarFrames() + step * g.StepFrames(), 0.5f);
    }
  }
  // Dotted-eighth echoes, wrapped, thicken the line without blurring the loop point.
  EchoWrapped(loop, 3 * g.StepFrames(), 0.35f, 2);
  Normalize(loop, kLeadPeak);
  return loop;
}

}  // namespace

std::vector<Samples> MakeMusicLayers(MusicID _id) {
  const int world = static_cast<int>(_id);
  if (world < 0 || world >= kMusicCount) return {};
  const TrackStyle& style = kStyles[world];
  return {BaseLayer(style), RhythmLayer(style, world), LeadLayer(style)};
}

}  // namespace df::sound
