/*
 * Makes sounds by arithmetic on buffers of mono floats. Render, Pluck, Bell and Noise each return
 * a fresh buffer; the shaping and filter functions then rewrite a buffer in place, and Add or the
 * wrapping functions mix buffers into a longer sound or a loop. Oscillators keep their phase in
 * cycles, from 0 up to 1, and read one shared sine table. Filter memory lives only within a call,
 * so a sound has to be filtered whole, not in pieces.
 */
#include "content/sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace df::sound {

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A sine table read with linear interpolation: every oscillator calls it per sample, and a
// start-up that synthesises minutes of sound cannot afford the library sine.
constexpr int kTableSize = 4096;
// One entry more than the table size lets the interpolation read the right-hand neighbour of the
// last step without wrapping.
struct SineTableData {
  std::array<float, kTableSize + 1> v{};
  SineTableData() {
    for (int i = 0; i <= kTableSize; ++i) v[static_cast<size_t>(i)] = std::sin(kTwoPi * static_cast<float>(i) / kTableSize);
  }
};
// Filled during static initialisation, so no other file's static initialiser may synthesise sound:
// it could run first and read zeros.
const SineTableData kSine;

/// sin(2π·_phase) for a phase in [0, 1).
inline float SinUnit(float _phase) {
  const float x = _phase * kTableSize;
  // A phase of 0.25 gives x = 1024, the sine's top. The clamp covers a phase rounded up to exactly
  // 1, as SinCycles can produce from a tiny negative one: i stays 4095 and frac becomes 1.
  const int i = std::clamp(static_cast<int>(x), 0, kTableSize - 1);
  const float frac = x - static_cast<float>(i);
  return kSine.v[static_cast<size_t>(i)] + (kSine.v[static_cast<size_t>(i) + 1] - kSine.v[static_cast<size_t>(i)]) * frac;
}

/// sin(2π·_phase) for any phase in cycles.
inline float SinCycles(float _phase) { return SinUnit(_phase - std::floor(_phase)); }

/// Keeps a phase that grew by less than a cycle in [0, 1).
inline float Advance(float _phase, float _step) {
  // One subtraction is enough only while the step is below a cycle: 0.9 + 0.3 becomes 0.2.
  _phase += _step;
  return _phase >= 1.0f ? _phase - 1.0f : _phase;
}

/// Band-limiting correction at a waveform's jump (polyBLEP): removes most of the aliasing of
/// the naive saw and square.
inline float Blep(float _t, float _dt) {
  // _t is the phase since the jump and _dt the phase step of one sample. The correction runs from
  // -1 to 0 in the sample after the jump and from 0 to 1 in the one before, so a saw passes
  // through 0 where it would leap from 1 to -1. With _dt at 0 neither branch is taken, so nothing
  // is divided by it.
  if (_t < _dt) {
    _t /= _dt;
    return _t + _t - _t * _t - 1.0f;
  }
  if (_t > 1.0f - _dt) {
    _t = (_t - 1.0f) / _dt;
    return _t * _t + _t + _t + 1.0f;
  }
  return 0.0f;
}

inline float Wrap01(float _x) { return _x - std::floor(_x); }

template <Wave W>
inline float OscSample(float _phase, float _dt, float _width) {
  if constexpr (W == Wave::Sine) {
    return SinUnit(_phase);
  } else if constexpr (W == Wave::Triangle) {
    // The quarter-cycle shift starts the triangle at 0 and rising, like the sine: phase 0.25 gives
    // 1 and 0.75 gives -1.
    return 1.0f - 4.0f * std::fabs(Wrap01(_phase + 0.25f) - 0.5f);
  } else if constexpr (W == Wave::Saw) {
    return 2.0f * _phase - 1.0f - Blep(_phase, _dt);
  } else if constexpr (W == Wave::Square) {
    // The falling edge lies half a cycle on, so the phase is shifted to bring it to 0 and the
    // correction is subtracted.
    return (_phase < 0.5f ? 1.0f : -1.0f) + Blep(_phase, _dt) - Blep(Wrap01(_phase + 0.5f), _dt);
  } else {
    // Without its offset, and scaled so that the longer side stays within ±1.
    const float offset = 2.0f * _width - 1.0f;
    // A width of 0.25 has offset -0.5: the high quarter becomes 1.5 / 1.5 = 1 and the rest -0.5 /
    // 1.5 = -1/3, which averages to 0 over the cycle.
    return ((_phase < _width ? 1.0f : -1.0f) + Blep(_phase, _dt) - Blep(Wrap01(_phase + 1.0f - _width), _dt) -
            offset) /
           (1.0f + std::fabs(offset));
  }
}

