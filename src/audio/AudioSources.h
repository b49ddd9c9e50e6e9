#pragma once
// AudioSources: the owner of every audio source of the game and of the clip tables behind the
// sound ids. AudioManager forwards every request here.
//
//  - Music: one MusicTracks per MusicID, each a stack of layer sources that play in sync; the
//    layers up to m_CurrentLayer are audible. Changes of track happen at once or through a
//    fade (optionally synced: the incoming track continues at the outgoing one's position), and
//    a non-looping track schedules an end check that starts its follow-up track.
//  - Effects: a pool of sources; a play takes the lowest free slot, and the housekeeping pass
//    (SfxOnTick, every half second of scaled time) frees the slots whose sound has ended.
//  - Loops: a second pool, started and stopped by id.
//
// The tables, the pools and the layer sources are authored when the scene is assembled.

#include <cstdint>
#include <functional>
#include <vector>

#include "audio/AudioCore.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Random.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SingletonAsComponent.h"

namespace df {

class AudioSource;

class AudioSources : public AudioCore {
 public:
  /// One authored clip entry; one per id in each table.
  struct AudioUnit {
    /// Effects: play one of m_Clips at random; music: m_Clips[j] is the clip of layer j.
    bool m_MultipleClips = false;
    /// Effects only: not started while a pool slot still records this effect as playing.
    bool m_UniqueID = false;
    /// The single clip (music: layer 0's clip).
    AudioClipPtr m_Clip;
    /// The clip variants, or the layer clips.
    std::vector<AudioClipPtr> m_Clips;
    /// Volume factor of this entry, 0..1.
    float m_Volume = 1.0f;
    /// Music only, for clips made on demand: while m_Clips is empty, asked for the layer clips
    /// when the track plays. It may answer none yet (still being made: the track is silent and
    /// asks again each frame while it should play, and starts once they come) or none at all (a
    /// run nobody hears).
    std::function<std::vector<AudioClipPtr>()> m_ClipsOnDemand;
  };

  /// One music track: a stack of layers, one source per layer, that play in sync. A layer's
  /// output volume is always m_MaxVolume × its slider clamped to 0..1.
  class MusicTracks {
   public:
    /// The track never ends by itself (no end check is scheduled).
    bool m_IsLoop = true;
    /// A non-looping track: passes of its clip that play before the end check fires.
    int32_t m_Rounds = 1;
    /// Started (without fade, from layer 0) when this track ends; None for none.
    MusicID m_ToPlayAtFinish = MusicID::None;
    /// Highest audible layer.
    int32_t m_CurrentLayer = 0;
    /// Asked to play and not stopped since (its sources play once it has clips).
    bool m_ShouldPlay = false;
    /// One source per layer; layer 0's time and length stand for the track's.
    std::vector<AudioSource*> m_MusicSource;
    /// Per-layer volume factor 0..1 (made by Initialize, one per source, all 0).
    std::vector<float> m_MusicVolumeSliders;
    /// Track volume: master music volume at initialisation × the track's AudioUnit volume.
    float m_MaxVolume = 1.0f;

    /// Creates the sliders, one per layer source, all 0.
    void Initialize();
    void SetMaxVolume(float _volume) { m_MaxVolume = _volume; }
    /// Starts every layer together; the layers up to _layer are audible unless _startMuted.
    /// A layer outside the stack counts as the nearest one.
    void PlayFromLayer(int _layer, bool _startMuted);
    /// Optionally back to layer 0 only, then every source stops and starts again.
    void PlayAgain(bool _fromLayer0);
    /// One more layer audible, at once; nothing at the top layer.
    void PlayNextLayer();
    /// The top audible layer goes silent; nothing at layer 0.
    void ReturnToPreviousLayer();
    /// Every layer's source at sample position _samples.
    void SetTimeSamples(int _samples);
    /// Back to layer 0; every source stops and every slider goes to 0.
    void StopAll();
    /// Mutes every layer's source (a muted source keeps playing silently).
    void SetMute(bool _mute);
    /// The audible layers get slider _sliderValue, the others 0.
    void SetVolumeSliders(float _sliderValue);

    /// Layer 0's sample position.
    int GetTimeSample() const;
    /// Layer 0's play position in seconds.
    float GetTrackTime() const;
    /// Layer 0's clip length in seconds (0 without a clip).
    float GetTrackLength() const;
    int LayerCount() const { return static_cast<int>(m_MusicSource.size()); }

   private:
    void SetSlider(int _layer, float _value);
  };

  // --- authored -----------------------------------------------------------------------------
  /// Music clips by MusicID (5 entries).
  std::vector<AudioUnit> m_Music;
  /// Effect clips by SFXID.
  std::vector<AudioUnit> m_Sfx;
  /// Loop clips by LoopSFXID (only m_Clip and m_Volume are used).
  std::vector<AudioUnit> m_SfxLoop;
  /// For effect and loop clips made on demand: while set, asked to put the clips in m_Sfx and
  /// m_SfxLoop before an effect or loop plays and on every heard frame; it answers true once it
  /// has (and is cleared), false while they are still being made (an effect played meanwhile is
  /// dropped, a loop starts once its clip comes) or while nobody hears the run.
  std::function<bool(AudioSources&)> m_EffectClipsOnDemand;
  /// Tracks by MusicID; at least 5.
  std::vector<MusicTracks> m_MusicTracks;
  /// The effect pool.
  std::vector<AudioSource*> m_SFX_Source;
  /// The loop pool.
  std::vector<AudioSource*> m_SFX_LoopSource;
  float m_MasterMusicVolume = 1.0f;
  float m_MasterSfxVolume = 1.0f;
  float m_MasterSfxLoopVolume = 1.0f;
  /// Length of every fade, seconds of scaled time.
  float m_FadeDuration = 0.5f;
  /// The end check fires this long before the nominal end, seconds.
  float m_MusicCompletionOffset = 0.29f;

