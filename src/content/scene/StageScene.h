#pragma once
// The stage scene as far as it stands: the stage core, the game's audio, the picture container,
// the stage's scenery (the stage camera, the world backdrops, the god in the sky, the lightning
// and the win effect), and on a canvas at the bottom of the tall stage the altar with its minion
// slots, the three drop zones with their machines, statues and sacrifice meter, and the drag input
// with its soul cursor; on a screen canvas the head-up display along the top, the seer machine
// with its contractor popup between the display and the altar, and the pause popup.

#include <array>
#include <filesystem>
#include <optional>

#include "content/data/ContentPaths.h"
#include "content/scene/StageCoreBuilder.h"
#include "content/scene/AltarBuilder.h"
#include "content/scene/DragDropBuilder.h"
#include "content/scene/HudBuilder.h"
#include "content/scene/PausePopupBuilder.h"
#include "content/scene/PlagueBuilder.h"
#include "content/scene/SceneryBuilder.h"
#include "content/scene/SeerBuilder.h"
#include "content/scene/ServantsScene.h"

namespace df {

class ArtLibrary;
class AudienceManager;
class AudioManager;
class DragNDropManager;
class Node;
class Scene;
class StagePointers;
class UISpriteContainer;
struct StageData;

struct StageSceneDef {
  StageCoreDef core;
  std::filesystem::path minionTable = DataFile("minions.json");
  std::filesystem::path statueTable = DataFile("statues.json");
  /// The game's synthesised audio (tests may leave it out or bring their own).
  bool audio = true;
  /// Paint into this library (kept alive by the caller, shared by several scenes) instead of one
  /// the scene owns.
  ArtLibrary* sharedArt = nullptr;
  /// The machines, statues and meter (tests of the altar alone bring stand-ins instead).
  bool servants = true;
  /// The altar's authored values (its minion data come from minionTable).
  AltarDef altar;
  DropZonesDef zones;
  HudDef hud;
  SceneryDef scenery;
  /// The stage opens in the sky and the camera glides down to the altar before the stage starts,
  /// as the game does; otherwise the camera stays at the altar and the stage starts at once.
  bool descent = false;
  /// The seer machine's authored values (its boost layouts come from seer.boostTable).
  SeerDef seer;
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
  /// The head-up display along the top and the pause popup its pause button opens.
  Hud hud;
  PausePopup pause;
  /// The machines, their statues and the sacrifice meter.
  ServantsScene servants;
  Scenery scenery;
  bool descent = false;
  /// The seer machine, its boost and its contractor popup.
  SeerParts seer;
  /// The layer over everything else that holds the popups.
  Node* popups = nullptr;
  /// The plague controller, its behaviours and effects.
  PlagueScene plagues;
  /// The pointers that teach each action on its element, over everything else.
  StagePointers* pointers = nullptr;
};

/// Builds the stage scene into _scene. Broken content (the stage or the minion table) is logged
/// line by line, nothing of the stage is built and the answer is empty.
std::optional<StageScene> BuildStageScene(Scene& _scene, const StageSceneDef& _def = {});

/// The stage record of world _world, stage _stageID (0-based) of the built table, or nullptr.
const StageData* FindStage(const StageScene& _scene, int _world, int _stageID);

/// Sets stage (_world, _stageID) up and starts it (the briefing comes later): its minions of
/// m_MinionsToSpawnOnStart walk in. With the descent the camera starts in the sky, glides down
/// 0.5 s later and the stage starts when it arrives (the seer machine takes its slots then);
/// otherwise the camera settles and the stage starts at once. An unknown stage logs an error
/// naming it and answers false.
bool OpenStage(StageScene& _scene, int _world, int _stageID);

}  // namespace df
