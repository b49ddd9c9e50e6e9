#include "content/scene/SceneryBuilder.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/art/SceneryArt.h"
#include "content/scene/SceneParts.h"
#include "content/scene/StageCoreBuilder.h"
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
#include "navigation/ScreenAdaptation.h"
#include "plagues/LightningBolt.h"
#include "plagues/StageFXManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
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
    // Stretched anchors with a zero size delta give the group exactly its parent's rectangle. The
    // shared coordinates therefore hold only while the chain of parents up to the canvas is made
    // of such groups.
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
    // The anchor is the parent's lower-left corner and the canvas starts at world x kLeft, so x is
    // shifted while y stays as it is. If the backdrop were 700 wide, kLeft would be -80 and world
    // x 270 would become 350. The sum is right only under a parent that covers the canvas;
    // BuildGlow has to undo it for a child of a zero-sized node.
    n->SetAnchoredPosition({_at.x - kLeft, _at.y});
    n->SetSizeDelta(_size);
    return n;
  }
  /// A picture centred at the world point _def.centre; not a raycast target.
  Image* Picture(Node* _parent, const PictureDef& _def) {
    auto* img = At(_parent, _def.name, _def.centre, _def.DrawnSize())->AddComponent<Image>();
    img->m_Sprite = _def.sprite;
    img->m_Color = _def.color;
    // Scenery pictures are as wide as the stage or wider, so as raycast targets they could take
    // input meant for other elements.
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
// A frame that fades the image between two colours over its duration. Goals in a sequence don't
// inherit from each other, so callers repeat the end colour of one as the start of the next to
// avoid a jump.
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
  // The X curve takes a copy and the Y curve then takes the original by move. The order matters:
  // moving first would leave X to copy a moved-from curve.
  g.m_ScaleCurveX = _curve;
  g.m_ScaleCurveY = std::move(_curve);
  return g;
}
// A frame that shows another sprite for a time, without the advanced settings, tint or scale. It
// is an overload apart from Placer::Picture, which creates an image node; BuildVolcano uses both
// side by side.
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
  // The round count goes together with the loop flag: -1 for an animation that repeats, 0 for one
  // that plays through once. Change both together.
  a.m_Rounds = _loop ? -1 : 0;
  return a;
}

/// A frame-animation player on an image, with the tweens its frames use.
ImageAnim* Player(Image* _image, std::vector<SAnimation> _anims) {
  // Library, player and tweens all go on the image's own node. The position of an animation in
  // _anims is its number in the library, so the order in which callers list animations is part of
  // their contract with whatever plays them.
  Node* n = _image->GetNode();
  auto* lib = n->AddComponent<AnimFrameLibrary>();
  lib->m_Anims = std::move(_anims);
  auto* player = n->AddComponent<ImageAnim>();
  player->m_Renderer = _image;
  player->m_Library = lib;
  player->m_Tint = n->AddComponent<ImageColor>();
  // The tint needs its image named as target, while the scale tween is given none here.
  player->m_Tint->m_Target = _image;
  player->m_Scale = n->AddComponent<ImageScale>();
  return player;
}

/// How much of the camera's rise a layer follows: the far hills and the moon lag behind the altar
/// during the glide.
constexpr float kFollowSkyBody = 0.4f;
// The glide lifts the camera by 1440 units, from y 480 to 1920. A share of 0.25 carries the far
// hills 360 of these, 0.4 carries the sky body 576 and 0.08 the middle layer about 115. The larger
// the share, the less the layer seems to move on screen and the farther away it looks.
constexpr float kFollowFar = 0.25f;
constexpr float kFollowMid = 0.08f;

void Parallax(Node* _layer, const Node* _camera, float _follow) {
  auto* parallax = _layer->AddComponent<ParallaxLayer>();
  parallax->m_Camera = _camera;
  // The ground view's centre is the reference height from which the rise is counted, so the
  // authored positions of the layers are those seen when the camera rests at the altar.
  parallax->m_GroundY = kScenery.ground.y;
  parallax->m_Follow = _follow;
}

