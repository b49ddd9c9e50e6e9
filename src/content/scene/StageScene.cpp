#include "content/scene/StageScene.h"

#include <string>
#include <vector>

#include "audience/AudienceManager.h"
#include "audience/DragNDropManager.h"
#include "content/data/MinionTableLoader.h"
#include "content/scene/MinionLooks.h"
#include "content/scene/SceneParts.h"
#include "content/sound/AudioTables.h"
#include "core/GameManager.h"
#include "core/StageControl.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/render/Image.h"
#include "platform/base/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "presentation/UISpriteContainer.h"

namespace df {

namespace {

constexpr float kW = Screen::kReferenceWidth;
constexpr float kH = Screen::kReferenceHeight;

void PaintBackdrop(Painter& _p) {
  // Dusk over the temple: deep violet sky, a red glow on the horizon, dark flagstones below.
  _p.Fill(Shape::RoundedRect({0, 0, kW, kH}), Paint::Vertical(0, kH, Color::Hex(0x120818), Color::Hex(0x05030a)));
  _p.Fill(Shape::Ellipse({kW * 0.5f, 560}, {420, 170}), Paint::Radial({kW * 0.5f, 560}, 420, Color::Hex(0x5a1626).WithAlpha(0.55f),
                                                                   Color::Hex(0x5a1626).WithAlpha(0.0f)));
  _p.Fill(Shape::RoundedRect({0, 0, kW, 300}), Paint::Vertical(0, 300, Color::Hex(0x0d0a10), Color::Hex(0x1d1420)));
}

}  // namespace

std::optional<StageScene> BuildStageScene(Scene& _scene, const StageSceneDef& _def) {
  // The content first: broken tables build nothing.
  std::vector<MinionData> minionData;
  if (!MinionTableLoader::Load(_def.minionTable, minionData)) return std::nullopt;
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

  Node* camNode = _scene.CreateNode("StageCamera", stage.root);
  camNode->SetLocalPosition({kW * 0.5f, kH * 0.5f, -10.0f});
  auto* cam = camNode->AddComponent<Camera>();
  cam->m_OrthographicSize = kH * 0.5f;
  cam->m_ClearToColor = true;
  cam->m_BackgroundColor = Color::Hex(0x05030a);

  stage.canvas = _scene.CreateNode("StageCanvas", stage.root, true);
  stage.canvas->AddComponent<Canvas>();
  MakePicture(stage.canvas, "Backdrop", {kW * 0.5f, kH * 0.5f}, art.Draw("StageBackdrop", {kW, kH}, PaintBackdrop, 1.0f));
  // The seer machine and the head-up display take the top of the screen.
  Node* machines = MakeElement(stage.canvas, "Machines", {kW * 0.5f, kH * 0.5f}, {kW, kH});
  Node* altarLayer = MakeElement(stage.canvas, "AltarLayer", {kW * 0.5f, kH * 0.5f}, {kW, kH});
  Node* hudLayer = MakeElement(stage.canvas, "HudLayer", {kW * 0.5f, kH * 0.5f}, {kW, kH});
  Node* cursorLayer = MakeElement(stage.canvas, "CursorLayer", {kW * 0.5f, kH * 0.5f}, {kW, kH});
  Node* popupLayer = MakeElement(stage.canvas, "PopupLayer", {kW * 0.5f, kH * 0.5f}, {kW, kH});

  stage.drag = BuildDragInput(stage.root, cursorLayer, art);
  AltarDef altar = _def.altar;
  altar.minionData = std::move(minionData);
  stage.audience = BuildAltar(altarLayer, art, stage.drag, altar);
  stage.zones = BuildDropZones(machines, art, *stage.drag, _def.zones);
  // The display first: the guillotine's souls fly to its requirement rows.
  stage.hud = BuildHud(hudLayer, art, _def.hud);
  if (_def.servants) {
    servants.zones = stage.zones;
    servants.soulTargets = stage.hud.RowEndPoints();
    stage.servants = BuildServants(machines, art, servants);
  }
  stage.pause = BuildPausePopup(popupLayer, art, stage.core.game);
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
  _scene.core.game->SetupStageData(copy);
  _scene.core.game->StartGame();
  return true;
}

}  // namespace df
