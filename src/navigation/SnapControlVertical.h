#pragma once
// SnapControlVertical: glides one world column's bar to one of its tagged snap points (a world
// header, the top or the bottom of its rows). Its points are handed to it by the scene's
// assembly, top first; a control with none switches itself off on its first frame.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace df {

class Node;
class ScrollBarEx;
class SnapPointVertical;

class SnapControlVertical : public Component {
 public:
  /// Top first.
  std::vector<SnapPointVertical*> m_SnapPoints;
  ScrollBarEx* m_BarToSnap = nullptr;
  AnimationCurve m_SpeedCurve = AnimationCurve::EaseInOut();
  float m_SnapSpeed = 5.0f;
  Node* m_SnapPointBot = nullptr;  ///< the last point
  Node* m_SnapPointTop = nullptr;  ///< the first point
  int m_CurSnapPoint = 0;
  uint8_t m_Key = 0;

  /// Glides to point _index (0.2 s); touching the map or a newer request stops it where it is.
  void SnapTo(int _index);
  /// The index of the first point tagged _tag, −1 if none.
  int FindKey(const std::string& _tag) const;
  /// The bar value of point _index (0 when there is no such point).
  float BarValueOf(int _index) const;

 protected:
  void Start() override;

 private:
  void FindEnds();
  Routine Glide(int _index, uint8_t _key);
};

}  // namespace df
