#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MapFixture.h"
#include "navigation/CameraNavController.h"
#include "navigation/MenuAmbience.h"
#include "platform/ui/Canvas.h"
#include "navigation/ScreenAdaptation.h"
#include "navigation/SnapControlHorizontal.h"
#include "navigation/UINavigation.h"
#include "platform/input/Input.h"
#include "platform/ui/ScrollRect.h"
#include "navigation/ScrollBarEx.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace df::test {
namespace {

class ScreenAdaptation : public SceneTest {
 protected:
  // Tests here leave the screen at a phone's or a tablet's size; without the reset the next test
  // would start with that shape.
  void TearDown() override { Screen::SetSize(540, 960); }
  // Makes a node with a rectangle whose two anchors share one corner, so its size is its own size
  // delta and does not stretch with the parent.
  Node* Rect(const std::string& _name, Node* _parent = nullptr) {
    Node* n = MakeNode(_name, _parent, true);
    n->SetAnchors({0, 0}, {0, 0});
    return n;
  }
};

TEST_F(ScreenAdaptation, UIScaleSizesByAspectByColumnCountAndByTheGroupsHeights) {
  Screen::SetSize(540, 960);
  Node* content = Rect("Content");
  // The columns are what ChildCount counts for the width. The two groups added below share the
  // same parent but must not count: six children would give 1728, not 1152.
  for (int i = 0; i < 4; ++i) Rect("Column_" + std::to_string(i), content)->AddComponent<UIColumn>();
  for (float h : {100.0f, 250.0f}) {
    Node* g = Rect("Group", content);
    g->AddComponent<LayoutElement>()->m_PreferredHeight = h;
    g->AddComponent<UIGroup>()->m_Element = g->Get<LayoutElement>();
  }
  auto* scale = content->AddComponent<UIScale>();
  // On x the count of columns gives the width; on y the same type adds up the preferred heights of
  // the groups, 100 + 250.
  scale->m_XScaleType = UIScale::ScaleType::ChildCount;
  scale->m_YScaleType = UIScale::ScaleType::ChildCount;
  app.Step();
  // Four columns on a 9:16 screen: 512 × 0.5625 × 4; the height is the groups' sum.
  EXPECT_NEAR(content->Size().x, 1152.0f, 0.01f);
  EXPECT_NEAR(content->Size().y, 350.0f, 0.01f);

  // x and adapted are set on the component, while f, r and longScreen go to SizeFor as arguments,
  // so no row has to resize the screen.
  struct Case {
    UIScale::ScaleType x;
    bool adapted, longScreen;
    float f, r, width;
  };
  // The ChildCount rows still use the four columns made above. The long formula needs both flags:
  // adapted and long gives about 1158.6, while adapted on a normal screen (1152) and long without
  // adapting (about 945.8) keep the plain 512 × f × 4.
  const Case cases[] = {
      {UIScale::ScaleType::AdjustToAspect, false, false, 0.5f, 0.0f, 256.0f},
      {UIScale::ScaleType::None, false, false, 0.5f, 0.0f, 512.0f},
      // Adapted on a long screen: (r + 1) × f × 512 × 4 − 512 × f × r.
      {UIScale::ScaleType::ChildCount, true, true, 0.46182266f, 0.3f, 1.3f * 0.46182266f * 2048 - 512 * 0.46182266f * 0.3f},
      {UIScale::ScaleType::ChildCount, true, false, 0.5625f, 0.0f, 1152.0f},
      {UIScale::ScaleType::ChildCount, false, true, 0.46182266f, 0.3f, 512 * 0.46182266f * 4},
  };
  for (const Case& c : cases) {
    scale->m_XScaleType = c.x;
    scale->m_IsAdapted = c.adapted;
    EXPECT_NEAR(scale->SizeFor(c.f, c.r, c.longScreen).x, c.width, 0.01f) << static_cast<int>(c.x) << " " << c.adapted;
  }
}

TEST_F(ScreenAdaptation, UICanvasScaleWidensToTheAspectAndWarnsWithoutARectangle) {
  Screen::SetSize(1080, 1920);
  Node* canvas = Rect("Canvas");
  auto* scale = canvas->AddComponent<UICanvasScale>();
  app.Step();
  // The factor is the reference shape's height over width divided by the screen's: 1.775 / 1.7778
  // = 0.9984. The width becomes 320 × 0.9984 = 319.5 and the height stays 568.
  EXPECT_NEAR(scale->GetFactor(), (568.0f / 320.0f) / (1920.0f / 1080.0f), 1e-5f);
  EXPECT_NEAR(canvas->Size().x, 319.5f, 0.01f);
  EXPECT_NEAR(canvas->Size().y, 568.0f, 0.01f);
  // A tablet: the canvas grows wider the next frame.
  Screen::SetSize(768, 1024);
  app.Step();
  // 1.775 / 1.3333 = 1.33125, so the width is 426; no call is made, the component notices the new
  // size in its own frame.
  EXPECT_NEAR(canvas->Size().x, 320.0f * (568.0f / 320.0f) / (1024.0f / 768.0f), 0.01f);

  // This node is made without a rectangle, so the component must warn and switch itself off in its
  // first frame instead of sizing nothing.
  auto* lost = MakeNode("NoRect")->AddComponent<UICanvasScale>();
  app.Step();
  EXPECT_FALSE(lost->IsEnabled());
  EXPECT_TRUE(log().Contains("UICanvasScale on NoRect has no rectangle to size"));
}

TEST_F(ScreenAdaptation, CameraSizeFollowsTheRatioLogsItAndRefreshesOnResizeAndTheLKey) {
  struct Case {
    CameraSizeData data;
    float ratio, t, size;
  };
  // The defaults run from ratio 0.42 to 0.75 and from size 310 to 360. For 9:16, t = (0.5625 −
  // 0.42) / 0.33 = 0.4318 and the size is 310 + 50 × 0.4318 = 331.59.
  const CameraSizeData standard;
  const Case cases[] = {
      {standard, 9.0f / 16.0f, 0.4318f, 331.59f},
      {standard, 9.0f / 19.5f, 0.1259f, 316.29f},
      {standard, 0.2f, 0.0f, 310.0f},  // clamped to the range
      {standard, 1.0f, 1.0f, 360.0f},
      {{0.5f, 0.5f, 310, 360, false}, 0.6f, 0.0f, 310.0f},  // equal ratios: t = 0
      {{0.5f, 0.5f, 310, 360, true}, 0.6f, 0.0f, 360.0f},   // inverted: 1 − t
      {{0.42f, 0.75f, 310, 360, true}, 0.75f, 1.0f, 310.0f},
  };
  for (const Case& c : cases) {
    // Starts outside 0 to 1, so a call that never writes t fails the check. The t handed back is
    // the one before inversion: the inverted row with equal ratios reports 0 but has size 360.
    float t = -1.0f;
    EXPECT_NEAR(CameraSizeController::SizeFor(c.data, c.ratio, &t), c.size, 0.01f) << c.ratio;
    EXPECT_NEAR(t, c.t, 1e-4f) << c.ratio;
  }

  Screen::SetSize(1080, 1920);
  auto* cam = Make<Camera>("Cam");
  auto* sizing = cam->GetNode()->AddComponent<CameraSizeController>();
  app.Step();
  EXPECT_NEAR(cam->m_OrthographicSize, 331.59f, 0.01f);
  EXPECT_TRUE(log().Contains("[CameraSizeController] RefreshSize -> _width:1080 _height: 1920"));
  // The text is compared digit for digit, so a change in the order of the float arithmetic or in
  // the number format breaks this line even when the size is still right.
  EXPECT_TRUE(log().Contains("[CameraSizeController] RefreshSize -> _ratio:0.5625 _inverseLerp: 0.43181822 _size:331.5909"));
  Screen::SetSize(1080, 2340);  // dragged to a tall phone: the next frame refreshes
  app.Step();
  EXPECT_NEAR(cam->m_OrthographicSize, 310.0f + 50.0f * ((1080.0f / 2340.0f) - 0.42f) / 0.33f, 0.01f);
  // A size the controller would never choose. The screen has not changed since the last frame, so
  // only the L key can explain its being replaced, here by about 316.3.
  cam->m_OrthographicSize = 1.0f;
  Input::PushKey(Key::L, true);
  app.Step();
  EXPECT_GT(cam->m_OrthographicSize, 310.0f);
  sizing->m_Data = nullptr;  // nothing to follow: nothing happens
  cam->m_OrthographicSize = 1.0f;
  sizing->RefreshSize();
  EXPECT_EQ(cam->m_OrthographicSize, 1.0f);
}

TEST_F(ScreenAdaptation, MirroredPicturesFitThePanelAndStandOneStepApart) {
  // A tall picture (a = 2) in a wide panel keeps its shape at the panel's height.
  EXPECT_EQ(MirroredImageCombiner::PictureSize({300, 100}, {50, 100}, true), (Vector2{50, 100}));
  // A wide picture (a = 0.25) in a square panel takes the panel's width.
  EXPECT_EQ(MirroredImageCombiner::PictureSize({200, 200}, {400, 100}, true), (Vector2{200, 50}));
  // Without keeping the shape, the picture simply takes the panel's size.
  EXPECT_EQ(MirroredImageCombiner::PictureSize({200, 200}, {400, 100}, false), (Vector2{200, 200}));

  Node* panel = Rect("Panel");
  // The odd width shows the rounding: half of 301 is 150.5, and the right picture must stand at
  // the whole number 150.
  panel->SetSizeDelta({301, 100});
  Node* left = Rect("Left", panel);
  Node* right = Rect("Right", panel);
  auto* mirror = panel->AddComponent<MirroredImageCombiner>();
  mirror->SpacingStep = 0.5f;
  app.Step();
  // The test never assigns the two pictures; the component has to find them among the panel's
  // children by its first frame.
  EXPECT_EQ(mirror->m_LeftImage, left);
  EXPECT_EQ(mirror->m_RightImage, right);
  EXPECT_EQ(left->Size(), (Vector2{301, 100}));
  EXPECT_EQ(left->AnchorMin(), (Vector2{0, 0.5f}));
  EXPECT_EQ(right->Pivot(), (Vector2{0, 0.5f}));
  EXPECT_EQ(right->AnchoredPosition(), (Vector2{150, 0}));  // int(int(301) × 0.5)
  mirror->SpacingStep = 0.0f;  // no step: three widths
  // Recalculate applies the new step at once, with no frame between: 3 × 301 = 903.
  mirror->Recalculate();
  EXPECT_EQ(right->AnchoredPosition(), (Vector2{903, 0}));
}

TEST_F(ScreenAdaptation, ColoursBlendBetweenTheWorldsAsTheBarMoves) {
  const std::vector<Color> worlds = {Color(0, 0, 0), Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)};
  // 0.5 with four points: p = 1.5, halfway between worlds 1 and 2.
  EXPECT_EQ(InterpolateColorsOnHorizontalDisplacement::Blend(worlds, 3, 0.5f), Color(0.5f, 0.5f, 0));
  // The second argument is the number of gaps between worlds, one less than the colours. At 1.0, p
  // = 3 lands on the last world and must not read a colour after it; the −2 below is held at world
  // 0.
  EXPECT_EQ(InterpolateColorsOnHorizontalDisplacement::Blend(worlds, 3, 1.0f), Color(0, 0, 1));
  EXPECT_EQ(InterpolateColorsOnHorizontalDisplacement::Blend(worlds, 3, -2.0f), Color(0, 0, 0));
  auto* blend = Make<InterpolateColorsOnHorizontalDisplacement>("Blend");
  blend->m_MainColors = worlds;
  auto* target = Make<Image>("Target");
  auto* extra = Make<Image>("Extra");
  blend->m_MainColorTargets = {target};
  blend->m_UsesSupplementaryColors = true;
  blend->m_SupplementaryColors = {Color(1, 1, 1), Color(0, 0, 0), Color(0, 0, 0), Color(0, 0, 0)};
  blend->m_SupplementaryColorTargets = {extra};
  app.Step();  // the first frame shows world 0
  EXPECT_EQ(target->m_Color, Color(0, 0, 0));
  // No bar is wired up, so the value is passed by hand: 1/6 × 3 = 0.5, halfway from world 0 to
  // world 1. The supplementary colours blend by the same p, white to black giving mid grey.
  blend->UpdateColors(1.0f / 6.0f);
  EXPECT_EQ(target->m_Color, Color(0.5f, 0, 0));
  EXPECT_EQ(extra->m_Color, Color(0.5f, 0.5f, 0.5f));
}

