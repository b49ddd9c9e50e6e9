#pragma once
// Assembly of the stage-selection map: the map's interface canvas (the world bar and its
// snapping control, one snapping column per world with its header and stage buttons, the side
// arrows), the map controller, the navigation, and the cameras that draw each world's backdrop
// and follow the bars. Build the language manager and the stage core (saved progress, stage
// table) first; the map is hidden until the flow shows it (MainUIController::Show).
//
//   ArtLibrary art;
//   MapParts map = BuildMap(scene, art);
//   map.controller->OnStageChosen.Add(...);  // the flow loads the chosen (world, stage)
//   map.controller->Show();

#include <vector>

#include "content/scene/MapAmbienceBuilder.h"

namespace df {

class ArtLibrary;
class Camera;
class CameraNavController;
class Canvas;
class CanvasGroup;
class MainUIController;
class MapScreenFit;
class Node;
class Scene;
class ScrollBarEx;
class ScrollRect;
class SideArrows;
class SnapControlHorizontal;
class SnapControlVertical;
class StageButton;
class UINavigation;

struct MapDef {
  /// World columns (at most four have their own art; more reuse the last one's).
  int worlds = 4;
  /// Stage buttons per world.
  int stagesPerWorld = 20;
  /// Stretch the layout on screens longer than 9:16.
  bool longScreenAdaptation = true;
  /// Widen the camera spacing on long screens.
  bool modifyCameraSpacing = true;
  /// Height of the next-stage marker above a button's centre.
  float selectIconYOffset = 4.0f;
  /// Sorting order of the map's canvas.
  int canvasOrder = 0;
};

/// What BuildMap made, for the flow and for tests.
struct MapParts {
  Node* root = nullptr;  ///< "Map": everything below
  Canvas* canvas = nullptr;
  MainUIController* controller = nullptr;
  UINavigation* navigation = nullptr;
  SnapControlHorizontal* snapH = nullptr;
  ScrollBarEx* worldBar = nullptr;
  ScrollRect* worldScroll = nullptr;
  std::vector<ScrollRect*> columns;
  std::vector<ScrollBarEx*> columnBars;
  std::vector<SnapControlVertical*> snapV;
  CameraNavController* cameras = nullptr;
  std::vector<Camera*> screenCameras;
  std::vector<StageButton*> stageButtons;
  Node* arrowLeft = nullptr;
  Node* arrowRight = nullptr;
  SideArrows* arrows = nullptr;
  /// Lays the map out for the screen's shape (and again on every resize).
  MapScreenFit* fit = nullptr;
  /// The header's light and rays, the world colours, the glows, the per-world particles.
  MapAmbience ambience;
};

/// Builds the map under a new root "Map" of _scene, with its pictures from _art (which must
/// outlive the scene). The picture container is created if the scene has none.
MapParts BuildMap(Scene& _scene, ArtLibrary& _art, const MapDef& _def = {});

}  // namespace df
