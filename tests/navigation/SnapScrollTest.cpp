// The world bar and the world columns snapping under real drags and flicks on the headless app,
// the side arrows, the navigation tags and the world cameras.

#include <cmath>

#include "MapFixture.h"
#include "frontend/SideArrows.h"
#include "navigation/CamFollowVertical.h"
#include "navigation/CameraNavController.h"
#include "navigation/ScrollBarEx.h"
#include "navigation/SnapControlHorizontal.h"
#include "navigation/SnapControlVertical.h"
#include "navigation/SnapPoint.h"
#include "navigation/UINavigation.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "support/Recorder.h"

namespace df::test {
namespace {

constexpr float kWorld1 = 1.0f / 3.0f;

class SnapScroll : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    Build();
  }
  float Bar() const { return map.worldBar->Value(); }
  /// A horizontal drag below the side arrows: _moves steps, then the release.
  void Swipe(float _fromX, float _toX, int _moves) { app.Drag(Vector2{_fromX, 600}, Vector2{_toX, 600}, _moves); }
  /// Puts the map at world _w and lets the glide finish.
  void GoTo(int _w) {
    map.snapH->SnapTo(_w);
    app.RunFor(0.4);
  }
  std::vector<int> CamerasOn() const {
    std::vector<int> on;
    for (size_t i = 0; i < map.screenCameras.size(); ++i) {
      if (map.screenCameras[i]->IsEnabled()) on.push_back(static_cast<int>(i));
    }
    return on;
  }
  std::vector<int> ScreensTakingInput() const {
    std::vector<int> on;
    for (size_t i = 0; i < map.controller->m_InvCanvasGrp.size(); ++i) {
      const CanvasGroup* g = map.controller->m_InvCanvasGrp[i];
      if (g->m_Interactable && g->m_BlocksRaycasts) on.push_back(static_cast<int>(i));
    }
    return on;
  }
  bool Shown(Node* _arrow) const { return _arrow->Get<CanvasGroup>()->m_Alpha == 1.0f; }
};

TEST_F(SnapScroll, ASlowDragReleasedNearerTheNextWorldGlidesThereAndSnapsOnce) {
  Recorder<> snapped(map.snapH->OnBarSnapped);
  Recorder<int> withID(map.snapH->OnBarSnappedWithID);
  // 300 units to the left in steps of 5: past the middle between worlds 1 and 2, no flick.
  Swipe(420, 120, 60);
  EXPECT_GT(Bar(), kWorld1 * 0.5f);
  EXPECT_LT(Bar(), kWorld1);
  app.RunFor(0.25);
  EXPECT_NEAR(Bar(), kWorld1, 1e-4f);
  EXPECT_EQ(map.snapH->m_CurSnapPoint, 1);
  EXPECT_EQ(snapped.Count(), 1);
  EXPECT_EQ(withID.Values(), std::vector<int>{1});
  EXPECT_EQ(CamerasOn(), std::vector<int>{1});
  EXPECT_EQ(ScreensTakingInput(), std::vector<int>{1});
}