/// The oscillator loop of Render, specialised so that the per-sample work has no branches on
/// the note's settings.
template <Wave W, bool Vibrato, bool Chorus>
void Oscillate(Samples& _out, const Tone& _tone, double _glide) {
  // Cents become a frequency ratio, 1200 to the octave; 50 cents give a swing of about 0.029 of
  // the frequency.
  const float vibratoDepth = std::exp2(_tone.vibratoCents / 1200.0f) - 1.0f;
  const float vibratoStep = _tone.vibratoHz / kRate;
  const float detune = std::exp2(_tone.detuneCents / 1200.0f);
  // Kept in double because it is multiplied once per sample, and float rounding would pile up over
  // a long glide.
  double freq = _tone.freq;
  float phase = 0.0f;
  float phase2 = 0.37f;  // the second oscillator starts elsewhere so the two do not cancel
  float vibrato = 0.0f;
  for (float& out : _out) {
    float f = static_cast<float>(freq);
    if constexpr (Vibrato) {
      f *= 1.0f + vibratoDepth * SinUnit(vibrato);
      vibrato = Advance(vibrato, vibratoStep);
    }
    // Half a cycle per sample is the highest pitch the rate can carry. The cap also keeps Advance
    // to one wrap and the two Blep ranges apart.
    const float dt = std::min(f / kRate, 0.5f);
    float s = OscSample<W>(phase, dt, _tone.pulseWidth);
    phase = Advance(phase, dt);
    if constexpr (Chorus) {
      const float dt2 = std::min(dt * detune, 0.5f);
      s = 0.5f * (s + OscSample<W>(phase2, dt2, _tone.pulseWidth));
      phase2 = Advance(phase2, dt2);
    }
    out = s * _tone.amp;
    // Only the base frequency glides; the vibrato bent the copy f, so it never builds up here.
    freq *= _glide;
  }
}

template <Wave W>
void OscillateWave(Samples& _out, const Tone& _tone, double _glide) {
  const bool vibrato = _tone.vibratoCents != 0.0f && _tone.vibratoHz > 0.0f;
  const bool chorus = _tone.detuneCents != 0.0f;
  if (vibrato && chorus) {
    Oscillate<W, true, true>(_out, _tone, _glide);
  } else if (vibrato) {
    Oscillate<W, true, false>(_out, _tone, _glide);
  } else if (chorus) {
    Oscillate<W, false, true>(_out, _tone, _glide);
  } else {
    Oscillate<W, false, false>(_out, _tone, _glide);
  }
}

