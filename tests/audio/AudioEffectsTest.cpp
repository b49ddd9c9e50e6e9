#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "AudioFixture.h"
#include "audio/AudioSuscribeToUIButton.h"
#include "platform/audio/AudioMixer.h"
#include "platform/base/PrefStore.h"
#include "platform/base/Random.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "support/TempFolder.h"

namespace df::test {
namespace {

// Uses the default rig: six effect slots, four loop slots, and 0.2 s effects at entry volume 0.5.
// Tests begin one frame after the build, with the pools empty, so the first effect played lands in
// slot 0.
class AudioEffectsTest : public AudioTest {
 protected:
  void SetUp() override {
    Build();
    app.Step();  // initialises; the housekeeping pass runs now and every 0.5 s from here
  }
  // A false entry in m_SFX_Available means the slot is in use, so counting false gives the slots
  // held, including those whose sound has ended but which no pass has freed yet.
  int Taken() const {
    return static_cast<int>(std::count(sources->m_SFX_Available.begin(), sources->m_SFX_Available.end(), false));
  }
  bool Recorded(SFXID _id) const {
    return std::find(sources->m_SFX_PlayingID.begin(), sources->m_SFX_PlayingID.end(), _id) !=
           sources->m_SFX_PlayingID.end();
  }
};

// No frame runs between the seven plays, so no slot can come free in between and the last effect
// finds the pool full. It is dropped rather than replacing an older sound.
TEST_F(AudioEffectsTest, SevenEffectsInOneFrameOnSixSlotsDropTheSeventh) {
  const SFXID ids[] = {SFXID::COIN_COLLECTED, SFXID::BUTTON,   SFXID::MINION_STEPS, SFXID::ROBOT_EMP,
                       SFXID::DEFEAT,         SFXID::FEAR_BUY, SFXID::BOOST_FAIL};
  for (SFXID id : ids) manager->PlaySFX(id, 1.0f);
  EXPECT_EQ(Taken(), 6);
  for (int slot = 0; slot < 6; ++slot) {
    EXPECT_EQ(sources->m_SFX_PlayingID[static_cast<size_t>(slot)], ids[slot]);  // lowest free slot first
    const AudioSource* s = sources->m_SFX_Source[static_cast<size_t>(slot)];
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(s->Clip()->Name(), ToString(ids[slot]));
    EXPECT_FLOAT_EQ(s->m_Volume, 0.5f);  // master 1 × entry 0.5
  }
  EXPECT_FALSE(Recorded(SFXID::BOOST_FAIL));

  manager->PlaySFX(SFXID::None, 1.0f);
  app.RunFor(0.5);  // every effect ended; the next pass frees every slot
  EXPECT_EQ(Taken(), 0);
  manager->SetSfxVolume(0.5f);
  manager->PlaySFX(SFXID::BOOST_FAIL, 1.5f);
  // The entry volume 0.5 times the effects volume 0.5 gives 0.25, while the pitch argument reaches
  // the source unchanged.
  EXPECT_FLOAT_EQ(sources->m_SFX_Source[0]->m_Volume, 0.25f);
  EXPECT_FLOAT_EQ(sources->m_SFX_Source[0]->m_Pitch, 1.5f);
}

TEST_F(AudioEffectsTest, UniqueEffectIsRefusedUntilTheNextPassAfterItEnded) {
  sources->m_Sfx[static_cast<size_t>(SFXID::SOUL_COLLECTED)].m_UniqueID = true;
  // Three frames (0.05 s) shift the plays away from the pass interval. The effect ends at about
  // 0.25 s, the check for a refusal falls at 0.30 s, and the last wait ends at 0.55 s, clear of
  // the pass at 0.5 s.
  app.Step(3);
  manager->PlaySFX(SFXID::SOUL_COLLECTED, 1.0f);
  manager->PlaySFX(SFXID::SOUL_COLLECTED, 1.0f);  // still playing
  EXPECT_EQ(Taken(), 1);
  manager->PlaySFX(SFXID::COIN_COLLECTED, 1.0f);  // other effects, even repeated, are not held up
  manager->PlaySFX(SFXID::COIN_COLLECTED, 1.0f);
  EXPECT_EQ(Taken(), 3);
  app.RunFor(0.25);  // ended (0.2 s), but the slots still record them
  EXPECT_FALSE(sources->m_SFX_Source[0]->IsPlaying());
  // Refusal follows the id recorded in the slot, not whether the source is still playing, so a
  // unique effect stays blocked until a pass clears the record.
  manager->PlaySFX(SFXID::SOUL_COLLECTED, 1.0f);
  EXPECT_EQ(Taken(), 3);
  app.RunFor(0.25);  // the pass at 0.5 s after initialisation
  EXPECT_EQ(Taken(), 0);
  manager->PlaySFX(SFXID::SOUL_COLLECTED, 1.0f);
  EXPECT_EQ(Taken(), 1);
}

TEST_F(AudioEffectsTest, NothingIsReleasedWhileTheTimeScaleIsZero) {
  manager->PlaySFX(SFXID::BUTTON, 1.0f);
  Time::SetScale(0.0f);
  // Three real seconds would hold several 0.5 s passes, but at scale zero the interval never
  // elapses. The slot and its id stay taken although the 0.2 s sound is long over.
  app.RunFor(3.0);
  EXPECT_FALSE(sources->m_SFX_Source[0]->IsPlaying());  // sounds play in real time
  EXPECT_EQ(Taken(), 1);
  EXPECT_TRUE(Recorded(SFXID::BUTTON));
  Time::SetScale(1.0f);
  app.RunFor(0.5);
  EXPECT_EQ(Taken(), 0);
  EXPECT_FALSE(Recorded(SFXID::BUTTON));
}

TEST_F(AudioEffectsTest, EffectWithVariantsPlaysOneOfThem) {
  AudioSources::AudioUnit& unit = sources->m_Sfx[static_cast<size_t>(SFXID::MINION_STEPS)];
  unit.m_MultipleClips = true;
  unit.m_Clips = {SilentClip("a", 0.1f), SilentClip("b", 0.1f), SilentClip("c", 0.1f)};
  bool heard[3] = {};
  for (int i = 0; i < 30; ++i) {
    manager->PlaySFX(SFXID::MINION_STEPS, 1.0f);
    const std::string name = sources->m_SFX_Source[0]->Clip()->Name();
    // Must be an ASSERT: the first letter indexes the three-element array on the next line, so
    // another name would write outside it.
    ASSERT_TRUE(name == "a" || name == "b" || name == "c") << name;
    heard[name[0] - 'a'] = true;
    // Outlasts the 0.1 s clip and one housekeeping pass, so the next play gets slot 0 again, the
    // only slot this loop reads. If the picks are even, the chance that 30 rounds miss one of the
    // three clips is below 1 in 10,000.
    app.RunFor(0.5);
  }
  EXPECT_TRUE(heard[0] && heard[1] && heard[2]);
}

TEST_F(AudioEffectsTest, EffectVariantsLeaveTheGamesRandomNumbersAlone) {
  // Whether an effect finds a free slot follows the sound device's real time; the game's random
  // numbers (and so a replay) must not follow it.
  AudioSources::AudioUnit& unit = sources->m_Sfx[static_cast<size_t>(SFXID::MINION_STEPS)];
  unit.m_MultipleClips = true;
  unit.m_Clips = {SilentClip("a", 0.1f), SilentClip("b", 0.1f)};
  const uint64_t before = Random::Generator().StateWord();
  // Five plays fit in the six slots, so none is dropped and each has to choose between the two
  // clips. The unchanged state word then shows that the choice draws on some other source of
  // numbers.
  for (int i = 0; i < 5; ++i) manager->PlaySFX(SFXID::MINION_STEPS, 1.0f);
  EXPECT_TRUE(sources->m_SFX_Source[0]->IsPlaying());
  EXPECT_EQ(Random::Generator().StateWord(), before);
}

TEST_F(AudioEffectsTest, ClipsStillBeingMadeArriveOnceBeforeTheFirstEffectOrLoopPlays) {
  // Tables authored before their clips were made: the first effect or loop played fetches them
  // (the game's start-up does not wait for the sounds); a play of nothing fetches nothing.
  for (const bool loopFirst : {false, true}) {
    SCOPED_TRACE(loopFirst);
    for (AudioSources::AudioUnit& unit : sources->m_Sfx) unit.m_Clip = nullptr;
    for (AudioSources::AudioUnit& unit : sources->m_SfxLoop) unit.m_Clip = nullptr;
    int fetched = 0;
    sources->m_EffectClipsOnDemand = [&fetched](AudioSources& _s) {
      ++fetched;
      _s.m_Sfx[static_cast<size_t>(SFXID::BUTTON)].m_Clip = SilentClip("button", 0.2f);
      _s.m_SfxLoop[static_cast<size_t>(LoopSFXID::DARKNESS)].m_Clip = SilentClip("darkness", 1.0f);
      return true;
    };
    manager->PlaySFX(SFXID::None, 1.0f);
    EXPECT_EQ(fetched, 0);
    if (loopFirst) manager->PlayLoopSFX(LoopSFXID::DARKNESS);
    manager->PlaySFX(SFXID::BUTTON, 1.0f);
    manager->PlayLoopSFX(LoopSFXID::DARKNESS);
    EXPECT_EQ(fetched, 1);
    EXPECT_FALSE(sources->m_EffectClipsOnDemand);
    const auto heard = [&](const std::vector<AudioSource*>& _pool, const std::string& _name) {
      return std::any_of(_pool.begin(), _pool.end(), [&](const AudioSource* _s) {
        return _s->IsPlaying() && _s->Clip() && _s->Clip()->Name() == _name;
      });
    };
    EXPECT_TRUE(heard(sources->m_SFX_Source, "button"));
    EXPECT_TRUE(heard(sources->m_SFX_LoopSource, "darkness"));
    manager->StopLoopSFX(LoopSFXID::DARKNESS);
    manager->StopLoopSFX(LoopSFXID::DARKNESS);
    app.RunFor(1.0);
  }
}

TEST_F(AudioEffectsTest, WhileTheClipsAreBeingMadeAnEffectIsDroppedAndALoopStartsOnceTheyCome) {
  for (AudioSources::AudioUnit& unit : sources->m_Sfx) unit.m_Clip = nullptr;
  for (AudioSources::AudioUnit& unit : sources->m_SfxLoop) unit.m_Clip = nullptr;
  int asked = 0;
  bool made = false;
  sources->m_EffectClipsOnDemand = [&](AudioSources& _s) {
    ++asked;
    if (!made) return false;
    _s.m_Sfx[static_cast<size_t>(SFXID::BUTTON)].m_Clip = SilentClip("button", 0.2f);
    _s.m_SfxLoop[static_cast<size_t>(LoopSFXID::DARKNESS)].m_Clip = SilentClip("darkness", 1.0f);
    return true;
  };
  // Nobody hears the run: the frames ask for nothing.
  AudioMixer::SetOutput(AudioOutput::Silent);
  app.Step(3);
  EXPECT_EQ(asked, 0);
  AudioMixer::SetOutput(AudioOutput::Heard);
  manager->PlaySFX(SFXID::BUTTON, 1.0f);
  manager->PlayLoopSFX(LoopSFXID::DARKNESS);
  EXPECT_EQ(asked, 2);
  for (const AudioSource* s : sources->m_SFX_Source) EXPECT_FALSE(s->IsPlaying());
  app.Step();
  EXPECT_EQ(asked, 3);
  made = true;
  app.Step();
  EXPECT_EQ(asked, 4);
  EXPECT_FALSE(sources->m_EffectClipsOnDemand);
  ASSERT_TRUE(sources->m_SFX_LoopSource[0]->Clip());
  EXPECT_EQ(sources->m_SFX_LoopSource[0]->Clip()->Name(), "darkness");
  EXPECT_TRUE(sources->m_SFX_LoopSource[0]->IsPlaying());
  for (const AudioSource* s : sources->m_SFX_Source) EXPECT_FALSE(s->IsPlaying());  // the effect was dropped
  manager->PlaySFX(SFXID::BUTTON, 1.0f);
  EXPECT_TRUE(sources->m_SFX_Source[0]->IsPlaying());
}

TEST_F(AudioEffectsTest, LoopsPlayedTwiceTakeTwoSlotsAndStopOneByOne) {
  manager->SetLoopSfxVolume(0.5f);
  manager->PlayLoopSFX(LoopSFXID::DEADLY_FLIES);
  manager->PlayLoopSFX(LoopSFXID::DARKNESS);
  manager->PlayLoopSFX(LoopSFXID::DEADLY_FLIES);
  EXPECT_EQ(sources->m_LoopSFX_PlayingID,
            (std::vector<LoopSFXID>{LoopSFXID::DEADLY_FLIES, LoopSFXID::DARKNESS, LoopSFXID::DEADLY_FLIES,
                                    LoopSFXID::None}));
  // The loop entry volume 0.25 times the loop volume 0.5 gives 0.125.
  EXPECT_FLOAT_EQ(sources->m_SFX_LoopSource[0]->m_Volume, 0.125f);
  app.RunFor(2.5);
  EXPECT_TRUE(sources->m_SFX_LoopSource[2]->IsPlaying());  // a loop never ends by itself

  // One stop ends a single instance, the one in the lowest matching slot. Slot 2 holds the same id
  // and plays on.
  manager->StopLoopSFX(LoopSFXID::DEADLY_FLIES);
  EXPECT_FALSE(sources->m_SFX_LoopSource[0]->IsPlaying());
  EXPECT_TRUE(sources->m_SFX_LoopSource[2]->IsPlaying());
  EXPECT_EQ(sources->m_LoopSFX_PlayingID[0], LoopSFXID::None);
  manager->PlayLoopSFX(LoopSFXID::BLOOD_RAIN);  // the freed lowest slot is taken again
  EXPECT_EQ(sources->m_LoopSFX_PlayingID[0], LoopSFXID::BLOOD_RAIN);
  // Takes slot 3, the last free one. The pool now holds BLOOD_RAIN, DARKNESS, DEADLY_FLIES and
  // FALSE_PROPHET.
  manager->PlayLoopSFX(LoopSFXID::FALSE_PROPHET);
  manager->PlayLoopSFX(LoopSFXID::STAGE_BACKGROUND_NOISE);  // pool full: dropped
  EXPECT_EQ(std::count(sources->m_LoopSFX_PlayingID.begin(), sources->m_LoopSFX_PlayingID.end(),
                       LoopSFXID::STAGE_BACKGROUND_NOISE),
            0);

  manager->StopAllLoopsSFX();
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_FALSE(sources->m_SFX_LoopSource[i]->IsPlaying());
    EXPECT_EQ(sources->m_LoopSFX_PlayingID[i], LoopSFXID::None);
  }
}

TEST_F(AudioEffectsTest, MuteTogglesFlipTheirOwnSourcesAndAreStored) {
  manager->PlayMusic(MusicID::MENU);
  manager->PlaySFX(SFXID::BUTTON, 1.0f);
  manager->PlayLoopSFX(LoopSFXID::DARKNESS);
  const AudioSource* music = Track(MusicID::MENU).m_MusicSource[0];
  const AudioSource* effect = sources->m_SFX_Source[0];
  const AudioSource* loop = sources->m_SFX_LoopSource[0];

  // The toggle returns the new state, true for muted. The fallback of -1 in the preference reads
  // below tells a missing key from a stored 0.
  EXPECT_TRUE(manager->ToggleMusicButton());
  EXPECT_TRUE(manager->IsMusicMuted());
  EXPECT_TRUE(music->m_Mute);
  EXPECT_TRUE(music->IsPlaying());  // silent, still playing
  EXPECT_FALSE(effect->m_Mute);
  EXPECT_EQ(Prefs::GetInt("MutedMusic", -1), 1);
  EXPECT_FALSE(manager->ToggleMusicButton());
  EXPECT_FALSE(music->m_Mute);
  EXPECT_EQ(Prefs::GetInt("MutedMusic", -1), 0);

  EXPECT_TRUE(manager->ToggleSFXButton());
  EXPECT_TRUE(effect->m_Mute);
  EXPECT_TRUE(loop->m_Mute);
  EXPECT_FALSE(music->m_Mute);
  EXPECT_EQ(Prefs::GetInt("MutedSFX", -1), 1);
  manager->UnmuteSfx();
  EXPECT_FALSE(manager->IsSFXMuted());
  EXPECT_FALSE(loop->m_Mute);
  EXPECT_EQ(Prefs::GetInt("MutedSFX", -1), 1);  // only the player's toggles are stored
  manager->MuteMusic();
  EXPECT_TRUE(music->m_Mute);

  // MuteAll is observed on the mixer's output volume, not on the mute flags of single sources.
  manager->MuteAll(true);
  EXPECT_EQ(AudioMixer::OutputVolume(), 0.0f);
  manager->MuteAll(false);
  EXPECT_EQ(AudioMixer::OutputVolume(), 1.0f);
}

TEST_F(AudioEffectsTest, InitialisationRunsOnce) {
  manager->PlaySFX(SFXID::BUTTON, 1.0f);
  // The first frame in SetUp already initialised the manager. A second run that reset the pools
  // would lose the playing button effect and bring the count to 0.
  manager->Initialization();
  EXPECT_EQ(Taken(), 1);
}

// Built on AudioTest rather than AudioEffectsTest, so no frame has run yet and the mutes below
// come before initialisation, which has to override them.
TEST_F(AudioTest, EveryLaunchStartsWithMusicEffectsAndLoopsHeard) {
  Build();
  manager->MuteMusic();  // before the first frame, with sources authored silent as well
  manager->MuteSFX();
  sources->m_SFX_Source[1]->m_Mute = true;
  sources->m_SFX_LoopSource[2]->m_Mute = true;
  app.Step();
  EXPECT_FALSE(manager->IsMusicMuted());
  EXPECT_FALSE(manager->IsSFXMuted());
  for (const AudioSources::MusicTracks& t : sources->m_MusicTracks) {
    for (const AudioSource* s : t.m_MusicSource) EXPECT_FALSE(s->m_Mute);
  }
  for (const AudioSource* s : sources->m_SFX_Source) EXPECT_FALSE(s->m_Mute);
  for (const AudioSource* s : sources->m_SFX_LoopSource) EXPECT_FALSE(s->m_Mute);
}

// Three app lifetimes share one data folder, and each scope closes its app before the next starts.
// The launches see nothing stored, then music muted, then the reverse with only effects muted.
TEST(AudioMutePersistence, AMutedChoiceIsFoundMutedAtTheNextLaunch) {
  const TempFolder folder("darkflock-audio-mute");  // of its own: parallel runs never share it
  const std::filesystem::path dir = folder.Path();
  {
    HeadlessApp app({.dataDir = dir});
    const AudioRig rig = BuildAudio(app.GetScene());
    app.Step();
    EXPECT_FALSE(rig.manager->IsMusicMuted());  // a fresh install starts with sound
    EXPECT_FALSE(rig.manager->IsSFXMuted());
    EXPECT_TRUE(rig.manager->ToggleMusicButton());
  }
  {
    HeadlessApp app({.dataDir = dir});
    const AudioRig rig = BuildAudio(app.GetScene());
    app.Step();
    EXPECT_TRUE(rig.manager->IsMusicMuted());
    EXPECT_FALSE(rig.manager->IsSFXMuted());
    rig.manager->PlayMusic(MusicID::MENU);
    EXPECT_TRUE(rig.sources->Track(MusicID::MENU)->m_MusicSource[0]->m_Mute);
    // Swaps the two choices, so the third launch has to read a stored 0 for music as well as a 1
    // for effects.
    EXPECT_TRUE(rig.manager->ToggleSFXButton());
    EXPECT_FALSE(rig.manager->ToggleMusicButton());
    EXPECT_EQ(app.CapturedLog().CountLevel(LogLevel::Warning), 0);
  }
  {
    HeadlessApp app({.dataDir = dir});
    const AudioRig rig = BuildAudio(app.GetScene());
    app.Step();
    EXPECT_FALSE(rig.manager->IsMusicMuted());
    EXPECT_TRUE(rig.manager->IsSFXMuted());
    rig.manager->PlayLoopSFX(LoopSFXID::DARKNESS);
    EXPECT_TRUE(rig.sources->m_SFX_LoopSource[0]->m_Mute);
  }
}

TEST_F(AudioTest, AStoredMuteChoiceOutOfRangeIsReportedAndTheSoundStartsOn) {
  Build();
  // Written after Build but before the first frame, because initialisation reads the stored
  // choices. One value is not a number and the other is a number outside 0 and 1.
  Prefs::SetString("MutedMusic", "yes");
  Prefs::SetInt("MutedSFX", 7);
  app.Step();
  const std::string file = app.GetPrefs().File().string();
  EXPECT_EQ(log().Lines(),
            (std::vector<LogLine>{
                {LogLevel::Warning, file + ": \"MutedMusic\" should be 0 (sound on) or 1 (muted); the sound starts on"},
                {LogLevel::Warning, file + ": \"MutedSFX\" should be 0 (sound on) or 1 (muted); the sound starts on"}}));
  EXPECT_FALSE(manager->IsMusicMuted());
  EXPECT_FALSE(manager->IsSFXMuted());
  EXPECT_EQ(Prefs::GetString("MutedMusic"), "yes");  // kept as it was until the player chooses
}

TEST_F(AudioEffectsTest, ButtonPlaysItsEffectOncePerClick) {
  Node* node = MakeNode("OptionsBtn");
  Button* button = node->AddComponent<Button>();
  AudioSuscribeToUIButton* sound = node->AddComponent<AudioSuscribeToUIButton>();
  sound->m_SFXID = SFXID::STAGE_SELECT_TAP;
  app.Step();
  button->Click();
  EXPECT_EQ(Taken(), 1);
  EXPECT_EQ(sources->m_SFX_PlayingID[0], SFXID::STAGE_SELECT_TAP);
  EXPECT_FLOAT_EQ(sources->m_SFX_Source[0]->m_Pitch, 1.0f);

  sound->m_RandomPitch = true;
  for (int i = 0; i < 20; ++i) {
    // Frees slot 0 before each click, so the pitch read below belongs to the newest sound. A pitch
    // of exactly 1 would mean the fixed pitch was still in use.
    app.RunFor(0.5);
    button->Click();
    const float pitch = sources->m_SFX_Source[0]->m_Pitch;
    EXPECT_GE(pitch, 0.9f);
    EXPECT_LE(pitch, 1.1f);
    EXPECT_NE(pitch, 1.0f);
  }
  // After 21 clicks and many frames there is still one listener, so the component subscribes once
  // and not per frame or per click.
  EXPECT_EQ(button->onClick.Count(), 1);
}

}  // namespace
}  // namespace df::test
