#include "content/scene/AltarBuilder.h"

#include <string>

#include "audience/AudienceManager.h"
#include "audience/DragNDropManager.h"
#include "audience/FaithMedals.h"
#include "audience/Minion.h"
#include "audience/MinionUI.h"
#include "content/scene/AnimTable.h"
#include "content/art/AltarArt.h"
#include "content/art/MinionArt.h"
#include "content/scene/MinionLooks.h"
#include "content/scene/SceneParts.h"
#include "vocabulary/Constants.h"
#include "platform/ui/Button.h"
#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/input/PointerBinding.h"
#include "platform/scene/Scene.h"
#include "presentation/FeedbackImage.h"
#include "presentation/ImageAnim.h"
#include "presentation/Timer.h"

namespace df {

namespace {

// Transparent, but white underneath, so a tint from white to this colour changes just the alpha.
// It also hides images that must exist but show nothing yet.
constexpr Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

/// The slot's movement: 0 walks in from _from to the slot, 1 stands, 2 vanishes.
ImageAnim* MakeMover(Node* _slot, Vector2 _from) {
  Node* mover = MakeElement(_slot, {.name = "Mover"});
  // The frames have no picture: they move and scale an invisible node, and the children follow.
  // Callers play these by position in the table, so the order must stay. WalkIn and Stand hold the
  // scale at 1 on purpose, because the node is at scale 0 at the start and again after Vanish;
  // without that the minion would arrive unseen.
  ImageAnim* anim = AddAnimatedImage(
      mover,
      {
          {.name = "WalkIn",
           .frames = {Frame(nullptr, 1.0f).Move(_from, {0, 0}, AnimationCurve::EaseInOut()).Scale({1, 1}, {1, 1})}},
          {.name = "Stand", .frames = {Frame(nullptr, 0.1f).Scale({1, 1}, {1, 1})}},
          {.name = "Vanish", .frames = {Frame(nullptr, 0.35f).Scale({1, 1}, {0, 0}, AnimationCurve::EaseInOut())}},
      },
      {.color = kClear, .anchoredMoves = true});
  mover->SetLocalScale({0, 0, 1});  // the slot starts empty
  return anim;
}

/// A payment or prayer timer beside the worshipper's head at _at (on the side towards the middle
/// of the altar): clear of the seer's price above and of the screen's edges.
Timer* MakeSlotTimer(Node* _slot, const std::string& _name, ArtLibrary& _art, Color _color, Vector2 _at) {
  Node* node = MakeElement(_slot, {.name = _name, .centre = _at, .size = {34, 34}});
  const Sprite* back = _art.Draw("SlotTimerBack", {34, 34}, [](Painter& _p) {
    _p.Fill(Shape::Circle({17, 17}, 16), Paint::Solid(Color(0.05f, 0.02f, 0.08f, 0.75f)));
  });
  const Sprite* ring = _art.Draw("SlotTimerFill", {34, 34}, [](Painter& _p) {
    _p.Fill(Shape::Circle({17, 17}, 14), Paint::Solid(Color::White()));
  });
  auto* backImage = node->AddComponent<Image>();
  backImage->m_Sprite = back;
  backImage->m_RaycastTarget = false;
  Image* fill = MakePicture(node, {.name = "Fill", .centre = {17, 17}, .sprite = ring, .color = _color});
  fill->m_Type = ImageType::Filled;
  fill->m_FillMethod = FillMethod::Radial360;
  fill->m_FillOrigin = FillOrigin::Radial360Top;
  auto* timer = node->AddComponent<Timer>();
  timer->m_Filler = fill;
  timer->m_Visuals = {backImage};
  timer->m_HideOnAwake = true;
  timer->m_HideWhenFinished = true;
  return timer;
}

/// The coins a paying worshipper sends up beside it, at _at in the altar's coin layer, under its
/// timer: clear of the seer's price just above the heads and of the screen's edges.
FeedbackImage* MakeCoinFeedback(Node* _coins, ArtLibrary& _art, Vector2 _at) {
  Node* node = MakeElement(_coins, {.name = "CoinFeedback", .centre = _at});
  const Sprite* coin = _art.Mark(MarkKind::Coin, 26.0f);
  auto* feedback = node->AddComponent<FeedbackImage>();
  feedback->m_Frequency = 0.3f;
  for (int i = 0; i < 4; ++i) {
    Node* p = MakeElement(node, {.name = "Coin" + std::to_string(i), .size = coin->nativeSize});
    feedback->m_Particles.push_back(AddAnimatedImage(
        p,
        {{.name = "Rise",
          .frames = {Frame(coin, 0.8f).Move({0, 0}, {0, 34}, AnimationCurve::EaseInOut()).Tint(Color::White(), kClear)}}},
        {.sprite = coin, .color = kClear, .anchoredMoves = true}));
  }
  return feedback;
}

// The row hangs on the mover, so it walks and vanishes with the minion. Dots stand at x = 12, 30,
// 48 and so on; the width of 60 centres exactly three of them, so a different MaxStatueLevel calls
// for a different width or spacing.
void MakeFaithDots(Node* _mover, ArtLibrary& _art) {
  Node* row = MakeElement(_mover, {.name = "FaithDots", .centre = {0, -12}, .size = {60, 16}});
  for (int i = 0; i < Constants::MaxStatueLevel; ++i) {
    Image* dot = MakePicture(row, {.name = "Dot" + std::to_string(i),
                                   .centre = {12.0f + 18.0f * static_cast<float>(i), 8},
                                   .sprite = FaithDot(_art, false)});
    dot->SetEnabled(false);
  }
  row->AddComponent<FaithMedals>()->m_HideOnStart = true;
}

// The parent decides how an effect behaves. Bursts on the slot stay put and keep their size while
// the mover shrinks to nothing, which lets a death or explosion play over a vanishing body; bursts
// on the mover travel with it.
void MakeEffects(Node* _slot, Node* _mover, MinionUI& _ui, ArtLibrary& _art) {
  auto sprite = [&](AltarParticle _p) { return AltarParticleSprite(_art, _p); };
  // Gravity pulls the pieces back down: one thrown straight up at the top speed of 220 climbs
  // about 58 units in half a second (220 squared over twice 420) and then falls.
  _ui.m_DeathParticle = MakeBurst(_slot, "Gore", {0, 50},
                                  {.sprite = sprite(AltarParticle::Gore), .color = Color(0.75f, 0.05f, 0.08f), .count = 26,
                                   .speedMin = 80, .speedMax = 220, .lifetime = 0.9f, .size = 12, .gravity = {0, -420}});
  // The flies have a rate where the other effects have a count, so they keep coming instead of
  // bursting once. At 8 a second, living 1.2 seconds, about ten are in the air together.
  _ui.m_FliesParticle = MakeBurst(_slot, "Flies", {0, 80},
                                  {.sprite = sprite(AltarParticle::Fly), .color = Color(0.15f, 0.15f, 0.1f), .speedMin = 15,
                                   .speedMax = 40, .lifetime = 1.2f, .size = 8, .radius = 34, .rate = 8});
  _ui.m_StoneParticles = MakeBurst(_slot, "Stone", {0, 50},
                                   {.sprite = sprite(AltarParticle::Stone), .color = Color(0.6f, 0.58f, 0.55f), .count = 8,
                                    .speedMin = 60, .speedMax = 140, .lifetime = 0.6f, .size = 9, .gravity = {0, -380}});
  _ui.m_MoneyDeath = MakeBurst(_slot, "Burn", {0, 40},
                               {.sprite = sprite(AltarParticle::Burn), .color = Color(1.0f, 0.55f, 0.15f), .count = 20,
                                .speedMin = 30, .speedMax = 90, .lifetime = 1.0f, .size = 14, .direction = 90, .spread = 50,
                                .radius = 30});
  _ui.m_UgradeParticles = MakeBurst(_slot, "Upgrade", {0, 60},
                                    {.sprite = sprite(AltarParticle::Upgrade), .color = Color(1.0f, 0.9f, 0.5f), .count = 10,
                                     .speedMin = 40, .speedMax = 90, .lifetime = 0.9f, .size = 18, .direction = 90, .spread = 70});
  _ui.m_EMP_Fx = MakeBurst(_slot, "Emp", {0, 60},
                           {.sprite = sprite(AltarParticle::Emp), .color = Color(0.45f, 0.8f, 1.0f), .count = 16,
                            .speedMin = 60, .speedMax = 160, .lifetime = 0.5f, .size = 10});
  _ui.m_TerminateFX = MakeBurst(_slot, "Explosion", {0, 60},
                                {.sprite = sprite(AltarParticle::Explosion), .color = Color(1.0f, 0.6f, 0.2f), .count = 24,
                                 .speedMin = 80, .speedMax = 260, .lifetime = 0.8f, .size = 24});
  // The footprints follow the walker.
  _ui.m_DirtStepParticles = MakeBurst(_mover, "DirtSteps", {0, 0},
                                      {.sprite = sprite(AltarParticle::Dirt), .color = Color(0.45f, 0.35f, 0.25f), .count = 4,
                                       .speedMin = 10, .speedMax = 40, .lifetime = 0.5f, .size = 8, .direction = 90, .spread = 120});
  _ui.m_BloodStepParticles = MakeBurst(_mover, "BloodSteps", {0, 0},
                                       {.sprite = sprite(AltarParticle::Blood), .color = Color(0.7f, 0.0f, 0.05f), .count = 5,
                                        .speedMin = 10, .speedMax = 40, .lifetime = 0.7f, .size = 9, .direction = 90, .spread = 120});
}

Minion* MakeSlot(Node* _altar, Node* _coins, int _index, Vector2 _at, ArtLibrary& _art, DragNDropManager* _drag) {
  Node* slot = MakeElement(_altar, {.name = "Slot" + std::to_string(_index), .centre = _at});
  auto* ui = slot->AddComponent<MinionUI>();
  auto* minion = slot->AddComponent<Minion>();
  minion->m_IDx = _index;
  minion->m_UI = ui;
  minion->m_LocationRef = slot;

  ui->m_Highlight = MakePicture(slot, {.name = "Highlight", .centre = {0, 6}, .sprite = SlotHighlight(_art)});
  ui->m_Highlight->SetEnabled(false);

  // They come in from the nearer side of the stage (the middle slot from the left).
  const float half = _altar->SizeDelta().x * 0.5f;
  const float fromX = _at.x <= half ? -(_at.x + 90.0f) : (2.0f * half - _at.x + 90.0f);
  minion->m_MoveAnim = MakeMover(slot, {fromX, -20.0f});
  Node* mover = minion->m_MoveAnim->GetNode();

  const Vector2 bodySize = MinionBodySize();
  Node* body = MakeElement(mover, {.name = "Body", .centre = {0, -8}, .size = bodySize});
  body->SetPivot({0.5f, 0.0f});
  auto* image = body->AddComponent<Image>();
  image->m_RaycastTarget = true;
  ui->m_MinionImage = image;
  auto* visual = body->AddComponent<ImageAnim>();
  visual->m_Renderer = image;
  visual->m_SetNativeSize = true;
  minion->m_VisualAnim = visual;
  auto* button = body->AddComponent<Button>();
  button->m_Interactable = false;  // until the first arrival
  button->m_PressedTint = Color::White();
  button->m_DisabledTint = Color::White();
  minion->m_MinionButton = button;
  auto* bindings = body->AddComponent<PointerBinding>();
  bindings->Add(PointerEventKind::Tap, Bind<&DragNDropManager::OnClick>(_drag), _index);
  bindings->Add(PointerEventKind::BeginDrag, Bind<&DragNDropManager::InitDrag>(_drag), _index);

  MakeFaithDots(mover, _art);
  MakeEffects(slot, mover, *ui, _art);
  const Vector2 timerAt{_at.x <= half ? 54.0f : -54.0f, 96.0f};
  ui->m_CollectTimer = MakeSlotTimer(slot, "CollectTimer", _art, Color(1.0f, 0.8f, 0.25f), timerAt);
  ui->m_PrayTimer = MakeSlotTimer(slot, "PrayTimer", _art, Color(0.6f, 0.75f, 1.0f), timerAt);
  ui->m_CoinFeedback = MakeCoinFeedback(_coins, _art, _at + Vector2{timerAt.x, 34.0f});
  return minion;
}

}  // namespace

AudienceManager* BuildAltar(Node* _canvas, ArtLibrary& _art, DragNDropManager* _drag, const AltarDef& _def) {
  Image* altarImage = MakePicture(_canvas, {.name = "Altar", .centre = _def.centre, .sprite = AltarPicture(_art)});
  Node* altar = altarImage->GetNode();
  auto* audience = altar->AddComponent<AudienceManager>();
  audience->m_MinionsData = _def.minionData;
  BuildMinionLooks(altar, _art, *audience);
  // The slots stand relative to the altar's centre.
  const Vector2 centre = altar->SizeDelta() * 0.5f;
  // The coins of every slot rise in one layer behind all the worshippers: what a worshipper
  // wears (a plague's countdown badge) stays on top of its own coins and of its neighbours'.
  Node* coins = MakeElement(altar, {.name = "Coins", .centre = centre, .size = altar->SizeDelta()});
  for (size_t i = 0; i < _def.slots.size(); ++i) {
    audience->m_Minions.push_back(MakeSlot(altar, coins, static_cast<int>(i), centre + _def.slots[i], _art, _drag));
  }
  return audience;
}

}  // namespace df