  // --- run time -----------------------------------------------------------------------------
  /// The current track (MENU before any music has played).
  MusicID m_CurrentActiveMusicSource = MusicID::MENU;
  /// The incoming track of a fade.
  MusicID m_NextCurrentActiveMusicSource = MusicID::MENU;
  bool m_IsInFade = false;
  bool m_UsingFadeIn = false;
  bool m_UsingFadeOut = false;
  /// Seconds elapsed in the running fade.
  float m_CurFadeETA = 0.0f;
  /// Identifies the one valid pending end check.
  uint8_t m_CoroutineToken = 0;
  /// Per effect slot: free.
  std::vector<bool> m_SFX_Available;
  /// Per effect slot: the effect it plays, None when free.
  std::vector<SFXID> m_SFX_PlayingID;
  /// Per loop slot: the loop it plays, None when free.
  std::vector<LoopSFXID> m_LoopSFX_PlayingID;

  static AudioSources* Instance() { return s_Instance.Get(); }

  /// Loads the music clips into the tracks (unless the tables are incomplete, which is
  /// reported; clips given on demand are loaded when their track first plays), stops and
  /// unmutes every track, frees every effect and loop slot.
  void Initialize();

  // --- music --------------------------------------------------------------------------------
  /// Stops every track and cancels a pending end check.
  void MusicSourcesStop();
  void MusicSourcesMute(bool _mute);
  /// Changes track at once; the requested one starts again from the start even when current.
  void MusicSourcesPlay(MusicID _toPlay, int _initialLayer);
  void MusicSourcesPlayNextLayer();
  void MusicSourcesReturnToPreviousLayer();
  /// Starts a fade to _toPlay (ignored during a fade).
  void MusicSourcesPlayFadeNoSync(MusicID _toPlay, bool _useFadeIn, bool _useFadeOut, int _initialLayer);
  /// As MusicSourcesPlayFadeNoSync, with the incoming track at the current one's position.
  void MusicSourcesPlayFadeWithSync(MusicID _toPlay, bool _useFadeIn, bool _useFadeOut, int _initialLayer);
  /// The track of an id, or nullptr (None, or a table too short).
  MusicTracks* Track(MusicID _id);

  // --- effects and loops ----------------------------------------------------------------------
  /// Plays an effect on the lowest free slot; dropped silently when none is free, when the
  /// effect is unique and still recorded, or for None.
  void SfxPlay(SFXID _toPlay, float _pitch);
  /// Puts the effect and loop clips made on demand in their tables if they are made (nothing if
  /// they are in already); answers whether they are in.
  bool LoadEffectClipsOnDemand();
  /// Housekeeping: the taken slots whose source has stopped become free.
  void SfxOnTick();
  void SfxSourcesMute(bool _mute);
  /// Plays a loop on the lowest free loop slot; dropped silently when none is free.
  void LoopSfxPlay(LoopSFXID _toPlay);
  /// Stops and frees the lowest slot that plays _toStop (only that one).
  void LoopSfxStop(LoopSFXID _toStop);
  void LoopSFXStopAll();
  void LoopSfxSourcesMute(bool _mute);

  // --- properties -----------------------------------------------------------------------------
  float MusicVolume() const { return m_MasterMusicVolume; }
  /// Sets the master music volume and gives every track's audible layers that slider at once.
  void MusicVolume(float _volume);
  float SfxVolume() const { return m_MasterSfxVolume; }
  /// Applies to effects started afterwards.
  void SfxVolume(float _volume) { m_MasterSfxVolume = _volume; }
  float LoopSfxVolume() const { return m_MasterSfxLoopVolume; }
  /// Applies to loops started afterwards.
  void LoopSfxVolume(float _volume) { m_MasterSfxLoopVolume = _volume; }
  bool FadeInProgress() const { return m_IsInFade; }
  /// The incoming track while a fade runs, else the current track.
  MusicID GetCurrentMusicID() const { return m_IsInFade ? m_NextCurrentActiveMusicSource : m_CurrentActiveMusicSource; }
  /// The music tables were complete at initialisation: music can play.
  bool MusicAvailable() const { return m_MusicReady; }

 protected:
  void Awake() override { s_Instance.Set(this); }
  /// While the run is heard: asks for the clips still made on demand, and starts the tracks and
  /// loops that were asked to play before theirs came.
  void Update() override;
  void OnDestroy() override;

 private:
  /// Bumps the token and, for a non-looping track, schedules its end check after _wait seconds.
  void ScheduleEndCheck(const MusicTracks& _track, float _wait);
  /// Gives track _id's sources the clips of its entry if they are made on demand and not loaded
  /// yet; answers false while the track still has no clips.
  bool LoadClipsOnDemand(MusicID _id);
  /// The common part of both fades: starts the incoming track and the fade routine.
  bool StartIncoming(MusicID _toPlay, bool _useFadeIn, bool _useFadeOut, int _initialLayer);
  void StartFade();
  Routine FadeProcess(MusicID _currentActive, MusicID _nextActive);
  Routine CheckIfMusicEnded(float _wait, uint8_t _token);

  bool m_MusicReady = false;
  /// A track asked to play had no clips yet (Update asks again).
  bool m_MusicWaiting = false;
  /// Picks the variant of an effect. Not the app's generator: whether an effect finds a free slot
  /// depends on how far the sound device has played, which is real time, and a draw from the
  /// app's generator there would make the game's own random numbers (and so a replay) depend on it.
  RandomGenerator m_SfxRandom;
  static inline InstanceRef<AudioSources> s_Instance;
};

}  // namespace df
