#pragma once
// DescentSkip: a tap anywhere on the screen while the stage camera glides down to the altar ends
// the glide at once, so that a player who has seen the descent is not kept waiting. Its catcher,
// a full-screen see-through element behind the flow's popups, is there only during a descent.

#include "platform/scene/Component.h"

namespace df {

class GameplayCamera;
class Node;

class DescentSkip : public Component {
 public:
  /// The stage camera whose descent a tap skips; may be unset (nothing to skip).
  GameplayCamera* m_Camera = nullptr;
  /// The full-screen, see-through element that catches the tap (a child of this component's
  /// node, active only while the camera glides down).
  Node* m_Catcher = nullptr;

  /// The catcher's tap: the descent under way ends at the altar.
  void OnClick();

 protected:
  void Update() override;
};

}  // namespace df