/// An emitter at world point _at drawn at sorting order _order, with the settings of _def.
ParticleEmitter* Emitter(Placer& _place, Node* _parent, const std::string& _name, Vector2 _at, int _order,
                         const EmitterDef& _def) {
  auto* e = _place.At(_parent, _name, _at)->AddComponent<ParticleEmitter>();
  e->m_SortingOrder = _order;
  return ApplyEmitterDef(e, _def);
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
  // This is the counterpart of the shift in Placer::At: a node at canvas x = world x - kLeft ends
  // up at world x again. The scenery and the win effect both use this rectangle, which is why one
  // Placer can serve both canvases.
  root->SetAnchoredPosition({kLeft, 0});
  root->SetSizeDelta({art::kBackdropWidth, art::kStageHeight});
  return root;
}

// Makes two nodes: a root that the glide moves and a child that carries the camera itself. Fills
// camera, view and sizing of _out; camera must be set before the parallax layers are built, as
// they follow the root's node.
void BuildCamera(Scene& _scene, const SceneryDef& _def, Scenery& _out) {
  Node* root = _scene.CreateNode("GameplayCameras");
  // The root starts at the same point that is set as the top of the glide, so the first picture is
  // the sky view.
  root->SetLocalPosition(kScenery.sky);
  _out.camera = root->AddComponent<GameplayCamera>();
  _out.camera->m_TopPosition = kScenery.sky;
  _out.camera->m_BotPosition = kScenery.ground;
  // With the default definition the way down takes 1 / 0.5 = 2 seconds and the way up 1 / 0.8 =
  // 1.25 seconds.
  _out.camera->m_DownSpeed = _def.downSpeed;
  _out.camera->m_UpSpeed = _def.upSpeed;
  Node* camNode = root->AddChild("StageCamera");
  // Only an offset in depth: x and y stay at zero, so the view is centred on the moving root and
  // the scenery at depth 0 lies in front of the camera.
  camNode->SetLocalPosition({0.0f, 0.0f, -10.0f});
  _out.view = camNode->AddComponent<Camera>();
  // The orthographic size is half the visible height, here 480. The ground view then spans y 0 to
  // 960 and the sky view 1440 to 2400; the stretch between them is passed during the glide.
  _out.view->m_OrthographicSize = kScenery.viewHeight * 0.5f;
  _out.view->m_ClearToColor = true;
  _out.view->m_BackgroundColor = Color::Hex(0x06030a);
  // The stage is 540 wide: from 9:16 down to the longest phone the camera grows so that the
  // machines at both sides stay in the picture (the straight line between the two ends lies
  // above the size each ratio needs); wider screens see the whole height and more backdrop.
  auto* sizing = camNode->AddComponent<CameraSizeController>();
  sizing->m_Camera = _out.view;
  // To show 540 units across at aspect r the half height must be 270 / r: 480 at 0.5625, 540 at
  // 0.5. This is why minSize, which belongs to the narrowest screen, is the larger of the two
  // sizes. Its value is rounded up so that a fraction of a unit isn't cut off at the sides.
  sizing->m_OwnData = {.minRatio = Screen::kMinAspect,
                       .maxRatio = 0.5625f,
                       .minSize = std::ceil(kScenery.width * 0.5f / Screen::kMinAspect),
                       .maxSize = kScenery.viewHeight * 0.5f,
                       .invertRelation = false};
  _out.sizing = sizing;
  _out.camera->m_FrameCamera = _out.view;
  // The same 480 as the y of the ground position, which puts the lower edge of the ground view at
  // y = 0, the bottom of the stage.
  _out.camera->m_GroundHalfHeight = kScenery.viewHeight * 0.5f;
}

