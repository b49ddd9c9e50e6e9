#pragma once
// A small audio scene for the tests: an AudioManager and an AudioSources whose tables hold
// silent clips of known lengths at a low sample rate (positions and lengths are what matter).

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/AudioSources.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"
#include "support/SceneTest.h"

namespace df::test {

struct AudioSetup {
  int musicEntries = kMusicCount;
  int tracks = kMusicCount;
  int layers = 3;
  float trackSeconds = 60.0f;
  float musicVolume = 0.8f;
  int effectSlots = 6;
  int loopSlots = 4;
  float effectSeconds = 0.2f;
};

constexpr int kTestRate = 100;  // samples per second of every test clip

inline AudioClipPtr SilentClip(const std::string& _name, float _seconds) {
  return AudioClip::Create(_name, std::vector<float>(static_cast<size_t>(_seconds * kTestRate + 0.5f), 0.0f), 1,
                           kTestRate);
}

struct AudioRig {
  AudioManager* manager = nullptr;
  AudioSources* sources = nullptr;
};

/// Builds the two components and their tables in _scene; the manager initialises on the next
/// frame.
inline AudioRig BuildAudio(Scene& _scene, const AudioSetup& _s = {}) {
  Node* root = _scene.CreateNode("Audio");
  AudioRig rig;
  rig.manager = root->AddComponent<AudioManager>();
  AudioSources* sources = rig.sources = root->AddComponent<AudioSources>();
  for (int i = 0; i < _s.musicEntries; ++i) {
    AudioSources::AudioUnit unit;
    unit.m_MultipleClips = true;
    unit.m_Volume = _s.musicVolume;
    for (int j = 0; j < _s.layers; ++j) unit.m_Clips.push_back(SilentClip("music", _s.trackSeconds));
    sources->m_Music.push_back(unit);
  }
  for (int i = 0; i < _s.tracks; ++i) {
    AudioSources::MusicTracks track;
    for (int j = 0; j < _s.layers; ++j) {
      AudioSource* layer =
          root->AddChild("Track" + std::to_string(i) + "Layer" + std::to_string(j))->AddComponent<AudioSource>();
      layer->m_Loop = true;
      track.m_MusicSource.push_back(layer);
    }
    sources->m_MusicTracks.push_back(track);
  }
  for (int i = 0; i < kSfxCount; ++i) {
    AudioSources::AudioUnit unit;
    unit.m_Clip = SilentClip(ToString(static_cast<SFXID>(i)), _s.effectSeconds);
    unit.m_Volume = 0.5f;
    sources->m_Sfx.push_back(unit);
  }
  for (int i = 0; i < kLoopSfxCount; ++i) {
    AudioSources::AudioUnit unit;
    unit.m_Clip = SilentClip(ToString(static_cast<LoopSFXID>(i)), 1.0f);
    unit.m_Volume = 0.25f;
    sources->m_SfxLoop.push_back(unit);
  }
  for (int i = 0; i < _s.effectSlots; ++i) {
    sources->m_SFX_Source.push_back(root->AddChild("Sfx" + std::to_string(i))->AddComponent<AudioSource>());
  }
  for (int i = 0; i < _s.loopSlots; ++i) {
    AudioSource* loop = root->AddChild("Loop" + std::to_string(i))->AddComponent<AudioSource>();
    loop->m_Loop = true;
    sources->m_SFX_LoopSource.push_back(loop);
  }
  return rig;
}

class AudioTest : public SceneTest {
 protected:
  AudioManager* manager = nullptr;
  AudioSources* sources = nullptr;

  void Build(const AudioSetup& _s = {}) {
    const AudioRig rig = BuildAudio(scene(), _s);
    manager = rig.manager;
    sources = rig.sources;
  }

  AudioSources::MusicTracks& Track(MusicID _id) { return *sources->Track(_id); }

  /// Number of layers of a track that are playing and can be heard.
  int AudibleLayers(MusicID _id) {
    int audible = 0;
    for (const AudioSource* s : Track(_id).m_MusicSource) audible += s->IsPlaying() && s->m_Volume > 0.0f ? 1 : 0;
    return audible;
  }
};

}  // namespace df::test
