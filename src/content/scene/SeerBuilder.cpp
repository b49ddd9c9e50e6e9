#include "content/scene/SeerBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/scene/AnimTable.h"
#include "content/scene/PopupWindow.h"
#include "content/art/MinionArt.h"
#include "content/art/SeerArt.h"
#include "content/data/BoostTableLoader.h"
#include "content/scene/SceneParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/render/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/scene/Node.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/render/Text.h"
#include "presentation/Dimmer.h"
#include "presentation/ImageAnim.h"
#include "presentation/ImagePulse.h"
#include "presentation/Popup.h"
#include "presentation/UISpriteContainer.h"
#include "summoning/BoostGear.h"
#include "summoning/FuelMachineInfo.h"
#include "summoning/MinionSlider.h"
#include "summoning/Monitor.h"
#include "summoning/SearchBoost.h"
#include "summoning/SearchMonitor.h"
#include "summoning/SeerContractor.h"
#include "summoning/UIPopup_ContractorPopup.h"
#include "summoning/Vessel.h"
#include "text/TranslateOnStart.h"

namespace df {

// Named, not anonymous: the content sources are compiled in batches.
namespace seerscene {

// White with zero alpha rather than black, so a fade between this and kSeerWhite changes the alpha
// alone and does not darken the picture on the way.
constexpr Color kSeerClear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr Color kSeerWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kSeerLabel = Color::Hex(0xf3e6ff);
constexpr Color kSeerCaption = Color::Hex(0xc7a6ea);
constexpr Color kSeerGold = Color::Hex(0xffd45e);

/// Where the machine's parts stand on the 540 x 960 canvas.
constexpr float kScreensY = 676.0f;
constexpr float kMonitorsY = 598.0f;
constexpr std::array<float, 4> kSlotX{44.0f, 124.0f, 416.0f, 496.0f};
constexpr Vector2 kSeerAt{270.0f, 708.0f};
constexpr Vector2 kBallAt{270.0f, 652.0f};
constexpr Vector2 kDispenserAt{270.0f, 607.0f};

/// A clear area over a small button that widens where a finger takes it to _size (centred on
/// the button), so that every button is at least 44 units each way.
void AddTouchPad(Node* _button, Vector2 _size) {
  // The pad's centre is counted from the button's lower left corner, so half the button's size
  // puts it in the middle. The button must have its final size before this call.
  const Vector2 size = _button->SizeDelta();
  Node* pad = MakeElement(_button, {.name = "TouchPad", .centre = {size.x * 0.5f, size.y * 0.5f}, .size = _size});
  auto* area = pad->AddComponent<Image>();
  // Zero alpha keeps the pad unseen, while the raycast flag lets it still catch touches.
  area->m_Color = Color(1.0f, 1.0f, 1.0f, 0.0f);
  area->m_RaycastTarget = true;
}

/// A child element placed by its offset from the parent's centre.
Node* Child(Node* _parent, const std::string& _name, Vector2 _offset, Vector2 _size) {
  // Turns the offset into a centre counted from the parent's lower left corner: offset {0, 6} in a
  // 74 x 96 screen becomes {37, 54}. The parent's size is read once, at the call.
  const Vector2 s = _parent->SizeDelta();
  return MakeElement(_parent,
                     {.name = _name, .centre = {s.x * 0.5f + _offset.x, s.y * 0.5f + _offset.y}, .size = _size});
}

/// A child element anchored at the parent's centre: its anchored position is its offset.
Node* Centred(Node* _parent, const std::string& _name, Vector2 _size) {
  // Unlike Child, this passes no centre and moves the anchors to the middle afterwards. The gear's
  // zone, miss marker and pointer are made this way, so for them x = 0 is the middle of the bar
  // whatever its width.
  Node* n = MakeElement(_parent, {.name = _name, .size = _size});
  n->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  return n;
}

/// An animation that only tints.
AnimDef TintAnim(const std::string& _name, Color _from, Color _to, float _seconds, int _after = -1) {
  // The frame carries no sprite, so the node keeps the picture it already has. _after is the list
  // index of the animation to play next; -1 names none.
  return {.name = _name, .frames = {Frame(nullptr, _seconds).Tint(_from, _to)}, .after = _after};
}

/// An endless two-frame tint loop.
AnimDef TintLoop(const std::string& _name, Color _a, Color _b, float _seconds) {
  // The second frame runs back to the first colour, so the loop restarts without a jump. A full
  // round takes twice _seconds: the soul's "Searching" loop, given 0.6, repeats after 1.2 seconds.
  return {.name = _name,
          .frames = {Frame(nullptr, _seconds).Tint(_a, _b, AnimationCurve::EaseInOut()),
                     Frame(nullptr, _seconds).Tint(_b, _a, AnimationCurve::EaseInOut())},
          .loop = true,
          .rounds = -1};
}

Text* Label(Node* _parent, const std::string& _name, Vector2 _centre, Vector2 _size, int _font, Color _color,
            TextAnchor _align = TextAnchor::MiddleCenter, FontStyle _style = FontStyle::Normal) {
  // The text itself is left unset; the caller, a TranslateOnStart or the component that receives
  // the pointer supplies it.
  Text* t = MakeLabel(_parent, {.name = _name,
                                .centre = _centre,
                                .size = _size,
                                .fontSize = _font,
                                .color = _color,
                                .style = _style,
                                .align = _align});
  // Text too long for its box is shrunk to fit, down to size 9, so longer translations and large
  // numbers need no boxes of their own.
  t->m_BestFit = true;
  t->m_MinFontSize = 9;
  return t;
}

/// A label filled from the text table that follows the language.
Text* Translated(Node* _parent, const std::string& _name, Vector2 _centre, Vector2 _size, int _font, Color _color,
                 TextRef _ref, TextAnchor _align = TextAnchor::MiddleCenter, FontStyle _style = FontStyle::Normal) {
  Text* t = Label(_parent, _name, _centre, _size, _font, _color, _align, _style);
  // The component has to be told which label it fills, so m_Text is set as soon as it is added.
  t->GetNode()->AddComponent<TranslateOnStart>(_ref)->m_Text = t;
  return t;
}

// --- the seer, her ball and the dispenser ------------------------------------------------------

ImageAnim* BuildSeerFigure(Node* _root, ArtLibrary& _art) {
  // Five pictures serve nine animations, and an animation's place in the list is its id, so a new
  // one belongs at the end unless the enum changes too. The looping ones end on the scale or tint
  // they begin with, which hides the restart. The white-to-white tints restore full colour, which
  // matters after "Die" ends grey or "Hide" ends clear.
  const Sprite* idle = SeerFigure(_art, SeerPose::Idle);
  const Sprite* search = SeerFigure(_art, SeerPose::Search);
  const Sprite* outline = SeerFigure(_art, SeerPose::SearchOutline);
  const Sprite* boost = SeerFigure(_art, SeerPose::Boost);
  const Sprite* dead = SeerFigure(_art, SeerPose::Dead);
  Node* node = MakeElement(_root, {.name = "Seer", .centre = kSeerAt, .size = {96, 116}});
  // A slightly lilac white. "Search" fades to it and back in half a second each way, so the figure
  // glimmers once a second.
  const Color dim{0.85f, 0.8f, 1.0f, 1.0f};
  // Ids follow SeerContractor::SeerLibraryID.
  return AddAnimatedImage(
      node,
      {
          {.name = "Idle",
           .frames = {Frame(idle, 0.9f).Tint(kSeerWhite, kSeerWhite).Scale({1, 1}, {1.02f, 1.03f}, AnimationCurve::EaseInOut()),
                      Frame(idle, 0.9f).Scale({1.02f, 1.03f}, {1, 1}, AnimationCurve::EaseInOut())},
           .loop = true,
           .rounds = -1},
          {.name = "TransitionIn",
           .frames = {Frame(idle, 0.15f).Tint(kSeerWhite, kSeerWhite).Scale({1, 1}, {0.96f, 1.04f}),
                      Frame(search, 0.3f).Key().Scale({0.96f, 1.04f}, {1, 1}, AnimationCurve::EaseInOut())}},
          {.name = "TransitionOut", .frames = {Frame(idle, 0.3f).Scale({1.03f, 0.97f}, {1, 1})}},
          {.name = "Search",
           .frames = {Frame(search, 0.5f).Tint(kSeerWhite, dim, AnimationCurve::EaseInOut()),
                      Frame(search, 0.5f).Tint(dim, kSeerWhite, AnimationCurve::EaseInOut())},
           .loop = true,
           .rounds = -1},
          {.name = "SearchOutline",
           .frames = {Frame(outline, 0.45f).Tint(kSeerWhite, kSeerWhite), Frame(search, 0.2f)},
           .loop = true,
           .rounds = -1},
          {.name = "SearchNoBoost",
           .frames = {Frame(search, 0.6f).Tint(kSeerWhite, kSeerWhite).Scale({1, 1}, {1.01f, 1.02f}, AnimationCurve::EaseInOut()),
                      Frame(search, 0.6f).Scale({1.01f, 1.02f}, {1, 1}, AnimationCurve::EaseInOut())},
           .loop = true,
           .rounds = -1},
          {.name = "Die",
           .frames = {Frame(dead, 0.8f).Tint(kSeerWhite, Color{0.6f, 0.6f, 0.65f, 1.0f}).Scale({1, 1}, {1.05f, 0.9f},
                                                                                                 AnimationCurve::EaseInOut())}},
          {.name = "Hide", .frames = {Frame(nullptr, 0.1f).Tint(kSeerClear, kSeerClear)}},
          {.name = "Boost",
           .frames = {Frame(boost, 0.25f).Tint(kSeerWhite, kSeerWhite).Scale({1, 1}, {1.08f, 1.08f}, AnimationCurve::EaseInOut()),
                      Frame(boost, 0.25f).Scale({1.08f, 1.08f}, {1, 1}, AnimationCurve::EaseInOut())},
           .loop = true,
           .rounds = -1},
      },
      {.sprite = idle});
}

// "Empty" and "Spent" hold the scale at 1 explicitly, because the "Charged" loop can be left part
// way through its swell to 1.08 and the ball would otherwise stay enlarged. "SpentShake" shows the
// spent picture too: it squashes it for 0.08 seconds and brings it back to scale 1 in 0.12.
ImageAnim* BuildBall(Node* _root, ArtLibrary& _art) {
  Node* node = MakeElement(_root, {.name = "CrystalBall", .centre = kBallAt, .size = {44, 44}});
  const Sprite* empty = CrystalBall(_art, 0);
  const Sprite* charged = CrystalBall(_art, 1);
  const Sprite* spent = CrystalBall(_art, 2);
  return AddAnimatedImage(
      node,
      {
          {.name = "Empty", .frames = {Frame(empty, 0.1f).Scale({1, 1}, {1, 1})}},
          {.name = "Charged",
           .frames = {Frame(charged, 0.5f).Scale({1, 1}, {1.08f, 1.08f}, AnimationCurve::EaseInOut()),
                      Frame(charged, 0.5f).Scale({1.08f, 1.08f}, {1, 1}, AnimationCurve::EaseInOut())},
           .loop = true,
           .rounds = -1},
          {.name = "Spent", .frames = {Frame(spent, 0.1f).Scale({1, 1}, {1, 1})}},
          {.name = "SpentShake",
           .frames = {Frame(spent, 0.08f).Scale({1, 1}, {1.1f, 0.92f}), Frame(spent, 0.12f).Scale({1.1f, 0.92f}, {1, 1})}},
      },
      {.sprite = empty});
}

void BuildDispenser(Node* _root, ArtLibrary& _art, UISpriteContainer& _pictures, SeerContractor& _seer, SeerParts& _parts) {
  Image* back = MakePicture(_root, {.name = "DispenserBack",
                                    .centre = kDispenserAt,
                                    .sprite = _art.Draw("SeerDispenserBack", {134, 60}, [](Painter& _p) {
                                      _p.Fill(Shape::RoundedRect({0, 0, 134, 60}, 14), Color::Hex(0x0a0610, 0.85f));
                                    })});
  _seer.m_DispanserBackImg = back;
  // Tall enough for a finger on the drawn machine, not only on its touch pad.
  Node* node = MakeElement(_root, {.name = "Dispenser", .centre = kDispenserAt, .size = kDispenserSize});
  const Sprite* ready = Dispenser(_art, 0);
  const Sprite* lit = Dispenser(_art, 1);
  const Sprite* broken = Dispenser(_art, 2);
  _seer.m_DispenserAnim = AddAnimatedImage(
      node,
      {
          {.name = "Ready", .frames = {Frame(ready, 0.1f)}},
          {.name = "Dispensing",
           .frames = {Frame(lit, 0.12f).Scale({1, 1}, {1.05f, 0.94f}), Frame(lit, 0.25f).Scale({1.05f, 0.94f}, {1, 1}),
                      Frame(ready, 0.1f)},
           .after = 0},
          {.name = "OutOfService", .frames = {Frame(broken, 0.1f)}},
      },
      {.sprite = ready, .raycastTarget = true});
  auto* button = node->AddComponent<Button>();
  button->onClick.Add(Bind<&SeerContractor::OnClick>(&_seer));
  _seer.m_ContractorMachineBtn = button;
  _parts.dispenser = button;

  _pictures.m_DispenserBG = {DispenserPricePlate(_art, true), DispenserPricePlate(_art, false)};
  auto* info = node->AddComponent<FuelMachineInfo>();
  info->m_BG = MakePicture(node, {.name = "PricePlate", .centre = {62, 24}, .sprite = _pictures.m_DispenserBG[0]});
  info->m_Icon = MakePicture(node, {.name = "Coin", .centre = {40, 24}, .sprite = _art.Mark(MarkKind::Coin, 18.0f)});
  AddTouchPad(node, {128, 60});
  info->m_Info = Label(node, "Price", {70, 24}, {40, 20}, 15, kSeerGold, TextAnchor::MiddleLeft, FontStyle::Bold);
  _seer.m_Info = info;
}

// --- the search screens and slot monitors --------------------------------------------------------

SearchMonitor* BuildScreen(Node* _root, ArtLibrary& _art, int _slot, const SeerDef& _def) {
  // _slot must be from 0 to 3: it picks the column from kSlotX and names the node.
  Node* node = MakeElement(_root, {.name = "SearchScreen" + std::to_string(_slot),
                                   .centre = {kSlotX[static_cast<size_t>(_slot)], kScreensY},
                                   .size = {74, 96}});
  auto* screen = node->AddComponent<SearchMonitor>();
  // Both times are counted in ticks, not seconds, unlike the frame lengths of the animations
  // below.
  screen->m_FoundTime = _def.foundTime;
  screen->m_GoingAwayTime = _def.goingAwayTime;
  const Sprite* off = SearchScreenGlass(_art, 0);
  // An animation's index here equals the number of its glass picture, from 0 for "Off" to 4 for
  // "Gone"; keep the two in step. "Gone" sets a white tint because "GoingAway" may be cut short
  // while the glass is still darkened.
  screen->m_SearchScreenBGAnim = AddAnimatedImage(
      node,
      {
          {.name = "Off", .frames = {Frame(off, 0.1f)}},
          {.name = "Searching", .frames = {Frame(SearchScreenGlass(_art, 1), 0.1f)}},
          {.name = "Found",
           .frames = {Frame(SearchScreenGlass(_art, 2), 0.35f).Tint(kSeerWhite, Color{1.0f, 0.9f, 0.7f, 1.0f}),
                      Frame(SearchScreenGlass(_art, 2), 0.35f).Tint(Color{1.0f, 0.9f, 0.7f, 1.0f}, kSeerWhite)},
           .loop = true,
           .rounds = -1},
          {.name = "GoingAway",
           .frames = {Frame(SearchScreenGlass(_art, 3), 0.2f).Tint(kSeerWhite, Color{0.7f, 0.6f, 0.6f, 1.0f}),
                      Frame(SearchScreenGlass(_art, 3), 0.2f).Tint(Color{0.7f, 0.6f, 0.6f, 1.0f}, kSeerWhite)},
           .loop = true,
           .rounds = -1},
          {.name = "Gone", .frames = {Frame(SearchScreenGlass(_art, 4), 0.1f).Tint(kSeerWhite, kSeerWhite)}},
      },
      {.sprite = off, .raycastTarget = true});
  // The glass behind it is a raycast target, which gives the button its tap area. No click handler
  // is bound in this function.
  screen->m_SearchBtn = node->AddComponent<Button>();

  // Six units larger than the glass on each side, so the light shows around its edge. It starts
  // clear and "Flash" fades back to clear, so it is seen just while that animation runs.
  Node* glow = Child(node, "Glow", {0, 0}, {86, 108});
  screen->m_FrameGlow = AddAnimatedImage(glow, {TintAnim("Flash", kSeerWhite, kSeerClear, 0.8f)},
                                         {.sprite = SearchGlow(_art), .color = kSeerClear});
  // The soul is drawn at three quarters of its size.
  Node* soul = Child(node, "Soul", {0, 6}, {64, 64});
  // The 64-unit node appears 48 units wide. "Found" begins at the same 0.75, so the soul grows
  // from the size it had while searching.
  soul->SetLocalScale({0.75f, 0.75f, 1.0f});
  const Color faint{1.0f, 1.0f, 1.0f, 0.25f};
  const Color half{1.0f, 1.0f, 1.0f, 0.5f};
  // Neither the frames nor the starting settings name a sprite: these animations change the tint
  // and scale, and the soul's picture has to be set on the image separately. "Found" fades from
  // half to full and then sways between 0.95 and 0.85.
  screen->m_ScreenSoul = AddAnimatedImage(
      soul,
      {
          TintAnim("None", kSeerClear, kSeerClear, 0.1f),
          TintLoop("Searching", faint, half, 0.6f),
          {.name = "Found",
           .frames = {Frame(nullptr, 0.2f).Tint(half, kSeerWhite).Scale({0.75f, 0.75f}, {0.95f, 0.95f}),
                      Frame(nullptr, 0.5f).Scale({0.95f, 0.95f}, {0.85f, 0.85f}, AnimationCurve::EaseInOut()),
                      Frame(nullptr, 0.5f).Scale({0.85f, 0.85f}, {0.95f, 0.95f}, AnimationCurve::EaseInOut())},
           .loop = true,
           .rounds = -1},
          TintLoop("GoingAway", kSeerWhite, faint, 0.25f),
          {.name = "Gone",
           .frames = {Frame(nullptr, 0.4f).Tint(kSeerWhite, kSeerClear).Scale({0.85f, 0.85f}, {0.4f, 0.4f})}},
      },
      {.color = kSeerClear});

  Text* percent = Label(node, "Percentage", {37, 84}, {60, 14}, 12, kSeerLabel, TextAnchor::MiddleCenter, FontStyle::Bold);
  // Stands in for a number until a percentage is written.
  percent->m_Text = "-";
  screen->m_PercentageText = percent;
  // Makes one of two bars laid on the same spot. The remaining part grows from the right and the
  // finished part from the left, so amounts that add up to 1 meet without overlap: 0.3 done covers
  // the left 30 percent and 0.7 to do the right 70. Both start at zero and so show nothing.
  auto fill = [&](const std::string& _name, bool _done) {
    Image* img = MakePicture(node, {.name = _name, .centre = {37, 12}, .sprite = SearchFill(_art, _done)});
    img->m_Type = ImageType::Filled;
    img->m_FillMethod = FillMethod::Horizontal;
    img->m_FillOrigin = _done ? FillOrigin::Left : FillOrigin::Right;
    img->m_FillAmount = 0.0f;
    return img;
  };
  screen->m_DecreaseFiller = fill("ToDo", false);
  screen->m_IncreaseFiller = fill("Done", true);
  // Sits in the upper right corner of the glass: the centre falls at {61, 74}, and the 24-unit
  // sign ends 1 unit short of the right edge. It starts clear, matching "Hidden".
  Node* sign = Child(node, "AltarFull", {24, 26}, {24, 24});
  screen->m_InvokeRestrictionIcon = AddAnimatedImage(
      sign, {TintAnim("Hidden", kSeerClear, kSeerClear, 0.1f), TintLoop("Shown", kSeerWhite, half, 0.4f)},
      {.sprite = AltarFullSign(_art), .color = kSeerClear});
  return screen;
}

Monitor* BuildMonitor(Node* _root, ArtLibrary& _art, int _slot) {
  Node* node = MakeElement(_root, {.name = "SlotMonitor" + std::to_string(_slot),
                                   .centre = {kSlotX[static_cast<size_t>(_slot)], kMonitorsY},
                                   .size = kSlotMonitorSize});
  auto* frame = node->AddComponent<Image>();
  frame->m_Sprite = SlotMonitorFrame(_art, true);
  auto* monitor = node->AddComponent<Monitor>();
  monitor->m_ID = _slot;
  monitor->m_MonitorBtn = node->AddComponent<Button>();
  // Shut until the seer first waits with slot changes allowed: a stage that blocks them never
  // opens them.
  monitor->m_MonitorBtn->m_Interactable = false;
  frame->m_RaycastTarget = false;

  Node* outline = Child(node, "Outline", {0, 0}, kSlotMonitorSize + Vector2{6, 6});
  monitor->m_Outline = AddAnimatedImage(
      outline, {TintAnim("Off", kSeerClear, kSeerClear, 0.1f), TintLoop("On", kSeerWhite, Color{1, 1, 1, 0.35f}, 0.7f)},
      {.sprite = SlotMonitorOutline(_art), .color = kSeerClear});

  Node* icon = Child(node, "Icon", {0, 0}, {30, 30});
  std::vector<AnimDef> icons{
      TintAnim("Off", kSeerClear, kSeerClear, 0.1f),
      {.name = "SwitchOn",
       .frames = {Frame(SlotMonitorStatic(_art, 0), 0.07f).Tint(kSeerWhite, kSeerWhite), Frame(SlotMonitorStatic(_art, 1), 0.07f),
                  Frame(SlotMonitorStatic(_art, 2), 0.07f), Frame(SlotMonitorStatic(_art, 0), 0.07f)}},
  };
  // Animation kind + 2: the icon of that kind.
  for (int kind = 0; kind < kMinionKinds; ++kind) {
    icons.push_back({.name = "Kind" + std::to_string(kind),
                     .frames = {Frame(MiniMinion(_art, kind), 0.1f).Tint(kSeerWhite, kSeerWhite)}});
  }
  monitor->m_MinionIcon = AddAnimatedImage(icon, icons, {.color = kSeerClear});

  Node* pulse = Child(node, "Pulse", {0, 0}, kSlotMonitorSize + Vector2{6, 6});
  auto* flash = pulse->AddComponent<Image>();
  flash->m_Sprite = SlotMonitorOutline(_art);
  flash->m_RaycastTarget = false;
  flash->SetEnabled(false);
  auto* p = pulse->AddComponent<ImagePulse>();
  p->m_MinSize = 1.0f;
  p->m_MaxSize = 1.18f;
  p->m_MinColor = Color{1, 1, 1, 0};
  p->m_MaxColor = kSeerGold;
  monitor->m_Pulse = p;
  AddTouchPad(node, {78, 60});
  return monitor;
}

// --- the boost mini-game -------------------------------------------------------------------------

SearchBoost* BuildBoost(Node* _root, ArtLibrary& _art, std::vector<BoostData> _layouts, const SeerDef& _def,
                        SeerParts& _parts) {
  // Counted before the layouts are moved into the component a few lines down; after that move the
  // parameter can no longer be relied on.
  const int vessels = BoostTableLoader::VesselCount(_layouts);
  Node* node = MakeElement(_root, {.name = "SearchBoost", .centre = kDispenserAt, .size = {216, 58}});
  auto* boost = node->AddComponent<SearchBoost>();
  boost->m_BoostData = std::move(_layouts);
  boost->m_BoostTicks = _def.boostTicks;
  // "Closed" is 0 and "Open" is 1. Opening uses an overshooting curve, so the frame swells
  // slightly past full size before it settles.
  boost->m_RootAnim = AddAnimatedImage(
      node,
      {
          {.name = "Closed", .frames = {Frame(nullptr, 0.15f).Tint(kSeerWhite, kSeerClear).Scale({1, 1}, {0.3f, 0.3f})}},
          {.name = "Open",
           .frames = {Frame(nullptr, 0.25f).Tint(kSeerClear, kSeerWhite).Scale({0.3f, 0.3f}, {1, 1}, AnimationCurve::Overshoot())}},
      },
      {.sprite = BoostFrame(_art), .color = kSeerClear, .raycastTarget = true});
  // Together with the clear starting colour this is the state "Closed" ends in, so the first
  // "Open" starts from the right size without a jump.
  node->SetLocalScale({0.3f, 0.3f, 1.0f});
  auto* button = node->AddComponent<Button>();
  button->onClick.Add(Bind<&SearchBoost::OnClick>(boost));
  boost->m_BoostButton = button;
  _parts.boostButton = button;

  // Leaves a border of 4 units of the frame visible on each side. It has its own animation, so it
  // can be shown or hidden apart from the frame.
  Node* bg = Child(node, "Background", {0, 0}, {208, 50});
  boost->m_BGAnim = AddAnimatedImage(
      bg, {TintAnim("Hidden", kSeerWhite, kSeerClear, 0.15f), TintAnim("Shown", kSeerClear, kSeerWhite, 0.2f)},
      {.sprite = BoostBackground(_art), .color = kSeerClear});

  // The bar's track is 200 wide around the frame's centre line, 6 below it (see the background).
  Node* gearNode = Child(node, "Gear", {0, -6}, {200, 14});
  // Every layout is drawn on the same track: a wider bar is shown scaled down to it.
  float widest = 100.0f;
  // Reads the component's list because the parameter has been moved from. Starting at 100 means
  // narrower layouts are not stretched, and the division below cannot be by zero.
  for (const BoostData& layout : boost->m_BoostData) widest = std::max(widest, layout.m_HalfWidth);
  // Scale and width cancel out to a track that looks 200 wide. With a widest half-width of 160 the
  // node is 320 wide at scale 0.625, and 320 x 0.625 = 200. Positions on the bar can therefore
  // stay in the layout's own units.
  gearNode->SetLocalScale({100.0f / widest, 1.0f, 1.0f});
  gearNode->SetSizeDelta({2.0f * widest, 14.0f});
  auto* gear = gearNode->AddComponent<BoostGear>();
  boost->m_Gear = gear;
  Node* zone = Centred(gearNode, "Zone", {32, 14});
  gear->m_TargetRect = zone;
  gear->m_Target = zone->AddComponent<Image>();
  gear->m_Target->m_Sprite = BoostZone(_art);
  gear->m_Target->m_RaycastTarget = false;
  // At 18 high it stands out 2 units above and below the 14-unit track, so a miss stays visible
  // over the zone.
  Node* miss = Centred(gearNode, "Miss", {32, 18});
  gear->m_TargetErrorRect = miss;
  // "Shown" ends at 0.2 alpha and not at zero, so a faint mark remains until "Cleared" is played.
  gear->m_TargetErrorAnim = AddAnimatedImage(
      miss, {TintAnim("Cleared", kSeerClear, kSeerClear, 0.1f), TintAnim("Shown", kSeerWhite, Color{1, 1, 1, 0.2f}, 1.0f)},
      {.sprite = BoostMissMarker(_art), .color = kSeerClear});
  // As a child of the gear it is narrowed by the same scale: with a widest half-width of 160 its 8
  // units show as 5. The height is not scaled.
  Node* pointer = Centred(gearNode, "Pointer", {8, 24});
  gear->m_PointerRect = pointer;
  gear->m_Pointer = pointer->AddComponent<Image>();
  gear->m_Pointer->m_Sprite = BoostPointer(_art);
  gear->m_Pointer->m_RaycastTarget = false;
  gear->m_PositiveFX = MakeBurst(gearNode, "HitFX", {100, 7},
                                 {.sprite = SeerSpark(_art), .color = Color::Hex(0x7cf0a0), .count = 14, .lifetime = 0.5f});
  // Comes after the gear's target, miss marker, pointer and effect are set, so the call finds them
  // in place.
  gear->Show(false);

  // The vessels stand in a row along the top of the frame, one per layer of the longest layout.
  const float spacing = 20.0f;
  for (int i = 0; i < vessels; ++i) {
    // Centres the row on the frame: four vessels stand at -30, -10, 10 and 30, five at -40 to 40.
    // A row of n takes 20(n - 1) + 16 units, so eleven fill the 216-wide frame exactly and a
    // longer layout would stick out.
    const float x = (static_cast<float>(i) - static_cast<float>(vessels - 1) * 0.5f) * spacing;
    Node* vnode = Child(node, "Vessel" + std::to_string(i), {x, 17}, {16, 16});
    auto* vessel = vnode->AddComponent<Vessel>();
    vessel->m_VesselAnim = AddAnimatedImage(
        vnode, {TintAnim("Hidden", kSeerClear, kSeerClear, 0.1f), TintAnim("Shown", kSeerClear, kSeerWhite, 0.15f)},
        {.sprite = BoostVessel(_art, false), .color = kSeerClear});
    // The lit picture lies over the unlit vessel and starts clear. "Lit" drops in from 1.6 times
    // its size, while "Drained" fades without changing the scale.
    Node* light = Child(vnode, "Light", {0, 0}, {16, 16});
    vessel->m_LightAnim = AddAnimatedImage(
        light,
        {TintAnim("None", kSeerClear, kSeerClear, 0.1f),
         {.name = "Lit", .frames = {Frame(nullptr, 0.2f).Tint(kSeerClear, kSeerWhite).Scale({1.6f, 1.6f}, {1, 1})}},
         {.name = "Drained", .frames = {Frame(nullptr, 0.25f).Tint(kSeerWhite, kSeerClear)}}},
        {.sprite = BoostVessel(_art, true), .color = kSeerClear});
    vessel->m_ExplodeParticles = MakeBurst(vnode, "Explode", {8, 8},
                                           {.sprite = SeerSpark(_art), .color = Color::Hex(0xff7a4a), .count = 10,
                                            .speedMin = 30.0f, .speedMax = 80.0f, .lifetime = 0.4f, .size = 7.0f});
    // Appended from left to right, so the index in this list is the vessel's position in the row.
    boost->m_LayerVessels.push_back(vessel);
  }

  // The pipe that carries the won boost up to the seer.
  Image* pipe = MakePicture(_root, {.name = "BoostPipe", .centre = {222, 654}, .sprite = BoostPipePicture(_art)});
  auto* pipeAnim = pipe->GetNode()->AddComponent<BoostPipe>();
  pipeAnim->m_PipeImage = pipe;
  for (int i = 0; i < 3; ++i) {
    Node* lnode = Child(pipe->GetNode(), "Light" + std::to_string(i), {0, 0}, {8, 8});
    // Lets three lights started together run one behind the other: they wait 0.01, 0.13 and 0.25
    // seconds, then climb for 0.45, so the last one is done after 0.7. The extra 0.01 keeps the
    // first light's waiting frame from having zero length.
    const float delay = 0.12f * static_cast<float>(i);
    // "Run" lifts the light 36 units, from y = 2 to y = 38 in the pipe, while it fades out, then
    // goes on to "Off" at index 0 so that it rests clear.
    pipeAnim->m_Lights.push_back(AddAnimatedImage(
        lnode,
        {TintAnim("Off", kSeerClear, kSeerClear, 0.1f),
         {.name = "Run",
          .frames = {Frame(nullptr, delay + 0.01f).Tint(kSeerClear, kSeerClear),
                     Frame(nullptr, 0.45f).Tint(kSeerWhite, kSeerClear).Move({5, 2}, {5, 38})},
          .after = 0}},
        {.sprite = BoostPipeLight(_art), .color = kSeerClear}));
  }
  boost->m_PipeAnim = pipeAnim;
  // Also placed on the root, at the seer's own position, so the burst is not scaled with the
  // frame.
  boost->m_SeerBoostParticles = MakeBurst(_root, "SeerBoostFX", kSeerAt,
                                          {.sprite = SeerSpark(_art), .color = kSeerGold, .count = 26, .speedMin = 50.0f,
                                           .speedMax = 140.0f, .lifetime = 0.9f, .size = 10.0f});
  return boost;
}

// --- the contractor popup ------------------------------------------------------------------------

void BuildContractorPopup(Node* _popupLayer, ArtLibrary& _art, SeerContractor& _seer, SeerParts& _parts) {
  PopupParts popup = MakePopup(_popupLayer, {.name = "ContractorPopup",
                                             .contents = {{.fullSize = {480, 620}, .inSize = {48, 62}, .outSize = {48, 62}}},
                                             .frameSprite = ContractorWindow(_art),
                                             .exitByClick = false});
  Node* panel = popup.Panel(0);
  auto* ui = popup.popup->GetNode()->AddComponent<UIPopup_ContractorPopup>();
  ui->m_Dimmer = popup.dimmer;
  ui->m_SeerContractor = &_seer;
  _seer.m_ContractorPopup = popup.popup;
  _seer.m_ContractorPopupUI = ui;
  _parts.popup = popup.popup;
  _parts.popupUI = ui;

  Translated(panel, "Title", {240, 584}, {420, 34}, 24, kSeerLabel, {TextKey::ContractorTitle, 0}, TextAnchor::MiddleCenter,
             FontStyle::Bold);
  MakePicture(panel, {.name = "MoneyIcon", .centre = {52, 540}, .sprite = _art.Mark(MarkKind::Coin, 26.0f)});
  ui->m_MoneyTxt = Label(panel, "Money", {126, 540}, {130, 28}, 20, kSeerGold, TextAnchor::MiddleLeft, FontStyle::Bold);

  // The strip of minion buttons in its window.
  Node* window = MakeElement(panel, {.name = "SliderWindow", .centre = {240, 470}, .size = {440, 88}});
  window->AddComponent<RectMask2D>();
  auto* hit = window->AddComponent<Image>();  // the strip is dragged by its whole window
  hit->m_Color = kSeerClear;
  auto* scroll = window->AddComponent<ScrollRect>();
  scroll->m_Vertical = false;
  Node* strip = MakeElement(window, {.name = "Strip", .centre = {0, 44}, .size = {440, 80}});
  strip->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  strip->SetPivot({0.0f, 0.5f});
  strip->SetAnchoredPosition({0, 0});
  auto* layout = strip->AddComponent<HorizontalLayoutGroup>();
  layout->m_ChildAlignment = TextAnchor::MiddleLeft;
  scroll->m_Content = strip;
  auto* slider = panel->AddComponent<MinionSlider>();
  slider->m_UIPopup = ui;
  slider->m_SliderRect = strip;
  slider->m_SlotHolderRect = window;
  slider->m_SliderLayout = layout;
  slider->m_SliderElement = scroll;
  ui->m_MinionSlider = slider;
  _parts.slider = slider;
  for (int kind = 0; kind < kSummonableMinionTypes; ++kind) {
    Node* b = MakeElement(strip, {.name = "Minion" + std::to_string(kind), .centre = {35, 39}, .size = {70, 78}});
    auto* le = b->AddComponent<LayoutElement>();
    le->m_PreferredWidth = 70.0f;
    le->m_PreferredHeight = 78.0f;
    auto* face = b->AddComponent<Image>();  // the tap target
    face->m_Color = kSeerClear;
    Image* bg = MakePicture(b, {.name = "BG", .centre = {35, 39}, .sprite = MinionButtonBG(_art, false)});
    bg->GetNode()->SetSizeDelta({70, 78});
    Image* icon = MakePicture(b, {.name = "Icon", .centre = {35, 42}, .sprite = MiniMinion(_art, kind)});
    icon->GetNode()->SetSizeDelta({52, 52});
    b->AddComponent<Button>();
    auto* controller = b->AddComponent<MinionButtonController>();
    controller->m_ItemID = static_cast<MinionType>(kind);
    controller->m_SliderControl = slider;
    slider->m_SliderItems.push_back(controller);
    _parts.buttons[static_cast<size_t>(kind)] = controller;
  }

  // The focused kind: picture, name and description.
  Image* picture = MakePicture(panel, {.name = "MinionIcon", .centre = {96, 350}, .sprite = ScaredMinion(_art, 0)});
  picture->GetNode()->SetLocalScale({2.2f, 2.2f, 1.0f});
  ui->m_MinionIcon = picture;
  ui->m_MinionName = Label(panel, "MinionName", {312, 398}, {296, 34}, 24, kSeerLabel, TextAnchor::MiddleLeft, FontStyle::Bold);
  ui->m_MinionDescription = Label(panel, "MinionDesc", {312, 330}, {296, 92}, 16, kSeerCaption, TextAnchor::UpperLeft);
  ui->m_MinionDescription->m_Wrap = true;

  ui->m_SummonTimeHeader = Translated(panel, "SearchTimeHeader", {168, 262}, {260, 26}, 18, kSeerCaption,
                                      {TextKey::ContractorSearchTime, 0}, TextAnchor::MiddleRight);
  ui->m_SummonTime = Label(panel, "SearchTime", {340, 262}, {70, 26}, 20, kSeerLabel, TextAnchor::MiddleLeft, FontStyle::Bold);

  // The per-level table: headings, money given, prayer cost.
  MakePicture(panel, {.name = "Table", .centre = {240, 176}, .sprite = ContractorTablePanel(_art)});
  // The row headings inside the table's left edge, with room for "Coût de la prière" to grow.
  ui->m_DonationsHeader = Translated(panel, "DonationsHeader", {104, 176}, {140, 30}, 14, kSeerCaption,
                                     {TextKey::ContractorDonations, 0}, TextAnchor::MiddleLeft);
  Translated(panel, "PrayerHeader", {104, 140}, {140, 44}, 14, kSeerCaption, {TextKey::ContractorPrayerCost, 0},
             TextAnchor::MiddleLeft);
  for (int level = 0; level < 4; ++level) {
    const float x = 212.0f + 68.0f * static_cast<float>(level);
    ui->m_LevelHeaders.push_back(Label(panel, "Level" + std::to_string(level), {x, 212}, {66, 24}, 15, kSeerGold,
                                       TextAnchor::MiddleCenter, FontStyle::Bold));
    ui->m_CollectUpgrades.push_back(Label(panel, "Collect" + std::to_string(level), {x, 176}, {66, 24}, 16, kSeerLabel));
    // A prayer at level L lifts the minion to L + 1: the top level has no cost.
    if (level < 3) {
      ui->m_FaithUpgrades.push_back(Label(panel, "Faith" + std::to_string(level), {x, 140}, {66, 24}, 16, kSeerLabel));
    }
  }

  // The summon button, or the reason the kind cannot be chosen.
  Node* summon = MakeElement(panel, {.name = "SummonButton", .centre = {240, 62}, .size = kSummonButtonSize});
  auto* summonFace = summon->AddComponent<Image>();
  summonFace->m_Sprite = SummonButton(_art);
  auto* summonButton = summon->AddComponent<Button>();
  summonButton->onClick.Add(Bind<&UIPopup_ContractorPopup::OnSummonClick>(ui));
  ui->m_SummonBtn = summonButton;
  _parts.summonButton = summonButton;
  ui->m_SummonBtnIcon =
      MakePicture(summon, {.name = "Coin", .centre = {42, 30}, .sprite = _art.Mark(MarkKind::Coin, 26.0f)});
  ui->m_SummonBtnCost = Label(summon, "Cost", {104, 30}, {100, 34}, 22, kSeerLabel, TextAnchor::MiddleCenter, FontStyle::Bold);
  ui->m_StatusMessage = Label(panel, "Status", {240, 62}, {420, 40}, 20, kSeerCaption);
}

}  // namespace seerscene

std::optional<SeerParts> BuildSeer(Node* _canvas, Node* _popupLayer, ArtLibrary& _art, UISpriteContainer& _pictures,
                                   const SeerDef& _def) {
  using namespace seerscene;
  std::vector<BoostData> layouts = _def.layouts;
  if (layouts.empty() && !BoostTableLoader::Load(_def.boostTable, layouts)) return std::nullopt;

  SeerParts parts;
  parts.root = MakeElement(_canvas, {.name = "SeerMachine", .centre = {270, 480}, .size = {540, 960}});
  Node* root = parts.root;
  auto* seer = root->AddComponent<SeerContractor>();
  parts.seer = seer;
  seer->m_FuelRechargeCost = _def.fuelRechargeCost;
  seer->m_SearchBoostCooldown = _def.searchBoostCooldown;

  Node* screensBase = MakeElement(root, {.name = "SearchScreensBase", .centre = {270, kScreensY}, .size = {540, 112}});
  seer->m_SearchMonitorBaseAnim = AddAnimatedImage(
      screensBase,
      {{.name = "Off", .frames = {Frame(SearchScreensBase(_art, false), 0.1f)}},
       {.name = "On", .frames = {Frame(SearchScreensBase(_art, true), 0.1f)}}},
      {.sprite = SearchScreensBase(_art, false)});
  Node* monitorsBase = MakeElement(root, {.name = "MonitorsBase", .centre = {270, kMonitorsY}, .size = {540, kSlotMonitorSize.y + 10.0f}});
  seer->m_MonitorsBaseAnim = AddAnimatedImage(
      monitorsBase,
      {{.name = "Off", .frames = {Frame(MonitorsBase(_art, false), 0.1f)}},
       {.name = "On", .frames = {Frame(MonitorsBase(_art, true), 0.1f)}}},
      {.sprite = MonitorsBase(_art, false)});

  seer->m_ContractorSeerAnim = BuildSeerFigure(root, _art);
  BuildDispenser(root, _art, _pictures, *seer, parts);
  seer->m_SMBallAnim = BuildBall(root, _art);
  for (int slot = 0; slot < SeerContractor::m_SimultaneousVisions; ++slot) {
    parts.screens[static_cast<size_t>(slot)] = BuildScreen(root, _art, slot, _def);
    parts.monitors[static_cast<size_t>(slot)] = BuildMonitor(root, _art, slot);
    parts.monitors[static_cast<size_t>(slot)]->m_SeerContractor = seer;
  }
  seer->m_SearchMonitors = parts.screens;
  seer->m_Monitors = parts.monitors;
  parts.boost = BuildBoost(root, _art, std::move(layouts), _def, parts);
  seer->m_SearchBoost = parts.boost;

  _pictures.m_UsableBG = MinionButtonBG(_art, false);
  _pictures.m_SelectedBG = MinionButtonBG(_art, true);
  BuildContractorPopup(_popupLayer, _art, *seer, parts);
  return parts;
}

}  // namespace df
