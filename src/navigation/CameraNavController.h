#pragma once
// CameraNavController: the cameras of the map. Every world screen is drawn by its own camera
// (the cameras under this node, one per screen, each seeing its own screen's layer); as the
// world bar moves the cameras slide so that the screens pass side by side, and the cameras (and
// the input of their screens) of screens out of view are switched off.
//
// Units: the map's world is laid out in reference canvas units; a camera of orthographic size
// kBaseOrthoSize shows one 540 × 960 screen. A camera's range is two screen widths: at its
// middle its screen is centred, at its ends it lies one screen to the side.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SingletonAsComponent.h"

namespace df {

class Camera;
class Node;
class ScrollBarEx;

class CameraNavController : public Component {
 public:
  static constexpr float kBaseOrthoSize = 480.0f;

  static CameraNavController* Instance() { return s_Instance.Get(); }

  /// The map's main camera (authored); its aspect sets the spacing.
  Camera* m_NavegationCamera = nullptr;
  /// Every camera under this node, one per world screen (gathered on the first frame).
  std::vector<Camera*> m_ScreenCameras;
  /// Draws the popups over the map (the briefing).
  Camera* m_FrontCamera = nullptr;
  Camera* m_BGCamera = nullptr;
  /// The world bar (authored).
  ScrollBarEx* m_HorizontalBar = nullptr;
  std::vector<float> m_ScreenCameraLeftPos;
  std::vector<float> m_ScreenCameraRightPos;
  /// The last follow value of each camera.
  std::vector<float> m_CurCamValue;
  int m_Steps = 0;
  float m_InitScrollbarSize = 1.0f;
  float m_DeltaFactor = 5.0f;
  /// Widen the spacing on long screens.
  bool m_ModifyCameraSpacing = false;
  /// The world art of each screen; SetupCameraPositions keeps each centred in its camera's
  /// range and scaled so that its units are canvas units on screen (may be empty).
  std::vector<Node*> m_ScreenRoots;

  /// Recomputes the camera ranges (after a long-screen adaptation too).
  void SetupCameraPositions();
  /// Places and switches the screen cameras for world-bar value _value.
  void DoFollow(float _value);
  /// The same placement without switching, plus the overscroll shift of the end cameras.
  void DoExtraFollow(float _value);
  /// Navigation, background and every screen camera on or off; while off, following the bar
  /// switches no camera on.
  void Show(bool _show);
  /// The front camera on or off, at depth 20.
  void ShowFrontCamera(bool _show);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Gather();
  void Place(float _value, bool _switch);
  bool m_Gathered = false;
  bool m_Shown = true;
  static inline InstanceRef<CameraNavController> s_Instance;
};

}  // namespace df
