#include "examples/ToolkitShowcase.h"


#include <string>

#include "content/art/ArtLibrary.h"
#include "content/art/Paint.h"
#include "content/art/Painter.h"
#include "content/art/Palette.h"
#include "content/art/Shape.h"
#include "content/scene/AnimTable.h"
#include "content/scene/PopupWindow.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "presentation/ImageAnim.h"
#include "presentation/ImagePulse.h"
#include "presentation/Popup.h"

namespace df {

namespace {

using palette::kGold;
using palette::kInk;
using palette::kRune;
constexpr Color kBone = palette::kParchment;

/// An element placed by its centre; _lowerLeft anchors it to the parent's lower-left corner
/// (canvas units), otherwise to the parent's centre.
Node* ShowcaseElement(Node* _parent, const std::string& _name, Vector2 _centre, Vector2 _size, bool _lowerLeft) {
  Node* n = Scene::Current()->CreateNode(_name, _parent, true);
  if (_lowerLeft) n->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  n->SetAnchoredPosition(_centre);
  n->SetSizeDelta(_size);
  return n;
}

Image* ShowcasePicture(Node* _n, const Sprite* _sprite, Color _color = Color::White(), bool _raycast = false) {
  auto* image = _n->AddComponent<Image>();
  image->m_Sprite = _sprite;
  image->m_Color = _color;
  image->m_RaycastTarget = _raycast;
  return image;
}

void ShowcaseLabel(Node* _parent, Vector2 _centre, Vector2 _size, const std::string& _text, int _fontSize,
           FontStyle _style = FontStyle::Normal) {
  auto* text = ShowcaseElement(_parent, "Label", _centre, _size, false)->AddComponent<Text>();
  text->m_Text = _text;
  text->m_FontSize = _fontSize;
  text->m_Color = kBone;
  text->m_Alignment = TextAnchor::MiddleCenter;
  text->m_FontStyle = _style;
}

void PaintOrb(Painter& _p) {
  const Vector2 c = _p.Size() * 0.5f;
  const float r = c.x - 6.0f;
  _p.Shadow(Shape::Circle(c, r), Color::Black().WithAlpha(0.6f), 5.0f, {0, -3});
  _p.FillOutlined(Shape::Circle(c, r), Paint::Radial(c + Vector2{-6, 8}, r * 1.4f, Color::Hex(0x8e3fb0), Color::Hex(0x2a0f3a)),
                  kInk, 2.0f);
  _p.Stroke(Shape::Circle(c, r - 4.0f), 1.5f, Color::White().WithAlpha(0.15f));
  _p.Fill(Shape::Ellipse(c, {r * 0.55f, r * 0.3f}), Color::Hex(0xffe9c4));
  _p.Fill(Shape::Circle(c, r * 0.22f), Color::Hex(0x140818));
  _p.Fill(Shape::Circle(c + Vector2{-3, 3}, r * 0.07f), Color::White());
}

void PaintGlow(Painter& _p) {
  const Vector2 c = _p.Size() * 0.5f;
  _p.Fill(Shape::Circle(c, c.x), Paint::Radial(c, c.x, {{0.0f, Color::White()}, {0.55f, Color::White().WithAlpha(0.6f)},
                                                        {1.0f, Color::White().WithAlpha(0.0f)}}));
}

void PaintSigil(Painter& _p) {
  const Vector2 c = _p.Size() * 0.5f;
  _p.Shadow(Shape::Star(c, c.x - 4, (c.x - 4) * 0.42f, 5, 90.0f), Color::White().WithAlpha(0.7f), 4.0f);
  _p.Fill(Shape::Star(c, c.x - 4, (c.x - 4) * 0.42f, 5, 90.0f), Color::White());
}

void PaintWindow(Painter& _p) {
  const Vector2 s = _p.Size();
  const Shape panel = Shape::RoundedRect({6, 8, s.x - 12, s.y - 14}, 24);
  _p.Shadow(panel, Color::Black().WithAlpha(0.6f), 8.0f, {0, -5});
  _p.FillOutlined(panel, Paint::Vertical(8, s.y - 6, Color::Hex(0x1c0f26), Color::Hex(0x432454)), kInk, 2.5f);
  _p.Stroke(Shape::RoundedRect({14, 16, s.x - 28, s.y - 30}, 18), 2.0f, kGold.WithAlpha(0.45f));
}

void PaintCloseButton(Painter& _p) {
  const Vector2 s = _p.Size();
  const Shape panel = Shape::RoundedRect({4, 6, s.x - 8, s.y - 10}, (s.y - 10) * 0.5f);
  _p.Shadow(panel, Color::Black().WithAlpha(0.5f), 5.0f, {0, -3});
  _p.FillOutlined(panel, Paint::Vertical(6, s.y - 4, Color::Hex(0x7a1620), Color::Hex(0xd8453a)), kInk, 2.0f);
}

std::vector<AnimDef> SigilAnims(const Sprite* _sigil) {
  const AnimationCurve ease = AnimationCurve::EaseInOut();
  return {{.name = "Smoulder",
           .frames = {Frame(_sigil, 0.9f).Key().Rotate({}, {0, 0, 72}, ease, RotationMode::Additive).Tint(kRune, kBone, ease),
                      Frame(_sigil, 0.45f).Scale({1, 1}, {1.3f, 1.3f}, ease).Tint(kBone, kGold, ease),
                      Frame(_sigil, 0.45f).Scale({1.3f, 1.3f}, {1, 1}, ease).Tint(kGold, kRune, ease)},
           .loop = true,
           .rounds = -1}};
}

std::vector<AnimDef> SkullAnims(const Sprite* _skull) {
  const AnimationCurve ease = AnimationCurve::EaseInOut();
  return {{.name = "Bob",
           .frames = {Frame(_skull, 0.7f).Move({0, 30}, {0, 50}, ease).Rotate({0, 0, -8}, {0, 0, 8}, ease),
                      Frame(_skull, 0.7f).Move({0, 50}, {0, 30}, ease).Rotate({0, 0, 8}, {0, 0, -8}, ease)},
           .loop = true,
           .rounds = -1}};
}

}  // namespace

void ToolkitShowcase::Start() {
  if (m_Sigil != nullptr) m_Sigil->Play(0);
  if (m_Skull != nullptr) m_Skull->Play(0);
  if (m_Pulse != nullptr) m_Pulse->StartPulse();
  if (m_OpenButton != nullptr) m_OpenButton->onClick.Add(Bind<&ToolkitShowcase::OpenPopup>(this));
  if (m_CloseButton != nullptr) m_CloseButton->onClick.Add(Bind<&ToolkitShowcase::ClosePopup>(this));
  if (m_AutoOpenAfter >= 0.0f) Invoke([this] { OpenPopup(); }, m_AutoOpenAfter);
}

void ToolkitShowcase::OpenPopup() {
  if (m_Popup != nullptr && !m_Popup->m_CurrentlyOpen) m_Popup->Open();
}

void ToolkitShowcase::ClosePopup() {
  if (m_Popup != nullptr) m_Popup->Close();
}

ToolkitShowcase* AddToolkitShowcase(Node* _canvas, ArtLibrary& _art, const ToolkitShowcaseDef& _def) {
  Node* root = Scene::Current()->CreateNode("ToolkitShowcase", _canvas, true);
  root->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  root->SetSizeDelta({0.0f, 0.0f});
  auto* driver = root->AddComponent<ToolkitShowcase>();
  driver->m_AutoOpenAfter = _def.autoOpenAfter;

  // The sigil over the altar's rune.
  Node* sigil = ShowcaseElement(root, "Sigil", _def.sigilCentre, {52.0f, 52.0f}, true);
  const Sprite* sigilArt = _art.Draw("ShowcaseSigil", {52.0f, 52.0f}, PaintSigil);
  driver->m_Sigil = AddAnimatedImage(sigil, SigilAnims(sigilArt), {.sprite = sigilArt, .color = kRune});

  // The omen button and the glow that pulses behind it.
  Node* button = ShowcaseElement(root, "OmenButton", _def.buttonCentre, {68.0f, 68.0f}, true);
  Node* glow = ShowcaseElement(button, "Glow", {0.0f, 0.0f}, {68.0f, 68.0f}, false);
  ShowcasePicture(glow, _art.Draw("ShowcaseGlow", {68.0f, 68.0f}, PaintGlow));
  auto* pulse = glow->AddComponent<ImagePulse>();
  pulse->m_MinSize = 1.0f;
  pulse->m_MaxSize = 1.6f;
  pulse->m_PulseDuration = 0.9f;
  pulse->m_PulseCurve = AnimationCurve::EaseInOut();
  pulse->m_ColorCurve = AnimationCurve::Smooth({{0.0f, 0.0f}, {0.3f, 1.0f}, {1.0f, 0.0f}});
  pulse->m_MinColor = kGold.WithAlpha(0.0f);
  pulse->m_MaxColor = kGold.WithAlpha(0.85f);
  driver->m_Pulse = pulse;
  Node* face = ShowcaseElement(button, "Face", {0.0f, 0.0f}, {68.0f, 68.0f}, false);
  ShowcasePicture(face, _art.Draw("ShowcaseOrb", {68.0f, 68.0f}, PaintOrb), Color::White(), true);
  driver->m_OpenButton = face->AddComponent<Button>();

  // The omens popup.
  const Sprite* window = _art.Draw("ShowcaseWindow", {400.0f, 420.0f}, PaintWindow);
  PopupParts popup = MakePopup(root, {.name = "OmensPopup",
                                      .contents = {{.fullSize = {400.0f, 420.0f}, .inSize = {80.0f, 84.0f}, .outSize = {80.0f, 84.0f}}},
                                      .frameSprite = window,
                                      .frameColor = Color::White()});
  driver->m_Popup = popup.popup;
  Node* panel = popup.Panel(0);
  ShowcaseLabel(panel, {0.0f, 150.0f}, {340.0f, 56.0f}, "OMENS", 40, FontStyle::Bold);
  Node* skull = ShowcaseElement(panel, "Skull", {0.0f, 30.0f}, {84.0f, 84.0f}, false);
  driver->m_Skull = AddAnimatedImage(skull, SkullAnims(_art.Mark(MarkKind::Skull, 84)), {.anchoredMoves = true});
  ShowcaseLabel(panel, {0.0f, -50.0f}, {340.0f, 40.0f}, "The flock grows restless.", 22);
  ShowcaseLabel(panel, {0.0f, -86.0f}, {340.0f, 30.0f}, "Tap the dark to close", 18);
  Node* close = ShowcaseElement(panel, "CloseButton", {0.0f, -150.0f}, {200.0f, 64.0f}, false);
  ShowcasePicture(close, _art.Draw("ShowcaseClose", {200.0f, 64.0f}, PaintCloseButton), Color::White(), true);
  driver->m_CloseButton = close->AddComponent<Button>();
  ShowcaseLabel(close, {0.0f, 2.0f}, {180.0f, 50.0f}, "Close", 26, FontStyle::Bold);
  return driver;
}

}  // namespace df
