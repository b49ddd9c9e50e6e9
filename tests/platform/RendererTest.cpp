/*
 * Builds small scenes, lets the renderer turn them into a DrawList and checks its commands,
 * vertices, clips and texts, without drawing to a window. Build refills the one list held by the
 * fixture, and Bounds and Area read that list, so their answers belong to the latest Build and a
 * changed scene needs another one. Canvas and pointer points count y upwards while the list counts
 * pixels downwards, so most expected rectangles are flipped. Where drawing and pointer must agree,
 * the same scene is also put to the EventSystem.
 */
#include <gtest/gtest.h>

#include "platform/input/EventSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Text.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "support/SceneTest.h"

namespace df::test {
namespace {

class RendererTest : public SceneTest {
 protected:
  // The screen size is global. It is set again after each test so that a test that resizes it does
  // not affect those that follow.
  void SetUp() override { Screen::SetSize(540, 960); }
  void TearDown() override { Screen::SetSize(540, 960); }

  Node* MakeCanvas(int _order = 0) {
    Node* n = MakeNode("Canvas", nullptr, true);
    n->AddComponent<Canvas>()->m_SortingOrder = _order;
    return n;
  }
  /// An image centred at _centre (canvas units from the lower-left) of _size.
  Image* MakeImage(Node* _parent, Vector2 _centre, Vector2 _size = {200, 200}, const std::string& _name = "Image") {
    Node* n = MakeNode(_name, _parent, true);
    // Both anchors sit on the parent's lower-left corner, so positions count from there. A child
    // placed at (0, 0) is therefore centred on that corner and not on the middle of its parent.
    n->SetAnchors({0, 0}, {0, 0});
    n->SetAnchoredPosition(_centre);
    n->SetSizeDelta(_size);
    return n->AddComponent<Image>();
  }
  Camera* MakeCamera(float _depth, Color _clear) {
    Node* n = MakeNode("Camera");
    // Set back along z so that sprites at z = 0 lie in front of the camera.
    n->SetLocalPosition({0, 0, -10});
    auto* c = n->AddComponent<Camera>();
    c->m_Depth = _depth;
    c->m_ClearToColor = true;
    c->m_BackgroundColor = _clear;
    return c;
  }
  SpriteRenderer* MakeSprite(Vector3 _at, int _order = 0, const std::string& _name = "Sprite") {
    Node* n = MakeNode(_name);
    n->SetLocalPosition(_at);
    auto* s = n->AddComponent<SpriteRenderer>();
    // Every sprite made here points to the same fixture member, so a change to it would show in
    // all of them.
    s->m_Sprite = &m_Sprite;
    s->m_SortingOrder = _order;
    return s;
  }
  // Replaces the result of the build before. The returned reference is the fixture's own list, so
  // it too changes with the next call.
  const DrawList& Build() {
    m_Renderer.Build(scene(), m_List);
    return m_List;
  }
  /// Bounds of every vertex drawn for _node, in target pixels.
  Rect Bounds(const Node* _node) {
    // Starts inside out so that the first vertex sets all four edges. A node that drew nothing
    // keeps these values and gives a negative width and height.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const DrawCommand* c : m_List.CommandsOf(_node)) {
      for (int i = 0; i < c->vertexCount; ++i) {
        const Vector2 p = m_List.vertices[static_cast<size_t>(c->firstVertex + i)].position;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      }
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // Adds up the node's commands one by one, so an area covered by two of them counts twice.
  float Area(const Node* _node) {
    float a = 0.0f;
    for (const DrawCommand* c : m_List.CommandsOf(_node)) a += m_List.CoveredArea(*c);
    return a;
  }

  // The texture's size of 100 × 50 is also the size in world units of each sprite drawn here.
  Sprite m_Sprite = Sprite::Whole(std::make_shared<Texture>(100, 50), "Box");
  Renderer m_Renderer;
  DrawList m_List;
};

// Share and region are checked apart because a fill need not be a rectangle. Half of a Radial90
// fill is a triangle: it covers 0.5 of the area, yet its bounds are the whole square.
struct FillCase {
  const char* name;
  FillMethod method;
  FillOrigin origin;
  bool clockwise;
  float amount;
  float share;     ///< of the rectangle's area
  Rect region;     ///< where the fill lies, in 0..1 of the rectangle (y up)
};

class RendererFillTest : public RendererTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(RendererFillTest, CoversItsShareOnTheOriginSide) {
  const FillCase& f = GetParam();
  Image* img = MakeImage(MakeCanvas(), {270, 480});
  img->m_Type = ImageType::Filled;
  img->m_FillMethod = f.method;
  img->m_FillOrigin = f.origin;
  img->m_FillClockwise = f.clockwise;
  img->m_FillAmount = f.amount;
  Build();
  // A quarter, for example, is 0.25 × 200 × 200 = 10,000 square pixels.
  EXPECT_NEAR(Area(img->GetNode()), f.share * 200.0f * 200.0f, 1.0f);
  // The image spans pixels 170..370 × 380..580 (y down); the region is given y up.
  const Rect b = Bounds(img->GetNode());
  EXPECT_NEAR(b.x, 170.0f + f.region.x * 200.0f, 0.5f);
  EXPECT_NEAR(b.x + b.width, 170.0f + (f.region.x + f.region.width) * 200.0f, 0.5f);
  // The flip swaps the edges: the top in pixels comes from the region's upper end. For the top
  // quarter, y 0.75 and height 0.25 give 580 − 200 = 380 here and 580 − 150 = 430 below.
  EXPECT_NEAR(b.y, 580.0f - (f.region.y + f.region.height) * 200.0f, 0.5f);
  EXPECT_NEAR(b.y + b.height, 580.0f - f.region.y * 200.0f, 0.5f);
}

// The radial cases fix where a sweep starts and which way it turns. A clockwise quarter from the
// top fills the upper right, an anticlockwise one the upper left. The clockwise eighth from the
// bottom is a triangle in the lower left, whose bounds are a whole quarter of the square. The
// names go straight into the test names, so they hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Fills, RendererFillTest,
    ::testing::Values(
        FillCase{"HorizontalLeftHalf", FillMethod::Horizontal, FillOrigin::Left, true, 0.5f, 0.5f, {0, 0, 0.5f, 1}},
        FillCase{"HorizontalRightQuarter", FillMethod::Horizontal, FillOrigin::Right, true, 0.25f, 0.25f, {0.75f, 0, 0.25f, 1}},
        FillCase{"VerticalTopQuarter", FillMethod::Vertical, FillOrigin::Top, true, 0.25f, 0.25f, {0, 0.75f, 1, 0.25f}},
        FillCase{"Radial90HalfIsTheUpperTriangle", FillMethod::Radial90, FillOrigin::BottomLeft, true, 0.5f, 0.5f, {0, 0, 1, 1}},
        FillCase{"Radial180BottomHalfIsTheLeftHalf", FillMethod::Radial180, FillOrigin::Radial180Bottom, true, 0.5f, 0.5f, {0, 0, 0.5f, 1}},
        FillCase{"Radial360TopQuarterClockwise", FillMethod::Radial360, FillOrigin::Radial360Top, true, 0.25f, 0.25f, {0.5f, 0.5f, 0.5f, 0.5f}},
        FillCase{"Radial360TopQuarterAnticlockwise", FillMethod::Radial360, FillOrigin::Radial360Top, false, 0.25f, 0.25f, {0, 0.5f, 0.5f, 0.5f}},
        FillCase{"Radial360EighthIsATriangle", FillMethod::Radial360, FillOrigin::Radial360Bottom, true, 0.125f, 0.125f, {0, 0, 0.5f, 0.5f}},
        FillCase{"Radial360ThreeQuarters", FillMethod::Radial360, FillOrigin::Radial360Right, true, 0.75f, 0.75f, {0, 0, 1, 1}},
        FillCase{"FullRadialIsWhole", FillMethod::Radial360, FillOrigin::Radial360Top, true, 1.0f, 1.0f, {0, 0, 1, 1}}),
    [](const auto& _info) { return std::string(_info.param.name); });

TEST_F(RendererTest, EmptyFillDrawsNothing) {
  Image* img = MakeImage(MakeCanvas(), {270, 480});
  img->m_Type = ImageType::Filled;
  img->m_FillMethod = FillMethod::Radial360;
  img->m_FillAmount = 0.0f;
  Build();
  // A fill of zero must leave no command at all, not one with an empty shape.
  EXPECT_TRUE(m_List.CommandsOf(img->GetNode()).empty());
}

TEST_F(RendererTest, HiddenElementsDrawNothing) {
  struct Case {
    const char* name;
    std::function<void(Image*)> hide;
  };
  const Case cases[] = {
      {"group alpha 0", [](Image* _i) { _i->GetNode()->Parent()->AddComponent<CanvasGroup>()->m_Alpha = 0.0f; }},
      {"inactive node", [](Image* _i) { _i->GetNode()->SetActive(false); }},
      {"inactive parent", [](Image* _i) { _i->GetNode()->Parent()->SetActive(false); }},
      {"disabled image", [](Image* _i) { _i->SetEnabled(false); }},
      {"transparent colour", [](Image* _i) { _i->m_Color.a = 0.0f; }},
      {"disabled canvas", [](Image* _i) { _i->GetNode()->Parent()->Parent()->Get<Canvas>()->SetEnabled(false); }},
  };
  MakeCamera(0.0f, Color::Black());  // hidden means hidden from the cameras too
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* canvas = MakeCanvas();
    Node* panel = MakeNode("Panel", canvas, true);
    // Stretched anchors with no size of its own make the panel fill the canvas, so the image lies
    // where it would without it.
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({0, 0});
    Image* img = MakeImage(panel, {270, 480});
    // A control on a canvas of its own: hiding the first image must not take this one along.
    Image* other = MakeImage(MakeCanvas(), {100, 100});
    Build();
    // Shows that the image is drawn before it is hidden; otherwise the empty result below would
    // prove nothing.
    ASSERT_EQ(m_List.CommandsOf(img->GetNode()).size(), 1u);
    c.hide(img);
    Build();
    EXPECT_TRUE(m_List.CommandsOf(img->GetNode()).empty());
    EXPECT_EQ(m_List.CommandsOf(other->GetNode()).size(), 1u);
    canvas->Destroy();
    other->GetNode()->Parent()->Destroy();
    // The frame completes both removals, so the next case starts without these canvases.
    app.Step();
  }
}

TEST_F(RendererTest, ColourTakesGroupAlphaAndTintAndClamps) {
  Node* canvas = MakeCanvas();
  canvas->AddComponent<CanvasGroup>()->m_Alpha = 0.5f;
  Image* img = MakeImage(canvas, {270, 480});
  // Red and blue are above 1 and come out as 1; alpha is multiplied by the group's, 0.8 × 0.5 =
  // 0.4.
  img->m_Color = {2.0f, 0.5f, 1.5f, 0.8f};
  Build();
  // This refers into the list's own storage, so it must not be used after the next Build.
  const DrawVertex& v = m_List.vertices[static_cast<size_t>(m_List.CommandsOf(img->GetNode())[0]->firstVertex)];
  EXPECT_EQ(v.color, Color(1.0f, 0.5f, 1.0f, 0.4f));

  auto* button = img->GetNode()->AddComponent<Button>();
  // A button that cannot be used tints the image on its node. The tint's alpha of 0.5 is
  // multiplied by the group's 0.5, giving 0.25.
  button->m_Interactable = false;
  button->m_DisabledTint = {0.5f, 0.5f, 0.5f, 0.5f};
  img->m_Color = Color::White();
  Build();
  const DrawVertex& t = m_List.vertices[static_cast<size_t>(m_List.CommandsOf(img->GetNode())[0]->firstVertex)];
  EXPECT_EQ(t.color, Color(0.5f, 0.5f, 0.5f, 0.25f));
}

TEST_F(RendererTest, CanvasIsLetterboxedIntoTheWindowWithYFlipped) {
  struct Case {
    int w, h;
    Rect expected;  ///< pixels of a 100 × 100 image at canvas point (270, 100)
  };
  // 1080 × 960: wider than a tablet, bars left and right around a 720-wide area; 420 × 1200:
  // taller than a long phone, bars of 100 above and below (scale 420 / 540); 1080 × 1920: scale 2;
  // 1080 × 2340: a long phone, the whole window at scale 2.
  const float k = 420.0f / 540.0f;
  // The image reaches up to canvas y 150, so its top is the window height less the lower bar less
  // 150 times the scale: 1920 − 300 = 1620. In the wide window the left bar is (1080 − 720) / 2 =
  // 180, and 180 + 220 = 400.
  const Case cases[] = {{540, 960, {220, 810, 100, 100}},
                        {1080, 960, {400, 810, 100, 100}},
                        {420, 1200, {270 * k - 50 * k, 1200 - 100 - 150 * k, 100 * k, 100 * k}},
                        {1080, 1920, {440, 1620, 200, 200}},
                        {1080, 2340, {440, 2040, 200, 200}}};
  Image* img = MakeImage(MakeCanvas(), {270, 100}, {100, 100});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Screen::SetSize(c.w, c.h);
    Build();
    const Rect b = Bounds(img->GetNode());
    EXPECT_NEAR(b.x, c.expected.x, 0.01f);
    EXPECT_NEAR(b.y, c.expected.y, 0.01f);
    EXPECT_NEAR(b.width, c.expected.width, 0.01f);
    EXPECT_NEAR(b.height, c.expected.height, 0.01f);
    const Rect area = Screen::GameArea();
    // Nothing but the canvas draws, so the first command is the image's. Its clip is the game
    // area, turned over because the area counts y upwards from the bottom of the window.
    EXPECT_EQ(m_List.commands[0].clip, Rect(area.x, static_cast<float>(c.h) - area.y - area.height, area.width, area.height));
  }
}

