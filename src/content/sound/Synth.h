#pragma once
// The synthesis toolkit behind every sound of the game: oscillators with glides and vibrato,
// plucked strings, bells, noise, envelopes, simple filters, saturation, and the helpers that
// assemble sounds and seamless loops. Everything is mono floats at kRate samples per second.
//
// Loops are built on a circular buffer (AddWrapped): a note that rings past the end of the loop
// continues at its start, so the loop point is as smooth as any other moment. Sounds made of
// filtered noise become loops through MakeSeamless, which folds their tail over their head.

#include <cstdint>
#include <vector>

namespace df::sound {

constexpr int kRate = 22050;
using Samples = std::vector<float>;

/// Whole samples in _seconds.
int Frames(double _seconds);
/// Frequency of a note number (69 = A4 = 440 Hz; 12 per octave).
float Midi(float _note);

enum class Wave { Sine, Triangle, Saw, Square, Pulse };

/// Attack, decay, sustain level and release; the release ends with the sound.
struct Adsr {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.05f;
};

/// One synthesised note.
struct Tone {
  float freq = 440.0f;      ///< Hz at the start
  float glideTo = 0.0f;     ///< Hz at the end (exponential glide); 0 keeps freq
  float seconds = 0.25f;
  Wave wave = Wave::Sine;
  float pulseWidth = 0.25f;  ///< for Wave::Pulse
  float amp = 1.0f;
  Adsr env;
  float vibratoHz = 0.0f;
  float vibratoCents = 0.0f;
  float detuneCents = 0.0f;  ///< adds a second oscillator this far above (a chorus); 0 none
  float lowpass = 0.0f;      ///< one-pole low-pass cutoff in Hz at the start; 0 none
  float lowpassTo = 0.0f;    ///< cutoff at the end (a sweep); 0 keeps lowpass
};

/// Renders a note: oscillators, envelope, filter.
Samples Render(const Tone& _tone);
/// A plucked string (Karplus–Strong); _damping 0..1 darkens and shortens it.
Samples Pluck(float _freq, float _seconds, float _damping, uint32_t _seed);
/// A frequency-modulated bell: carrier _freq, modulator _freq × _ratio, index _index decaying
/// with the sound over _seconds.
Samples Bell(float _freq, float _seconds, float _ratio = 3.5f, float _index = 2.0f);
/// White noise in -1..1 (the same _seed gives the same noise).
Samples Noise(double _seconds, uint32_t _seed);
/// Silence.
Samples Silence(double _seconds);

// --- shaping, in place ----------------------------------------------------------------------------
void ApplyAdsr(Samples& _s, const Adsr& _env);
/// Linear attack, then exponential decay with time constant _tau seconds.
void ApplyDecay(Samples& _s, float _attack, float _tau);
/// Linear fades at both ends (the first and last sample become 0).
void FadeEdges(Samples& _s, float _inSeconds, float _outSeconds);
/// Amplitude modulation: 1 − _depth·(0.5 − 0.5 cos) at _hz.
void Tremolo(Samples& _s, float _hz, float _depth);
void Scale(Samples& _s, float _gain);
/// Scales so that the largest magnitude is _peak (silence stays silence).
void Normalize(Samples& _s, float _peak);
float Peak(const Samples& _s);
/// Soft saturation (tanh) with gain _drive before it, level kept.
void Drive(Samples& _s, float _drive);

// --- filters, in place ------------------------------------------------------------------------------
void LowPass(Samples& _s, float _cutoff);
void HighPass(Samples& _s, float _cutoff);
/// One-pole low-pass whose cutoff glides exponentially from _from to _to Hz.
void LowPassSweep(Samples& _s, float _from, float _to);
/// Two-pole band-pass (constant peak gain) around _center Hz.
void BandPass(Samples& _s, float _center, float _q);
/// Band-pass whose centre glides exponentially from _from to _to Hz.
void BandPassSweep(Samples& _s, float _from, float _to, float _q);

// --- assembling -------------------------------------------------------------------------------------
/// Adds _what × _gain into _into from sample _offset on, growing _into as needed.
void Add(Samples& _into, const Samples& _what, int _offset, float _gain = 1.0f);
/// Adds _what × _gain into the loop _loop from _offset on, wrapping past its end to its start.
void AddWrapped(Samples& _loop, const Samples& _what, int _offset, float _gain = 1.0f);
/// Echo taps on a loop: _taps copies, each _delay samples later and _gain times softer, wrapping.
void EchoWrapped(Samples& _loop, int _delay, float _gain, int _taps);
/// Turns a sound _fold samples longer than the loop wanted into a seamless loop of the rest:
/// the extra tail is crossfaded (equal power) over the start, then cut off.
void MakeSeamless(Samples& _s, int _fold);

}  // namespace df::sound
