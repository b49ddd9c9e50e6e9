#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace df {

Rect Camera::PixelRect() const {
  const Rect area = Screen::GameArea();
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
  return {eye.x + (nx * 2.0f - 1.0f) * halfW, eye.y + (ny * 2.0f - 1.0f) * halfH, eye.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 _world) const {
  const Rect r = PixelRect();
  const Vector3 eye = GetNode()->Position();
  const float halfH = m_OrthographicSize;
  const float halfW = halfH * Aspect();
  const float nx = halfW > 0.0f ? ((_world.x - eye.x) / halfW + 1.0f) * 0.5f : 0.5f;
  const float ny = halfH > 0.0f ? ((_world.y - eye.y) / halfH + 1.0f) * 0.5f : 0.5f;
  return {r.x + nx * r.width, r.y + ny * r.height, _world.z - eye.z};
}

std::vector<Camera*> Camera::AllByDepth() {
  std::vector<Camera*> cams;
  for (Camera* c : Scene::FindAll<Camera>(false)) {
    if (c->IsActiveAndEnabled()) cams.push_back(c);
  }
  std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->m_Depth < b->m_Depth; });
  return cams;
}

}  // namespace df