TEST_F(ScreenAdaptation, ParticlesBeyondTheEdgeOfANarrowScreenNeverShow) {
  // A 9:19.5 phone: 1080 × 512 / 2340 = 236 units, edge 236 × 0.5 + 2 = 120.
  EXPECT_FLOAT_EQ(GlowsOnMenuParticleVisibilityManager::EdgeFor(1080, 2340, 512), 120.0f);
  Screen::SetSize(1080, 2340);
  auto* manager = Make<GlowsOnMenuParticleVisibilityManager>("Glows");
  manager->m_WorldParticles.resize(2);
  // The emitter goes on the same node as the element, which picks it up by itself: m_Emitter is
  // used below but never set here.
  auto element = [&](const std::string& _name, float _x, bool _canHide) {
    Node* n = MakeNode(_name);
    n->SetLocalPosition({_x, 0, 0});
    n->AddComponent<ParticleEmitter>();
    auto* e = n->AddComponent<GlowsOnMenuParticleElement>();
    e->m_CanBeHiddenDueToAspectRatio = _canHide;
    return e;
  };
  // Against the edge of 120, 100 is inside and −150 is outside, so the distance counts on both
  // sides. 150 is outside too, but its flag forbids hiding it for the screen's shape.
  GlowsOnMenuParticleElement* inside = element("Inside", 100, true);
  GlowsOnMenuParticleElement* beyond = element("Beyond", -150, true);
  GlowsOnMenuParticleElement* kept = element("Kept", 150, false);
  GlowsOnMenuParticleElement* other = element("Other", 0, true);
  manager->m_WorldParticles[0].m_ParticleElements = {inside, beyond, kept};
  manager->m_WorldParticles[1].m_ParticleElements = {other};
  // The first frame measures the edge, marks what stays hidden and shows world 0, which is why the
  // element of world 1 is off.
  app.Step();
  EXPECT_TRUE(inside->GetNode()->ActiveSelf());
  EXPECT_TRUE(kept->GetNode()->ActiveSelf());
  EXPECT_FALSE(other->GetNode()->ActiveSelf());
  EXPECT_TRUE(beyond->m_StayHidden);
  // Going back and forth twice proves that the mark outlasts the switches: showing world 0 again
  // turns on its other particles but not the one beyond the edge.
  for (int world : {1, 0, 1, 0}) {
    manager->ShowWorldParticles(world);
    EXPECT_FALSE(beyond->GetNode()->ActiveSelf()) << world;
    EXPECT_EQ(other->GetNode()->ActiveSelf(), world == 1);
    EXPECT_EQ(inside->GetNode()->ActiveSelf(), world == 0);
  }
  // Asking the element directly must not get round the mark either.
  beyond->ShouldEmit(true);
  EXPECT_FALSE(beyond->m_Emitter->IsPlaying());
}

