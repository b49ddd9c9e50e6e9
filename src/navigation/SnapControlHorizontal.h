#pragma once
// SnapControlHorizontal: snaps the map's world bar to a world screen. After the player lets go
// of the bar it glides (m_SnapSpeed progress per second, 0.2 s) to the nearest world, or to the
// next world in the direction of the last step when that step was a flick (larger than
// m_MinSlideDeltaToNext); code asks for a world with SnapTo. Touching the map during an
// automatic glide stops it where it is; a requested glide runs to its end.
//
// Its snap points (SnapPointHorizontal, one per world screen) are every point under its node, in
// hierarchy order, gathered on its first frame.

#include <cstdint>
#include <vector>

#include "platform/base/AnimationCurve.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace df {

class INavigationArrows;
class Node;
class ScrollBarEx;
class SnapPointHorizontal;

class SnapControlHorizontal : public Component {
 public:
  std::vector<SnapPointHorizontal*> m_SnapPoints;
  /// The world bar (authored).
  ScrollBarEx* m_BarToSnap = nullptr;
  /// Snap after the player lets go.
  bool m_AutoSnap = true;
  /// Shape of a glide (evaluated at 0..1, clamped).
  AnimationCurve m_SpeedCurve = AnimationCurve::EaseInOut();
  float m_SnapSpeed = 5.0f;
  float m_MinSlideDeltaToNext = 0.01f;
  /// The side arrows (the front end's buttons); none: nothing to update.
  INavigationArrows* m_Arrows = nullptr;

  float m_LastBarValue = 0.0f;
  float m_CurBarValue = 0.0f;
  bool m_AutoSnapPermission = false;
  bool m_IgnoreAutoSnap = false;
  Node* m_SnapPointBot = nullptr;
  Node* m_SnapPointTop = nullptr;
  int m_CurSnapPoint = 0;
  uint8_t m_Key = 0;
  int m_PrevID = 0;
  /// The world a requested glide is heading for, −1 while none runs.
  int m_RequestedTarget = -1;
  /// Bumped by every request: a newer SnapTo takes the bar over from the glide before it.
  uint8_t m_RequestKey = 0;

  /// Every new bar value.
  CallbackList<float> OnBarValueChanged;
  /// The nearest or next world changed (the swipe sound plays with it).
  CallbackList<> OnBarSnapped;
  /// A requested glide arrived.
  CallbackList<> OnAutoSnapped;
  /// An automatic glide set off towards a world other than the last one reported.
  CallbackList<int> OnBarSnappedWithID;

  /// Listens to the bar (subscribed on the first frame).
  void OnBarValueChange(float _value);
  /// The world nearest to bar value _current, at most one step from the current world; ties
  /// keep the current world.
  int GetNearestSnapPoint(float _current);
  /// Requested glide to world _index from wherever the bar is (a glide still running gives way
  /// to it); automatic snapping waits until it arrives.
  void SnapTo(int _index);
  /// The world the map is at or on its way to: a requested glide's target, else the world
  /// nearest to the bar.
  int HeadingTo();
  /// Automatic glide to world _index after a release.
  void AutoSnapTo(int _index);
  /// The bar value of world _index (0 when there is no such point).
  float BarValueOf(int _index) const;
  int PointCount() const { return static_cast<int>(m_SnapPoints.size()); }

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnBarChangedSnapPoint();
  void AlignColumns(int _ignore);
  Routine RequestedGlide(int _index, uint8_t _key);
  Routine AutomaticGlide(int _index, uint8_t _key);
};

}  // namespace df
