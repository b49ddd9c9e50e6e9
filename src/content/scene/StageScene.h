#pragma once
// The stage scene as far as it stands: the stage core, the game's audio, the picture container,
// and on a screen canvas the backdrop, the altar with its minion slots, the three drop zones where
// the machines will stand, and the drag input with its soul cursor. The top of the screen is kept
// free for the seer machine and the head-up display.

#include <array>
#include <filesystem>
#include <optional>

#include "content/ContentPaths.h"
#include "content/StageCoreBuilder.h"
#include "content/scene/AltarBuilder.h"
#include "content/scene/DragDropBuilder.h"
#include "content/scene/PlagueBuilder.h"

namespace df {

class ArtLibrary;
class AudienceManager;
class AudioManager;
class DragNDropManager;
class Node;
class Scene;
class UISpriteContainer;
struct StageData;

struct StageSceneDef {
  StageCoreDef core;
  std::filesystem::path minionTable = DataFile("minions.json");
  /// The game's synthesised audio (tests may leave it out or bring their own).
  bool audio = true;
  /// The altar's authored values (its minion data come from minionTable).
  AltarDef altar;
  DropZonesDef zones;
  PlaguesDef plagues;
};

/// The components the assembly made.
struct StageScene {
  StageCore core;
  Node* root = nullptr;
  Node* canvas = nullptr;
  ArtLibrary* art = nullptr;
  UISpriteContainer* pictures = nullptr;
  AudioManager* audio = nullptr;
  AudienceManager* audience = nullptr;
  DragNDropManager* drag = nullptr;
  /// The drop zones by servant id (0 vault, 1 truck, 2 guillotine).
  std::array<Node*, 3> zones{};
  /// The plague controller, its behaviours and effects.
  PlagueScene plagues;
};

/// Builds the stage scene into _scene. Broken content (the stage or the minion table) is logged
/// line by line, nothing of the stage is built and the answer is empty.
std::optional<StageScene> BuildStageScene(Scene& _scene, const StageSceneDef& _def = {});

/// The stage record of world _world, stage _stageID (0-based) of the built table, or nullptr.
const StageData* FindStage(const StageScene& _scene, int _world, int _stageID);

/// Sets stage (_world, _stageID) up and starts it at once (the briefing comes later): its minions
/// of m_MinionsToSpawnOnStart walk in. An unknown stage logs an error naming it and answers false.
bool OpenStage(StageScene& _scene, int _world, int _stageID);

}  // namespace df
