/*
 * Keeps a source's play state and position, and enters or leaves the mixer's list as playback
 * starts and stops.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/audio/AudioMixer.h"

namespace df {

// The mixer holds raw pointers, so a destroyed source must leave its list.
AudioSource::~AudioSource() { AudioMixer::Remove(this); }

void AudioSource::SetClip(AudioClipPtr _clip) {
  // Stops before the swap, because the mixer reads the clip of every listed source.
  Stop();
  m_Clip = std::move(_clip);
}

void AudioSource::Play() {
  if (!m_Clip || m_Clip->Samples() == 0 || !IsActiveAndEnabled()) return;
  if (m_Playing) m_Position = 0.0;
  m_Playing = true;
  m_Unmixed = true;  // no ramp from an earlier gain: the clip starts itself
  AudioMixer::Add(this);
}

void AudioSource::Stop() {
  m_Playing = false;
  m_Position = 0.0;
  AudioMixer::Remove(this);
}

float AudioSource::GetTime() const {
  if (!m_Clip) return 0.0f;
  return static_cast<float>(m_Position / m_Clip->Frequency());
}

void AudioSource::SetTime(float _seconds) {
  if (!m_Clip) return;
  SetPosition(static_cast<double>(_seconds) * m_Clip->Frequency());
}

int AudioSource::GetTimeSamples() const {
  // The tolerance hides rounding from fractional steps: 99.9999999 reads as 100, not 99.
  return static_cast<int>(std::floor(m_Position + AudioMixer::kPositionEpsilon));
}

void AudioSource::SetTimeSamples(int _samples) { SetPosition(static_cast<double>(_samples)); }

void AudioSource::SetPosition(double _frames) {
  if (!m_Clip || m_Clip->Samples() == 0) {
    m_Position = 0.0;
    return;
  }
  const double n = m_Clip->Samples();
  if (!std::isfinite(_frames) || _frames < 0.0) _frames = 0.0;
  // In a clip of 100 frames, 250 lands on 50 and 100 on 0.
  if (_frames >= n) _frames = std::fmod(_frames, n);
  m_Position = _frames;
}

}  // namespace df