// The coefficients are kept apart from the last two inputs and outputs, so SetBandPass can be
// called in mid-signal without resetting the filter; BandPassSweep relies on this.
struct Biquad {
  float b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  void SetBandPass(float _center, float _q) {
    // The clamp keeps the centre above 0 and below half the sample rate, where the formulas stay
    // stable.
    const float w0 = kTwoPi * std::clamp(_center, 20.0f, kRate * 0.45f) / kRate;
    const float alpha = std::sin(w0) / (2.0f * std::max(_q, 0.1f));
    const float a0 = 1.0f + alpha;
    b0 = alpha / a0;
    b1 = 0.0f;
    b2 = -alpha / a0;
    a1 = -2.0f * std::cos(w0) / a0;
    a2 = (1.0f - alpha) / a0;
  }
  float Step(float _x) {
    const float y = b0 * _x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = _x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// Share of the distance to the input that the filter covers in one sample: about 0.25 for a cutoff
// of 1000 Hz.
inline float OnePoleCoefficient(float _cutoff) {
  return 1.0f - std::exp(-kTwoPi * std::clamp(_cutoff, 1.0f, kRate * 0.49f) / kRate);
}

constexpr int kSweepBlock = 32;  // filter sweeps recompute their coefficients this often
}  // namespace

// Rounds to the nearest sample, so 0.25 s gives 5513; negative times give 0.
int Frames(double _seconds) { return std::max(0, static_cast<int>(std::lround(_seconds * kRate))); }

float Midi(float _note) { return 440.0f * std::exp2((_note - 69.0f) / 12.0f); }

Samples Silence(double _seconds) { return Samples(static_cast<size_t>(Frames(_seconds)), 0.0f); }

Samples Render(const Tone& _tone) {
  const int n = Frames(_tone.seconds);
  Samples out(static_cast<size_t>(n));
  if (n == 0) return out;
  // The n-th root of the whole ratio, applied once per sample, arrives at glideTo after n steps.
  // The early return above keeps n from being 0 here, and a glide needs a freq above 0.
  const double glide = _tone.glideTo > 0.0f ? std::pow(static_cast<double>(_tone.glideTo) / _tone.freq, 1.0 / n) : 1.0;
  switch (_tone.wave) {
    case Wave::Sine:
      OscillateWave<Wave::Sine>(out, _tone, glide);
      break;
    case Wave::Triangle:
      OscillateWave<Wave::Triangle>(out, _tone, glide);
      break;
    case Wave::Saw:
      OscillateWave<Wave::Saw>(out, _tone, glide);
      break;
    case Wave::Square:
      OscillateWave<Wave::Square>(out, _tone, glide);
      break;
    case Wave::Pulse:
      OscillateWave<Wave::Pulse>(out, _tone, glide);
      break;
  }
  ApplyAdsr(out, _tone.env);
  // Filtering follows the envelope, so it softens the attack as well. lowpassTo has no effect
  // while lowpass is 0.
  if (_tone.lowpass > 0.0f) {
    if (_tone.lowpassTo > 0.0f) {
      LowPassSweep(out, _tone.lowpass, _tone.lowpassTo);
    } else {
      LowPass(out, _tone.lowpass);
    }
  }
  return out;
}

Samples Pluck(float _freq, float _seconds, float _damping, uint32_t _seed) {
  const int n = Frames(_seconds);
  Samples out(static_cast<size_t>(n), 0.0f);
  const float period = std::max(2.0f, static_cast<float>(kRate) / _freq);
  // The two-tap average y[n−p], y[n−p−1] delays the loop by p + (1 − a) samples: the weight a
  // tunes it to the fractional period.
  const int p = std::max(1, static_cast<int>(period));
  // For 440 Hz the period is 50.11 samples, so p is 50 and a about 0.89; rounding to whole samples
  // would put high notes out of tune.
  const float a = std::clamp(1.0f - (period - static_cast<float>(p)), 0.0f, 1.0f);
  // Applied once per trip round the string: 0.9995 with no damping, 0.9795 at full. Staying below
  // 1 is what makes the note die away.
  const float loss = 1.0f - 0.02f * std::clamp(_damping, 0.0f, 1.0f) - 0.0005f;
  Samples burst = Noise(static_cast<double>(p + 1) / kRate, _seed);
  LowPass(burst, 1500.0f + 6000.0f * (1.0f - _damping));
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<size_t>(i);
    // The first p + 1 samples are the noise burst itself, because the feedback reads back p + 1
    // samples and has nothing to read before that.
    float v = i <= p ? burst[k] : 0.0f;
    if (i > p) v += loss * (a * out[k - static_cast<size_t>(p)] + (1.0f - a) * out[k - static_cast<size_t>(p) - 1]);
    out[k] = v;
  }
  FadeEdges(out, 0.002f, 0.02f);
  return out;
}

Samples Bell(float _freq, float _seconds, float _ratio, float _index) {
  const int n = Frames(_seconds);
  Samples out(static_cast<size_t>(n));
  const float modStep = _freq * _ratio / kRate;
  const float carStep = _freq / kRate;
  // Brightness and level fall by time constants of 0.3 and 0.25 of the length. About 2 % of the
  // level is left at the end, which FadeEdges takes to 0.
  const float indexDecay = std::exp(-1.0f / (0.3f * _seconds * kRate));
  const float ampDecay = std::exp(-1.0f / (0.25f * _seconds * kRate));
  float index = _index;
  float amp = 1.0f;
  float car = 0.0f;
  float mod = 0.0f;
  for (int i = 0; i < n; ++i) {
    // The index is in radians and the phase in cycles, hence the division. The sum can leave 0..1
    // on either side, so SinCycles wraps it.
    out[static_cast<size_t>(i)] = amp * SinCycles(car + index * SinUnit(mod) / kTwoPi);
    car = Advance(car, carStep);
    mod = Wrap01(mod + modStep);
    index *= indexDecay;
    amp *= ampDecay;
  }
  FadeEdges(out, 0.002f, 0.01f);
  return out;
}

