#include "examples/DemoScene.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "content/art/ArtLibrary.h"
#include "content/art/Palette.h"
#include "examples/ToolkitShowcase.h"
#include "content/scene/SceneParts.h"
#include "content/scene/StageCoreBuilder.h"
#include "examples/SoundDemo.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/input/PointerBinding.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Text.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace df {

namespace {

constexpr float kW = 540.0f;
constexpr float kH = 960.0f;

using palette::kGold;
using palette::kInk;
using palette::kLilac;
using palette::kParchment;

// --- pictures -----------------------------------------------------------------------------------

void PaintSky(Painter& _p) {
  _p.Fill(Shape::RoundedRect({0, 0, kW, kH}),
          Paint::Linear({0, 0}, {0, kH},
                        {{0.0f, Color::Hex(0x2a0c1e)}, {0.28f, Color::Hex(0x8c2f2c)}, {0.4f, Color::Hex(0x5a1a3e)},
                         {0.7f, Color::Hex(0x24103e)}, {1.0f, Color::Hex(0x0b0616)}}));
  RandomGenerator rng;
  rng.Seed(7);
  for (int i = 0; i < 140; ++i) {
    const Vector2 at{rng.Range(0.0f, kW), rng.Range(420.0f, kH)};
    const float r = rng.Range(0.5f, 1.6f);
    const float a = rng.Range(0.35f, 0.95f) * Clamp01((at.y - 400.0f) / 300.0f);
    if (r > 1.3f) _p.Shadow(Shape::Circle(at, r), Color::Hex(0xd9c8ff).WithAlpha(a * 0.5f), 3.0f);
    _p.Fill(Shape::Circle(at, r), Color::Hex(0xfff6e8).WithAlpha(a));
  }
}

void PaintMoon(Painter& _p) {
  const Vector2 c{110, 110};
  _p.Fill(Shape::Circle(c, 108),
          Paint::Radial(c, 108, {{0.0f, Color::Hex(0xffe9c4, 0.55f)}, {0.5f, Color::Hex(0xffb27a, 0.18f)},
                                 {1.0f, Color::Hex(0xff8a5a, 0.0f)}}));
  const Shape disc = Shape::Circle(c, 52);
  _p.Fill(disc, Paint::Radial({92, 128}, 80, Color::Hex(0xfff8e6), Color::Hex(0xe8b98a)));
  for (const auto& [at, r] : {std::pair{Vector2{128, 96}, 11.0f}, {Vector2{96, 82}, 7.0f}, {Vector2{104, 132}, 6.0f},
                              {Vector2{136, 126}, 5.0f}}) {
    _p.Fill(Shape::Circle(at, r), Color::Hex(0xcf9a72, 0.45f));
  }
  // The dark god's crescent shadow bites the moon.
  _p.Fill(disc.Intersect(Shape::Circle({146, 122}, 46)), Color::Hex(0x3a1530, 0.55f));
}

void PaintMountains(Painter& _p) {
  _p.Fill(Shape::Polygon({{0, 0}, {0, 300}, {60, 340}, {130, 290}, {200, 380}, {270, 330}, {330, 400}, {420, 310},
                          {480, 350}, {540, 300}, {540, 0}}),
          Paint::Vertical(0, 400, Color::Hex(0x1c0b22), Color::Hex(0x3d1838)));
  _p.Fill(Shape::Polygon({{0, 0}, {0, 210}, {90, 250}, {170, 200}, {260, 260}, {350, 195}, {450, 245}, {540, 205},
                          {540, 0}}),
          Paint::Vertical(0, 260, Color::Hex(0x0d0510), Color::Hex(0x240e22)));
  // Rim light from the burning horizon.
  _p.Stroke(Shape::Polyline({{0, 300}, {60, 340}, {130, 290}, {200, 380}, {270, 330}, {330, 400}, {420, 310},
                             {480, 350}, {540, 300}},
                            1.0f),
            1.5f, Color::Hex(0xff7a4a, 0.45f));
}

void PaintPanel(Painter& _p, Color _top, Color _bottom, float _radius) {
  const Vector2 s = _p.Size();
  const Shape panel = Shape::RoundedRect({6, 8, s.x - 12, s.y - 14}, _radius);
  _p.Shadow(panel, Color::Black().WithAlpha(0.55f), 6.0f, {0, -4});
  _p.FillOutlined(panel, Paint::Vertical(8, s.y - 6, _bottom, _top), Color::Hex(0x0c0610, 0.9f), 2.0f);
  _p.Stroke(Shape::RoundedRect({9, 11, s.x - 18, s.y - 20}, _radius - 3), 1.5f, Color::White().WithAlpha(0.12f));
}

void PaintAltar(Painter& _p) {
  const Shape slab = Shape::RoundedRect({20, 18, 220, 56}, 10);
  const Shape top = Shape::RoundedRect({8, 68, 244, 26}, 8);
  _p.Shadow(slab.Union(top), Color::Black().WithAlpha(0.6f), 8.0f, {0, -6});
  _p.FillOutlined(slab, Paint::Vertical(18, 74, Color::Hex(0x2b2430), Color::Hex(0x57495e)), kInk, 2.0f);
  _p.FillOutlined(top, Paint::Vertical(68, 94, Color::Hex(0x4a3d52), Color::Hex(0x7c6a86)), kInk, 2.0f);
  // Glowing rune circle above the slab.
  _p.Shadow(Shape::Ring({130, 120}, 30, 4), Color::Hex(0xff4d6d, 0.8f), 7.0f);
  _p.Stroke(Shape::Circle({130, 120}, 30), 3.0f, Color::Hex(0xffb3c1));
  _p.Fill(Shape::Star({130, 120}, 24, 10, 5, 180.0f).Subtract(Shape::Star({130, 120}, 18, 7, 5, 180.0f)),
          Color::Hex(0xff6b86, 0.9f));
  for (const float x : {50.0f, 90.0f, 170.0f, 210.0f}) {
    _p.Fill(Shape::RoundedRect({x - 6, 34, 12, 24}, 3), Color::Hex(0xff4d6d, 0.35f));
  }
}

void PaintWorshipper(Painter& _p) {
  const Shape robe = Shape::Polygon({{45, 110}, {14, 12}, {76, 12}}).Offset(4);
  const Shape hood = Shape::Circle({45, 92}, 22);
  _p.Shadow(robe.Union(hood), Color::Black().WithAlpha(0.55f), 5.0f, {0, -3});
  _p.FillOutlined(robe, Paint::Vertical(8, 110, Color::Hex(0x3b1d5a), Color::Hex(0x7a3fb0)), kInk, 2.0f);
  _p.FillOutlined(hood, Paint::Radial({40, 98}, 28, Color::Hex(0x8e52c8), Color::Hex(0x4a2470)), kInk, 2.0f);
  _p.Fill(Shape::Ellipse({45, 88}, {13, 12}), Color::Hex(0x140818));
  _p.Fill(Shape::Circle({40, 89}, 2.6f), Color::Hex(0xffd45e));
  _p.Fill(Shape::Circle({50, 89}, 2.6f), Color::Hex(0xffd45e));
  _p.Fill(Shape::Line({24, 52}, {66, 52}, 5), Color::Hex(0xffd45e, 0.85f));
}

void PaintRing(Painter& _p, bool _fill) {
  const Vector2 s = _p.Size();
  const Vector2 c = s * 0.5f;
  const float r = s.x * 0.5f - 10.0f;
  if (_fill) {
    _p.Shadow(Shape::Ring(c, r, 12), Color::Hex(0xff9a3c, 0.6f), 6.0f);
    _p.Fill(Shape::Ring(c, r, 12), Paint::Radial(c, r + 6, Color::Hex(0xffe08a), Color::Hex(0xff7a2c)));
  } else {
    _p.Shadow(Shape::Circle(c, r + 8), Color::Black().WithAlpha(0.6f), 6.0f, {0, -3});
    _p.Fill(Shape::Circle(c, r + 8), Paint::Vertical(0, s.y, Color::Hex(0x1a0c22), Color::Hex(0x3a2046)));
    _p.Stroke(Shape::Circle(c, r + 8), 2.0f, kInk);
    _p.Fill(Shape::Ring(c, r, 12), Color::Hex(0x0c0610, 0.8f));
  }
}

void PaintBar(Painter& _p, bool _fill) {
  const Vector2 s = _p.Size();
  const Shape bar = Shape::RoundedRect({2, 2, s.x - 4, s.y - 4}, (s.y - 4) * 0.5f);
  if (_fill) {
    _p.Fill(bar, Paint::Vertical(2, s.y - 2, Color::Hex(0x2f7fd8), Color::Hex(0x9fd8ff)));
    _p.Fill(Shape::RoundedRect({8, s.y * 0.55f, s.x - 16, s.y * 0.2f}, s.y * 0.1f), Color::White().WithAlpha(0.35f));
  } else {
    _p.FillOutlined(bar, Paint::Vertical(2, s.y - 2, Color::Hex(0x120818), Color::Hex(0x2a1634)), kInk, 2.0f);
  }
}

void PaintDot(Painter& _p) {
  const Vector2 c = _p.Size() * 0.5f;
  _p.Fill(Shape::Circle(c, c.x), Paint::Radial(c, c.x, {{0.0f, Color::White()}, {0.35f, Color::White().WithAlpha(0.8f)},
                                                        {1.0f, Color::White().WithAlpha(0.0f)}}));
}

// --- sounds -------------------------------------------------------------------------------------

/// A struck sound: decaying sine partials (frequency in Hz, relative loudness, decay per second).
AudioClipPtr Struck(const std::string& _name, float _seconds, std::initializer_list<std::array<float, 3>> _partials) {
  constexpr int kRate = 48000;
  const int frames = static_cast<int>(_seconds * kRate);
  std::vector<float> samples(static_cast<size_t>(frames), 0.0f);
  for (int i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float attack = Clamp01(t / 0.004f);
    float v = 0.0f;
    for (const auto& p : _partials) v += p[1] * std::exp(-p[2] * t) * std::sin(2.0f * kPi * p[0] * t);
    samples[static_cast<size_t>(i)] = 0.4f * attack * v;
  }
  return AudioClip::Create(_name, std::move(samples), 1, kRate);
}

// --- building helpers ---------------------------------------------------------------------------

/// A label with a soft dark copy under it, so it reads over the bright sky.
Text* ShadowedLabel(Node* _parent, const LabelDef& _def) {
  LabelDef shadow = _def;
  shadow.name += "Shadow";
  shadow.centre += Vector2{0, -3};
  shadow.color = Color::Black().WithAlpha(0.6f);
  MakeLabel(_parent, shadow);
  return MakeLabel(_parent, _def);
}

// --- the director -------------------------------------------------------------------------------

/// Owns the demo's pictures and moves its pieces: the timer and the bar fill up, the hint
/// fades in and out, lightning strikes and coins fly every few seconds.
class DemoDirector : public Component {
 public:
  ArtLibrary m_Art;
  Image* m_TimerFill = nullptr;
  Text* m_TimerLabel = nullptr;
  Image* m_FaithFill = nullptr;
  CanvasGroup* m_Hint = nullptr;
  LineRenderer* m_Bolt = nullptr;
  LineRenderer* m_BoltGlow = nullptr;
  ParticleEmitter* m_Coins = nullptr;
  ParticleEmitter* m_Offering = nullptr;
  AudioSource* m_Sound = nullptr;
  AudioClipPtr m_Chime;
  AudioClipPtr m_Gong;
  Node* m_Worshipper = nullptr;
  CanvasGroup* m_WorshipperGroup = nullptr;
  Vector2 m_WorshipperHome;
  Node* m_Moon = nullptr;
  Button* m_Button = nullptr;

