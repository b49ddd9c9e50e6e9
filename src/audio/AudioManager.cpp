/*
 * Gives the game one entry point for music, effects and loops, and forwards the requests to the
 * AudioSources instance. That instance is looked up on every call, and a request is dropped when
 * there is none. Initialization must run once to set up the sources, start the periodic tick and
 * apply the stored mute choices. The mute flags live here and are written to the preferences only
 * by the two toggle buttons.
 */
#include "audio/AudioManager.h"

#include "audio/AudioSources.h"
#include "platform/audio/AudioMixer.h"
#include "platform/base/Log.h"
#include "platform/base/PrefStore.h"
#include "platform/scene/Scene.h"

namespace df {

namespace {
// Startup reads the same keys that the toggles write; renaming one loses the choice players have
// already stored.
constexpr const char* kMutedMusicKey = "MutedMusic";
constexpr const char* kMutedSfxKey = "MutedSFX";
constexpr double kHousekeepingSeconds = 0.5;

/// A stored mute choice: 1 muted, 0 sound on. Anything else is reported and read as sound on;
/// the stored value stays untouched until the player toggles again.
bool StoredMuteChoice(const char* _key) {
  // A missing key is normal before the first toggle. Without this test the default of -1 would
  // fall through to the warning below.
  if (!Prefs::HasKey(_key)) return false;
  const int value = Prefs::GetInt(_key, -1);
  if (value == 0 || value == 1) return value == 1;
  // The path serves only to name the file in the warning; an empty one is replaced by a plain file
  // name.
  const std::string file = Prefs::Store().File().empty() ? "prefs.json" : Prefs::Store().File().string();
  Log::Warning(file + ": \"" + _key + "\" should be 0 (sound on) or 1 (muted); the sound starts on");
  return false;
}
}  // namespace

// The node outlives scene changes, so the registered instance stays reachable from every scene.
void AudioManager::Awake() {
  s_Instance.Set(this);
  Scene::DontDestroyOnLoad(GetNode());
}

void AudioManager::OnDestroy() {
  // Only the registered manager clears the entry; destroying another one must not unregister it.
  if (s_Instance.Get() == this) s_Instance.Set(nullptr);
}

// The flag is set before any work, so a second call cannot start a second tick routine. The
// sources should exist by the first call, since later calls return before initialising them.
void AudioManager::Initialization() {
  if (m_Initialized) return;
  m_Initialized = true;
  if (AudioSources* sources = AudioSources::Instance()) sources->Initialize();
  StartRoutine(AudioTick());
  // Every launch starts with music, effects and loops heard; a stored choice then mutes again.
  UnmuteMusic();
  UnmuteSfx();
  // This must follow the unmuting, which would otherwise cancel the restored choice.
  RestoreMuteChoices();
}

// Uses the mute calls rather than the toggles, so restoring does not write the preferences.
void AudioManager::RestoreMuteChoices() {
  if (StoredMuteChoice(kMutedMusicKey)) MuteMusic();
  if (StoredMuteChoice(kMutedSfxKey)) MuteSFX();
}

// Endless routine: one pass at once, then one after each half-second wait. Sources that are absent
// during a pass only cause that pass to be skipped.
Routine AudioManager::AudioTick() {
  for (;;) {
    if (AudioSources* sources = AudioSources::Instance()) sources->SfxOnTick();
    co_await WaitSeconds{kHousekeepingSeconds};
  }
}

// --- music ------------------------------------------------------------------------------------

void AudioManager::PlayMusic(MusicID _toPlay, bool _useFadeIn, bool _useFadeOut, bool _synced, int _initialLayer) {
  if (m_AllowDebugOfTracksAndSounds) Log::Info("Playing Music: " + ToString(_toPlay));
  AudioSources* sources = AudioSources::Instance();
  if (sources == nullptr) return;
  // _synced matters only when at least one fade is requested; with neither, the track is started
  // directly.
  if (!_useFadeIn && !_useFadeOut) {
    sources->MusicSourcesPlay(_toPlay, _initialLayer);
  } else if (_synced) {
    sources->MusicSourcesPlayFadeWithSync(_toPlay, _useFadeIn, _useFadeOut, _initialLayer);
  } else {
    sources->MusicSourcesPlayFadeNoSync(_toPlay, _useFadeIn, _useFadeOut, _initialLayer);
  }
}

void AudioManager::PlayNextMusicLayer() {
  if (AudioSources* sources = AudioSources::Instance()) sources->MusicSourcesPlayNextLayer();
}

void AudioManager::StopMusic() {
  if (AudioSources* sources = AudioSources::Instance()) sources->MusicSourcesStop();
}

// Chains tracks: the ended track's entry names its follow-up, which starts without a fade at layer
// 0. An unknown track or a follow-up of None ends the chain.
void AudioManager::MusicHasEnded(MusicID _ended) {
  AudioSources* sources = AudioSources::Instance();
  if (sources == nullptr) return;
  const AudioSources::MusicTracks* track = sources->Track(_ended);
  if (track == nullptr || track->m_ToPlayAtFinish == MusicID::None) return;
  sources->MusicSourcesPlay(track->m_ToPlayAtFinish, 0);
}

MusicID AudioManager::GetCurrentMusicID() const {
  const AudioSources* sources = AudioSources::Instance();
  // Without sources the answer is MENU, not None.
  return sources != nullptr ? sources->GetCurrentMusicID() : MusicID::MENU;
}

// --- effects and loops ---------------------------------------------------------------------------

void AudioManager::PlaySFX(SFXID _toPlay, float _pitch) {
  // The log line is written before the sources are looked up, so it records the request and not
  // that a sound was heard.
  if (m_AllowDebugOfTracksAndSounds) Log::Info("Playing SFX: " + ToString(_toPlay));
  if (AudioSources* sources = AudioSources::Instance()) sources->SfxPlay(_toPlay, _pitch);
}

// Goes straight to the sources at normal pitch, so this sound does not show up in the debug log.
void AudioManager::GenericButtonSFX() {
  if (AudioSources* sources = AudioSources::Instance()) sources->SfxPlay(SFXID::BUTTON, 1.0f);
}

void AudioManager::GenericPopupOpenSFX() {
  if (AudioSources* sources = AudioSources::Instance()) sources->SfxPlay(SFXID::PARCHMENT_APPEAR, 1.0f);
}

void AudioManager::GenericPopupCloseSFX() {
  if (AudioSources* sources = AudioSources::Instance()) sources->SfxPlay(SFXID::PARCHMENT_DISAPPEAR, 1.0f);
}

void AudioManager::PlayLoopSFX(LoopSFXID _toPlay) {
  if (m_AllowDebugOfTracksAndSounds) Log::Info("Playing Loop SFX: " + ToString(_toPlay));
  if (AudioSources* sources = AudioSources::Instance()) sources->LoopSfxPlay(_toPlay);
}

void AudioManager::StopLoopSFX(LoopSFXID _toStop) {
  if (AudioSources* sources = AudioSources::Instance()) sources->LoopSfxStop(_toStop);
}

void AudioManager::StopAllLoopsSFX() {
  if (AudioSources* sources = AudioSources::Instance()) sources->LoopSFXStopAll();
}

// --- mute and volumes ------------------------------------------------------------------------------

void AudioManager::ApplyMusicMute(bool _mute) {
  // The flag is kept even when there are no sources, so the next toggle still flips from the last
  // requested state.
  m_MutedMusic = _mute;
  if (AudioSources* sources = AudioSources::Instance()) sources->MusicSourcesMute(_mute);
}

// One flag covers both one-shot effects and loops; the two source groups must change together.
void AudioManager::ApplySfxMute(bool _mute) {
  m_MutedSFX = _mute;
  if (AudioSources* sources = AudioSources::Instance()) {
    sources->SfxSourcesMute(_mute);
    sources->LoopSfxSourcesMute(_mute);
  }
}

// Flips the state, applies it, then stores the new value and returns it: true means muted.
// Starting from sound on, it stores 1 and returns true.
bool AudioManager::ToggleMusicButton() {
  ApplyMusicMute(!m_MutedMusic);
  Prefs::SetInt(kMutedMusicKey, m_MutedMusic ? 1 : 0);
  return m_MutedMusic;
}

bool AudioManager::ToggleSFXButton() {
  ApplySfxMute(!m_MutedSFX);
  Prefs::SetInt(kMutedSfxKey, m_MutedSFX ? 1 : 0);
  return m_MutedSFX;
}

// These four change the current state only; the stored choice is left alone and applies again at
// the next launch.
void AudioManager::MuteMusic() { ApplyMusicMute(true); }
void AudioManager::UnmuteMusic() { ApplyMusicMute(false); }
void AudioManager::MuteSFX() { ApplySfxMute(true); }
void AudioManager::UnmuteSfx() { ApplySfxMute(false); }

// Works on the mixer's output volume, leaving both mute flags and the stored choices untouched.
// Passing false therefore brings back only what was not muted separately.
void AudioManager::MuteAll(bool _mute) { AudioMixer::SetOutputVolume(_mute ? 0.0f : 1.0f); }

// The three volume setters pass the value on unchanged and keep no copy, so a volume set while
// there are no sources is lost.
void AudioManager::SetMusicVolume(float _volume) {
  if (AudioSources* sources = AudioSources::Instance()) sources->MusicVolume(_volume);
}

void AudioManager::SetSfxVolume(float _volume) {
  if (AudioSources* sources = AudioSources::Instance()) sources->SfxVolume(_volume);
}

void AudioManager::SetLoopSfxVolume(float _volume) {
  if (AudioSources* sources = AudioSources::Instance()) sources->LoopSfxVolume(_volume);
}

}  // namespace df
