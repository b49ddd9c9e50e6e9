#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/AudioSources.h"
#include "content/sound/AudioTables.h"
#include "content/sound/SoundBank.h"
#include "examples/SoundDemo.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/backends/headless/HeadlessApp.h"
#include "platform/input/Input.h"
#include "platform/render/Text.h"
#include "platform/ui/Button.h"
#include "support/SceneTest.h"

namespace df::test {
namespace {

class AudioTablesTest : public SceneTest {
 protected:
  void SetUp() override {
    manager = sound::CreateGameAudio(scene());
    sources = AudioSources::Instance();
    app.Step();
  }
  /// Steps frames, pausing a millisecond each, until _done answers true, for at most a minute of
  /// real time: the game's sounds are made on threads of their own, on demand.
  bool Await(const std::function<bool()>& _done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!_done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      app.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  /// Plays a track and waits until its clips have come and it plays.
  bool PlayAndAwait(MusicID _id) {
    manager->PlayMusic(_id);
    const AudioSources::MusicTracks& track = *sources->Track(_id);
    return Await([&] { return track.m_MusicSource[0]->Clip() != nullptr && track.m_MusicSource[0]->IsPlaying(); });
  }
  bool AwaitEffects() { return Await([&] { return sources->LoadEffectClipsOnDemand(); }); }
  AudioManager* manager = nullptr;
  AudioSources* sources = nullptr;
};

TEST_F(AudioTablesTest, TheGameTablesInitialiseCompletely) {
  EXPECT_TRUE(log().Lines().empty());
  ASSERT_TRUE(sources->MusicAvailable());
  ASSERT_EQ(sources->m_MusicTracks.size(), static_cast<size_t>(kMusicCount));
  for (int i = 0; i < kMusicCount; ++i) {
    const AudioSources::MusicTracks& track = sources->m_MusicTracks[static_cast<size_t>(i)];
    EXPECT_TRUE(track.m_IsLoop);
    EXPECT_EQ(track.m_ToPlayAtFinish, MusicID::None);
    ASSERT_GE(track.LayerCount(), 3);
    // A track not made yet when the tables are authored is given on demand, made when it plays.
    const AudioSources::AudioUnit& unit = sources->m_Music[static_cast<size_t>(i)];
    EXPECT_TRUE(unit.m_Clips.size() == static_cast<size_t>(track.LayerCount()) || unit.m_ClipsOnDemand) << i;
    ASSERT_TRUE(PlayAndAwait(static_cast<MusicID>(i))) << i;
    for (const AudioSource* layer : track.m_MusicSource) {
      ASSERT_TRUE(layer->Clip());
      EXPECT_EQ(layer->Clip()->Samples(), track.m_MusicSource[0]->Clip()->Samples());
      EXPECT_TRUE(layer->m_Loop);
    }
  }
  manager->StopMusic();
  // Effects and loops are made on demand once the run is heard, and arrive in the tables.
  ASSERT_TRUE(AwaitEffects());
  EXPECT_FALSE(sources->m_EffectClipsOnDemand);
  for (int i = 0; i < kSfxCount; ++i) {
    const AudioSources::AudioUnit& unit = sources->m_Sfx[static_cast<size_t>(i)];
    const bool reserved = i == 38 || i == 50;
    EXPECT_EQ(unit.m_Clip == nullptr, reserved) << ToString(static_cast<SFXID>(i));
    EXPECT_GT(unit.m_Volume, reserved ? -1.0f : 0.0f);
  }
  for (int i = 0; i < kLoopSfxCount; ++i) {
    EXPECT_EQ(sources->m_SfxLoop[static_cast<size_t>(i)].m_Clip == nullptr, i == 6);
  }
  EXPECT_EQ(sources->m_SFX_Source.size(), static_cast<size_t>(sound::kEffectSlots));
  EXPECT_EQ(sources->m_SFX_LoopSource.size(), static_cast<size_t>(sound::kLoopSlots));
  for (const AudioSource* s : sources->m_SFX_LoopSource) EXPECT_TRUE(s->m_Loop);
  for (const AudioSource* s : sources->m_SFX_Source) EXPECT_FALSE(s->m_Loop);
}

// A run with no audio device (headless, a screenshot, a window whose device did not open) plays
// its music, effects and loops as ever, and no sound is made for it.
TEST(AudioTables, ARunNobodyHearsMakesNoSound) {
  HeadlessApp app({.sound = false});
  const int begun = sound::GameSoundMakingsBegun();
  AudioManager* manager = sound::CreateGameAudio(app.GetScene());
  AudioSources* sources = AudioSources::Instance();
  app.Step();
  manager->PlayMusic(MusicID::WORLD1);
  manager->PlayNextMusicLayer();
  manager->PlayLoopSFX(LoopSFXID::STAGE_BACKGROUND_NOISE);
  manager->PlaySFX(SFXID::BUTTON, 1.0f);
  app.RunFor(2.0);
  manager->PlayMusic(MusicID::MENU);
  manager->PlaySFX(SFXID::COIN_COLLECTED, 1.0f);
  app.RunFor(1.0);
  EXPECT_EQ(sound::GameSoundMakingsBegun(), begun);
  EXPECT_EQ(AudioMixer::PlayingCount(), 0);
  EXPECT_EQ(sources->GetCurrentMusicID(), MusicID::MENU);  // the game's requests were taken
  for (const AudioSource* s : sources->m_MusicTracks[static_cast<size_t>(MusicID::WORLD1)].m_MusicSource) {
    EXPECT_EQ(s->Clip(), nullptr);
  }
}

TEST_F(AudioTablesTest, ABusyStageAtFullIntensityMixesBelowTheLimiter) {
  // A busy moment of a stage: every layer of the darkest track, the ambience, a minion dragged
  // through a swarm, a robot on the guillotine while coins come in.
  ASSERT_TRUE(AwaitEffects());
  ASSERT_TRUE(PlayAndAwait(MusicID::WORLD4));
  manager->PlayNextMusicLayer();
  manager->PlayNextMusicLayer();
  manager->PlayLoopSFX(LoopSFXID::STAGE_BACKGROUND_NOISE);
  manager->PlayLoopSFX(LoopSFXID::DEADLY_FLIES);
  manager->PlayLoopSFX(LoopSFXID::MINION_DRAG_LOOP);
  for (SFXID id : {SFXID::FEAR_MACHINE_TERMINATOR_END, SFXID::COIN_COLLECTED, SFXID::MINION_DRAG_END}) {
    manager->PlaySFX(id, 1.0f);
  }
  std::vector<float> out(static_cast<size_t>(AudioMixer::OutputFrequency()) * AudioMixer::kChannels);
  AudioMixer::Mix(out.data(), AudioMixer::OutputFrequency());
  float peak = 0.0f;
  double energy = 0.0;
  for (float v : out) {
    peak = std::max(peak, std::fabs(v));
    energy += static_cast<double>(v) * v;
  }
  EXPECT_LT(peak, AudioMixer::kLimiterKnee);  // the sum is heard as mixed, never bent
  EXPECT_GT(energy / static_cast<double>(out.size()), 1e-3);  // and it is not silence
}

TEST_F(AudioTablesTest, MusicKeepsItsLayersInSyncAcrossLoops) {
  ASSERT_TRUE(PlayAndAwait(MusicID::WORLD2));
  manager->PlayNextMusicLayer();
  app.RunFor(25.0);  // more than two passes
  const AudioSources::MusicTracks& track = *sources->Track(MusicID::WORLD2);
  for (const AudioSource* layer : track.m_MusicSource) {
    EXPECT_TRUE(layer->IsPlaying());
    EXPECT_EQ(layer->GetTimeSamples(), track.GetTimeSample());
  }
  EXPECT_GT(track.m_MusicSource[1]->m_Volume, 0.0f);
  EXPECT_EQ(track.m_MusicSource[2]->m_Volume, 0.0f);
}

TEST_F(AudioTablesTest, DemoAddsLayersByKeyAndByButtonAndPlaysEffectsAndLoops) {
  Node* canvas = MakeNode("Canvas", nullptr, true);
  SoundDemo* demo = SoundDemo::Create(scene(), canvas);
  app.Step();
  ASSERT_TRUE(AwaitEffects());
  ASSERT_EQ(demo->m_Buttons.size(), 5u);
  const auto press = [this](Key _key) {
    Input::PushKey(_key, true);
    app.Step();
    Input::PushKey(_key, false);
    app.Step();
  };
  EXPECT_EQ(sources->GetCurrentMusicID(), MusicID::MENU);
  EXPECT_EQ(demo->m_Label->m_Text, "MENU, 1 of 3 layers");

  press(Key::N);
  EXPECT_EQ(sources->Track(MusicID::MENU)->m_CurrentLayer, 1);
  demo->m_Buttons[0]->Click();
  EXPECT_EQ(sources->Track(MusicID::MENU)->m_CurrentLayer, 2);
  EXPECT_EQ(demo->m_Label->m_Text, "MENU, 3 of 3 layers");

  press(Key::Right);
  EXPECT_EQ(sources->GetCurrentMusicID(), MusicID::WORLD1);
  EXPECT_EQ(sources->Track(MusicID::WORLD1)->m_CurrentLayer, 0);

  press(Key::S);
  press(Key::S);
  EXPECT_EQ(sources->m_SFX_PlayingID[0], SFXID::FAITH_BUY);
  EXPECT_EQ(sources->m_SFX_PlayingID[1], SFXID::FEAR_BUY);

  press(Key::Up);
  EXPECT_EQ(sources->m_LoopSFX_PlayingID[0], LoopSFXID::STAGE_BACKGROUND_NOISE);
  EXPECT_TRUE(sources->m_SFX_LoopSource[0]->IsPlaying());
  demo->m_Buttons[3]->Click();
  EXPECT_FALSE(sources->m_SFX_LoopSource[0]->IsPlaying());
  press(Key::Up);
  EXPECT_EQ(sources->m_LoopSFX_PlayingID[0], LoopSFXID::MINION_DRAG_LOOP);

  press(Key::M);
  EXPECT_TRUE(manager->IsMusicMuted());
  EXPECT_EQ(demo->m_Label->m_Text, "WORLD1, 1 of 3 layers (muted) + MINION_DRAG_LOOP | FEAR_BUY");
}

}  // namespace
}  // namespace df::test