  static constexpr float kTimerSeconds = 5.0f;
  static constexpr float kStrikeEvery = 3.0f;
  static constexpr float kStrikeAt = 0.7f;  ///< first strike, seconds into the demo

  void ThrowCoins() {
    if (m_Coins != nullptr) m_Coins->Simulate(0.0f, false, true);
  }
  void Play(const AudioClipPtr& _clip) {
    if (m_Sound == nullptr) return;
    m_Sound->SetClip(_clip);
    m_Sound->Play();
  }
  void ShakeVault() {
    ThrowCoins();
    Play(m_Chime);
  }

  // The worshipper is carried with the pointer; the altar takes it when it is dropped there.
  // While carried it lets the pointer through, so that the altar under it sees the drop.
  void StartCarry(int) {
    m_Carrying = true;
    m_GrabOffset = Screen::ScreenToCanvas(Input::PointerPosition()) - m_Worshipper->AnchoredPosition();
    m_WorshipperGroup->m_BlocksRaycasts = false;
    m_Worshipper->SetLocalScale({1.12f, 1.12f, 1.0f});
  }
  void Carry(int) {
    if (m_Carrying) m_Worshipper->SetAnchoredPosition(Screen::ScreenToCanvas(Input::PointerPosition()) - m_GrabOffset);
  }
  void EndCarry(int) {
    m_Carrying = false;
    m_WorshipperGroup->m_BlocksRaycasts = true;
    m_Worshipper->SetLocalScale({1, 1, 1});
  }
  void Offer(int) {
    if (m_Offering != nullptr) m_Offering->Simulate(0.0f, false, true);
    Play(m_Gong);
    ++m_Offerings;
    // A new worshipper takes the place of the one offered.
    m_Worshipper->SetAnchoredPosition(m_WorshipperHome + Vector2{-160.0f, 0.0f});
  }
  int Offerings() const { return m_Offerings; }