Samples Noise(double _seconds, uint32_t _seed) {
  Samples out(static_cast<size_t>(Frames(_seconds)));
  uint32_t x = _seed * 2654435761u + 0x9e3779b9u;
  // The shifts and xors below would keep a state of 0 at 0 for ever.
  if (x == 0) x = 1;
  for (float& s : out) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    s = static_cast<float>(x) / 2147483648.0f - 1.0f;
  }
  return out;
}

void ApplyAdsr(Samples& _s, const Adsr& _env) {
  const int n = static_cast<int>(_s.size());
  const int a = std::min(std::max(1, Frames(_env.attack)), n);
  // The decay gets only what the attack leaves. With the default envelope a 0.1 s sound has 2205
  // samples: 110 of attack, 2095 of decay, no sustain, and the release scales the last 1103 over
  // the decay.
  const int d = std::min(std::max(1, Frames(_env.decay)), n - a);
  const int r = std::clamp(Frames(_env.release), 1, std::max(1, n));
  float* s = _s.data();
  for (int i = 0; i < a; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(a);
  for (int i = 0; i < d; ++i) s[a + i] *= 1.0f - (1.0f - _env.sustain) * static_cast<float>(i) / static_cast<float>(d);
  for (int i = a + d; i < n; ++i) s[i] *= _env.sustain;
  // The release scales whatever level the envelope reached, down to 0 on the last sample.
  for (int i = std::max(0, n - r); i < n; ++i) s[i] *= static_cast<float>(n - 1 - i) / static_cast<float>(r);
}

void ApplyDecay(Samples& _s, float _attack, float _tau) {
  const int a = std::max(1, Frames(_attack));
  const float mul = std::exp(-1.0f / (std::max(_tau, 1e-4f) * kRate));
  float level = 1.0f;
  for (size_t i = 0; i < _s.size(); ++i) {
    const int k = static_cast<int>(i);
    if (k < a) {
      _s[i] *= static_cast<float>(k) / a;
    } else {
      // The level is still 1 at the first sample after the attack, so the two parts meet without a
      // step; after _tau seconds it is down to about 37 %.
      _s[i] *= level;
      level *= mul;
    }
  }
}

void FadeEdges(Samples& _s, float _inSeconds, float _outSeconds) {
  const int n = static_cast<int>(_s.size());
  if (n == 0) return;
  // Each fade may cover the whole sound; in a short one they overlap and their factors multiply.
  const int in = std::clamp(Frames(_inSeconds), 1, n);
  const int out = std::clamp(Frames(_outSeconds), 1, n);
  for (int i = 0; i < in; ++i) _s[static_cast<size_t>(i)] *= static_cast<float>(i) / in;
  for (int i = 0; i < out; ++i) _s[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(i) / out;
}

void Tremolo(Samples& _s, float _hz, float _depth) {
  const float step = _hz / kRate;
  float phase = 0.25f;  // a cosine: the level starts at its full value
  for (float& v : _s) {
    // A depth of 0.4 moves the level between 1 and 0.6.
    v *= 1.0f - _depth * (0.5f - 0.5f * SinUnit(phase));
    phase = Advance(phase, step);
  }
}

void Scale(Samples& _s, float _gain) {
  for (float& v : _s) v *= _gain;
}

float Peak(const Samples& _s) {
  float peak = 0.0f;
  for (float v : _s) peak = std::max(peak, std::fabs(v));
  return peak;
}

void Normalize(Samples& _s, float _peak) {
  const float peak = Peak(_s);
  // Near-silence is left alone rather than divided by almost nothing.
  if (peak > 1e-9f) Scale(_s, _peak / peak);
}

void Drive(Samples& _s, float _drive) {
  // Dividing by tanh(_drive) keeps 1 at 1 while quieter samples rise: at drive 2, 0.5 becomes
  // about 0.79. _drive must not be 0.
  const float norm = 1.0f / std::tanh(_drive);
  for (float& v : _s) v = std::tanh(v * _drive) * norm;
}

void LowPass(Samples& _s, float _cutoff) {
  const float a = OnePoleCoefficient(_cutoff);
  float y = 0.0f;
  for (float& v : _s) {
    y += a * (v - y);
    v = y;
  }
}

void HighPass(Samples& _s, float _cutoff) {
  const float a = OnePoleCoefficient(_cutoff);
  float y = 0.0f;
  for (float& v : _s) {
    y += a * (v - y);
    // What remains after taking away the low-passed signal is the high part.
    v -= y;
  }
}

void LowPassSweep(Samples& _s, float _from, float _to) {
  const size_t n = _s.size();
  if (n == 0) return;
  float y = 0.0f;
  for (size_t i = 0; i < n; i += kSweepBlock) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    // Equal times give equal ratios: from 4000 to 1000 Hz the cutoff is 2000 halfway. Both ends
    // must be above 0. y carries over between blocks, so the output does not jump.
    const float a = OnePoleCoefficient(_from * std::pow(_to / _from, t));
    for (size_t k = i; k < std::min(n, i + kSweepBlock); ++k) {
      y += a * (_s[k] - y);
      _s[k] = y;
    }
  }
}

void BandPass(Samples& _s, float _center, float _q) {
  Biquad f;
  f.SetBandPass(_center, _q);
  for (float& v : _s) v = f.Step(v);
}

void BandPassSweep(Samples& _s, float _from, float _to, float _q) {
  const size_t n = _s.size();
  Biquad f;
  for (size_t i = 0; i < n; i += kSweepBlock) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    f.SetBandPass(_from * std::pow(_to / _from, t), _q);
    for (size_t k = i; k < std::min(n, i + kSweepBlock); ++k) _s[k] = f.Step(_s[k]);
  }
}

