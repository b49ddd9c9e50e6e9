#include "content/sound/AudioTables.h"

#include <chrono>
#include <future>
#include <string>

#include "audio/AudioManager.h"
#include "audio/AudioSources.h"
#include "content/sound/MusicBank.h"
#include "content/sound/SoundBank.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace df::sound {

namespace {

/// Track volume of each world; the base layers are mixed so that a full stack stays below the
/// effects.
constexpr float kMusicVolume[kMusicCount] = {0.6f, 0.6f, 0.6f, 0.6f, 0.6f};

struct EffectEntry {
  SFXID id;
  float volume;
  bool unique;
};

// Effects that many minions or machines may fire at once are unique: one at a time reads
// better than a pile-up. Volumes balance the effects against each other.
constexpr EffectEntry kEffects[] = {
    {SFXID::FAITH_BUY, 0.9f, false},          {SFXID::FEAR_BUY, 0.9f, false},
    {SFXID::FORTUNE_BUY, 0.9f, false},        {SFXID::FAITH_LEVELUP, 0.9f, false},
    {SFXID::FEAR_LEVELUP, 0.9f, false},       {SFXID::FORTUNE_LEVELUP, 0.9f, false},
    {SFXID::MINION_STEPS, 0.6f, true},        {SFXID::MINION_TAP_SOUL, 0.8f, false},
    {SFXID::MINION_TAP_STONE, 0.9f, false},   {SFXID::MINION_BURNING, 0.7f, true},
    {SFXID::MINION_DROP_FAITH, 0.8f, false},  {SFXID::MINION_DROP_FEAR, 0.8f, false},
    {SFXID::MINION_DROP_FORTUNE, 0.8f, false}, {SFXID::SEER_DISPENSE_BALL, 0.8f, false},
    {SFXID::FAITH_TRUCK_COMPLETE, 0.8f, false}, {SFXID::FAITH_TRUCK_BEAM, 0.7f, true},
    {SFXID::FEAR_MACHINE_CLOSE, 0.9f, false}, {SFXID::STAGE_SELECT_TAP, 0.8f, false},
    {SFXID::STAGE_INTRO, 1.0f, false},        {SFXID::WORLD_SWIPE, 0.7f, true},
    {SFXID::SOUL_COLLECTED, 0.8f, false},     {SFXID::COIN_COLLECTED, 0.7f, true},
    {SFXID::PARCHMENT_APPEAR, 0.8f, false},   {SFXID::PARCHMENT_DISAPPEAR, 0.8f, false},
    {SFXID::BUTTON, 0.8f, false},             {SFXID::VICTORY_GOLD, 1.0f, false},
    {SFXID::VICTORY_SILVER, 1.0f, false},     {SFXID::VICTORY_BRONZE, 1.0f, false},
    {SFXID::DEFEAT, 1.0f, false},             {SFXID::MINION_STEPS_BLOODRAIN, 0.6f, true},
    {SFXID::MINION_SWARMED_FLIES, 0.7f, false}, {SFXID::MINION_DEATH_BY_FLIES, 0.8f, false},
    {SFXID::MINION_SWALLOWED_BY_DARKNESS, 0.9f, false}, {SFXID::MINION_DRAG_END, 0.7f, false},
    {SFXID::ROBOT_EXPLOSION, 1.0f, false},    {SFXID::ROBOT_EMP, 0.9f, false},
    {SFXID::METEOR_IMPACT, 0.9f, false},      {SFXID::DARKNESS_DISPELLED, 0.9f, false},
    {SFXID::GOLD_MEDAL_LOST, 0.9f, false},    {SFXID::SILVER_MEDAL_LOST, 0.9f, false},
    {SFXID::BRONZE_MEDAL_LOST, 0.9f, false},  {SFXID::BOOST_SUCCESS, 0.8f, false},
    {SFXID::BOOST_FAIL, 0.8f, false},         {SFXID::FEAR_MACHINE_GORE, 0.9f, false},
    {SFXID::FEAR_MACHINE_GORE_END, 1.0f, false}, {SFXID::FEAR_MACHINE_NO_GORE, 0.9f, false},
    {SFXID::FEAR_MACHINE_TERMINATOR, 0.9f, false}, {SFXID::FEAR_MACHINE_TERMINATOR_END, 1.0f, false},
    {SFXID::FEAR_MACHINE_CLOSE_INTRO, 0.8f, false},
};

constexpr float kLoopVolume[kLoopSfxCount] = {
    0.6f,  // STAGE_BACKGROUND_NOISE: under everything
    0.7f,  // MINION_DRAG_LOOP
    0.8f,  // BLOOD_RAIN
    0.7f,  // DEADLY_FLIES
    0.8f,  // FALSE_PROPHET
    0.9f,  // DARKNESS
    0.0f,  // reserved
};

AudioSource* MakeSource(Node* _parent, const std::string& _name, bool _loop) {
  AudioSource* source = _parent->AddChild(_name)->AddComponent<AudioSource>();
  source->m_Loop = _loop;
  return source;
}

}  // namespace