/// Sky and far layers of every world (behind the volcano).
void BuildBackLayers(Placer& _place, ArtLibrary& _art, Node* _parent, const Node* _camera,
                     std::array<std::vector<WorldLayer*>, 4>& _layers) {
  const Vector2 skyAt{kScenery.width * 0.5f, art::kStageHeight * 0.5f};
  const std::array<Vector2, 4> bodies = {Vector2{420, 830}, Vector2{130, 860}, Vector2{400, 790}, Vector2{420, 880}};
  // The world number indexes arrays of four entries here and in BuildFrontLayers and BuildScenery,
  // so art::kWorlds must not exceed 4.
  for (int w = 0; w < art::kWorlds; ++w) {
    Node* sky = _place.Group(_parent, "World" + std::to_string(w + 1) + "Sky");
    _place.Picture(sky, {.name = "Sky", .centre = skyAt, .sprite = art::Sky(_art, w)});
    _place.Picture(sky,
                   {.name = "Stars", .centre = {skyAt.x, art::kStageHeight - 750.0f}, .sprite = art::Stars(_art, w)});
    // Only the sky body gets a parallax of its own. The sky and the stars in the same group stay
    // where they are, so the component goes on the picture's node and not on the group, as it does
    // for the far layer.
    Parallax(
        _place
            .Picture(sky,
                     {.name = "SkyBody", .centre = bodies[static_cast<size_t>(w)], .sprite = art::SkyBody(_art, w)})
            ->GetNode(),
        _camera, kFollowSkyBody);
    // Each world's list is filled in drawing order: sky and far here, middle and near later in
    // BuildFrontLayers. The layers of one world lie in two different groups, and this list is what
    // ties them together.
    _layers[static_cast<size_t>(w)].push_back(sky->AddComponent<WorldLayer>());
    Node* far = _place.Group(_parent, "World" + std::to_string(w + 1) + "Far");
    _place.Picture(
        far, {.name = "Far", .centre = {skyAt.x, kFarBottom + art::kFarSize.y * 0.5f}, .sprite = art::Far(_art, w)});
    _layers[static_cast<size_t>(w)].push_back(far->AddComponent<WorldLayer>());
    Parallax(far, _camera, kFollowFar);
  }
}

VolcanoControl* BuildVolcano(Placer& _place, ArtLibrary& _art, Node* _parent, int _order) {
  Node* root = _place.Group(_parent, "Volcano");
  auto* volcano = root->AddComponent<VolcanoControl>();
  const Vector2 at{130.0f, 470.0f + 170.0f};
  const Vector2 crater{at.x, 470.0f + 328.0f};
  Image* glow = _place.Picture(root, {.name = "VolcanoGlow",
                                      .centre = crater + Vector2{0, -30},
                                      .sprite = art::VolcanoGlow(_art),
                                      .color = Color::White().WithAlpha(0.0f)});
  const Color dim = Color::White().WithAlpha(0.0f);
  volcano->m_VolcanoColorBG = Player(glow, {Anim({Tint(0.3f, Color::White().WithAlpha(0.0f), dim)}),
                                            Anim({Tint(0.9f, Color::White().WithAlpha(0.45f), Color::White()),
                                                  Tint(0.9f, Color::White(), Color::White().WithAlpha(0.45f))},
                                                 true)});
  Image* mountain =
      _place.Picture(root, {.name = "VolcanoBG", .centre = at, .sprite = art::VolcanoMountain(_art, false)});
  const Sprite* calm = art::VolcanoMountain(_art, false);
  const Sprite* lit = art::VolcanoMountain(_art, true);
  volcano->m_VolcanoBG = Player(mountain, {Anim({Picture(calm, 0.2f)}), Anim({Picture(lit, 0.5f), Picture(calm, 0.12f), Picture(lit, 0.8f)}, true)});

  ParticleEmitter* fx = Emitter(_place, root, "VolcanoFX", crater, _order,
                                {.duration = 2.0f,
                                 .looping = true,
                                 .rate = 26.0f,
                                 .lifetimeMin = 1.2f,
                                 .lifetimeMax = 2.4f,
                                 .speedMin = 60.0f,
                                 .speedMax = 180.0f,
                                 .direction = 90.0f,
                                 .spread = 40.0f,
                                 .radius = 18.0f,
                                 .startSizeMin = 6.0f,
                                 .startSizeMax = 16.0f,
                                 .startColor = Color::Hex(0xffb040),
                                 .gravity = Vector2{8.0f, -60.0f},
                                 .colorOverLifeEnd = Color(0.3f, 0.05f, 0.05f, 0.0f),
                                 .sprite = art::SoftDot(_art)});
  volcano->m_VolcanoFX = fx;
  // The smoke above the fire, swelling as it rises.
  static const AnimationCurve kSmokeGrows = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.5f);
  Emitter(_place, fx->GetNode(), "Smoke", crater + Vector2{0, 20}, _order,
          {.duration = 2.0f,
           .looping = true,
           .rate = 5.0f,
           .lifetimeMin = 3.0f,
           .lifetimeMax = 4.5f,
           .speedMin = 20.0f,
           .speedMax = 40.0f,
           .spread = 30.0f,
           .startSizeMin = 30.0f,
           .startSizeMax = 50.0f,
           .startColor = Color::Hex(0x1a0a0a, 0.6f),
           .gravity = Vector2{10.0f, 4.0f},
           .colorOverLifeEnd = Color(1, 1, 1, 0),
           .sizeOverLife = &kSmokeGrows,
           .sprite = art::SoftDot(_art)});

  volcano->m_VolcanoFront = _place.Picture(
      root,
      {.name = "VolcanoFront", .centre = {kScenery.width * 0.5f, 380.0f + 70.0f}, .sprite = art::VolcanoFront(_art)});
  return volcano;
}

