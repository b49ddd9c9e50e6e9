// The track primitives of AudioSources::MusicTracks: layers that start together and are made
// audible one by one through their volume sliders.

#include <algorithm>

#include "audio/AudioSources.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Math.h"

namespace df {

using MusicTracks = AudioSources::MusicTracks;

void MusicTracks::Initialize() { m_MusicVolumeSliders.assign(m_MusicSource.size(), 0.0f); }

// A negative layer becomes a huge size_t and fails the bound check.
void MusicTracks::SetSlider(int _layer, float _value) {
  const auto j = static_cast<size_t>(_layer);
  if (j >= m_MusicSource.size()) return;
  // Lets a track be used before Initialize has made its sliders.
  if (m_MusicVolumeSliders.size() < m_MusicSource.size()) m_MusicVolumeSliders.resize(m_MusicSource.size(), 0.0f);
  m_MusicVolumeSliders[j] = _value;
  // The slider is stored as given and clamped only for output: 1.5 with a ceiling of 0.8 plays at
  // 0.8.
  if (AudioSource* s = m_MusicSource[j]) s->m_Volume = m_MaxVolume * Clamp01(_value);
}

void MusicTracks::PlayFromLayer(int _layer, bool _startMuted) {
  _layer = std::clamp(_layer, 0, std::max(0, LayerCount() - 1));
  for (int j = 0; j < LayerCount(); ++j) {
    SetSlider(j, j > _layer || _startMuted ? 0.0f : 1.0f);
    if (AudioSource* s = m_MusicSource[static_cast<size_t>(j)]) s->Play();
  }
  m_CurrentLayer = _layer;
  m_ShouldPlay = true;
}

// Without _fromLayer0 the sliders and m_CurrentLayer are kept, so the same layers stay audible.
void MusicTracks::PlayAgain(bool _fromLayer0) {
  if (_fromLayer0) PlayFromLayer(0, false);
  for (AudioSource* s : m_MusicSource) {
    if (s == nullptr) continue;
    s->Stop();
    s->Play();
  }
}

void MusicTracks::PlayNextLayer() {
  if (m_CurrentLayer + 1 >= LayerCount()) return;
  ++m_CurrentLayer;
  // PlayFromLayer started this layer with the others, so raising its slider brings it in already
  // in step.
  SetSlider(m_CurrentLayer, 1.0f);
}

void MusicTracks::ReturnToPreviousLayer() {
  if (m_CurrentLayer < 1) return;
  SetSlider(m_CurrentLayer, 0.0f);
  --m_CurrentLayer;
}

void MusicTracks::SetTimeSamples(int _samples) {
  for (AudioSource* s : m_MusicSource) {
    if (s != nullptr) s->SetTimeSamples(_samples);
  }
}

void MusicTracks::StopAll() {
  m_CurrentLayer = 0;
  m_ShouldPlay = false;
  for (int j = 0; j < LayerCount(); ++j) {
    if (AudioSource* s = m_MusicSource[static_cast<size_t>(j)]) s->Stop();
    SetSlider(j, 0.0f);
  }
}

void MusicTracks::SetMute(bool _mute) {
  for (AudioSource* s : m_MusicSource) {
    if (s != nullptr) s->m_Mute = _mute;
  }
}

// A fade calls this each frame; layers above m_CurrentLayer stay silent whatever the value.
void MusicTracks::SetVolumeSliders(float _sliderValue) {
  for (int j = 0; j < LayerCount(); ++j) SetSlider(j, j <= m_CurrentLayer ? _sliderValue : 0.0f);
}

int MusicTracks::GetTimeSample() const {
  const AudioSource* s = m_MusicSource.empty() ? nullptr : m_MusicSource[0];
  return s != nullptr ? s->GetTimeSamples() : 0;
}

float MusicTracks::GetTrackTime() const {
  const AudioSource* s = m_MusicSource.empty() ? nullptr : m_MusicSource[0];
  return s != nullptr ? s->GetTime() : 0.0f;
}

float MusicTracks::GetTrackLength() const {
  const AudioSource* s = m_MusicSource.empty() ? nullptr : m_MusicSource[0];
  return s != nullptr && s->Clip() ? s->Clip()->Length() : 0.0f;
}

}  // namespace df