void Add(Samples& _into, const Samples& _what, int _offset, float _gain) {
  // A negative offset moves the whole sound to the start; its head is not cut off.
  if (_offset < 0) _offset = 0;
  const size_t end = static_cast<size_t>(_offset) + _what.size();
  if (_into.size() < end) _into.resize(end, 0.0f);
  for (size_t i = 0; i < _what.size(); ++i) _into[static_cast<size_t>(_offset) + i] += _what[i] * _gain;
}

void AddWrapped(Samples& _loop, const Samples& _what, int _offset, float _gain) {
  const int n = static_cast<int>(_loop.size());
  if (n == 0) return;
  // The remainder of a negative number is negative in C++, hence the second step: in a loop of
  // 100, -30 becomes 70.
  int pos = ((_offset % n) + n) % n;
  for (float v : _what) {
    _loop[static_cast<size_t>(pos)] += v * _gain;
    if (++pos == n) pos = 0;
  }
}

void EchoWrapped(Samples& _loop, int _delay, float _gain, int _taps) {
  // The copy makes every tap repeat the original, not earlier echoes; a gain of 0.5 gives taps of
  // 0.5, 0.25 and 0.125.
  const Samples dry = _loop;
  float g = _gain;
  for (int k = 1; k <= _taps; ++k) {
    AddWrapped(_loop, dry, k * _delay, g);
    g *= _gain;
  }
}

void MakeSeamless(Samples& _s, int _fold) {
  const int n = static_cast<int>(_s.size()) - _fold;
  // A buffer shorter than two folds is left unchanged, at its full length.
  if (_fold <= 0 || n < _fold) return;
  for (int i = 0; i < _fold; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(_fold);
    const float head = std::sin(t * std::numbers::pi_v<float> * 0.5f);
    const float tail = std::cos(t * std::numbers::pi_v<float> * 0.5f);
    // With 1100 samples and a fold of 100, sample 0 becomes almost purely old sample 1000, the one
    // that followed 999, so the loop's end runs on into its start. The squares of the two weights
    // add up to 1, which keeps the loudness of unrelated noise even.
    _s[static_cast<size_t>(i)] = _s[static_cast<size_t>(i)] * head + _s[static_cast<size_t>(n + i)] * tail;
  }
  _s.resize(static_cast<size_t>(n));
}

}  // namespace df::sound