TEST_F(ScreenAdaptation, GlowsFlickerInTheirRangeAndPausedParticlesKeepMoving) {
  auto* glows = Make<GlowsOnMenuManager>("Glows");
  auto* a = Make<Image>("GlowA");
  a->m_Color = Color(1, 0.5f, 0, 1);
  glows->m_Glows = {a->GetNode()->AddComponent<GlowsOnMenuElement>()};
  // The starting values are the wrong way round on purpose, so that the samples set both ends of
  // the range.
  float lo = 1.0f, hi = 0.0f;
  for (int i = 0; i < 120; ++i) {
    app.Step();
    lo = std::min(lo, a->m_Color.a);
    hi = std::max(hi, a->m_Color.a);
    EXPECT_EQ(a->m_Color.r, 1.0f);  // only the alpha flickers
  }
  EXPECT_GE(lo, 0.5f);
  EXPECT_LE(hi, 1.0f);
  // The two bounds above would also hold for a glow that stands still; the spread proves that it
  // moves.
  EXPECT_GT(hi - lo, 0.1f);

  auto* emitter = Make<ParticleEmitter>("Embers");
  emitter->m_Looping = true;
  emitter->m_Rate = 50.0f;
  // A life of 5 seconds outlasts the half second run below, so no particle dies before the count.
  emitter->m_LifetimeMin = emitter->m_LifetimeMax = 5.0f;
  emitter->GetNode()->AddComponent<UnscaledParticleSystem>();
  emitter->Play();
  // With the scale at 0 the emitter gets no scaled time, so particles can come only through
  // UnscaledParticleSystem. Half a second at 50 a second makes about 25, and asking for more than
  // 10 leaves room.
  Time::SetScale(0.0f);
  app.RunFor(0.5);
  // Put back before the check, because the scale is shared and the rest of the test and later
  // tests need time to run.
  Time::SetScale(1.0f);
  EXPECT_GT(emitter->ParticleCount(), 10);

  auto* delays = Make<GlowsOnMenuParticleDelaySetter>("Delays");
  auto* ember = Make<ParticleEmitter>("Ember");
  auto* spark = Make<ParticleEmitter>("Spark");
  delays->m_EmbersW2 = {ember};
  delays->m_SparksW4 = {spark};
  // The lists not filled here stay empty, and SetDelays has to cope with that. The ranges differ
  // by kind: up to 1 second for these embers, up to 10 for these sparks.
  delays->SetDelays();
  EXPECT_GE(ember->m_StartDelay, 0.0f);
  EXPECT_LE(ember->m_StartDelay, 1.0f);
  EXPECT_LE(spark->m_StartDelay, 10.0f);
}

