#pragma once
// The stage core with the stage's scenery on the headless app: the camera, the four world
// backdrops, the volcano, the god with its clouds, the lightning and the win effect, handed to
// the game manager and the stage rules as the stage scene does.

#include <functional>
#include <memory>

#include "content/scene/StageCoreBuilder.h"
#include "content/art/ArtLibrary.h"
#include "content/art/SceneryArt.h"
#include "content/scene/SceneryBuilder.h"
#include "core/StageFixture.h"
#include "frontend/BossManager.h"
#include "frontend/CloudControl.h"
#include "frontend/GameplayCamera.h"
#include "frontend/MonsterAppearance.h"
#include "frontend/VolcanoControl.h"
#include "frontend/WinFX.h"
#include "frontend/WorldComponent.h"
#include "frontend/WorldControl.h"
#include "plagues/LightningBolt.h"
#include "plagues/StageFXManager.h"
#include "platform/render/Image.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Node.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Time.h"
#include "presentation/ImageAnim.h"

namespace df::test {

class SceneryFixture : public StageFixture {
 protected:
  /// The pictures are painted once for the whole program: they are the same in every test.
  static ArtLibrary& Art() {
    static ArtLibrary art;
    return art;
  }

  void SetUp() override {
    StageFixture::SetUp();
    scenery = BuildScenery(scene(), Art(), def);
    StageCore core;
    core.game = game;
    core.rules = rules;
    ConnectScenery(core, def);
    app.Step();  // the scenery's first frame
  }

  /// Seconds until _done holds, stepping frame by frame (−1 when it does not within _limit).
  double SecondsUntil(const std::function<bool()>& _done, double _limit = 10.0) {
    const double start = Time::Now();
    if (!app.RunUntil(_done, _limit)) return -1.0;
    return Time::Now() - start;
  }

  Vector3 CameraPosition() const { return scenery.camera->GetNode()->LocalPosition(); }

  /// A stage of world _world whose god is the world's.
  static StageData WorldStage(int _world, int _ticks = 100, int _silver = 40, int _bronze = 70) {
    StageData data = MakeStage({{RequirementType::Money, 1000}}, _ticks, _silver, _bronze, _world);
    data.m_GodID = _world;
    return data;
  }

  SceneryDef def;
  Scenery scenery;
};

}  // namespace df::test
