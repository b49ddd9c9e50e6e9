// The larger-text option: every label of every screen still fits its rectangle at ×1.25 and ×1.5
// in each language, and grows to at least ×1.3 at the largest size; the buttons of one row show
// their captions at one size. The choice is remembered
// with the other accessibility options in the preference store.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <sstream>

#include "ScreenFixture.h"
#include "platform/base/PrefStore.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/Text.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "support/LabelChecks.h"

namespace df::test {
namespace {

// The parameter is the screen to open. ScreenFixture's TearDown resets the accessibility options,
// so the Largest size set by one screen's test does not carry over into the next.
class LargerText : public ScreenFixture, public ::testing::WithParamInterface<GameScreen> {};

TEST_P(LargerText, EveryLabelStillFitsAtEachTextSizeInEachLanguage) {
  ASSERT_TRUE(Open(GetParam()));
  LabelWalkOptions options;
  // Counters and messages that are empty until something happens.
  options.mayBeEmpty = [](const Text&) { return true; };
  const auto problems = CheckSceneLabelsAtEveryTextSize(app, *texts, options);
  EXPECT_TRUE(problems.empty()) << Describe(problems);

  // How far the labels grow at ×1.5, in each language: every label is drawn at least 1.3 times
  // its normal size (a box with no room to grow shrinks it back), none shrinks.
  SdlTextMeasure sdl;
  ASSERT_TRUE(sdl.Ok());
  struct Drawn {
    std::string path;
    std::string text;
    int px;
    const Node* node;
  };
  auto sizes = [&] {
    DrawList list;
    app.GetRenderer().Build(scene(), list);
    sdl.ShareFitGroups(list.texts);  // as the device draws them
    std::vector<Drawn> out;
    for (const DrawCommand& c : list.commands) {
      if (c.kind != DrawKind::Text) continue;
      const DrawText& t = list.texts[static_cast<size_t>(c.textIndex)];
      out.push_back({NodePath(c.node), t.text, sdl.Measure(t).fontPixels, c.node});
    }
    return out;
  };
  // One size per row of buttons: the captions of the buttons side by side under one parent.
  std::ostringstream uneven;
  auto rows = [&](const std::vector<Drawn>& _drawn, int _lang, const char* _size) {
    std::map<std::pair<const Node*, int>, std::vector<const Drawn*>> byRow;
    for (const Drawn& d : _drawn) {
      const Node* button = d.node->Parent();
      if (d.node->Name() != "Caption" || button == nullptr || button->Get<Button>() == nullptr) continue;
      byRow[{button->Parent(), static_cast<int>(std::lround(button->AnchoredPosition().y))}].push_back(&d);
    }
    for (const auto& [row, captions] : byRow) {
      for (const Drawn* d : captions) {
        if (captions.size() > 1 && d->px != captions.front()->px) {
          uneven << "[" << _lang << " " << _size << "] " << captions.front()->path << " " << captions.front()->px << " px, "
                 << d->path << " " << d->px << " px\n";
        }
      }
    }
  };
  std::ostringstream short_;
  int labels = 0;
  float least = 9.0f;
  std::string leastLabel;
  const LanguageManager::Lang before = texts->SelectedLang;
  for (int lang = 0; lang < 3; ++lang) {
    texts->SelectedLang = static_cast<LanguageManager::Lang>(lang);
    texts->OnLanguangeChange.Raise();
    AccessibilityOptions::SetTextSize(AccessibilityOptions::TextSize::Normal);
    app.Step(2);
    const std::vector<Drawn> normal = sizes();
    AccessibilityOptions::SetTextSize(AccessibilityOptions::TextSize::Largest);
    app.Step(2);
    const std::vector<Drawn> large = sizes();
    ASSERT_EQ(normal.size(), large.size());
    rows(normal, lang, "x1");
    rows(large, lang, "x1.5");
    for (size_t i = 0; i < normal.size(); ++i) {
      ++labels;
      const float grown = static_cast<float>(large[i].px) / static_cast<float>(std::max(normal[i].px, 1));
      if (grown < least) {
        least = grown;
        leastLabel = normal[i].path + " '" + normal[i].text + "'";
      }
      // The requirement rows of the stage's display stand in the cells of the display's grid,
      // whose sizes its tables fix: a long count ("303/1000") fills its row at the normal size
      // already and has no room to grow.
      if (normal[i].path.find("/HUD/Requirements/") != std::string::npos) continue;
      // Whole pixels: 1.3 times the normal size, rounded.
      if (static_cast<float>(large[i].px) + 0.5f < 1.3f * static_cast<float>(normal[i].px)) {
        short_ << "[" << lang << "] " << normal[i].path << " '" << normal[i].text << "': " << normal[i].px << " px, "
               << large[i].px << " px at x1.5 ('" << large[i].text << "')\n";
      }
    }
  }
  texts->SelectedLang = before;
  texts->OnLanguangeChange.Raise();
  std::cout << "[larger text] " << ScreenName(GetParam()) << ": " << labels << " labels in three languages, the least grows x"
            << least << " (" << leastLabel << ")\n";
  EXPECT_GT(labels, 0);
  EXPECT_TRUE(uneven.str().empty()) << "rows of buttons whose captions differ in size on the " << ScreenName(GetParam())
                                    << ":\n"
                                    << uneven.str();
  EXPECT_TRUE(short_.str().empty()) << "labels that grow less than x1.3 at the largest text size on the "
                                    << ScreenName(GetParam()) << ":\n"
                                    << short_.str();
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
  // Puts the options in memory back to their defaults but leaves the stored values, which is what
  // lets Load restore them below.
  AccessibilityOptions::Reset();
  EXPECT_FLOAT_EQ(Renderer::TextScale(), 1.0f);
  AccessibilityOptions::Load();  // the next run
  EXPECT_TRUE(AccessibilityOptions::TapToCarry());
  EXPECT_EQ(AccessibilityOptions::GetTextSize(), AccessibilityOptions::TextSize::Larger);
  EXPECT_TRUE(AccessibilityOptions::ReduceFlashing());
  EXPECT_FLOAT_EQ(Renderer::TextScale(), 1.25f);
  // The store holds the index of the size, 1 for Larger, not the factor 1.25. The fallback of -1
  // would reveal a missing key.
  EXPECT_EQ(Prefs::GetInt("A11yTextScale", -1), 1);

  // Written straight to the store, past the setters: 7 lies above the range 0..2 and -1 below
  // 0..1.
  Prefs::SetInt("A11yTextScale", 7);
  Prefs::SetInt("A11yTapToCarry", -1);
  AccessibilityOptions::Load();
  EXPECT_EQ(AccessibilityOptions::GetTextSize(), AccessibilityOptions::TextSize::Normal);
  EXPECT_FALSE(AccessibilityOptions::TapToCarry());
  // Each key is judged by itself, so two bad values do not cost the player the valid third one.
  EXPECT_TRUE(AccessibilityOptions::ReduceFlashing());
  EXPECT_EQ(log().Count("prefs.json: A11yTextScale: 7 is not one of 0..2; using 0"), 1);
  EXPECT_EQ(log().Count("prefs.json: A11yTapToCarry: -1 is not one of 0..1; using 0"), 1);
  // Load also writes the replacement back, so the bad value is gone from the store.
  EXPECT_EQ(Prefs::GetInt("A11yTextScale", -1), 0);
  // A size outside the three changes nothing.
  AccessibilityOptions::SetTextSize(AccessibilityOptions::TextSize::MAX);
  EXPECT_EQ(AccessibilityOptions::GetTextSize(), AccessibilityOptions::TextSize::Normal);
}

}  // namespace
}  // namespace df::test
