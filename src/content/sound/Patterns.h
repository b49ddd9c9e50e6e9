#pragma once
// Drum voices, step patterns and harmony helpers for the music loops.
//
// A pattern is a string of steps (sixteenth notes): 'x' a full hit, 'o' a soft one, '.' a rest.
// It repeats until the loop is full, so "x...x...x...x..." is a kick on every beat.

#include <vector>

#include "content/sound/Synth.h"

namespace df::sound {

/// Tempo and length of a loop, in whole samples so that every layer has the same length.
struct Groove {
  int bpm = 100;
  int bars = 4;
  /// Samples per sixteenth note.
  int StepFrames() const { return Frames(15.0 / bpm); }
  int BarFrames() const { return 16 * StepFrames(); }
  int LoopFrames() const { return bars * BarFrames(); }
};

Samples Kick(float _pitch = 1.0f);
Samples Snare(float _tone = 1.0f);
Samples Clap();
Samples HiHat(bool _open);
Samples Shaker();
Samples Tom(float _freq);
/// A low rim or wood knock (stone taps, clocks).
Samples Knock(float _freq);

/// Places _hit on every 'x' (× _gain) and 'o' (× _gain × 0.55) of _pattern, repeated over the
/// loop, wrapping the hits that ring past its end.
void Sequence(Samples& _loop, const Samples& _hit, const char* _pattern, int _stepFrames, float _gain);

/// A chord of the progression: its root in semitones from the key and its quality.
struct Chord {
  int root = 0;
  bool minor = true;
  /// Semitones above the key of chord tone _index (0 root, 1 third, 2 fifth, 3 the root an
  /// octave up, …).
  int Tone(int _index) const;
};

}  // namespace df::sound
