#pragma once
// PopupAnimation: grows a popup window's frame open and shrinks it closed along authored easing
// curves, on real time (it runs at a time scale of 0), and switches the content panels inside it.
// One layout (PopupKeys) per content id; the content panel of the same id becomes visible and
// clickable only when the window is fully open.

#include <cstdint>
#include <vector>

#include "platform/base/AnimationCurve.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace df {

class CanvasGroup;
class Image;

class PopupAnimation : public Component {
 public:
  /// One window layout, indexed by content id.
  struct PopupKeys {
    float m_InTime = 0.25f;   ///< seconds of the opening
    float m_OutTime = 0.2f;   ///< seconds of the closing
    Vector2 m_InSize;         ///< frame size when opening starts
    Vector2 m_FullSize;       ///< frame size when open
    Vector2 m_OutSize;        ///< frame size when closing ends
    AnimationCurve m_InX = AnimationCurve::Linear();
    AnimationCurve m_InY = AnimationCurve::Linear();
    AnimationCurve m_OutX = AnimationCurve::Linear();
    AnimationCurve m_OutY = AnimationCurve::Linear();
  };

  // --- authored ------------------------------------------------------------------------------
  /// The window background: enabled when opening, disabled when fully closed. May be none.
  Image* m_Image = nullptr;
  /// The frame whose size delta is animated.
  Node* m_Rect = nullptr;
  std::vector<PopupKeys> m_Popups;
  std::vector<CanvasGroup*> m_PopupContents;

  // --- run-time ------------------------------------------------------------------------------
  double m_ETA = 0.0;
  double m_TimeMultiplier = 1.0;  ///< 1 / duration of the running animation
  bool m_PopupAnimating = false;
  bool m_IsAppearing = false;
  Vector2 m_Size;
  int32_t m_CurrentID = 0;
  int32_t m_NextID = -1;

  /// Opens with layout and content _dataID; ignored while an animation runs.
  void OpenPopup(int _dataID);
  /// Hides the content and shrinks the window closed; ignored while an animation runs.
  void ClosePopup();
  /// Shrinks the window (no sound) and opens it again with _contentID.
  void OpenContent(int _contentID);
  /// The current content panel: transparent, not blocking, not interactive.
  void CloseContent();
  /// Sets the open size of every layout.
  void ChangeFullSizePP(Vector2 _fullSize);

 protected:
  void Update() override;

 private:
  void ShowContent();
  void ApplySize(Vector2 _size);
  bool ValidID(int _id) const { return _id >= 0 && _id < static_cast<int>(m_Popups.size()); }
};

}  // namespace df
