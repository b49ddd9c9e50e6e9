#include "content/scene/SceneryBuilder.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/scene/StageCoreBuilder.h"
#include "content/art/SceneryArt.h"
#include "core/GameManager.h"
#include "core/StageManager.h"
#include "frontend/BossManager.h"
#include "frontend/CloudControl.h"
#include "frontend/GameplayCamera.h"
#include "frontend/MonsterAppearance.h"
#include "frontend/ParallaxLayer.h"
#include "frontend/VolcanoControl.h"
#include "frontend/WinFX.h"
#include "frontend/WorldComponent.h"
#include "frontend/WorldControl.h"
#include "plagues/LightningBolt.h"
#include "plagues/StageFXManager.h"
#include "navigation/ScreenAdaptation.h"
#include "platform/scene/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Scene.h"
#include "presentation/AnimFrameLibrary.h"
#include "presentation/ImageAnim.h"
#include "presentation/ImageColor.h"
#include "presentation/ImageScale.h"

namespace df {

namespace scenery_build {

namespace art = scenery_art;

/// World x of the left edge of the scenery canvas (the backdrops overhang both sides).
constexpr float kLeft = (kScenery.width - art::kBackdropWidth) * 0.5f;
/// World height of the far layer's lower edge: low enough that no sky shows under it between
/// the buildings of the middle layer.
constexpr float kFarBottom = 200.0f;

/// Places nodes by their world centre inside the scenery canvas.
class Placer {
 public:
  Placer(Scene& _scene, int _layer) : m_Scene(_scene), m_Layer(_layer) {}

  /// A group covering the whole canvas (so its children place in the same coordinates).
  Node* Group(Node* _parent, const std::string& _name) {
    Node* n = m_Scene.CreateNode(_name, _parent, true);
    n->SetLayer(m_Layer);
    n->SetAnchors({0, 0}, {1, 1});
    n->SetSizeDelta({0, 0});
    return n;
  }
  /// An element of _size centred at world point _at.
  Node* At(Node* _parent, const std::string& _name, Vector2 _at, Vector2 _size = {1, 1}) {
    Node* n = m_Scene.CreateNode(_name, _parent, true);
    n->SetLayer(m_Layer);
    n->SetAnchors({0, 0}, {0, 0});
    n->SetPivot({0.5f, 0.5f});
    n->SetAnchoredPosition({_at.x - kLeft, _at.y});
    n->SetSizeDelta(_size);
    return n;
  }
  Image* Picture(Node* _parent, const std::string& _name, Vector2 _at, const Sprite* _sprite, Vector2 _size = {},
                 Color _color = Color::White()) {
    const Vector2 size = (_size.x > 0.0f || _size.y > 0.0f) ? _size : _sprite->nativeSize;
    auto* img = At(_parent, _name, _at, size)->AddComponent<Image>();
    img->m_Sprite = _sprite;
    img->m_Color = _color;
    img->m_RaycastTarget = false;
    return img;
  }

