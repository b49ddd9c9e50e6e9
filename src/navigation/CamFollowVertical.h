#pragma once
// CamFollowVertical: the camera of one world column follows that column's vertical scroll, so
// the column's world art moves with its stage buttons: bar value 1 shows the column's top, 0
// its bottom. The column's view may be any height (a tall phone shows more rows) and the camera
// any size: the camera travels as far, in its own half-heights, as the content does in views.

#include "platform/scene/Component.h"

namespace df {

class Node;
class ScrollRect;
class Scrollbar;

class CamFollowVertical : public Component {
 public:
  /// The column's content rectangle.
  Node* m_Content = nullptr;
  /// The camera node; this node when not set.
  Node* m_Transform = nullptr;
  /// The column's scroll view (its vertical bar drives the camera).
  ScrollRect* m_ScrollRect = nullptr;
  /// Content height → view heights (1 / the column view's height; taken at every follow).
  float m_ScaleFactor = 0.0f;
  float m_IniScrollbarSize = 1.0f;
  float m_DeltaFactor = 1.0f;

  /// Puts the camera at y = (clamp01(v) × 2M − M) camera half-heights (its orthographic size), with
  /// M = content height × m_ScaleFactor − 1: the column's top at v = 1, its bottom at v = 0.
  void DoFollow(float _value);
  /// The same, shifted by the overscroll (up at v = 1, down otherwise).
  void DoExtraFollow(float _value);

 protected:
  void Start() override;

 private:
  float FollowY(float _value);
  Scrollbar* Bar() const;
};

}  // namespace df
