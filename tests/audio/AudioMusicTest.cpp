#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/Time.h"

namespace df::test {
namespace {

using Tracks = AudioSources::MusicTracks;

// One faulty table size together with the single warning it must produce at initialisation.
struct IncompleteTables {
  int musicEntries;
  int tracks;
  const char* warning;
};

class AudioIncompleteTablesTest : public AudioTest, public testing::WithParamInterface<IncompleteTables> {};

TEST_P(AudioIncompleteTablesTest, AreReportedAndLeaveMusicSilentAndEffectsWorking) {
  Build({.musicEntries = GetParam().musicEntries, .tracks = GetParam().tracks});
  app.Step();
  // Compares the whole log, so a second warning or a different text fails as well.
  EXPECT_EQ(log().Lines(), (std::vector<LogLine>{{LogLevel::Warning, GetParam().warning}}));
  EXPECT_FALSE(sources->MusicAvailable());
  manager->PlayMusic(MusicID::WORLD1);
  manager->PlayMusic(MusicID::WORLD4);  // no track 4 in a short table: dropped as well
  manager->PlayNextMusicLayer();
  for (const Tracks& t : sources->m_MusicTracks) {
    for (const AudioSource* s : t.m_MusicSource) EXPECT_FALSE(s->IsPlaying());
  }
  manager->PlaySFX(SFXID::COIN_COLLECTED, 1.0f);
  EXPECT_TRUE(sources->m_SFX_Source[0]->IsPlaying());
  manager->PlayLoopSFX(LoopSFXID::DARKNESS);
  EXPECT_TRUE(sources->m_SFX_LoopSource[0]->IsPlaying());
}

// The first case has no music entries at all. The second has five entries but sources for only
// four tracks, so the counts disagree.
INSTANTIATE_TEST_SUITE_P(
    Audio, AudioIncompleteTablesTest,
    testing::Values(IncompleteTables{0, 5, "There are no clips on the Music array! Failure to initialize."},
                    IncompleteTables{5, 4, "There must be the same number of sources as music tracks! Failure to initialize."}));

TEST_F(AudioTest, WorldTrackStartsAtLayerZeroAndEachNextLayerAddsOneUpToTheTop) {
  Build({.layers = 4});
  app.Step();
  ASSERT_TRUE(sources->MusicAvailable());
  // Gives the next call a running track to replace. Without a fade the old track is stopped at
  // once, not merely silenced.
  manager->PlayMusic(MusicID::MENU);
  app.RunFor(1.0);

  manager->PlayMusic(MusicID::WORLD2, false, false, false, 0);
  EXPECT_EQ(manager->GetCurrentMusicID(), MusicID::WORLD2);
  EXPECT_EQ(AudibleLayers(MusicID::MENU), 0);
  for (const AudioSource* s : Track(MusicID::MENU).m_MusicSource) EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(AudibleLayers(MusicID::WORLD2), 1);
  for (int expected = 2; expected <= 4; ++expected) {
    app.RunFor(0.5);
    // The layer is already running silently, so this only makes it audible and the layers stay in
    // step. m_CurrentLayer is an index, hence one less than the number heard.
    manager->PlayNextMusicLayer();
    EXPECT_EQ(AudibleLayers(MusicID::WORLD2), expected);
    EXPECT_EQ(Track(MusicID::WORLD2).m_CurrentLayer, expected - 1);
  }
  manager->PlayNextMusicLayer();  // at the top: nothing changes
  EXPECT_EQ(AudibleLayers(MusicID::WORLD2), 4);
  EXPECT_EQ(Track(MusicID::WORLD2).m_CurrentLayer, 3);

  // Every layer plays from the start together and stays in sync, audible at the track volume.
  for (const AudioSource* s : Track(MusicID::WORLD2).m_MusicSource) {
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(s->GetTimeSamples(), Track(MusicID::WORLD2).GetTimeSample());
    EXPECT_FLOAT_EQ(s->m_Volume, 0.8f);
  }
  // Three waits of 0.5 s since the track started. Adding layers never moved the position.
  EXPECT_NEAR(Track(MusicID::WORLD2).GetTrackTime(), 1.5f, 1e-4);

  sources->MusicSourcesReturnToPreviousLayer();
  EXPECT_EQ(AudibleLayers(MusicID::WORLD2), 3);
  // Two calls would bring three audible layers down to one. The extra calls show that the bottom
  // layer cannot be removed.
  for (int i = 0; i < 5; ++i) sources->MusicSourcesReturnToPreviousLayer();
  EXPECT_EQ(AudibleLayers(MusicID::WORLD2), 1);  // layer 0 stays
}

TEST_F(AudioTest, PlayingTheCurrentTrackAgainRestartsItFromTheStart) {
  Build();
  app.Step();
  // Starting at layer 2 makes three layers audible, so the replay below has to reset both the
  // position and the layer, which defaults to 0.
  manager->PlayMusic(MusicID::WORLD1, false, false, false, 2);
  app.RunFor(3.0);
  manager->PlayMusic(MusicID::WORLD1);
  EXPECT_EQ(Track(MusicID::WORLD1).GetTimeSample(), 0);
  EXPECT_EQ(AudibleLayers(MusicID::WORLD1), 1);
}

// A world track still being made when the tables are authored gets its clips the first time
// it plays, through a plain play or a synced fade, and only once.
TEST_F(AudioTest, ClipsGivenOnDemandLoadWhenTheirTrackFirstPlays) {
  Build();
  int asked = 0;
  for (MusicID id : {MusicID::WORLD2, MusicID::WORLD3}) {
    AudioSources::AudioUnit& unit = sources->m_Music[static_cast<size_t>(id)];
    const std::vector<AudioClipPtr> clips = unit.m_Clips;
    unit.m_Clips.clear();
    unit.m_Clip = nullptr;
    // The clips are captured by value because the local vector is gone when the callback runs. The
    // counter is captured by reference so that both tracks add to it.
    unit.m_ClipsOnDemand = [clips, &asked] {
      ++asked;
      return clips;
    };
  }
  app.Step();
  // Entries with no clips yet must not count as incomplete tables, and initialisation must not
  // fetch them either.
  ASSERT_TRUE(sources->MusicAvailable());
  EXPECT_EQ(asked, 0);
  for (const AudioSource* s : Track(MusicID::WORLD2).m_MusicSource) EXPECT_EQ(s->Clip(), nullptr);

  manager->PlayMusic(MusicID::WORLD2);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(AudibleLayers(MusicID::WORLD2), 1);
  EXPECT_FLOAT_EQ(Track(MusicID::WORLD2).GetTrackLength(), 60.0f);
  for (const AudioSource* s : Track(MusicID::WORLD2).m_MusicSource) EXPECT_NE(s->Clip(), nullptr);
  manager->PlayNextMusicLayer();
  EXPECT_EQ(AudibleLayers(MusicID::WORLD2), 2);

  // 12 s at 100 samples per second is sample 1200. The synced play below must load the clips of
  // WORLD3 before it can place its layers there.
  Track(MusicID::WORLD2).SetTimeSamples(12 * kTestRate);
  manager->PlayMusic(MusicID::WORLD3, true, true, true, 0);
  EXPECT_EQ(asked, 2);
  for (const AudioSource* s : Track(MusicID::WORLD3).m_MusicSource) EXPECT_FLOAT_EQ(s->GetTime(), 12.0f);
  // Longer than the 0.5 s fade, so the incoming track is fully in place when it is checked.
  app.RunFor(1.0);
  EXPECT_EQ(manager->GetCurrentMusicID(), MusicID::WORLD3);
  EXPECT_EQ(AudibleLayers(MusicID::WORLD3), 1);

  manager->PlayMusic(MusicID::WORLD2);
  manager->PlayMusic(MusicID::WORLD3);
  EXPECT_EQ(asked, 2);  // loaded once
}

// Clips still being made when a track is asked to play: it is silent meanwhile, asks again on
// every heard frame (never while nobody hears the run), and its layers start together, at the
// layers it was given meanwhile, once they come. A track stopped meanwhile stays stopped.
TEST_F(AudioTest, ATrackWhoseClipsAreStillBeingMadeStartsOnceTheyCome) {
  Build();
  int asked = 0;
  bool made = false;
  for (MusicID id : {MusicID::WORLD2, MusicID::WORLD3}) {
    AudioSources::AudioUnit& unit = sources->m_Music[static_cast<size_t>(id)];
    const std::vector<AudioClipPtr> clips = unit.m_Clips;
    unit.m_Clips.clear();
    unit.m_Clip = nullptr;
    unit.m_ClipsOnDemand = [clips, &asked, &made] {
      ++asked;
      return made ? clips : std::vector<AudioClipPtr>{};
    };
  }
  app.Step();
  AudioMixer::SetOutput(AudioOutput::Waiting);
  manager->PlayMusic(MusicID::WORLD2);
  manager->PlayNextMusicLayer();
  app.Step(3);
  EXPECT_EQ(asked, 1);  // the play asked; frames nobody hears do not
  EXPECT_EQ(AudibleLayers(MusicID::WORLD2), 0);

  AudioMixer::SetOutput(AudioOutput::Heard);
  app.Step();
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(AudibleLayers(MusicID::WORLD2), 0);
  made = true;
  app.Step();
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(AudibleLayers(MusicID::WORLD2), 2);
  for (const AudioSource* s : Track(MusicID::WORLD2).m_MusicSource) {
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(s->GetTimeSamples(), Track(MusicID::WORLD2).GetTimeSample());
  }
  app.Step(5);
  EXPECT_EQ(asked, 3);  // nothing more to ask for

  // WORLD3 asked to play and stopped before its clips came: it does not start by itself.
  made = false;
  manager->PlayMusic(MusicID::WORLD3);
  manager->StopMusic();
  made = true;
  app.Step(2);
  EXPECT_EQ(AudibleLayers(MusicID::WORLD3), 0);
  for (const AudioSource* s : Track(MusicID::WORLD3).m_MusicSource) EXPECT_FALSE(s->IsPlaying());
}

// Sets up WORLD3 as a 60 s track that plays two rounds and then hands over to MENU. The hand-over
// comes 0.29 s before the last pass ends.
class AudioEndCheckTest : public AudioTest {
 protected:
  void SetUp() override {
    app.SetStepSeconds(0.01);  // exact hundredths of a second
    Build();
    app.Step();
    Tracks& world3 = Track(MusicID::WORLD3);
    world3.m_IsLoop = false;
    world3.m_Rounds = 2;
    world3.m_ToPlayAtFinish = MusicID::MENU;
  }
  bool MenuPlaying() { return Track(MusicID::MENU).m_MusicSource[0]->IsPlaying(); }
};

TEST_F(AudioEndCheckTest, NonLoopingTrackStartsItsFollowUpJustBeforeItsLastPassEnds) {
  manager->PlayMusic(MusicID::WORLD3);
  // Two rounds of 60 s less 0.29 s put the hand-over at 119.71 s, one 0.01 s frame after this
  // wait.
  app.RunFor(119.70);
  EXPECT_FALSE(MenuPlaying());
  EXPECT_EQ(manager->GetCurrentMusicID(), MusicID::WORLD3);
  app.Step();  // 119.71 s
  EXPECT_TRUE(MenuPlaying());
  EXPECT_EQ(manager->GetCurrentMusicID(), MusicID::MENU);
  EXPECT_EQ(AudibleLayers(MusicID::MENU), 1);
  EXPECT_FALSE(Track(MusicID::WORLD3).m_MusicSource[0]->IsPlaying());
}

TEST_F(AudioEndCheckTest, StopOrALaterPlayCancelsThePendingFollowUp) {
  manager->PlayMusic(MusicID::WORLD3);
  app.RunFor(100.0);
  manager->StopMusic();
  EXPECT_EQ(manager->GetCurrentMusicID(), MusicID::WORLD3);  // stopping keeps the current id
  // Brings the total to 130 s, well past the 119.71 s at which the follow-up would have started.
  app.RunFor(30.0);
  EXPECT_FALSE(MenuPlaying());

  manager->PlayMusic(MusicID::WORLD3);
  app.RunFor(100.0);
  manager->PlayMusic(MusicID::WORLD1);  // a looping track: no check of its own
  app.RunFor(30.0);
  EXPECT_FALSE(MenuPlaying());
  EXPECT_EQ(manager->GetCurrentMusicID(), MusicID::WORLD1);
}

TEST_F(AudioEndCheckTest, SyncedFadeContinuesAtTheSamePositionAndChecksTheRemainingPass) {
  // With one round and a start at 10 s, 50 s of the pass remain. Less 0.29 s, the follow-up is due
  // 49.71 s after the call.
  Track(MusicID::WORLD3).m_Rounds = 1;
  manager->PlayMusic(MusicID::WORLD1);
  Track(MusicID::WORLD1).SetTimeSamples(10 * kTestRate);
  manager->PlayMusic(MusicID::WORLD3, true, true, true, 0);
  EXPECT_TRUE(sources->FadeInProgress());
  EXPECT_EQ(manager->GetCurrentMusicID(), MusicID::WORLD3);  // the incoming track while fading
  for (const AudioSource* s : Track(MusicID::WORLD3).m_MusicSource) EXPECT_FLOAT_EQ(s->GetTime(), 10.0f);

  app.RunFor(49.70);
  EXPECT_FALSE(MenuPlaying());
  app.Step();  // 49.71 s after the fade began
  EXPECT_TRUE(MenuPlaying());
}

// Without syncing, the incoming track starts at 0 although the outgoing one stands at 10 s, so
// both full rounds count and the fade adds no delay.
TEST_F(AudioEndCheckTest, UnsyncedFadeChecksAfterFullPassesOfTheIncomingTrack) {
  manager->PlayMusic(MusicID::WORLD1);
  Track(MusicID::WORLD1).SetTimeSamples(10 * kTestRate);
  manager->PlayMusic(MusicID::WORLD3, false, true, false, 0);
  EXPECT_FLOAT_EQ(Track(MusicID::WORLD3).GetTrackTime(), 0.0f);
  app.RunFor(119.70);
  EXPECT_FALSE(MenuPlaying());
  app.Step();  // 2 × 60 s − 0.29 s
  EXPECT_TRUE(MenuPlaying());
}

TEST_F(AudioEndCheckTest, SyncedFadeIntoTheLastMomentOfAPassCountsThatPassAsPlayed) {
  Track(MusicID::WORLD3).m_Rounds = 1;
  manager->PlayMusic(MusicID::WORLD1);
  // The hand-over point of this pass, 59.71 s, is already 0.09 s behind. Another full pass is
  // added instead of starting MENU at once, which gives 59.91 s.
  Track(MusicID::WORLD1).SetTimeSamples(5980);  // 59.8 s: less than 0.29 s of the pass is left
  manager->PlayMusic(MusicID::WORLD3, true, false, true, 0);
  app.RunFor(59.89);  // (60 − 59.8 − 0.29) + 60 = 59.91 s
  EXPECT_FALSE(MenuPlaying());
  // Ends at 59.92 s, just past the hand-over due at 59.91 s.
  app.RunFor(0.03);
  EXPECT_TRUE(MenuPlaying());
}

// The second argument of PlayMusic slides the outgoing track down and the third slides the
// incoming track up. A track whose flag is false keeps its starting value until the fade ends,
// then jumps to its final one.
TEST_F(AudioTest, FadesMoveTheSlidersOfTheOutgoingAndIncomingTracks) {
  Build();
  app.Step();
  struct Case {
    bool fadeIn, fadeOut;
    float outStart, inStart, outMid, inMid;
  };
  // Halfway (0.25 s of the 0.5 s fade), then at the end: outgoing 0, incoming 1.
  for (const Case c : {Case{true, false, 1.0f, 0.0f, 0.5f, 0.0f}, Case{false, true, 1.0f, 0.0f, 1.0f, 0.5f},
                       Case{true, true, 1.0f, 0.0f, 0.5f, 0.5f}}) {
    SCOPED_TRACE(testing::Message() << "fade in " << c.fadeIn << ", fade out " << c.fadeOut);
    manager->PlayMusic(MusicID::WORLD1);
    app.Step();
    manager->PlayMusic(MusicID::WORLD2, c.fadeIn, c.fadeOut, false, 0);
    EXPECT_FLOAT_EQ(Track(MusicID::WORLD1).m_MusicVolumeSliders[0], c.outStart);
    EXPECT_FLOAT_EQ(Track(MusicID::WORLD2).m_MusicVolumeSliders[0], c.inStart);
    manager->PlayMusic(MusicID::WORLD3, true, true, false, 0);  // ignored during a fade
    EXPECT_FALSE(Track(MusicID::WORLD3).m_MusicSource[0]->IsPlaying());
    // 15 frames of 1/60 s make 0.25 s, half of the fade.
    app.Step(15);
    EXPECT_NEAR(Track(MusicID::WORLD1).m_MusicVolumeSliders[0], c.outMid, 1e-4);
    EXPECT_NEAR(Track(MusicID::WORLD2).m_MusicVolumeSliders[0], c.inMid, 1e-4);
    // The active source stays the outgoing track until the fade completes, whereas
    // GetCurrentMusicID already names the incoming one.
    EXPECT_EQ(sources->m_CurrentActiveMusicSource, MusicID::WORLD1);
    // Brings the total to 31 frames, about 0.517 s, one frame more than the 0.5 s fade needs.
    app.Step(16);
    EXPECT_FALSE(sources->FadeInProgress());
    EXPECT_EQ(sources->m_CurrentActiveMusicSource, MusicID::WORLD2);
    EXPECT_FLOAT_EQ(Track(MusicID::WORLD1).m_MusicVolumeSliders[0], 0.0f);
    EXPECT_FLOAT_EQ(Track(MusicID::WORLD2).m_MusicVolumeSliders[0], 1.0f);
    EXPECT_FLOAT_EQ(Track(MusicID::WORLD2).m_MusicSource[0]->m_Volume, 0.8f);
    EXPECT_TRUE(Track(MusicID::WORLD1).m_MusicSource[0]->IsPlaying());  // silent, not stopped
    manager->StopMusic();
  }
}

TEST_F(AudioTest, FadeStandsStillWhileTheGameIsPaused) {
  Build();
  app.Step();
  manager->PlayMusic(MusicID::WORLD1);
  manager->PlayMusic(MusicID::WORLD2, true, true, false, 0);
  app.Step(6);
  Time::SetScale(0.0f);
  app.Step();  // shows the time counted before the pause
  // Read only after the extra frame, since that frame may still move the slider. From here on it
  // must not change.
  const float slider = Track(MusicID::WORLD2).m_MusicVolumeSliders[0];
  app.RunFor(5.0);
  EXPECT_TRUE(sources->FadeInProgress());
  EXPECT_FLOAT_EQ(Track(MusicID::WORLD2).m_MusicVolumeSliders[0], slider);
  EXPECT_NEAR(Track(MusicID::WORLD2).GetTrackTime(), 5.0f + 7.0f / 60.0f, 1e-3);  // the sources play on
  Time::SetScale(1.0f);
  // About 0.4 s of the fade is left after the pause, so this wait is enough to finish it.
  app.RunFor(0.5);
  EXPECT_FALSE(sources->FadeInProgress());
}

TEST_F(AudioTest, MusicVolumeAppliesAtOnceUntilTheNextPlay) {
  Build();
  app.Step();
  manager->PlayMusic(MusicID::WORLD1, false, false, false, 1);
  manager->SetMusicVolume(0.5f);
  // The entry volume 0.8 times 0.5 gives 0.4 on the two audible layers. The third layer is not
  // part of the mix yet and stays at 0.
  EXPECT_FLOAT_EQ(Track(MusicID::WORLD1).m_MusicSource[0]->m_Volume, 0.4f);
  EXPECT_FLOAT_EQ(Track(MusicID::WORLD1).m_MusicSource[1]->m_Volume, 0.4f);
  EXPECT_FLOAT_EQ(Track(MusicID::WORLD1).m_MusicSource[2]->m_Volume, 0.0f);
  // The next play starts from the entry volume again, so the factor 0.5 is not carried over.
  manager->PlayMusic(MusicID::WORLD1);
  EXPECT_FLOAT_EQ(Track(MusicID::WORLD1).m_MusicSource[0]->m_Volume, 0.8f);
}

TEST_F(AudioTest, DebugLogNamesEveryPlayRequest) {
  Build();
  app.Step();
  // This message appears even though the debug flag is still off. The log is cleared afterwards so
  // that the second comparison holds only the play requests.
  manager->PlayMusic(MusicID::None);
  EXPECT_EQ(log().Lines(), (std::vector<LogLine>{{LogLevel::Info, "Can't play an undefined type of music!"}}));
  log().Clear();
  manager->m_AllowDebugOfTracksAndSounds = true;
  manager->PlayMusic(MusicID::WORLD2);
  manager->PlaySFX(SFXID::COIN_COLLECTED, 1.0f);
  // An id without a name is logged as its number.
  manager->PlaySFX(static_cast<SFXID>(38), 1.0f);
  manager->PlayLoopSFX(LoopSFXID::DARKNESS);
  manager->GenericPopupOpenSFX();  // without the log
  manager->GenericPopupCloseSFX();
  manager->GenericButtonSFX();
  EXPECT_EQ(log().Lines(), (std::vector<LogLine>{{LogLevel::Info, "Playing Music: WORLD2"},
                                                 {LogLevel::Info, "Playing SFX: COIN_COLLECTED"},
                                                 {LogLevel::Info, "Playing SFX: 38"},
                                                 {LogLevel::Info, "Playing Loop SFX: DARKNESS"}}));
  // COIN_COLLECTED and the unnamed id 38 hold slots 0 and 1, so the three generic sounds follow
  // from slot 2 in call order.
  EXPECT_EQ(sources->m_SFX_PlayingID[2], SFXID::PARCHMENT_APPEAR);
  EXPECT_EQ(sources->m_SFX_PlayingID[3], SFXID::PARCHMENT_DISAPPEAR);
  EXPECT_EQ(sources->m_SFX_PlayingID[4], SFXID::BUTTON);
}

}  // namespace
}  // namespace df::test