namespace {

/// The clips of every effect and loop from _bank into tables already authored.
void PutEffectClips(AudioSources& _sources, const SoundBank& _bank) {
  for (const EffectEntry& e : kEffects) {
    AudioSources::AudioUnit& unit = _sources.m_Sfx[static_cast<size_t>(e.id)];
    const std::vector<AudioClipPtr>& variants = _bank.sfx[static_cast<size_t>(e.id)];
    unit.m_MultipleClips = variants.size() > 1;
    unit.m_Clips = variants;
    unit.m_Clip = variants.empty() ? nullptr : variants[0];
  }
  for (int i = 0; i < kLoopSfxCount; ++i) _sources.m_SfxLoop[static_cast<size_t>(i)].m_Clip = _bank.loops[static_cast<size_t>(i)];
}

/// Everything but the clips: the units' volumes, the track and the pool sources. _music gives
/// the unit of each track its clips or the way to make them.
template <class Music>
void AuthorTables(AudioSources& _sources, Music&& _music) {
  Node* root = _sources.GetNode();

  _sources.m_Music.assign(kMusicCount, {});
  _sources.m_MusicTracks.assign(kMusicCount, {});
  Node* music = root->AddChild("Music");
  for (int i = 0; i < kMusicCount; ++i) {
    const auto index = static_cast<size_t>(i);
    AudioSources::AudioUnit& unit = _sources.m_Music[index];
    unit.m_MultipleClips = true;
    _music(unit, index);
    unit.m_Clip = unit.m_Clips.empty() ? nullptr : unit.m_Clips[0];
    unit.m_Volume = kMusicVolume[i];
    // Every track loops for as long as its part of the game lasts; none chains into another.
    AudioSources::MusicTracks& track = _sources.m_MusicTracks[index];
    track.m_IsLoop = true;
    track.m_Rounds = 1;
    track.m_ToPlayAtFinish = MusicID::None;
    Node* trackNode = music->AddChild(ToString(static_cast<MusicID>(i)));
    for (size_t j = 0; j < static_cast<size_t>(kMusicLayers); ++j) {
      track.m_MusicSource.push_back(MakeSource(trackNode, "Layer" + std::to_string(j), true));
    }
  }

  _sources.m_Sfx.assign(kSfxCount, {});
  for (const EffectEntry& e : kEffects) {
    AudioSources::AudioUnit& unit = _sources.m_Sfx[static_cast<size_t>(e.id)];
    unit.m_Volume = e.volume;
    unit.m_UniqueID = e.unique;
  }

  _sources.m_SfxLoop.assign(kLoopSfxCount, {});
  for (int i = 0; i < kLoopSfxCount; ++i) _sources.m_SfxLoop[static_cast<size_t>(i)].m_Volume = kLoopVolume[i];

  Node* effects = root->AddChild("Effects");
  _sources.m_SFX_Source.clear();
  for (int i = 0; i < kEffectSlots; ++i) _sources.m_SFX_Source.push_back(MakeSource(effects, "Slot" + std::to_string(i), false));
  Node* loops = root->AddChild("Loops");
  _sources.m_SFX_LoopSource.clear();
  for (int i = 0; i < kLoopSlots; ++i) _sources.m_SFX_LoopSource.push_back(MakeSource(loops, "Slot" + std::to_string(i), true));
}

}  // namespace

void AuthorAudioSources(AudioSources& _sources) {
  // Everything on demand, and only for a run that is heard: a run without an audio device (or a
  // window whose device is not open yet) makes nothing.
  const auto heard = [] { return AudioMixer::Output() == AudioOutput::Heard; };
  AuthorTables(_sources, [heard](AudioSources::AudioUnit& _unit, size_t _index) {
    if (static_cast<MusicID>(_index) == MusicID::None) return;
    _unit.m_ClipsOnDemand = [heard, _index] {
      return heard() ? GameMusicIfMade(static_cast<MusicID>(_index)) : std::vector<AudioClipPtr>{};
    };
  });
  _sources.m_EffectClipsOnDemand = [heard](AudioSources& _s) {
    if (!heard() || !GameSoundBankReady()) return false;
    PutEffectClips(_s, GameSoundBank());
    return true;
  };
}

void AuthorAudioSources(AudioSources& _sources, const SoundBank& _bank) {
  AuthorTables(_sources, [&_bank](AudioSources::AudioUnit& _unit, size_t _index) {
    // A track not made yet is made (or waited for) when it first plays.
    const std::shared_future<std::vector<AudioClipPtr>>& clips = _bank.music[_index];
    if (clips.valid() && clips.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      _unit.m_Clips = clips.get();
    } else if (clips.valid()) {
      _unit.m_ClipsOnDemand = [clips] { return clips.get(); };
    }
  });
  PutEffectClips(_sources, _bank);
}

AudioManager* CreateGameAudio(Scene& _scene) {
  Node* node = _scene.CreateNode("Audio");
  AudioManager* manager = node->AddComponent<AudioManager>();  // keeps its node across loads
  AuthorAudioSources(*node->AddComponent<AudioSources>());
  return manager;
}

}  // namespace df::sound
