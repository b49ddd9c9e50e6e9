/*
 * Normalises incoming samples to whole frames once, at construction, and keeps them in just one of
 * two buffers, chosen by the format.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cassert>

namespace df {

AudioClip::AudioClip(std::string _name, std::vector<float> _samples, int _channels, int _frequency, Format _format)
    : m_Name(std::move(_name)), m_Data(std::move(_samples)), m_Format(_format), m_Channels(_channels),
      m_Frequency(_frequency) {
  assert((_channels == 1 || _channels == 2) && "an audio clip has one or two channels");
  assert(_frequency > 0 && "an audio clip needs a positive frequency");
  // Where asserts are compiled out, these fallbacks keep the division below and later time
  // conversions from dividing by zero.
  if (m_Channels != 1 && m_Channels != 2) m_Channels = 1;
  if (m_Frequency <= 0) m_Frequency = 44100;
  m_Frames = static_cast<int>(m_Data.size() / static_cast<size_t>(m_Channels));
  // Five stereo samples make 2 frames, so 4 samples stay.
  m_Data.resize(static_cast<size_t>(m_Frames) * static_cast<size_t>(m_Channels));
  if (m_Format == Format::Int16) {
    m_Pcm16.resize(m_Data.size());
    for (size_t i = 0; i < m_Data.size(); ++i) {
      const float v = std::clamp(m_Data[i], -1.0f, 1.0f) * 32767.0f;
      // The cast truncates towards zero, so the half is added away from it: 0.5 gives 16383.5,
      // then 16384.
      m_Pcm16[i] = static_cast<int16_t>(v + (v < 0.0f ? -0.5f : 0.5f));  // rounded to the nearest
    }
    // Swapping with a temporary frees the memory; clear() would keep the capacity.
    std::vector<float>().swap(m_Data);
  }
}

std::vector<float> AudioClip::Floats() const {
  if (m_Format == Format::Float32) return m_Data;
  std::vector<float> out(m_Pcm16.size());
  for (size_t i = 0; i < m_Pcm16.size(); ++i) out[i] = static_cast<float>(m_Pcm16[i]) * (1.0f / 32767.0f);
  return out;
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string _name, std::vector<float> _samples, int _channels,
                                                   int _frequency, Format _format) {
  return std::make_shared<const AudioClip>(std::move(_name), std::move(_samples), _channels, _frequency, _format);
}

}  // namespace df
