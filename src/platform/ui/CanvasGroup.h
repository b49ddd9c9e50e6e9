#pragma once
// CanvasGroup: opacity and interactivity of a whole subtree. Alphas multiply down the tree; a
// subtree is not interactable if any group above says so, and it does not block the pointer if
// any group above says so (unless a group ignores its parents).

#include "platform/scene/Component.h"

namespace df {

class CanvasGroup : public Component {
 public:
  CanvasGroup() { SetKind(ComponentKind::CanvasGroup); }
  float m_Alpha = 1.0f;
  bool m_Interactable = true;
  bool m_BlocksRaycasts = true;
  /// This group does not inherit the groups above it.
  bool m_IgnoreParentGroups = false;

  /// Product of the alphas of the enabled groups on _node and above.
  static float GroupAlpha(const Node* _node);
  /// False when an enabled group on _node or above is not interactable.
  static bool GroupInteractable(const Node* _node);
  /// False when an enabled group on _node or above does not block raycasts.
  static bool GroupBlocksRaycasts(const Node* _node);
};

}  // namespace df
