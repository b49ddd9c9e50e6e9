// The briefing's content: rows without gaps, the plague section, the starting conditions, the
// window's content and its fit to what it holds; and the screens of the flow drawn in each language, written as PNG files.

#include <unistd.h>

#include <filesystem>

#include "FlowFixture.h"

#include "core/StageControl.h"
#include "frontend/UIDataUnit.h"
#include "frontend/UIRequirementUnit.h"
#include "platform/backends/sdl/SdlImage.h"
#include "platform/backends/sdl/SdlRenderDevice.h"
#include "presentation/PopupAnimation.h"
#include "presentation/UISpriteContainer.h"
#include "vocabulary/StringFormatter.h"
#include "support/OffscreenShot.h"

namespace df::test {

namespace {

// Returns the live record of the stage table, not a copy: what a test writes here is what the next
// LoadGame shows. Both indices count from 0 and are not range-checked, so the game must be built
// first.
StageData& TableStage(int _world, int _stage) {
  return StageControl::Instance()->m_StageWorlds[static_cast<size_t>(_world)].m_Stages[static_cast<size_t>(_stage)];
}

}  // namespace

TEST_F(FlowTest, BriefingRowsSkipEmptyEntriesAndTheStartingConditionsShowWhatTheStageGives) {
  Build(true);
  app.RunFor(2.6);
  StageData& stage = TableStage(0, 5);
  stage.m_Requirements = {{.m_ReqType = RequirementType::Money, .m_Value = 0},
                          {.m_ReqType = RequirementType::MAX, .m_Value = 3},
                          {.m_ReqType = RequirementType::BloodGeneric, .m_Value = 4}};
  stage.m_InitialMoney = 0;
  stage.m_InitialFaith = 0;
  stage.m_ServantFortuneLvl = 2;
  stage.m_ServantFaithLvl = 0;
  stage.m_ServantFearLvl = 0;
  stage.m_Plague = PlagueType::MAX;
  Flow().LoadGame(0, 5, false);
  Arrive();
  ASSERT_TRUE(BriefingOpen());
  const UIPopup_RequirementsInGame& b = *game.briefing.content;
  EXPECT_EQ(game.briefing.popup->m_CurContent, 1);  // no plague
  EXPECT_TRUE(b.m_RequirementsDataUnits[0]->IsVisible());
  EXPECT_EQ(b.m_RequirementsDataUnits[0]->m_Text->m_Text, "4");
  EXPECT_EQ(b.m_RequirementsDataUnits[0]->m_Icon->m_Sprite,
            UISpriteContainer::Instance()->m_RequirementIcons[static_cast<size_t>(RequirementType::BloodGeneric)]);
  EXPECT_FALSE(b.m_RequirementsDataUnits[1]->IsVisible());
  EXPECT_FALSE(b.m_PlagueIcon->IsEnabled());
  EXPECT_EQ(b.m_PlagueHeaderCnvGroup->m_Alpha, 0.0f);
  EXPECT_FALSE(b.m_Money_StartingConditions->IsVisible());
  EXPECT_FALSE(b.m_FaithPts_StartingConditions->IsVisible());
  EXPECT_TRUE(b.m_Fortune_StartingConditions->IsVisible());
  EXPECT_EQ(b.m_Fortune_StartingConditions->m_Icon->m_Sprite, UISpriteContainer::Instance()->m_LvlFortune[1]);
  EXPECT_FALSE(b.m_Fear_StartingConditions->IsVisible());
  EXPECT_EQ(b.m_StartingConditionsGroup->SizeDelta(), (Vector2{b.m_UnitDataSize, b.m_UnitDataSize}));
  EXPECT_EQ(b.m_TimeLimit->m_Text, "Time limit " + StringFormatter::TimeFormat(stage.m_StageTicks));

  // With a plague: content 0, its name, picture and description.
  Press(game.briefing.back);
  app.RunFor(0.5);
  stage.m_Plague = PlagueType::TheFlies;
  Flow().LoadGame(0, 5, false);
  Arrive();
  ASSERT_TRUE(BriefingOpen());
  EXPECT_EQ(game.briefing.popup->m_CurContent, 0);
  EXPECT_EQ(b.m_PlagueHeader->m_Text, LanguageManager::Instance()->GetText("PlagueNames", 0));
  EXPECT_EQ(b.m_PlagueIcon->m_Sprite, UISpriteContainer::Instance()->m_PlagueIcons[0]);
  EXPECT_EQ(b.m_PlagueHeaderCnvGroup->m_Alpha, 1.0f);
}

// The window fits what it holds: requirement rows two to a line with an odd last row in the
// middle (one requirement is centred), the plague section under the last line, and no empty band
// between them and the starting conditions, however many lines there are.
TEST_F(FlowTest, TheBriefingCentresAnOddLastRowAndFitsItsWindowToItsLines) {
  Build(true);
  app.RunFor(2.6);
  StageData& stage = TableStage(0, 5);
  const UIPopup_RequirementsInGame& b = *game.briefing.content;
  const Node* caption = b.GetNode()->FindChild("StartingCaption");
  ASSERT_NE(caption, nullptr);
  const Node* plague = b.m_PlagueSection;
  ASSERT_NE(plague, nullptr);
  const struct {
    int requirements;
    bool plague;
  } cases[] = {{1, false}, {2, false}, {3, false}, {5, false}, {1, true}, {4, true}, {5, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.requirements << " requirements" << (c.plague ? " and a plague" : ""));
    stage.m_Requirements.clear();
    for (int i = 0; i < c.requirements; ++i) {
      stage.m_Requirements.push_back({.m_ReqType = i == 0 ? RequirementType::Money : static_cast<RequirementType>(i), .m_Value = 3});
    }
    stage.m_Plague = c.plague ? PlagueType::Darkness : PlagueType::MAX;
    Flow().LoadGame(0, 5, false);
    Arrive();
    ASSERT_TRUE(BriefingOpen());
    app.RunFor(0.5);  // fully open
    const Node* last = b.m_RequirementsDataUnits[static_cast<size_t>(c.requirements - 1)]->GetNode();
    const Rect window = game.briefing.popup->m_Animation->m_Rect->WorldRect();
    if (c.requirements % 2 == 1) {
      EXPECT_NEAR(last->WorldRect().Center().x, window.Center().x, 0.5f) << "the odd last row is centred";
    }
    // The lowest thing above the starting conditions, and the band under it (y up).
    float above = last->WorldRect().y;
    if (c.plague) {
      const Rect section = plague->WorldRect();
      EXPECT_LT(section.Max().y, last->WorldRect().y + 12.0f) << "the section is under the last line";
      EXPECT_GT(section.Max().y, last->WorldRect().y - 30.0f) << "the section follows the last line";
      above = section.y + 10.0f;  // its description ends 10 above its bottom edge
    }
    const float band = above - caption->WorldRect().Max().y;
    EXPECT_GE(band, 0.0f);
    EXPECT_LT(band, 40.0f);
    Press(game.briefing.back);
    app.RunFor(0.5);
  }
}

class FlowScreenshot : public FlowTest, public ::testing::WithParamInterface<int> {
 protected:
  void TearDown() override {
    app.AttachRenderDevice(nullptr);
    FlowTest::TearDown();
  }
  /// Draws one frame into a PNG named after the screen and the language, and reads it back.
  std::shared_ptr<Texture> Shoot(const std::string& _screen) {
    std::string error;
    if (!m_Device) {
      m_Device = SdlRenderDevice::CreateOffscreen(540, 960, error);
      EXPECT_TRUE(m_Device) << error;
      if (!m_Device) return nullptr;
    }
    app.AttachRenderDevice(m_Device.get());
    app.Step();
    EXPECT_EQ(m_Device->Error(), "");
    auto dir = std::filesystem::temp_directory_path() / ("darkflock-flow-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    static const char* kLang[] = {"en", "es", "fr"};
    const auto path = dir / (_screen + "-" + kLang[GetParam()] + ".png");
    EXPECT_TRUE(m_Device->SavePng(path, error)) << error;
    auto png = LoadPng(path, error);
    EXPECT_TRUE(png) << error;
    app.AttachRenderDevice(nullptr);  // only the shots are drawn
    return png;
  }
  std::unique_ptr<SdlRenderDevice> m_Device;
};

TEST_P(FlowScreenshot, BriefingResultsAndTutorialInEachLanguage) {
  Build(true);
  LanguageManager::Instance()->SetLanguage(GetParam());
  app.RunFor(2.6);
  TableStage(0, 3).m_TutoIndex = -1;  // stage 1.4 has a plague: its briefing shows every section
  Flow().LoadGame(0, 3, false);
  Arrive();
  auto briefing = Shoot("briefing");
  ASSERT_TRUE(briefing);
  // The window's violet panel covers the middle of the screen.
  const Color panel = MeanColor(*briefing, 200, 400, 340, 440);
  EXPECT_GT(panel.b, panel.g);
  EXPECT_GT(panel.r + panel.g + panel.b, 0.15f);

  Press(game.briefing.start);
  MeetRequirements();
  app.RunFor(Game().m_VictoryPopupDelay + 1.0);
  auto victory = Shoot("results-victory");
  ASSERT_TRUE(victory);
  // The gold banner at the top of the window.
  const Color banner = MeanColor(*victory, 110, 130, 140, 150);
  EXPECT_GT(banner.r, banner.b);

  Press(game.results.retryVictory);
  Arrive();
  Press(game.briefing.start);
  app.RunFor(0.5);
  ASSERT_TRUE(app.TapNode(game.stage.hud.pause->GetNode()));
  app.RunFor(0.5);
  ASSERT_TRUE(app.TapNode(game.stage.pause.quit->GetNode()));
  app.RunUntil([this] { return ResultsOpen(); }, 6.0);
  app.RunFor(1.0);
  auto defeat = Shoot("results-defeat");
  ASSERT_TRUE(defeat);
  const Color blood = MeanColor(*defeat, 150, 250, 390, 280);
  EXPECT_GT(blood.r, blood.g + 0.1f);

  Press(game.results.mapDefeat);
  TableStage(0, 0).m_TutoIndex = 0;
  Flow().LoadGame(0, 0, false);
  Arrive();
  auto tutorial = Shoot("tutorial");
  ASSERT_TRUE(tutorial);
  // The vignette's frame sits in the upper middle, brighter than the dimmed stage around it.
  const Color vignette = MeanColor(*tutorial, 200, 260, 340, 300);
  const Color dimmed = MeanColor(*tutorial, 0, 620, 60, 700);
  EXPECT_GT(vignette.r + vignette.g + vignette.b, dimmed.r + dimmed.g + dimmed.b);
}

INSTANTIATE_TEST_SUITE_P(Languages, FlowScreenshot, ::testing::Values(0, 1, 2));

}  // namespace df::test
