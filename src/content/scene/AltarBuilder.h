#pragma once
// The altar: the stone dais, its minion slots in their authored positions (each slot with its
// body, movement, faith dots, highlight, timers, coin feedback and effects), the audience manager
// that owns them, and the pointer bindings of the slots (a tap breaks stone, a drag picks the
// minion up).

#include <vector>

#include "records/MinionData.h"
#include "platform/base/Math.h"

namespace df {

class ArtLibrary;
class AudienceManager;
class DragNDropManager;
class Node;

struct AltarDef {
  /// Centre of the altar picture in canvas units.
  Vector2 centre{270.0f, 420.0f};
  /// Where each slot's minion stands (its feet), relative to the altar's centre, in slot order.
  std::vector<Vector2> slots{{-208, 34}, {-104, 46}, {0, 54}, {104, 46}, {208, 34}};
  /// Per-kind data, by MinionType value.
  std::vector<MinionData> minionData;
};

/// Builds the altar under _canvas; the slots' bindings call _drag. Answers the audience manager.
AudienceManager* BuildAltar(Node* _canvas, ArtLibrary& _art, DragNDropManager* _drag, const AltarDef& _def);

}  // namespace df