TEST_F(RendererTest, AScreenCanvasOfAnotherSizeIsStretchedOverTheGameAreaAsThePointerSeesIt) {
  Node* canvas = MakeCanvas();
  canvas->SetSizeDelta({270, 480});  // half the reference: each canvas unit is two pixels
  // Covers units 0..135 by 0..240 from the lower left, which is 270 × 480 pixels: the lower-left
  // quarter of the window.
  Image* img = MakeImage(canvas, {67.5f, 120}, {135, 240});
  Build();
  EXPECT_EQ(Bounds(img->GetNode()), Rect(0, 480, 270, 480));
  Vector2 p;
  ASSERT_TRUE(EventSystem::ScreenPointOf(img->GetNode(), p));
  // The same element seen from the pointer's side, where y counts upwards. The two rays below lie
  // just inside and just outside its upper-right corner at (270, 480).
  EXPECT_EQ(p, Vector2(135, 240));
  EXPECT_EQ(EventSystem::Raycast({260, 470}).graphic, img);
  EXPECT_EQ(EventSystem::Raycast({280, 490}).graphic, nullptr);
}

TEST_F(RendererTest, CamerasDrawInDepthOrderInsideTheirViewportsAndLayers) {
  MakeCamera(5.0f, Color::Red());
  // Made after the camera of depth 5, so the order of drawing can only come from the depth.
  Camera* early = MakeCamera(-1.0f, Color(0, 0, 1, 1));
  early->m_Viewport = {0.5f, 0.0f, 0.5f, 1.0f};
  SpriteRenderer* seen = MakeSprite({0, 0, 0}, 0, "Seen");
  SpriteRenderer* hidden = MakeSprite({0, 0, 0}, 0, "OnlyLate");
  hidden->GetNode()->SetLayer(3);
  // Everything but layer 3, so this camera leaves out the second sprite and the other one shows
  // both.
  early->m_CullingMask = ~(1u << 3);
  Build();

  // One clear and one sprite for the early camera, then one clear and two sprites for the late
  // one.
  ASSERT_EQ(m_List.commands.size(), 5u);
  EXPECT_EQ(m_List.commands[0].kind, DrawKind::Clear);
  EXPECT_EQ(m_List.commands[0].color, Color(0, 0, 1, 1));
  // The clear keeps to the viewport as well, so an early camera does not wipe the rest of the
  // window.
  EXPECT_EQ(m_List.commands[0].clip, Rect(270, 0, 270, 960));
  EXPECT_EQ(m_List.commands[1].node, seen->GetNode());
  EXPECT_EQ(m_List.commands[1].clip, Rect(270, 0, 270, 960));
  EXPECT_EQ(m_List.commands[2].color, Color::Red());
  EXPECT_EQ(m_List.commands[3].node, seen->GetNode());
  EXPECT_EQ(m_List.commands[4].node, hidden->GetNode());

  // The sprite at the camera's position is drawn at the middle of each viewport, 100 × 50 units
  // at 960 pixels per 960 units.
  const DrawCommand& inEarly = m_List.commands[1];
  const Vector2 first = m_List.vertices[static_cast<size_t>(inEarly.firstVertex)].position;
  // The right half is centred at 270 + 135 = 405. The first vertex is the sprite's lower-left
  // corner, which is 25 pixels below the middle with y counted downwards.
  EXPECT_NEAR(first.x, 405.0f - 50.0f, 0.01f);
  EXPECT_NEAR(first.y, 480.0f + 25.0f, 0.01f);
}

