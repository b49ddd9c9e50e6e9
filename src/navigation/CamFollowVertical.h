#pragma once
// CamFollowVertical: the camera of one world column follows that column's vertical scroll, so
// the column's world art moves with its stage buttons: bar value 1 shows the column's top, 0
// its bottom.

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
  /// Content height → screen heights (1 / the reference canvas height; set on the first frame).
  float m_ScaleFactor = 0.0f;
  float m_IniScrollbarSize = 1.0f;
  float m_DeltaFactor = 1.0f;

  /// Puts the camera at y = (clamp01(v) × 2M − M) screen half-heights, with M = content height ×
  /// m_ScaleFactor − 1: the column's top at v = 1, its bottom at v = 0.
  void DoFollow(float _value);
  /// The same, shifted by the overscroll (up at v = 1, down otherwise).
  void DoExtraFollow(float _value);

 protected:
  void Start() override;

 private:
  float FollowY(float _value) const;
  Scrollbar* Bar() const;
};

}  // namespace df
