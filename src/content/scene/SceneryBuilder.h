#pragma once
// Assembly of the stage's scenery: the stage camera that glides between the sky and the altar,
// the four world backdrops with the volcano and lava arcs of the fourth world, the god in the
// sky with its clouds, the lightning, and the victory effect.
//
// The stage is a tall world-space scene kScenery.stageHeight units high and seen by the stage
// camera: the altar and the machines in the lower 960 units (the ground view, the screen's
// 540 × 960 with the head-up display on top), the god in the upper 960 (the sky view). The
// backdrop draws behind everything at sorting order def.backdropOrder; the victory effect in
// front of the stage at def.winOrder.

#include <array>

#include "platform/base/Math.h"

namespace df {

class CameraSizeController;

class ArtLibrary;
class BossManager;
class Camera;
class CloudControl;
class GameplayCamera;
class MonsterAppearance;
class Node;
class Scene;
class StageFXManager;
class VolcanoControl;
class WinFX;
class WorldComponent;
class WorldControl;
struct StageCore;

/// The authored values of the scenery.
struct SceneryDef {
  /// Layer of every scenery node (the stage camera sees every layer).
  int layer = 0;
  /// Sorting order of the backdrop (behind the altar and machines) and of the victory effect.
  int backdropOrder = -100;
  int winOrder = 50;
  /// Glide speeds of the stage camera (a glide lasts 1 / speed seconds).
  float downSpeed = 0.5f;
  float upSpeed = 0.8f;
  /// The world whose backdrop shows the volcano and whose stages make it erupt (0-based).
  int volcanoWorld = 3;
  /// Number of lightning bolts.
  int bolts = 3;
};

/// The components the assembly made.
struct Scenery {
  Node* root = nullptr;
  /// The moved camera root and the camera under it.
  GameplayCamera* camera = nullptr;
  Camera* view = nullptr;
  WorldControl* worlds = nullptr;
  std::array<WorldComponent*, 4> worldComponents{};
  VolcanoControl* volcano = nullptr;
  BossManager* boss = nullptr;
  MonsterAppearance* appearance = nullptr;
  CloudControl* clouds = nullptr;
  StageFXManager* lightning = nullptr;
  WinFX* winFx = nullptr;
  /// Sizes the stage camera to the screen's shape.
  CameraSizeController* sizing = nullptr;
};

/// Geometry of the stage the scenery is built for.
struct SceneryGeometry {
  float width = 540.0f;
  float viewHeight = 960.0f;
  float stageHeight = 2400.0f;
  /// Centre of the ground view and of the sky view (the camera's two positions).
  Vector3 ground{270.0f, 480.0f, 0.0f};
  Vector3 sky{270.0f, 1920.0f, 0.0f};
};
inline constexpr SceneryGeometry kScenery{};

/// Builds the scenery under a new root "Scenery" of _scene, its pictures from _art (which must
/// outlive the scene).
Scenery BuildScenery(Scene& _scene, ArtLibrary& _art, const SceneryDef& _def = {});

/// Tells the stage rules which world's stages make the volcano erupt. The scenery's parts reach the
/// stage core through their seams (core/Seams.h) by themselves.
void ConnectScenery(const StageCore& _core, const SceneryDef& _def = {});

}  // namespace df
