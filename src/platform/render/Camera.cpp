/*
 * Maps points between the screen and the world for an orthographic view, and lists the active
 * cameras by depth. Both conversions go through the camera's PixelRect and a 0..1 position inside
 * it, and take only the node's position into account, not its rotation or scale. PixelRect is
 * computed anew on each call, so a changed game area or viewport takes effect at once.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace df {

Rect Camera::PixelRect() const {
  const Rect area = Screen::GameArea();
  // The viewport is in fractions of the game area: an area at x 100, 800 wide, with viewport x 0.5
  // and width 0.5, gives x 500 and width 400.
  return {area.x + m_Viewport.x * area.width, area.y + m_Viewport.y * area.height, m_Viewport.width * area.width,
          m_Viewport.height * area.height};
}

float Camera::Aspect() const {
  const Rect r = PixelRect();
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 _screen) const {
  const Rect r = PixelRect();
  const Vector3 eye = GetNode()->Position();
  const float halfH = m_OrthographicSize;
  const float halfW = halfH * Aspect();
  const float nx = r.width > 0.0f ? (_screen.x - r.x) / r.width : 0.5f;
  const float ny = r.height > 0.0f ? (_screen.y - r.y) / r.height : 0.5f;
  // At three quarters of the width nx is 0.75, half of halfW right of the eye.
  return {eye.x + (nx * 2.0f - 1.0f) * halfW, eye.y + (ny * 2.0f - 1.0f) * halfH, eye.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 _world) const {
  const Rect r = PixelRect();
  const Vector3 eye = GetNode()->Position();
  const float halfH = m_OrthographicSize;
  const float halfW = halfH * Aspect();
  const float nx = halfW > 0.0f ? ((_world.x - eye.x) / halfW + 1.0f) * 0.5f : 0.5f;
  const float ny = halfH > 0.0f ? ((_world.y - eye.y) / halfH + 1.0f) * 0.5f : 0.5f;
  // z is the distance from the eye along z, so only x and y survive a round trip.
  return {r.x + nx * r.width, r.y + ny * r.height, _world.z - eye.z};
}

std::vector<Camera*> Camera::AllByDepth() {
  std::vector<Camera*> cams;
  AllByDepth(cams);
  return cams;
}

void Camera::AllByDepth(std::vector<Camera*>& _out) {
  _out.clear();
  // The search's list stays between calls (a search inside this one gets a fresh list).
  static std::vector<Component*> s_Room;
  std::vector<Component*> found;
  found.swap(s_Room);
  Scene::FindAllOfKind(ComponentKind::Camera, found);
  for (Component* c : found) {
    if (c->IsActiveAndEnabled()) _out.push_back(static_cast<Camera*>(c));
  }
  s_Room.swap(found);
  // A stable insertion sort: a handful of cameras, and no buffer for the sort to allocate.
  for (size_t i = 1; i < _out.size(); ++i) {
    Camera* c = _out[i];
    size_t j = i;
    // The strict comparison keeps cameras of equal depth in the order they were found.
    for (; j > 0 && c->m_Depth < _out[j - 1]->m_Depth; --j) _out[j] = _out[j - 1];
    _out[j] = c;
  }
}

}  // namespace df
