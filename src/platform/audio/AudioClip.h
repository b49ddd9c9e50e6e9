#pragma once
// AudioClip: a sound held in memory as PCM samples (floats in -1..1, interleaved by channel) with
// its frequency. Clips are immutable once made and shared between the sources that play them.

#include <memory>
#include <string>
#include <vector>

namespace df {

class AudioClip {
 public:
  /// _samples interleaved (frame by frame), _channels 1 or 2, _frequency in samples per second.
  /// Trailing samples that do not fill a whole frame are dropped.
  AudioClip(std::string _name, std::vector<float> _samples, int _channels, int _frequency);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  /// A shared mono or stereo clip; the usual way to make one.
  static std::shared_ptr<const AudioClip> Create(std::string _name, std::vector<float> _samples, int _channels,
                                                 int _frequency);

  const std::string& Name() const { return m_Name; }
  int Channels() const { return m_Channels; }
  /// Samples per second (per channel).
  int Frequency() const { return m_Frequency; }
  /// Length in samples per channel (frames).
  int Samples() const { return m_Frames; }
  /// Length in seconds.
  float Length() const { return static_cast<float>(static_cast<double>(m_Frames) / m_Frequency); }
  /// Sample _frame of _channel (0 left/mono, 1 right); a mono clip answers the same for both.
  float Sample(int _frame, int _channel) const {
    return m_Data[static_cast<size_t>(_frame) * static_cast<size_t>(m_Channels) +
                  static_cast<size_t>(_channel < m_Channels ? _channel : 0)];
  }
  /// The interleaved samples.
  const std::vector<float>& Data() const { return m_Data; }

 private:
  std::string m_Name;
  std::vector<float> m_Data;
  int m_Channels;
  int m_Frequency;
  int m_Frames;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace df