 private:
  Scene& m_Scene;
  int m_Layer;
};

/// One frame of a frame animation with advanced settings.
SAnimGoal Goal(float _duration) {
  SAnimGoal g;
  g.m_Duration = _duration;
  g.m_AdvancedSettings = true;
  return g;
}
SAnimGoal Tint(float _duration, Color _from, Color _to, AnimationCurve _curve = AnimationCurve::Linear()) {
  SAnimGoal g = Goal(_duration);
  g.m_UseTint = true;
  g.m_ColorFrom = _from;
  g.m_ColorTo = _to;
  g.m_ColorCurve = std::move(_curve);
  return g;
}
SAnimGoal Scale(float _duration, Vector2 _from, Vector2 _to, AnimationCurve _curve = AnimationCurve::EaseInOut()) {
  SAnimGoal g = Goal(_duration);
  g.m_UseScale = true;
  g.m_ScaleFrom = _from;
  g.m_ScaleTo = _to;
  g.m_ScaleCurveX = _curve;
  g.m_ScaleCurveY = std::move(_curve);
  return g;
}
SAnimGoal Picture(const Sprite* _sprite, float _duration) {
  SAnimGoal g;
  g.m_Sprite = _sprite;
  g.m_Duration = _duration;
  return g;
}
SAnimation Anim(std::vector<SAnimGoal> _goals, bool _loop = false) {
  SAnimation a;
  a.m_AnimGoals = std::move(_goals);
  a.m_IsLoop = _loop;
  a.m_Rounds = _loop ? -1 : 0;
  return a;
}

/// A frame-animation player on an image, with the tweens its frames use.
ImageAnim* Player(Image* _image, std::vector<SAnimation> _anims) {
  Node* n = _image->GetNode();
  auto* lib = n->AddComponent<AnimFrameLibrary>();
  lib->m_Anims = std::move(_anims);
  auto* player = n->AddComponent<ImageAnim>();
  player->m_Renderer = _image;
  player->m_Library = lib;
  player->m_Tint = n->AddComponent<ImageColor>();
  player->m_Tint->m_Target = _image;
  player->m_Scale = n->AddComponent<ImageScale>();
  return player;
}

/// How much of the camera's rise a layer follows: the far hills and the moon lag behind the altar
/// during the glide.
constexpr float kFollowSkyBody = 0.4f;
constexpr float kFollowFar = 0.25f;
constexpr float kFollowMid = 0.08f;

void Parallax(Node* _layer, const Node* _camera, float _follow) {
  auto* parallax = _layer->AddComponent<ParallaxLayer>();
  parallax->m_Camera = _camera;
  parallax->m_GroundY = kScenery.ground.y;
  parallax->m_Follow = _follow;
}

ParticleEmitter* Emitter(Placer& _place, Node* _parent, const std::string& _name, Vector2 _at, int _order) {
  auto* e = _place.At(_parent, _name, _at)->AddComponent<ParticleEmitter>();
  e->m_SortingOrder = _order;
  return e;
}

// --- pieces ------------------------------------------------------------------------------------

/// A world-space canvas over the whole stage, its lower-left corner at (kLeft, 0).
Node* WorldCanvas(Scene& _scene, const std::string& _name, int _layer, int _order) {
  Node* root = _scene.CreateNode(_name, nullptr, true);
  root->SetLayer(_layer);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->m_RenderMode = CanvasRenderMode::WorldSpace;
  canvas->m_SortingOrder = _order;
  // Set after the canvas: a new canvas starts as a screen canvas and takes the screen's rectangle.
  root->SetAnchors({0, 0}, {0, 0});
  root->SetPivot({0, 0});
  root->SetAnchoredPosition({kLeft, 0});
  root->SetSizeDelta({art::kBackdropWidth, art::kStageHeight});
  return root;
}

void BuildCamera(Scene& _scene, const SceneryDef& _def, Scenery& _out) {
  Node* root = _scene.CreateNode("GameplayCameras");
  root->SetLocalPosition(kScenery.sky);
  _out.camera = root->AddComponent<GameplayCamera>();
  _out.camera->m_TopPosition = kScenery.sky;
  _out.camera->m_BotPosition = kScenery.ground;
  _out.camera->m_DownSpeed = _def.downSpeed;
  _out.camera->m_UpSpeed = _def.upSpeed;
  Node* camNode = root->AddChild("StageCamera");
  camNode->SetLocalPosition({0.0f, 0.0f, -10.0f});
  _out.view = camNode->AddComponent<Camera>();
  _out.view->m_OrthographicSize = kScenery.viewHeight * 0.5f;
  _out.view->m_ClearToColor = true;
  _out.view->m_BackgroundColor = Color::Hex(0x06030a);
  // The stage is 540 wide: from 9:16 down to the longest phone the camera grows so that the
  // machines at both sides stay in the picture (the straight line between the two ends lies
  // above the size each ratio needs); wider screens see the whole height and more backdrop.
  auto* sizing = camNode->AddComponent<CameraSizeController>();
  sizing->m_Camera = _out.view;
  sizing->m_OwnData = {.minRatio = Screen::kMinAspect,
                       .maxRatio = 0.5625f,
                       .minSize = std::ceil(kScenery.width * 0.5f / Screen::kMinAspect),
                       .maxSize = kScenery.viewHeight * 0.5f,
                       .invertRelation = false};
  _out.sizing = sizing;
  _out.camera->m_FrameCamera = _out.view;
  _out.camera->m_GroundHalfHeight = kScenery.viewHeight * 0.5f;
}

/// Sky and far layers of every world (behind the volcano).
void BuildBackLayers(Placer& _place, ArtLibrary& _art, Node* _parent, const Node* _camera,
                     std::array<std::vector<WorldLayer*>, 4>& _layers) {
  const Vector2 skyAt{kScenery.width * 0.5f, art::kStageHeight * 0.5f};
  const std::array<Vector2, 4> bodies = {Vector2{420, 830}, Vector2{130, 860}, Vector2{400, 790}, Vector2{420, 880}};
  for (int w = 0; w < art::kWorlds; ++w) {
    Node* sky = _place.Group(_parent, "World" + std::to_string(w + 1) + "Sky");
    _place.Picture(sky, "Sky", skyAt, art::Sky(_art, w));
    _place.Picture(sky, "Stars", {skyAt.x, art::kStageHeight - 750.0f}, art::Stars(_art, w));
    Parallax(_place.Picture(sky, "SkyBody", bodies[static_cast<size_t>(w)], art::SkyBody(_art, w))->GetNode(), _camera,
             kFollowSkyBody);
    _layers[static_cast<size_t>(w)].push_back(sky->AddComponent<WorldLayer>());
    Node* far = _place.Group(_parent, "World" + std::to_string(w + 1) + "Far");
    _place.Picture(far, "Far", {skyAt.x, kFarBottom + art::kFarSize.y * 0.5f}, art::Far(_art, w));
    _layers[static_cast<size_t>(w)].push_back(far->AddComponent<WorldLayer>());
    Parallax(far, _camera, kFollowFar);
  }
}

VolcanoControl* BuildVolcano(Placer& _place, ArtLibrary& _art, Node* _parent, int _order) {
  Node* root = _place.Group(_parent, "Volcano");
  auto* volcano = root->AddComponent<VolcanoControl>();
  const Vector2 at{130.0f, 470.0f + 170.0f};
  const Vector2 crater{at.x, 470.0f + 328.0f};
  Image* glow = _place.Picture(root, "VolcanoGlow", crater + Vector2{0, -30}, art::VolcanoGlow(_art), {},
                               Color::White().WithAlpha(0.0f));
  const Color dim = Color::White().WithAlpha(0.0f);
  volcano->m_VolcanoColorBG = Player(glow, {Anim({Tint(0.3f, Color::White().WithAlpha(0.0f), dim)}),
                                            Anim({Tint(0.9f, Color::White().WithAlpha(0.45f), Color::White()),
                                                  Tint(0.9f, Color::White(), Color::White().WithAlpha(0.45f))},
                                                 true)});
  Image* mountain = _place.Picture(root, "VolcanoBG", at, art::VolcanoMountain(_art, false));
  const Sprite* calm = art::VolcanoMountain(_art, false);
  const Sprite* lit = art::VolcanoMountain(_art, true);
  volcano->m_VolcanoBG = Player(mountain, {Anim({Picture(calm, 0.2f)}), Anim({Picture(lit, 0.5f), Picture(calm, 0.12f), Picture(lit, 0.8f)}, true)});

  ParticleEmitter* fx = Emitter(_place, root, "VolcanoFX", crater, _order);
  fx->m_Looping = true;
  fx->m_Duration = 2.0f;
  fx->m_Rate = 26.0f;
  fx->m_LifetimeMin = 1.2f;
  fx->m_LifetimeMax = 2.4f;
  fx->m_SpeedMin = 60.0f;
  fx->m_SpeedMax = 180.0f;
  fx->m_Direction = 90.0f;
  fx->m_Spread = 40.0f;
  fx->m_Radius = 18.0f;
  fx->m_Gravity = {8.0f, -60.0f};
  fx->m_StartSizeMin = 6.0f;
  fx->m_StartSizeMax = 16.0f;
  fx->m_StartColor = Color::Hex(0xffb040);
  fx->m_ColorOverLifeEnd = Color(0.3f, 0.05f, 0.05f, 0.0f);
  fx->m_Sprite = art::SoftDot(_art);
  volcano->m_VolcanoFX = fx;
  // The smoke above the fire.
  ParticleEmitter* smoke = Emitter(_place, fx->GetNode(), "Smoke", crater + Vector2{0, 20}, _order);
  smoke->m_Looping = true;
  smoke->m_Duration = 2.0f;
  smoke->m_Rate = 5.0f;
  smoke->m_LifetimeMin = 3.0f;
  smoke->m_LifetimeMax = 4.5f;
  smoke->m_SpeedMin = 20.0f;
  smoke->m_SpeedMax = 40.0f;
  smoke->m_Spread = 30.0f;
  smoke->m_Gravity = {10.0f, 4.0f};
  smoke->m_StartSizeMin = 30.0f;
  smoke->m_StartSizeMax = 50.0f;
  smoke->m_StartColor = Color::Hex(0x1a0a0a, 0.6f);
  smoke->m_ColorOverLifeEnd = Color(1, 1, 1, 0);
  smoke->m_SizeOverLife = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.5f);
  smoke->m_Sprite = art::SoftDot(_art);