TEST_F(RendererTest, OrderFollowsHierarchyThenSortingOrderThenCanvases) {
  // The canvas with the higher order is made first, as is the sprite with the higher order below,
  // so neither result can come from the order of creation.
  Node* top = MakeCanvas(2);
  Node* bottom = MakeCanvas(1);
  Image* parent = MakeImage(top, {100, 100}, {50, 50}, "Parent");
  Image* child = MakeImage(parent->GetNode(), {0, 0}, {20, 20}, "Child");
  Image* sibling = MakeImage(top, {300, 100}, {50, 50}, "Sibling");
  Image* under = MakeImage(bottom, {100, 100}, {50, 50}, "Under");
  MakeCamera(0.0f, Color::Black());
  SpriteRenderer* front = MakeSprite({0, 0, 0}, 5, "Front");
  SpriteRenderer* back = MakeSprite({0, 0, 0}, 0, "Back");
  Build();

  std::vector<const Node*> order;
  for (const DrawCommand& c : m_List.commands) order.push_back(c.node);
  // The first entry is compared with itself because the clear stands for no element; its kind is
  // checked below instead. A child follows its parent directly, before the parent's next sibling.
  const std::vector<const Node*> expected = {order[0],         back->GetNode(),    front->GetNode(),  under->GetNode(),
                                             parent->GetNode(), child->GetNode(), sibling->GetNode()};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(m_List.commands[0].kind, DrawKind::Clear);
}

