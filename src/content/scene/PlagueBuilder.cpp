#include "content/scene/PlagueBuilder.h"

#include <string>

#include "content/scene/AnimTable.h"
#include "audience/AudienceManager.h"
#include "audience/Minion.h"
#include "content/art/AltarArt.h"
#include "content/art/MinionArt.h"
#include "content/art/PlagueArt.h"
#include "content/scene/SceneParts.h"
#include "plagues/DarknessFx.h"
#include "plagues/FalseProphetFx.h"
#include "plagues/Plague.h"
#include "plagues/PlagueControl.h"
#include "plagues/PlagueDarkness.h"
#include "plagues/PlagueFalseProphet.h"
#include "plagues/PlagueLook.h"
#include "plagues/PlagueSodomNGomorrah.h"
#include "plagues/PlagueTerminator.h"
#include "plagues/PlagueTheFlies.h"
#include "platform/base/Random.h"
#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/render/Text.h"
#include "presentation/ImageAnim.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Screen.h"

namespace df {

namespace {

// Elements are placed from the lower-left corner with y upwards, so a height of kPlagueH + 40
// starts a particle just above the top edge, out of sight.
constexpr float kPlagueW = Screen::kReferenceWidth;
constexpr float kPlagueH = Screen::kReferenceHeight;
// White with no opacity, not transparent black: a tint between this and White changes the alpha
// alone, so fading sprites keep their own colours.
constexpr Color kUnseen{1.0f, 1.0f, 1.0f, 0.0f};

// The enum value indexes both kNames and m_Plagues, so those two must follow the order of
// PlagueType. Registering a type twice replaces the pointer in m_Plagues but leaves the first
// component on its own node.
template <class T>
T* AddPlagueBehaviour(PlagueControl* _control, Node* _root, PlagueType _type) {
  auto* plague = _root->AddChild(std::string(EnumNames<PlagueType>::kNames[static_cast<size_t>(_type)]))->AddComponent<T>();
  _control->m_Plagues[static_cast<size_t>(_type)] = plague;
  return plague;
}

// --- weather -------------------------------------------------------------------------------------

ParticleEmitter* MakeFlySwarm(Node* _layer, ArtLibrary& _art) {
  // The rate above 0 makes MakeBurst set up a looping emitter. Lifetimes run from 0.7 × 2.6 = 1.82
  // to 2.6, so at rate 24 roughly 44 to 62 flies are in the air at once.
  ParticleEmitter* e = MakeBurst(_layer, "FlySwarm", {kPlagueW * 0.5f, 470},
                                 {.sprite = AltarParticleSprite(_art, AltarParticle::Fly), .color = Color(0.2f, 0.22f, 0.15f),
                                  .speedMin = 20, .speedMax = 60, .lifetime = 2.6f, .size = 15, .radius = 250, .rate = 24});
  // Has to follow MakeBurst, which writes white here. The end colour stays at MakeBurst's
  // transparent white, so the flies still fade out.
  e->m_ColorOverLifeStart = Color(1, 1, 1, 0.9f);
  return e;
}

// Direction -96 is 6 degrees off straight down (-90), which slants the rain slightly to the left.
// Drops cover between 620 × 1.12 = 694 and 820 × 1.6 = 1312 units, so speed and lifetime must be
// tuned together if the fall is to span the screen. The haze is a child of the rain's node and is
// not returned; it is reached through that node.
ParticleEmitter* MakeBloodRain(Node* _layer, ArtLibrary& _art) {
  ParticleEmitter* e = MakeBurst(_layer, "BloodRain", {kPlagueW * 0.5f, kPlagueH + 40},
                                 {.sprite = PlagueParticleSprite(_art, PlagueParticle::RainDrop), .color = Color(0.9f, 0.08f, 0.12f),
                                  .speedMin = 620, .speedMax = 820, .lifetime = 1.6f, .size = 22, .direction = -96, .spread = 4,
                                  .radius = 330, .rate = 90});
  e->m_ColorOverLifeStart = Color(1, 1, 1, 0.95f);
  // Half opaque at the end instead of MakeBurst's zero, so a drop is still visible when its life
  // runs out.
  e->m_ColorOverLifeEnd = Color(1, 1, 1, 0.5f);
  // Room for the steady state: rate 90 × longest lifetime 1.6 = 144 drops. Raising either value
  // may need a higher cap.
  e->m_MaxParticles = 220;
  // A red haze that darkens the sky while it rains.
  ParticleEmitter* haze = MakeBurst(e->GetNode(), "Haze", {0, -420},
                                    {.sprite = PlagueParticleSprite(_art, PlagueParticle::Smoke), .color = Color(0.5f, 0.0f, 0.05f, 0.35f),
                                     .speedMin = 4, .speedMax = 12, .lifetime = 4.0f, .size = 260, .radius = 260, .rate = 3});
  haze->m_ColorOverLifeStart = Color(1, 1, 1, 0.0f);
  haze->m_ColorOverLifeEnd = Color(1, 1, 1, 0.0f);
  // Puffs swell by a fifth over their life, the largest from 260 to 312 units.
  haze->m_SizeOverLife = AnimationCurve::Linear(0, 1, 1, 1.2f);
  haze->m_ColorOverLifeStart = Color(1, 1, 1, 0.6f);
  return e;
}

// Direction -122 leans 32 degrees to the left of straight down, which is why the emitter starts at
// three quarters of the width. The embers' offset is relative to the meteor emitter's node, so
// moving that node shifts both starting points.
ParticleEmitter* MakeMeteors(Node* _layer, ArtLibrary& _art) {
  // Burning rocks falling from the upper right toward the altar, embers trailing behind.
  ParticleEmitter* e = MakeBurst(_layer, "Meteors", {kPlagueW * 0.75f, kPlagueH + 60},
                                 {.sprite = PlagueParticleSprite(_art, PlagueParticle::Meteor), .color = Color::White(),
                                  .speedMin = 380, .speedMax = 540, .lifetime = 1.9f, .size = 56, .direction = -122, .spread = 12,
                                  .radius = 260, .rate = 3.5f});
  e->m_ColorOverLifeStart = Color::White();
  e->m_ColorOverLifeEnd = Color(1, 1, 1, 0.6f);
  ParticleEmitter* embers = MakeBurst(e->GetNode(), "Embers", {-120, -200},
                                      {.sprite = PlagueParticleSprite(_art, PlagueParticle::Ember), .color = Color(1, 0.7f, 0.3f),
                                       .speedMin = 40, .speedMax = 120, .lifetime = 2.4f, .size = 10, .direction = -110, .spread = 60,
                                       .gravity = {0, -60}, .radius = 300, .rate = 14});
  embers->m_WorldSpace = true;
  return e;
}

// --- the plagues that are only seen ------------------------------------------------------------

/// A picture laid over the stage at _at, _width wide (wider than the screen, so that its drift
/// never shows an edge), unseen until its plague shows it: it fades in to _full, then drifts by
/// _drift and back over _period seconds each way until it fades out (the animations of
/// PlagueLook::VeilAnim). _swell, when not 1, breathes its height over the same period.
ImageAnim* MakeVeil(Node* _layer, const std::string& _name, const Sprite* _sprite, Vector2 _at, float _width, Vector2 _drift,
                    float _period, Color _full, float _swell = 1.0f) {
  Node* n = MakeElement(_layer, {.name = _name, .centre = _at, .size = {_width, _sprite->nativeSize.y}});
  const Vector2 away = _at + _drift;
  const Vector2 flat{1.0f, 1.0f};
  const Vector2 swollen{1.0f + (_swell - 1.0f) * 0.3f, _swell};
  return AddAnimatedImage(
      n,
      {{.name = "Hidden", .frames = {Frame(_sprite, 0.05f).Tint(kUnseen, kUnseen)}},
       {.name = "Appear", .frames = {Frame(_sprite, 1.6f).Tint(kUnseen, _full)}, .after = PlagueLook::Drift},
       {.name = "Drift",
        .frames = {Frame(_sprite, _period).Move(_at, away, AnimationCurve::EaseInOut()).Scale(flat, swollen, AnimationCurve::EaseInOut()),
                   Frame(_sprite, _period).Move(away, _at, AnimationCurve::EaseInOut()).Scale(swollen, flat, AnimationCurve::EaseInOut())},
        .loop = true,
        .rounds = -1},
       {.name = "Fade", .frames = {Frame(_sprite, 1.2f).Tint(_full, kUnseen)}}},
      {.sprite = _sprite, .color = kUnseen, .anchoredMoves = true});
}

/// Blossoms and petals falling slowly from above the altar to the ground.
void MakeBoon(PlagueLook* _look, Node* _layer, ArtLibrary& _art) {
  ParticleEmitter* blossoms = MakeBurst(_layer, "Blossoms", {kPlagueW * 0.5f, kPlagueH - 80},
                                        {.sprite = PlagueParticleSprite(_art, PlagueParticle::Blossom), .color = Color::White(),
                                         .speedMin = 40, .speedMax = 75, .lifetime = 7.0f, .size = 22, .direction = -90,
                                         .spread = 50, .gravity = {4, -2}, .radius = 290, .rate = 2.6f});
  blossoms->m_ColorOverLifeStart = Color::White();
  blossoms->m_ColorOverLifeEnd = Color(1, 1, 1, 0.25f);
  blossoms->m_MaxParticles = 40;
  ParticleEmitter* petals = MakeBurst(blossoms->GetNode(), "Petals", {0, -60},
                                      {.sprite = PlagueParticleSprite(_art, PlagueParticle::Petal), .color = Color::White(),
                                       .speedMin = 50, .speedMax = 95, .lifetime = 6.0f, .size = 14, .direction = -100,
                                       .spread = 70, .gravity = {8, -3}, .radius = 300, .rate = 2.4f});
  petals->m_ColorOverLifeStart = Color::White();
  petals->m_ColorOverLifeEnd = Color(1, 1, 1, 0.2f);
  petals->m_MaxParticles = 30;
  _look->m_Particles = {blossoms};
}

/// Two fog banks over the ground — at the altar's foot and among the machines — drifting against
/// each other, a few wisps curling up from them.
void MakeFog(PlagueLook* _look, Node* _layer, ArtLibrary& _art) {
  const Sprite* bank = FogBank(_art);
  _look->m_Veils = {MakeVeil(_layer, "FogBankBack", bank, {kPlagueW * 0.5f - 20, 330}, 780, {40, 0}, 7.0f,
                             Color(0.86f, 0.94f, 0.88f, 0.95f)),
                    MakeVeil(_layer, "FogBankFront", bank, {kPlagueW * 0.5f + 20, 170}, 820, {-46, 6}, 5.5f,
                             Color(0.8f, 0.9f, 0.84f, 0.8f))};
  ParticleEmitter* wisps = MakeBurst(_layer, "FogWisps", {kPlagueW * 0.5f, 260},
                                     {.sprite = PlagueParticleSprite(_art, PlagueParticle::Smoke), .color = Color(0.82f, 0.9f, 0.85f, 0.22f),
                                      .speedMin = 6, .speedMax = 16, .lifetime = 6.0f, .size = 150, .direction = 0, .spread = 360,
                                      .radius = 240, .rate = 1.6f});
  // Each wisp spreads as it thins away.
  wisps->m_ColorOverLifeStart = Color(1, 1, 1, 0.9f);
  wisps->m_ColorOverLifeEnd = Color(1, 1, 1, 0.0f);
  wisps->m_SizeOverLife = AnimationCurve::Linear(0, 0.8f, 1, 1.3f);
  wisps->m_MaxParticles = 14;
  _look->m_Particles = {wisps};
}

/// The air over the ground shimmering with heat, embers rising from it.
void MakeHeat(PlagueLook* _look, Node* _layer, ArtLibrary& _art) {
  const Sprite* shimmer = HeatShimmer(_art);
  const float bottom = shimmer->nativeSize.y * 0.5f;
  _look->m_Veils = {MakeVeil(_layer, "HeatShimmer", shimmer, {kPlagueW * 0.5f, bottom}, shimmer->nativeSize.x, {10, 8}, 0.9f,
                             Color::White(), 1.06f)};
  ParticleEmitter* embers = MakeBurst(_layer, "HeatEmbers", {kPlagueW * 0.5f, 20},
                                      {.sprite = PlagueParticleSprite(_art, PlagueParticle::Ember), .color = Color(1, 0.75f, 0.35f),
                                       .speedMin = 40, .speedMax = 95, .lifetime = 4.0f, .size = 9, .direction = 90, .spread = 40,
                                       .gravity = {0, 6}, .radius = 270, .rate = 9});
  embers->m_ColorOverLifeStart = Color::White();
  embers->m_MaxParticles = 50;
  _look->m_Particles = {embers};
}

// --- the darkness --------------------------------------------------------------------------------

ImageAnim* MakeHand(Node* _fx, int _index, Vector2 _at, bool _mirror, float _tilt, ArtLibrary& _art) {
  // The order of the animations matters, because they are addressed by index: 0 Hidden, 1 Grasp, 2
  // Clutch, 3 Withdraw. Grasp names 2 as its successor, so a hand that has risen goes on
  // clutching; Clutch loops without a round limit and Withdraw has to be started from elsewhere.
  const Sprite* hand = DarknessHand(_art, _mirror);
  Node* n = MakeElement(_fx, {.name = "Hand" + std::to_string(_index), .centre = _at, .size = hand->nativeSize});
  // The pivot at the bottom centre makes the hand tilt and clutch around its wrist instead of its
  // middle. It also makes _at the position of the wrist.
  n->SetPivot({0.5f, 0.0f});
  n->SetLocalRotation({0, 0, _tilt});
  // Grasp rises from here and Withdraw sinks back to it. For a hand at y 4 that is -66. Both
  // points are in the same anchored units as the element's centre, hence anchoredMoves below.
  const Vector2 low{_at.x, _at.y - 70};
  // Clutch swings 8 degrees and back, for a tilt of 14 from 14 to 22 to 14, so the loop joins
  // without a jump. The image starts unseen, so nothing shows before the first animation is
  // played.
  return AddAnimatedImage(
      n,
      {{.name = "Hidden", .frames = {Frame(hand, 0.05f).Tint(kUnseen, kUnseen)}},
       {.name = "Grasp",
        .frames = {Frame(hand, 0.35f).Move(low, _at, AnimationCurve::EaseInOut()).Tint(kUnseen, Color::White())},
        .after = 2},
       {.name = "Clutch",
        .frames = {Frame(hand, 0.3f).Rotate({0, 0, _tilt}, {0, 0, _tilt + 8}, AnimationCurve::EaseInOut()),
                   Frame(hand, 0.3f).Rotate({0, 0, _tilt + 8}, {0, 0, _tilt}, AnimationCurve::EaseInOut())},
        .loop = true,
        .rounds = -1},
       {.name = "Withdraw",
        .frames = {Frame(hand, 0.4f).Move(_at, low, AnimationCurve::EaseInOut()).Tint(Color::White(), kUnseen)}}},
      {.sprite = hand, .color = kUnseen, .anchoredMoves = true});
}

// Everything hangs under one zero-sized root at small offsets, so moving m_RecT carries smoke,
// bubbles, splash and hands along together. Pulse and Bubbles have a rate and loop until stopped;
// Disappear has a count and fires once.
DarknessFx* MakeDarkness(Node* _altar, ArtLibrary& _art) {
  Node* root = MakeElement(_altar, {.name = "Darkness"});
  auto* fx = root->AddComponent<DarknessFx>();
  fx->m_RecT = root;
  fx->m_Pulse = MakeBurst(root, "Pulse", {0, 10},
                          {.sprite = PlagueParticleSprite(_art, PlagueParticle::Smoke), .color = Color(0.12f, 0.02f, 0.18f, 0.9f),
                           .speedMin = 8, .speedMax = 30, .lifetime = 1.4f, .size = 54, .direction = 90, .spread = 140, .radius = 46,
                           .rate = 26});
  fx->m_Bubbles = MakeBurst(root, "Bubbles", {0, 16},
                            {.sprite = PlagueParticleSprite(_art, PlagueParticle::Bubble), .color = Color::White(), .speedMin = 20,
                             .speedMax = 60, .lifetime = 1.6f, .size = 12, .direction = 90, .spread = 40, .radius = 40, .rate = 7});
  const Sprite* splash = DarknessSplash(_art);
  Node* splashNode = MakeElement(root, {.name = "Splash", .centre = {0, 24}, .size = splash->nativeSize});
  // Reach is animation 0 and Dispelled is 1. Reach takes 0.4 + 1.4 + 0.4 = 2.2: it springs open
  // past full size, holds, then fades. Both end on kUnseen, so no extra step is needed to hide the
  // splash.
  fx->m_Splash = AddAnimatedImage(
      splashNode,
      {{.name = "Reach",
        .frames = {Frame(splash, 0.4f).Scale({0.3f, 0.3f}, {1, 1}, AnimationCurve::Overshoot()).Tint(kUnseen, Color::White()),
                   Frame(splash, 1.4f), Frame(splash, 0.4f).Tint(Color::White(), kUnseen)}},
       // Also played when the darkness is dispelled before it reached the prey: a puff, not the pool.
       {.name = "Dispelled", .frames = {Frame(splash, 0.35f).Scale({0.8f, 0.8f}, {1.4f, 1.2f}).Tint(Color(1, 1, 1, 0.6f), kUnseen)}}},
      {.sprite = splash, .color = kUnseen});
  // The outer hands stand 44 units to either side with opposite tilts and mirrored sprites, the
  // third upright between them and 10 units lower.
  fx->m_Hands = {MakeHand(root, 0, {-44, 4}, true, 14, _art), MakeHand(root, 1, {44, 4}, false, -14, _art),
                 MakeHand(root, 2, {0, -6}, false, 0, _art)};
  fx->m_Disappear = MakeBurst(root, "Disappear", {0, 40},
                              {.sprite = PlagueParticleSprite(_art, PlagueParticle::Smoke), .color = Color(0.78f, 0.62f, 0.95f, 0.8f),
                               .count = 24, .speedMin = 60, .speedMax = 180, .lifetime = 0.8f, .size = 30, .radius = 30});
  return fx;
}

// --- the false prophet ---------------------------------------------------------------------------

/// Animation 0 shows the part; animation _ruinID shows its ruin, which fades after a while (the
/// stand's ruin is 2, its 1 keeps it standing).
ImageAnim* MakeProphetPart(Node* _parent, const std::string& _name, Vector2 _at, const Sprite* _whole, const Sprite* _ruined,
                           int _ruinID) {
  // _ruinID is expected to be 1 or 2. It does not set an index directly; it decides whether Stand
  // is inserted, which shifts Ruin.
  Node* n = MakeElement(_parent, {.name = _name, .centre = _at, .size = _whole->nativeSize});
  // Standing the sprite on its bottom centre makes _at the foot of the part, so whole and ruined
  // pictures share the same ground line.
  n->SetPivot({0.5f, 0.0f});
  std::vector<AnimDef> anims = {{.name = "Show", .frames = {Frame(_whole, 0.5f).Tint(kUnseen, Color::White())}}};
  // With 2 the list is Show, Stand, Ruin and Ruin lands at index 2; with 1 it is Show, Ruin and
  // Ruin lands at 1.
  if (_ruinID == 2) anims.push_back({.name = "Stand", .frames = {Frame(_whole, 0.1f)}});
  // The ruin lies for 2.4, then fades over 0.8, so it is gone 3.2 after it starts.
  anims.push_back({.name = "Ruin", .frames = {Frame(_ruined, 2.4f), Frame(_ruined, 0.8f).Tint(Color::White(), kUnseen)}});
  return AddAnimatedImage(n, anims, {.sprite = _whole, .color = kUnseen, .nativeSize = true});
}

FalseProphetFx* MakeProphet(Node* _layer, Vector2 _at, ArtLibrary& _art) {
  Node* root = MakeElement(_layer, {.name = "FalseProphet", .centre = _at});
  auto* fx = root->AddComponent<FalseProphetFx>();
  const Sprite* rays = ProphetRays(_art, false);
  Node* raysNode = MakeElement(root, {.name = "Rays", .centre = {0, 110}, .size = rays->nativeSize});
  // Shine jumps to index 2 when done, so Turn must stay third, and Ruin stays at 1. Turn adds 30
  // degrees per round of 6.0, making a full circle in twelve rounds, or 72.
  fx->m_Rays = AddAnimatedImage(
      raysNode,
      {{.name = "Shine", .frames = {Frame(rays, 0.6f).Tint(kUnseen, Color::White())}, .after = 2},
       {.name = "Ruin", .frames = {Frame(ProphetRays(_art, true), 0.6f).Tint(Color::White(), kUnseen)}},
       {.name = "Turn",
        .frames = {Frame(rays, 6.0f).Rotate({0, 0, 0}, {0, 0, 30}, AnimationCurve::Linear(), RotationMode::Additive)},
        .loop = true,
        .rounds = -1}},
      {.sprite = rays, .color = kUnseen});
  // The stand gets the extra Stand animation and so has its ruin at 2, unlike the figure and the
  // rays, whose ruin is 1. Code that plays the ruin has to use the matching index for each part.
  fx->m_Holder = MakeProphetPart(root, "Holder", {0, 0}, ProphetHolder(_art, false), ProphetHolder(_art, true), 2);
  fx->m_Image = MakeProphetPart(root, "Figure", {0, 50}, ProphetFigure(_art, false), ProphetFigure(_art, true), 1);
  // The fire burst is a child of the shards' node and its pointer is not kept, so it is reached
  // through m_DestructionParticles.
  fx->m_DestructionParticles = MakeBurst(root, "Destruction", {0, 120},
                                         {.sprite = PlagueParticleSprite(_art, PlagueParticle::Shard), .color = Color::White(),
                                          .count = 26, .speedMin = 120, .speedMax = 320, .lifetime = 1.0f, .size = 16,
                                          .gravity = {0, -500}, .radius = 30});
  MakeBurst(fx->m_DestructionParticles->GetNode(), "Fire", {0, 0},
            {.sprite = AltarParticleSprite(_art, AltarParticle::Explosion), .color = Color(1, 0.65f, 0.25f), .count = 20,
             .speedMin = 60, .speedMax = 220, .lifetime = 0.7f, .size = 40, .radius = 20});
  return fx;
}

// Drawn in near-black with a white ring because CurseCountdown tints the whole picture: the ring
// takes on the tint while the dark centre keeps the number readable. The radius of 14 in a 34-unit
// square leaves 3 units around the disc for the soft shadow.
const Sprite* CountdownBadge(ArtLibrary& _art) {
  return _art.Draw("CountdownBadge", {34, 34}, [](Painter& _p) {
    _p.Shadow(Shape::Circle({17, 17}, 14), Color::Black().WithAlpha(0.7f), 3.0f);
    _p.Fill(Shape::Circle({17, 17}, 14), Paint::Radial({15, 19}, 16, Color::Hex(0x3a2a40), Color::Hex(0x120a16)));
    _p.Stroke(Shape::Circle({17, 17}, 13.5f), 2.0f, Color::White());
  });
}

}  // namespace

// Works from the minion's current state on each call, so nothing has to notify it of a change. A
// robot's countdown wins over a curse: a Terminator with 3 terminate ticks that is also cursed
// with 5 left shows 3 in red. At 0 terminate ticks the same minion shows 5 in green.
void CurseCountdown::Update() {
  if (m_Minion == nullptr || m_Badge == nullptr) return;
  const bool away = m_Minion->m_State == MinionState::Away;
  const bool robot = m_Minion->m_Type == MinionType::Terminator && m_Minion->m_TerminateTicks > 0 && !away;
  // A curse is also hidden while the minion is moving; the robot's countdown stays visible then.
  const bool cursed = m_Minion->m_Cursed && !away && m_Minion->m_State != MinionState::Moving;
  // Must come before the early return, otherwise a badge would stay on screen after its countdown
  // ended.
  m_Badge->SetActive(robot || cursed);
  if (!robot && !cursed) return;
  const int left = robot ? m_Minion->m_TerminateTicks : m_Minion->m_ExpirationTicks;
  if (m_Label != nullptr) m_Label->m_Text = std::to_string(left);
  // The flies' badge is sickly green, the robot's alarm red.
  if (m_Back != nullptr) m_Back->m_Color = robot ? Color(1.0f, 0.35f, 0.3f) : Color(0.7f, 0.9f, 0.35f);
}

// Call once per audience: there is no check for an existing badge, so a second call would stack
// another on each minion. Slots without a minion or a move animation are skipped.
void BuildCountdowns(AudienceManager& _audience, ArtLibrary& _art) {
  const float headY = MinionBodySize().y + 6.0f;
  for (Minion* minion : _audience.m_Minions) {
    if (minion == nullptr || minion->m_MoveAnim == nullptr) continue;
    Node* mover = minion->m_MoveAnim->GetNode();
    // The component sits on the minion's node while the badge hangs under the animated mover. The
    // badge thus follows the minion's movement, and switching it off leaves the node that runs
    // Update alone.
    auto* countdown = minion->GetNode()->AddComponent<CurseCountdown>();
    countdown->m_Minion = minion;
    countdown->m_Back = MakePicture(mover, {.name = "Countdown", .centre = {0, headY}, .sprite = CountdownBadge(_art)});
    countdown->m_Badge = countdown->m_Back->GetNode();
    // The badge picture has the sprite's native 34 by 34 size, so 17, 17 from its lower-left
    // corner centres the number.
    countdown->m_Label = MakeLabel(countdown->m_Badge, {.name = "Ticks",
                                                        .centre = {17, 17},
                                                        .size = {34, 34},
                                                        .fontSize = 17,
                                                        .color = Color::White(),
                                                        .style = FontStyle::Bold});
    countdown->m_Badge->SetActive(false);
  }
}

PlagueScene BuildPlagues(Node* _layer, Node* _altar, ArtLibrary& _art, const PlaguesDef& _def) {
  PlagueScene out;
  Node* root = MakeElement(
      _layer, {.name = "Plagues", .centre = {kPlagueW * 0.5f, kPlagueH * 0.5f}, .size = {kPlagueW, kPlagueH}});
  out.control = root->AddComponent<PlagueControl>();

  out.flies = AddPlagueBehaviour<PlagueTheFlies>(out.control, root, PlagueType::TheFlies);
  out.flies->m_Particles = MakeFlySwarm(_layer, _art);
  out.rain = AddPlagueBehaviour<PlagueBloodRain>(out.control, root, PlagueType::BloodyRain);
  out.rain->m_Particles = MakeBloodRain(_layer, _art);
  out.prophet = AddPlagueBehaviour<PlagueFalseProphet>(out.control, root, PlagueType::FalseProphet);
  // Slow at first, an obstacle every second tick near the end.
  out.prophet->m_SpawnRatioCurve = AnimationCurve::Linear(0.0f, 1.2f, 1.0f, 0.4f);
  out.prophetFx = MakeProphet(_layer, _def.prophetAt, _art);
  out.prophet->m_FalseProphet = out.prophetFx;
  out.boon = AddPlagueBehaviour<PlagueNatureBoon>(out.control, root, PlagueType::NatureBoon);
  out.fog = AddPlagueBehaviour<PlagueDeathlyFog>(out.control, root, PlagueType::DeathlyFog);
  out.terminator = AddPlagueBehaviour<PlagueTerminator>(out.control, root, PlagueType::Terminator);
  out.heat = AddPlagueBehaviour<PlagueVulcanicHeat>(out.control, root, PlagueType::VolcanicHeat);
  {
    // The looks' particles seed themselves from the game's random sequence as they are made; the
    // sequence is put back afterwards, so that the stage plays the same numbers with or without
    // them (a stage of these plagues plays as one without a plague).
    const RandomGenerator sequence = Random::Generator();
    MakeBoon(out.boon, _layer, _art);
    MakeFog(out.fog, _layer, _art);
    MakeHeat(out.heat, _layer, _art);
    Random::Generator() = sequence;
  }
  out.meteors = AddPlagueBehaviour<PlagueSodomNGomorrah>(out.control, root, PlagueType::SodomNGomorrah);
  out.meteors->m_Particles = MakeMeteors(_layer, _art);
  out.darkness = AddPlagueBehaviour<PlagueDarkness>(out.control, root, PlagueType::Darkness);
  out.darknessFx = MakeDarkness(_altar, _art);
  out.darkness->m_FX = out.darknessFx;
  return out;
}

}  // namespace df
