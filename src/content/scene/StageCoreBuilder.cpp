#include "content/scene/StageCoreBuilder.h"

#include <vector>

#include "content/data/StageTableLoader.h"
#include "core/GameManager.h"
#include "core/SaveDataManager.h"
#include "core/StageControl.h"
#include "core/StageManager.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Scene.h"
#include "vocabulary/TickManager.h"

namespace df {

ParticleEmitter* MakeStageEmbers(Node* _parent) {
  Node* node = _parent->AddChild("Embers");
  node->SetLocalPosition({0.0f, -420.0f, 0.0f});
  auto* embers = node->AddComponent<ParticleEmitter>();
  embers->m_Looping = true;
  embers->m_Duration = 4.0f;
  embers->m_Rate = 6.0f;
  embers->m_LifetimeMin = 3.0f;
  embers->m_LifetimeMax = 5.0f;
  embers->m_SpeedMin = 30.0f;
  embers->m_SpeedMax = 70.0f;
  embers->m_Direction = 90.0f;
  embers->m_Spread = 40.0f;
  embers->m_Radius = 260.0f;
  embers->m_StartSizeMin = 3.0f;
  embers->m_StartSizeMax = 7.0f;
  embers->m_StartColor = {1.0f, 0.55f, 0.15f, 1.0f};
  embers->m_ColorOverLifeStart = {1.0f, 1.0f, 1.0f, 1.0f};
  embers->m_ColorOverLifeEnd = {1.0f, 0.2f, 0.05f, 0.0f};
  return embers;
}

std::optional<StageCore> BuildStageCore(Scene& _scene, const StageCoreDef& _def) {
  // The table first: broken content builds nothing.
  std::vector<StageWorld> worlds;
  if (_def.stageWorlds != nullptr) {
    worlds = *_def.stageWorlds;
  } else if (!StageTableLoader::Load(_def.stageTable, worlds)) {
    return std::nullopt;
  }
  StageCore core;
  core.root = _scene.CreateNode("StageCore");
  core.table = core.root->AddChild("StageControl")->AddComponent<StageControl>();
  core.table->m_StageWorlds = std::move(worlds);
  core.clock = core.root->AddChild("TickManager")->AddComponent<TickManager>();
  core.clock->m_TickTime = _def.tickTime;
  core.save = core.root->AddChild("SaveDataManager")->AddComponent<SaveDataManager>();
  core.rules = core.root->AddChild("StageManager")->AddComponent<StageManager>();
  Node* gameNode = core.root->AddChild("GameManager");
  core.game = gameNode->AddComponent<GameManager>();
  core.game->m_VictoryPopupDelay = _def.victoryPopupDelay;
  core.embers = MakeStageEmbers(gameNode);
  core.game->m_EmberParticles = core.embers;
  return core;
}

}  // namespace df
