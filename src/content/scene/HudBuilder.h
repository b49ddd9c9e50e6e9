#pragma once
// Assembly of the in-stage head-up display along the top of the portrait screen: the money and
// faith counters with their income labels (top left), the pause button (top right), the time bar
// with its medal markers below them, and the requirement rows with their feedback end points
// under the bar. The middle of the screen is left to the seer machine, the bottom half to the
// altar and the machines.
//
//   Hud hud = BuildHud(canvas, art);          // canvas: the stage's screen canvas
//   BuildServants(stage, art, {.soulTargets = hud.RowEndPoints()});

#include <array>

#include "platform/base/Math.h"

namespace df {

class ArtLibrary;
class Button;
class CoinUI;
class GodBar;
class GUIManager;
class Node;
class UISpriteContainer;

struct HudDef {
  /// Uniform scale of the requirement block, so that five rows of the widest layout fit the
  /// screen's width.
  float requirementBlockScale = 0.88f;
  /// The drawn panel of one row inside its grid cell (cells are larger: the row scale for few
  /// requirements enlarges it).
  Vector2 rowPanelSize{108.0f, 36.0f};
  /// Length of the time bar's track (the bar's length as the markers measure it).
  float timeBarLength = 358.0f;
  /// Distance from the top of the screen to the centres of the counters, the bar and the rows.
  float countersY = 38.0f;
  float timeBarY = 96.0f;
  float requirementsY = 160.0f;
  /// Apply the long-screen layout at once (the map controller does it on tall screens).
  bool longScreen = false;
};

/// The parts the assembly made.
struct Hud {
  Node* root = nullptr;
  GUIManager* gui = nullptr;
  GodBar* timeBar = nullptr;
  CoinUI* money = nullptr;
  CoinUI* faith = nullptr;
  Button* pause = nullptr;
  /// The scene's picture container (found, or made under the display), with the requirement
  /// icons and the coin icon filled in where they were empty.
  UISpriteContainer* pictures = nullptr;

  /// Where the flying souls of requirement rows 0..4 land (the feedback end points).
  std::array<const Node*, 5> RowEndPoints() const;
};

/// Builds the display under _canvas (a screen canvas of the reference size), painting its
/// pictures into _art (which must live as long as the scene).
Hud BuildHud(Node* _canvas, ArtLibrary& _art, const HudDef& _def = {});

}  // namespace df