TEST_F(RendererTest, WorldCanvasesAreDrawnByTheCamerasAtTheirSortingOrder) {
  MakeCamera(0.0f, Color::Black());
  Node* world = MakeNode("WorldCanvas", nullptr, true);
  auto* canvas = world->AddComponent<Canvas>();
  canvas->m_RenderMode = CanvasRenderMode::WorldSpace;
  canvas->m_SortingOrder = 3;
  // The canvas took the reference rectangle when it was added (as a screen canvas); place it.
  world->SetAnchoredPosition({0, 0});
  world->SetSizeDelta({400, 400});
  world->SetLocalScale({0.5f, 0.5f, 1.0f});
  // Centred on the 400 × 400 canvas. At half scale its 100 units become 50 pixels around (270,
  // 480), so the bounds start at (245, 455).
  Image* img = MakeImage(world, {200, 200}, {100, 100});
  SpriteRenderer* above = MakeSprite({0, 0, 0}, 4, "Above");
  SpriteRenderer* below = MakeSprite({0, 0, 0}, 0, "Below");
  Build();
  // The clear comes first, then three elements: the canvas takes its place at order 3, between the
  // sprites of order 0 and 4.
  ASSERT_EQ(m_List.commands.size(), 4u);
  EXPECT_EQ(m_List.commands[1].node, below->GetNode());
  EXPECT_EQ(m_List.commands[2].node, img->GetNode());
  EXPECT_EQ(m_List.commands[3].node, above->GetNode());
  // The canvas centre is at the world origin, which the camera shows at the middle; half scale.
  EXPECT_EQ(Bounds(img->GetNode()), Rect(245, 455, 50, 50));
}

