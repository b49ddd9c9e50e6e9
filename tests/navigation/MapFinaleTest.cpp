// The last world's path does not run on to nothing: it ends below the last stage at the finale,
// the dark god's throne, which stays cold until the campaign's last stage is won and is lit from
// then on. The other worlds' columns have none.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "MapFixture.h"
#include "content/art/MapArt.h"
#include "content/scene/MapScreenFit.h"
#include "core/StageControl.h"
#include "frontend/StageButton.h"
#include "navigation/ScrollBarEx.h"
#include "navigation/SnapControlHorizontal.h"
#include "platform/backends/sdl/SdlRenderDevice.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Image.h"
#include "platform/scene/Node.h"

namespace df::test {
namespace {

void WinWorlds(SaveDataManager& _save, int _worlds, int _stagesOfTheLast) {
  for (int w = 0; w < _worlds; ++w) {
    const int stages = w + 1 == _worlds ? _stagesOfTheLast : 20;
    for (int s = 0; s < stages; ++s) _save.SetMedal(w, s, 0);
  }
}

/// A picture of the map as it is now, for a person to look at, when DARKFLOCK_SHOT_DIR names a folder.
void ShootMap(HeadlessApp& _app, const std::string& _name) {
  const char* dir = std::getenv("DARKFLOCK_SHOT_DIR");
  if (dir == nullptr) return;
  std::string error;
  auto device = SdlRenderDevice::CreateOffscreen(540, 960, error);
  ASSERT_TRUE(device) << error;
  _app.AttachRenderDevice(device.get());
  _app.Step();
  EXPECT_TRUE(device->SavePng(std::filesystem::path(dir) / (_name + ".png"), error)) << error;
  _app.AttachRenderDevice(nullptr);
}

TEST_F(MapTest, TheLastWorldsPathEndsAtTheFinaleWhichLightsOnceTheLastStageIsWon) {
  // Every world open, the last one won up to its nineteenth stage.
  WinWorlds(Save(), 4, 19);
  Build();
  MainUIController& ctrl = *map.controller;
  ASSERT_NE(ctrl.m_FinaleMark, nullptr);
  Node* finale = ctrl.m_FinaleMark->GetNode();
  // In the last world's column only, below its last stage, where the path ends.
  Node* lastStage = ButtonOf(3, 19)->GetNode();
  EXPECT_EQ(finale->Parent(), lastStage->Parent());
  for (int w = 0; w < 3; ++w) EXPECT_EQ(ButtonOf(w, 19)->GetNode()->Parent()->FindChild("Finale"), nullptr) << w;
  EXPECT_LT(finale->AnchoredPosition().y + finale->SizeDelta().y * 0.5f, lastStage->AnchoredPosition().y);
  const Vector2 foot = MapColumnLayout::FinalePoint();
  EXPECT_NEAR(finale->AnchoredPosition().x, foot.x, 1.0f);
  EXPECT_NE(map.fit->m_Columns[3].backdrop, map.fit->m_Columns[2].backdrop);

  // Scrolled to the bottom of the last world, the finale is on screen, cold.
  map.snapH->SnapTo(3);
  app.RunFor(0.5);
  map.columnBars[3]->SetValue(0.0f);
  app.RunFor(0.3);
  Vector2 at;
  ASSERT_TRUE(EventSystem::ScreenPointOf(finale, at));
  EXPECT_GT(at.y, 0.0f);
  EXPECT_LT(at.y, 960.0f);
  EXPECT_EQ(ctrl.m_FinaleMark->m_Sprite, ctrl.m_FinaleCold);
  EXPECT_TRUE(ctrl.m_FinaleMark->IsEnabled());
  ShootMap(app, "map-finale-cold");

  // The campaign's last stage won: lit the next time the map shows.
  Save().SetMedal(3, 19, 2);
  ctrl.Show();
  app.Step();
  EXPECT_EQ(ctrl.m_FinaleMark->m_Sprite, ctrl.m_FinaleLit);
  EXPECT_NE(ctrl.m_FinaleLit, ctrl.m_FinaleCold);
  ShootMap(app, "map-finale-lit");

  // A table whose last world ends at its tenth stage: that stage is the campaign's end.
  StageControl::Instance()->m_StageWorlds[3].m_Stages.resize(10);
  Save().SetMedal(3, 19, -1);
  Save().SetMedal(3, 9, -1);
  ctrl.Show();
  app.Step();
  EXPECT_EQ(ctrl.m_FinaleMark->m_Sprite, ctrl.m_FinaleCold);
  Save().SetMedal(3, 9, 1);
  ctrl.Show();
  app.Step();
  EXPECT_EQ(ctrl.m_FinaleMark->m_Sprite, ctrl.m_FinaleLit);
}

}  // namespace
}  // namespace df::test