/// The sky's flash and the bolts, between the far and the middle layers: the bolts strike
/// behind the village, the ruins and the spires.
StageFXManager* BuildLightning(Placer& _place, ArtLibrary& _art, Node* _parent, const SceneryDef& _def, int _order) {
  // The group is added to the canvas root after the volcano and before the front layers; this
  // sibling order gives the flash its depth within the canvas.
  Node* root = _place.Group(_parent, "Lightning");
  auto* fx = root->AddComponent<StageFXManager>();
  // The stretched flash covers y 440 to 1000, the upper part of the ground view and a little above
  // it. It starts at zero alpha, so nothing shows before the first strike.
  Image* flash = _place.Picture(root, {.name = "SkyFlash",
                                       .centre = {kScenery.width * 0.5f, 720.0f},
                                       .sprite = art::Flash(_art),
                                       .size = {art::kBackdropWidth, 560.0f},
                                       .color = Color::Hex(0xe8d8ff, 0.0f)});
  // The same colour as the flash with zero alpha. Fading to it changes only the opacity, whereas
  // fading to another transparent colour would also shift the hue on the way.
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
    // All bolts sit at the same node position and are spread by this offset, centred on the middle
    // of the stage. Three bolts get -140, 0 and 140, two get -70 and 70, and a single one gets 0.
    // With a count of 0 the loop makes none and the flash remains.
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
    // The lower edge is at y 150, 50 units below that of the far layer, so at the ground view the
    // two overlap and no gap opens between them.
    _place.Picture(mid, {.name = "Mid",
                         .centre = {kScenery.width * 0.5f, 150.0f + art::kMidSize.y * 0.5f},
                         .sprite = art::Mid(_art, w)});
    _layers[static_cast<size_t>(w)].push_back(mid->AddComponent<WorldLayer>());
    Parallax(mid, _camera, kFollowMid);
    // The near layer gets no parallax: it stands still in the world like the ground it belongs to,
    // with its lower edge at y 0.
    Node* near = _place.Group(_parent, "World" + std::to_string(w + 1) + "Near");
    _place.Picture(
        near,
        {.name = "Near", .centre = {kScenery.width * 0.5f, art::kNearSize.y * 0.5f}, .sprite = art::Near(_art, w)});
    _layers[static_cast<size_t>(w)].push_back(near->AddComponent<WorldLayer>());
  }
}

ParticleEmitter* LavaArc(Placer& _place, ArtLibrary& _art, Node* _parent, const std::string& _name, Vector2 _at,
                         float _direction, int _order) {
  ParticleEmitter* arcs = Emitter(_place, _parent, _name, _at, _order,
                                  {.duration = 1.5f,
                                   .looping = true,
                                   .rate = 9.0f,
                                   .lifetimeMin = 1.4f,
                                   .lifetimeMax = 1.8f,
                                   .speedMin = 240.0f,
                                   .speedMax = 300.0f,
                                   .direction = _direction,
                                   .spread = 10.0f,
                                   .startSizeMin = 7.0f,
                                   .startSizeMax = 12.0f,
                                   .startColor = Color::Hex(0xffa030),
                                   .gravity = Vector2{0.0f, -320.0f},
                                   .colorOverLifeEnd = Color(1.0f, 0.25f, 0.1f, 0.2f),
                                   .sprite = art::SoftDot(_art)});
  return arcs;
}

