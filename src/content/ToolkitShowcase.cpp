/*
 * Builds the showcase as a tree of nodes under one parent and runs it through a driver component
 * on the root. AddToolkitShowcase attaches the driver first and fills its pointers while it makes
 * the parts, so Start has to run after the build has finished. Start then sets the animation and
 * the pulse going and ties both buttons to the popup. From there control comes from taps or from
 * the delayed call, and both end in OpenPopup or ClosePopup.
 */
#include "content/ToolkitShowcase.h"

#include "content/AnimTable.h"
#include "content/PopupWindow.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "presentation/ImageAnim.h"
#include "presentation/ImagePulse.h"
#include "presentation/Popup.h"

namespace df {

namespace {

constexpr Color kEmber = Color::Hex(0xd9482b);
constexpr Color kBruise = Color::Hex(0x5a2a6e);
constexpr Color kBone = Color::Hex(0xe8dcc0);

// The node goes into Scene::Current(), so the scene being built must be the current one. The
// anchors are left as they are created; a caller that wants stretching sets them itself, as Label
// and the root do.
Node* UI(Node* _parent, const std::string& _name, Vector2 _position, Vector2 _size) {
  Node* n = Scene::Current()->CreateNode(_name, _parent, true);
  n->SetAnchoredPosition(_position);
  n->SetSizeDelta(_size);
  return n;
}

// Anchors from 0 to 1 with a zero size delta stretch the label over its parent, so the parent's
// rectangle sets where the centred text sits.
Text* Label(Node* _parent, const std::string& _text, int _size, Color _color) {
  Node* n = Scene::Current()->CreateNode("Label", _parent, true);
  n->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  n->SetSizeDelta({0.0f, 0.0f});
  auto* text = n->AddComponent<Text>();
  text->m_Text = _text;
  text->m_FontSize = _size;
  text->m_Color = _color;
  text->m_Alignment = TextAnchor::MiddleCenter;
  return text;
}

// Answers a list with a single looping animation. Without pictures it moves a plain panel: the
// second frame starts at the tint and the 1.25 scale where the first ends, so the two join without
// a jump, and the third only turns.
std::vector<AnimDef> ImageAnims(const ToolkitShowcaseDef& _def) {
  const AnimationCurve ease = AnimationCurve::EaseInOut();
  AnimDef loop{.name = "Showcase", .loop = true, .rounds = -1};
  if (_def.frames.empty()) {
    loop.frames = {Frame(nullptr, 0.6f).Tint(kBruise, kEmber, ease).Scale({1, 1}, {1.25f, 1.25f}, ease).Key(),
                   Frame(nullptr, 0.6f).Tint(kEmber, kBruise, ease).Scale({1.25f, 1.25f}, {1, 1}, ease),
                   Frame(nullptr, 0.8f).Rotate({}, {0, 0, 90}, ease, RotationMode::Additive)};
  } else {
    // Only the first two pictures carry a scale, up to 1.15 and back to 1; later ones are simply
    // shown. The second must start at the value where the first ends.
    for (size_t i = 0; i < _def.frames.size(); ++i) {
      Frame f(_def.frames[i], 0.25f);
      if (i == 0) f.Scale({1, 1}, {1.15f, 1.15f}, ease);
      if (i == 1) f.Scale({1.15f, 1.15f}, {1, 1}, ease);
      loop.frames.push_back(f);
    }
  }
  // The one animation has index 0, the index Start plays.
  return {loop};
}

}  // namespace

// Each part is checked by itself, so a driver with some pointers left null still runs the rest.
void ToolkitShowcase::Start() {
  if (m_Image != nullptr) m_Image->Play(0);
  if (m_Pulse != nullptr) m_Pulse->StartPulse();
  if (m_OpenButton != nullptr) m_OpenButton->onClick.Add(Bind<&ToolkitShowcase::OpenPopup>(this));
  if (m_CloseButton != nullptr) m_CloseButton->onClick.Add(Bind<&ToolkitShowcase::ClosePopup>(this));
  // A delay of 0 still schedules the opening; only a negative one leaves the popup to the button.
  if (m_AutoOpenAfter >= 0.0f) Invoke([this] { OpenPopup(); }, m_AutoOpenAfter);
}

// The button and the timer can both ask for the popup, so an open one is left alone: with a delay
// of 1 second, a tap at 0.4 opens it and the timer then changes nothing. If it has been closed
// again by then, the timer opens it once more.
void ToolkitShowcase::OpenPopup() {
  if (m_Popup != nullptr && !m_Popup->m_CurrentlyOpen) m_Popup->Open();
}

void ToolkitShowcase::ClosePopup() {
  if (m_Popup != nullptr) m_Popup->Close();
}

// The root covers the parent, so the positions in _def count from the parent's centre. The
// answered driver belongs to the root node.
ToolkitShowcase* AddToolkitShowcase(Node* _parent, const ToolkitShowcaseDef& _def) {
  Node* root = Scene::Current()->CreateNode("ToolkitShowcase", _parent, true);
  root->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  root->SetSizeDelta({0.0f, 0.0f});
  auto* driver = root->AddComponent<ToolkitShowcase>();
  driver->m_AutoOpenAfter = _def.autoOpenAfter;

  Node* animated = UI(root, "AnimatedImage", _def.imagePosition, {160.0f, 160.0f});
  // The starting look matches the start of the loop: the first picture, or a panel in the colour
  // the first tint begins with.
  driver->m_Image = AddAnimatedImage(animated, ImageAnims(_def),
                                     {.sprite = _def.frames.empty() ? nullptr : _def.frames[0], .color = kBruise});
  // The image was created with the bruise colour, which would tint the pictures; white shows them
  // in their own colours. This needs the Image that AddAnimatedImage puts on the node.
  if (!_def.frames.empty()) animated->Get<Image>()->m_Color = Color::White();

  Node* button = UI(root, "PulsingButton", _def.buttonPosition, {220.0f, 80.0f});
  // The glow sits behind the button: the pulse scales and tints it, and hides it when idle.
  Node* glow = UI(button, "Glow", {0.0f, 0.0f}, {220.0f, 80.0f});
  auto* glowImage = glow->AddComponent<Image>();
  // The glow grows past the button's edge, so it must not catch taps.
  glowImage->m_RaycastTarget = false;
  auto* pulse = glow->AddComponent<ImagePulse>();
  pulse->m_MinSize = 1.0f;
  pulse->m_MaxSize = 1.25f;
  pulse->m_PulseDuration = 0.8f;
  // The curve rises to 1 halfway and returns to 0, so with a duration of 0.8 the peak comes at
  // 0.4. Size and colour follow the same curve: the glow is strongest when it is largest, 275 by
  // 100.
  pulse->m_PulseCurve = AnimationCurve::Smooth({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
  pulse->m_ColorCurve = pulse->m_PulseCurve;
  // Both ends use the same ember and differ only in alpha, so the glow fades in and out without a
  // change of hue.
  pulse->m_MinColor = kEmber.WithAlpha(0.0f);
  pulse->m_MaxColor = kEmber.WithAlpha(0.8f);
  driver->m_Pulse = pulse;
  Node* face = UI(button, "Face", {0.0f, 0.0f}, {220.0f, 80.0f});
  auto* faceImage = face->AddComponent<Image>();
  faceImage->m_Sprite = _def.buttonSprite;
  faceImage->m_Color = _def.buttonSprite != nullptr ? Color::White() : kBruise;
  // The button sits on the face and not on the glow, so the area that takes the tap does not grow
  // and shrink with the pulse.
  driver->m_OpenButton = face->AddComponent<Button>();
  Label(face, "Open", 32, kBone);

  PopupParts popup = MakePopup(root, {.name = "ShowcasePopup",
                                      .contents = {{.fullSize = {420.0f, 480.0f}, .inSize = {60.0f, 70.0f}}},
                                      .frameSprite = _def.popupFrameSprite});
  driver->m_Popup = popup.popup;
  // The popup was given one entry in its contents, so 0 is the only panel index to use here.
  Node* panel = popup.Panel(0);
  Node* title = UI(panel, "Title", {0.0f, 150.0f}, {360.0f, 60.0f});
  Label(title, "Dark Flock", 40, kBone);
  Node* body = UI(panel, "Body", {0.0f, 20.0f}, {360.0f, 120.0f});
  Label(body, "Tap the dark to close", 24, kBone);
  Node* close = UI(panel, "CloseButton", {0.0f, -160.0f}, {200.0f, 70.0f});
  auto* closeImage = close->AddComponent<Image>();
  closeImage->m_Color = kEmber;
  driver->m_CloseButton = close->AddComponent<Button>();
  Label(close, "Close", 30, kBone);
  return driver;
}

}  // namespace df
