#pragma once
// Fitting layouts and cameras to the screen's shape: a rectangle sized from a base resolution,
// the number of world columns or the screen ratio (UIScale), a canvas widened to the screen's
// aspect (UICanvasScale), a camera whose size follows the screen ratio (CameraSizeController)
// and two mirrored copies of a picture placed side by side in a panel (MirroredImageCombiner).
//
// The screen they read is the game area (Screen::GameWidth / GameHeight). Each one lays itself
// out again when the window changes size, so a player can drag the window from phone to tablet.

#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace df {

class Camera;
class Node;
class UIColumn;
class UIGroup;

/// Sizes its own rectangle (or m_Transform) from a base resolution.
class UIScale : public Component {
 public:
  enum class ScaleType { ChildCount = 0, AdjustToAspect = 1, None = 2 };

  Node* m_Transform = nullptr;
  Vector2 m_BaseResolution{512.0f, 512.0f};
  bool m_ScaleOnStart = true;
  ScaleType m_XScaleType = ScaleType::None;
  ScaleType m_YScaleType = ScaleType::None;
  /// Long screens: a column-count width takes the map's long-screen stretch.
  bool m_IsAdapted = false;
  std::vector<UIGroup*> m_Groups;
  std::vector<UIColumn*> m_Columns;

  void Scale();
  /// Set-up and Scale() again (the authoring aid).
  void DebugScale();
  /// The width and height Scale() gives for a screen ratio f (width / height) and the map's
  /// stretch r, with the columns and groups gathered.
  Vector2 SizeFor(float _screenRatio, float _adaptRatio, bool _longScreen) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  bool SetupScale();
  int m_SeenVersion = -1;
};

/// Widens a canvas's rectangle to the screen's aspect: (factor × 320, 568).
class UICanvasScale : public Component {
 public:
  Vector2 m_BaseResolution{320.0f, 568.0f};
  Node* m_Transform = nullptr;

  void Resize();
  float GetFactor() const { return m_Factor; }

 protected:
  void Start() override;
  void Update() override;

 private:
  float m_BaseAspect = 568.0f / 320.0f;
  float m_Factor = 1.0f;
  int m_SeenVersion = -1;
};

struct CameraSizeData {
  float minRatio = 0.42f;
  float maxRatio = 0.75f;
  float minSize = 310.0f;
  float maxSize = 360.0f;
  bool invertRelation = false;
};

/// A camera whose orthographic size follows the screen ratio between m_Data's two sizes.
class CameraSizeController : public Component {
 public:
  Camera* m_Camera = nullptr;
  /// Null: nothing to follow.
  const CameraSizeData* m_Data = nullptr;
  /// The data the controller owns when none is handed in (m_Data points here by default).
  CameraSizeData m_OwnData;

  CameraSizeController() { m_Data = &m_OwnData; }

  /// On the first frame, whenever the L key goes down and after every change of the screen's size.
  void RefreshSize();
  /// The size for a width / height ratio; _t gets the un-inverted blend.
  static float SizeFor(const CameraSizeData& _data, float _ratio, float* _t = nullptr);

 protected:
  void Start() override;
  void Update() override;

 private:
  int m_SeenVersion = -1;
};

/// Two copies of a picture side by side in a panel: the left one at the anchor point, the right
/// one a step of its width further.
class MirroredImageCombiner : public Component {
 public:
  Node* m_Panel = nullptr;
  bool PreserveSizeRect = false;
  float SpacingStep = 2.0f;
  Vector2 ChildAnchorPoint{0.0f, 0.5f};

  Node* m_LeftImage = nullptr;
  Node* m_RightImage = nullptr;

  void Recalculate();
  /// The picture size in a panel: the panel's own, or the largest of the picture's shape.
  static Vector2 PictureSize(Vector2 _panel, Vector2 _natural, bool _preserve);

 protected:
  void Start() override;

 private:
  Vector2 m_PanelSize;
  Vector2 m_NaturalSize;
};

}  // namespace df
