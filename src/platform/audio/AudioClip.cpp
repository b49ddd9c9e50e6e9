#include "platform/audio/AudioClip.h"

#include <cassert>

namespace df {

AudioClip::AudioClip(std::string _name, std::vector<float> _samples, int _channels, int _frequency)
    : m_Name(std::move(_name)), m_Data(std::move(_samples)), m_Channels(_channels), m_Frequency(_frequency) {
  assert((_channels == 1 || _channels == 2) && "an audio clip has one or two channels");
  assert(_frequency > 0 && "an audio clip needs a positive frequency");
  if (m_Channels != 1 && m_Channels != 2) m_Channels = 1;
  if (m_Frequency <= 0) m_Frequency = 44100;
  m_Frames = static_cast<int>(m_Data.size() / static_cast<size_t>(m_Channels));
  m_Data.resize(static_cast<size_t>(m_Frames) * static_cast<size_t>(m_Channels));
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string _name, std::vector<float> _samples, int _channels,
                                                   int _frequency) {
  return std::make_shared<const AudioClip>(std::move(_name), std::move(_samples), _channels, _frequency);
}

}  // namespace df
