// Every word in the player's language: each screen, opened in English, Spanish and French, shows
// on every label (hidden popups included) only texts of the text table in that language, with
// numbers, times and signs between them; a text typed into the scene, or one that stayed in
// another language, is named.

#include <gtest/gtest.h>

#include <tuple>

#include "ScreenFixture.h"
#include "platform/base/PrefStore.h"
#include "support/LabelChecks.h"

namespace df::test {
namespace {

class TableText : public ScreenFixture, public ::testing::WithParamInterface<std::tuple<GameScreen, int>> {};

TEST_P(TableText, EveryLabelShowsTextsOfTheTableInTheLanguageTheScreenOpenedIn) {
  const auto [screen, lang] = GetParam();
  Prefs::SetInt("SelectedLang", lang);
  ASSERT_TRUE(Open(screen));
  ASSERT_EQ(static_cast<int>(texts->SelectedLang), lang);
  int labels = 0;
  for (const Text* t : Scene::FindAll<Text>()) labels += t->GetNode()->ActiveInHierarchy() && !t->m_Text.empty() ? 1 : 0;
  EXPECT_GT(labels, 0);
  const std::vector<LabelProblem> problems = FindTextsNotFromTable(scene(), *texts);
  EXPECT_TRUE(problems.empty()) << Describe(problems);
}

using TableTextParam = std::tuple<GameScreen, int>;
std::string TableTextName(const ::testing::TestParamInfo<TableTextParam>& _info) {
  static const char* kLanguages[] = {"English", "Spanish", "French"};
  std::string name = ScreenName(std::get<0>(_info.param));
  std::replace(name.begin(), name.end(), ' ', '_');
  return name + "_in_" + kLanguages[std::get<1>(_info.param)];
}

INSTANTIATE_TEST_SUITE_P(Screens, TableText,
                         ::testing::Combine(::testing::Values(GameScreen::Map, GameScreen::Stage, GameScreen::Pause,
                                                              GameScreen::Contractor, GameScreen::Options,
                                                              GameScreen::Credits, GameScreen::Briefing,
                                                              GameScreen::BriefingPlague, GameScreen::VictoryGold,
                                                              GameScreen::VictorySilver, GameScreen::VictoryBronze,
                                                              GameScreen::Defeat, GameScreen::Tutorial,
                                                              GameScreen::ExitQuestion),
                                            ::testing::Values(0, 1, 2)),
                         TableTextName);

}  // namespace
}  // namespace df::test
