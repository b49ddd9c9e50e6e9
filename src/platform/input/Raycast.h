#pragma once
// The ray-cast: which graphics lie under a screen point, front to back, and the conversions
// between screen points and the world points of an element's space. The event system delivers
// the pointer through it; game code, bots and tests may ask it too.
//
// The pointer hits raycast-target graphics (Image; Text only when its m_RaycastTarget is
// set) that are enabled on active nodes, inside their rectangle's world corners (rotation and
// scale included). Subtrees under a canvas group that does not block raycasts, or is not
// interactable, are skipped, and so is everything under a disabled canvas. As on the screen, an
// element is hit only inside the masks (RectMask2D) above it, and a screen-space canvas only
// inside the letterboxed game area. Front to back:
//   1. screen-space canvases, highest m_SortingOrder first; within a canvas the element drawn
//      later (later in depth-first hierarchy order) is in front;
//   2. then world elements (world-space canvases, and graphics under no canvas) through the
//      enabled cameras, highest depth first. A camera sees the pointer only inside its PixelRect
//      and only the nodes of the layers in its culling mask; the same front rule applies.
// A canvas inside a canvas takes the outermost one's mode and sorting order.
//
// Which canvas holds an element is the rule of Canvas::On and Canvas::Holding, the renderer's too.

#include <vector>

#include "platform/base/Math.h"

namespace df {

class Camera;
class Canvas;
class Graphic;
class Node;

/// One graphic under the pointer, and the camera through which it was seen (null for a
/// screen-space canvas).
struct RaycastHit {
  Graphic* graphic = nullptr;
  Camera* camera = nullptr;
  explicit operator bool() const { return graphic != nullptr; }
};

class Raycaster {
 public:
  /// Every graphic under _screen, front-most first.
  static std::vector<RaycastHit> RaycastAll(Vector2 _screen);
  /// The front-most graphic under _screen (empty when none).
  static RaycastHit Raycast(Vector2 _screen);
  /// _screen as a world point in _node's space: canvas space for a screen-space canvas, else
  /// through _camera when it sees the node, else through the front-most camera that does.
  static bool ScreenToWorld(const Node* _node, Vector2 _screen, const Camera* _camera, Vector3& _world);
  /// The screen point of the centre of _node's rectangle (its position when it has none): through
  /// its screen-space canvas, or through the front-most camera that sees it there. False when no
  /// camera shows it.
  static bool ScreenPointOf(const Node* _node, Vector2& _screen);
  /// The screen-space canvas that _node is drawn on (outermost canvas), or null for world nodes.
  static const Canvas* ScreenCanvasOf(const Node* _node);
};

}  // namespace df
