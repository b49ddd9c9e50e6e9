#include "content/scene/GameScene.h"

#include <string>

#include "content/art/MachineArt.h"
#include "content/data/TutorialTableLoader.h"
#include "content/scene/MinionLooks.h"
#include "core/GameManager.h"
#include "content/scene/SceneParts.h"
#include "frontend/DescentSkip.h"
#include "frontend/FrontUIManager.h"
#include "frontend/GlobalManager.h"
#include "frontend/InterruptionController.h"
#include "frontend/MainUIController.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/ui/Button.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "presentation/UICanvasGroupControl.h"
#include "text/TutorialController.h"

namespace df {

namespace {

/// Draws over the map's canvas and the stage's.
constexpr int kFlowCanvasOrder = 50;
/// The lowest layer the map draws its worlds on (its front and background cameras', then one per world).
constexpr int kFirstMapLayer = 6;

}  // namespace

std::optional<GameScene> BuildGame(Scene& _scene, const GameSceneDef& _def) {
  std::vector<TutoData> tutorials;
  if (!TutorialTableLoader::Load(_def.tutorialTable, tutorials)) return std::nullopt;
  StageSceneDef stageDef = _def.stage;
  stageDef.descent = true;  // the flow loads a stage with the camera's glide from the sky
  std::optional<StageScene> stage = BuildStageScene(_scene, stageDef);
  if (!stage) return std::nullopt;

  GameScene game;
  game.stage = std::move(*stage);
  ArtLibrary& art = *game.stage.art;
  game.map = BuildMap(_scene, art, _def.map);
  // The map's worlds are drawn on layers of their own (from 6 up): the stage camera leaves them
  // to the map's cameras.
  if (game.stage.scenery.view != nullptr) {
    for (int layer = kFirstMapLayer; layer < kFirstMapLayer + 2 + 2 * _def.map.worlds + 2; ++layer) {
      game.stage.scenery.view->m_CullingMask &= ~(1u << layer);
    }
  }

  Node* flowRoot = _scene.CreateNode("Flow");
  game.back = flowRoot->AddComponent<InterruptionController>();
  game.front = flowRoot->AddComponent<FrontUIManager>();
  game.front->m_Arrows = game.map.arrows;
  game.flow = flowRoot->AddComponent<GlobalManager>();
  game.flow->m_AutoInitialize = _def.autoInitialize;
  game.flow->NavigationCanvas = game.map.canvas;
  Node* cameras = game.stage.scenery.view != nullptr ? game.stage.scenery.view->GetNode() : nullptr;
  while (cameras != nullptr && cameras->Parent() != nullptr) cameras = cameras->Parent();  // "GameplayCameras"
  game.flow->m_GameplayCamerasRoot = cameras != nullptr ? cameras : game.stage.root;
  game.flow->m_GameplayCanvas = game.stage.canvas != nullptr ? game.stage.canvas->Get<Canvas>() : nullptr;

  game.flowCanvas = _scene.CreateNode("FlowCanvas", flowRoot, true);
  game.flowCanvas->AddComponent<Canvas>()->m_SortingOrder = kFlowCanvasOrder;
  // Behind the popups: a tap during the camera's descent ends it at the altar.
  {
    Node* skip = MakeStretched(game.flowCanvas, "DescentSkip");
    Node* catcher = MakeStretched(skip, "Catcher");
    AddImage(catcher, {.sprite = nullptr, .color = Color::Black().WithAlpha(0.0f), .raycast = true});
    game.descentSkip = skip->AddComponent<DescentSkip>();
    game.descentSkip->m_Camera = game.stage.scenery.camera;
    game.descentSkip->m_Catcher = catcher;
    catcher->AddComponent<Button>()->onClick.Add(Bind<&DescentSkip::OnClick>(game.descentSkip));
    catcher->SetActive(false);
  }
  game.briefing = BuildBriefing(game.flowCanvas, art, game.map.controller);
  game.results = BuildResults(game.flowCanvas, art, game.stage.core.game);
  game.tutorial = BuildTutorialLayer(game.flowCanvas, art, std::move(tutorials));
  game.tutorial->m_AdaptationEnabled = false;  // one layout serves every screen shape
  MainUIController* map = game.map.controller;
  game.tutorial->m_IsLongScreen = [map] { return map != nullptr && map->m_IsLongScreen; };
  game.screens = BuildFlowScreens(game.flowCanvas, art, game.flow, game.front);
  // The intro covers the start-up: the stage shows only once the flow goes into it.
  if (game.flow->m_GameplayCanvas != nullptr) game.flow->m_GameplayCanvas->SetEnabled(false);
  return game;
}

void NameEveryPicture(GameScene& _game) {
  if (_game.stage.art == nullptr) return;
  for (MinionLookPainter* painter : Scene::FindAll<MinionLookPainter>(true)) {
    for (const MinionLookPainter::Entry& look : painter->m_Looks) painter->Paint(look.library);
  }
  // A statue shows its level's picture lit, and its glow round it, while the player can afford
  // the next level.
  for (int servant = 0; servant < 3; ++servant) {
    for (int level = 0; level <= 3; ++level) {
      (void)StatuePicture(*_game.stage.art, servant, level, true);
      (void)StatuePicture(*_game.stage.art, servant, level, false);
      (void)StatueHalo(*_game.stage.art, servant, level);
    }
  }
}

bool OpenStageBriefing(GameScene& _game, int _world, int _stageID) {
  if (FindStage(_game.stage, _world, _stageID) == nullptr) {
    Log::Error("There is no stage " + std::to_string(_world + 1) + "." + std::to_string(_stageID + 1) +
               " in the stage table");
    return false;
  }
  if (_game.flow->m_IntroScreen != nullptr) {
    // No intro to fade: the stage is there at once.
    _game.screens.intro->SetActive(false);
  }
  _game.flow->LoadGame(_world, _stageID, false);
  return true;
}

}  // namespace df