  volcano->m_VolcanoFront = _place.Picture(root, "VolcanoFront", {kScenery.width * 0.5f, 380.0f + 70.0f}, art::VolcanoFront(_art));
  return volcano;
}

/// The sky's flash and the bolts, between the far and the middle layers: the bolts strike
/// behind the village, the ruins and the spires.
StageFXManager* BuildLightning(Placer& _place, ArtLibrary& _art, Node* _parent, const SceneryDef& _def, int _order) {
  Node* root = _place.Group(_parent, "Lightning");
  auto* fx = root->AddComponent<StageFXManager>();
  Image* flash = _place.Picture(root, "SkyFlash", {kScenery.width * 0.5f, 720.0f}, art::Flash(_art),
                                {art::kBackdropWidth, 560.0f}, Color::Hex(0xe8d8ff, 0.0f));
  const Color off = Color::Hex(0xe8d8ff, 0.0f);
  // One flash per strike (a second peak would make two), and a calm glow for reduced flashing.
  fx->m_LightningAnim = Player(flash, {Anim({Tint(0.1f, off, Color::Hex(0xe8d8ff, 0.55f)), Tint(0.12f, Color::Hex(0xe8d8ff, 0.55f), Color::Hex(0xe8d8ff, 0.3f)),
                                             Tint(0.45f, Color::Hex(0xe8d8ff, 0.3f), off)}),
                                       Anim({Tint(0.4f, off, Color::Hex(0xe8d8ff, 0.12f)), Tint(0.6f, Color::Hex(0xe8d8ff, 0.12f), off)})});
  const float spacing = 140.0f;
  for (int i = 0; i < _def.bolts; ++i) {
    Node* n = _place.At(root, "Bolt" + std::to_string(i + 1), {kScenery.width * 0.5f, 600.0f});
    auto* line = n->AddComponent<LineRenderer>();
    line->m_UseWorldSpace = false;
    line->m_StartWidth = 6.0f;
    line->m_EndWidth = 2.5f;
    line->m_SortingOrder = _order;
    auto* bolt = n->AddComponent<LightningBolt>();
    bolt->m_Bolt = line;
    bolt->m_WorldOffset = {spacing * (static_cast<float>(i) - 0.5f * static_cast<float>(_def.bolts - 1)), 0.0f, 0.0f};
    fx->m_Bolts.push_back(bolt);
  }
  return fx;
}

/// Middle and near layers of every world, in front of the volcano and the lightning.
void BuildFrontLayers(Placer& _place, ArtLibrary& _art, Node* _parent, const Node* _camera,
                      std::array<std::vector<WorldLayer*>, 4>& _layers) {
  for (int w = 0; w < art::kWorlds; ++w) {
    Node* mid = _place.Group(_parent, "World" + std::to_string(w + 1) + "Mid");
    _place.Picture(mid, "Mid", {kScenery.width * 0.5f, 150.0f + art::kMidSize.y * 0.5f}, art::Mid(_art, w));
    _layers[static_cast<size_t>(w)].push_back(mid->AddComponent<WorldLayer>());
    Parallax(mid, _camera, kFollowMid);
    Node* near = _place.Group(_parent, "World" + std::to_string(w + 1) + "Near");
    _place.Picture(near, "Near", {kScenery.width * 0.5f, art::kNearSize.y * 0.5f}, art::Near(_art, w));
    _layers[static_cast<size_t>(w)].push_back(near->AddComponent<WorldLayer>());
  }
}

ParticleEmitter* LavaArc(Placer& _place, ArtLibrary& _art, Node* _parent, const std::string& _name, Vector2 _at,
                         float _direction, int _order) {
  ParticleEmitter* arcs = Emitter(_place, _parent, _name, _at, _order);
  arcs->m_Looping = true;
  arcs->m_Duration = 1.5f;
  arcs->m_Rate = 9.0f;
  arcs->m_LifetimeMin = 1.4f;
  arcs->m_LifetimeMax = 1.8f;
  arcs->m_SpeedMin = 240.0f;
  arcs->m_SpeedMax = 300.0f;
  arcs->m_Direction = _direction;
  arcs->m_Spread = 10.0f;
  arcs->m_Gravity = {0.0f, -320.0f};
  arcs->m_StartSizeMin = 7.0f;
  arcs->m_StartSizeMax = 12.0f;
  arcs->m_StartColor = Color::Hex(0xffa030);
  arcs->m_ColorOverLifeEnd = Color(1.0f, 0.25f, 0.1f, 0.2f);
  arcs->m_Sprite = art::SoftDot(_art);
  return arcs;
}

ParticleEmitter* BuildGlow(Placer& _place, ArtLibrary& _art, Node* _parent, int _order) {
  // The glow's anchor sits at the bottom middle of the stage, so its local height is the height
  // above the ground.
  Node* anchor = _place.At(_parent, "GlowAnchor", {kScenery.width * 0.5f, 0.0f}, {0, 0});
  Node* node = _place.At(anchor, "GroundGlow", {0, 0});
  node->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  node->SetAnchoredPosition({0, 0});
  auto* glow = node->AddComponent<ParticleEmitter>();
  glow->m_SortingOrder = _order;
  glow->m_Looping = true;
  glow->m_PlayOnAwake = true;
  glow->m_Duration = 3.0f;
  glow->m_Rate = 5.0f;
  glow->m_LifetimeMin = 4.0f;
  glow->m_LifetimeMax = 6.0f;
  glow->m_SpeedMin = 14.0f;
  glow->m_SpeedMax = 36.0f;
  glow->m_Direction = 90.0f;
  glow->m_Spread = 30.0f;
  glow->m_Radius = 300.0f;
  glow->m_StartSizeMin = 4.0f;
  glow->m_StartSizeMax = 9.0f;
  glow->m_StartColor = Color::Hex(0xffc890, 0.8f);
  glow->m_ColorOverLifeEnd = Color(1, 1, 1, 0);
  glow->m_Sprite = art::SoftDot(_art);
  glow->m_MaxParticles = 64;
  return glow;
}

/// The god in the sky, its shout and the clouds that hide it.
void BuildGod(Placer& _place, ArtLibrary& _art, Node* _parent, int _order, Scenery& _out) {
  const Vector2 sky{kScenery.sky.x, kScenery.sky.y};
  Image* dimmer = _place.Picture(_parent, "SkyDimmer", sky, art::Flash(_art), {art::kBackdropWidth, kScenery.viewHeight + 80.0f},
                                 Color::Clear());

  Node* god = _place.Group(_parent, "God");
  auto* boss = god->AddComponent<BossManager>();
  auto* appearance = god->AddComponent<MonsterAppearance>();
  boss->m_MonsterAppearance = appearance;
  auto gallery = [&](const Sprite* (*_paint)(ArtLibrary&, int)) {
    std::vector<const Sprite*> g;
    for (int i = 0; i < art::kGods; ++i) g.push_back(_paint(_art, i));
    return g;
  };
  // Every part plays the appearance of god g as its animation g.
  auto appearanceOf = [](auto&& _one) {
    std::vector<SAnimation> anims;
    for (int g = 0; g < art::kGods; ++g) anims.push_back(_one(g));
    return anims;
  };
  Image* halo = _place.Picture(god, "Halo", sky + Vector2{0, 40}, art::GodHalo(_art, 0));
  halo->GetNode()->AddComponent<SwitchToPart>()->m_Gallery = gallery(&art::GodHalo);
  Player(halo, appearanceOf([](int) {
           return Anim({Goal(0.1f), Scale(1.6f, {0.8f, 0.8f}, {1.25f, 1.25f}), Scale(0.8f, {1.25f, 1.25f}, {1.1f, 1.1f})});
         }));
  Image* body = _place.Picture(god, "Body", sky + Vector2{0, -120}, art::GodBody(_art, 0));
  body->GetNode()->AddComponent<SwitchToPart>()->m_Gallery = gallery(&art::GodBody);
  Player(body, appearanceOf([](int) { return Anim({Scale(2.0f, {0.94f, 0.94f}, {1.04f, 1.04f})}); }));
  Image* head = _place.Picture(god, "Head", sky + Vector2{0, 140}, art::GodHead(_art, 0));
  head->GetNode()->AddComponent<SwitchToPart>()->m_Gallery = gallery(&art::GodHead);
  Player(head, appearanceOf([](int) {
           return Anim({Scale(0.6f, {0.9f, 0.9f}, {0.9f, 0.9f}), Scale(0.9f, {0.9f, 0.9f}, {1.12f, 1.12f}, AnimationCurve::Overshoot()),
                        Scale(0.5f, {1.12f, 1.12f}, {1.05f, 1.05f})});
         }));
  // The great eye in the god's brow: shown 1.5 s into the appearance, it opens from a slit.
  Image* eye = _place.Picture(god, "Eye", sky + Vector2{0, 170}, art::GodEye(_art, 0));
  eye->GetNode()->AddComponent<SwitchToPart>()->m_Gallery = gallery(&art::GodEye);
  eye->SetEnabled(false);
  Player(eye, appearanceOf([](int) {
           return Anim({Scale(1.5f, {1.0f, 0.05f}, {1.0f, 0.05f}), Scale(0.35f, {1.0f, 0.05f}, {1.15f, 1.15f}, AnimationCurve::Overshoot()),
                        Scale(0.3f, {1.15f, 1.15f}, {1.0f, 1.0f})});
         }));
  appearance->m_Eye = eye;

  ParticleEmitter* shout = Emitter(_place, god, "GodShout", sky + Vector2{0, 120}, _order);
  shout->m_Burst = 60;
  shout->m_Rate = 0.0f;
  shout->m_Duration = 0.2f;
  shout->m_LifetimeMin = 1.0f;
  shout->m_LifetimeMax = 2.0f;
  shout->m_SpeedMin = 120.0f;
  shout->m_SpeedMax = 380.0f;
  shout->m_StartSizeMin = 8.0f;
  shout->m_StartSizeMax = 18.0f;
  shout->m_StartColor = Color::Hex(0xff3a4a);
  shout->m_ColorOverLifeEnd = Color(0.4f, 0.0f, 0.2f, 0.0f);
  shout->m_Sprite = art::SoftDot(_art);
  boss->GodShout = shout;

  // The clouds: closed they hide the god; they part to the sides and the top one rises.
  Node* cloudsNode = _place.Group(_parent, "Clouds");
  auto* clouds = cloudsNode->AddComponent<CloudControl>();
  auto cloud = [&](const std::string& _name, Vector2 _at, int _variant, bool _flip) {
    Image* img = _place.Picture(cloudsNode, _name, _at, art::Cloud(_art, _variant));
    if (_flip) img->GetNode()->SetLocalScale({-1.0f, 1.0f, 1.0f});
    return img->GetNode();
  };
  const float y = sky.y;
  clouds->m_Cloud_T = cloud("CloudT", {sky.x, y + 330.0f}, 2, false);
  clouds->m_Cloud_LB = cloud("CloudLB", {sky.x - 150.0f, y - 250.0f}, 0, false);
  clouds->m_Cloud_RB = cloud("CloudRB", {sky.x + 150.0f, y - 230.0f}, 1, true);
  clouds->m_Cloud_LM = cloud("CloudLM", {sky.x - 140.0f, y - 50.0f}, 1, false);
  clouds->m_Cloud_RM = cloud("CloudRM", {sky.x + 140.0f, y - 30.0f}, 0, true);
  clouds->m_Cloud_LT = cloud("CloudLT", {sky.x - 130.0f, y + 150.0f}, 2, true);
  clouds->m_Cloud_RT = cloud("CloudRT", {sky.x + 130.0f, y + 170.0f}, 1, false);
  // Destinations are anchored positions in the canvas.
  const float left = -260.0f - kLeft;
  const float right = kScenery.width + 260.0f - kLeft;
  clouds->m_Cloud_LT_Dest = left;
  clouds->m_Cloud_LM_Dest = left - 40.0f;
  clouds->m_Cloud_LB_Dest = left;
  clouds->m_Cloud_RT_Dest = right;
  clouds->m_Cloud_RM_Dest = right + 40.0f;
  clouds->m_Cloud_RB_Dest = right;
  clouds->m_Cloud_T_Dest = y + 760.0f;
  clouds->m_InitialColor = Color::Hex(0x6a5a78);
  clouds->m_CloudTint = Color::Hex(0x8a2a3a);
  clouds->m_Dimmer = dimmer;
  clouds->m_DimmerBaseColor = Color::Clear();
  clouds->m_DimmerFinalColor = Color::Hex(0x2a0010, 0.55f);
  clouds->m_Curve = AnimationCurve::EaseInOut();
  clouds->m_TintCurve = AnimationCurve::Linear();

  _out.boss = boss;
  _out.appearance = appearance;
  _out.clouds = clouds;
}

WinFX* BuildWinEffect(Scene& _scene, Placer& _place, ArtLibrary& _art, const SceneryDef& _def) {
  Node* root = WorldCanvas(_scene, "WinEffect", _def.layer, _def.winOrder);
  auto* win = root->AddComponent<WinFX>();

  const Vector2 ground{kScenery.ground.x, kScenery.ground.y};
  Image* flash = _place.Picture(root, "WhiteFlash", ground, art::Flash(_art), {art::kBackdropWidth, kScenery.viewHeight + 80.0f},
                                Color::White().WithAlpha(0.0f));
  win->m_WhiteFlash = Player(flash, {Anim({Tint(0.1f, Color::White().WithAlpha(0.0f), Color::White().WithAlpha(0.85f)),
                                           Tint(0.7f, Color::White().WithAlpha(0.85f), Color::White().WithAlpha(0.0f))}),
                                     Anim({Tint(0.5f, Color::White().WithAlpha(0.0f), Color::White().WithAlpha(0.15f)),
                                           Tint(1.0f, Color::White().WithAlpha(0.15f), Color::White().WithAlpha(0.0f))})});

  // Sparkles bursting from the altar, and golden motes rising over the whole stage.
  ParticleEmitter* burst = Emitter(_place, root, "WinBurst", {ground.x, 300.0f}, _def.winOrder);
  burst->m_Burst = 70;
  burst->m_Rate = 0.0f;
  burst->m_Duration = 0.2f;
  burst->m_LifetimeMin = 1.8f;
  burst->m_LifetimeMax = 2.8f;
  burst->m_SpeedMin = 220.0f;
  burst->m_SpeedMax = 520.0f;
  burst->m_Direction = 90.0f;
  burst->m_Spread = 120.0f;
  burst->m_Gravity = {0.0f, -260.0f};
  burst->m_StartSizeMin = 14.0f;
  burst->m_StartSizeMax = 26.0f;
  burst->m_StartColor = Color::Hex(0xffe08a);
  burst->m_ColorOverLifeEnd = Color(1.0f, 0.8f, 0.5f, 0.0f);
  burst->m_Sprite = art::Sparkle(_art);
  burst->m_MaxParticles = 128;
  ParticleEmitter* motes = Emitter(_place, root, "WinMotes", {ground.x, 40.0f}, _def.winOrder);
  motes->m_Looping = true;
  motes->m_Duration = 2.0f;
  motes->m_Rate = 30.0f;
  motes->m_LifetimeMin = 2.0f;
  motes->m_LifetimeMax = 3.5f;
  motes->m_SpeedMin = 60.0f;
  motes->m_SpeedMax = 160.0f;
  motes->m_Direction = 90.0f;
  motes->m_Spread = 25.0f;
  motes->m_Radius = 300.0f;
  motes->m_StartSizeMin = 6.0f;
  motes->m_StartSizeMax = 12.0f;
  motes->m_StartColor = Color::Hex(0xffd45e);
  motes->m_ColorOverLifeEnd = Color(1, 1, 1, 0);
  motes->m_Sprite = art::SoftDot(_art);
  win->m_WinParticles = {burst, motes};
  return win;
}

}  // namespace scenery_build

