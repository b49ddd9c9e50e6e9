#pragma once
// AudioClip: a sound held in memory as PCM samples (in -1..1, interleaved by channel) with its
// frequency. Clips are immutable once made and shared between the sources that play them.
//
// A clip keeps its samples as floats, or as 16-bit integers for long sounds (minutes of music)
// where half the memory matters more than the last bits of precision.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace df {

class AudioClip {
 public:
  /// How a clip stores its samples.
  enum class Format { Float32, Int16 };

  /// _samples interleaved (frame by frame), _channels 1 or 2, _frequency in samples per second.
  /// Trailing samples that do not fill a whole frame are dropped. With Format::Int16 the samples
  /// are rounded to 16 bits (values outside -1..1 clip) and the floats are released.
  AudioClip(std::string _name, std::vector<float> _samples, int _channels, int _frequency,
            Format _format = Format::Float32);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  /// A shared mono or stereo clip; the usual way to make one.
  static std::shared_ptr<const AudioClip> Create(std::string _name, std::vector<float> _samples, int _channels,
                                                 int _frequency, Format _format = Format::Float32);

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
    const size_t i = static_cast<size_t>(_frame) * static_cast<size_t>(m_Channels) +
                     static_cast<size_t>(_channel < m_Channels ? _channel : 0);
    return m_Format == Format::Float32 ? m_Data[i] : static_cast<float>(m_Pcm16[i]) * (1.0f / 32767.0f);
  }
  Format SampleFormat() const { return m_Format; }
  /// The interleaved float samples; empty for an Int16 clip (see Floats).
  const std::vector<float>& Data() const { return m_Data; }
  /// A copy of the interleaved samples as floats, whatever the format.
  std::vector<float> Floats() const;
  /// Bytes the samples take.
  size_t SampleBytes() const { return m_Data.size() * sizeof(float) + m_Pcm16.size() * sizeof(int16_t); }

 private:
  std::string m_Name;
  std::vector<float> m_Data;
  std::vector<int16_t> m_Pcm16;
  Format m_Format;
  int m_Channels;
  int m_Frequency;
  int m_Frames;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace df