/// One world's ground glow, under _anchor (the bottom middle of the stage, so that its local
/// height is the height above the ground); the world shows and places it.
ParticleEmitter* BuildGlow(Placer& _place, ArtLibrary& _art, Node* _anchor, int _world, int _order) {
  Node* node = _place.At(_anchor, "GroundGlow" + std::to_string(_world + 1), {0, 0});
  node->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  node->SetAnchoredPosition({0, 0});
  auto* glow = node->AddComponent<ParticleEmitter>();
  ApplyEmitterDef(glow, {.duration = 3.0f,
                         .looping = true,
                         .playOnAwake = true,
                         .rate = 5.0f,
                         .lifetimeMin = 4.0f,
                         .lifetimeMax = 6.0f,
                         .speedMin = 14.0f,
                         .speedMax = 36.0f,
                         .direction = 90.0f,
                         .spread = 30.0f,
                         .radius = 300.0f,
                         .startSizeMin = 4.0f,
                         .startSizeMax = 9.0f,
                         .startColor = Color::Hex(0xffc890, 0.8f),
                         .colorOverLifeEnd = Color(1, 1, 1, 0),
                         .maxParticles = 64,
                         .sprite = art::SoftDot(_art),
                         .sortingOrder = _order});
  return glow;
}

/// The god in the sky, its shout and the clouds that hide it.
void BuildGod(Placer& _place, ArtLibrary& _art, Node* _parent, int _order, Scenery& _out) {
  const Vector2 sky{kScenery.sky.x, kScenery.sky.y};
  // Added before the god and the clouds, so it darkens what is behind them and not the god itself.
  // It is 1040 units high, 40 more than the sky view at top and bottom, and starts transparent;
  // the cloud control gets it below together with its end colours.
  Image* dimmer = _place.Picture(_parent, {.name = "SkyDimmer",
                                           .centre = sky,
                                           .sprite = art::Flash(_art),
                                           .size = {art::kBackdropWidth, kScenery.viewHeight + 80.0f},
                                           .color = Color::Clear()});

  Node* god = _place.Group(_parent, "God");
  auto* boss = god->AddComponent<BossManager>();
  auto* appearance = god->AddComponent<MonsterAppearance>();
  boss->m_MonsterAppearance = appearance;
  // Collects one part's sprite for every god. The index in the gallery is the god's number, the
  // same number that appearanceOf uses for the animations, so picture and movement are chosen by
  // one value.
  auto gallery = [&](const Sprite* (*_paint)(ArtLibrary&, int)) {
    std::vector<const Sprite*> g;
    for (int i = 0; i < art::kGods; ++i) g.push_back(_paint(_art, i));
    return g;
  };
  // Every part plays the appearance of god g as its animation g.
  auto appearanceOf = [](auto&& _one) {
    // One animation is made per god even though the functions passed in below ignore the number
    // and give every god the same timing. A god with its own timing needs only a function that
    // looks at its argument.
    std::vector<SAnimation> anims;
    for (int g = 0; g < art::kGods; ++g) anims.push_back(_one(g));
    return anims;
  };
  Image* halo = _place.Picture(god, {.name = "Halo", .centre = sky + Vector2{0, 40}, .sprite = art::GodHalo(_art, 0)});
  halo->GetNode()->AddComponent<SwitchToPart>()->m_Gallery = gallery(&art::GodHalo);
  // The opening goal has neither tint nor scale and serves as a wait of 0.1 seconds. The halo then
  // swells for 1.6 seconds and settles for 0.8, finishing at 2.5.
  Player(halo, appearanceOf([](int) {
           return Anim({Goal(0.1f), Scale(1.6f, {0.8f, 0.8f}, {1.25f, 1.25f}), Scale(0.8f, {1.25f, 1.25f}, {1.1f, 1.1f})});
         }));
  Image* body =
      _place.Picture(god, {.name = "Body", .centre = sky + Vector2{0, -120}, .sprite = art::GodBody(_art, 0)});
  body->GetNode()->AddComponent<SwitchToPart>()->m_Gallery = gallery(&art::GodBody);
  Player(body, appearanceOf([](int) { return Anim({Scale(2.0f, {0.94f, 0.94f}, {1.04f, 1.04f})}); }));
  Image* head = _place.Picture(god, {.name = "Head", .centre = sky + Vector2{0, 140}, .sprite = art::GodHead(_art, 0)});
  head->GetNode()->AddComponent<SwitchToPart>()->m_Gallery = gallery(&art::GodHead);
  // The head holds its small size for 0.6 seconds and then springs up for 0.9. It reaches its
  // largest size at 1.5 seconds, exactly when the eye begins to open; change the two timings
  // together.
  Player(head, appearanceOf([](int) {
           return Anim({Scale(0.6f, {0.9f, 0.9f}, {0.9f, 0.9f}), Scale(0.9f, {0.9f, 0.9f}, {1.12f, 1.12f}, AnimationCurve::Overshoot()),
                        Scale(0.5f, {1.12f, 1.12f}, {1.05f, 1.05f})});
         }));
  // The great eye in the god's brow: shown 1.5 s into the appearance, it opens from a slit.
  Image* eye = _place.Picture(god, {.name = "Eye", .centre = sky + Vector2{0, 170}, .sprite = art::GodEye(_art, 0)});
  eye->GetNode()->AddComponent<SwitchToPart>()->m_Gallery = gallery(&art::GodEye);
  eye->SetEnabled(false);
  // The first goal keeps the eye at 5% of its height for 1.5 seconds, so that it is already a slit
  // when it is enabled. Opening and settling take another 0.65 seconds, which ends the animation
  // at 2.15.
  Player(eye, appearanceOf([](int) {
           return Anim({Scale(1.5f, {1.0f, 0.05f}, {1.0f, 0.05f}), Scale(0.35f, {1.0f, 0.05f}, {1.15f, 1.15f}, AnimationCurve::Overshoot()),
                        Scale(0.3f, {1.15f, 1.15f}, {1.0f, 1.0f})});
         }));
  appearance->m_Eye = eye;

  // A single burst: with a rate of 0 the 60 particles are the whole effect.
  ParticleEmitter* shout = Emitter(_place, god, "GodShout", sky + Vector2{0, 120}, _order,
                                   {.duration = 0.2f,
                                    .burst = 60,
                                    .rate = 0.0f,
                                    .lifetimeMin = 1.0f,
                                    .lifetimeMax = 2.0f,
                                    .speedMin = 120.0f,
                                    .speedMax = 380.0f,
                                    .startSizeMin = 8.0f,
                                    .startSizeMax = 18.0f,
                                    .startColor = Color::Hex(0xff3a4a),
                                    .colorOverLifeEnd = Color(0.4f, 0.0f, 0.2f, 0.0f),
                                    .sprite = art::SoftDot(_art)});
  boss->GodShout = shout;

  // The clouds: closed they hide the god; they part to the sides and the top one rises.
  Node* cloudsNode = _place.Group(_parent, "Clouds");
  auto* clouds = cloudsNode->AddComponent<CloudControl>();
  auto cloud = [&](const std::string& _name, Vector2 _at, int _variant, bool _flip) {
    Image* img = _place.Picture(cloudsNode, {.name = _name, .centre = _at, .sprite = art::Cloud(_art, _variant)});
    // The mirror image makes a few cloud pictures look like more. The pivot is in the centre, so
    // turning the sign of x doesn't move the cloud.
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
  // World x 800, the mirror of -260 about the stage's middle at 270. kLeft is taken off as in
  // Placer::At, because the clouds' anchored positions are counted from the canvas edge.
  const float right = kScenery.width + 260.0f - kLeft;
  clouds->m_Cloud_LT_Dest = left;
  clouds->m_Cloud_LM_Dest = left - 40.0f;
  clouds->m_Cloud_LB_Dest = left;
  clouds->m_Cloud_RT_Dest = right;
  clouds->m_Cloud_RM_Dest = right + 40.0f;
  clouds->m_Cloud_RB_Dest = right;
  // A height, unlike the six side destinations, and without kLeft because the canvas begins at y
  // 0. The top cloud climbs from 2250 to 2680, which puts its centre 280 units above the top of
  // the stage.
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

// Makes a canvas of its own, since the effect needs a sorting order in front of the stage while
// the scenery canvas lies behind it. The flash and both emitters are placed in the ground view,
// where the altar is.
WinFX* BuildWinEffect(Scene& _scene, Placer& _place, ArtLibrary& _art, const SceneryDef& _def) {
  Node* root = WorldCanvas(_scene, "WinEffect", _def.layer, _def.winOrder);
  auto* win = root->AddComponent<WinFX>();

  const Vector2 ground{kScenery.ground.x, kScenery.ground.y};
  Image* flash = _place.Picture(root, {.name = "WhiteFlash",
                                       .centre = ground,
                                       .sprite = art::Flash(_art),
                                       .size = {art::kBackdropWidth, kScenery.viewHeight + 80.0f},
                                       .color = Color::White().WithAlpha(0.0f)});
  // Animation 0 is the full flash, up to 0.85 alpha and gone after 0.8 seconds. Animation 1 is a
  // gentle one that peaks at 0.15 and lasts 1.5 seconds, like the calm variant of the lightning.
  // Both end at zero alpha, so the white picture doesn't stay over the stage.
  win->m_WhiteFlash = Player(flash, {Anim({Tint(0.1f, Color::White().WithAlpha(0.0f), Color::White().WithAlpha(0.85f)),
                                           Tint(0.7f, Color::White().WithAlpha(0.85f), Color::White().WithAlpha(0.0f))}),
                                     Anim({Tint(0.5f, Color::White().WithAlpha(0.0f), Color::White().WithAlpha(0.15f)),
                                           Tint(1.0f, Color::White().WithAlpha(0.15f), Color::White().WithAlpha(0.0f))})});

  // Sparkles bursting from the altar, and golden motes rising over the whole stage.
  ParticleEmitter* burst = Emitter(_place, root, "WinBurst", {ground.x, 300.0f}, _def.winOrder,
                                   {.duration = 0.2f,
                                    .burst = 70,
                                    .rate = 0.0f,
                                    .lifetimeMin = 1.8f,
                                    .lifetimeMax = 2.8f,
                                    .speedMin = 220.0f,
                                    .speedMax = 520.0f,
                                    .direction = 90.0f,
                                    .spread = 120.0f,
                                    .startSizeMin = 14.0f,
                                    .startSizeMax = 26.0f,
                                    .startColor = Color::Hex(0xffe08a),
                                    .gravity = Vector2{0.0f, -260.0f},
                                    .colorOverLifeEnd = Color(1.0f, 0.8f, 0.5f, 0.0f),
                                    .maxParticles = 128,
                                    .sprite = art::Sparkle(_art)});
  ParticleEmitter* motes = Emitter(_place, root, "WinMotes", {ground.x, 40.0f}, _def.winOrder,
                                   {.duration = 2.0f,
                                    .looping = true,
                                    .rate = 30.0f,
                                    .lifetimeMin = 2.0f,
                                    .lifetimeMax = 3.5f,
                                    .speedMin = 60.0f,
                                    .speedMax = 160.0f,
                                    .direction = 90.0f,
                                    .spread = 25.0f,
                                    .radius = 300.0f,
                                    .startSizeMin = 6.0f,
                                    .startSizeMax = 12.0f,
                                    .startColor = Color::Hex(0xffd45e),
                                    .colorOverLifeEnd = Color(1, 1, 1, 0),
                                    .sprite = art::SoftDot(_art)});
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
  Node* glowAnchor = place.At(front, "GlowAnchor", {kScenery.width * 0.5f, 0.0f}, {0, 0});

  // Each world shows and places what is its own — its glow, and the volcano's world the lava arcs
  // — so the worlds may be shown and hidden in any order.
  const std::array<float, 4> glowHeights = {40.0f, 60.0f, 50.0f, 80.0f};
  for (int w = 0; w < art::kWorlds; ++w) {
    Node* n = worlds->AddChild("World" + std::to_string(w + 1), true);
    auto* world = n->AddComponent<WorldComponent>();
    world->m_Layers = layers[static_cast<size_t>(w)];
    world->m_UseVolcano = w == _def.volcanoWorld;
    world->m_UseLavaArcs = w == _def.volcanoWorld;
    if (world->m_UseLavaArcs) {
      world->m_ArcsLeft = arcsLeft;
      world->m_ArcsRight = arcsRight;
    }
    world->m_GlowParticles = BuildGlow(place, _art, glowAnchor, w, _def.backdropOrder);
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

void ConnectScenery(const StageCore& _core, const SceneryDef& _def) {
  // The camera, the god, the backdrop, the volcano and the win effect register themselves.
  if (_core.rules != nullptr) _core.rules->m_VolcanoWorldID = _def.volcanoWorld;
}

}  // namespace df
