#pragma once
// AudioManager: the one façade every part of the game plays sound through — music by MusicID,
// effects by SFXID, loops by LoopSFXID, mute toggles and volumes. A scene singleton that
// survives scene loads; it forwards to AudioSources, the owner of the sources and clip tables.
//
// Mute choices persist between launches: the toggles store "MutedMusic" and "MutedSFX" in the
// preference store (1 muted, 0 sound on) and start-up restores them.

#include "audio/AudioCore.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SingletonAsComponent.h"

namespace df {

class AudioManager : public AudioCore {
 public:
  /// Authored: log every play request ("Playing Music: WORLD2", …).
  bool m_AllowDebugOfTracksAndSounds = false;
  bool m_MutedMusic = false;
  bool m_MutedSFX = false;
  bool m_Initialized = false;

  static AudioManager* Instance() { return s_Instance.Get(); }

  /// One-time set-up, run on the first frame: the sources' tables, the slot housekeeping
  /// routine, and the stored mute choices. Later calls do nothing.
  void Initialization();

  // --- music --------------------------------------------------------------------------------
  /// Changes the music: at once (no fade flag), or through a fade, synced or not. The game
  /// itself always plays without fades, not synced, from layer 0.
  void PlayMusic(MusicID _toPlay, bool _useFadeIn = false, bool _useFadeOut = false, bool _synced = false,
                 int _initialLayer = 0);
  /// Makes one more layer of the current track audible (nothing at the top layer).
  void PlayNextMusicLayer();
  /// Stops every track and cancels the pending follow-up.
  void StopMusic();
  /// Starts _ended's follow-up track, if it has one (called by the end check).
  void MusicHasEnded(MusicID _ended);
  /// The incoming track while a fade runs, else the current track.
  MusicID GetCurrentMusicID() const;

  // --- effects and loops ----------------------------------------------------------------------
  /// Plays an effect at _pitch (1 normal).
  void PlaySFX(SFXID _toPlay, float _pitch = 1.0f);
  /// BUTTON, PARCHMENT_APPEAR and PARCHMENT_DISAPPEAR at pitch 1.
  void GenericButtonSFX();
  void GenericPopupOpenSFX();
  void GenericPopupCloseSFX();
  void PlayLoopSFX(LoopSFXID _toPlay);
  /// Stops one slot playing _toStop (the lowest-numbered).
  void StopLoopSFX(LoopSFXID _toStop);
  void StopAllLoopsSFX();

  // --- mute and volumes -----------------------------------------------------------------------
  /// Flips the music's mute, stores the choice, answers the new muted state.
  bool ToggleMusicButton();
  /// Flips the mute of effects and loops, stores the choice, answers the new muted state.
  bool ToggleSFXButton();
  void MuteMusic();
  void UnmuteMusic();
  /// Effects and loops together.
  void MuteSFX();
  void UnmuteSfx();
  /// The global output volume: 0 when _mute, else 1.
  void MuteAll(bool _mute);
  /// Master music volume, applied at once to the audible layers (the next play or fade sets
  /// them back to full).
  void SetMusicVolume(float _volume);
  /// Master effect volume, for effects started afterwards.
  void SetSfxVolume(float _volume);
  /// Master loop volume, for loops started afterwards.
  void SetLoopSfxVolume(float _volume);
  bool IsMusicMuted() const { return m_MutedMusic; }
  bool IsSFXMuted() const { return m_MutedSFX; }

 protected:
  void Awake() override;
  void Start() override { Initialization(); }
  void OnDestroy() override;

 private:
  /// The housekeeping routine: frees finished effect slots every half second of scaled time.
  Routine AudioTick();
  void ApplyMusicMute(bool _mute);
  void ApplySfxMute(bool _mute);
  void RestoreMuteChoices();

  static inline InstanceRef<AudioManager> s_Instance;
};

}  // namespace df
