#pragma once
// Camera: an orthographic view of the world, drawn into a part of the game area. Cameras draw in
// depth order (lower first); each draws the world nodes of the layers in its culling mask.

#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace df {

class Camera : public Component {
 public:
  Camera() { SetKind(ComponentKind::Camera); }
  /// Lower depths draw first.
  float m_Depth = 0.0f;
  /// Half of the view's height in world units.
  float m_OrthographicSize = 480.0f;
  /// Part of the game area drawn into, 0..1 from the lower-left.
  Rect m_Viewport{0.0f, 0.0f, 1.0f, 1.0f};
  /// Bit n set: nodes of layer n are drawn.
  uint32_t m_CullingMask = 0xffffffffu;
  /// Fill the viewport with m_BackgroundColor before drawing.
  bool m_ClearToColor = false;
  Color m_BackgroundColor = Color::Black();

  /// The viewport in screen points.
  Rect PixelRect() const;
  /// Width / height of the viewport.
  float Aspect() const;
  /// Screen point (z ignored) → world point on the camera's plane (z = the camera's z).
  Vector3 ScreenToWorldPoint(Vector3 _screen) const;
  /// World point → screen point (z: distance along the view, here the z difference).
  Vector3 WorldToScreenPoint(Vector3 _world) const;
  /// Whether a node of _layer is drawn by this camera.
  bool SeesLayer(int _layer) const { return _layer >= 0 && _layer < 32 && (m_CullingMask >> _layer) & 1u; }

  /// The enabled cameras on active nodes, by depth (lower first; ties in scene order).
  static std::vector<Camera*> AllByDepth();
  /// The same into _out (emptied first; its room is kept, so a frame allocates nothing).
  static void AllByDepth(std::vector<Camera*>& _out);
};

}  // namespace df