TEST_F(ScreenAdaptation, TheRadialSelectorTurnsOneToggleOn) {
  Node* root = MakeNode("Radial");
  auto* group = root->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    toggles.push_back(MakeNode("T" + std::to_string(i), root)->AddComponent<Toggle>());
    toggles.back()->SetGroup(group);
  }
  auto* radial = root->AddComponent<RadialButtonSelector>();
  app.Step();
  // The index follows the order in which the toggles were added under the root; the group then
  // keeps the others off.
  radial->ActivateToggle(2);
  EXPECT_TRUE(toggles[2]->IsOn());
  EXPECT_FALSE(toggles[0]->IsOn());
  radial->ActivateToggle(7);  // no such toggle: nothing changes
  EXPECT_TRUE(toggles[2]->IsOn());
}

// The header fade on the map: a column's bar drives it while the map shows.
TEST_F(MapTest, TheHeaderFadeFollowsTheColumnsWhileTheMapShows) {
  Build();
  Node* header = MakeNode("Header", nullptr, true);
  auto* image = header->AddComponent<Image>();
  auto* fade = header->AddComponent<FadeByBar>();
  Node* raysNode = MakeNode("Rays");
  auto* rays = raysNode->AddComponent<RayParticles>();
  rays->m_Group = raysNode->AddComponent<CanvasGroup>();
  fade->m_RayParticles = rays;
  fade->m_Color = Color(1, 0, 0, 1);
  fade->m_ScrollRect = map.columns;
  // Starts switched off, so that the check after Setup proves that the controller turned it on.
  fade->Display(false);
  // Takes the place of the map's own fade, so the controller's Setup and Hide act on the one that
  // this test watches.
  map.controller->m_HeaderFade = fade;
  app.Step();  // the fade's first frame subscribes to the columns
  map.controller->Setup();
  EXPECT_TRUE(fade->m_Enabled);
  map.columnBars[0]->SetValue(0.25f);
  // The alpha is the bar's value itself, and the rays' group gets the same number through
  // m_RayParticles.
  EXPECT_NEAR(image->m_Color.a, 0.25f, 1e-4f);
  EXPECT_NEAR(rays->m_Group->m_Alpha, 0.25f, 1e-4f);
  map.controller->Hide();
  EXPECT_FALSE(fade->m_Enabled);
  map.columnBars[0]->SetValue(0.75f);
  EXPECT_NEAR(image->m_Color.a, 0.25f, 1e-4f);  // ignored while hidden
  // Arriving at a world brings the light back in full even while the fade is disabled; only the
  // columns' movement is ignored then.
  fade->HandleOnBarAutoSnapped();
  EXPECT_NEAR(image->m_Color.a, 1.0f, 1e-4f);
}

