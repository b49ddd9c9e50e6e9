#include "content/scene/ServantsScene.h"

#include <string>

#include "audience/DragNDropManager.h"
#include "audio/AudioCore.h"
#include "content/art/ArtLibrary.h"
#include "content/art/MachineArt.h"
#include "content/scene/AnimTable.h"
#include "content/scene/SceneParts.h"
#include "platform/input/PointerBinding.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Text.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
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
  ParticleEmitter* e = MakeBurst(_parent, _name, _at,
                                 {.sprite = _def.sprite,
                                  .color = _def.color,
                                  .count = _def.count,
                                  .speedMin = _def.speedMin,
                                  .speedMax = _def.speedMax,
                                  .lifetime = _def.lifetime,
                                  .size = _def.size,
                                  .direction = _def.direction,
                                  .spread = _def.spread,
                                  .gravity = _def.gravity,
                                  .rate = _def.rate});
  // The machines' sparks vary more in size than the stage's bursts.
  e->m_StartSizeMin = _def.size * 0.6f;
  return e;
}

// White without alpha, so a tint running from here to white changes only the opacity and never
// passes through a darker shade.
const Color kHidden = Color(1.0f, 1.0f, 1.0f, 0.0f);
const Color kGold = Color::Hex(0xffd23f);

/// An image that is only seen through its animations: the same picture, tinted per state.
ImageAnim* MachineAnimated(Node* _parent, const std::string& _name, Vector2 _centre, Vector2 _size,
                           const Sprite* _sprite, const std::vector<AnimDef>& _anims, Color _color = Color::White()) {
  Node* n = MakeElement(_parent, {.name = _name, .centre = _centre, .size = _size});
  ImageAnim* anim = AddAnimatedImage(n, _anims, {.sprite = _sprite, .color = _color});
  anim->m_Renderer = n->Get<Image>();
  anim->m_Renderer->m_RaycastTarget = false;
  return anim;
}

/// Frames showing each picture for the same time.
std::vector<SAnimGoal> Pictures(const std::vector<const Sprite*>& _sprites, float _duration) {
  std::vector<SAnimGoal> frames;
  // Every frame states a full white tint. Without it, a picture played after a hidden state could
  // keep that state's transparency.
  for (const Sprite* sprite : _sprites) frames.push_back(Frame(sprite, _duration).Tint(Color::White(), Color::White()));
  return frames;
}

/// A looping animation of these pictures.
AnimDef Loop(const std::string& _name, const std::vector<const Sprite*>& _sprites, float _duration) {
  return {.name = _name, .frames = Pictures(_sprites, _duration), .loop = true, .rounds = -1};
}

/// A still picture as an animation.
AnimDef Still(const std::string& _name, const Sprite* _sprite, float _seconds = 0.2f) {
  return {.name = _name, .frames = {Frame(_sprite, _seconds).Tint(Color::White(), Color::White())}};
}

/// The drop icon over a machine: off (hidden) and on (bright, bobbing).
ImageAnim* MakeDropIcon(Node* _machine, ArtLibrary& _art, int _servantID, Vector2 _at) {
  // The bob's end points are positions built from _at, not offsets. It rises 10 units in 0.35 s
  // and returns in another 0.35 s, so the loop ends where it began and does not jump.
  const Sprite* on = MachineDropIcon(_art, _servantID, true);
  ImageAnim* icon = MachineAnimated(
      _machine, "InteractableIcon", _at, {46.0f, 46.0f}, on,
      {{.name = "Off", .frames = {Frame(MachineDropIcon(_art, _servantID, false), 0.1f).Tint(kHidden, kHidden)}},
       {.name = "On",
        .frames = {Frame(on, 0.35f).Tint(Color::White(), Color::White()).Move(_at, _at + Vector2{0.0f, 10.0f}, AnimationCurve::EaseInOut()),
                   Frame(on, 0.35f).Move(_at + Vector2{0.0f, 10.0f}, _at, AnimationCurve::EaseInOut())},
        .loop = true,
        .rounds = -1}},
      kHidden);
  // The icon is both transparent and disabled at first, so playing "On" is not enough to show it:
  // the renderer has to be enabled too.
  icon->m_Renderer->SetEnabled(false);
  return icon;
}

