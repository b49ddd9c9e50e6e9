// The larger-text option: every label of every screen still fits its rectangle at ×1.25 and ×1.5
// in each language, and the labels do grow (the option is not a no-op). The choice is remembered
// with the other accessibility options in the preference store.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "ScreenFixture.h"
#include "platform/base/PrefStore.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/Text.h"
#include "support/LabelChecks.h"

namespace df::test {
namespace {

class LargerText : public ScreenFixture, public ::testing::WithParamInterface<GameScreen> {};

TEST_P(LargerText, EveryLabelStillFitsAtEachTextSizeInEachLanguage) {
  ASSERT_TRUE(Open(GetParam()));
  LabelWalkOptions options;
  // Counters and messages that are empty until something happens.
  options.mayBeEmpty = [](const Text&) { return true; };
  const auto problems = CheckSceneLabelsAtEveryTextSize(app, *texts, options);
  EXPECT_TRUE(problems.empty()) << Describe(problems);

  // How far the labels grow at ×1.5: each is drawn at least at its normal size, most at more.
  SdlTextMeasure sdl;
  ASSERT_TRUE(sdl.Ok());
  auto sizes = [&] {
    DrawList list;
    app.GetRenderer().Build(scene(), list);
    std::vector<int> px;
    for (const DrawText& t : list.texts) px.push_back(sdl.Measure(t).fontPixels);
    return px;
  };
  const std::vector<int> normal = sizes();
  AccessibilityOptions::SetTextSize(AccessibilityOptions::TextSize::Largest);
  const std::vector<int> large = sizes();
  ASSERT_EQ(normal.size(), large.size());
  int grown = 0, full = 0;
  for (size_t i = 0; i < normal.size(); ++i) {
    EXPECT_GE(large[i], normal[i]) << "label " << i << " shrank";
    grown += large[i] > normal[i] ? 1 : 0;
    full += static_cast<float>(large[i]) >= 1.45f * static_cast<float>(normal[i]) ? 1 : 0;
  }
  std::cout << "[larger text] " << ScreenName(GetParam()) << ": " << normal.size() << " labels, " << grown
            << " grow at x1.5, " << full << " by the whole factor\n";
  EXPECT_GT(grown, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, LargerText,
                         ::testing::Values(GameScreen::Map, GameScreen::Stage, GameScreen::Pause, GameScreen::Contractor,
                                           GameScreen::Options, GameScreen::Credits, GameScreen::Briefing,
                                           GameScreen::BriefingPlague, GameScreen::VictoryGold, GameScreen::VictorySilver,
                                           GameScreen::VictoryBronze, GameScreen::Defeat, GameScreen::Tutorial,
                                           GameScreen::ExitQuestion),
                         ScreenTestName);

TEST_F(ScreenFixture, AccessibilityOptionsAreRememberedAndABadStoredValueIsReported) {
  EXPECT_FALSE(AccessibilityOptions::TapToCarry());
  EXPECT_EQ(AccessibilityOptions::GetTextSize(), AccessibilityOptions::TextSize::Normal);
  EXPECT_FALSE(AccessibilityOptions::ReduceFlashing());
  AccessibilityOptions::SetTapToCarry(true);
  AccessibilityOptions::SetTextSize(AccessibilityOptions::TextSize::Larger);
  AccessibilityOptions::SetReduceFlashing(true);
  EXPECT_FLOAT_EQ(Renderer::TextScale(), 1.25f);
  AccessibilityOptions::Reset();
  EXPECT_FLOAT_EQ(Renderer::TextScale(), 1.0f);
  AccessibilityOptions::Load();  // the next run
  EXPECT_TRUE(AccessibilityOptions::TapToCarry());
  EXPECT_EQ(AccessibilityOptions::GetTextSize(), AccessibilityOptions::TextSize::Larger);
  EXPECT_TRUE(AccessibilityOptions::ReduceFlashing());
  EXPECT_FLOAT_EQ(Renderer::TextScale(), 1.25f);
  EXPECT_EQ(Prefs::GetInt("A11yTextScale", -1), 1);

  Prefs::SetInt("A11yTextScale", 7);
  Prefs::SetInt("A11yTapToCarry", -1);
  AccessibilityOptions::Load();
  EXPECT_EQ(AccessibilityOptions::GetTextSize(), AccessibilityOptions::TextSize::Normal);
  EXPECT_FALSE(AccessibilityOptions::TapToCarry());
  EXPECT_TRUE(AccessibilityOptions::ReduceFlashing());
  EXPECT_EQ(log().Count("prefs.json: A11yTextScale: 7 is not one of 0..2; using 0"), 1);
  EXPECT_EQ(log().Count("prefs.json: A11yTapToCarry: -1 is not one of 0..1; using 0"), 1);
  EXPECT_EQ(Prefs::GetInt("A11yTextScale", -1), 0);
  // A size outside the three changes nothing.
  AccessibilityOptions::SetTextSize(AccessibilityOptions::TextSize::MAX);
  EXPECT_EQ(AccessibilityOptions::GetTextSize(), AccessibilityOptions::TextSize::Normal);
}

}  // namespace
}  // namespace df::test
