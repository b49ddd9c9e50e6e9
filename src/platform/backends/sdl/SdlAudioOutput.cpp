#include "platform/backends/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/base/Log.h"

namespace df {

namespace {
constexpr int kBytesPerFrame = static_cast<int>(sizeof(float)) * AudioMixer::kChannels;
}

bool SdlAudioOutput::Open() {
  if (IsOpen()) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No sound: the audio system did not start (") + SDL_GetError() +
                 "); the game runs unheard");
    return false;
  }
  m_SubsystemUp = true;

  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = AudioMixer::kChannels;
  want.samples = 512;
  want.callback = nullptr;  // queued from the main thread
  SDL_AudioSpec have{};
  // Only the frequency may differ from the request; SDL converts the rest. The mixer therefore has
  // to be told have.freq, or the pitch would be off.
  m_Device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (m_Device == 0) {
    Log::Warning(std::string("No sound: no audio device could be opened (") + SDL_GetError() +
                 "); the game runs unheard");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_SubsystemUp = false;
    return false;
  }
  AudioMixer::SetOutputFrequency(have.freq);
  Log::Info("Audio device opened: " + std::to_string(have.freq) + " Hz, stereo");
  // SDL opens devices paused, so queued sound would not play without this.
  SDL_PauseAudioDevice(m_Device, 0);
  return true;
}

void SdlAudioOutput::Close() {
  if (m_Device != 0) {
    SDL_CloseAudioDevice(m_Device);
    m_Device = 0;
  }
  if (m_SubsystemUp) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_SubsystemUp = false;
  }
}

int SdlAudioOutput::QueuedFrames() const {
  if (m_Device == 0) return 0;
  return static_cast<int>(SDL_GetQueuedAudioSize(m_Device) / kBytesPerFrame);
}

void SdlAudioOutput::Pump(double _unscaledStep) {
  if (m_Device == 0) {
    AudioMixer::Advance(_unscaledStep);
    return;
  }
  const int rate = AudioMixer::OutputFrequency();
  const int target = static_cast<int>(kQueuedSeconds * rate);
  const int frames = std::min(target - QueuedFrames(), static_cast<int>(kMaxMixSeconds * rate));
  if (frames <= 0) return;
  m_Buffer.resize(static_cast<size_t>(frames) * AudioMixer::kChannels);
  AudioMixer::Mix(m_Buffer.data(), frames);
  if (SDL_QueueAudio(m_Device, m_Buffer.data(), static_cast<Uint32>(frames * kBytesPerFrame)) != 0) {
    Log::Warning(std::string("The audio device refused sound (") + SDL_GetError() + "); the game runs unheard");
    Close();
    AudioMixer::SetOutput(AudioOutput::Silent);
  }
}

}  // namespace df
