#include "content/scene/MapAmbienceBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/art/ArtLibrary.h"
#include "content/art/FlowArt.h"
#include "content/art/Painter.h"
#include "content/art/Palette.h"
#include "content/scene/AnimTable.h"
#include "content/scene/MapBuilder.h"
#include "content/scene/SceneParts.h"
#include "frontend/MainUIController.h"
#include "frontend/StageButton.h"
#include "navigation/MenuAmbience.h"
#include "navigation/SnapControlHorizontal.h"
#include "navigation/UINavigation.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "presentation/ImageAnim.h"

namespace df {

namespace {

/// Each world's light: the rays, the mist and the world's dot take it as the map slides.
constexpr Color kWorldLight[4] = {Color::Hex(0xffb070), Color::Hex(0x9fe07a), Color::Hex(0xffd890),
                                  Color::Hex(0xff6a3a)};

/// A rectangle centred on _at within _parent, anchored at _anchor of it.
Node* AmbienceElement(Node* _parent, const std::string& _name, Vector2 _at, Vector2 _size, Vector2 _anchor) {
  Node* n = _parent->AddChild(_name, true);
  n->SetAnchors(_anchor, _anchor);
  n->SetAnchoredPosition(_at);
  n->SetSizeDelta(_size);
  return n;
}

Image* AmbiencePicture(Node* _node, const Sprite* _sprite, Color _color = Color::White()) {
  auto* image = _node->AddComponent<Image>();
  image->m_Sprite = _sprite;
  image->m_Color = _color;
  image->m_RaycastTarget = false;
  return image;
}

// --- pictures --------------------------------------------------------------------------------

/// A soft round glow, white (tinted by its image).
const Sprite* SoftGlow(ArtLibrary& _art) {
  return _art.Draw("MapSoftGlow", {64, 64}, [](Painter& _p) {
    _p.Fill(Shape::Circle({32, 32}, 32),
            Paint::Radial({32, 32}, 32, {{0.0f, Color::White()}, {0.35f, Color::White().WithAlpha(0.55f)},
                                         {1.0f, Color::White().WithAlpha(0.0f)}}));
  });
}

/// A beam of light narrow at its top and wide at its foot, fading downwards.
const Sprite* RayPicture(ArtLibrary& _art) {
  return _art.Draw("MapRay", {90, 520}, [](Painter& _p) {
    _p.Fill(Shape::Polygon({{38, 520}, {52, 520}, {90, 0}, {0, 0}}),
            Paint::Vertical(0, 520, Color::White().WithAlpha(0.0f), Color::White().WithAlpha(0.8f)));
  }, 1.0f);
}

/// The warm light at the top of the screen: brightest at its top edge.
const Sprite* TopLight(ArtLibrary& _art) {
  return _art.Draw("MapTopLight", {256, 128}, [](Painter& _p) {
    _p.Fill(Shape::RoundedRect({0, 0, 256, 128}),
            Paint::Radial({128, 150}, 170, {{0.0f, Color::White().WithAlpha(0.9f)}, {0.6f, Color::White().WithAlpha(0.3f)},
                                            {1.0f, Color::White().WithAlpha(0.0f)}}));
  }, 1.0f);
}

/// The mist at the foot of the screen: thickest at its bottom edge.
const Sprite* MistPicture(ArtLibrary& _art) {
  return _art.Draw("MapMist", {256, 128}, [](Painter& _p) {
    _p.Fill(Shape::RoundedRect({0, 0, 256, 128}),
            Paint::Vertical(0, 128, Color::White().WithAlpha(0.55f), Color::White().WithAlpha(0.0f)));
  }, 1.0f);
}

/// A world dot: a ring, and the disc shown while it is the world in view.
const Sprite* DotRing(ArtLibrary& _art) {
  return _art.Draw("MapDotRing", {24, 24}, [](Painter& _p) {
    _p.Fill(Shape::Ring({12, 12}, 9, 2.5f), Color::White().WithAlpha(0.8f));
  });
}
const Sprite* DotFill(ArtLibrary& _art) {
  return _art.Draw("MapDotFill", {24, 24}, [](Painter& _p) { _p.Fill(Shape::Circle({12, 12}, 6.5f), Color::White()); });
}

// --- pieces ----------------------------------------------------------------------------------

/// One world's particles: what drifts in its air.
struct ParticleLook {
  Color color;
  float rate, speedMin, speedMax, lifetime, size, direction, spread;
  Vector2 gravity;
};

constexpr ParticleLook kWorldMotes[4] = {
    // the valley: fireflies wandering in the dusk
    {Color::Hex(0xfff0a0), 3.0f, 6.0f, 22.0f, 5.0f, 7.0f, 90.0f, 360.0f, {0.0f, 0.0f}},
    // the swamp: spores rising slowly
    {Color::Hex(0xb8f08a), 4.0f, 10.0f, 25.0f, 6.0f, 6.0f, 90.0f, 60.0f, {0.0f, 2.0f}},
    // the desert: sand blown along
    {Color::Hex(0xf0d49a), 7.0f, 40.0f, 70.0f, 4.0f, 4.0f, 0.0f, 25.0f, {0.0f, -4.0f}},
    // hell: embers rising
    {Color::Hex(0xff8a3a), 8.0f, 30.0f, 70.0f, 3.5f, 6.0f, 90.0f, 40.0f, {0.0f, 6.0f}},
};

ParticleEmitter* Motes(Node* _parent, const std::string& _name, Vector2 _at, Vector2 _anchor, const ParticleLook& _look,
                       float _radius, const Sprite* _sprite) {
  Node* n = AmbienceElement(_parent, _name, _at, {0, 0}, _anchor);
  // Looping motes that fade out over their life (they start at full colour), swelling first.
  static const AnimationCurve kMoteSwells = AnimationCurve::Smooth({{0.0f, 0.3f}, {0.3f, 1.0f}, {1.0f, 0.4f}});
  ParticleEmitter* e = ApplyEmitterDef(n->AddComponent<ParticleEmitter>(),
                                       {.duration = 1.0f,
                                        .looping = true,
                                        .rate = _look.rate,
                                        .lifetimeMin = _look.lifetime * 0.6f,
                                        .lifetimeMax = _look.lifetime,
                                        .speedMin = _look.speedMin,
                                        .speedMax = _look.speedMax,
                                        .direction = _look.direction,
                                        .spread = _look.spread,
                                        .radius = _radius,
                                        .startSizeMin = _look.size * 0.6f,
                                        .startSizeMax = _look.size,
                                        .startColor = _look.color,
                                        .gravity = _look.gravity,
                                        .colorOverLifeEnd = Color::White().WithAlpha(0.0f),
                                        .sizeOverLife = &kMoteSwells,
                                        .maxParticles = 64,
                                        .sprite = _sprite});
  // The particles belong to their world's screen: they slide with it.
  e->m_WorldSpace = false;
  n->AddComponent<UnscaledParticleSystem>()->P = e;
  return e;
}

/// The flash over a world's title when the map arrives at a world: anim 0 at rest, 1 the flash.
ImageAnim* TitleFlash(Node* _banner, const Sprite* _glow) {
  Node* n = _banner->AddChild("Flash", true);
  n->SetAnchors({0, 0}, {1, 1});
  n->SetSizeDelta({-40, -20});
  const Color clear = kWorldLight[0].WithAlpha(0.0f);
  return AddAnimatedImage(n, {{.name = "Rest", .frames = {Frame(nullptr, 0.05f).Tint(clear, clear)}},
                              {.name = "Flash",
                               .frames = {Frame(nullptr, 0.15f).Tint(Color::White().WithAlpha(0.0f), Color::White().WithAlpha(0.45f)),
                                          Frame(nullptr, 0.6f).Tint(Color::White().WithAlpha(0.45f), Color::White().WithAlpha(0.0f),
                                                                    AnimationCurve::EaseInOut())},
                               .after = 0}},
                          {.sprite = _glow, .color = clear});
}

/// A ray fanned out from the top of the screen; anim 0 at rest, 1..3 sways of their own pace.
ImageAnim* MakeRay(Node* _parent, int _index, const Sprite* _sprite) {
  const float x = -150.0f + 150.0f * static_cast<float>(_index);
  Node* n = AmbienceElement(_parent, "Ray" + std::to_string(_index), {x, 30}, {90, 520}, {0.5f, 1.0f});
  n->SetPivot({0.5f, 1.0f});
  const float lean = -0.35f * x / 150.0f * 20.0f;
  n->SetLocalRotation({0, 0, lean});
  std::vector<AnimDef> anims{{.name = "Rest", .frames = {Frame(nullptr, 0.05f).Rotate({0, 0, lean}, {0, 0, lean})}}};
  for (int i = 1; i <= 3; ++i) {
    const float pace = 2.6f + 0.7f * static_cast<float>(i + _index);
    anims.push_back({.name = "Sway" + std::to_string(i),
                     .frames = {Frame(nullptr, pace).Rotate({0, 0, lean - 4}, {0, 0, lean + 4}, AnimationCurve::EaseInOut()),
                                Frame(nullptr, pace).Rotate({0, 0, lean + 4}, {0, 0, lean - 4}, AnimationCurve::EaseInOut())},
                     .loop = true,
                     .rounds = -1});
  }
  return AddAnimatedImage(n, anims, {.sprite = _sprite, .color = kWorldLight[0].WithAlpha(0.5f)});
}

}  // namespace

MapAmbience BuildMapAmbience(MapParts& _map, ArtLibrary& _art) {
  MapAmbience out;
  const int worlds = static_cast<int>(_map.columns.size());
  Node* nav = _map.navigation->GetNode();
  const Sprite* glow = SoftGlow(_art);
  const Sprite* ember = flowart::Ember(_art);

  // --- behind the columns, over the backdrop: the top light with its rays and motes, the mist ---
  Node* back = nav->AddChild("Ambience", true);
  back->SetAnchors({0, 0}, {1, 1});
  back->SetSizeDelta({0, 0});
  back->SetAsFirstSibling();
  Node* lightNode = back->AddChild("HeaderLight", true);
  lightNode->SetAnchors({0, 1}, {1, 1});
  lightNode->SetPivot({0.5f, 1});
  lightNode->SetSizeDelta({0, 420});
  out.headerLight = AmbiencePicture(lightNode, TopLight(_art), kWorldLight[0].WithAlpha(0.0f));
  ParticleEmitter* headerMotes =
      Motes(back, "HeaderMotes", {0, -260}, {0.5f, 1.0f},
            {Color::Hex(0xfff4d0), 5.0f, 8.0f, 20.0f, 5.0f, 6.0f, 90.0f, 360.0f, {0.0f, 0.0f}}, 220.0f, glow);
  headerMotes->m_PlayOnAwake = true;

  Node* raysNode = back->AddChild("Rays", true);
  raysNode->SetAnchors({0, 0}, {1, 1});
  raysNode->SetSizeDelta({0, 0});
  out.rays = raysNode->AddComponent<RayParticles>();
  out.rays->m_Group = raysNode->AddComponent<CanvasGroup>();
  out.rays->m_Group->m_Interactable = false;
  out.rays->m_Group->m_BlocksRaycasts = false;
  for (int i = 0; i < 3; ++i) out.rays->m_Rays.push_back(MakeRay(raysNode, i, RayPicture(_art)));

  Node* mistNode = back->AddChild("Mist", true);
  mistNode->SetAnchors({0, 0}, {1, 0});
  mistNode->SetPivot({0.5f, 0});
  mistNode->SetSizeDelta({0, 260});
  out.mist = AmbiencePicture(mistNode, MistPicture(_art), kWorldLight[0].WithAlpha(0.35f));

  // The fade: full at a column's header, gone a little way down its stages.
  Node* fadeNode = back->AddChild("HeaderFade");
  out.headerFade = fadeNode->AddComponent<FadeByBar>();
  out.headerFade->m_Target = out.headerLight;
  out.headerFade->m_TargetPart = headerMotes;
  out.headerFade->m_Color = kWorldLight[0];
  out.headerFade->m_Curve = AnimationCurve::EaseInOut(0.82f, 0.0f, 1.0f, 0.7f);
  out.headerFade->m_ScrollRect = _map.columns;
  out.headerFade->m_RayParticles = out.rays;
  out.headerFade->m_SnapControl = _map.snapH;
  _map.controller->m_HeaderFade = out.headerFade;

  // --- the dots of the worlds; the world's colour on the rays and the mist as the map slides -----
  Node* dots = AmbienceElement(nav, "WorldDots", {0, 44}, {30.0f * static_cast<float>(worlds), 30}, {0.5f, 0.0f});
  dots->AddComponent<ToggleGroup>();
  for (int w = 0; w < worlds; ++w) {
    Node* dot = AmbienceElement(dots, "Dot" + std::to_string(w), {15.0f + 30.0f * static_cast<float>(w), 15}, {24, 24}, {0, 0});
    AmbiencePicture(dot, DotRing(_art), palette::kParchment);
    auto* toggle = dot->AddComponent<Toggle>();
    toggle->m_Interactable = false;  // it shows the world in view; the map moves by the swipe and the arrows
    Image* fill = AmbiencePicture(AmbienceElement(dot, "On", {0, 0}, {24, 24}, {0.5f, 0.5f}), DotFill(_art), palette::kGold);
    toggle->m_Graphic = fill;
    toggle->SetGroup(dots->Get<ToggleGroup>());
    toggle->SetIsOnWithoutNotify(w == 0);
    fill->SetEnabled(w == 0);
  }
  out.worldDots = dots->AddComponent<RadialButtonSelector>();

  out.colours = back->AddComponent<InterpolateColorsOnHorizontalDisplacement>();
  out.colours->m_BarPoints = worlds;
  out.colours->m_SnapControl = _map.snapH;
  for (int w = 0; w < worlds; ++w) {
    out.colours->m_MainColors.push_back(kWorldLight[std::min(w, 3)].WithAlpha(0.55f));
    out.colours->m_SupplementaryColors.push_back(kWorldLight[std::min(w, 3)].WithAlpha(0.35f));
  }
  for (RayParticles* r : {out.rays}) {
    for (ImageAnim* ray : r->m_Rays) out.colours->m_MainColorTargets.push_back(ray->GetNode()->Get<Image>());
  }
  out.colours->m_UsesSupplementaryColors = true;
  out.colours->m_SupplementaryColorTargets = {out.mist};

  // --- each world: its title's flash and lanterns, its medals' shimmer, its particles -----------
  out.flashes = back->AddComponent<PlayAnimationOnHorizontalSnap>();
  out.flashes->m_AnimationToPlayIdx = 1;
  out.flashes->m_SnapControl = _map.snapH;
  out.lanterns = back->AddComponent<GlowsOnMenuManager>();
  out.medals = back->AddComponent<GlowsOnMenuManager>();
  out.medals->m_TimeRange = {0.3f, 0.7f};
  out.medals->m_OpacityRange = {0.75f, 1.0f};
  out.particles = back->AddComponent<GlowsOnMenuParticleVisibilityManager>();
  out.particles->m_SnapControl = _map.snapH;
  // Particle elements are placed in canvas units: the edge is measured in them.
  out.particles->m_StageSelectorHeight = 960;
  out.particles->m_WorldParticles.resize(static_cast<size_t>(worlds));
  auto* delays = back->AddComponent<GlowsOnMenuParticleDelaySetter>();
  Node* worldsNode = _map.worldScroll->m_Content;
  for (int w = 0; w < worlds; ++w) {
    const std::string id = std::to_string(w);
    Node* header = _map.columns[static_cast<size_t>(w)]->m_Content->Find("WorldSelect_" + id);
    Node* banner = header != nullptr ? header->Find("Banner") : nullptr;
    if (banner != nullptr) {
      out.flashes->m_Animations.push_back(TitleFlash(banner, glow));
      for (float side : {-1.0f, 1.0f}) {
        Node* lantern = AmbienceElement(banner, side < 0 ? "LanternL" : "LanternR", {side * 222.0f, 10}, {70, 70}, {0.5f, 0.5f});
        AmbiencePicture(lantern, glow, kWorldLight[std::min(w, 3)]);
        out.lanterns->m_Glows.push_back(lantern->AddComponent<GlowsOnMenuElement>());
      }
    }
    // The particles drift in the world's own screen, so they slide in and out with it; the outer
    // ones show only where the screen is wide enough to hold them (a tablet).
    Node* screen = worldsNode->Find("Screen_" + id);
    if (screen == nullptr) continue;
    const ParticleLook& look = kWorldMotes[std::min(w, 3)];
    struct Spot {
      Vector2 at;
      float radius;
      bool outer;
    };
    const Spot spots[] = {{{-120, -380}, 140, false}, {{130, -640}, 150, false}, {{0, -880}, 160, false},
                          {{-320, -520}, 40, true},   {{320, -760}, 40, true}};
    WorldParticles& set = out.particles->m_WorldParticles[static_cast<size_t>(w)];
    int n = 0;
    for (const Spot& spot : spots) {
      ParticleEmitter* e = Motes(screen, "Particles_" + id + "_" + std::to_string(n++), spot.at, {0.5f, 1.0f}, look,
                                 spot.radius, w == 3 ? ember : glow);
      auto* element = e->GetNode()->AddComponent<GlowsOnMenuParticleElement>();
      element->m_Emitter = e;
      element->m_CanBeHiddenDueToAspectRatio = spot.outer;
      set.m_ParticleElements.push_back(element);
      std::vector<ParticleEmitter*>* delayed = w == 0   ? &delays->m_EmbersW1
                                               : w == 1 ? &delays->m_EmbersW2
                                               : w == 2 ? &delays->m_EmbersW3
                                                        : &delays->m_SparksW4;
      delayed->push_back(e);
    }
    if (w == 3) {
      // Hell also spits sparks now and then from the volcano's side.
      ParticleEmitter* sparks = Motes(screen, "Sparks_3", {150, -300}, {0.5f, 1.0f},
                                      {Color::Hex(0xffd060), 2.0f, 80.0f, 160.0f, 1.2f, 4.0f, 80.0f, 50.0f, {0.0f, -120.0f}},
                                      20.0f, ember);
      auto* element = sparks->GetNode()->AddComponent<GlowsOnMenuParticleElement>();
      element->m_Emitter = sparks;
      set.m_ParticleElements.push_back(element);
      delays->m_SparksW4.push_back(sparks);
    }
  }
  delays->SetDelays();

  // The won medals shimmer.
  for (StageButton* b : _map.stageButtons) {
    if (b->m_MedalIcon != nullptr) out.medals->m_Glows.push_back(b->m_MedalIcon->GetNode()->AddComponent<GlowsOnMenuElement>());
  }

  // The world in view, however the map got there (a swipe, an arrow, a key, a resize): its
  // particles play, its dot is lit.
  GlowsOnMenuParticleVisibilityManager* particles = out.particles;
  RadialButtonSelector* radial = out.worldDots;
  auto shown = std::make_shared<int>(0);
  _map.snapH->OnBarValueChanged.Add(
      [particles, radial, shown, worlds](float _value) {
        const int world = std::clamp(static_cast<int>(std::lround(Clamp01(_value) * static_cast<float>(worlds - 1))), 0,
                                     worlds - 1);
        if (world == *shown) return;
        *shown = world;
        particles->ShowWorldParticles(world);
        radial->ActivateToggle(world);
      },
      particles);
  return out;
}

}  // namespace df