Scenery BuildScenery(Scene& _scene, ArtLibrary& _art, const SceneryDef& _def) {
  using namespace scenery_build;
  Scenery out;
  Placer place(_scene, _def.layer);
  BuildCamera(_scene, _def, out);

  Node* root = WorldCanvas(_scene, "Scenery", _def.layer, _def.backdropOrder);
  out.root = root;

  // Back to front: skies and far layers, the volcano, the lightning, the middle and near layers,
  // the lava arcs and the ground glow, then the god's sky with its clouds.
  std::array<std::vector<WorldLayer*>, 4> layers;
  Node* worlds = place.Group(root, "Worlds");
  out.worlds = worlds->AddComponent<WorldControl>();
  const Node* cameraNode = out.camera->GetNode();
  BuildBackLayers(place, _art, worlds, cameraNode, layers);
  out.volcano = BuildVolcano(place, _art, root, _def.backdropOrder);
  out.lightning = BuildLightning(place, _art, root, _def, _def.backdropOrder);
  Node* front = place.Group(root, "WorldsFront");
  BuildFrontLayers(place, _art, front, cameraNode, layers);
  ParticleEmitter* arcsLeft = LavaArc(place, _art, front, "LavaArcsLeft", {20.0f, 520.0f}, 64.0f, _def.backdropOrder);
  ParticleEmitter* arcsRight = LavaArc(place, _art, front, "LavaArcsRight", {520.0f, 500.0f}, 116.0f, _def.backdropOrder);
  ParticleEmitter* glow = BuildGlow(place, _art, front, _def.backdropOrder);

  const std::array<float, 4> glowHeights = {40.0f, 60.0f, 50.0f, 80.0f};
  for (int w = 0; w < art::kWorlds; ++w) {
    Node* n = worlds->AddChild("World" + std::to_string(w + 1), true);
    auto* world = n->AddComponent<WorldComponent>();
    world->m_Layers = layers[static_cast<size_t>(w)];
    world->m_UseVolcano = w == _def.volcanoWorld;
    world->m_UseLavaArcs = w == _def.volcanoWorld;
    world->m_ArcsLeft = arcsLeft;
    world->m_ArcsRight = arcsRight;
    world->m_GlowParticles = glow;
    world->m_ParticlesHeight = glowHeights[static_cast<size_t>(w)];
    out.worldComponents[static_cast<size_t>(w)] = world;
    out.worlds->m_WorldComponents.push_back(world);
  }
  BuildGod(place, _art, root, _def.backdropOrder, out);
  out.winFx = BuildWinEffect(_scene, place, _art, _def);

  // Before any stage: the first world, its volcano calm.
  out.worlds->SetupWorld(0);
  out.volcano->Hide();
  return out;
}

void ConnectScenery(const Scenery& _scenery, const StageCore& _core, const SceneryDef& _def) {
  if (_core.game != nullptr) {
    _core.game->m_WinFX = _scenery.winFx;
    _core.game->m_GameplayCamera = _scenery.camera;
  }
  if (_core.rules != nullptr) {
    _core.rules->m_VolcanoCtrl = _scenery.volcano;
    _core.rules->m_VolcanoWorldID = _def.volcanoWorld;
  }
}

}  // namespace df
