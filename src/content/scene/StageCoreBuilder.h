#pragma once
// Assembly of the stage core: the tick clock, the game manager with its embers, the stage rules,
// the stage table read from its content file, and the saved progress.

#include <filesystem>
#include <optional>
#include <vector>

#include "content/data/ContentPaths.h"

namespace df {

class GameManager;
class Node;
class ParticleEmitter;
class SaveDataManager;
class Scene;
class StageControl;
struct StageWorld;
class StageManager;
class TickManager;

/// The authored values of the stage core.
struct StageCoreDef {
  /// Scaled seconds from a win to the results popup.
  float victoryPopupDelay = 3.0f;
  /// Seconds of scaled time per tick.
  float tickTime = 1.0f;
  std::filesystem::path stageTable = DataFile("stages.json");
  /// The table already read (the program reads it once, before it builds the scene): used
  /// instead of reading stageTable. Not owned; nullptr: stageTable is read.
  const std::vector<StageWorld>* stageWorlds = nullptr;
};

/// The components the assembly made.
struct StageCore {
  Node* root = nullptr;
  TickManager* clock = nullptr;
  GameManager* game = nullptr;
  StageManager* rules = nullptr;
  StageControl* table = nullptr;
  SaveDataManager* save = nullptr;
  ParticleEmitter* embers = nullptr;
};

/// Builds the stage core under a new root "StageCore" of _scene. A broken stage table is logged
/// line by line, nothing is built and the answer is empty.
std::optional<StageCore> BuildStageCore(Scene& _scene, const StageCoreDef& _def = {});

/// The embers that rise while a stage is loaded, on a new child "Embers" of _parent, below it.
ParticleEmitter* MakeStageEmbers(Node* _parent);

}  // namespace df