/// The pulse flash of a machine: its glowing outline, shown only while it pulses.
ImagePulse* MakeMachinePulse(Node* _machine, ArtLibrary& _art, int _servantID, Vector2 _at, Vector2 _size) {
  Image* glow = MakePicture(_machine, {.name = "Pulse",
                                       .centre = _at,
                                       .sprite = MachineOutline(_art, _servantID),
                                       .size = _size,
                                       .color = Color::White().WithAlpha(0.6f)});
  glow->SetEnabled(false);
  auto* pulse = glow->GetNode()->AddComponent<ImagePulse>();
  pulse->m_Image = glow;
  pulse->m_MinSize = 1.0f;
  pulse->m_MaxSize = 1.08f;
  pulse->m_MinColor = Color::White().WithAlpha(0.0f);
  pulse->m_MaxColor = Color::White().WithAlpha(0.8f);
  return pulse;
}

/// The price tag: its plate (bright when affordable, dark with a padlock when not) and the price.
ServantPurchaseBtn* MakePriceTag(Node* _machine, ArtLibrary& _art, Vector2 _at) {
  const Vector2 size{110.0f, 40.0f};
  Node* tag = MakeElement(_machine, {.name = "PurchaseBtn", .centre = _at, .size = size});
  auto* btn = tag->AddComponent<ServantPurchaseBtn>();
  Image* bg = tag->AddComponent<Image>();
  bg->m_RaycastTarget = false;
  btn->m_ActiveBG = PriceTag(_art, true);
  btn->m_InactiveBG = PriceTag(_art, false);
  bg->m_Sprite = btn->m_InactiveBG;
  btn->m_Images = {bg};
  btn->m_Text = MakeLabel(tag, {.name = "Price",
                                .centre = {size.x * 0.64f, size.y * 0.5f},
                                .size = {size.x * 0.62f, size.y - 6.0f},
                                .fontSize = 20,
                                .color = Color::Hex(0xfff6e0),
                                .style = FontStyle::Bold});
  btn->Show(false, -1);
  return btn;
}

