#pragma once
// Assembly of the seer machine in the upper middle of the stage screen, between the head-up
// display and the altar: the hooded seer over her crystal ball with the dispenser below, two
// search screens with their slot monitors at each side, the boost mini-game that opens over the
// dispenser during a round (its layouts read from boosts.json), and the contractor popup with its
// strip of ten minion buttons on the popup layer.

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "content/data/ContentPaths.h"
#include "vocabulary/GameTypes.h"
#include "records/BoostData.h"

namespace df {

class ArtLibrary;
class Button;
class ImageAnim;
class MinionButtonController;
class MinionSlider;
class Monitor;
class Node;
class Popup;
class SearchBoost;
class SearchMonitor;
class SeerContractor;
class Text;
class UIPopup_ContractorPopup;
class UISpriteContainer;

struct SeerDef {
  std::filesystem::path boostTable = DataFile("boosts.json");
  /// Layouts read already (the stage scene reads its content before it builds anything); when
  /// empty, boostTable is read.
  std::vector<BoostData> layouts;
  /// Price of a crystal ball.
  int fuelRechargeCost = 100;
  /// Seconds of the seer's boosted look.
  float searchBoostCooldown = 5.0f;
  /// Ticks a won boost takes off each running search.
  int boostTicks = 5;
  /// Ticks a found soul waits, and takes to go away.
  int foundTime = 10;
  int goingAwayTime = 5;
};

/// The components the assembly made.
struct SeerParts {
  Node* root = nullptr;
  SeerContractor* seer = nullptr;
  std::array<SearchMonitor*, 4> screens{};
  std::array<Monitor*, 4> monitors{};
  Button* dispenser = nullptr;
  SearchBoost* boost = nullptr;
  Button* boostButton = nullptr;
  Popup* popup = nullptr;
  UIPopup_ContractorPopup* popupUI = nullptr;
  MinionSlider* slider = nullptr;
  /// By MinionType, Generic to PremiumGasMask.
  std::array<MinionButtonController*, kSummonableMinionTypes> buttons{};
  Button* summonButton = nullptr;
};

/// Builds the seer machine on _canvas (the 540 x 960 stage canvas) and its popup on
/// _popupLayer, and puts the machine's pictures into _pictures (dispenser plates, button
/// backgrounds). A broken boost table is logged line by line, nothing is built and the answer is
/// empty.
std::optional<SeerParts> BuildSeer(Node* _canvas, Node* _popupLayer, ArtLibrary& _art, UISpriteContainer& _pictures,
                                   const SeerDef& _def = {});

}  // namespace df
