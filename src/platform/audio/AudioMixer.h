#pragma once
// AudioMixer: the engine's software mixer. It sums every playing AudioSource into interleaved
// stereo floats at the output frequency, resampling each clip by its frequency and pitch, and
// applies the global output volume.
//
// The backends drive it once per frame, on the main thread: the desktop backend mixes what the
// audio device needs next (Mix), the headless backend moves every source on by the frame's real
// time step and discards the sound (Advance). Both move positions by the same rule, so positions
// and is-playing behave alike in tests and on the desktop.

#include <vector>

namespace df {

class AudioSource;

/// Whether anyone hears the mixer: the game makes its sounds only for a run that is heard.
enum class AudioOutput {
  Heard,    ///< a device plays the mix (the default, and the tests' headless app)
  Waiting,  ///< the device is not open yet (a window before its first frame is shown)
  Silent,   ///< no device at all: headless runs, screenshots, a window without sound
};

class AudioMixer {
 public:
  static constexpr int kChannels = 2;
  /// Tolerance of positions in samples: steps of the frame clock add up to whole samples.
  static constexpr double kPositionEpsilon = 1e-6;
  /// Level from which the output limiter starts to bend the sum.
  static constexpr float kLimiterKnee = 0.75f;

  /// Output samples per second (per channel); 48000 until a backend sets its device's rate.
  static int OutputFrequency() { return s_OutputFrequency; }
  static void SetOutputFrequency(int _frequency);

  /// The global output volume, 0..1, applied over every source (0 silences everything).
  static float OutputVolume() { return s_OutputVolume; }
  static void SetOutputVolume(float _volume);
  /// The window is away (it lost the focus or is minimised): everything is mixed silent, the
  /// sources moving on unheard, until it comes back. The output volume is left as it is.
  static bool IsAway() { return s_Away; }
  static void SetAway(bool _away) { s_Away = _away; }

  /// Writes _frames stereo frames (2 × _frames floats) and moves every playing source on by
  /// _frames / OutputFrequency() seconds. The sum passes unchanged up to kLimiterKnee; above it
  /// a soft limiter bends it towards ±1, so a pile-up of sounds never clips harshly.
  static void Mix(float* _out, int _frames);
  /// Moves every playing source on by _seconds of real time without producing sound.
  static void Advance(double _seconds);

  /// Whether the mix is heard; set by the backend (Reset: Heard).
  static AudioOutput Output() { return s_Output; }
  static void SetOutput(AudioOutput _output) { s_Output = _output; }

  /// Sources playing now.
  static int PlayingCount() { return static_cast<int>(s_Playing.size()); }

  /// Back to a fresh app's mixer: no source playing, output volume 1, 48000 Hz.
  static void Reset();

 private:
  friend class AudioSource;
  static void Add(AudioSource* _source);
  static void Remove(AudioSource* _source);
  /// The gain a source is mixed with now: volume × output volume, 0 when muted.
  static float GainOf(const AudioSource& _source);
  /// Moves a source on by _frames of its clip (after pitch): wraps a loop, ends any other.
  static void MoveOn(AudioSource& _source, double _frames);
  static void MixSource(AudioSource& _source, float* _out, int _frames);
  /// Drops the sources that ended during a pass.
  static void Compact();

  static inline std::vector<AudioSource*> s_Playing;
  static inline bool s_InPass = false;  ///< Mix or Advance is walking s_Playing
  static inline int s_OutputFrequency = 48000;
  static inline bool s_Away = false;
  static inline float s_OutputVolume = 1.0f;
  static inline AudioOutput s_Output = AudioOutput::Heard;
};

}  // namespace df
