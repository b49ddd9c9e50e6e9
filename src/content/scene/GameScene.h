#pragma once
// The whole game in one scene: the stage (StageScene), the stage-selection map (BuildMap), and
// over both the flow's canvas with the briefing, the results, the tutorial layer and the flow's
// own screens (intro, first run, options, credits, exit question), run by the application flow
// (GlobalManager), the back key (InterruptionController) and the map's floating buttons
// (FrontUIManager). Build the language manager first.
//
//   std::optional<GameScene> game = BuildGame(scene);   // the intro shows; the flow takes over
//   OpenStageBriefing(*game, 0, 2);                      // or: straight into stage 1.3's briefing

#include <filesystem>
#include <optional>

#include "content/data/ContentPaths.h"
#include "content/scene/FlowPopups.h"
#include "content/scene/FlowScreens.h"
#include "content/scene/MapBuilder.h"
#include "content/scene/StageScene.h"

namespace df {

class DescentSkip;
class FrontUIManager;
class GlobalManager;
class InterruptionController;
class TutorialController;

struct GameSceneDef {
  StageSceneDef stage;
  MapDef map;
  std::filesystem::path tutorialTable = DataFile("tutorials.json");
  /// The flow chooses between the first run and the map by itself after the intro.
  bool autoInitialize = true;
};

struct GameScene {
  StageScene stage;
  MapParts map;
  Node* flowCanvas = nullptr;
  GlobalManager* flow = nullptr;
  InterruptionController* back = nullptr;
  FrontUIManager* front = nullptr;
  TutorialController* tutorial = nullptr;
  /// A tap during the stage camera's descent ends it.
  DescentSkip* descentSkip = nullptr;
  BriefingParts briefing;
  ResultsParts results;
  FlowScreens screens;
};

/// Builds the game into _scene. Broken content (stage, minion, statue or tutorial table) is
/// logged and the answer is empty.
std::optional<GameScene> BuildGame(Scene& _scene, const GameSceneDef& _def = {});

/// Names the pictures the game only names as it plays — every look of every kind of worshipper
/// (painted the first time one wears it) and each statue's lit pictures — so that the library
/// holds every picture the game can show (the build's picture pack is cooked from it).
void NameEveryPicture(GameScene& _game);

/// Skips the intro and the map: stage (_world, _stageID) is set up and its briefing (or its
/// tutorial first) opens. An unknown stage logs an error naming it and answers false.
bool OpenStageBriefing(GameScene& _game, int _world, int _stageID);

}  // namespace df
