/*
 * Checks which elements a ray from a screen point finds, and in what order, across screen
 * canvases, world elements and cameras. Each test builds boxes on a 540 × 960 reference area with
 * its origin at the lower left and then asks at chosen points: AllAt lists the hits from front to
 * back, and FrontAt names the first one or gives an empty string. ScreenPointOf goes the other
 * way, from an element to the pixel of its centre, and is checked against the same rays.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiTestScene.h"
#include "platform/render/Text.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"

namespace df::test {
namespace {

using RaycastTest = UiTest;

TEST_F(RaycastTest, ScreenCanvasesBySortingOrderAndDrawingOrderThenWorldThroughCameras) {
  Node* high = MakeCanvas("High", 5);
  MakeBox(high, "H", {200, 200, 100, 100});
  Node* low = MakeCanvas("Low", 0);
  MakeBox(low, "A", {150, 150, 200, 200});
  Node* b = MakeBox(low, "B", {180, 180, 200, 200});
  MakeCamera("Cam");
  MakeBox(nullptr, "W", {-50, -260, 100, 100});  // under screen (250, 250) = world (−20, −230)

  // H leads through its canvas's order of 5 against 0. B is drawn after A in the same canvas and
  // so lies in front of it. The world box follows all of the screen canvases.
  EXPECT_EQ(AllAt({250, 250}), (Lines{"H", "B", "A", "W"}));
  b->SetAsFirstSibling();  // drawn first now, so behind A
  EXPECT_EQ(AllAt({250, 250}), (Lines{"H", "A", "B", "W"}));
  EXPECT_EQ(AllAt({10, 10}), Lines{});
}

TEST_F(RaycastTest, CamerasByDepthWithinTheirViewportAndCullingMask) {
  Camera* nearCam = MakeCamera("Near", 2.0f);
  // This camera sees layer 3 only, and only through the left half of the screen.
  nearCam->m_CullingMask = 1u << 3;
  nearCam->m_Viewport = {0.0f, 0.0f, 0.5f, 1.0f};
  MakeCamera("Far", 0.0f);
  // Seen through the left half, the near camera maps x 0..270 to world −135..135.
  Node* l3 = MakeBox(nullptr, "L3", {-200, -50, 400, 100});
  l3->SetLayer(3);
  MakeBox(nullptr, "L0", {-200, -50, 400, 100});

  // One element can be hit once through each camera that shows it, so the camera's name is needed
  // to tell the hits apart.
  const auto cameras = [](Vector2 _p) {
    std::vector<std::string> out;
    for (const RaycastHit& h : EventSystem::RaycastAll(_p)) out.push_back(h.graphic->Name() + "@" + h.camera->Name());
    return out;
  };
  // At x = 100 the near camera looks at world x −35 and the far one at −170, both inside the
  // boxes' −200..200. The greater depth answers first; under the far camera, L0 was made later and
  // lies in front of L3. At x = 400 the near camera's viewport has ended.
  EXPECT_EQ(cameras({100, 480}), (Lines{"L3@Near", "L0@Far", "L3@Far"}));
  EXPECT_EQ(cameras({400, 480}), (Lines{"L0@Far", "L3@Far"}));
  nearCam->SetEnabled(false);
  EXPECT_EQ(cameras({100, 480}), (Lines{"L0@Far", "L3@Far"}));
}

// A change made to a finished scene, and the name of the element that must then be in front.
struct FilterCase {
  const char* what;
  std::function<void(Node* _top, Node* _group, Node* _front)> change;
  const char* front;
};

class RaycastFilterTest : public UiTest, public ::testing::WithParamInterface<FilterCase> {};

// Top lies over Under on a higher canvas, so the answer "Under" means that the ray passed Top by,
// and "Top" that it did not.
TEST_P(RaycastFilterTest, WhatTheRayIgnores) {
  Node* back = MakeCanvas("Back", 0);
  MakeBox(back, "Under", {0, 0, 540, 960});
  Node* front = MakeCanvas("Front", 1);
  // Made without a graphic to hit. It covers the whole area and would otherwise be found in place
  // of Under.
  Node* group = MakeBox(front, "Group", {0, 0, 540, 960}, false);
  group->AddComponent<CanvasGroup>();
  Node* top = MakeBox(group, "Top", {100, 100, 200, 200});
  GetParam().change(top, group, front);
  EXPECT_EQ(FrontAt({200, 200}), GetParam().front);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastFilterTest,
    ::testing::Values(
        FilterCase{"plain", [](Node*, Node*, Node*) {}, "Top"},
        FilterCase{"image disabled", [](Node* _top, Node*, Node*) { _top->Get<Image>()->SetEnabled(false); }, "Under"},
        FilterCase{"node inactive", [](Node* _top, Node*, Node*) { _top->SetActive(false); }, "Under"},
        FilterCase{"parent inactive", [](Node*, Node* _group, Node*) { _group->SetActive(false); }, "Under"},
        FilterCase{"no raycast target", [](Node* _top, Node*, Node*) { _top->Get<Image>()->m_RaycastTarget = false; }, "Under"},
        FilterCase{"being destroyed", [](Node* _top, Node*, Node*) { _top->Destroy(); }, "Under"},
        FilterCase{"group lets the pointer through",
                   [](Node*, Node* _group, Node*) { _group->Get<CanvasGroup>()->m_BlocksRaycasts = false; }, "Under"},
        FilterCase{"group not interactable",
                   [](Node*, Node* _group, Node*) { _group->Get<CanvasGroup>()->m_Interactable = false; }, "Under"},
        FilterCase{"disabled group does not count",
                   [](Node*, Node* _group, Node*) {
                     // The flag alone would let the ray through, as in an earlier case; disabling
                     // the group takes its effect away.
                     _group->Get<CanvasGroup>()->m_BlocksRaycasts = false;
                     _group->Get<CanvasGroup>()->SetEnabled(false);
                   },
                   "Top"},
        FilterCase{"inner group ignores its parents",
                   [](Node* _top, Node* _group, Node*) {
                     // The outer group lets the ray through, but the inner one cuts Top off from
                     // it and blocks rays itself.
                     _group->Get<CanvasGroup>()->m_BlocksRaycasts = false;
                     _top->AddComponent<CanvasGroup>()->m_IgnoreParentGroups = true;
                   },
                   "Top"},
        FilterCase{"canvas disabled", [](Node*, Node*, Node* _front) { _front->Get<Canvas>()->SetEnabled(false); }, "Under"},
        FilterCase{"a text label is not a target",
                   [](Node* _top, Node*, Node*) {
                     // The image on the same node would catch the ray, so it is switched off to
                     // leave the label as the only candidate.
                     _top->Get<Image>()->SetEnabled(false);
                     _top->AddComponent<Text>();
                   },
                   "Under"},
        FilterCase{"a text label that catches taps",
                   [](Node* _top, Node*, Node*) {
                     _top->Get<Image>()->SetEnabled(false);
                     _top->AddComponent<Text>()->m_RaycastTarget = true;
                   },
                   "Top"}),
    [](const ::testing::TestParamInfo<FilterCase>& _info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "image
      // disabled" becomes "image_disabled". Two descriptions must not become the same name.
      std::string name = _info.param.what;
      for (char& c : name) {
        // The cast is needed because isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

struct ShapeCase {
  float rotation;
  float scaleX;
  Vector2 point;
  bool hit;
};

// Turned by 90 degrees the box covers x 220..320 and y 380..580; at double width it covers x
// 70..470. At 45 degrees, (330, 540) is about 85 units along the long axis, within its half length
// of 100, while (360, 545) is about 110 and misses.
TEST_F(RaycastTest, HitTestFollowsRotationAndScale) {
  // A 200 × 100 box centred at (270, 480): x 170..370, y 430..530 when unturned.
  const ShapeCase cases[] = {
      {0, 1, {365, 480}, true},  {0, 1, {375, 480}, false}, {0, 1, {270, 528}, true},
      {90, 1, {365, 480}, false}, {90, 1, {270, 570}, true}, {90, 1, {325, 480}, false},
      {0, 2, {460, 480}, true},  {0, 2, {475, 480}, false}, {45, 1, {330, 540}, true},
      {45, 1, {360, 545}, false},
  };
  Node* canvas = MakeCanvas("UI");
  Node* box = MakeBox(canvas, "Box", {170, 430, 200, 100});
  for (const ShapeCase& c : cases) {
    // Both values are set outright for each case, so no turn or stretch carries over from the one
    // before.
    box->SetLocalRotation({0, 0, c.rotation});
    box->SetLocalScale({c.scaleX, 1, 1});
    EXPECT_EQ(FrontAt(c.point) == "Box", c.hit) << "rotation " << c.rotation << " scale " << c.scaleX << " at "
                                                << c.point.x << "," << c.point.y;
  }
}

TEST_F(RaycastTest, TheRayHitsOnlyWhereTheElementIsDrawn) {
  // Content of a masked viewport, scrolled beyond it, cannot be tapped where it is clipped.
  Node* canvas = MakeCanvas("UI");
  MakeBox(canvas, "Under", {0, 0, 540, 960});
  Node* bleed = MakeBox(canvas, "Bleed", {0, -60, 540, 60});  // below the reference area
  Node* view = MakeBox(canvas, "View", {100, 100, 200, 200}, false);
  auto* mask = view->AddComponent<RectMask2D>();
  // Content reaches from y 100 to 700 on the canvas, but the mask ends at 300. At y = 500 the ray
  // therefore falls through to Under until the mask is disabled.
  MakeBox(view, "Content", {0, 0, 200, 600});
  EXPECT_EQ(FrontAt({200, 200}), "Content");
  EXPECT_EQ(FrontAt({200, 500}), "Under");
  mask->SetEnabled(false);
  EXPECT_EQ(FrontAt({200, 500}), "Content");

  // A screen canvas draws inside the letterboxed game area only (a window taller than the
  // longest phone: bars of 100 pixels here).
  Screen::SetSize(1008, 2600);
  Vector2 p;
  // The centre of Bleed is 30 units below the canvas. At 1008 / 540 pixels per unit that is 56
  // pixels below the game area's edge at 100, so y is 44: inside the window, but in the bar.
  ASSERT_TRUE(EventSystem::ScreenPointOf(bleed, p));
  EXPECT_LT(p.y, 100.0f);
  EXPECT_EQ(FrontAt(p), "");
  EXPECT_EQ(FrontAt({100, 150}), "Under");
}

TEST_F(RaycastTest, LetterboxedScreenMapsCanvasAndCamerasIntoTheGameArea) {
  Screen::SetSize(1008, 2600);  // narrower than 0.42: a 1008 × 2400 area, bars of 100 above and below
  const float k = 1008.0f / 540.0f;  // pixels per canvas unit
  Node* canvas = MakeCanvas("UI");
  Node* corner = MakeBox(canvas, "Corner", {0, 0, 100, 100});
  MakeCamera("Cam");
  Node* world = MakeBox(nullptr, "World", {-10, -10, 20, 20});

  Vector2 p;
  ASSERT_TRUE(EventSystem::ScreenPointOf(corner, p));
  // The centre of the box is at 50 units, which gives about x = 93.3 and, with the bar added, y =
  // 193.3.
  EXPECT_NEAR(p.x, 50.0f * k, 1e-3f);
  EXPECT_NEAR(p.y, 100.0f + 50.0f * k, 1e-3f);
  EXPECT_EQ(FrontAt(p), "Corner");
  EXPECT_EQ(FrontAt({100, 50}), "");  // in the bar below the game area
  ASSERT_TRUE(EventSystem::ScreenPointOf(world, p));
  // World origin is the middle of the game area. The bars are equal, so it is also the middle of
  // the window: 1008 / 2 and 2600 / 2.
  EXPECT_FLOAT_EQ(p.x, 504.0f);
  EXPECT_FLOAT_EQ(p.y, 1300.0f);
  EXPECT_EQ(FrontAt(p), "World");
}

// A canvas that is being destroyed holds nothing, for the ray-cast and the screen-point lookups
// as for the renderer: the element below it is an ordinary world element until the frame ends.
TEST_F(RaycastTest, ACanvasBeingDestroyedHoldsNothing) {
  Node* canvas = MakeCanvas("UI");
  Node* box = MakeBox(canvas, "Box", {100, 100, 50, 50});
  // Shows that the canvas holds the box beforehand, so the empty answers below come from the
  // destruction.
  ASSERT_EQ(EventSystem::ScreenCanvasOf(box), canvas->Get<Canvas>());
  ASSERT_EQ(FrontAt({125, 125}), "Box");

  // Only the component is destroyed, and no frame is run afterwards. The box itself lives on while
  // its canvas is waiting to go.
  Scene::Destroy(canvas->Get<Canvas>());
  EXPECT_EQ(Canvas::Holding(box), nullptr);
  EXPECT_EQ(EventSystem::ScreenCanvasOf(box), nullptr);
  Vector2 p;
  EXPECT_FALSE(EventSystem::ScreenPointOf(box, p));  // no camera shows a world element here
  EXPECT_EQ(FrontAt({125, 125}), "");
}

}  // namespace
}  // namespace df::test
