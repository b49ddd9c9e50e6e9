#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/base/Math.h"

namespace df {

namespace {
/// 0..kMaxPitch; anything not above 0 (a NaN too) holds the position.
float ClampedPitch(const AudioSource& _s) {
  return _s.m_Pitch > 0.0f ? std::min(_s.m_Pitch, AudioSource::kMaxPitch) : 0.0f;
}

/// Identity up to the knee, then a tanh curve that approaches ±1 without reaching it.
float Limit(float _v) {
  constexpr float knee = AudioMixer::kLimiterKnee;
  const float magnitude = std::fabs(_v);
  if (magnitude <= knee) return _v;
  const float bent = knee + (1.0f - knee) * std::tanh((magnitude - knee) / (1.0f - knee));
  return _v < 0.0f ? -bent : bent;
}
}  // namespace

void AudioMixer::SetOutputFrequency(int _frequency) { s_OutputFrequency = _frequency > 0 ? _frequency : 48000; }

void AudioMixer::SetOutputVolume(float _volume) { s_OutputVolume = Clamp01(_volume); }

void AudioMixer::Reset() {
  for (AudioSource* s : s_Playing) {
    if (s == nullptr) continue;
    s->m_Playing = false;
    s->m_Position = 0.0;
  }
  s_Playing.clear();
  s_OutputFrequency = 48000;
  s_OutputVolume = 1.0f;
  s_Away = false;
  s_Output = AudioOutput::Heard;
}

void AudioMixer::Add(AudioSource* _source) {
  if (std::find(s_Playing.begin(), s_Playing.end(), _source) == s_Playing.end()) s_Playing.push_back(_source);
}

void AudioMixer::Remove(AudioSource* _source) {
  if (s_InPass) {
    // Only marks the entry: the pass walking the list drops it when it is done.
    std::replace(s_Playing.begin(), s_Playing.end(), _source, static_cast<AudioSource*>(nullptr));
  } else {
    std::erase(s_Playing, _source);
  }
}

void AudioMixer::Compact() {
  std::erase(s_Playing, nullptr);
  s_InPass = false;
}

float AudioMixer::GainOf(const AudioSource& _source) {
  if (_source.m_Mute || s_Away) return 0.0f;
  return Clamp01(_source.m_Volume) * s_OutputVolume;
}

void AudioMixer::MoveOn(AudioSource& _source, double _frames) {
  const double n = _source.m_Clip->Samples();
  double pos = _source.m_Position + _frames;
  if (pos >= n - kPositionEpsilon) {
    if (!_source.m_Loop) {
      _source.m_Playing = false;
      _source.m_Position = 0.0;
      Remove(&_source);
      return;
    }
    pos = std::max(0.0, std::fmod(pos + kPositionEpsilon, n) - kPositionEpsilon);
  }
  _source.m_Position = pos;
}

void AudioMixer::Advance(double _seconds) {
  if (_seconds <= 0.0) return;
  s_InPass = true;
  for (size_t i = 0; i < s_Playing.size(); ++i) {
    AudioSource* s = s_Playing[i];
    if (s == nullptr) continue;
    MoveOn(*s, _seconds * s->m_Clip->Frequency() * ClampedPitch(*s));
    s->m_MixedGain = GainOf(*s);
    s->m_Unmixed = false;
  }
  Compact();
}

void AudioMixer::MixSource(AudioSource& _s, float* _out, int _frames) {
  const AudioClip& clip = *_s.m_Clip;
  const int n = clip.Samples();
  const double step = static_cast<double>(clip.Frequency()) / s_OutputFrequency * ClampedPitch(_s);
  // Gain changes (a layer switched on, a mute) ramp over the block instead of jumping: no clicks.
  // A fresh start begins at the gain it is mixed with, whatever was set between Play and now
  // (a track started at full volume and faded from silence in the same frame is never heard loud).
  const float target = GainOf(_s);
  const float start = _s.m_Unmixed ? target : _s.m_MixedGain;
  _s.m_Unmixed = false;
  const float ramp = (target - start) / static_cast<float>(_frames);
  double pos = _s.m_Position;
  for (int i = 0; i < _frames; ++i) {
    const float gain = start + ramp * static_cast<float>(i + 1);
    const int i0 = static_cast<int>(pos);
    const float frac = static_cast<float>(pos - i0);
    int i1 = i0 + 1;
    const bool last = i1 >= n;
    if (last) i1 = 0;
    for (int c = 0; c < kChannels; ++c) {
      const float a = clip.Sample(i0, c);
      const float b = last && !_s.m_Loop ? 0.0f : clip.Sample(i1, c);
      _out[i * kChannels + c] += (a + (b - a) * frac) * gain;
    }
    pos += step;
    if (pos >= n - kPositionEpsilon) {
      if (!_s.m_Loop) {
        _s.m_Playing = false;
        _s.m_Position = 0.0;
        Remove(&_s);
        return;
      }
      pos = std::max(0.0, std::fmod(pos + kPositionEpsilon, static_cast<double>(n)) - kPositionEpsilon);
    }
  }
  _s.m_Position = pos;
  _s.m_MixedGain = target;
}

void AudioMixer::Mix(float* _out, int _frames) {
  if (_frames <= 0) return;
  std::fill(_out, _out + static_cast<size_t>(_frames) * kChannels, 0.0f);
  s_InPass = true;
  for (size_t i = 0; i < s_Playing.size(); ++i) {
    if (AudioSource* s = s_Playing[i]) MixSource(*s, _out, _frames);
  }
  Compact();
  for (int i = 0; i < _frames * kChannels; ++i) _out[i] = Limit(_out[i]);
}

}  // namespace df
