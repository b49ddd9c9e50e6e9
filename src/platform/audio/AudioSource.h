#pragma once
// AudioSource: plays one clip through the software mixer (see AudioMixer). Sources play in real
// time, whatever the game's time scale: a paused game still hears its music.
//
// The position is kept in samples of the clip; a pitch other than 1 resamples the clip, so it
// plays faster and higher (pitch 2: an octave up, over in half the time). A muted source is
// silent but keeps playing: its position keeps moving and it ends when it would have ended.

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace df {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  /// Volume factor 0..1 (values outside are clamped when mixed).
  float m_Volume = 1.0f;
  /// Playback speed and pitch factor; clamped to 0..kMaxPitch when mixed (0, or a NaN, holds the
  /// position).
  float m_Pitch = 1.0f;
  /// Silent while set; the source still plays.
  bool m_Mute = false;
  /// Starts the clip again at its end instead of stopping.
  bool m_Loop = false;

  static constexpr float kMaxPitch = 8.0f;

  const AudioClipPtr& Clip() const { return m_Clip; }
  /// Sets the clip to play (null: none); stops the source and puts it at the start.
  void SetClip(AudioClipPtr _clip);

  /// Starts playing: from the start when it was already playing, otherwise from its position
  /// (the start after a stop or an end). Does nothing without a clip, or when the component is
  /// disabled or its node inactive.
  void Play();
  /// Stops and puts the position back at the start.
  void Stop();
  bool IsPlaying() const { return m_Playing; }

  /// Position in seconds of the clip.
  float GetTime() const;
  void SetTime(float _seconds);
  /// Position in samples of the clip (frames); a position past the end wraps into the clip, a
  /// negative or non-finite one counts as 0.
  int GetTimeSamples() const;
  void SetTimeSamples(int _samples);

 protected:
  /// A source switched off stops.
  void OnDisable() override { Stop(); }

 private:
  friend class AudioMixer;
  void SetPosition(double _frames);

  AudioClipPtr m_Clip;
  double m_Position = 0.0;  ///< in frames of the clip, fractional while resampling
  bool m_Playing = false;
  float m_MixedGain = 0.0f;  ///< gain of the last mixed sample, ramped towards the new one
  bool m_Unmixed = false;    ///< started and not mixed since: the first block needs no ramp
};

}  // namespace df
