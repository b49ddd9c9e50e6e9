#pragma once
// The drag input of the stage: the drag-and-drop manager with the soul cursor and its particle
// trail, and the three drop zones where the machines stand (fortune vault on the left, the fear
// guillotine in the middle, the faith truck on the right), each with its pointer bindings and the
// info unit that shows what a drop would bring there.

#include <array>

#include "audience/DragInfoUnit.h"
#include "platform/scene/Component.h"
#include "platform/base/Math.h"

namespace df {

class ArtLibrary;
class DragNDropManager;
class Node;
class UIDataUnit;

/// A head-up display data unit serving as a drag info unit.
class DataUnitDragInfo : public Component, public DragInfoUnit {
 public:
  UIDataUnit* m_Unit = nullptr;
  void SetData(int _value) override;
  void SetIcon(const Sprite* _sprite) override;
  void Show(bool _show) override;
  bool IsVisible() const override;
};

struct DropZonesDef {
  /// Centres of the zones by servant id (0 vault, 1 truck, 2 guillotine), canvas units.
  /// The guillotine stands left of the middle: its sacrifice meter stands on its right.
  std::array<Vector2, 3> centres{Vector2{90, 168}, Vector2{450, 168}, Vector2{255, 168}};
  /// The area a drop is taken in, around each centre; the strip below the zones holds the statues.
  Vector2 size{160, 190};
};

/// The drag-and-drop manager on a new child of _parent, with its cursor added last under
/// _cursorLayer (so it is drawn over the stage); the info units are connected by BuildDropZones.
DragNDropManager* BuildDragInput(Node* _parent, Node* _cursorLayer, ArtLibrary& _art);
/// The three drop zones under _canvas with their bindings to _drag and their info units.
/// Answers the zones by servant id.
std::array<Node*, 3> BuildDropZones(Node* _canvas, ArtLibrary& _art, DragNDropManager& _drag, const DropZonesDef& _def = {});

}  // namespace df
