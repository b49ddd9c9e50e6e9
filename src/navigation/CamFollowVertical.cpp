/*
 * Turns a scroll bar value into a camera height. Start subscribes DoFollow to the bar, remembers
 * the bar's starting size and places the camera at the top; each later change goes through
 * FollowY, which measures the content and the view anew. DoExtraFollow adds an offset that grows
 * as the bar shrinks below its starting size.
 */
#include "navigation/CamFollowVertical.h"

#include "navigation/CameraNavController.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

namespace df {

Scrollbar* CamFollowVertical::Bar() const {
  return m_ScrollRect != nullptr ? m_ScrollRect->m_VerticalScrollbar : nullptr;
}

void CamFollowVertical::Start() {
  if (m_Transform == nullptr) m_Transform = GetNode();
  if (m_ScaleFactor == 0.0f) m_ScaleFactor = 1.0f / Screen::kReferenceHeight;
  if (Scrollbar* bar = Bar()) {
    // Removing first avoids a double subscription.
    bar->onValueChanged.Remove(Bind<&CamFollowVertical::DoFollow>(this));
    bar->onValueChanged.Add(Bind<&CamFollowVertical::DoFollow>(this));
    m_IniScrollbarSize = bar->Size();
    bar->SetValue(1.0f);
  }
  // Places the camera even when there is no bar to raise the event.
  DoFollow(1.0f);
}

float CamFollowVertical::FollowY(float _value) {
  const float height = m_Content != nullptr ? m_Content->Size().y : 0.0f;
  // The column's view as it is now: a resized window changes it.
  const Node* viewNode = m_ScrollRect == nullptr         ? nullptr
                         : m_ScrollRect->m_Viewport != nullptr ? m_ScrollRect->m_Viewport
                                                               : m_ScrollRect->GetNode();
  const float view = viewNode != nullptr ? viewNode->Size().y : 0.0f;
  if (view > 0.0f) m_ScaleFactor = 1.0f / view;
  const float m = height * m_ScaleFactor - 1.0f;
  const Camera* cam = m_Transform != nullptr ? m_Transform->Get<Camera>() : nullptr;
  const float halfHeight = cam != nullptr ? cam->m_OrthographicSize : CameraNavController::kBaseOrthoSize;
  // Content 2880 high in a view of 960 gives m = 2. With a half height of 480, value 1 puts the
  // camera at 960, 0.5 at 0 and 0 at -960.
  return (Clamp01(_value) * 2.0f * m - m) * halfHeight;
}

void CamFollowVertical::DoFollow(float _value) {
  if (m_Transform == nullptr) m_Transform = GetNode();
  Vector3 p = m_Transform->Position();
  p.y = FollowY(_value);
  m_Transform->SetPosition(p);
}

void CamFollowVertical::DoExtraFollow(float _value) {
  DoFollow(_value);
  const Scrollbar* bar = Bar();
  if (bar == nullptr || m_IniScrollbarSize == 0.0f) return;
  // With a factor of 1, a bar that shrinks from 0.5 to 0.4 gives a shift of 0.2. The check above
  // keeps the divisor from being 0.
  const float shift = m_DeltaFactor * (m_IniScrollbarSize - bar->Size()) / m_IniScrollbarSize;
  Vector3 p = m_Transform->Position();
  p.y += _value == 1.0f ? shift : -shift;
  m_Transform->SetPosition(p);
}

}  // namespace df
