#include "content/scene/StageScene.h"

#include <memory>
#include <string>
#include <vector>

#include "audience/AudienceManager.h"
#include "audience/DragNDropManager.h"
#include "content/data/BoostTableLoader.h"
#include "content/data/MinionTableLoader.h"
#include "content/art/HudArt.h"
#include "content/art/Palette.h"
#include "content/scene/MinionLooks.h"
#include "content/scene/SceneParts.h"
#include "content/sound/AudioTables.h"
#include "core/GameManager.h"
#include "core/StageScenery.h"
#include "frontend/GameplayCamera.h"
#include "core/StageControl.h"
#include "platform/render/Camera.h"
#include "frontend/StageDesktopControls.h"
#include "frontend/StagePointers.h"
#include "frontend/StageWakeLock.h"
#include "platform/ui/Canvas.h"
#include "platform/render/Image.h"
#include "platform/base/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/render/Text.h"
#include "presentation/UISpriteContainer.h"
#include "servants/ServantFaith.h"
#include "servants/ServantFear.h"
#include "servants/ServantFortune.h"
#include "summoning/SeerContractor.h"

namespace df {

namespace {

constexpr float kW = Screen::kReferenceWidth;
constexpr float kH = Screen::kReferenceHeight;

/// Seconds between the stage's set-up and the start of the camera's descent.
constexpr float kDescentDelay = 0.5f;

/// The pointers' layer over the popups: the ring, the hand and the line's panel, none of them a
/// tap target, wired to the real elements of the stage.
StagePointers* BuildPointers(Node* _layer, ArtLibrary& _art, const StageScene& _stage) {
  auto* pointers = _layer->AddComponent<StagePointers>();
  pointers->m_Layer = _layer;
  pointers->m_Ring = MakePicture(_layer, {.name = "PointerRing", .sprite = PointerRing(_art)})->GetNode();
  pointers->m_Hand = MakePicture(_layer, {.name = "PointerHand", .sprite = PointerHand(_art)})->GetNode();
  constexpr Vector2 kPanel{500.0f, 72.0f};
  pointers->m_Panel = MakePicture(_layer, {.name = "PointerPanel", .sprite = PointerPanel(_art, kPanel)})->GetNode();
  Node* line = MakeElement(pointers->m_Panel, {.name = "Line", .size = {kPanel.x - 28.0f, kPanel.y - 12.0f}, .anchor = kMiddle});
  pointers->m_Line = AddText(line, {.fontSize = 22, .color = palette::kParchment});
  pointers->m_Audience = _stage.audience;
  pointers->m_Altar = _stage.audience != nullptr ? _stage.audience->GetNode() : nullptr;
  pointers->m_Zones = _stage.zones;
  pointers->m_Servants = {_stage.servants.fortune, _stage.servants.faith, _stage.servants.fear};
  pointers->m_Fear = _stage.servants.fear;
  pointers->m_Meter = _stage.servants.meterButtons.empty() ? nullptr : _stage.servants.meterButtons.front();
  pointers->m_Statues = _stage.servants.statues;
  pointers->m_StatueButtons = _stage.servants.statueButtons;
  pointers->m_Seer = _stage.seer.seer;
  pointers->m_Screens = _stage.seer.screens;
  pointers->m_Monitors = _stage.seer.monitors;
  pointers->m_ContractorPopup = _stage.seer.popup;
  pointers->m_ContractorUI = _stage.seer.popupUI;
  pointers->m_KindButtons = _stage.seer.buttons;
  pointers->m_SummonButton = _stage.seer.summonButton;
  pointers->m_Boost = _stage.seer.boost;
  pointers->m_BoostButton = _stage.seer.boostButton;
  pointers->m_Darkness = _stage.plagues.darkness;
  return pointers;
}

}  // namespace

std::optional<StageScene> BuildStageScene(Scene& _scene, const StageSceneDef& _def) {
  // The content first: broken tables build nothing.
  std::vector<MinionData> minionData;
  if (!MinionTableLoader::Load(_def.minionTable, minionData)) return std::nullopt;
  SeerDef seerDef = _def.seer;
  if (seerDef.layouts.empty() && !BoostTableLoader::Load(seerDef.boostTable, seerDef.layouts)) return std::nullopt;
  ServantsSceneDef servants;
  if (!StatueTableLoader::Load(_def.statueTable, servants.statues)) return std::nullopt;
  std::optional<StageCore> core = BuildStageCore(_scene, _def.core);
  if (!core) return std::nullopt;

  StageScene stage;
  stage.core = *core;
  if (_def.audio) stage.audio = sound::CreateGameAudio(_scene);
  stage.root = _scene.CreateNode("Stage");
  ArtLibrary& art = _def.sharedArt != nullptr ? *_def.sharedArt : stage.root->AddComponent<StageArt>()->m_Art;
  stage.art = &art;
  stage.pictures = stage.root->AddChild("UISpriteContainer")->AddComponent<UISpriteContainer>();
  FillMinionPictures(*stage.pictures, art);

  // The scenery: the stage camera, the backdrops behind everything, the god in the sky.
  stage.scenery = BuildScenery(_scene, art, _def.scenery);
  ConnectScenery(stage.core, _def.scenery);
  stage.descent = _def.descent;
  if (!_def.descent) {
    stage.scenery.camera->m_StartAtTop = false;
    stage.scenery.camera->GetNode()->SetLocalPosition(kScenery.ground);
  }

  // The altar's canvas stands in the world at the bottom of the tall stage, so that the camera
  // leaves it behind when it rises to the god; it covers the ground view, canvas units being
  // world units.
  stage.canvas = _scene.CreateNode("StageCanvas", stage.root, true);
  auto* canvas = stage.canvas->AddComponent<Canvas>();
  canvas->m_RenderMode = CanvasRenderMode::WorldSpace;
  stage.canvas->SetAnchors({0, 0}, {0, 0});
  stage.canvas->SetPivot({0, 0});
  stage.canvas->SetAnchoredPosition({0, 0});
  stage.canvas->SetSizeDelta({kW, kH});
  // The seer machine and the head-up display take the top of the screen.
  Node* machines = MakeElement(stage.canvas, {.name = "Machines", .centre = {kW * 0.5f, kH * 0.5f}, .size = {kW, kH}});
  // The seer machine stands between the display along the top and the altar.
  Node* seerLayer =
      MakeElement(stage.canvas, {.name = "SeerLayer", .centre = {kW * 0.5f, kH * 0.5f}, .size = {kW, kH}});
  Node* altarLayer =
      MakeElement(stage.canvas, {.name = "AltarLayer", .centre = {kW * 0.5f, kH * 0.5f}, .size = {kW, kH}});
  Node* hudLayer = MakeElement(stage.canvas, {.name = "HudLayer", .centre = {kW * 0.5f, kH * 0.5f}, .size = {kW, kH}});
  Node* plagueLayer =
      MakeElement(stage.canvas, {.name = "PlagueLayer", .centre = {kW * 0.5f, kH * 0.5f}, .size = {kW, kH}});
  Node* cursorLayer =
      MakeElement(stage.canvas, {.name = "CursorLayer", .centre = {kW * 0.5f, kH * 0.5f}, .size = {kW, kH}});
  Node* popupLayer =
      MakeElement(stage.canvas, {.name = "PopupLayer", .centre = {kW * 0.5f, kH * 0.5f}, .size = {kW, kH}});
  Node* pointerLayer =
      MakeElement(stage.canvas, {.name = "PointerLayer", .centre = {kW * 0.5f, kH * 0.5f}, .size = {kW, kH}});

  stage.drag = BuildDragInput(stage.root, cursorLayer, art);
  stage.drag->m_Cam = stage.scenery.view;
  AltarDef altar = _def.altar;
  altar.minionData = std::move(minionData);
  stage.audience = BuildAltar(altarLayer, art, stage.drag, altar);
  stage.zones = BuildDropZones(machines, art, *stage.drag, _def.zones);
  stage.hud = BuildHud(hudLayer, art, _def.hud);
  if (_def.servants) {
    servants.zones = stage.zones;
    // The souls land on the requirement rows of the display.
    servants.soulTargets = stage.hud.RowEndPoints();
    stage.servants = BuildServants(machines, art, servants);
  }
  stage.popups = popupLayer;
  std::optional<SeerParts> seer = BuildSeer(seerLayer, popupLayer, art, *stage.pictures, seerDef);
  if (!seer) return std::nullopt;
  stage.seer = *seer;
  // The pause popup comes last: it covers the contractor popup.
  stage.pause = BuildPausePopup(popupLayer, art, stage.core.game);
  stage.plagues = BuildPlagues(plagueLayer, stage.audience->GetNode(), art, _def.plagues);
  BuildCountdowns(*stage.audience, art);
  stage.pointers = BuildPointers(pointerLayer, art, stage);
  // On a long screen the display keeps to the top of the picture and the popups to its middle.
  stage.scenery.camera->m_ViewTopLayer = hudLayer;
  stage.scenery.camera->m_ViewMiddleLayer = popupLayer;
  // A window that loses the focus pauses the stage; P and Space pause it too.
  stage.root->AddComponent<StageDesktopControls>();
  stage.root->AddComponent<StageWakeLock>();
  return stage;
}

const StageData* FindStage(const StageScene& _scene, int _world, int _stageID) {
  const StageControl* table = _scene.core.table;
  if (table == nullptr || _world < 0 || _stageID < 0) return nullptr;
  if (static_cast<size_t>(_world) >= table->m_StageWorlds.size()) return nullptr;
  const auto& stages = table->m_StageWorlds[static_cast<size_t>(_world)].m_Stages;
  return static_cast<size_t>(_stageID) < stages.size() ? &stages[static_cast<size_t>(_stageID)] : nullptr;
}

bool OpenStage(StageScene& _scene, int _world, int _stageID) {
  const StageData* data = FindStage(_scene, _world, _stageID);
  if (data == nullptr || _scene.core.game == nullptr) {
    Log::Error("There is no stage " + std::to_string(_world + 1) + "." + std::to_string(_stageID + 1) +
               " in the stage table");
    return false;
  }
  const StageData copy = *data;  // the set-up keeps its own copy; the table is never written
  GameManager* game = _scene.core.game;
  game->SetupStageData(copy);
  GameplayCamera* camera = _scene.scenery.camera;
  if (!_scene.descent || camera == nullptr) {
    game->SmoothFinished();
    game->StartGame();
    return true;
  }
  // The stage alone, without the flow's briefing (the game's own opening is OpenStageBriefing of
  // the game scene): the stage starts when the camera has arrived at the altar.
  game->ResetGameplayCameraPos();
  auto token = std::make_shared<CallbackToken>();
  *token = StageCamera::OnSmoothDown.Add(
      [game, token] {
        StageCamera::OnSmoothDown.Remove(*token);
        if (!game->OnGame()) game->StartGame();
      },
      game);
  camera->Invoke([game] { game->SteadyGame(); }, kDescentDelay);
  return true;
}

}  // namespace df