// Dragging the window between a phone, a tall phone and a tablet lays the map out for each
// shape from its authored layout: never stretched twice, back to the authored layout at 9:16.
TEST_F(MapTest, ResizingBetweenShapesAdaptsTheMapFromItsAuthoredLayout) {
  Build();
  MainUIController& ctl = *map.controller;
  Node* group = MakeNode("Group", map.canvas->GetNode(), true);
  group->SetLocalPosition({10, 40, 0});
  // Must be in place before the resize below, since a group added after the layout is captured
  // would have no authored position to return to.
  ctl.m_InvButtonGrpTop[0] = group;
  Screen::SetSize(768, 1024);
  app.Step();  // the layout is captured at this run, with the group in it
  // The tablet is not a long screen, so this is the authored height that both rounds are measured
  // against.
  const float header = ctl.m_WorldSelect[0]->m_PreferredHeight;
  // The ratio grows as the screen gets narrower than 0.46182266. 1080 / 2340 = 0.46154 is just
  // below it, so a is about 0.3002, the group drops by about 72 to −32 and the camera grows from
  // 480 to about 624.
  const float a = 0.3f * (1.0f - (1080.0f / 2340.0f - 0.46182266f) / 0.46182266f);
  // One round cannot show an error that builds up. If the second scaled the current values instead
  // of the authored ones, the header would reach header × (1 + a)².
  for (int round = 0; round < 2; ++round) {
    Screen::SetSize(1080, 2340);
    app.Step();
    EXPECT_TRUE(ctl.m_IsLongScreen);
    EXPECT_NEAR(ctl.m_CurAdaptRatio, a, 1e-4f);
    EXPECT_NEAR(group->LocalPosition().y, 40 - 0.5f * a * 480.0f, 1e-3f) << round;
    EXPECT_NEAR(ctl.m_WorldSelect[0]->m_PreferredHeight, header * (1 + a), 1e-2f) << round;
    EXPECT_NEAR(map.screenCameras[1]->m_OrthographicSize, 480.0f * (1 + a), 0.01f);
    // The world in view still fills its camera's picture: one screen apart at the new width.
    const float screen = 2.0f * 480.0f * 1080.0f / 2340.0f * (1 + a);
    // World 1's camera travels from one screen on one side to one screen on the other, hence two
    // screens: about 2 × 576 = 1152.
    EXPECT_NEAR(map.cameras->m_ScreenCameraRightPos[1] - map.cameras->m_ScreenCameraLeftPos[1], 2 * screen, 0.5f);
    for (auto [w, h] : {std::pair{540, 960}, std::pair{768, 1024}}) {
      Screen::SetSize(w, h);
      app.Step();
      EXPECT_FALSE(ctl.m_IsLongScreen);
      EXPECT_EQ(ctl.m_CurAdaptRatio, 0.0f);
      EXPECT_NEAR(group->LocalPosition().y, 40.0f, 1e-4f);
      EXPECT_NEAR(ctl.m_WorldSelect[0]->m_PreferredHeight, header, 1e-3f);
      // Compared exactly, as a size divided back from the long shape could be off by a rounding
      // error.
      EXPECT_EQ(map.screenCameras[1]->m_OrthographicSize, 480.0f);
    }
  }
}

