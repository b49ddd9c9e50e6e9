/*
 * Synthesises one-shot drum sounds and lays them out in time. The voices mix short pitched tones
 * with filtered noise, or use noise alone, and return a fresh buffer without shared state, so a
 * caller can render a hit once and mix it in many times. Sequence stamps such a hit into a loop
 * the caller has already sized, while Chord::Tone supplies pitch offsets and touches no audio.
 */
#include "content/sound/Patterns.h"

#include <cstring>

namespace df::sound {

Samples Kick(float _pitch) {
  Samples body = Render({.freq = 140.0f * _pitch,
                         .glideTo = 42.0f * _pitch,
                         .seconds = 0.32f,
                         .env = {.attack = 0.002f, .decay = 0.25f, .sustain = 0.0f, .release = 0.05f}});
  Samples click = Noise(0.012, 7);
  LowPass(click, 3000.0f);
  FadeEdges(click, 0.001f, 0.008f);
  Add(body, click, 0, 0.3f);
  // Runs after the mix so that tone and click die away together; the fade then follows to bring
  // the cut end down to silence.
  ApplyDecay(body, 0.002f, 0.12f);
  FadeEdges(body, 0.001f, 0.02f);
  return body;
}

Samples Snare(float _tone) {
  Samples noise = Noise(0.22, 11);
  HighPass(noise, 900.0f);
  LowPass(noise, 7000.0f);
  ApplyDecay(noise, 0.001f, 0.06f);
  Samples body = Render({.freq = 200.0f * _tone, .glideTo = 160.0f * _tone, .seconds = 0.12f, .wave = Wave::Triangle,
                         .env = {.attack = 0.001f, .decay = 0.08f, .sustain = 0.0f, .release = 0.03f}});
  // The tone joins after the filters, since the 900 Hz high-pass would strip most of its 200 to
  // 160 Hz glide.
  Add(noise, body, 0, 0.6f);
  FadeEdges(noise, 0.001f, 0.02f);
  return noise;
}

Samples Clap() {
  Samples out = Silence(0.2);
  // Bursts start at 0, 11 and 22 ms; the last, 160 ms long, forms the tail and ends at 182 ms,
  // inside the 200 ms buffer.
  for (int k = 0; k < 3; ++k) {
    Samples burst = Noise(k == 2 ? 0.16 : 0.02, 20 + static_cast<uint32_t>(k));
    BandPass(burst, 1400.0f, 1.2f);
    ApplyDecay(burst, 0.001f, k == 2 ? 0.05f : 0.006f);
    Add(out, burst, Frames(0.011 * k), 1.0f);
  }
  FadeEdges(out, 0.001f, 0.02f);
  return out;
}

Samples HiHat(bool _open) {
  Samples s = Noise(_open ? 0.25 : 0.06, _open ? 31 : 30);
  // Two high-passes in series cut the lows more steeply than one.
  HighPass(s, 6000.0f);
  HighPass(s, 5000.0f);
  ApplyDecay(s, 0.001f, _open ? 0.08f : 0.015f);
  FadeEdges(s, 0.001f, 0.01f);
  return s;
}

Samples Shaker() {
  Samples s = Noise(0.08, 40);
  HighPass(s, 4000.0f);
  // The fades are the envelope here: a 25 ms swell and a 50 ms fall fill nearly all of the 80 ms.
  FadeEdges(s, 0.025f, 0.05f);
  return s;
}

Samples Tom(float _freq) {
  Samples s = Render({.freq = _freq, .glideTo = _freq * 0.6f, .seconds = 0.3f,
                      .env = {.attack = 0.002f, .decay = 0.2f, .sustain = 0.0f, .release = 0.08f}});
  Samples n = Noise(0.03, 50);
  LowPass(n, 2000.0f);
  FadeEdges(n, 0.001f, 0.02f);
  Add(s, n, 0, 0.2f);
  return s;
}

Samples Knock(float _freq) {
  Samples s = Render({.freq = _freq, .glideTo = _freq * 0.85f, .seconds = 0.09f, .wave = Wave::Triangle,
                      .env = {.attack = 0.001f, .decay = 0.05f, .sustain = 0.0f, .release = 0.03f}});
  Samples n = Noise(0.02, 60);
  // The noise band follows the pitch, so 520 Hz puts it at 1560 Hz.
  BandPass(n, _freq * 3.0f, 2.0f);
  FadeEdges(n, 0.0005f, 0.015f);
  Add(s, n, 0, 0.7f);
  return s;
}

void Sequence(Samples& _loop, const Samples& _hit, const char* _pattern, int _stepFrames, float _gain) {
  const int length = static_cast<int>(std::strlen(_pattern));
  // An empty pattern must leave here, or the modulo below would divide by zero.
  if (length == 0 || _loop.empty()) return;
  // Rounds down, so no hit starts in a leftover shorter than one step; _stepFrames must not be
  // zero.
  const int steps = static_cast<int>(_loop.size()) / _stepFrames;
  for (int step = 0; step < steps; ++step) {
    const char c = _pattern[step % length];
    if (c == 'x') AddWrapped(_loop, _hit, step * _stepFrames, _gain);
    if (c == 'o') AddWrapped(_loop, _hit, step * _stepFrames, _gain * 0.55f);
  }
}

// _index must not be negative. Index 4 of a minor chord is the third an octave up: root + 3 + 12.
int Chord::Tone(int _index) const {
  static constexpr int kMinor[3] = {0, 3, 7};
  static constexpr int kMajor[3] = {0, 4, 7};
  const int octave = _index / 3;
  return root + (minor ? kMinor[_index % 3] : kMajor[_index % 3]) + 12 * octave;
}

}  // namespace df::sound