TEST_F(SnapScroll, ReleasesAndFlicksPickTheWorld) {
  struct Case {
    const char* what;
    int startWorld;
    float fromX, toX;
    int moves;
    int endWorld;
    int snaps;  ///< OnBarSnapped raises
  };
  const Case cases[] = {
      {"slow drag released nearer the start", 0, 420, 320, 40, 0, 0},
      {"quick flick right, released nearer the start", 0, 420, 340, 4, 1, 1},
      {"quick flick left from world 2", 2, 120, 200, 4, 1, 1},
      {"flick right at the last world", 3, 420, 340, 4, 3, 0},
      {"flick left at the first world", 0, 120, 200, 4, 0, 0},
      {"a long slow drag stops one world on", 0, 520, 20, 100, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GoTo(c.startWorld);
    Recorder<> snapped(map.snapH->OnBarSnapped);
    Swipe(c.fromX, c.toX, c.moves);
    app.RunFor(0.3);
    EXPECT_EQ(map.snapH->m_CurSnapPoint, c.endWorld);
    EXPECT_NEAR(Bar(), static_cast<float>(c.endWorld) * kWorld1, 1e-4f);
    EXPECT_EQ(snapped.Count(), c.snaps);
  }
}

TEST_F(SnapScroll, TouchingTheMapDuringAnAutomaticGlideStopsIt) {
  Swipe(420, 120, 60);
  app.Step(3);  // the glide is under way
  const float during = Bar();
  app.PointerDown({270, 700});
  app.Step(20);
  EXPECT_NEAR(Bar(), during, 0.02f);
  EXPECT_GT(std::fabs(Bar() - kWorld1), 0.01f);
  // Letting go snaps again, from where it stopped.
  app.PointerUp({270, 700});
  app.RunFor(0.3);
  EXPECT_NEAR(Bar(), kWorld1, 1e-4f);
}

TEST_F(SnapScroll, ARequestedGlideGoesStraightThereAndIgnoresReleases) {
  Recorder<> arrived(map.snapH->OnAutoSnapped);
  Recorder<int> withID(map.snapH->OnBarSnappedWithID);
  map.snapH->SnapTo(3);
  app.Step(2);
  EXPECT_TRUE(map.snapH->m_IgnoreAutoSnap);
  app.Tap({270, 700});  // a release while it glides starts no automatic glide
  app.RunFor(0.3);
  EXPECT_NEAR(Bar(), 1.0f, 1e-4f);
  EXPECT_EQ(map.snapH->m_CurSnapPoint, 3);
  EXPECT_EQ(arrived.Count(), 1);
  EXPECT_TRUE(withID.Values().empty());
  EXPECT_FALSE(map.snapH->m_IgnoreAutoSnap);
  EXPECT_EQ(CamerasOn(), std::vector<int>{3});
}

TEST_F(SnapScroll, TheNearestWorldMovesOneStepAtMostAndTiesKeepTheCurrent) {
  SnapControlHorizontal& h = *map.snapH;
  struct Case {
    int current;
    float value;
    int nearest;
  };
  const Case cases[] = {{0, 0.0f, 0}, {0, 0.1f, 0}, {0, 0.2f, 1}, {0, 0.9f, 1}, {0, kWorld1 * 0.5f, 0},
                        {2, 0.0f, 1}, {2, 0.6f, 2}, {3, 1.0f, 3}, {3, 0.95f, 3}, {1, 0.05f, 0}};
  for (const Case& c : cases) {
    h.m_CurSnapPoint = c.current;
    EXPECT_EQ(h.GetNearestSnapPoint(c.value), c.nearest) << "from " << c.current << " at " << c.value;
  }
}

TEST_F(SnapScroll, AVerticalDragScrollsTheColumnAndItsCameraFollows) {
  app.Drag(Vector2{270, 300}, Vector2{270, 700}, 20);
  app.RunFor(0.5);
  EXPECT_NEAR(Bar(), 0.0f, 1e-4f);
  const float v = map.columnBars[0]->Value();
  EXPECT_LT(v, 0.95f);
  // The camera sits where the column's content shows: top at 1, bottom at 0.
  const float height = map.columns[0]->m_Content->Size().y;
  const float m = (height / 960.0f - 1.0f) * 480.0f;
  EXPECT_NEAR(map.screenCameras[0]->GetNode()->Position().y, v * 2.0f * m - m, 0.5f);
  // Back at the top after moving to another world: columns left behind are aligned.
  GoTo(1);
  EXPECT_NEAR(map.columnBars[0]->Value(), 1.0f, 1e-4f);
  EXPECT_NEAR(map.screenCameras[0]->GetNode()->Position().y, m, 0.5f);
}

TEST_F(SnapScroll, TheSideArrowsShowWhereTheMapCanGoAndMoveIt) {
  EXPECT_FALSE(Shown(map.arrowLeft));
  EXPECT_TRUE(Shown(map.arrowRight));
  ASSERT_TRUE(app.TapNode(map.arrowRight));
  app.RunFor(0.3);
  EXPECT_EQ(map.snapH->m_CurSnapPoint, 1);
  EXPECT_TRUE(Shown(map.arrowLeft));
  EXPECT_TRUE(Shown(map.arrowRight));
  ASSERT_TRUE(app.TapNode(map.arrowRight));
  app.RunFor(0.3);
  ASSERT_TRUE(app.TapNode(map.arrowRight));
  app.RunFor(0.3);
  EXPECT_EQ(map.snapH->m_CurSnapPoint, 3);
  EXPECT_TRUE(Shown(map.arrowLeft));
  EXPECT_FALSE(Shown(map.arrowRight));
  // A hidden arrow takes no taps; the left one goes back.
  app.TapNode(map.arrowRight);
  app.RunFor(0.3);
  EXPECT_EQ(map.snapH->m_CurSnapPoint, 3);
  ASSERT_TRUE(app.TapNode(map.arrowLeft));
  app.RunFor(0.3);
  EXPECT_EQ(map.snapH->m_CurSnapPoint, 2);
  // With the arrows hidden (the flow hides them in a stage), snapping leaves them hidden.
  map.arrows->ShowSideArrowButtons(false);
  Swipe(120, 420, 60);
  app.RunFor(0.3);
  EXPECT_FALSE(Shown(map.arrowLeft));
  EXPECT_FALSE(Shown(map.arrowRight));
}

TEST_F(SnapScroll, NavigationTagsMoveTheMapAndTheColumn) {
  UINavigation& nav = *UINavigation::Instance();
  // Each column holds its world's header and rows; the rows after World1 carry world 2's names.
  EXPECT_EQ(map.snapV[1]->FindKey("World1"), 0);
  EXPECT_EQ(map.snapV[1]->FindKey("Levels2Top"), 1);
  EXPECT_EQ(map.snapV[2]->FindKey("Levels1Bot"), 2);
  EXPECT_EQ(map.snapV[0]->FindKey("Levels3Top"), -1);
  nav.SnapTo(SnapTags::Levels0Bot);
  app.RunFor(0.3);
  EXPECT_NEAR(Bar(), 0.0f, 1e-4f);
  EXPECT_NEAR(map.columnBars[0]->Value(), 0.0f, 1e-4f);
  EXPECT_EQ(map.snapV[0]->m_CurSnapPoint, 2);
  nav.SnapTo(SnapTags::Levels2Top);
  app.RunFor(0.3);
  EXPECT_EQ(map.snapH->m_CurSnapPoint, 1);
  EXPECT_NEAR(map.columnBars[1]->Value(), map.snapV[1]->BarValueOf(1), 1e-4f);
  EXPECT_GT(map.columnBars[1]->Value(), 0.0f);
  EXPECT_LT(map.columnBars[1]->Value(), 1.0f);
  EXPECT_NEAR(map.columnBars[0]->Value(), 1.0f, 1e-4f);  // aligned when the map moved on
  // A tag no column holds changes nothing.
  nav.SnapTo(std::string("Nowhere"));
  app.RunFor(0.3);
  EXPECT_EQ(map.snapH->m_CurSnapPoint, 1);
  EXPECT_NEAR(Bar(), kWorld1, 1e-4f);
}

TEST_F(SnapScroll, ColumnSnapPointsKnowTheirColumnAndTheirTagIsUnique) {
  for (size_t c = 0; c < map.snapV.size(); ++c) {
    for (const SnapPointVertical* p : map.snapV[c]->m_SnapPoints) {
      EXPECT_EQ(p->m_Column, static_cast<int>(c));
      EXPECT_TRUE(p->ValidateTag());
    }
  }
  Node* copy = map.columns[2]->m_Content->AddChild("SPV_Again", true);
  auto* twin = copy->AddComponent<SnapPointVertical>();
  twin->m_Tag = "World2";
  EXPECT_FALSE(twin->ValidateTag());
  EXPECT_FALSE(map.snapV[2]->m_SnapPoints[0]->ValidateTag());
}

TEST(SnapControlVertical, WithNoPointsItSwitchesItselfOff) {
  HeadlessApp app;
  auto* control = app.GetScene().CreateNode("Column_0")->AddComponent<SnapControlVertical>();
  app.Step();
  EXPECT_FALSE(control->IsEnabled());
  EXPECT_EQ(control->FindKey("World0"), -1);
}

TEST_F(SnapScroll, ScreenCamerasFollowTheWorldBar) {
  CameraNavController& cams = *map.cameras;
  struct Case {
    float value;
    std::vector<int> on;
  };
  const Case cases[] = {{0.0f, {0}}, {kWorld1, {1}}, {2.0f * kWorld1, {2}}, {1.0f, {3}}, {kWorld1 * 0.5f, {0, 1}}};
  for (const Case& c : cases) {
    cams.DoFollow(c.value);
    EXPECT_EQ(CamerasOn(), c.on) << c.value;
    EXPECT_EQ(ScreensTakingInput(), c.on) << c.value;
  }
  // A centred screen's camera sits over its own backdrop.
  cams.DoFollow(kWorld1);
  EXPECT_NEAR(map.screenCameras[1]->GetNode()->Position().x, cams.m_ScreenRoots[1]->Position().x, 0.5f);
  EXPECT_NEAR(cams.m_CurCamValue[1], 0.5f, 1e-5f);
  // Overscroll: a smaller handle pushes the end cameras outwards, switching nothing.
  const float init = cams.m_InitScrollbarSize;
  map.worldBar->SetSize(init * 0.5f);
  cams.DoExtraFollow(1.0f);
  EXPECT_NEAR(map.screenCameras[3]->GetNode()->LocalPosition().x, cams.m_ScreenCameraLeftPos[3] +
                                                                        0.5f * (cams.m_ScreenCameraRightPos[3] - cams.m_ScreenCameraLeftPos[3]) +
                                                                        cams.m_DeltaFactor * 0.5f,
              1e-3f);
  EXPECT_EQ(CamerasOn(), std::vector<int>{1});
  cams.DoExtraFollow(0.0f);
  EXPECT_NEAR(map.screenCameras[0]->GetNode()->LocalPosition().x,
              cams.m_ScreenCameraLeftPos[0] + 0.5f * (cams.m_ScreenCameraRightPos[0] - cams.m_ScreenCameraLeftPos[0]) -
                  cams.m_DeltaFactor * 0.5f,
              1e-3f);
  // Show switches all of them; the front camera goes to depth 20.
  cams.Show(false);
  EXPECT_TRUE(CamerasOn().empty());
  EXPECT_FALSE(cams.m_NavegationCamera->IsEnabled());
  cams.ShowFrontCamera(true);
  EXPECT_TRUE(cams.m_FrontCamera->IsEnabled());
  EXPECT_EQ(cams.m_FrontCamera->m_Depth, 20.0f);
}

}  // namespace
}  // namespace df::test