TEST_F(RendererTest, ACanvasInsideAnotherDrawsAndTakesThePointerWithTheOuterOne) {
  MakeCamera(0.0f, Color::Black());
  Node* world = MakeNode("WorldCanvas", nullptr, true);
  world->AddComponent<Canvas>()->m_RenderMode = CanvasRenderMode::WorldSpace;
  world->SetAnchoredPosition({0, 0});
  world->SetSizeDelta({400, 400});
  // A screen canvas inside the world canvas is a part of it: it keeps its rectangle and is drawn
  // and hit in the world, where the camera shows the world origin at the middle of the screen.
  Node* inner = MakeNode("Inner", world, true);
  inner->SetAnchors({0, 0}, {1, 1});
  inner->SetSizeDelta({0, 0});
  inner->AddComponent<Canvas>();
  // A canvas on its own would have taken the reference size of 540 × 960 when it was added.
  EXPECT_EQ(inner->Size(), Vector2(400, 400));
  Image* img = MakeImage(inner, {200, 200}, {100, 100});
  Build();
  ASSERT_EQ(m_List.CommandsOf(img->GetNode()).size(), 1u);
  EXPECT_EQ(Bounds(img->GetNode()), Rect(220, 430, 100, 100));
  EXPECT_EQ(EventSystem::Raycast({270, 480}).graphic, img);

  // A screen canvas holds the image on its own node, whichever component was added first.
  Node* panel = MakeNode("Panel", nullptr, true);
  // Added before the canvas on purpose: the image must still fill the rectangle that the canvas
  // gives to their common node.
  Image* own = panel->AddComponent<Image>();
  panel->AddComponent<Canvas>();
  Build();
  EXPECT_EQ(Bounds(panel), Rect(0, 0, 540, 960));
  EXPECT_EQ(EventSystem::Raycast({10, 10}).graphic, own);
}

