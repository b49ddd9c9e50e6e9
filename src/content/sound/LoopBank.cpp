// The looping ambiences. Each is rendered a little longer than its loop and folded over itself
// (MakeSeamless); the tones and the tremolos in them complete whole cycles per loop, so the fold
// meets the same waveform it replaces.

#include <cmath>

#include "content/sound/EffectBank.h"
#include "content/sound/Patterns.h"
#include "platform/base/Random.h"

namespace df::sound {

namespace {

// Each layer that goes through FinishLoop must be rendered this much longer than the loop, or
// there is too little tail to fold.
constexpr double kFold = 0.4;  // seconds folded over the start of each loop
constexpr float kLoopPeak = 0.3f;

/// A frequency near _freq that completes whole cycles in _loopSeconds.
float Periodic(float _freq, double _loopSeconds) {
  // Rounds to whole cycles: 1.7 Hz over 3 s is 5.1 cycles, so it becomes 5 / 3, about 1.667 Hz. At
  // least one cycle is kept, so a very slow rate never turns into 0 Hz. _loopSeconds must be above
  // zero.
  return static_cast<float>(std::max(1.0, std::round(_freq * _loopSeconds)) / _loopSeconds);
}

/// A steady tone (no fade in or out) for a loop of _loopSeconds.
Samples Drone(float _freq, double _loopSeconds, Wave _wave = Wave::Sine, float _lowpass = 0.0f) {
  // Attack and release are half a millisecond, so the level is already steady where the fold
  // blends the two ends.
  return Render({.freq = Periodic(_freq, _loopSeconds), .seconds = static_cast<float>(_loopSeconds + kFold),
                 .wave = _wave, .env = {.attack = 0.0005f, .decay = 0.001f, .sustain = 1.0f, .release = 0.0005f},
                 .lowpass = _lowpass});
}

// Folds first and levels second, because mixing the tail into the start can change the peak.
Samples FinishLoop(Samples _s, float _peak = kLoopPeak) {
  MakeSeamless(_s, Frames(kFold));
  Normalize(_s, _peak);
  return _s;
}

// Two bands of noise over two faint low tones. In the 8 s loop the low band swells twice and the
// high band three times, so the gusts keep shifting against each other.
Samples Wind(double _seconds) {
  Samples low = Noise(_seconds + kFold, 501);
  BandPass(low, 400.0f, 0.7f);
  Tremolo(low, Periodic(0.25f, _seconds), 0.7f);
  Samples high = Noise(_seconds + kFold, 502);
  BandPass(high, 1300.0f, 2.5f);
  Tremolo(high, Periodic(0.375f, _seconds), 0.85f);
  Add(low, high, 0, 0.35f);
  Add(low, Drone(55.0f, _seconds), 0, 0.12f);
  Add(low, Drone(82.5f, _seconds), 0, 0.06f);
  LowPass(low, 2500.0f);  // distant: no hiss
  return FinishLoop(low, 0.25f);
}

// Fluttering air with a soft hum; the vibrato rate is made periodic too, so the pitch is at the
// same point of its swing at both ends.
Samples DragWhir(double _seconds) {
  Samples air = Noise(_seconds + kFold, 511);
  BandPass(air, 900.0f, 2.0f);
  Tremolo(air, Periodic(4.0f, _seconds), 0.5f);
  Samples hum = Render({.freq = Periodic(220.0f, _seconds), .seconds = static_cast<float>(_seconds + kFold),
                        .wave = Wave::Triangle,
                        .env = {.attack = 0.0005f, .decay = 0.001f, .sustain = 1.0f, .release = 0.0005f},
                        .vibratoHz = Periodic(3.0f, _seconds), .vibratoCents = 20.0f});
  Add(air, hum, 0, 0.3f);
  return FinishLoop(air, 0.22f);
}

// A bed of hiss and low patter is closed into a loop first, and single drops are scattered over it
// afterwards.
Samples Rain(double _seconds) {
  Samples hiss = Noise(_seconds + kFold, 521);
  HighPass(hiss, 2000.0f);
  LowPass(hiss, 7000.0f);
  Samples patter = Noise(_seconds + kFold, 522);
  LowPass(patter, 600.0f);
  Tremolo(patter, Periodic(1.5f, _seconds), 0.4f);
  Add(hiss, patter, 0, 0.8f);
  // Fixes the bed at a peak of 0.2, which gives the drop gains of 0.05 to 0.18 below a known level
  // to stand against.
  Samples loop = FinishLoop(hiss, 0.2f);
  // Drops land anywhere, wrapping round the loop.
  RandomGenerator r(523);
  for (int k = 0; k < 70; ++k) {
    const float f = r.Range(1500.0f, 3800.0f);
    Samples drop = Render({.freq = f, .glideTo = f * 0.7f, .seconds = 0.03f,
                           .env = {.attack = 0.001f, .decay = 0.02f, .sustain = 0.0f, .release = 0.008f}});
    AddWrapped(loop, drop, Frames(r.Range(0.0f, static_cast<float>(_seconds))), r.Range(0.05f, 0.18f));
  }
  // Levels again, since the drops have raised the peak by an unknown amount.
  Normalize(loop, kLoopPeak);
  return loop;
}

// Four detuned saws through one nasal band. Over 3 s their tremolos make 3, 5, 7 and 9 cycles, so
// the insects surge at different moments.
Samples Swarm(double _seconds) {
  Samples swarm = Silence(_seconds + kFold);
  const float voices[] = {180.0f, 213.0f, 247.0f, 281.0f};
  for (int i = 0; i < 4; ++i) {
    Samples buzz = Render({.freq = Periodic(voices[i], _seconds), .seconds = static_cast<float>(_seconds + kFold),
                           .wave = Wave::Saw,
                           .env = {.attack = 0.0005f, .decay = 0.001f, .sustain = 1.0f, .release = 0.0005f},
                           .vibratoHz = Periodic(7.0f + 1.4f * static_cast<float>(i), _seconds),
                           .vibratoCents = 45.0f, .detuneCents = 25.0f});
    Tremolo(buzz, Periodic(1.0f + 0.7f * static_cast<float>(i), _seconds), 0.6f);
    Add(swarm, buzz, 0, 1.0f);
  }
  BandPass(swarm, 1100.0f, 1.0f);
  return FinishLoop(swarm, 0.26f);
}

// Four sustained saw voices, whose tremolos make one to four cycles in the 4 s loop, with a very
// faint high whistle above.
Samples Choir(double _seconds) {
  Samples choir = Silence(_seconds + kFold);
  const float notes[] = {57.0f, 60.0f, 64.0f, 69.0f};
  for (int i = 0; i < 4; ++i) {
    Samples voice = Render({.freq = Periodic(Midi(notes[i]), _seconds), .seconds = static_cast<float>(_seconds + kFold),
                            .wave = Wave::Saw,
                            .env = {.attack = 0.0005f, .decay = 0.001f, .sustain = 1.0f, .release = 0.0005f},
                            .vibratoHz = Periodic(4.5f + 0.3f * static_cast<float>(i), _seconds),
                            .vibratoCents = 18.0f, .detuneCents = 8.0f});
    Tremolo(voice, Periodic(0.25f * static_cast<float>(i + 1), _seconds), 0.4f);
    Add(choir, voice, 0, 1.0f);
  }
  // Two vowel formants ("ah") shape the saws into voices.
  Samples second = choir;
  // The filters work in place, so the second formant needs the copy taken before this line.
  BandPass(choir, 700.0f, 3.0f);
  BandPass(second, 1150.0f, 4.0f);
  Add(choir, second, 0, 0.6f);
  Samples whistle = Drone(Midi(93.0f), _seconds);
  Tremolo(whistle, Periodic(0.5f, _seconds), 0.9f);
  Add(choir, whistle, 0, 0.04f);
  return FinishLoop(choir, 0.26f);
}

// Low tones and a slow rumble, looped first, then a heartbeat laid on top.
Samples Darkness(double _seconds) {
  Samples dark = Drone(41.25f, _seconds);
  Add(dark, Drone(55.0f, _seconds, Wave::Saw, 200.0f), 0, 0.5f);
  Samples rumble = Noise(_seconds + kFold, 531);
  LowPass(rumble, 150.0f);
  // The second pass makes the cut steeper, leaving only the deepest part of the noise.
  LowPass(rumble, 150.0f);
  Tremolo(rumble, Periodic(0.5f, _seconds), 0.6f);
  Add(dark, rumble, 0, 2.0f);
  Samples loop = FinishLoop(dark, 0.22f);
  // A slow heartbeat, lub-dub once a second.
  for (int beat = 0; beat < static_cast<int>(_seconds); ++beat) {
    Samples lub = Kick(0.55f);
    // Wrapping carries a beat's tail past the end back to the start. Whole-second loops keep the
    // pulse even across the seam.
    AddWrapped(loop, lub, Frames(beat), 0.5f);
    AddWrapped(loop, lub, Frames(beat + 0.2), 0.3f);
  }
  Normalize(loop, kLoopPeak);
  return loop;
}

}  // namespace

// The lengths are chosen here, and the builders fit their rates to them, so a new length may shift
// pitches and tremolos slightly.
Samples MakeLoop(LoopSFXID _id) {
  switch (_id) {
    case LoopSFXID::STAGE_BACKGROUND_NOISE:
      return Wind(8.0);
    case LoopSFXID::MINION_DRAG_LOOP:
      return DragWhir(2.0);
    case LoopSFXID::BLOOD_RAIN:
      return Rain(4.0);
    case LoopSFXID::DEADLY_FLIES:
      return Swarm(3.0);
    case LoopSFXID::FALSE_PROPHET:
      return Choir(4.0);
    case LoopSFXID::DARKNESS:
      return Darkness(4.0);
    default:
      return {};
  }
}

}  // namespace df::sound
