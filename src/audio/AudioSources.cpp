#include "audio/AudioSources.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Time.h"

namespace df {

namespace {
// With fewer tracks than this, Initialize leaves m_MusicReady false and every music start is
// refused.
constexpr int kRequiredTracks = 5;
}

// Unregisters only itself: if another instance has registered since, that one stays reachable.
void AudioSources::OnDestroy() {
  if (s_Instance.Get() == this) s_Instance.Set(nullptr);
}

// Bounded by m_MusicTracks, not by m_Music, so code that also reads the clip entry checks that
// table separately. The pointer goes into the vector and is valid only until the vector is
// resized.
AudioSources::MusicTracks* AudioSources::Track(MusicID _id) {
  const auto i = static_cast<size_t>(_id);
  if (_id == MusicID::None || static_cast<int32_t>(_id) < 0 || i >= m_MusicTracks.size()) return nullptr;
  return &m_MusicTracks[i];
}

// A failed music check does not end the set-up: tracks are still stopped and the effect and loop
// slots still made, so effects work without music.
void AudioSources::Initialize() {
  m_MusicReady = false;
  if (m_Music.empty()) {
    Log::Warning("There are no clips on the Music array! Failure to initialize.");
  } else if (m_MusicTracks.size() < kRequiredTracks) {
    Log::Warning("There must be the same number of sources as music tracks! Failure to initialize.");
  } else {
    // The tables may differ in length; only ids present in both get clips and a volume.
    const size_t count = std::min(m_Music.size(), m_MusicTracks.size());
    for (size_t i = 0; i < count; ++i) {
      MusicTracks& track = m_MusicTracks[i];
      const AudioUnit& unit = m_Music[i];
      track.Initialize();
      // Master 0.5 and entry volume 0.8 give the track a ceiling of 0.4, which its sliders then
      // scale.
      track.SetMaxVolume(m_MasterMusicVolume * unit.m_Volume);
      if (unit.m_MultipleClips) {
        // An entry whose clips come on demand has an empty m_Clips here, so no layer is set until
        // LoadClipsOnDemand.
        const size_t layers = std::min(unit.m_Clips.size(), track.m_MusicSource.size());
        for (size_t j = 0; j < layers; ++j) {
          if (track.m_MusicSource[j] != nullptr) track.m_MusicSource[j]->SetClip(unit.m_Clips[j]);
        }
      } else if (!track.m_MusicSource.empty() && track.m_MusicSource[0] != nullptr) {
        track.m_MusicSource[0]->SetClip(unit.m_Clip);
      }
    }
    m_MusicReady = true;
  }
  // Covers tracks beyond the clip table too. Any music mute set earlier is lost here, so a stored
  // choice must be applied after this call.
  for (MusicTracks& track : m_MusicTracks) {
    track.StopAll();
    track.SetMute(false);
  }
  m_SFX_Available.assign(m_SFX_Source.size(), true);
  m_SFX_PlayingID.assign(m_SFX_Source.size(), SFXID::None);
  m_LoopSFX_PlayingID.assign(m_SFX_LoopSource.size(), LoopSFXID::None);
}

// --- music ------------------------------------------------------------------------------------

void AudioSources::MusicSourcesStop() {
  for (MusicTracks& track : m_MusicTracks) track.StopAll();
  // A check already waiting holds the old token and gives up when it wakes, so no follow-up starts
  // after a stop.
  ++m_CoroutineToken;
}

void AudioSources::MusicSourcesMute(bool _mute) {
  for (MusicTracks& track : m_MusicTracks) track.SetMute(_mute);
}

void AudioSources::ScheduleEndCheck(const MusicTracks& _track, float _wait) {
  // Every play bumps the token, so a check still pending for the track before is void.
  ++m_CoroutineToken;
  // A looping track gets no check of its own, but the bump above still voids the previous track's.
  if (!_track.m_IsLoop) StartRoutine(CheckIfMusicEnded(_wait, m_CoroutineToken));
}

bool AudioSources::LoadClipsOnDemand(MusicID _id) {
  const auto i = static_cast<size_t>(_id);
  MusicTracks* track = Track(_id);
  if (track == nullptr || i >= m_Music.size()) return false;
  AudioUnit& unit = m_Music[i];
  if (!unit.m_MultipleClips || !unit.m_Clips.empty() || !unit.m_ClipsOnDemand) return !unit.m_Clips.empty() || unit.m_Clip;
  unit.m_Clips = unit.m_ClipsOnDemand();
  if (unit.m_Clips.empty()) {
    m_MusicWaiting = true;
    return false;
  }
  unit.m_Clip = unit.m_Clips[0];
  const size_t layers = std::min(unit.m_Clips.size(), track->m_MusicSource.size());
  for (size_t j = 0; j < layers; ++j) {
    if (track->m_MusicSource[j] != nullptr) track->m_MusicSource[j]->SetClip(unit.m_Clips[j]);
  }
  return true;
}

void AudioSources::Update() {
  if (AudioMixer::Output() != AudioOutput::Heard) return;
  if (m_EffectClipsOnDemand) LoadEffectClipsOnDemand();
  if (!m_MusicWaiting) return;
  m_MusicWaiting = false;
  for (MusicID id : {m_CurrentActiveMusicSource, m_NextCurrentActiveMusicSource}) {
    MusicTracks* track = Track(id);
    if (track == nullptr || !track->m_ShouldPlay) continue;
    const AudioUnit& unit = m_Music[static_cast<size_t>(id)];
    if (!unit.m_Clips.empty() || !LoadClipsOnDemand(id)) continue;
    // The clips came after the track was asked to play: its layers start now, together, at the
    // volumes its sliders were given meanwhile (a short silence, then the music).
    for (AudioSource* s : track->m_MusicSource) {
      if (s != nullptr) s->Play();
    }
  }
}

void AudioSources::MusicSourcesPlay(MusicID _toPlay, int _initialLayer) {
  if (_toPlay == MusicID::None) {
    Log::Info("Can't play an undefined type of music!");
    return;
  }
  MusicTracks* track = Track(_toPlay);
  if (!m_MusicReady || track == nullptr) return;
  LoadClipsOnDemand(_toPlay);
  // Stopping comes before starting because both may be the same track; the other way round would
  // silence what had just begun.
  if (MusicTracks* current = Track(m_CurrentActiveMusicSource)) current->StopAll();
  track->PlayFromLayer(_initialLayer, false);
  m_CurrentActiveMusicSource = _toPlay;
  // Two rounds of a 30 s clip with the 0.29 s offset give a wait of 59.71 s.
  ScheduleEndCheck(*track, static_cast<float>(track->m_Rounds) * track->GetTrackLength() - m_MusicCompletionOffset);
}

// Acts on m_CurrentActiveMusicSource, which remains the outgoing track until a running fade
// finishes.
void AudioSources::MusicSourcesPlayNextLayer() {
  if (MusicTracks* current = Track(m_CurrentActiveMusicSource)) current->PlayNextLayer();
}

void AudioSources::MusicSourcesReturnToPreviousLayer() {
  if (MusicTracks* current = Track(m_CurrentActiveMusicSource)) current->ReturnToPreviousLayer();
}

// On false nothing has changed. On true the track exists and is playing, but the caller still has
// to schedule the end check and call StartFade.
bool AudioSources::StartIncoming(MusicID _toPlay, bool _useFadeIn, bool _useFadeOut, int _initialLayer) {
  MusicTracks* incoming = Track(_toPlay);
  if (_toPlay == MusicID::None || m_IsInFade || !m_MusicReady || incoming == nullptr) return false;
  LoadClipsOnDemand(_toPlay);
  m_UsingFadeIn = _useFadeIn;
  m_UsingFadeOut = _useFadeOut;
  // An earlier fade may have left this track running at volume 0; stopping it lets it start
  // afresh.
  incoming->StopAll();
  incoming->PlayFromLayer(_initialLayer, _useFadeIn);
  m_NextCurrentActiveMusicSource = _toPlay;
  return true;
}

// Both ids are passed by value, so the routine keeps its pair for the whole fade. The flag set
// here makes StartIncoming refuse further fades.
void AudioSources::StartFade() {
  m_CurFadeETA = 0.0f;
  m_IsInFade = true;
  StartRoutine(FadeProcess(m_CurrentActiveMusicSource, m_NextCurrentActiveMusicSource));
}

void AudioSources::MusicSourcesPlayFadeNoSync(MusicID _toPlay, bool _useFadeIn, bool _useFadeOut, int _initialLayer) {
  if (!StartIncoming(_toPlay, _useFadeIn, _useFadeOut, _initialLayer)) return;
  // The dereference relies on StartIncoming having found the track.
  const MusicTracks& incoming = *Track(_toPlay);
  ScheduleEndCheck(incoming, static_cast<float>(incoming.m_Rounds) * incoming.GetTrackLength() - m_MusicCompletionOffset);
  StartFade();
}

void AudioSources::MusicSourcesPlayFadeWithSync(MusicID _toPlay, bool _useFadeIn, bool _useFadeOut,
                                                int _initialLayer) {
  if (!StartIncoming(_toPlay, _useFadeIn, _useFadeOut, _initialLayer)) return;
  MusicTracks& incoming = *Track(_toPlay);
  // Comes before the time is read below, since the wait is counted from the copied position.
  if (const MusicTracks* current = Track(m_CurrentActiveMusicSource)) incoming.SetTimeSamples(current->GetTimeSample());
  // The running pass counts as the first one, unless less than the completion offset is left.
  const float length = incoming.GetTrackLength();
  const float t = incoming.GetTrackTime();
  // For a 60 s clip, 3 rounds and offset 0.29: at t = 20 two rounds remain, so the wait is 39.71 +
  // 120 = 159.71 s. At t = 59.8 all three remain, so it is -0.09 + 180 = 179.91 s.
  const int rounds = t < length - m_MusicCompletionOffset ? incoming.m_Rounds - 1 : incoming.m_Rounds;
  ScheduleEndCheck(incoming, (length - t - m_MusicCompletionOffset) + length * static_cast<float>(rounds));
  StartFade();
}

Routine AudioSources::FadeProcess(MusicID _currentActive, MusicID _nextActive) {
  // Scaled time: a paused game holds the fade where it is.
  while (m_CurFadeETA < m_FadeDuration) {
    // Runs from 0 to just below 1, which is why the end values are set after the loop. A zero
    // duration skips the loop, so nothing is divided by zero.
    const float progress = m_CurFadeETA / m_FadeDuration;
    if (m_UsingFadeIn) {
      if (MusicTracks* outgoing = Track(_currentActive)) outgoing->SetVolumeSliders(1.0f - progress);
    }
    if (m_UsingFadeOut) {
      if (MusicTracks* incoming = Track(_nextActive)) incoming->SetVolumeSliders(progress);
    }
    m_CurFadeETA += Time::DeltaTime();
    co_await NextFrame{};
  }
  // The outgoing sources are not stopped: they play on at volume 0 until the next stop.
  if (MusicTracks* outgoing = Track(_currentActive)) outgoing->SetVolumeSliders(0.0f);
  if (MusicTracks* incoming = Track(_nextActive)) incoming->SetVolumeSliders(1.0f);
  m_IsInFade = false;
  m_CurFadeETA = 0.0f;
  // From here layer changes and the end check refer to the incoming track. No suspension separates
  // this from clearing the flag, so other routines never see a half-finished change.
  m_CurrentActiveMusicSource = _nextActive;
}

Routine AudioSources::CheckIfMusicEnded(float _wait, uint8_t _token) {
  co_await WaitSeconds{_wait};
  if (_token != m_CoroutineToken) co_return;
  // The id is read when the check fires, not when it was scheduled.
  if (AudioManager* manager = AudioManager::Instance()) manager->MusicHasEnded(m_CurrentActiveMusicSource);
}

void AudioSources::MusicVolume(float _volume) {
  m_MasterMusicVolume = _volume;
  // The volume arrives as a slider value while m_MaxVolume stays as it was: a ceiling of 0.8 at
  // volume 0.5 outputs 0.4.
  for (MusicTracks& track : m_MusicTracks) track.SetVolumeSliders(_volume);
}

// --- effects and loops ---------------------------------------------------------------------------

bool AudioSources::LoadEffectClipsOnDemand() {
  if (!m_EffectClipsOnDemand) return true;
  if (!m_EffectClipsOnDemand(*this)) return false;
  m_EffectClipsOnDemand = nullptr;
  // Loops asked for while their clips were being made start now.
  const size_t slots = std::min(m_SFX_LoopSource.size(), m_LoopSFX_PlayingID.size());
  for (size_t i = 0; i < slots; ++i) {
    const auto id = static_cast<size_t>(m_LoopSFX_PlayingID[i]);
    AudioSource* source = m_SFX_LoopSource[i];
    if (m_LoopSFX_PlayingID[i] == LoopSFXID::None || source == nullptr || source->Clip() || id >= m_SfxLoop.size()) continue;
    source->SetClip(m_SfxLoop[id].m_Clip);
    source->Play();
  }
  return true;
}

void AudioSources::SfxPlay(SFXID _toPlay, float _pitch) {
  const auto id = static_cast<size_t>(_toPlay);
  if (_toPlay == SFXID::None || static_cast<int32_t>(_toPlay) < 0 || id >= m_Sfx.size()) return;
  LoadEffectClipsOnDemand();
  const size_t slots = std::min({m_SFX_Source.size(), m_SFX_Available.size(), m_SFX_PlayingID.size()});
  size_t slot = 0;
  while (slot < slots && !m_SFX_Available[slot]) ++slot;
  if (slot == slots) return;
  const AudioUnit& unit = m_Sfx[id];
  if (unit.m_UniqueID && std::find(m_SFX_PlayingID.begin(), m_SFX_PlayingID.end(), _toPlay) != m_SFX_PlayingID.end()) {
    return;
  }
  AudioClipPtr clip = unit.m_Clip;
  if (unit.m_MultipleClips && !unit.m_Clips.empty()) {
    clip = unit.m_Clips[static_cast<size_t>(m_SfxRandom.Range(0, static_cast<int>(unit.m_Clips.size())))];
  }
  AudioSource* source = m_SFX_Source[slot];
  // Without a clip (not made yet, or nobody hears the run) the effect is dropped: no slot held.
  if (source == nullptr || !clip) return;
  source->SetClip(std::move(clip));
  source->m_Pitch = _pitch;
  source->m_Volume = m_MasterSfxVolume * unit.m_Volume;
  source->Play();
  m_SFX_PlayingID[slot] = _toPlay;
  m_SFX_Available[slot] = false;
}

void AudioSources::SfxOnTick() {
  const size_t slots = std::min({m_SFX_Source.size(), m_SFX_Available.size(), m_SFX_PlayingID.size()});
  for (size_t i = 0; i < slots; ++i) {
    if (m_SFX_Available[i]) continue;
    const AudioSource* source = m_SFX_Source[i];
    if (source == nullptr || !source->IsPlaying()) {
      m_SFX_Available[i] = true;
      m_SFX_PlayingID[i] = SFXID::None;
    }
  }
}

// The flag stays on the source, and SfxPlay leaves it alone, so effects started later are muted
// too.
void AudioSources::SfxSourcesMute(bool _mute) {
  for (AudioSource* s : m_SFX_Source) {
    if (s != nullptr) s->m_Mute = _mute;
  }
}

// A slot is free when its id is None. No housekeeping pass covers loops, so a slot stays taken
// until it is stopped, and playing one id twice takes two slots.
void AudioSources::LoopSfxPlay(LoopSFXID _toPlay) {
  const auto id = static_cast<size_t>(_toPlay);
  if (_toPlay == LoopSFXID::None || static_cast<int32_t>(_toPlay) < 0 || id >= m_SfxLoop.size()) return;
  LoadEffectClipsOnDemand();
  const size_t slots = std::min(m_SFX_LoopSource.size(), m_LoopSFX_PlayingID.size());
  size_t slot = 0;
  while (slot < slots && m_LoopSFX_PlayingID[slot] != LoopSFXID::None) ++slot;
  if (slot == slots || m_SFX_LoopSource[slot] == nullptr) return;
  AudioSource* source = m_SFX_LoopSource[slot];
  source->Stop();
  source->SetClip(m_SfxLoop[id].m_Clip);
  source->m_Volume = m_MasterSfxLoopVolume * m_SfxLoop[id].m_Volume;
  source->Play();
  m_LoopSFX_PlayingID[slot] = _toPlay;
}

void AudioSources::LoopSfxStop(LoopSFXID _toStop) {
  if (_toStop == LoopSFXID::None) return;
  const size_t slots = std::min(m_SFX_LoopSource.size(), m_LoopSFX_PlayingID.size());
  for (size_t i = 0; i < slots; ++i) {
    if (m_LoopSFX_PlayingID[i] != _toStop) continue;
    if (m_SFX_LoopSource[i] != nullptr) m_SFX_LoopSource[i]->Stop();
    m_LoopSFX_PlayingID[i] = LoopSFXID::None;
    return;
  }
}

void AudioSources::LoopSFXStopAll() {
  for (AudioSource* s : m_SFX_LoopSource) {
    if (s != nullptr) s->Stop();
  }
  std::fill(m_LoopSFX_PlayingID.begin(), m_LoopSFX_PlayingID.end(), LoopSFXID::None);
}

// Muted loops keep their slots and can still be stopped by id.
void AudioSources::LoopSfxSourcesMute(bool _mute) {
  for (AudioSource* s : m_SFX_LoopSource) {
    if (s != nullptr) s->m_Mute = _mute;
  }
}

}  // namespace df