TEST_F(RendererTest, LabelsCarryTheirRectangleAndScaledFontSize) {
  Screen::SetSize(1080, 1920);
  Node* canvas = MakeCanvas();
  Node* n = MakeNode("Label", canvas, true);
  n->SetAnchors({0, 0}, {0, 0});
  n->SetAnchoredPosition({270, 480});
  n->SetSizeDelta({200, 40});
  auto* t = n->AddComponent<Text>();
  t->m_Text = "Faith";
  t->m_FontSize = 20;
  t->m_Alignment = TextAnchor::MiddleRight;
  Build();
  ASSERT_EQ(m_List.texts.size(), 1u);
  // At two pixels per unit the font size 20 becomes 40, and 200 × 40 becomes 400 × 80. The centre
  // is at pixel (540, 960), so the corners are 200 away across and 40 up or down.
  const DrawText& d = m_List.texts[0];
  EXPECT_EQ(d.text, "Faith");
  EXPECT_FLOAT_EQ(d.fontPixels, 40.0f);
  EXPECT_EQ(d.alignment, TextAnchor::MiddleRight);
  EXPECT_EQ(d.size, Vector2(400, 80));
  EXPECT_EQ(d.corners[1], Vector2(340, 920));  // upper-left
  EXPECT_EQ(d.corners[3], Vector2(740, 1000));  // lower-right

  t->m_Text.clear();
  // A label without text leaves no entry, rather than one with an empty string.
  Build();
  EXPECT_TRUE(m_List.texts.empty());
}

TEST_F(RendererTest, LinesAndParticlesBecomeQuads) {
  MakeCamera(0.0f, Color::Black());
  auto* line = MakeNode("Line")->AddComponent<LineRenderer>();
  // Three points in a row make 200 units of length. With the width of 10 that is an area of 2000,
  // centred on y = 480.
  line->m_Positions = {{-100, 0, 0}, {0, 0, 0}, {100, 0, 0}};
  line->m_StartWidth = line->m_EndWidth = 10.0f;
  auto* sparks = MakeNode("Sparks")->AddComponent<ParticleEmitter>();
  // A single burst, no steady rate, no speed and one fixed size take the chance out of the result:
  // six squares of 8 × 8, or 384 in all.
  sparks->m_Burst = 6;
  sparks->m_Rate = 0.0f;
  sparks->m_SpeedMin = sparks->m_SpeedMax = 0.0f;
  sparks->m_StartSizeMin = sparks->m_StartSizeMax = 8.0f;
  sparks->Simulate(0.1f);
  ASSERT_EQ(sparks->ParticleCount(), 6);
  Build();
  EXPECT_NEAR(Area(line->GetNode()), 2000.0f, 0.1f);
  EXPECT_NEAR(Area(sparks->GetNode()), 6 * 64.0f, 0.1f);
  const Rect b = Bounds(line->GetNode());
  EXPECT_EQ(b, Rect(170, 475, 200, 10));

  // A single point has no segment to draw.
  line->SetPositionCount(1);
  sparks->Clear();
  Build();
  EXPECT_TRUE(m_List.CommandsOf(line->GetNode()).empty());
  EXPECT_TRUE(m_List.CommandsOf(sparks->GetNode()).empty());
}

TEST_F(RendererTest, MaskClipsItsSubtreeAndCamerasSkipScreenCanvases) {
  MakeCamera(0.0f, Color::Black());
  Node* canvas = MakeCanvas();
  Image* viewport = MakeImage(canvas, {270, 480}, {100, 100}, "Viewport");
  viewport->GetNode()->AddComponent<RectMask2D>();
  // Centred on the viewport's lower-left corner and far larger than it, so it covers the
  // viewport's lower-left part and sticks out on the other sides.
  Image* content = MakeImage(viewport->GetNode(), {0, 0}, {400, 400}, "Content");
  Build();
  // Drawn once (by the canvas pass, not by the camera), clipped to the viewport.
  const auto cmds = m_List.CommandsOf(content->GetNode());
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_EQ(cmds[0]->clip, Rect(220, 430, 100, 100));
  // The mask also applies to the image on its own node, with the same rectangle as for its
  // children.
  EXPECT_EQ(m_List.CommandsOf(viewport->GetNode())[0]->clip, Rect(220, 430, 100, 100));
}

}  // namespace
}  // namespace df::test