// The desktop's keys on the map: the arrows change world, the wheel scrolls the column in view.
TEST_F(MapTest, ArrowKeysChangeWorldAndTheWheelScrollsTheColumnInView) {
  Build();
  Input::PushKey(Key::Right, true);
  app.Step();
  Input::PushKey(Key::Right, false);
  app.RunFor(1.0);
  EXPECT_EQ(map.snapH->GetNearestSnapPoint(map.worldBar->Value()), 1);
  Input::PushKey(Key::Left, true);
  app.Step();
  Input::PushKey(Key::Left, false);
  app.RunFor(1.0);
  EXPECT_EQ(map.snapH->GetNearestSnapPoint(map.worldBar->Value()), 0);
  // Quicker than a glide, each press still counts: Right twice 60 ms apart goes two worlds on,
  // then Right, Left, Left comes back to the first; no press goes past the last world.
  auto press = [&](Key _key, double _after) {
    Input::PushKey(_key, true);
    app.Step();
    Input::PushKey(_key, false);
    app.RunFor(_after);
  };
  press(Key::Right, 0.06);
  press(Key::Right, 1.0);
  EXPECT_EQ(map.snapH->GetNearestSnapPoint(map.worldBar->Value()), 2);
  EXPECT_NEAR(map.worldBar->Value(), map.snapH->BarValueOf(2), 1e-4f);
  press(Key::Right, 0.05);
  press(Key::Left, 0.05);
  press(Key::Left, 1.0);
  EXPECT_EQ(map.snapH->GetNearestSnapPoint(map.worldBar->Value()), 1);
  for (int i = 0; i < 5; ++i) press(Key::Right, 0.03);
  app.RunFor(1.0);
  EXPECT_EQ(map.snapH->GetNearestSnapPoint(map.worldBar->Value()), 3);
  EXPECT_NEAR(map.worldBar->Value(), map.snapH->BarValueOf(3), 1e-4f);
  for (int i = 0; i < 3; ++i) press(Key::Left, 0.06);
  app.RunFor(1.0);
  EXPECT_EQ(map.snapH->GetNearestSnapPoint(map.worldBar->Value()), 0);
  ScrollRect* column = map.columns[0];
  const float before = column->VerticalNormalizedPosition();
  const float otherBefore = map.columns[1]->VerticalNormalizedPosition();
  Input::PushWheel(-2.0f);  // towards the player: down the column
  app.Step();
  const float after = column->VerticalNormalizedPosition();
  EXPECT_LT(after, before);
  EXPECT_EQ(map.columns[1]->VerticalNormalizedPosition(), otherBefore);
  Input::PushWheel(1.0f);
  app.Step();
  EXPECT_GT(column->VerticalNormalizedPosition(), after);
}

}  // namespace
}  // namespace df::test