 protected:
  void Start() override {
    if (m_Button != nullptr) m_Button->onClick.Add(Bind<&DemoDirector::ShakeVault>(this));
    m_Rng.Seed(11);
  }

  void Update() override {
    const float t = static_cast<float>(Time::Now());
    if (m_TimerFill != nullptr) {
      const float left = kTimerSeconds - std::fmod(t, kTimerSeconds);
      m_TimerFill->SetFillAmount(left / kTimerSeconds);
      m_TimerLabel->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    }
    if (m_FaithFill != nullptr) m_FaithFill->SetFillAmount(0.15f + 0.8f * (0.5f - 0.5f * std::cos(t * 0.9f)));
    if (m_Hint != nullptr) m_Hint->m_Alpha = Clamp01(0.5f + 0.7f * std::sin(t * 1.6f));
    if (m_Worshipper != nullptr) {
      m_Worshipper->SetLocalRotation({0, 0, m_Carrying ? 0.0f : 4.0f * std::sin(t * 2.4f)});
      if (!m_Carrying) {
        // Back home, easing.
        const Vector2 p = m_Worshipper->AnchoredPosition();
        m_Worshipper->SetAnchoredPosition(p + (m_WorshipperHome - p) * std::min(1.0f, Time::DeltaTime() * 8.0f));
      }
    }
    if (m_Moon != nullptr) m_Moon->SetLocalPosition({400.0f, 780.0f + 4.0f * std::sin(t * 0.5f), 0.0f});
    Strike(t);
    if (m_Coins != nullptr && t >= m_NextCoins) {
      m_NextCoins += 2.5f;
      ThrowCoins();
    }
  }

