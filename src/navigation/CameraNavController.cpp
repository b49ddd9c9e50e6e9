#include "navigation/CameraNavController.h"

#include "navigation/NavigationMap.h"
#include "navigation/ScrollBarEx.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Screen.h"
#include "platform/ui/CanvasGroup.h"

namespace df {

void CameraNavController::Awake() { s_Instance.Set(this); }

void CameraNavController::OnDestroy() {
  // The check keeps a controller being destroyed from clearing an instance that has since been
  // replaced.
  if (s_Instance.Get() == this) s_Instance.Set(nullptr);
}

void CameraNavController::Gather() {
  if (m_Gathered) return;
  // Set before SetupCameraPositions is called, because that method calls Gather again and the two
  // would otherwise recurse without end.
  m_Gathered = true;
  m_ScreenCameras = GetNode()->GetAllInChildren<Camera>(true);
  const size_t n = m_ScreenCameras.size();
  m_CurCamValue.resize(n, 0.0f);
  // The full travel of the bar covers one step fewer than there are cameras: four cameras give
  // three steps.
  m_Steps = static_cast<int>(n) - 1;
  SetupCameraPositions();
}

void CameraNavController::Start() {
  Gather();
  if (m_HorizontalBar != nullptr) {
    m_HorizontalBar->onValueChanged.Remove(Bind<&CameraNavController::DoFollow>(this));
    m_HorizontalBar->onValueChanged.Add(Bind<&CameraNavController::DoFollow>(this));
    m_InitScrollbarSize = m_HorizontalBar->Size();
  }
  DoFollow(0.0f);
}

void CameraNavController::SetupCameraPositions() {
  Gather();
  const float aspect = m_NavegationCamera != nullptr ? m_NavegationCamera->Aspect() : 0.5625f;
  // One screen width in world units at the base camera size.
  const float w = 2.0f * aspect * kBaseOrthoSize;
  float k = 1.0f;
  if (m_ModifyCameraSpacing) {
    const NavigationMap* map = Seam<NavigationMap>::Get();
    if (map != nullptr && map->IsLongScreen()) k = 1.0f + map->AdaptRatio();
  }
  const size_t n = m_ScreenCameras.size();
  m_ScreenCameraLeftPos.assign(n, 0.0f);
  m_ScreenCameraRightPos.assign(n, 0.0f);
  for (size_t i = 0; i < n; ++i) {
    const float fi = static_cast<float>(i);
    m_ScreenCameraLeftPos[i] = w * (2.0f * fi - 1.0f) * k;
    m_ScreenCameraRightPos[i] = w * (2.0f * fi + 1.0f) * k;
    if (i < m_ScreenRoots.size() && m_ScreenRoots[i] != nullptr) {
      Vector3 p = m_ScreenRoots[i]->LocalPosition();
      p.x = (m_ScreenCameraLeftPos[i] + m_ScreenCameraRightPos[i]) * 0.5f;
      m_ScreenRoots[i]->SetLocalPosition(p);
      // One unit of the screen's art is one canvas unit on screen, whatever size the long-screen
      // adaptation gave the camera: the art stays under the columns' buttons.
      const float scale = 2.0f * m_ScreenCameras[i]->m_OrthographicSize / Screen::CanvasHeight();
      m_ScreenRoots[i]->SetLocalScale({scale, scale, 1.0f});
    }
  }
}

void CameraNavController::Place(float _value, bool _switch) {
  Gather();
  const NavigationMap* map = _switch ? Seam<NavigationMap>::Get() : nullptr;
  for (size_t i = 0; i < m_ScreenCameras.size(); ++i) {
    const float t = (static_cast<float>(m_Steps) * _value + 1.0f - static_cast<float>(i)) * 0.5f;
    m_CurCamValue[i] = t;
    Node* cam = m_ScreenCameras[i]->GetNode();
    const Vector3 p = cam->LocalPosition();
    const float left = m_ScreenCameraLeftPos[i];
    const float right = m_ScreenCameraRightPos[i];
    cam->SetLocalPosition({left + Clamp01(t) * (right - left), p.y, 0.0f});
    if (!_switch) continue;
    const bool inView = t > 0.05f && t < 0.95f;
    // A hidden map keeps its cameras off, whatever the bar does.
    m_ScreenCameras[i]->SetEnabled(inView && m_Shown);
    if (CanvasGroup* input = map != nullptr ? map->WorldInputGroup(static_cast<int>(i)) : nullptr) {
      input->m_Interactable = inView;
      input->m_BlocksRaycasts = inView;
    }
  }
}

void CameraNavController::DoFollow(float _value) { Place(_value, true); }

void CameraNavController::DoExtraFollow(float _value) {
  Place(_value, false);
  if (m_ScreenCameras.empty() || m_HorizontalBar == nullptr || m_InitScrollbarSize == 0.0f) return;
  const float shift = m_DeltaFactor * (m_InitScrollbarSize - m_HorizontalBar->Size()) / m_InitScrollbarSize;
  // At value 1 the last camera is pushed right; at any other value the first camera is pushed
  // left.
  Node* cam = _value != 1.0f ? m_ScreenCameras.front()->GetNode() : m_ScreenCameras.back()->GetNode();
  Vector3 p = cam->LocalPosition();
  p.x += _value != 1.0f ? -shift : shift;
  cam->SetLocalPosition(p);
}

void CameraNavController::Show(bool _show) {
  Gather();
  m_Shown = _show;
  if (m_NavegationCamera != nullptr) m_NavegationCamera->SetEnabled(_show);
  if (m_BGCamera != nullptr) m_BGCamera->SetEnabled(_show);
  // This also turns on cameras whose screens are out of view; the next DoFollow turns those off
  // again.
  for (Camera* cam : m_ScreenCameras) cam->SetEnabled(_show);
}

void CameraNavController::ShowFrontCamera(bool _show) {
  if (m_FrontCamera == nullptr) return;
  m_FrontCamera->m_Depth = 20.0f;
  m_FrontCamera->SetEnabled(_show);
}

}  // namespace df
