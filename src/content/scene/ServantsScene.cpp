#include "content/scene/ServantsScene.h"

#include <string>

#include "audience/DragNDropManager.h"
#include "audio/AudioCore.h"
#include "content/scene/AnimTable.h"
#include "content/art/ArtLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/input/PointerBinding.h"
#include "platform/scene/Scene.h"
#include "platform/render/Text.h"
#include "presentation/FeedbackImage.h"
#include "presentation/ImageAnim.h"
#include "presentation/ImagePulse.h"
#include "presentation/Timer.h"
#include "servants/SacrificeMeter.h"
#include "servants/ServantFaith.h"
#include "servants/ServantFear.h"
#include "servants/ServantFortune.h"
#include "servants/ServantPurchaseBtn.h"
#include "servants/Statue.h"
#include "servants/StatuesManager.h"

namespace df {

namespace {

// --- small shapes of this builder (names unique to this file: sources are batched) -------------

Node* MachineElement(Node* _parent, const std::string& _name, Vector2 _centre, Vector2 _size) {
  Node* n = Scene::Current()->CreateNode(_name, _parent, true);
  n->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  n->SetPivot({0.5f, 0.5f});
  n->SetAnchoredPosition(_centre);
  n->SetSizeDelta(_size);
  return n;
}

Image* MachinePicture(Node* _parent, const std::string& _name, Vector2 _centre, Vector2 _size, const Sprite* _sprite,
                      Color _color = Color::White()) {
  Node* n = MachineElement(_parent, _name, _centre, _size);
  auto* image = n->AddComponent<Image>();
  image->m_Sprite = _sprite;
  image->m_Color = _color;
  image->m_RaycastTarget = false;
  return image;
}

Text* MachineLabel(Node* _parent, const std::string& _name, Vector2 _centre, Vector2 _size, int _fontSize,
                   Color _color) {
  Node* n = MachineElement(_parent, _name, _centre, _size);
  auto* text = n->AddComponent<Text>();
  text->m_FontSize = _fontSize;
  text->m_Color = _color;
  text->m_Alignment = TextAnchor::MiddleCenter;
  text->m_FontStyle = FontStyle::Bold;
  return text;
}

struct MachineBurstDef {
  Color color = Color::White();
  const Sprite* sprite = nullptr;
  int count = 14;
  float speedMin = 60.0f;
  float speedMax = 160.0f;
  float lifetime = 0.7f;
  float size = 10.0f;
  float direction = 90.0f;
  float spread = 360.0f;
  Vector2 gravity{0.0f, 0.0f};
  /// Above 0: looping at this rate.
  float rate = 0.0f;
};

ParticleEmitter* MachineBurst(Node* _parent, const std::string& _name, Vector2 _at, const MachineBurstDef& _def) {
  Node* n = MachineElement(_parent, _name, _at, {0.0f, 0.0f});
  auto* e = n->AddComponent<ParticleEmitter>();
  e->m_Sprite = _def.sprite;
  e->m_StartColor = _def.color;
  e->m_ColorOverLifeStart = Color::White();
  e->m_ColorOverLifeEnd = Color(1.0f, 1.0f, 1.0f, 0.0f);
  e->m_Looping = _def.rate > 0.0f;
  e->m_Duration = _def.rate > 0.0f ? 1.0f : 0.1f;
  e->m_Rate = _def.rate;
  e->m_Burst = _def.rate > 0.0f ? 0 : _def.count;
  e->m_SpeedMin = _def.speedMin;
  e->m_SpeedMax = _def.speedMax;
  e->m_LifetimeMin = _def.lifetime * 0.7f;
  e->m_LifetimeMax = _def.lifetime;
  e->m_StartSizeMin = _def.size * 0.6f;
  e->m_StartSizeMax = _def.size;
  e->m_Direction = _def.direction;
  e->m_Spread = _def.spread;
  e->m_Gravity = _def.gravity;
  return e;
}

const Color kHidden = Color(1.0f, 1.0f, 1.0f, 0.0f);
const Color kBronze = Color::Hex(0xb8733a);
const Color kSilver = Color::Hex(0xc9d1d9);
const Color kGold = Color::Hex(0xffd23f);
const Color kBone = Color::Hex(0x9a8f80);

/// An image that is only seen through its animations: the same picture, tinted per state.
ImageAnim* MachineAnimated(Node* _parent, const std::string& _name, Vector2 _centre, Vector2 _size,
                           const Sprite* _sprite, const std::vector<AnimDef>& _anims, Color _color = Color::White()) {
  Node* n = MachineElement(_parent, _name, _centre, _size);
  ImageAnim* anim = AddAnimatedImage(n, _anims, {.sprite = _sprite, .color = _color});
  anim->m_Renderer = n->Get<Image>();
  anim->m_Renderer->m_RaycastTarget = false;
  return anim;
}

/// Shows a state: one frame tinting to _color.
AnimDef Look(const std::string& _name, Color _color, float _seconds = 0.2f) {
  return {.name = _name, .frames = {Frame(nullptr, _seconds).Tint(_color, _color)}};
}

/// The drop icon over a machine: off (hidden) and on (bobbing).
ImageAnim* MakeDropIcon(Node* _machine, ArtLibrary& _art, Vector2 _at) {
  ImageAnim* icon = MachineAnimated(
      _machine, "InteractableIcon", _at, {40.0f, 40.0f}, _art.Mark(MarkKind::Arrow, 40.0f),
      {Look("Off", kHidden),
       {.name = "On",
        .frames = {Frame(nullptr, 0.35f).Move(_at, _at + Vector2{0.0f, 10.0f}, AnimationCurve::EaseInOut()),
                   Frame(nullptr, 0.35f).Move(_at + Vector2{0.0f, 10.0f}, _at, AnimationCurve::EaseInOut())},
        .loop = true,
        .rounds = -1}},
      Color::Hex(0xffe9a8));
  icon->m_Renderer->SetEnabled(false);
  return icon;
}

/// The pulse flash of a machine: a soft glow that is shown only while it pulses.
ImagePulse* MakeMachinePulse(Node* _machine, Vector2 _at, Vector2 _size, Color _color) {
  Image* glow = MachinePicture(_machine, "Pulse", _at, _size, nullptr, _color.WithAlpha(0.35f));
  glow->SetEnabled(false);
  auto* pulse = glow->GetNode()->AddComponent<ImagePulse>();
  pulse->m_Image = glow;
  pulse->m_MinSize = 1.0f;
  pulse->m_MaxSize = 1.15f;
  pulse->m_MinColor = _color.WithAlpha(0.1f);
  pulse->m_MaxColor = _color.WithAlpha(0.45f);
  return pulse;
}

/// The price tag: a background, a coin and the price.
ServantPurchaseBtn* MakePriceTag(Node* _machine, ArtLibrary& _art, Vector2 _at) {
  Node* tag = MachineElement(_machine, "PurchaseBtn", _at, {96.0f, 40.0f});
  auto* btn = tag->AddComponent<ServantPurchaseBtn>();
  Image* bg = tag->AddComponent<Image>();
  bg->m_RaycastTarget = false;
  bg->m_Color = Color::White();
  btn->m_ActiveBG = _art.Draw("PriceTagOn", {96.0f, 40.0f}, [](Painter& _p) {
    _p.FillOutlined(Shape::RoundedRect({2, 2, 92, 36}, 14), Paint::Vertical(2, 38, Color::Hex(0x1b5e20), Color::Hex(0x2e7d32)),
                    Color::Hex(0x10300f), 2.0f);
  });
  btn->m_InactiveBG = _art.Draw("PriceTagOff", {96.0f, 40.0f}, [](Painter& _p) {
    _p.FillOutlined(Shape::RoundedRect({2, 2, 92, 36}, 14), Paint::Vertical(2, 38, Color::Hex(0x383838), Color::Hex(0x555555)),
                    Color::Hex(0x1a1a1a), 2.0f);
  });
  bg->m_Sprite = btn->m_InactiveBG;
  btn->m_Images = {bg, MachinePicture(tag, "Coin", {24.0f, 20.0f}, {26.0f, 26.0f}, _art.Mark(MarkKind::Coin, 26.0f))};
  btn->m_Text = MachineLabel(tag, "Price", {62.0f, 20.0f}, {56.0f, 34.0f}, 20, Color::White());
  btn->Show(false, -1);
  return btn;
}

/// The machine's drop zone: the drag input's bindings (unless the zone already carries them) and
/// the press that buys the machine. The machine opens and closes it.
Button* MakeDropZone(Node* _zone, Servant* _servant, int _servantID) {
  Image* image = _zone->Get<Image>();
  if (image == nullptr) {
    image = _zone->AddComponent<Image>();
    image->m_Color = kHidden;
  }
  image->m_RaycastTarget = false;
  auto* button = _zone->AddComponent<Button>();
  button->m_TargetGraphic = nullptr;
  button->m_Interactable = false;
  button->onClick.Add([_servant] { _servant->OnClick(0); }, _servant);
  if (_zone->Get<PointerBinding>() == nullptr) {
    auto* binding = _zone->AddComponent<PointerBinding>();
    binding->Add(
        PointerEventKind::Enter, [](int _id) { if (DragNDropManager* d = DragNDropManager::Instance()) d->PointerEnter(_id); },
        _servantID, _servant);
    binding->Add(
        PointerEventKind::Exit, [](int _id) { if (DragNDropManager* d = DragNDropManager::Instance()) d->PointerExit(_id); },
        _servantID, _servant);
    binding->Add(
        PointerEventKind::Drop, [](int _id) { if (DragNDropManager* d = DragNDropManager::Instance()) d->EndDrag(_id); },
        _servantID, _servant);
    binding->Add(
        PointerEventKind::Tap, [](int _id) { if (DragNDropManager* d = DragNDropManager::Instance()) d->TapZone(_id); },
        _servantID, _servant);
  }
  return button;
}

/// A radial countdown over a machine.
Timer* MakeMachineTimer(Node* _machine, Vector2 _at) {
  Node* n = MachineElement(_machine, "Timer", _at, {44.0f, 44.0f});
  Image* back = MachinePicture(n, "Back", {22.0f, 22.0f}, {44.0f, 44.0f}, nullptr, Color::Black().WithAlpha(0.55f));
  Image* fill = MachinePicture(n, "Fill", {22.0f, 22.0f}, {40.0f, 40.0f}, nullptr, Color::Hex(0xffcc66));
  fill->m_Type = ImageType::Filled;
  fill->m_FillMethod = FillMethod::Radial360;
  auto* timer = n->AddComponent<Timer>();
  timer->m_Filler = fill;
  timer->m_Visuals = {back};
  timer->m_HideOnAwake = true;
  return timer;
}

// --- the fortune vault ---------------------------------------------------------------------------

ServantFortune* BuildVault(Node* _zone, ArtLibrary& _art, ServantsScene& _out) {
  Node* node = _zone;
  const Vector2 size = node->SizeDelta();
  auto* vault = node->AddComponent<ServantFortune>();
  const Vector2 c{size.x * 0.5f, size.y * 0.5f + 10.0f};
  MachinePicture(node, "Ground", {c.x, 18.0f}, {140.0f, 30.0f}, nullptr, Color::Hex(0x2a1d14, 0.8f));
  vault->m_VaultOutline = MachinePicture(node, "Outline", c, {150.0f, 150.0f}, nullptr, kGold.WithAlpha(0.35f));
  vault->m_VaultOutline->SetEnabled(false);
  vault->m_Anim = MachineAnimated(
      node, "Body", c, {118.0f, 120.0f}, nullptr,
      {{.name = "Standing",
        .frames = {Frame(nullptr, 1.2f).Tint(Color::Hex(0x6b4a2b), Color::Hex(0x6b4a2b)),
                   Frame(nullptr, 0.06f).Rotate({0, 0, 0}, {0, 0, 3}),
                   Frame(nullptr, 0.06f).Rotate({0, 0, 3}, {0, 0, -3}),
                   Frame(nullptr, 0.06f).Rotate({0, 0, -3}, {0, 0, 0})},
        .loop = true,
        .rounds = -1},
       {.name = "Destroyed",
        .frames = {Frame(nullptr, 0.5f).Tint(Color::Hex(0x6b4a2b), Color::Hex(0x241a12)).Rotate({0, 0, 0}, {0, 0, -14})}},
       Look("EmptySite", Color::Hex(0x3a2c22, 0.35f))},
      Color::Hex(0x6b4a2b));
  vault->m_Vault = MachinePicture(node, "Vault", c + Vector2{0.0f, 6.0f}, {64.0f, 64.0f}, _art.Mark(MarkKind::Coin, 64.0f));
  vault->m_InteractableIcon = MakeDropIcon(node, _art, {c.x, size.y + 8.0f});
  vault->m_Pulse = MakeMachinePulse(node, c, {130.0f, 130.0f}, kGold);
  vault->m_PurchaseFX = MachineBurst(node, "PurchaseFX", c, {.color = kGold, .count = 26, .size = 12.0f});
  vault->m_EMP_FX = MachineBurst(node, "EMP_FX", c, {.color = Color::Hex(0x66ccff), .count = 30, .speedMin = 120.0f,
                                                     .speedMax = 260.0f, .lifetime = 0.4f, .size = 6.0f});
  vault->m_CollectFX = MachineBurst(node, "CoinSpill", c + Vector2{0.0f, 30.0f},
                                    {.sprite = _art.Mark(MarkKind::Coin, 16.0f), .count = 10, .speedMin = 80.0f,
                                     .speedMax = 170.0f, .lifetime = 0.9f, .size = 16.0f, .spread = 70.0f,
                                     .gravity = {0.0f, -320.0f}});
  vault->m_Timer = MakeMachineTimer(node, {size.x - 14.0f, size.y - 14.0f});
  vault->m_PurchaseBtn = MakePriceTag(node, _art, {c.x, 26.0f});
  vault->m_DragZoneBtn = MakeDropZone(node, vault, StageServant::kFortune);
  _out.zones[StageServant::kFortune] = node;
  return vault;
}

// --- the faith truck -----------------------------------------------------------------------------

ServantFaith* BuildTruck(Node* _zone, ArtLibrary& _art, ServantsScene& _out) {
  Node* node = _zone;
  const Vector2 size = node->SizeDelta();
  auto* truck = node->AddComponent<ServantFaith>();
  const Vector2 c{size.x * 0.5f, size.y * 0.5f};
  truck->m_FaithBeam = MachineAnimated(
      node, "FaithBeam", {c.x, c.y + 120.0f}, {60.0f, 220.0f}, nullptr,
      {{.name = "Beam",
        .frames = {Frame(nullptr, 0.25f).Tint(Color::Hex(0xfff4b0, 0.0f), Color::Hex(0xfff4b0, 0.8f)),
                   Frame(nullptr, 0.6f).Tint(Color::Hex(0xfff4b0, 0.8f), Color::Hex(0xfff4b0, 0.0f))}}},
      Color::Hex(0xfff4b0, 0.0f));
  for (Image* piece : {MachinePicture(node, "OutlineBody", c + Vector2{0.0f, -10.0f}, {170.0f, 90.0f}, nullptr,
                                      kGold.WithAlpha(0.35f)),
                       MachinePicture(node, "OutlineCab", c + Vector2{0.0f, 40.0f}, {90.0f, 60.0f}, nullptr,
                                      kGold.WithAlpha(0.35f))}) {
    piece->SetEnabled(false);
    truck->m_Outline.push_back(piece);
  }
  const Color wood = Color::Hex(0x5b3a29);
  const std::vector<AnimDef> partAnims = {
      Look("Idling", wood, 0.3f),
      {.name = "Active",
       .frames = {Frame(nullptr, 0.08f).Tint(wood, Color::Hex(0x8a5a3c)).Rotate({0, 0, 0}, {0, 0, 2}),
                  Frame(nullptr, 0.08f).Rotate({0, 0, 2}, {0, 0, -2}), Frame(nullptr, 0.08f).Rotate({0, 0, -2}, {0, 0, 0})},
       .loop = true,
       .rounds = -1},
      {.name = "Die", .frames = {Frame(nullptr, 0.6f).Tint(wood, Color::Hex(0x1c130e)).Rotate({0, 0, 0}, {0, 0, 10})}}};
  Image* body = nullptr;
  for (const auto& [name, at, partSize] :
       std::vector<std::tuple<std::string, Vector2, Vector2>>{{"Wagon", c + Vector2{0.0f, -12.0f}, {160.0f, 70.0f}},
                                                              {"Pulpit", c + Vector2{0.0f, 34.0f}, {80.0f, 40.0f}}}) {
    ImageAnim* part = MachineAnimated(node, name, at, partSize, nullptr, partAnims, wood);
    truck->m_TruckAnimParts.push_back(part);
    truck->m_TruckParts.push_back(part->m_Renderer);
    if (body == nullptr) body = part->m_Renderer;
  }
  for (const float x : {c.x - 50.0f, c.x + 50.0f}) {
    Image* wheel = MachinePicture(node, "Wheel", {x, 22.0f}, {36.0f, 36.0f}, _art.Mark(MarkKind::Star, 36.0f, kBone), kBone);
    truck->m_TruckParts.push_back(wheel);
  }
  const Color flame = Color::Hex(0xff7a1a);
  const std::vector<AnimDef> flameAnims = {
      Look("Out", kHidden),
      {.name = "Burning",
       .frames = {Frame(nullptr, 0.12f).Tint(flame.WithAlpha(0.6f), flame).Scale({1.0f, 0.8f}, {1.0f, 1.25f}),
                  Frame(nullptr, 0.12f).Tint(flame, flame.WithAlpha(0.6f)).Scale({1.0f, 1.25f}, {1.0f, 0.8f})},
       .loop = true,
       .rounds = -1},
      Look("Unused", kHidden),
      {.name = "Dying", .frames = {Frame(nullptr, 0.5f).Tint(flame, kHidden).Scale({1.0f, 1.0f}, {1.0f, 0.2f})}}};
  for (const float x : {c.x - 62.0f, c.x + 62.0f}) {
    truck->m_FlamesAnims.push_back(MachineAnimated(node, "Flame", {x, c.y + 34.0f}, {20.0f, 36.0f},
                                                   _art.Mark(MarkKind::Drop, 36.0f, flame), flameAnims, kHidden));
  }
  const Color robe = Color::Hex(0x6a3d9a);
  const Vector2 priestAt = c + Vector2{0.0f, 66.0f};
  truck->m_PriestAnim = MachineAnimated(
      node, "Priest", priestAt, {34.0f, 48.0f}, nullptr,
      {Look("Idle", robe, 0.3f),
       {.name = "Preach",
        .frames = {Frame(nullptr, 0.2f).Tint(robe, Color::Hex(0xb07ee0)).Move(priestAt, priestAt + Vector2{0.0f, 8.0f}),
                   Frame(nullptr, 0.2f).Tint(Color::Hex(0xb07ee0), robe).Move(priestAt + Vector2{0.0f, 8.0f}, priestAt)},
        .loop = true,
        .rounds = -1},
       Look("Unused", robe),
       Look("Calm", robe, 0.4f),
       {.name = "Defeated", .frames = {Frame(nullptr, 0.5f).Tint(robe, Color::Hex(0x2a1840)).Rotate({0, 0, 0}, {0, 0, 80})}},
       Look("Hidden", kHidden)},
      robe);
  truck->m_InteractableIcon = MakeDropIcon(node, _art, {c.x, size.y + 8.0f});
  truck->m_Pulse = MakeMachinePulse(node, c, {160.0f, 140.0f}, Color::Hex(0xfff4b0));
  truck->m_PurchaseFX = MachineBurst(node, "PurchaseFX", c, {.color = Color::Hex(0xfff4b0), .count = 26, .size = 12.0f});
  truck->m_EMP_FX = MachineBurst(node, "EMP_FX", c, {.color = Color::Hex(0x66ccff), .count = 30, .speedMin = 120.0f,
                                                     .speedMax = 260.0f, .lifetime = 0.4f, .size = 6.0f});
  Node* warning = MachineElement(node, "NotEnoughFaith", c + Vector2{0.0f, 20.0f}, {60.0f, 60.0f});
  truck->m_NotEnoughFaithGroup = warning->AddComponent<CanvasGroup>();
  truck->m_NotEnoughFaithGroup->m_Alpha = 0.0f;
  truck->m_NotEnoughFaithGroup->m_BlocksRaycasts = false;
  MachinePicture(warning, "Faith", {30.0f, 30.0f}, {44.0f, 44.0f}, _art.Mark(MarkKind::Star, 44.0f, Color::Hex(0xfff4b0)));
  truck->m_NotEnoughFaithAnim = MachineAnimated(
      warning, "Cross", {30.0f, 30.0f}, {54.0f, 54.0f}, _art.Mark(MarkKind::Cross, 54.0f),
      {Look("Hidden", kHidden),
       {.name = "Shown",
        .frames = {Frame(nullptr, 0.15f).Scale({0.6f, 0.6f}, {1.2f, 1.2f}).Tint(kHidden, Color::White()),
                   Frame(nullptr, 0.1f).Scale({1.2f, 1.2f}, {1.0f, 1.0f})}}},
      kHidden);
  truck->m_Timer = MakeMachineTimer(node, {size.x - 14.0f, size.y - 14.0f});
  truck->m_PurchaseBtn = MakePriceTag(node, _art, {c.x, 26.0f});
  truck->m_DragZoneBtn = MakeDropZone(node, truck, StageServant::kFaith);
  _out.zones[StageServant::kFaith] = node;
  return truck;
}

// --- the fear guillotine --------------------------------------------------------------------------

ServantFear* BuildGuillotine(Node* _root, Node* _zone, ArtLibrary& _art, const ServantsSceneDef& _def,
                             ServantsScene& _out) {
  Node* node = _zone;
  const Vector2 size = node->SizeDelta();
  auto* fear = node->AddComponent<ServantFear>();
  const Vector2 c{size.x * 0.5f, size.y * 0.5f};
  fear->m_Outline = MachinePicture(node, "Outline", c, {140.0f, 180.0f}, nullptr, Color::Hex(0xc8102e, 0.35f));
  fear->m_Outline->SetEnabled(false);
  fear->m_GuillotineBG = MachinePicture(node, "Frame", c, {100.0f, 170.0f}, nullptr, Color::Hex(0x4b2e1f));
  const Vector2 up{c.x, c.y + 46.0f};
  const Vector2 down{c.x, c.y - 40.0f};
  const Color steel = Color::Hex(0xc9d1d9);
  fear->m_GuillotineAnim = MachineAnimated(
      node, "Blade", up, {84.0f, 30.0f}, nullptr,
      {{.name = "Open", .frames = {Frame(nullptr, 0.2f).Move(up, up).Tint(steel, steel)}},
       {.name = "ClosedForGood", .frames = {Frame(nullptr, 0.25f).Move(up, down, AnimationCurve::EaseInOut()).Tint(steel, Color::Hex(0x8a1020))}},
       Look("Unused", steel),
       {.name = "Reopening", .frames = {Frame(nullptr, 0.6f).Move(down, up, AnimationCurve::EaseInOut()).Tint(steel, steel)}},
       {.name = "NoMachine", .frames = {Frame(nullptr, 0.1f).Move(up, up).Tint(kHidden, kHidden)}},
       {.name = "StrikeFilled",
        .frames = {Frame(nullptr, 0.08f).Move(up, down).Tint(steel, Color::Hex(0xc8102e)),
                   Frame(nullptr, 0.2f).Move(down, up, AnimationCurve::EaseInOut())}},
       {.name = "StrikeEmpty",
        .frames = {Frame(nullptr, 0.08f).Move(up, down).Tint(steel, steel), Frame(nullptr, 0.2f).Move(down, up)}},
       {.name = "BladeReleased", .frames = {Frame(nullptr, 0.1f).Move(up, up + Vector2{0.0f, 8.0f}).Tint(steel, Color::White())}}},
      steel);
  const Color hood = Color::Hex(0x1b1b1b);
  const Vector2 axeman{c.x - 62.0f, 58.0f};
  fear->m_Executioner = MachineAnimated(
      node, "Executioner", axeman, {40.0f, 70.0f}, nullptr,
      {{.name = "AtWork",
        .frames = {Frame(nullptr, 0.5f).Tint(hood, hood).Rotate({0, 0, -4}, {0, 0, 4}, AnimationCurve::EaseInOut()),
                   Frame(nullptr, 0.5f).Rotate({0, 0, 4}, {0, 0, -4}, AnimationCurve::EaseInOut())},
        .loop = true,
        .rounds = -1},
       {.name = "Defeated", .frames = {Frame(nullptr, 0.6f).Tint(hood, Color::Hex(0x3a0a0a)).Rotate({0, 0, 0}, {0, 0, 85})}},
       Look("Absent", kHidden)},
      hood);
  for (const float x : {c.x - 30.0f, c.x + 30.0f}) {
    fear->m_BloodDrops.push_back(MachineBurst(node, "BloodDrops", {x, down.y - 10.0f},
                                              {.color = Color::Hex(0xc8102e), .speedMin = 10.0f, .speedMax = 30.0f,
                                               .lifetime = 1.2f, .size = 5.0f, .direction = 270.0f, .spread = 10.0f,
                                               .gravity = {0.0f, -120.0f}, .rate = 1.5f}));
  }
  fear->m_InteractableIcon = MakeDropIcon(node, _art, {c.x, size.y + 8.0f});
  fear->m_Pulse = MakeMachinePulse(node, c, {130.0f, 170.0f}, Color::Hex(0xc8102e));
  fear->m_PurchaseFX = MachineBurst(node, "PurchaseFX", c, {.color = Color::Hex(0xc8102e), .count = 26, .size = 12.0f});
  fear->m_EMP_FX = MachineBurst(node, "EMP_FX", c, {.color = Color::Hex(0x66ccff), .count = 30, .speedMin = 120.0f,
                                                   .speedMax = 260.0f, .lifetime = 0.4f, .size = 6.0f});
  fear->m_Timer = MakeMachineTimer(node, {size.x - 14.0f, size.y - 14.0f});
  fear->m_PurchaseBtn = MakePriceTag(node, _art, {c.x, 26.0f});
  fear->m_DragZoneBtn = MakeDropZone(node, fear, StageServant::kFear);

  // The souls: one flight per requirement row (ids 0..4) and one for the waste (id 5).
  Node* souls = MachineElement(_root, "FeedbackSoul", {0.0f, 0.0f}, {0.0f, 0.0f});
  souls->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  souls->SetPivot({0.0f, 0.0f});
  auto* feedback = souls->AddComponent<FeedbackImage>();
  feedback->m_Frequency = 0.12f;
  const Vector2 from = node->AnchoredPosition() + Vector2{0.0f, -20.0f};
  std::vector<AnimDef> flights;
  for (int i = 0; i < 5; ++i) {
    const Node* target = _def.soulTargets[static_cast<size_t>(i)];
    Frame flight = Frame(nullptr, 0.8f).Tint(Color::Hex(0xffc2c2), Color::Hex(0xff4d4d, 0.8f));
    if (target != nullptr) {
      flight.MoveBetween(node, target, AnimationCurve::EaseInOut());
    } else {
      flight.Move(from, {150.0f + 60.0f * static_cast<float>(i), 900.0f}, AnimationCurve::EaseInOut());
    }
    flights.push_back({.name = "ToRow" + std::to_string(i), .frames = {flight}});
  }
  Frame waste = Frame(nullptr, 0.8f).Tint(Color::Hex(0x9a8f80), kHidden);
  if (_def.wasteTarget != nullptr) {
    waste.MoveBetween(node, _def.wasteTarget, AnimationCurve::EaseInOut());
  } else {
    waste.Move(from, from + Vector2{60.0f, 260.0f}, AnimationCurve::EaseInOut());
  }
  flights.push_back({.name = "Waste", .frames = {waste}});
  for (int i = 0; i < 12; ++i) {
    Node* soul = MachineElement(souls, "Soul", from, {26.0f, 26.0f});
    ImageAnim* particle = AddAnimatedImage(soul, flights,
                                           {.sprite = _art.Mark(MarkKind::Skull, 26.0f), .color = kHidden,
                                            .disposable = true, .anchoredMoves = true});
    particle->m_Renderer = soul->Get<Image>();
    particle->m_Renderer->m_RaycastTarget = false;
    particle->m_Renderer->SetEnabled(false);
    feedback->m_Particles.push_back(particle);
  }
  fear->m_FeedbackSoul = feedback;
  _out.zones[StageServant::kFear] = node;
  return fear;
}

// --- the sacrifice meter -------------------------------------------------------------------------

SacrificeMeter* BuildMeter(Node* _root, ArtLibrary& _art, ServantFear* _fear, ServantsScene& _out) {
  const int slots = StatueTableLoader::kMaxFearCapacity;
  const float height = 11.0f + 22.0f * static_cast<float>(slots) + 20.0f;
  // Beside the guillotine, on its right.
  const Node* zone = _fear->GetNode();
  const Vector2 at{zone->AnchoredPosition().x + zone->SizeDelta().x * 0.5f + 18.0f,
                   zone->AnchoredPosition().y - zone->SizeDelta().y * 0.5f + height * 0.5f + 20.0f};
  Node* node = MachineElement(_root, "SacrificeMeter", at, {36.0f, height});
  auto* meter = node->AddComponent<SacrificeMeter>();
  meter->m_Target = _fear;
  Node* group = MachineElement(node, "Gauge", {20.0f, height * 0.5f}, {40.0f, height});
  meter->m_CanvasGroup = group->AddComponent<CanvasGroup>();
  meter->m_CanvasGroup->m_Alpha = 0.0f;
  meter->m_BackgroundBottom = MachinePicture(group, "Bottom", {20.0f, 6.0f}, {36.0f, 12.0f}, nullptr, Color::Hex(0x3b0d0d));
  // The gauge body grows upwards from the bottom with the capacity.
  Image* body = MachinePicture(group, "Body", {20.0f, 0.0f}, {30.0f, 11.0f + 22.0f * 3.0f}, nullptr, Color::Hex(0x2a0a0a, 0.9f));
  body->GetNode()->SetPivot({0.5f, 0.0f});
  meter->m_Background = body;
  meter->m_BackgroundRecT = body->GetNode();
  const Color face = Color::Hex(0xffd0a0);
  const std::vector<AnimDef> faceAnims = {Look("Hide", kHidden, 0.1f), Look("Face", face, 0.1f),
                                          {.name = "Skull",
                                           .frames = {Frame(nullptr, 0.1f).Tint(Color::Hex(0xc8102e), Color::White()).Scale({1.4f, 1.4f}, {1.0f, 1.0f})}},
                                          Look("Broken", Color::Hex(0x66ccff), 0.1f)};
  for (int i = 0; i < slots; ++i) {
    const Vector2 slotAt{18.0f, 11.0f + 22.0f * (static_cast<float>(i) + 0.5f)};
    meter->m_Slots.push_back(MachinePicture(group, "Slot" + std::to_string(i), slotAt, {24.0f, 20.0f}, nullptr, Color::Hex(0x5a1a1a)));
    ImageAnim* f = MachineAnimated(group, "Face" + std::to_string(i), slotAt, {18.0f, 18.0f}, _art.Mark(MarkKind::Skull, 18.0f),
                                   faceAnims, kHidden);
    meter->m_Faces.push_back(f);
  }
  meter->m_MarkerRectT = MachinePicture(group, "Marker", {20.0f, 11.0f + 22.0f * 3.0f + 7.0f}, {38.0f, 6.0f}, nullptr, kGold)->GetNode();
  meter->m_MarkerRectT->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  meter->m_MarkerRectT->SetAnchoredPosition({0.0f, 11.0f + 22.0f * 3.0f + 7.0f});
  // The trigger: the icon on top of the gauge, a button.
  Node* trigger = MachineElement(node, "Trigger", {20.0f, height - 4.0f}, {44.0f, 44.0f});
  meter->m_IconAnim = AddAnimatedImage(
      trigger,
      {{.name = "Ready",
        .frames = {Frame(nullptr, 0.4f).Tint(Color::White(), Color::Hex(0xff8080)),
                   Frame(nullptr, 0.4f).Tint(Color::Hex(0xff8080), Color::White())},
        .loop = true,
        .rounds = -1},
       Look("Empty", Color::Hex(0x777777))},
      {.sprite = _art.Mark(MarkKind::Skull, 44.0f)});
  meter->m_Icon = trigger->Get<Image>();
  meter->m_IconAnim->m_Renderer = meter->m_Icon;
  auto* button = trigger->AddComponent<Button>();
  button->m_Interactable = false;
  meter->m_Icon->m_RaycastTarget = false;
  button->onClick.Add([_fear] { _fear->OnClick(1); }, _fear);
  meter->m_Buttons = {button};
  _out.meterButtons = {trigger};
  return meter;
}

// --- the statues -----------------------------------------------------------------------------------

Statue* BuildStatue(Node* _root, ArtLibrary& _art, int _index, Vector2 _at, Servant* _servant, const StatueData& _data,
                    StatuesManager* _manager, ServantsScene& _out) {
  static constexpr const char* kNames[3] = {"StatueFortune", "StatueFaith", "StatueFear"};
  static constexpr SFXID kSounds[3] = {SFXID::FORTUNE_LEVELUP, SFXID::FAITH_LEVELUP, SFXID::FEAR_LEVELUP};
  const Color kTint[3] = {kGold, Color::Hex(0xfff4b0), Color::Hex(0xff5c5c)};
  Node* node = MachineElement(_root, kNames[_index], _at, {50.0f, 50.0f});
  auto* statue = node->AddComponent<Statue>();
  statue->m_SliderEnum = kSounds[_index];
  statue->m_Servant = _servant;
  statue->m_StatueData = _data;
  Image* glow = MachinePicture(node, "Glow", {25.0f, 25.0f}, {56.0f, 56.0f}, nullptr, kTint[_index].WithAlpha(0.0f));
  statue->m_BrightAnim = {AddAnimatedImage(
      glow->GetNode(),
      {{.name = "Flash",
        .frames = {Frame(nullptr, 0.15f).Tint(kTint[_index].WithAlpha(0.0f), kTint[_index].WithAlpha(0.9f)).Scale({1, 1}, {1.4f, 1.4f}),
                   Frame(nullptr, 0.35f).Tint(kTint[_index].WithAlpha(0.9f), kTint[_index].WithAlpha(0.0f)).Scale({1.4f, 1.4f}, {1, 1})}}},
      {.color = kTint[_index].WithAlpha(0.0f)})};
  // The statue grows and changes metal with its level.
  const Color stone = Color::Hex(0x5e5a55);
  const std::vector<AnimDef> levels = {
      {.name = "Level0", .frames = {Frame(nullptr, 0.2f).Tint(stone.WithAlpha(0.5f), stone.WithAlpha(0.5f)).Scale({0.8f, 0.8f}, {0.8f, 0.8f})}},
      {.name = "Level1", .frames = {Frame(nullptr, 0.2f).Tint(kBronze, kBronze).Scale({0.9f, 0.9f}, {0.9f, 0.9f})}},
      {.name = "Level2", .frames = {Frame(nullptr, 0.2f).Tint(kSilver, kSilver).Scale({1.0f, 1.0f}, {1.0f, 1.0f})}},
      {.name = "Level3", .frames = {Frame(nullptr, 0.2f).Tint(kGold, kGold).Scale({1.1f, 1.1f}, {1.1f, 1.1f})}}};
  const Sprite* normal = _art.Mark(MarkKind::Star, 64.0f, Color::Hex(0xdddddd));
  const Sprite* affordable = _art.Mark(MarkKind::Star, 64.0f, Color::Hex(0xffffff));
  statue->m_StatueAnim = MachineAnimated(node, "Figure", {25.0f, 25.0f}, {44.0f, 44.0f}, normal, levels, stone);
  auto* button = node->AddComponent<Button>();
  auto* hit = node->AddComponent<Image>();
  hit->m_Color = kHidden;
  button->m_Interactable = false;
  button->onClick.Add([statue] { statue->OnClick(); }, statue);
  _manager->m_StatueButtons.push_back(button);
  _out.statueButtons[static_cast<size_t>(_index)] = node;

  auto* pulse = glow->GetNode()->AddComponent<ImagePulse>();
  pulse->m_Image = glow;
  pulse->m_MinSize = 1.0f;
  pulse->m_MaxSize = 1.2f;
  pulse->m_PulseDuration = 0.7f;
  pulse->m_MinColor = kTint[_index].WithAlpha(0.0f);
  pulse->m_MaxColor = kTint[_index].WithAlpha(0.6f);
  _manager->m_StatuePulses.push_back(pulse);
  _manager->m_StatuesControlSprite.push_back({statue->m_StatueAnim->m_Renderer, {normal, affordable}});

  // The price display beside the statue: the level pips, a frame and the price.
  Node* display = MachineElement(node, "Display", {100.0f, 25.0f}, {90.0f, 28.0f});
  auto* ui = display->AddComponent<StatueUI>();
  const Sprite* frameOff = _art.Draw("StatuePriceOff", {70.0f, 26.0f}, [](Painter& _p) {
    _p.FillOutlined(Shape::RoundedRect({1, 1, 68, 24}, 10), Paint::Solid(Color::Hex(0x2b2b2b, 0.9f)), Color::Hex(0x111111), 1.5f);
  });
  const Sprite* frameOn = _art.Draw("StatuePriceOn", {70.0f, 26.0f}, [](Painter& _p) {
    _p.FillOutlined(Shape::RoundedRect({1, 1, 68, 24}, 10), Paint::Solid(Color::Hex(0x2f7d32, 0.95f)), Color::Hex(0x10300f), 1.5f);
  });
  Image* frame = MachinePicture(display, "Frame", {52.0f, 14.0f}, {70.0f, 26.0f}, frameOff);
  ui->m_DataContainers = {frame, MachinePicture(display, "Coin", {28.0f, 14.0f}, {18.0f, 18.0f}, _art.Mark(MarkKind::Coin, 18.0f))};
  ui->m_TxtCtrl = MachineLabel(display, "Price", {60.0f, 14.0f}, {50.0f, 24.0f}, 16, Color::White());
  ui->m_IconAnim = MachineAnimated(display, "Level", {8.0f, 14.0f}, {20.0f, 20.0f}, _art.Mark(MarkKind::Star, 20.0f, kGold),
                                   {Look("Level0", kHidden, 0.1f), Look("Level1", kBronze, 0.1f), Look("Level2", kSilver, 0.1f),
                                    Look("Level3", kGold, 0.1f)},
                                   kHidden);
  statue->m_UI = ui;
  _manager->m_StatuesUIControlSprite.push_back({frame, {frameOff, frameOn}});
  return statue;
}

}  // namespace

ServantsScene BuildServants(Node* _stage, ArtLibrary& _art, const ServantsSceneDef& _def) {
  ServantsScene out;
  Node* root = MachineElement(_stage, "Servants", {270.0f, 480.0f}, {540.0f, 960.0f});
  out.root = root;
  // Without the stage's drop zones the machines stand in zones of their own, where the stage
  // would put them.
  static constexpr const char* kZoneNames[3] = {"FortuneVaultZone", "FaithTruckZone", "FearGuillotineZone"};
  const Vector2 kCentres[3] = {{90.0f, 150.0f}, {450.0f, 150.0f}, {255.0f, 150.0f}};
  std::array<Node*, 3> zones = _def.zones;
  for (int i = 0; i < 3; ++i) {
    if (zones[static_cast<size_t>(i)] == nullptr) {
      zones[static_cast<size_t>(i)] = MachineElement(root, kZoneNames[i], kCentres[i], {160.0f, 210.0f});
    }
  }
  // The statues manager first: the machines read their prices from it when a stage is set up.
  out.statues = root->AddComponent<StatuesManager>();
  out.fortune = BuildVault(zones[0], _art, out);
  out.faith = BuildTruck(zones[1], _art, out);
  out.fear = BuildGuillotine(root, zones[2], _art, _def, out);
  out.meter = BuildMeter(root, _art, out.fear, out);
  Servant* servants[3] = {out.fortune, out.faith, out.fear};
  for (int i = 0; i < 3; ++i) {
    // Each statue stands below its machine, with its price to its right.
    const Node* zone = zones[static_cast<size_t>(i)];
    const Vector2 at{zone->AnchoredPosition().x - 36.0f, 26.0f};
    out.statues->m_Statues.push_back(BuildStatue(root, _art, i, at, servants[i], _def.statues[static_cast<size_t>(i)],
                                                 out.statues, out));
  }
  return out;
}

}  // namespace df
