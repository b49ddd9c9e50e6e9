#pragma once
// The stage's machines: the fortune vault, the faith truck and the fear guillotine along the
// bottom of the stage, each with its drop zone, price tag, drop icon, outline, pulse and
// effects; their three statues with price displays below them; the sacrifice meter beside the
// guillotine; and the souls that fly from the guillotine to the requirement rows.
//
// The drop zones carry the pointer bindings of the drag input (enter, exit, drop with the
// servant id) and a button whose press buys a machine that is not bought; the statues' buttons
// upgrade; the meter's buttons trigger the sacrifice.

#include <array>
#include <vector>

#include "content/data/StatueTableLoader.h"
#include "platform/base/Math.h"

namespace df {

class ArtLibrary;
class Button;
class Node;
class SacrificeMeter;
class ServantFaith;
class ServantFear;
class ServantFortune;
class Statue;
class StatuesManager;

/// What the machines need from the rest of the stage scene.
struct ServantsSceneDef {
  /// The authored statue tables (fortune, faith, fear).
  StatueTables statues;
  /// Where the souls of requirement rows 0..4 land (the HUD's rows); unset rows land on
  /// soulTargets' fallback points at the top of the stage.
  std::array<const Node*, 5> soulTargets{};
  /// Where wasted souls fly; unset: off the top right of the stage.
  const Node* wasteTarget = nullptr;
  /// The stage's drop zones by servant id (0 vault, 1 truck, 2 guillotine): each machine is
  /// built into its zone and opens and closes it. Unset zones are made here.
  std::array<Node*, 3> zones{};
};

/// The components the builder made.
struct ServantsScene {
  Node* root = nullptr;
  ServantFortune* fortune = nullptr;
  ServantFaith* faith = nullptr;
  ServantFear* fear = nullptr;
  StatuesManager* statues = nullptr;
  SacrificeMeter* meter = nullptr;
  /// The drop zones by servant id (also the buttons that buy the machines).
  std::array<Node*, 3> zones{};
  /// The statue buttons by servant id.
  std::array<Node*, 3> statueButtons{};
  /// The meter's trigger buttons.
  std::vector<Node*> meterButtons;
};

/// Builds the machines under a new element "Servants" of _stage (and into the given zones), a
/// user-interface element the size of the 540 x 960 reference canvas anchored at its lower-left
/// corner.
ServantsScene BuildServants(Node* _stage, ArtLibrary& _art, const ServantsSceneDef& _def);

}  // namespace df