 private:
  void Strike(float _t) {
    const float phase = _t - kStrikeAt;
    const bool on = phase >= 0.0f && std::fmod(phase, kStrikeEvery) < 0.35f;
    const int strike = phase >= 0.0f ? static_cast<int>(phase / kStrikeEvery) : -1;
    if (on && strike != m_Strike) {
      m_Strike = strike;
      // A new jagged path from the clouds down to a mountain top.
      Vector3 p{m_Rng.Range(180.0f, 360.0f), 960.0f, 0.0f};
      const float endY = m_Rng.Range(380.0f, 460.0f);
      m_Bolt->SetPositionCount(0);
      std::vector<Vector3> pts;
      while (p.y > endY) {
        pts.push_back(p);
        p.y -= m_Rng.Range(28.0f, 52.0f);
        p.x += m_Rng.Range(-34.0f, 34.0f);
      }
      pts.push_back({p.x, endY, 0.0f});
      m_Bolt->m_Positions = pts;
      m_BoltGlow->m_Positions = pts;
    }
    // The bolt flickers while it lasts.
    const float flicker = on ? (0.55f + 0.45f * std::fabs(std::sin(_t * 70.0f))) : 0.0f;
    m_Bolt->SetEnabled(on);
    m_BoltGlow->SetEnabled(on);
    m_Bolt->SetColors(Color(1, 1, 1, flicker), Color::Hex(0xd9b8ff, flicker * 0.6f));
    m_BoltGlow->SetColors(Color::Hex(0xb58cff, flicker * 0.35f), Color::Hex(0x8a5cff, flicker * 0.15f));
  }

