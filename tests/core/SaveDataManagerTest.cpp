#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/SaveDataManager.h"
#include "platform/base/PrefStore.h"
#include "support/SceneTest.h"

namespace df::test {
namespace {

class SaveData : public SceneTest {
 protected:
  void SetUp() override { save = Make<SaveDataManager>("SaveDataManager"); }
  SaveDataManager* save = nullptr;
};

TEST_F(SaveData, Keys) {
  EXPECT_EQ(SaveDataManager::MedalKey(1, 4), "W1S4");
  EXPECT_EQ(SaveDataManager::MedalKey(0, 19), "W0S19");
  EXPECT_EQ("CC_" + SaveDataManager::CounterSuffix(0, 0), "CC_1.1");
  EXPECT_EQ("FTC_" + SaveDataManager::CounterSuffix(2, 14), "FTC_3.15");
  EXPECT_EQ(SaveDataManager::BestTimeKey(1, 4), "W1S4T");

  save->SetMedal(1, 4, 2);
  EXPECT_EQ(Prefs::GetInt("W1S4", -7), 2);
  save->SendStageCleared(2, 14, 1);
  EXPECT_EQ(Prefs::GetInt("FTC_3.15"), 1);
  EXPECT_EQ(Prefs::GetInt("CC_3.15"), 1);
}

TEST_F(SaveData, MedalsReadMinusOneUntilSetAndSetOverwrites) {
  for (int w = 0; w < 4; ++w) {
    for (int s = 0; s < 20; ++s) ASSERT_EQ(save->GetMedal(w, s), -1);
  }
  save->SetMedal(0, 3, 0);
  save->SetMedal(0, 3, 2);  // no best-medal rule here
  EXPECT_EQ(save->GetMedal(0, 3), 2);
}

// The save file is outside input: a stored value out of range reads as the nearest sound one,
// with one warning naming the key however often it is read.
TEST_F(SaveData, OutOfRangeStoredValuesReadAsTheNearestSoundOne) {
  const struct {
    int stored, read;
  } medals[] = {{-7, -1}, {-1, -1}, {0, 0}, {2, 2}, {3, 2}, {INT32_MIN, -1}, {INT32_MAX, 2}};
  for (const auto& m : medals) {
    SCOPED_TRACE(m.stored);
    log().Clear();
    Prefs::SetInt("W1S1", m.stored);
    save = Make<SaveDataManager>("SaveDataManager");  // a fresh run's warnings
    EXPECT_EQ(save->GetMedal(1, 1), m.read);
    EXPECT_EQ(save->GetMedal(1, 1), m.read);
    const bool warned = m.stored != m.read;
    ASSERT_EQ(log().CountLevel(LogLevel::Warning), warned ? 1 : 0);
    if (warned) {
      EXPECT_NE(log().Lines()[0].text.find("\"W1S1\" is " + std::to_string(m.stored)), std::string::npos);
    }
  }

  // A negative counter counts on from 0; one at the largest integer stays there.
  log().Clear();
  Prefs::SetInt("CC_1.1", -5);
  save->SendStageCleared(0, 0, 2);
  EXPECT_EQ(Prefs::GetInt("CC_1.1"), 1);
  Prefs::SetInt("CC_1.2", INT32_MAX);
  save->SendStageCleared(0, 1, 1);
  EXPECT_EQ(Prefs::GetInt("CC_1.2"), INT32_MAX);
  EXPECT_EQ(Prefs::GetInt("FTC_1.2"), 1);
  ASSERT_EQ(log().CountLevel(LogLevel::Warning), 1);
  EXPECT_NE(log().Lines()[0].text.find("\"CC_1.1\" is -5"), std::string::npos) << log().Lines()[0].text;
}

TEST_F(SaveData, ClearCountersStopAtTheFirstGold) {
  const struct {
    // Expected counters after each win in turn. CC grows up to and including the first medal 0,
    // which also sets FGM; the medal 1 after it changes nothing.
    int medal, cc, ftc, fgm;
  } wins[] = {{2, 1, 1, 0}, {1, 2, 1, 0}, {0, 3, 1, 1}, {1, 3, 1, 1}};
  for (const auto& w : wins) {
    save->SendStageCleared(0, 0, w.medal);
    EXPECT_EQ(Prefs::GetInt("CC_1.1"), w.cc) << "medal " << w.medal;
    EXPECT_EQ(Prefs::GetInt("FTC_1.1"), w.ftc) << "medal " << w.medal;
    EXPECT_EQ(Prefs::GetInt("FGM_1.1"), w.fgm) << "medal " << w.medal;
  }
  save->SendStageCleared(3, 19, 0);
  EXPECT_EQ(Prefs::GetInt("CC_4.20"), 1);
  EXPECT_EQ(Prefs::GetInt("FTC_4.20"), 1);
  EXPECT_EQ(Prefs::GetInt("FGM_4.20"), 1);
}

TEST(SaveDataRestart, MedalsAndCountersSurviveARestart) {
  // The process id keeps parallel runs apart. The directory is emptied first, as leftover counters
  // would upset the totals below.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("darkflock-save-restart-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    HeadlessApp app({.dataDir = dir});
    auto* save = app.GetScene().CreateNode("Save")->AddComponent<SaveDataManager>();
    save->SetMedal(2, 5, 1);
    save->SendStageCleared(2, 5, 1);
  }
  {
    // The first app ended with its scope, so this one starts over on the same directory.
    HeadlessApp app({.dataDir = dir});
    auto* save = app.GetScene().CreateNode("Save")->AddComponent<SaveDataManager>();
    EXPECT_EQ(save->GetMedal(2, 5), 1);
    EXPECT_EQ(save->GetMedal(2, 6), -1);
    save->SendStageCleared(2, 5, 0);
    // The 2 is the clear from before the restart plus this one.
    EXPECT_EQ(Prefs::GetInt("CC_3.6"), 2);
    EXPECT_EQ(Prefs::GetInt("FGM_3.6"), 1);
  }
  std::filesystem::remove_all(dir);
}

// The best time sits beside the medal: a save from before it was kept reads as before (its
// medal, no time), only fewer ticks replace a stored time, and the time never touches the medal.
TEST_F(SaveData, BestTimesAreKeptBesideTheMedalAndOldSavesHaveNone) {
  Prefs::SetInt("W0S2", 1);  // an old save: a medal and nothing else
  EXPECT_EQ(save->GetMedal(0, 2), 1);
  EXPECT_EQ(save->GetBestTime(0, 2), -1);
  const struct {
    int ticks;
    bool kept;
    int best;
  } wins[] = {{90, true, 90}, {95, false, 90}, {90, false, 90}, {61, true, 61}, {0, false, 61}, {-3, false, 61}};
  for (const auto& w : wins) {
    SCOPED_TRACE(w.ticks);
    EXPECT_EQ(save->KeepBestTime(0, 2, w.ticks), w.kept);
    EXPECT_EQ(save->GetBestTime(0, 2), w.best);
  }
  EXPECT_EQ(Prefs::GetInt("W0S2T"), 61);
  EXPECT_EQ(save->GetMedal(0, 2), 1);
  EXPECT_EQ(save->GetBestTime(0, 3), -1);  // each stage its own
  EXPECT_EQ(log().CountLevel(LogLevel::Warning), 0);
}

TEST_F(SaveData, AStoredBestTimeBelowOneTickReadsAsNoneAndTheNextWinReplacesIt) {
  for (const int stored : {0, -5, INT32_MIN}) {
    SCOPED_TRACE(stored);
    log().Clear();
    Prefs::SetInt("W1S1T", stored);
    save = Make<SaveDataManager>("SaveDataManager");  // a fresh run's warnings
    EXPECT_EQ(save->GetBestTime(1, 1), -1);
    EXPECT_EQ(save->GetBestTime(1, 1), -1);
    ASSERT_EQ(log().CountLevel(LogLevel::Warning), 1);
    EXPECT_NE(log().Lines()[0].text.find("\"W1S1T\" is " + std::to_string(stored)), std::string::npos);
    EXPECT_TRUE(save->KeepBestTime(1, 1, 80));
    EXPECT_EQ(save->GetBestTime(1, 1), 80);
  }
}

}  // namespace
}  // namespace df::test