/// The machine's drop zone: the drag input's bindings (unless the zone already carries them) and
/// the press that buys the machine. The machine opens and closes it.
Button* MakeDropZone(Node* _zone, Servant* _servant, int _servantID) {
  // A zone that already has an image keeps it with its colour; only a bare zone gets an invisible
  // one, which gives the pointer an area to hit.
  Image* image = _zone->Get<Image>();
  if (image == nullptr) {
    image = _zone->AddComponent<Image>();
    image->m_Color = kHidden;
  }
  // The zone starts closed in two ways: its image takes no pointer hits and its button is not
  // interactable. Opening it means changing both.
  image->m_RaycastTarget = false;
  auto* button = _zone->AddComponent<Button>();
  button->m_TargetGraphic = nullptr;
  button->m_Interactable = false;
  // Argument 0 tells the servant that the machine itself was pressed; the guillotine's trigger
  // uses 1. The lambda holds a bare pointer, so the servant must live as long as this listener can
  // be called.
  button->onClick.Add([_servant] { _servant->OnClick(0); }, _servant);
  // A zone that arrives with a PointerBinding keeps it as it is. Adding a second set would report
  // each enter, exit, drop and tap to the drag manager twice.
  if (_zone->Get<PointerBinding>() == nullptr) {
    auto* binding = _zone->AddComponent<PointerBinding>();
    // The manager is looked up at each event and not when the zone is built, so it may be created
    // later, and events that come while there is none are ignored.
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

/// A radial countdown over a machine: the dark track and the bright ring filling over it.
Timer* MakeMachineTimer(Node* _machine, ArtLibrary& _art, Vector2 _at) {
  Node* n = MakeElement(_machine, {.name = "Timer", .centre = _at, .size = {54.0f, 54.0f}});
  Image* shade = MakePicture(
      n, {.name = "Overlay", .centre = {27.0f, 27.0f}, .sprite = CooldownOverlay(_art), .size = {54.0f, 54.0f}});
  Image* back = MakePicture(
      n, {.name = "Track", .centre = {27.0f, 27.0f}, .sprite = CooldownRing(_art, false), .size = {50.0f, 50.0f}});
  Image* fill = MakePicture(
      n, {.name = "Fill", .centre = {27.0f, 27.0f}, .sprite = CooldownRing(_art, true), .size = {50.0f, 50.0f}});
  fill->m_Type = ImageType::Filled;
  fill->m_FillMethod = FillMethod::Radial360;
  auto* timer = n->AddComponent<Timer>();
  timer->m_Filler = fill;
  timer->m_Visuals = {shade, back};
  timer->m_HideOnAwake = true;
  return timer;
}

// --- the fortune vault ---------------------------------------------------------------------------

/// A machine's picture area inside its zone: 136 wide, in the proportions of its pictures.
Vector2 MachineArea(int _servantID) {
  // The width is fixed and the height follows the picture's proportions. A picture of 200 by 250
  // would give an area of 136 by 170, so a tall picture reaches further down into the zone.
  const Vector2 full = MachineSize(_servantID);
  return {136.0f, 136.0f * full.y / full.x};
}

ServantFortune* BuildVault(Node* _zone, ArtLibrary& _art, ServantsScene& _out) {
  Node* node = _zone;
  const Vector2 size = node->SizeDelta();
  auto* vault = node->AddComponent<ServantFortune>();
  const Vector2 area = MachineArea(0);
  const Vector2 c{size.x * 0.5f, size.y - area.y * 0.5f - 6.0f};
  // Standing, with a rattle now and then; destroyed at a defeat; the bare site while not bought.
  std::vector<SAnimGoal> standing = Pictures(VaultFrames(_art, VaultPose::Standing), 0.5f);
  for (int i = 0; i < 2; ++i) {
    for (const SAnimGoal& g : Pictures(VaultFrames(_art, VaultPose::Shaking), 0.07f)) standing.push_back(g);
  }
  vault->m_Anim = MachineAnimated(
      node, "Body", c, area, MachineSite(_art, 0),
      {{.name = "Standing", .frames = standing, .loop = true, .rounds = -1},
       {.name = "Destroyed", .frames = Pictures(VaultFrames(_art, VaultPose::Destroyed), 0.5f)},
       Still("EmptySite", MachineSite(_art, 0))});
  vault->m_Vault = MakePicture(node, {.name = "CoinHeap",
                                      .centre = {c.x + 8.0f, c.y - area.y * 0.5f + 16.0f},
                                      .sprite = VaultCoinHeap(_art),
                                      .size = {80.0f, 32.0f}});
  vault->m_VaultOutline =
      MakePicture(node, {.name = "Outline", .centre = c, .sprite = MachineOutline(_art, 0), .size = area});
  vault->m_VaultOutline->SetEnabled(false);
  vault->m_InteractableIcon = MakeDropIcon(node, _art, 0, {c.x, size.y + 14.0f});
  vault->m_Pulse = MakeMachinePulse(node, _art, 0, c, area);
  vault->m_PurchaseFX = MachineBurst(node, "PurchaseFX", c, {.color = kGold, .count = 26, .size = 12.0f});
  vault->m_EMP_FX = MachineBurst(node, "EMP_FX", c, {.color = Color::Hex(0x66ccff), .count = 30, .speedMin = 120.0f,
                                                     .speedMax = 260.0f, .lifetime = 0.4f, .size = 6.0f});
  vault->m_CollectFX = MachineBurst(node, "CoinSpill", {c.x, c.y + 10.0f},
                                    {.sprite = VaultCoin(_art, 0), .count = 12, .speedMin = 90.0f, .speedMax = 190.0f,
                                     .lifetime = 0.9f, .size = 18.0f, .spread = 80.0f, .gravity = {0.0f, -360.0f}});
  vault->m_Timer = MakeMachineTimer(node, _art, {size.x - 24.0f, size.y - 24.0f});
  vault->m_PurchaseBtn = MakePriceTag(node, _art, {c.x, 30.0f});
  vault->m_DragZoneBtn = MakeDropZone(node, vault, ServantIds::kFortune);
  _out.zones[ServantIds::kFortune] = node;
  return vault;
}

// --- the faith truck -----------------------------------------------------------------------------

ServantFaith* BuildTruck(Node* _zone, ArtLibrary& _art, ServantsScene& _out) {
  Node* node = _zone;
  const Vector2 size = node->SizeDelta();
  auto* truck = node->AddComponent<ServantFaith>();
  const Vector2 area = MachineArea(1);
  const Vector2 c{size.x * 0.5f, size.y - area.y * 0.5f - 6.0f};
  const float k = area.x / MachineSize(1).x;  // picture units to element units
  const Vector2 corner{c.x - area.x * 0.5f, c.y - area.y * 0.5f};
  truck->m_FaithBeam = MachineAnimated(
      node, "FaithBeam", {c.x, c.y + 150.0f}, {110.0f, 300.0f}, FaithBeam(_art),
      {{.name = "Beam",
        .frames = {Frame(nullptr, 0.25f).Tint(kHidden, Color::White()), Frame(nullptr, 0.9f).Tint(Color::White(), Color::White()),
                   Frame(nullptr, 0.5f).Tint(Color::White(), kHidden)}}},
      kHidden);
  ImageAnim* body = MachineAnimated(node, "Truck", c, area, TruckFrames(_art, TruckPose::Idle)[0],
                                    {Loop("Idle", TruckFrames(_art, TruckPose::Idle), 0.15f),
                                     Loop("Active", TruckFrames(_art, TruckPose::Active), 0.12f),
                                     {.name = "Dead", .frames = Pictures(TruckFrames(_art, TruckPose::Dead), 0.5f)}});
  truck->m_TruckAnimParts = {body};
  truck->m_TruckParts = {body->m_Renderer};
  Image* outline = MakePicture(node, {.name = "Outline", .centre = c, .sprite = MachineOutline(_art, 1), .size = area});
  outline->SetEnabled(false);
  truck->m_Outline = {outline};
  const std::vector<const Sprite*> small = TruckFlameFrames(_art, false);
  const std::vector<const Sprite*> big = TruckFlameFrames(_art, true);
  const Vector2 flameSize = Vector2{28.0f, 44.0f} * k;
  for (int i = 0; i < 2; ++i) {
    const Vector2 spot = corner + TruckFlameSpot(i) * k;
    std::vector<SAnimGoal> dying = Pictures(small, 0.12f);
    dying.push_back(Frame(small[0], 0.3f).Tint(Color::White(), kHidden));
    truck->m_FlamesAnims.push_back(MachineAnimated(node, "Flame" + std::to_string(i), {spot.x, spot.y + flameSize.y * 0.5f},
                                                   flameSize, small[0],
                                                   {{.name = "Out", .frames = {Frame(nullptr, 0.1f).Tint(kHidden, kHidden)}},
                                                    Loop("Roaring", big, 0.08f), Loop("Burning", small, 0.12f),
                                                    {.name = "Dying", .frames = dying}},
                                                   kHidden));
  }
  const Vector2 feet = corner + TruckPriestSpot() * k;
  const Vector2 priestSize = Vector2{64.0f, 84.0f} * k;
  truck->m_PriestAnim = MachineAnimated(
      node, "Priest", {feet.x, feet.y + priestSize.y * 0.5f}, priestSize, PriestFrames(_art, PriestPose::Idle)[0],
      {Loop("Idle", PriestFrames(_art, PriestPose::Idle), 0.4f), Loop("Preach", PriestFrames(_art, PriestPose::Preach), 0.14f),
       Still("Unused", PriestFrames(_art, PriestPose::Idle)[0]),
       {.name = "Calm", .frames = Pictures(PriestFrames(_art, PriestPose::Calm), 0.3f)},
       {.name = "Die", .frames = Pictures(PriestFrames(_art, PriestPose::Die), 0.3f)},
       {.name = "Hidden", .frames = {Frame(nullptr, 0.1f).Tint(kHidden, kHidden)}}});
  truck->m_InteractableIcon = MakeDropIcon(node, _art, 1, {c.x, size.y + 14.0f});
  truck->m_Pulse = MakeMachinePulse(node, _art, 1, c, area);
  truck->m_PurchaseFX = MachineBurst(node, "PurchaseFX", c, {.color = Color::Hex(0xfff4b0), .count = 26, .size = 12.0f});
  truck->m_EMP_FX = MachineBurst(node, "EMP_FX", c, {.color = Color::Hex(0x66ccff), .count = 30, .speedMin = 120.0f,
                                                     .speedMax = 260.0f, .lifetime = 0.4f, .size = 6.0f});
  Node* warning = MakeElement(node, {.name = "NotEnoughFaith", .centre = {c.x, c.y + 20.0f}, .size = {64.0f, 64.0f}});
  truck->m_NotEnoughFaithGroup = warning->AddComponent<CanvasGroup>();
  truck->m_NotEnoughFaithGroup->m_Alpha = 0.0f;
  truck->m_NotEnoughFaithGroup->m_BlocksRaycasts = false;
  truck->m_NotEnoughFaithAnim = MachineAnimated(
      warning, "Sign", {32.0f, 32.0f}, {64.0f, 64.0f}, NotEnoughFaithSign(_art),
      {{.name = "Hidden", .frames = {Frame(nullptr, 0.1f).Tint(kHidden, kHidden)}},
       {.name = "Shown",
        .frames = {Frame(nullptr, 0.15f).Scale({0.6f, 0.6f}, {1.2f, 1.2f}).Tint(kHidden, Color::White()),
                   Frame(nullptr, 0.1f).Scale({1.2f, 1.2f}, {1.0f, 1.0f})}}},
      kHidden);
  truck->m_Timer = MakeMachineTimer(node, _art, {size.x - 24.0f, size.y - 24.0f});
  truck->m_PurchaseBtn = MakePriceTag(node, _art, {c.x, 30.0f});
  truck->m_DragZoneBtn = MakeDropZone(node, truck, ServantIds::kFaith);
  _out.zones[ServantIds::kFaith] = node;
  return truck;
}

// --- the fear guillotine --------------------------------------------------------------------------

ServantFear* BuildGuillotine(Node* _root, Node* _zone, ArtLibrary& _art, const ServantsSceneDef& _def,
                             ServantsScene& _out) {
  Node* node = _zone;
  const Vector2 size = node->SizeDelta();
  auto* fear = node->AddComponent<ServantFear>();
  const Vector2 area = MachineArea(2);
  const Vector2 c{size.x * 0.5f + 8.0f, size.y - area.y * 0.5f - 4.0f};
  fear->m_GuillotineBG = MakePicture(node, {.name = "Shadow",
                                            .centre = {c.x, c.y - area.y * 0.5f + 10.0f},
                                            .sprite = nullptr,
                                            .size = {area.x * 0.8f, 18.0f},
                                            .color = Color::Black().WithAlpha(0.35f)});
  const std::vector<const Sprite*> falling = GuillotineFrames(_art, GuillotinePose::Falling);
  std::vector<SAnimGoal> filled = Pictures(falling, 0.04f);
  for (const SAnimGoal& g : Pictures(GuillotineFrames(_art, GuillotinePose::Bloody), 0.1f)) filled.push_back(g);
  std::vector<SAnimGoal> empty = Pictures(falling, 0.04f);
  empty.push_back(Frame(GuillotineFrames(_art, GuillotinePose::Closed)[0], 0.12f));
  fear->m_GuillotineAnim = MachineAnimated(
      node, "Guillotine", c, area, GuillotineFrames(_art, GuillotinePose::Open)[0],
      {Still("Open", GuillotineFrames(_art, GuillotinePose::Open)[0]),
       Still("ClosedForGood", GuillotineFrames(_art, GuillotinePose::Closed)[0]),
       Still("Unused", GuillotineFrames(_art, GuillotinePose::Open)[0]),
       {.name = "Reopening", .frames = Pictures(GuillotineFrames(_art, GuillotinePose::Reopen), 0.15f)},
       Still("NoMachine", MachineSite(_art, 2)),
       {.name = "StrikeFilled", .frames = filled},
       {.name = "StrikeEmpty", .frames = empty},
       Still("BladeReleased", falling[0], 0.1f)});
  fear->m_Outline =
      MakePicture(node, {.name = "Outline", .centre = c, .sprite = MachineOutline(_art, 2), .size = area});
  fear->m_Outline->SetEnabled(false);
  const Vector2 axeSize{54.0f, 81.0f};
  const Vector2 axeman{c.x - area.x * 0.5f + 2.0f, c.y - area.y * 0.5f + axeSize.y * 0.5f + 6.0f};
  fear->m_Executioner = MachineAnimated(
      node, "Executioner", axeman, axeSize, ExecutionerFrames(_art, ExecutionerPose::Work)[0],
      {Loop("AtWork", ExecutionerFrames(_art, ExecutionerPose::Work), 0.5f),
       {.name = "Defeated", .frames = Pictures(ExecutionerFrames(_art, ExecutionerPose::Defeated), 0.5f)},
       {.name = "Absent", .frames = {Frame(nullptr, 0.1f).Tint(kHidden, kHidden)}}});
  for (const float dx : {-20.0f, 20.0f}) {
    fear->m_BloodDrops.push_back(MachineBurst(node, "BloodDrops", {c.x + dx, c.y - area.y * 0.18f},
                                              {.color = Color::Hex(0xc8102e), .speedMin = 10.0f, .speedMax = 30.0f,
                                               .lifetime = 1.2f, .size = 5.0f, .direction = 270.0f, .spread = 10.0f,
                                               .gravity = {0.0f, -120.0f}, .rate = 1.5f}));
  }
  fear->m_InteractableIcon = MakeDropIcon(node, _art, 2, {c.x, size.y + 14.0f});
  fear->m_Pulse = MakeMachinePulse(node, _art, 2, c, area);
  fear->m_PurchaseFX = MachineBurst(node, "PurchaseFX", c, {.color = Color::Hex(0xc8102e), .count = 26, .size = 12.0f});
  fear->m_EMP_FX = MachineBurst(node, "EMP_FX", c, {.color = Color::Hex(0x66ccff), .count = 30, .speedMin = 120.0f,
                                                   .speedMax = 260.0f, .lifetime = 0.4f, .size = 6.0f});
  fear->m_Timer = MakeMachineTimer(node, _art, {size.x - 18.0f, size.y - 24.0f});
  fear->m_PurchaseBtn = MakePriceTag(node, _art, {c.x, 30.0f});
  fear->m_DragZoneBtn = MakeDropZone(node, fear, ServantIds::kFear);

  // The souls: one flight per requirement row (ids 0..4) and one for the waste (id 5).
  Node* souls = MakeElement(_root, {.name = "FeedbackSoul", .centre = {0.0f, 0.0f}, .size = {0.0f, 0.0f}});
  souls->SetPivot({0.0f, 0.0f});
  auto* feedback = souls->AddComponent<FeedbackImage>();
  feedback->m_Frequency = 0.12f;
  const Vector2 from = node->AnchoredPosition() + Vector2{0.0f, 20.0f};
  const std::vector<const Sprite*> soulFrames = FlyingSoulFrames(_art);
  std::vector<AnimDef> flights;
  for (int i = 0; i < 5; ++i) {
    const Node* target = _def.soulTargets[static_cast<size_t>(i)];
    Frame flight = Frame(soulFrames[static_cast<size_t>(i) % soulFrames.size()], 0.8f)
                       .Tint(Color::White(), Color::White().WithAlpha(0.85f));
    if (target != nullptr) {
      flight.MoveBetween(node, target, AnimationCurve::EaseInOut());
    } else {
      flight.Move(from, {150.0f + 60.0f * static_cast<float>(i), 800.0f}, AnimationCurve::EaseInOut());
    }
    flights.push_back({.name = "ToRow" + std::to_string(i), .frames = {flight}});
  }
  Frame waste = Frame(soulFrames[0], 0.8f).Tint(Color::Hex(0x9a8f80), kHidden);
  if (_def.wasteTarget != nullptr) {
    waste.MoveBetween(node, _def.wasteTarget, AnimationCurve::EaseInOut());
  } else {
    waste.Move(from, from + Vector2{70.0f, 240.0f}, AnimationCurve::EaseInOut());
  }
  flights.push_back({.name = "Waste", .frames = {waste}});
  for (int i = 0; i < 12; ++i) {
    Node* soul = MakeElement(souls, {.name = "Soul", .centre = from, .size = {34.0f, 34.0f}});
    ImageAnim* particle = AddAnimatedImage(soul, flights,
                                           {.sprite = soulFrames[0], .color = kHidden, .disposable = true,
                                            .anchoredMoves = true});
    particle->m_Renderer = soul->Get<Image>();
    particle->m_Renderer->m_RaycastTarget = false;
    particle->m_Renderer->SetEnabled(false);
    feedback->m_Particles.push_back(particle);
  }
  fear->m_FeedbackSoul = feedback;
  _out.zones[ServantIds::kFear] = node;
  return fear;
}

// --- the sacrifice meter -------------------------------------------------------------------------

SacrificeMeter* BuildMeter(Node* _root, ArtLibrary& _art, ServantFear* _fear, ServantsScene& _out) {
  const int slots = StatueTableLoader::kMaxFearCapacity;
  const float gauge = 11.0f + 22.0f * static_cast<float>(slots);
  const float height = gauge + 48.0f;
  const float w = 40.0f;
  // Beside the guillotine, on its right, with the trigger below it.
  const Node* zone = _fear->GetNode();
  const Vector2 at{zone->AnchoredPosition().x + zone->SizeDelta().x * 0.5f + 20.0f,
                   zone->AnchoredPosition().y - zone->SizeDelta().y * 0.5f + height * 0.5f + 40.0f};
  Node* node = MakeElement(_root, {.name = "SacrificeMeter", .centre = at, .size = {w, height}});
  auto* meter = node->AddComponent<SacrificeMeter>();
  meter->m_Target = _fear;
  Node* group = MakeElement(node, {.name = "Gauge", .centre = {w * 0.5f, height * 0.5f}, .size = {w, height}});
  meter->m_CanvasGroup = group->AddComponent<CanvasGroup>();
  meter->m_CanvasGroup->m_Alpha = 0.0f;
  meter->m_BackgroundBottom = MakePicture(
      group, {.name = "Bottom", .centre = {w * 0.5f, 5.0f}, .sprite = MeterGaugeBottom(_art), .size = {w, 16.0f}});
  // The gauge body grows upwards from the bottom with the capacity.
  Image* body = MakePicture(group, {.name = "Body",
                                    .centre = {w * 0.5f, 0.0f},
                                    .sprite = MeterGauge(_art),
                                    .size = {w - 4.0f, 11.0f + 22.0f * 3.0f}});
  body->GetNode()->SetPivot({0.5f, 0.0f});
  meter->m_Background = body;
  meter->m_BackgroundRecT = body->GetNode();
  const std::vector<AnimDef> faceAnims = {
      {.name = "Hide", .frames = {Frame(nullptr, 0.1f).Tint(kHidden, kHidden)}},
      Still("Face", MeterSlotFace(_art, MeterFace::Face), 0.1f),
      {.name = "Skull",
       .frames = {Frame(MeterSlotFace(_art, MeterFace::Skull), 0.12f)
                      .Tint(Color::White(), Color::White())
                      .Scale({1.5f, 1.5f}, {1.0f, 1.0f})}},
      Still("Broken", MeterSlotFace(_art, MeterFace::Broken), 0.1f)};
  for (int i = 0; i < slots; ++i) {
    const Vector2 slotAt{w * 0.5f, 11.0f + 22.0f * (static_cast<float>(i) + 0.5f)};
    meter->m_Slots.push_back(MakePicture(group, {.name = "Slot" + std::to_string(i),
                                                 .centre = slotAt,
                                                 .sprite = MeterSlot(_art, false),
                                                 .size = {32.0f, 20.0f}}));
    meter->m_Faces.push_back(MachineAnimated(group, "Face" + std::to_string(i), slotAt, {18.0f, 18.0f},
                                             MeterSlotFace(_art, MeterFace::Face), faceAnims, kHidden));
  }
  meter->m_MarkerRectT =
      MakePicture(group,
                  {.name = "Marker", .centre = {0.0f, 0.0f}, .sprite = MeterMarker(_art), .size = {46.0f, 14.0f}})
          ->GetNode();
  meter->m_MarkerRectT->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  meter->m_MarkerRectT->SetAnchoredPosition({0.0f, 11.0f + 22.0f * 3.0f + 7.0f});
  meter->m_IconAnim = MachineAnimated(group, "Icon", {w * 0.5f, gauge + 30.0f}, {30.0f, 30.0f}, MeterIcon(_art, true),
                                      {Still("Filled", MeterIcon(_art, false)), Still("Empty", MeterIcon(_art, true))});
  meter->m_Icon = meter->m_IconAnim->m_Renderer;
  // The trigger: a lever knob below the gauge.
  Node* trigger = MakeElement(
      _root, {.name = "SacrificeTrigger", .centre = {at.x, at.y - height * 0.5f - 24.0f}, .size = {60.0f, 60.0f}});
  Image* knob = trigger->AddComponent<Image>();
  knob->m_Sprite = MeterButton(_art, false);
  knob->m_RaycastTarget = false;
  auto* button = trigger->AddComponent<Button>();
  button->m_Interactable = false;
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
  // Large enough that the drawn statue, and not only its hit area, takes a finger.
  const Vector2 size{62.0f, 88.0f};
  Node* node = MakeElement(_root, {.name = kNames[_index], .centre = _at, .size = size});
  auto* statue = node->AddComponent<Statue>();
  statue->m_SliderEnum = kSounds[_index];
  statue->m_Servant = _servant;
  statue->m_StatueData = _data;
  const Vector2 c{size.x * 0.5f, size.y * 0.5f};
  // The glow round the statue's outline: its picture frames the statue's with a margin of 20
  // of the statue's 96 x 140, shown at the figure's scale.
  const Vector2 haloSize{136.0f * size.x / 96.0f, 180.0f * size.y / 140.0f};
  Image* glow = MakePicture(node, {.name = "Glow",
                                   .centre = c,
                                   .sprite = StatueHalo(_art, _index, 0),
                                   .size = haloSize,
                                   .color = kTint[_index].WithAlpha(0.0f)});
  glow->SetEnabled(false);
  statue->m_BrightAnim = {
      AddAnimatedImage(MakeElement(node, {.name = "Flash", .centre = c, .size = {120.0f, 120.0f}}),
                       {{.name = "Flash",
                         .frames = {Frame(nullptr, 0.15f)
                                        .Tint(kTint[_index].WithAlpha(0.0f), kTint[_index].WithAlpha(0.9f))
                                        .Scale({1, 1}, {1.6f, 1.6f}),
                                    Frame(nullptr, 0.35f)
                                        .Tint(kTint[_index].WithAlpha(0.9f), kTint[_index].WithAlpha(0.0f))
                                        .Scale({1.6f, 1.6f}, {1, 1})}}},
                       {.sprite = StatueFlash(_art), .color = kTint[_index].WithAlpha(0.0f)})};
  std::vector<AnimDef> levels;
  for (int level = 0; level <= 3; ++level) {
    levels.push_back(Still("Level" + std::to_string(level), StatuePicture(_art, _index, level, false)));
  }
  statue->m_StatueAnim = MachineAnimated(node, "Figure", c, size, StatuePicture(_art, _index, 0, false), levels);
  auto* hit = node->AddComponent<Image>();
  hit->m_Color = kHidden;
  auto* button = node->AddComponent<Button>();
  button->m_Interactable = false;
  button->onClick.Add([statue] { statue->OnClick(); }, statue);
  _manager->m_StatueButtons.push_back(button);
  _out.statueButtons[static_cast<size_t>(_index)] = node;

  auto* pulse = glow->GetNode()->AddComponent<ImagePulse>();
  pulse->m_Image = glow;
  // The glow breathes round the figure rather than growing away from it.
  pulse->m_MinSize = 1.0f;
  pulse->m_MaxSize = 1.08f;
  pulse->m_PulseDuration = 0.7f;
  pulse->m_MinColor = kTint[_index].WithAlpha(0.25f);
  pulse->m_MaxColor = kTint[_index].WithAlpha(0.9f);
  _manager->m_StatuePulses.push_back(pulse);
  // The statue's look depends on its level as well: the lit picture of the level it stands at.
  ArtLibrary* art = &_art;
  const int id = _index;
  // The glow follows the outline of the level shown, so it takes the level's halo with the look.
  _manager->m_StatuesControlSprite.push_back(
      {statue->m_StatueAnim->m_Renderer, {}, [art, id, statue, glow](int _look) {
         glow->m_Sprite = StatueHalo(*art, id, statue->GetLevel());
         return StatuePicture(*art, id, statue->GetLevel(), _look == 1);
       }});

  // The price display beside the statue: the level badge, the price plate and the price.
  Node* display = MakeElement(node, {.name = "Display", .centre = {size.x + 52.0f, c.y}, .size = {96.0f, 34.0f}});
  auto* ui = display->AddComponent<StatueUI>();
  Image* plate = MakePicture(
      display, {.name = "Plate", .centre = {56.0f, 17.0f}, .sprite = PriceTag(_art, false), .size = {80.0f, 30.0f}});
  // A tap on the price presses the statue: the finger aims at the statue and its price together.
  plate->m_RaycastTarget = true;
  ui->m_DataContainers = {plate};
  ui->m_TxtCtrl = MakeLabel(display, {.name = "Price",
                                      .centre = {68.0f, 17.0f},
                                      .size = {50.0f, 26.0f},
                                      .fontSize = 16,
                                      .color = Color::Hex(0xfff6e0),
                                      .style = FontStyle::Bold});
  std::vector<AnimDef> badges = {{.name = "Level0", .frames = {Frame(nullptr, 0.1f).Tint(kHidden, kHidden)}}};
  for (int level = 1; level <= 3; ++level) {
    badges.push_back(Still("Level" + std::to_string(level), ServantLevelIcon(_art, _index, level), 0.1f));
  }
  ui->m_IconAnim = MachineAnimated(display, "Level", {6.0f, 17.0f}, {28.0f, 28.0f}, ServantLevelIcon(_art, _index, 1), badges);
  statue->m_UI = ui;
  _manager->m_StatuesUIControlSprite.push_back({plate, {PriceTag(_art, false), PriceTag(_art, true)}, {}});
  return statue;
}

}  // namespace

ServantsScene BuildServants(Node* _stage, ArtLibrary& _art, const ServantsSceneDef& _def) {
  ServantsScene out;
  Node* root = MakeElement(_stage, {.name = "Servants", .centre = {270.0f, 480.0f}, .size = {540.0f, 960.0f}});
  out.root = root;
  // Without the stage's drop zones the machines stand in zones of their own, where the stage
  // would put them.
  static constexpr const char* kZoneNames[3] = {"FortuneVaultZone", "FaithTruckZone", "FearGuillotineZone"};
  const Vector2 kCentres[3] = {{90.0f, 168.0f}, {450.0f, 168.0f}, {255.0f, 168.0f}};
  std::array<Node*, 3> zones = _def.zones;
  for (int i = 0; i < 3; ++i) {
    if (zones[static_cast<size_t>(i)] == nullptr) {
      zones[static_cast<size_t>(i)] =
          MakeElement(root, {.name = kZoneNames[i], .centre = kCentres[i], .size = {160.0f, 190.0f}});
    }
  }
  // The zones' own name labels give way to the machines.
  for (Node* zone : zones) {
    for (int i = 0; i < zone->ChildCount(); ++i) {
      if (zone->Child(i)->Name() == "Name") zone->Child(i)->SetActive(false);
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
    const Vector2 at{zone->AnchoredPosition().x - 50.0f, 46.0f};
    out.statues->m_Statues.push_back(BuildStatue(root, _art, i, at, servants[i], _def.statues[static_cast<size_t>(i)],
                                                 out.statues, out));
  }
  return out;
}

}  // namespace df