  RandomGenerator m_Rng;
  Vector2 m_GrabOffset;
  bool m_Carrying = false;
  int m_Offerings = 0;
  int m_Strike = -1;
  float m_NextCoins = 0.4f;
};

void BuildWorld(Node* _root, DemoDirector& _d) {
  Scene& scene = *Scene::Current();
  ArtLibrary& art = _d.m_Art;
  Node* camNode = scene.CreateNode("MainCamera", _root);
  camNode->SetLocalPosition({kW * 0.5f, kH * 0.5f, -10.0f});
  auto* cam = camNode->AddComponent<Camera>();
  cam->m_OrthographicSize = kH * 0.5f;
  cam->m_ClearToColor = true;
  cam->m_BackgroundColor = Color::Hex(0x0b0616);

  auto sprite = [&](const std::string& _name, Vector3 _at, const Sprite* _s, int _order) {
    Node* n = scene.CreateNode(_name, _root);
    n->SetLocalPosition(_at);
    auto* r = n->AddComponent<SpriteRenderer>();
    r->m_Sprite = _s;
    r->m_SortingOrder = _order;
    return n;
  };
  sprite("Sky", {kW * 0.5f, kH * 0.5f, 0}, art.Draw("DemoSky", {kW, kH}, PaintSky, 1.0f), 0);
  _d.m_Moon = sprite("Moon", {400, 780, 0}, art.Draw("DemoMoon", {220, 220}, PaintMoon), 1);
  sprite("Mountains", {kW * 0.5f, 200, 0}, art.Draw("DemoMountains", {kW, 400}, PaintMountains, 1.0f), 3);

  const Sprite* dot = art.Draw("DemoDot", {16, 16}, PaintDot);
  // The stage's own embers, drifting over the mountains.
  ParticleEmitter* embers = MakeStageEmbers(_root);
  embers->GetNode()->SetLocalPosition({kW * 0.5f, 60, 0});
  embers->m_Sprite = dot;
  embers->m_SortingOrder = 4;
  embers->m_MaxParticles = 200;
  // Already drifting when the demo opens.
  embers->Simulate(5.0f);

  auto line = [&](const std::string& _name, float _w0, float _w1) {
    auto* l = scene.CreateNode(_name, _root)->AddComponent<LineRenderer>();
    l->m_StartWidth = _w0;
    l->m_EndWidth = _w1;
    l->m_SortingOrder = 2;
    l->SetEnabled(false);
    return l;
  };
  _d.m_BoltGlow = line("LightningGlow", 22.0f, 10.0f);
  _d.m_Bolt = line("Lightning", 5.0f, 2.0f);
}

void BuildInterface(Node* _root, DemoDirector& _d, const DemoSceneOptions& _options) {
  Scene& scene = *Scene::Current();
  ArtLibrary& art = _d.m_Art;
  Node* canvasNode = scene.CreateNode("Canvas", _root, true);
  canvasNode->AddComponent<Canvas>();

  ShadowedLabel(canvasNode, {.name = "Title",
                             .centre = {270, 890},
                             .size = {520, 80},
                             .text = "DARK FLOCK",
                             .fontSize = 58,
                             .color = kParchment,
                             .style = FontStyle::Bold});
  ShadowedLabel(canvasNode, {.name = "Subtitle",
                             .centre = {270, 842},
                             .size = {520, 30},
                             .text = "engine demo",
                             .fontSize = 22,
                             .color = kLilac});

  // Resources of the flock.
  Node* bar =
      MakePicture(
          canvasNode,
          {.name = "Resources",
           .centre = {270, 760},
           .sprite = art.Draw("DemoResourceBar", {480, 84},
                              [](Painter& _p) { PaintPanel(_p, Color::Hex(0x3a2248), Color::Hex(0x1c0f26), 20); })})
          ->GetNode();
  const struct {
    MarkKind mark;
    const char* value;
    float x;
  } resources[] = {{MarkKind::Coin, "1 250", 34}, {MarkKind::Skull, "12", 190}, {MarkKind::Drop, "7", 330}};
  for (const auto& r : resources) {
    MakePicture(bar, {.name = "Icon", .centre = {r.x + 24, 42}, .sprite = art.Mark(r.mark, 48)});
    MakeLabel(bar, {.name = "Value",
                    .centre = {r.x + 100, 42},
                    .size = {100, 40},
                    .text = r.value,
                    .fontSize = 28,
                    .color = kParchment,
                    .style = FontStyle::Bold,
                    .align = TextAnchor::MiddleLeft});
  }

  // Search timer (a radial fill) and the faith bar (a horizontal fill).
  MakePicture(canvasNode, {.name = "TimerBack",
                           .centre = {110, 610},
                           .sprite = art.Draw("DemoRingBack", {120, 120}, [](Painter& _p) { PaintRing(_p, false); })});
  _d.m_TimerFill = MakePicture(
      canvasNode, {.name = "TimerFill",
                   .centre = {110, 610},
                   .sprite = art.Draw("DemoRingFill", {120, 120}, [](Painter& _p) { PaintRing(_p, true); })});
  _d.m_TimerFill->m_Type = ImageType::Filled;
  _d.m_TimerFill->m_FillMethod = FillMethod::Radial360;
  _d.m_TimerFill->m_FillOrigin = FillOrigin::Radial360Top;
  _d.m_TimerLabel = MakeLabel(canvasNode, {.name = "TimerValue",
                                           .centre = {110, 610},
                                           .size = {80, 60},
                                           .text = "5",
                                           .fontSize = 34,
                                           .color = kGold,
                                           .style = FontStyle::Bold});
  MakeLabel(canvasNode, {.name = "TimerCaption",
                         .centre = {110, 528},
                         .size = {180, 30},
                         .text = "next summon",
                         .fontSize = 18,
                         .color = kLilac});

  MakeLabel(canvasNode, {.name = "FaithCaption",
                         .centre = {355, 648},
                         .size = {300, 30},
                         .text = "Faith",
                         .fontSize = 22,
                         .color = kParchment,
                         .style = FontStyle::Bold,
                         .align = TextAnchor::MiddleLeft});
  MakePicture(canvasNode, {.name = "FaithBack",
                           .centre = {355, 612},
                           .sprite = art.Draw("DemoBarBack", {300, 30}, [](Painter& _p) { PaintBar(_p, false); })});
  _d.m_FaithFill =
      MakePicture(canvasNode, {.name = "FaithFill",
                               .centre = {355, 612},
                               .sprite = art.Draw("DemoBarFill", {300, 30}, [](Painter& _p) { PaintBar(_p, true); })});
  _d.m_FaithFill->m_Type = ImageType::Filled;
  _d.m_FaithFill->m_FillMethod = FillMethod::Horizontal;
  MakePicture(canvasNode, {.name = "FaithStar", .centre = {215, 612}, .sprite = art.Mark(MarkKind::Star, 40)});
  MakeLabel(canvasNode, {.name = "FaithNote",
                         .centre = {355, 572},
                         .size = {300, 30},
                         .text = "prayers rise with every tick",
                         .fontSize = 16,
                         .color = kLilac,
                         .align = TextAnchor::MiddleLeft});

  // The altar and a worshipper waiting to be carried to it.
  Image* altar = MakePicture(
      canvasNode, {.name = "Altar", .centre = {330, 330}, .sprite = art.Draw("DemoAltar", {260, 150}, PaintAltar)});
  altar->m_RaycastTarget = true;
  altar->GetNode()->AddComponent<PointerBinding>()->Add(PointerEventKind::Drop, Bind<&DemoDirector::Offer>(&_d), 0);
  MakeLabel(canvasNode, {.name = "AltarLabel",
                         .centre = {330, 238},
                         .size = {200, 30},
                         .text = "Altar",
                         .fontSize = 20,
                         .color = kLilac});
  Node* w = MakePicture(canvasNode, {.name = "Worshipper",
                                     .centre = {110, 340},
                                     .sprite = art.Draw("DemoWorshipper", {90, 120}, PaintWorshipper)})
                ->GetNode();
  w->SetPivot({0.5f, 0.0f});
  w->SetAnchoredPosition({110, 280});
  w->Get<Image>()->m_RaycastTarget = true;
  _d.m_Worshipper = w;
  _d.m_WorshipperHome = w->AnchoredPosition();
  _d.m_WorshipperGroup = w->AddComponent<CanvasGroup>();
  auto* carry = w->AddComponent<PointerBinding>();
  carry->Add(PointerEventKind::BeginDrag, Bind<&DemoDirector::StartCarry>(&_d), 0);
  carry->Add(PointerEventKind::Drag, Bind<&DemoDirector::Carry>(&_d), 0);
  carry->Add(PointerEventKind::EndDrag, Bind<&DemoDirector::EndCarry>(&_d), 0);
  MakePicture(canvasNode, {.name = "DragArrow", .centre = {205, 345}, .sprite = art.Mark(MarkKind::Arrow, 44, kGold)});

  // A hint that fades in and out.
  Node* hint =
      MakePicture(
          canvasNode,
          {.name = "Hint",
           .centre = {270, 460},
           .sprite = art.Draw("DemoHint", {440, 70},
                              [](Painter& _p) { PaintPanel(_p, Color::Hex(0x4a1f3a), Color::Hex(0x2a1024), 18); })})
          ->GetNode();
  _d.m_Hint = hint->AddComponent<CanvasGroup>();
  MakeLabel(hint, {.name = "HintText",
                   .centre = {220, 36},
                   .size = {400, 50},
                   .text = "Carry the worshipper to the altar",
                   .fontSize = 20,
                   .color = kParchment});

  // The button and the coins it throws.
  Node* button =
      MakePicture(
          canvasNode,
          {.name = "CoinButton",
           .centre = {270, 120},
           .sprite = art.Draw("DemoButton", {360, 92},
                              [](Painter& _p) { PaintPanel(_p, Color::Hex(0xd8453a), Color::Hex(0x7a1620), 30); })})
          ->GetNode();
  button->Get<Image>()->m_RaycastTarget = true;
  _d.m_Button = button->AddComponent<Button>();
  MakePicture(button, {.name = "ButtonIcon", .centre = {64, 48}, .sprite = art.Mark(MarkKind::Coin, 46)});
  MakeLabel(button, {.name = "ButtonText",
                     .centre = {200, 48},
                     .size = {250, 50},
                     .text = "Shake the vault",
                     .fontSize = 24,
                     .color = Color::White(),
                     .style = FontStyle::Bold});

  Node* coinsNode = MakeElement(canvasNode, {.name = "CoinBurst", .centre = {270, 170}, .size = {10, 10}});
  auto* coins = coinsNode->AddComponent<ParticleEmitter>();
  ApplyEmitterDef(coins, {.duration = 0.1f,
                          .burst = 18,
                          .rate = 0.0f,
                          .lifetimeMin = 1.1f,
                          .lifetimeMax = 1.6f,
                          .speedMin = 260.0f,
                          .speedMax = 420.0f,
                          .direction = 90.0f,
                          .spread = 70.0f,
                          .startSizeMin = 18.0f,
                          .startSizeMax = 26.0f,
                          .gravity = Vector2{0.0f, -520.0f},
                          .colorOverLifeEnd = Color(1, 1, 1, 0),
                          .sprite = art.Mark(MarkKind::Coin, 24)});
  _d.m_Coins = coins;

  // Souls rising from the altar when a worshipper is offered.
  auto* souls = MakeElement(canvasNode, {.name = "OfferingBurst", .centre = {330, 380}, .size = {10, 10}})
                    ->AddComponent<ParticleEmitter>();
  ApplyEmitterDef(souls, {.duration = 0.1f,
                          .burst = 40,
                          .rate = 0.0f,
                          .lifetimeMin = 0.8f,
                          .lifetimeMax = 1.6f,
                          .speedMin = 40.0f,
                          .speedMax = 180.0f,
                          .direction = 90.0f,
                          .spread = 120.0f,
                          .radius = 40.0f,
                          .startSizeMin = 8.0f,
                          .startSizeMax = 18.0f,
                          .startColor = Color::Hex(0xff6b86),
                          .gravity = Vector2{0.0f, 90.0f},
                          .colorOverLifeEnd = Color(1, 0.8f, 1, 0),
                          .sprite = art.Find("DemoDot")});
  _d.m_Offering = souls;

  // Last, so that its popup covers everything: the living sigil, the omen button and its popup.
  AddToolkitShowcase(canvasNode, art, {.autoOpenAfter = _options.popupAutoOpenAfter});
}

}  // namespace

Node* BuildDemoScene(Scene& _scene, const DemoSceneOptions& _options) {
  Node* root = _scene.CreateNode("Demo");
  auto* director = root->AddComponent<DemoDirector>();
  director->m_Sound = root->AddComponent<AudioSource>();
  director->m_Chime = Struck("Chime", 0.9f, {{{1318.5f, 1.0f, 6.0f}}, {{1975.5f, 0.6f, 9.0f}}, {{2637.0f, 0.3f, 14.0f}}});
  director->m_Gong = Struck("Gong", 1.6f, {{{110.0f, 1.0f, 2.5f}}, {{164.8f, 0.5f, 3.0f}}, {{277.2f, 0.35f, 4.5f}},
                                           {{440.0f, 0.15f, 7.0f}}});
  BuildWorld(root, *director);
  Node* interface = _scene.CreateNode("Interface");
  BuildInterface(interface, *director, _options);
  // The game's music, effects and loops, with a panel to hear them: N (or "Layer +") makes the
  // track one layer more intense.
  SoundDemo::Create(_scene, interface->FindChild("Canvas"));
  return root;
}

}  // namespace df
