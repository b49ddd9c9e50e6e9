/*
 * Synthesises each sound effect from code, with no recorded audio. One switch maps an id to a
 * recipe: small builders render tones and filtered noise, the recipe mixes them at frame offsets,
 * and a finishing step sets the peak and fades the edges. Gains inside a recipe are therefore only
 * relative to each other, and loudness is decided by the peak given at the end. No state is kept
 * between calls. Noise seeds are written out in the recipes, so layers and variants differ by seed
 * and not by chance.
 */
#include "content/sound/EffectBank.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "content/sound/Patterns.h"
#include "platform/base/Random.h"

namespace df::sound {

namespace {

// Effect peaks: loud enough to read over the music, quiet enough to stack a few.
constexpr float kSoft = 0.3f;
// The default peak of One; a recipe names kSoft or kLoud only when it departs from this.
constexpr float kNormal = 0.42f;
constexpr float kLoud = 0.5f;

/// Ends every effect cleanly at its normal level.
Samples FinishEffect(Samples _s, float _peak) {
  // Levels first, fades second: the 1 ms fade-in and 4 ms fade-out bring the ends down from the
  // final level, so a layer cut off mid-wave does not click.
  Normalize(_s, _peak);
  FadeEdges(_s, 0.001f, 0.004f);
  return _s;
}

/// A pure ringing tone with its octave, for chimes.
Samples Chime(float _freq, float _seconds) {
  // Sustain is zero, so the decay alone shapes the ring and _seconds sets both the length and how
  // fast it dies.
  Samples s = Render({.freq = _freq, .seconds = _seconds,
                      .env = {.attack = 0.003f, .decay = _seconds, .sustain = 0.0f, .release = 0.05f}});
  // The octave is quieter and lasts 60% as long, so the chime starts bright and ends on the plain
  // fundamental.
  Add(s, Render({.freq = _freq * 2.0f, .seconds = _seconds * 0.6f, .amp = 0.35f,
                 .env = {.attack = 0.003f, .decay = _seconds * 0.5f, .sustain = 0.0f, .release = 0.03f}}),
      0);
  return s;
}

/// Notes played one after another, each _step seconds after the last, all ringing on.
template <class Voice>
Samples Arpeggio(std::initializer_list<float> _notes, float _step, Voice _voice) {
  // Starts empty and grows as notes are added, so the length follows from the last notes and their
  // ring.
  Samples out;
  int k = 0;
  for (float note : _notes) {
    // The voice gets the frequency in Hz, already converted from the note number, and the index k.
    // With a step of 0.07 four notes start at 0, 0.07, 0.14 and 0.21 s. Voices overlap at full
    // gain, and the final levelling takes care of the sum.
    Add(out, _voice(Midi(note), k), Frames(_step * static_cast<float>(k)), 1.0f);
    ++k;
  }
  return out;
}

/// A low body hit that drops in pitch.
Samples Thud(float _freq, float _seconds = 0.35f) {
  // The pitch falls from 1.8 to 0.6 times _freq, so _freq is a middle value and not the starting
  // pitch: Thud(70) slides from 126 to 42 Hz.
  Samples s = Render({.freq = _freq * 1.8f, .glideTo = _freq * 0.6f, .seconds = _seconds,
                      .env = {.attack = 0.002f, .decay = _seconds * 0.6f, .sustain = 0.0f, .release = 0.05f}});
  // A short dull noise gives the hit its contact. The seed is fixed, so each thud shares the same
  // attack and differs in pitch and length only.
  Samples n = Noise(0.06, 301);
  LowPass(n, 900.0f);
  ApplyDecay(n, 0.001f, 0.02f);
  Add(s, n, 0, 0.5f);
  return s;
}

/// Struck metal: inharmonic partials that ring and fade, over a noise strike.
Samples Clang(float _freq, float _seconds, uint32_t _seed) {
  Samples out = Silence(_seconds);
  // The ratios avoid whole numbers on purpose: whole multiples would fuse into one musical note
  // instead of sounding like metal.
  const float ratios[] = {1.0f, 2.76f, 5.40f, 8.93f};
  const float amps[] = {1.0f, 0.6f, 0.35f, 0.2f};
  for (int i = 0; i < 4; ++i) {
    // The envelope is held flat at full sustain, because ApplyDecay below gives the partial its
    // real shape.
    Samples p = Render({.freq = _freq * ratios[i], .seconds = _seconds,
                        .env = {.attack = 0.001f, .decay = 0.01f, .sustain = 1.0f, .release = 0.02f}});
    // Higher partials die sooner. For a 0.7 s clang the decay values are about 0.245, 0.123, 0.082
    // and 0.061 s, so the bright part goes first and the low ring remains.
    ApplyDecay(p, 0.001f, _seconds * 0.35f / (1.0f + static_cast<float>(i)));
    Add(out, p, 0, amps[i]);
  }
  // The strike is filtered around four times _freq, so it follows the pitch of the metal, and it
  // takes the caller's seed so that clangs can differ.
  Samples strike = Noise(0.04, _seed);
  BandPass(strike, _freq * 4.0f, 1.5f);
  ApplyDecay(strike, 0.0005f, 0.01f);
  Add(out, strike, 0, 0.8f);
  return out;
}

/// Air moving past: band-passed noise sweeping from _from to _to Hz, swelling and fading.
Samples Whoosh(float _seconds, float _from, float _to, uint32_t _seed) {
  Samples s = Noise(_seconds, _seed);
  BandPassSweep(s, _from, _to, 1.4f);
  // Attack, decay and release are fractions that add up to the whole length, so the swell scales
  // with it: a 0.4 s whoosh rises for 0.16 s, settles for 0.08 s and fades for 0.16 s.
  ApplyAdsr(s, {.attack = _seconds * 0.4f, .decay = _seconds * 0.2f, .sustain = 0.6f, .release = _seconds * 0.4f});
  return s;
}

/// Something wet hitting something: a dull slap, a spray and a bubble.
Samples Splat(float _size, uint32_t _seed) {
  // _size stretches lengths and not pitch, so a bigger splat is a longer one. The slap uses _seed
  // and the spray _seed + 1, which keeps the two noises from being copies of each other.
  Samples s = Noise(0.3 * _size, _seed);
  BandPass(s, 650.0f, 1.0f);
  ApplyDecay(s, 0.001f, 0.06f * _size);
  Samples spray = Noise(0.25 * _size, _seed + 1);
  HighPass(spray, 2500.0f);
  ApplyDecay(spray, 0.003f, 0.05f * _size);
  // The spray starts 10 ms after the slap, so it is heard as thrown up by the hit.
  Add(s, spray, Frames(0.01), 0.4f);
  Add(s, Render({.freq = 180.0f, .glideTo = 70.0f, .seconds = 0.15f * _size,
                 .env = {.attack = 0.002f, .decay = 0.1f, .sustain = 0.0f, .release = 0.03f}}),
      0, 0.7f);
  return s;
}

/// Paper moving: crackling grains of band-passed noise, thickening or thinning.
Samples Rustle(float _seconds, bool _rising, uint32_t _seed) {
  Samples s = Noise(_seconds, _seed);
  BandPass(s, 3200.0f, 0.8f);
  Samples grains = Noise(_seconds, _seed + 7);
  LowPass(grains, 25.0f);  // a slowly wandering level: the crackle of the sheet
  // The low-pass leaves only a faint signal, so it is brought back to a peak of 1 before it is
  // used as a level.
  Normalize(grains, 1.0f);
  // Scales each sample by a factor between 0.35 and 1, so the paper never falls fully silent
  // between crackles. Both buffers must have the same length, which holds because both come from
  // Noise with the same _seconds.
  for (size_t i = 0; i < s.size(); ++i) s[i] *= 0.35f + 0.65f * std::abs(grains[i]);
  if (_rising) {
    ApplyAdsr(s, {.attack = _seconds * 0.7f, .decay = 0.01f, .sustain = 1.0f, .release = _seconds * 0.25f});
  } else {
    ApplyAdsr(s, {.attack = 0.01f, .decay = _seconds * 0.5f, .sustain = 0.5f, .release = _seconds * 0.5f});
  }
  // The sweep runs upwards when rising and downwards otherwise, so the direction is heard in pitch
  // as well as in loudness.
  Samples sweep = Whoosh(_seconds, _rising ? 700.0f : 2000.0f, _rising ? 2200.0f : 600.0f, _seed + 3);
  Add(s, sweep, 0, 0.5f);
  return s;
}

/// An insect buzz: a fluttering saw through a nasal band.
Samples Buzz(float _freq, float _seconds, uint32_t _seed) {
  // The seed also picks the flutter rates, so insects layered together drift apart. Seeds 301, 302
  // and 303 give vibratos of 23, 24 and 25 Hz and tremolos of 12, 13 and 14 Hz.
  Samples s = Render({.freq = _freq, .seconds = _seconds, .wave = Wave::Saw,
                      .env = {.attack = 0.05f, .decay = 0.1f, .sustain = 1.0f, .release = 0.08f},
                      .vibratoHz = 23.0f + static_cast<float>(_seed % 7), .vibratoCents = 60.0f,
                      .detuneCents = 30.0f});
  BandPass(s, _freq * 5.0f, 1.2f);
  Tremolo(s, 11.0f + static_cast<float>(_seed % 5), 0.5f);
  return s;
}

// Two quick pulse notes five semitones apart, the second ringing on. _transpose shifts both in
// semitones, so the interval stays the same at any pitch.
Samples Coin(float _transpose) {
  Samples s = Render({.freq = Midi(83.0f + _transpose), .seconds = 0.07f, .wave = Wave::Pulse, .pulseWidth = 0.4f,
                      .env = {.attack = 0.001f, .decay = 0.05f, .sustain = 0.8f, .release = 0.005f}});
  Samples second = Render({.freq = Midi(88.0f + _transpose), .seconds = 0.3f, .wave = Wave::Pulse,
                           .pulseWidth = 0.4f,
                           .env = {.attack = 0.001f, .decay = 0.28f, .sustain = 0.0f, .release = 0.02f}});
  // Enters 5 ms before the first note's 0.07 s are over, during its release, so the pair runs
  // together without a gap.
  Add(s, second, Frames(0.065), 1.0f);
  LowPass(s, 6000.0f);
  return s;
}

// Four footfalls, each a filtered noise burst over a low knock, with a small splash added when
// _wet. The seed varies the noise, the knock pitch and the timing, so one seed makes one variant
// of the walk.
Samples Steps(uint32_t _seed, bool _wet) {
  Samples out;
  RandomGenerator r(_seed);
  for (int k = 0; k < 4; ++k) {
    // Multiplying by ten leaves each variant its own block of seeds: variant 4 uses 40 to 43 here
    // and 45 to 49 for its splashes, and variant 5 starts at 50.
    Samples step = Noise(0.09, _seed * 10 + static_cast<uint32_t>(k));
    LowPass(step, _wet ? 1400.0f : 700.0f);
    ApplyDecay(step, 0.003f, 0.025f);
    Add(step, Knock(100.0f + r.Range(0.0f, 30.0f)), 0, 0.6f);
    if (_wet) Add(step, Splat(0.5f, _seed * 10 + 5 + static_cast<uint32_t>(k)), Frames(0.01), 0.6f);
    // Every second step is softer, which makes the row sound like a left and a right foot.
    const float gain = k % 2 == 0 ? 1.0f : 0.75f;
    // Steps are 0.17 s apart and up to 20 ms late, so gaps stay between 0.15 and 0.19 s: uneven
    // enough to sound walked, never enough to swap two steps.
    Add(out, step, Frames(0.17 * k + r.Range(0.0f, 0.02f)), gain);
  }
  return out;
}

// A pitched knock with a 30 ms scrape of grit and a faint low thump. Callers vary _freq and _seed
// together to get taps that do not repeat exactly.
Samples Stone(float _freq, uint32_t _seed) {
  Samples s = Knock(_freq);
  Samples grit = Noise(0.03, _seed);
  BandPass(grit, 2600.0f, 1.5f);
  ApplyDecay(grit, 0.0005f, 0.006f);
  Add(s, grit, 0, 0.8f);
  Add(s, Thud(160.0f, 0.1f), 0, 0.4f);
  return s;
}

/// A brass-like stab or swell: saws opening up through a low-pass.
Samples Brass(std::initializer_list<float> _notes, float _seconds, float _attack) {
  Samples out;
  for (float note : _notes) {
    // Each note is added at full gain, so a four-note chord comes out stronger than a three-note
    // one before levelling. Keep that in mind when adding notes to a chord mixed with other
    // layers.
    Add(out, Render({.freq = Midi(note), .seconds = _seconds, .wave = Wave::Saw,
                     .env = {.attack = _attack, .decay = 0.2f, .sustain = 0.75f, .release = 0.15f},
                     .vibratoHz = 5.0f, .vibratoCents = 5.0f, .detuneCents = 6.0f, .lowpass = 600.0f,
                     .lowpassTo = 2600.0f}),
        0, 1.0f);
  }
  return out;
}

// The falling sweep that opens the blade effects. It lasts 0.2 s, and the recipes place their hit
// at 0.18 s, when the air has almost faded.
Samples BladeSwish(uint32_t _seed) { return Whoosh(0.2f, 4500.0f, 700.0f, _seed); }

// Metal giving way: a low clang with distorted noise over it. _size lengthens both parts and
// leaves the pitch alone.
Samples Crunch(float _size, uint32_t _seed) {
  Samples s = Clang(220.0f, 0.5f * _size, _seed);
  Samples grind = Noise(0.25 * _size, _seed + 1);
  BandPass(grind, 1800.0f, 0.9f);
  // Drive comes before the decay, so the noise is distorted evenly along its length and only its
  // level falls afterwards.
  Drive(grind, 4.0f);
  ApplyDecay(grind, 0.001f, 0.07f * _size);
  Add(s, grind, 0, 0.7f);
  return s;
}

// Scatters _count tiny high clicks at random times and levels over _seconds. Each click has its
// own seed, counted up from _seed.
Samples Sparks(float _seconds, int _count, uint32_t _seed) {
  Samples out = Silence(_seconds);
  RandomGenerator r(_seed);
  for (int k = 0; k < _count; ++k) {
    Samples spark = Noise(0.015, _seed + static_cast<uint32_t>(k));
    HighPass(spark, 5000.0f);
    ApplyDecay(spark, 0.0005f, 0.003f);
    // Starts stop at 90% of the length, so a 15 ms spark fits before the end: in 0.3 s the latest
    // one starts at 0.27 s and is over by 0.285 s. That holds for lengths above 0.15 s; below it a
    // spark could wrap to the start.
    AddWrapped(out, spark, Frames(r.Range(0.0f, _seconds * 0.9f)), r.Range(0.3f, 1.0f));
  }
  return out;
}

// A square wave gliding from _from to _to Hz. The fast, wide vibrato of 40 Hz and 250 cents is
// what turns a plain glide into an electric rasp.
Samples Zap(float _from, float _to, float _seconds) {
  Samples s = Render({.freq = _from, .glideTo = _to, .seconds = _seconds, .wave = Wave::Square,
                      .env = {.attack = 0.002f, .decay = _seconds * 0.5f, .sustain = 0.4f, .release = _seconds * 0.3f},
                      .vibratoHz = 40.0f, .vibratoCents = 250.0f, .lowpass = 5000.0f});
  Drive(s, 2.0f);
  return s;
}

// An explosion in two layers: noise whose low-pass closes from 5000 to 150 Hz, so the crack dulls
// into a rumble, and a sine falling from 90 to 28 Hz for the weight.
Samples Boom(float _seconds, uint32_t _seed) {
  Samples n = Noise(_seconds, _seed);
  LowPassSweep(n, 5000.0f, 150.0f);
  ApplyDecay(n, 0.002f, _seconds * 0.3f);
  Add(n, Render({.freq = 90.0f, .glideTo = 28.0f, .seconds = _seconds * 0.8f,
                 .env = {.attack = 0.002f, .decay = _seconds * 0.6f, .sustain = 0.0f, .release = 0.1f}}),
      0, 1.2f);
  return n;
}

// Wraps a finished sound as the only variant of its effect. Recipes with several variants call
// FinishEffect on each one instead.
std::vector<Samples> One(Samples _s, float _peak = kNormal) { return {FinishEffect(std::move(_s), _peak)}; }

// Builds the variants for one id. In most recipes the first layer sets the base at full gain, and
// later layers are mixed in with an offset and a relative gain before the one levelling at the
// end.
std::vector<Samples> Effect(SFXID _id) {
  auto bell = [](float f, int) { return Chime(f, 0.6f); };
  switch (_id) {
    case SFXID::FAITH_BUY: {
      Samples s = Arpeggio({72, 76, 79, 84}, 0.07f, bell);
      // A soft chord on the first three chime notes. Its 0.15 s attack lets the chimes strike
      // first and the chord swell in beneath them.
      for (float n : {72.0f, 76.0f, 79.0f}) {
        Add(s, Render({.freq = Midi(n), .seconds = 0.9f, .wave = Wave::Triangle,
                       .env = {.attack = 0.15f, .decay = 0.3f, .sustain = 0.6f, .release = 0.35f},
                       .vibratoHz = 5.0f, .vibratoCents = 10.0f, .detuneCents = 8.0f}),
            0, 0.4f);
      }
      return One(s);
    }
    case SFXID::FEAR_BUY: {
      Samples s = Clang(180.0f, 0.7f, 11);
      Add(s, Brass({45, 48, 52}, 0.7f, 0.01f), 0, 0.5f);
      return One(s);
    }
    case SFXID::FORTUNE_BUY: {
      Samples s = Knock(900.0f);
      Add(s, Bell(Midi(91), 0.8f, 2.0f, 1.2f), Frames(0.06), 0.8f);
      // Three coins at 0.15, 0.22 and 0.29 s, each two semitones above the last.
      for (int k = 0; k < 3; ++k) Add(s, Coin(static_cast<float>(k) * 2.0f), Frames(0.15 + 0.07 * k), 0.35f);
      return One(s);
    }
    case SFXID::FAITH_LEVELUP:
      return One(Arpeggio({67, 71, 74, 79, 83}, 0.06f, [](float f, int) { return Bell(f, 0.7f, 2.0f, 1.0f); }));
    case SFXID::FEAR_LEVELUP: {
      Samples s = Thud(70.0f);
      Add(s, Arpeggio({45, 48, 52, 57, 60}, 0.07f, [](float f, int) {
            return Render({.freq = f, .seconds = 0.35f, .wave = Wave::Square,
                           .env = {.attack = 0.003f, .decay = 0.2f, .sustain = 0.3f, .release = 0.1f},
                           .lowpass = 2500.0f, .lowpassTo = 900.0f});
          }), 0, 0.6f);
      return One(s);
    }
    case SFXID::FORTUNE_LEVELUP: {
      // This voice ignores the frequency and transposes by index: 0, 3, 6 and 9 semitones. The
      // listed notes only set how many coins there are, so changing their values has no effect
      // here.
      Samples s = Arpeggio({76, 79, 83, 88}, 0.07f, [](float, int k) { return Coin(static_cast<float>(k) * 3.0f); });
      // Uses the same count and step as the coins above, so each coin lands on a melody note.
      // Change both together.
      Add(s, Arpeggio({64, 67, 71, 76}, 0.07f, [](float f, int) {
            return Render({.freq = f, .seconds = 0.4f, .wave = Wave::Triangle,
                           .env = {.attack = 0.003f, .decay = 0.3f, .sustain = 0.2f, .release = 0.1f}});
          }), 0, 0.5f);
      return One(s);
    }
    case SFXID::MINION_STEPS:
      // Three variants that differ by seed alone; the wet steps further down continue with seeds 4
      // to 6.
      return {FinishEffect(Steps(1, false), kSoft), FinishEffect(Steps(2, false), kSoft), FinishEffect(Steps(3, false), kSoft)};
    case SFXID::MINION_TAP_SOUL: {
      Samples s = Render({.freq = 880.0f, .glideTo = 1320.0f, .seconds = 0.3f,
                          .env = {.attack = 0.005f, .decay = 0.25f, .sustain = 0.0f, .release = 0.05f}});
      Add(s, Whoosh(0.3f, 2000.0f, 5000.0f, 71), 0, 0.3f);
      return One(s);
    }
    case SFXID::MINION_TAP_STONE:
      return {FinishEffect(Stone(780.0f, 81), kNormal), FinishEffect(Stone(860.0f, 82), kNormal), FinishEffect(Stone(720.0f, 83), kNormal)};
    case SFXID::MINION_BURNING: {
      Samples s = Noise(0.9, 91);
      LowPass(s, 500.0f);
      ApplyAdsr(s, {.attack = 0.1f, .decay = 0.3f, .sustain = 0.6f, .release = 0.4f});
      Add(s, Sparks(0.9f, 26, 92), 0, 1.2f);
      Add(s, Whoosh(0.6f, 300.0f, 1500.0f, 93), 0, 0.6f);
      return One(s);
    }
    case SFXID::MINION_DROP_FAITH:
      return One(Arpeggio({76, 83}, 0.09f, [](float f, int) { return Bell(f, 0.5f, 2.0f, 0.8f); }), kSoft);
    case SFXID::MINION_DROP_FEAR: {
      Samples s = Thud(80.0f, 0.4f);
      Add(s, Brass({40, 41}, 0.45f, 0.005f), 0, 0.3f);
      return One(s);
    }
    case SFXID::MINION_DROP_FORTUNE: {
      Samples s = Clang(2100.0f, 0.25f, 121);
      Add(s, Clang(2350.0f, 0.2f, 122), Frames(0.11), 0.5f);
      Add(s, Clang(2250.0f, 0.12f, 123), Frames(0.18), 0.25f);
      return One(s, kSoft);
    }
    case SFXID::SEER_DISPENSE_BALL: {
      Samples s = Knock(300.0f);
      for (int k = 0; k < 8; ++k) {
        // The ticks speed up as they climb: the gap shrinks from 48 ms to 24 ms, and the last tick
        // falls at 0.372 s, ahead of the chime at 0.5 s. The squared term overtakes after k = 12,
        // so many more ticks would start to move back in time.
        Add(s, Knock(1300.0f + 60.0f * static_cast<float>(k)), Frames(0.12 + 0.05 * k - 0.002 * k * k), 0.25f);
      }
      Add(s, Chime(1760.0f, 0.4f), Frames(0.5), 0.5f);
      return One(s);
    }
    case SFXID::FAITH_TRUCK_COMPLETE: {
      Samples s = Brass({60, 64, 67}, 0.12f, 0.01f);
      // The stabs last 0.12 s and start 0.15 s apart, leaving 30 ms of silence before each new
      // chord so that the rhythm stays crisp.
      Add(s, Brass({60, 64, 67}, 0.12f, 0.01f), Frames(0.15), 1.0f);
      Add(s, Brass({60, 64, 67, 72}, 0.7f, 0.02f), Frames(0.3), 1.0f);
      return One(s);
    }
    case SFXID::FAITH_TRUCK_BEAM: {
      Samples s = Render({.freq = 400.0f, .glideTo = 1600.0f, .seconds = 1.0f,
                          .env = {.attack = 0.1f, .decay = 0.3f, .sustain = 0.7f, .release = 0.3f}, .detuneCents = 12.0f});
      Tremolo(s, 12.0f, 0.5f);
      Add(s, Sparks(1.0f, 30, 151), 0, 0.3f);
      return One(s, kSoft);
    }
    case SFXID::FEAR_MACHINE_CLOSE: {
      Samples s = Thud(55.0f, 0.5f);
      Add(s, Clang(140.0f, 1.0f, 161), 0, 0.7f);
      return One(s, kLoud);
    }
    case SFXID::STAGE_SELECT_TAP: {
      Samples s = Knock(1200.0f);
      Add(s, Render({.freq = 1000.0f, .seconds = 0.06f, .env = {.attack = 0.001f, .decay = 0.05f, .sustain = 0.0f,
                                                                 .release = 0.01f}}),
          0, 0.4f);
      return One(s, kSoft);
    }
    case SFXID::STAGE_INTRO: {
      Samples s = Boom(0.9f, 181);
      // The slow 0.4 s attack brings the chord to full level at about 0.45 s, while the boom is
      // already dying away.
      Add(s, Brass({38, 45, 50, 53}, 1.6f, 0.4f), Frames(0.05), 0.6f);
      return One(s);
    }
    case SFXID::WORLD_SWIPE:
      return One(Whoosh(0.4f, 400.0f, 3000.0f, 191), kSoft);
    case SFXID::SOUL_COLLECTED: {
      Samples s = Arpeggio({84, 88, 91, 96}, 0.045f, [](float f, int) { return Bell(f, 0.5f, 2.0f, 0.6f); });
      Add(s, Whoosh(0.5f, 3000.0f, 6000.0f, 201), 0, 0.25f);
      return One(s);
    }
    case SFXID::COIN_COLLECTED:
      // The same coin at three pitches, up two semitones and down one, so that quick pickups do
      // not sound mechanical.
      return {FinishEffect(Coin(0.0f), kSoft), FinishEffect(Coin(2.0f), kSoft), FinishEffect(Coin(-1.0f), kSoft)};
    case SFXID::PARCHMENT_APPEAR:
      return One(Rustle(0.5f, true, 221), kSoft);
    case SFXID::PARCHMENT_DISAPPEAR:
      return One(Rustle(0.35f, false, 231), kSoft);
    case SFXID::BUTTON: {
      Samples s = Render({.freq = 620.0f, .glideTo = 320.0f, .seconds = 0.05f,
                          .env = {.attack = 0.001f, .decay = 0.04f, .sustain = 0.0f, .release = 0.01f}});
      Samples click = Noise(0.008, 241);
      HighPass(click, 3000.0f);
      Add(s, click, 0, 0.3f);
      return One(s, kSoft);
    }
    case SFXID::VICTORY_GOLD: {
      Samples s = Arpeggio({60, 64, 67}, 0.12f, [](float f, int) {
        Samples n = Render({.freq = f, .seconds = 0.14f, .wave = Wave::Saw,
                            .env = {.attack = 0.01f, .decay = 0.1f, .sustain = 0.7f, .release = 0.04f},
                            .lowpass = 2500.0f});
        return n;
      });
      // Lands at 0.36 s, one 0.12 s step after the third note, so the chord takes the fourth beat
      // of the run. Moving the step means moving this too.
      Add(s, Brass({72, 76, 79, 84}, 1.2f, 0.03f), Frames(0.36), 1.0f);
      Add(s, Arpeggio({96, 91, 88, 96}, 0.1f, [](float f, int) { return Bell(f, 0.6f, 2.0f, 0.6f); }), Frames(0.5), 0.4f);
      return One(s);
    }
    case SFXID::VICTORY_SILVER: {
      Samples s = Arpeggio({60, 64, 67}, 0.12f, [](float f, int) { return Chime(f, 0.3f); });
      Add(s, Brass({67, 72, 76}, 0.9f, 0.04f), Frames(0.36), 0.8f);
      return One(s);
    }
    case SFXID::VICTORY_BRONZE: {
      Samples s = Brass({65, 69, 72}, 0.45f, 0.03f);
      Add(s, Brass({60, 64, 67}, 0.6f, 0.03f), Frames(0.45), 1.0f);
      return One(s);
    }
    case SFXID::DEFEAT: {
      Samples s;
      const float notes[] = {58, 57, 56};
      for (int k = 0; k < 3; ++k) {
        // Three notes falling by a semitone, 0.33 s long and 0.36 s apart. The filter opens on
        // each, giving it a wah.
        Add(s, Render({.freq = Midi(notes[k]), .seconds = 0.33f, .wave = Wave::Saw,
                       .env = {.attack = 0.03f, .decay = 0.1f, .sustain = 0.8f, .release = 0.08f},
                       .lowpass = 500.0f, .lowpassTo = 1600.0f}),
            Frames(0.36 * k), 1.0f);
      }
      // Starts at 1.08 s, the next place in the 0.36 s rhythm, and slides down a last semitone
      // while the filter closes instead of opening.
      Add(s, Render({.freq = Midi(55), .glideTo = Midi(54), .seconds = 1.0f, .wave = Wave::Saw,
                     .env = {.attack = 0.03f, .decay = 0.2f, .sustain = 0.8f, .release = 0.4f},
                     .vibratoHz = 5.0f, .vibratoCents = 35.0f, .lowpass = 1800.0f, .lowpassTo = 400.0f}),
          Frames(1.08), 1.0f);
      return One(s);
    }
    case SFXID::MINION_STEPS_BLOODRAIN:
      return {FinishEffect(Steps(4, true), kSoft), FinishEffect(Steps(5, true), kSoft), FinishEffect(Steps(6, true), kSoft)};
    case SFXID::MINION_SWARMED_FLIES: {
      Samples s = Buzz(190.0f, 1.0f, 301);
      // The later insects are also shorter, so the three join one by one yet end almost together,
      // at 1.0, 0.98 and 0.95 s.
      Add(s, Buzz(235.0f, 0.9f, 302), Frames(0.08), 0.8f);
      Add(s, Buzz(270.0f, 0.8f, 303), Frames(0.15), 0.6f);
      return One(s, kSoft);
    }
    case SFXID::MINION_DEATH_BY_FLIES: {
      Samples s = Buzz(210.0f, 0.6f, 311);
      Add(s, Buzz(250.0f, 0.6f, 312), 0, 0.8f);
      // The falling cry comes in at 0.5 s, over the last 0.1 s of the buzzing.
      Add(s, Render({.freq = 900.0f, .glideTo = 200.0f, .seconds = 0.5f, .wave = Wave::Triangle,
                     .env = {.attack = 0.02f, .decay = 0.3f, .sustain = 0.4f, .release = 0.15f},
                     .vibratoHz = 9.0f, .vibratoCents = 40.0f}),
          Frames(0.5), 0.8f);
      return One(s);
    }
    case SFXID::MINION_SWALLOWED_BY_DARKNESS: {
      Samples s = Render({.freq = 200.0f, .glideTo = 40.0f, .seconds = 1.3f, .wave = Wave::Saw,
                          .env = {.attack = 0.05f, .decay = 0.5f, .sustain = 0.6f, .release = 0.5f},
                          .detuneCents = 20.0f, .lowpass = 900.0f, .lowpassTo = 150.0f});
      Samples rumble = Noise(1.3, 321);
      LowPass(rumble, 200.0f);
      ApplyAdsr(rumble, {.attack = 0.3f, .decay = 0.4f, .sustain = 0.7f, .release = 0.5f});
      Add(s, rumble, 0, 1.5f);
      // A short falling gulp, placed at 0.35 s so that it is heard within the long slide down.
      Add(s, Render({.freq = 300.0f, .glideTo = 80.0f, .seconds = 0.18f,
                     .env = {.attack = 0.005f, .decay = 0.12f, .sustain = 0.0f, .release = 0.05f}}),
          Frames(0.35), 0.7f);
      return One(s);
    }
    case SFXID::MINION_DRAG_END: {
      Samples s = Render({.freq = 500.0f, .glideTo = 240.0f, .seconds = 0.13f,
                          .env = {.attack = 0.003f, .decay = 0.1f, .sustain = 0.0f, .release = 0.03f}});
      Add(s, Thud(120.0f, 0.15f), Frames(0.02), 0.5f);
      return One(s, kSoft);
    }
    case SFXID::ROBOT_EXPLOSION: {
      Samples s = Render({.freq = 1200.0f, .seconds = 0.07f, .wave = Wave::Square,
                          .env = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.6f, .release = 0.01f},
                          .lowpass = 4000.0f});
      Add(s, Render({.freq = 900.0f, .seconds = 0.07f, .wave = Wave::Square,
                     .env = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.6f, .release = 0.01f},
                     .lowpass = 4000.0f}),
          Frames(0.09), 1.0f);
      // The beeps end at 0.07 and 0.16 s, and the boom follows at 0.18 s. Its gain of 2 makes it
      // set the peak, which pushes the beeps down when the mix is levelled.
      Add(s, Boom(1.1f, 341), Frames(0.18), 2.0f);
      Add(s, Sparks(0.8f, 20, 342), Frames(0.2), 0.8f);
      return One(s, kLoud);
    }
    case SFXID::ROBOT_EMP: {
      Samples s = Zap(2000.0f, 120.0f, 0.35f);
      Samples crackle = Noise(0.6, 351);
      BandPass(crackle, 3000.0f, 1.0f);
      Tremolo(crackle, 30.0f, 0.9f);
      ApplyDecay(crackle, 0.005f, 0.15f);
      Add(s, crackle, 0, 0.8f);
      return One(s);
    }
    case SFXID::METEOR_IMPACT: {
      Samples s = Render({.freq = 1800.0f, .glideTo = 300.0f, .seconds = 0.5f,
                          .env = {.attack = 0.2f, .decay = 0.1f, .sustain = 0.8f, .release = 0.05f}});
      // The first layer has no mixing gain of its own, so the falling whistle is turned down in
      // place before the impact is added at full level.
      Scale(s, 0.25f);
      Add(s, Boom(0.9f, 361), Frames(0.48), 1.0f);
      Add(s, Sparks(0.6f, 18, 362), Frames(0.55), 0.5f);
      return One(s, kLoud);
    }
    case SFXID::DARKNESS_DISPELLED: {
      Samples s = Whoosh(0.8f, 300.0f, 5000.0f, 371);
      // All four bells strike together at 0.3 s, close to the top of the whoosh, whose attack
      // takes 0.32 s.
      for (float n : {72.0f, 76.0f, 79.0f, 84.0f}) Add(s, Bell(Midi(n), 1.0f, 2.0f, 0.7f), Frames(0.3), 0.35f);
      return One(s);
    }
    case SFXID::GOLD_MEDAL_LOST:
      return One(Arpeggio({88, 84}, 0.15f, [](float f, int) { return Bell(f, 0.55f, 3.5f, 1.5f); }));
    case SFXID::SILVER_MEDAL_LOST:
      return One(Arpeggio({81, 79, 76}, 0.14f, [](float f, int) { return Bell(f, 0.55f, 3.5f, 1.8f); }));
    case SFXID::BRONZE_MEDAL_LOST: {
      Samples s = Arpeggio({69, 67, 64, 62}, 0.15f, [](float f, int) { return Bell(f, 0.6f, 3.5f, 2.2f); });
      // Falls together with the fourth and last bell, which also starts at 3 × 0.15 = 0.45 s.
      Add(s, Clang(260.0f, 0.6f, 411), Frames(0.45), 0.4f);
      return One(s);
    }
    case SFXID::BOOST_SUCCESS: {
      Samples s = Arpeggio({84, 91}, 0.06f, [](float f, int) {
        return Render({.freq = f, .seconds = 0.25f, .wave = Wave::Pulse, .pulseWidth = 0.3f,
                       .env = {.attack = 0.002f, .decay = 0.2f, .sustain = 0.0f, .release = 0.05f},
                       .lowpass = 5000.0f});
      });
      Add(s, Sparks(0.3f, 8, 421), Frames(0.05), 0.3f);
      return One(s, kSoft);
    }
    case SFXID::BOOST_FAIL:
      // A detune of 95 cents is almost a semitone, so the tone grates against itself.
      return One(Render({.freq = 110.0f, .seconds = 0.38f, .wave = Wave::Square,
                         .env = {.attack = 0.005f, .decay = 0.1f, .sustain = 0.8f, .release = 0.06f},
                         .detuneCents = 95.0f, .lowpass = 1200.0f}),
                 kSoft);
    case SFXID::FEAR_MACHINE_GORE: {
      Samples s = BladeSwish(441);
      Add(s, Thud(85.0f, 0.3f), Frames(0.18), 1.0f);
      // Ten milliseconds after the thud, so the blow is heard before the wet part.
      Add(s, Splat(1.0f, 442), Frames(0.19), 0.9f);
      return One(s);
    }
    case SFXID::FEAR_MACHINE_GORE_END: {
      Samples s = BladeSwish(451);
      Add(s, Thud(70.0f, 0.4f), Frames(0.18), 1.0f);
      Add(s, Splat(1.6f, 452), Frames(0.19), 1.0f);
      Add(s, Brass({38, 41, 45}, 0.8f, 0.01f), Frames(0.3), 0.45f);
      return One(s, kLoud);
    }
    case SFXID::FEAR_MACHINE_NO_GORE: {
      Samples s = BladeSwish(461);
      Add(s, Clang(300.0f, 0.5f, 462), Frames(0.18), 0.8f);
      return One(s);
    }
    case SFXID::FEAR_MACHINE_TERMINATOR: {
      Samples s = BladeSwish(471);
      Add(s, Crunch(1.0f, 472), Frames(0.18), 1.0f);
      Add(s, Sparks(0.5f, 16, 473), Frames(0.2), 0.6f);
      return One(s);
    }
    case SFXID::FEAR_MACHINE_TERMINATOR_END: {
      Samples s = BladeSwish(481);
      Add(s, Crunch(1.6f, 482), Frames(0.18), 1.0f);
      Add(s, Zap(1500.0f, 80.0f, 0.7f), Frames(0.3), 0.5f);
      return One(s, kLoud);
    }
    case SFXID::FEAR_MACHINE_CLOSE_INTRO: {
      Samples s;
      double t = 0.0;
      double gap = 0.12;
      // Knocks that quicken: each gap is 85% of the one before, down to a floor of 40 ms, so they
      // start at 0, 0.12, 0.222 s and so on. With these numbers the count ends the loop, the
      // fourteenth knock falling at about 0.78 s; the time limit matters only if the gaps are made
      // longer.
      for (int k = 0; k < 14 && t < 0.85; ++k) {
        Add(s, Knock((k % 2 == 0 ? 1500.0f : 1100.0f) * (1.0f + 0.02f * static_cast<float>(k))), Frames(t), 1.0f);
        t += gap;
        gap = std::max(0.04, gap * 0.85);
      }
      return One(s, kSoft);
    }
    default:
      return {};
  }
}

}  // namespace

// Renders afresh on each call and keeps nothing, so a caller that plays an effect often should
// hold on to the result.
std::vector<Samples> MakeEffect(SFXID _id) { return Effect(_id); }

}  // namespace df::sound
