/*
 * Folds the canvas groups on a node and its ancestors into one opacity or one yes/no answer. The
 * three queries share one upward walk and differ in what they combine; nothing is cached, so a
 * changed group shows in the next query. Graphic's effective alpha is defined here because it
 * needs that walk.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/render/Graphic.h"
#include "platform/scene/Node.h"

namespace df {

namespace {
// Visits the enabled groups from _node up, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const Node* _node, F&& _f) {
  for (const Node* n = _node; n != nullptr; n = n->Parent()) {
    for (int i = 0; i < n->ComponentCount(); ++i) {
      const Component* c = n->GetComponentAt(i);
      if (c->Kind() != ComponentKind::CanvasGroup || !c->IsEnabled()) continue;
      const auto* g = static_cast<const CanvasGroup*>(c);
      _f(*g);
      // Tested after the visit: the group that ignores its parents still counts itself.
      if (g->m_IgnoreParentGroups) return;
    }
  }
}
}  // namespace

float CanvasGroup::GroupAlpha(const Node* _node) {
  float a = 1.0f;
  // Two nested groups of 0.5 give 0.25; with no group the result stays 1.
  ForEachGroup(_node, [&a](const CanvasGroup& g) { a *= g.m_Alpha; });
  return a;
}

bool CanvasGroup::GroupInteractable(const Node* _node) {
  bool ok = true;
  ForEachGroup(_node, [&ok](const CanvasGroup& g) { ok = ok && g.m_Interactable; });
  return ok;
}

bool CanvasGroup::GroupBlocksRaycasts(const Node* _node) {
  bool ok = true;
  ForEachGroup(_node, [&ok](const CanvasGroup& g) { ok = ok && g.m_BlocksRaycasts; });
  return ok;
}

float Graphic::EffectiveAlpha() const { return m_Color.a * CanvasGroup::GroupAlpha(GetNode()); }

}  // namespace df
