/*
 * Collects the layout groups of a scene or subtree, runs them and gives the concrete groups their
 * measuring and placing tools. Groups are gathered parents first and then laid out in that order,
 * so a group reads its own rectangle after its parent has set it. Measuring runs the other way:
 * ItemSizes asks a nested group for its sizes, which in turn asks its own children. Placement goes
 * through SetChildAlongAxis, which takes distances from the upper-left corner and turns them into
 * anchored positions.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/LayoutElement.h"

namespace df {

namespace {


// The first enabled element decides; others on the same node are ignored. The kind test is what
// makes the static_cast valid.
const LayoutElement* EnabledElement(const Node* _n) {
  for (int i = 0; i < _n->ComponentCount(); ++i) {
    const Component* c = _n->GetComponentAt(i);
    if (c->Kind() == ComponentKind::LayoutElement && c->IsEnabled() && !c->IsDestroyed()) {
      return static_cast<const LayoutElement*>(c);
    }
  }
  return nullptr;
}

const LayoutGroup* EnabledGroup(const Node* _n) {
  for (int i = 0; i < _n->ComponentCount(); ++i) {
    const Component* c = _n->GetComponentAt(i);
    if (c->Kind() == ComponentKind::LayoutGroup && c->IsEnabled() && !c->IsDestroyed()) {
      return static_cast<const LayoutGroup*>(c);
    }
  }
  return nullptr;
}

// Adds a node's groups before descending, which gives the parents-first order. An inactive or
// destroyed node ends the descent, so testing ActiveSelf at each level covers the whole path from
// the starting node.
void CollectGroups(Node* _n, std::vector<LayoutGroup*>& _out) {
  if (_n->IsDestroyed() || !_n->ActiveSelf()) return;
  for (int i = 0; i < _n->ComponentCount(); ++i) {
    Component* c = _n->GetComponentAt(i);
    if (c->Kind() == ComponentKind::LayoutGroup && c->IsEnabled() && !c->IsDestroyed()) {
      _out.push_back(static_cast<LayoutGroup*>(c));
    }
  }
  for (int i = 0; i < _n->ChildCount(); ++i) CollectGroups(_n->Child(i), _out);
}

}  // namespace

std::vector<Node*> LayoutGroup::LayoutChildren() const {
  std::vector<Node*> out;
  LayoutChildren(out);
  return out;
}

void LayoutGroup::LayoutChildren(std::vector<Node*>& _out) const {
  std::vector<Node*>& out = _out;
  out.clear();
  const Node* n = GetNode();
  for (int i = 0; i < n->ChildCount(); ++i) {
    Node* c = n->Child(i);
    if (c->IsDestroyed() || !c->ActiveSelf() || !c->HasRect()) continue;
    const LayoutElement* e = EnabledElement(c);
    if (e != nullptr && e->m_IgnoreLayout) continue;
    out.push_back(c);
  }
}

LayoutSizes LayoutGroup::ItemSizes(const Node* _node, int _axis) {
  LayoutSizes s;
  const LayoutElement* e = EnabledElement(_node);
  const LayoutGroup* g = EnabledGroup(_node);
  // Recurses through nested groups down to the first level without one, so a deep tree is measured
  // again for each group above it.
  const LayoutSizes inner = g != nullptr ? g->CalcSizes(_axis) : LayoutSizes{};
  float preferred = -1.0f;
  if (e != nullptr) {
    s.min = _axis == 0 ? e->m_MinWidth : e->m_MinHeight;
    preferred = _axis == 0 ? e->m_PreferredWidth : e->m_PreferredHeight;
    s.flexible = _axis == 0 ? e->m_FlexibleWidth : e->m_FlexibleHeight;
  } else {
    s.min = -1.0f;
    s.flexible = -1.0f;
  }
  // Each value falls back separately: an element that sets just a preferred size still takes min
  // and flexible from the nested group.
  if (s.min < 0.0f) s.min = g != nullptr ? inner.min : 0.0f;
  if (s.flexible < 0.0f) s.flexible = g != nullptr ? std::max(inner.flexible, 0.0f) : 0.0f;
  if (preferred < 0.0f) {
    if (g != nullptr) {
      preferred = inner.preferred;
    } else if (const Image* img = _node->Get<Image>(); img != nullptr && img->IsEnabled() && img->m_Sprite != nullptr) {
      preferred = Axis(img->m_Sprite->nativeSize, _axis);
    } else {
      preferred = 0.0f;
    }
  }
  // Keeps preferred at or above min: min 80 with preferred 50 gives 80.
  s.preferred = std::max(s.min, preferred);
  return s;
}

float LayoutGroup::AlignmentOnAxis(int _axis) const {
  const int a = static_cast<int>(m_ChildAlignment);
  // The anchor's number counts row by row, three to a row: 5 gives 5 % 3 = 2, so 1.0 across, and 5
  // / 3 = 1, so 0.5 down.
  return _axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int _axis, float _required) const {
  const float padding = static_cast<float>(_axis == 0 ? m_Padding.Horizontal() : m_Padding.Vertical());
  const float available = Axis(GetNode()->Size(), _axis);
  // In a group 400 wide with padding 10 on each side, 300 units of centred content leave 80, so it
  // starts at 10 + 40 = 50. Content that is too large makes this negative, and centred content
  // then overflows on both sides.
  const float surplus = available - (_required + padding);
  return static_cast<float>(_axis == 0 ? m_Padding.left : m_Padding.top) + surplus * AlignmentOnAxis(_axis);
}

namespace {
/// Anchors at the parent's upper-left corner, keeping the child's size.
void PinUpperLeft(Node* _child) {
  // Read before the anchors move, since the size delta is relative to them. With both anchors on
  // one point the size delta is the size itself.
  const Vector2 size = _child->Size();
  _child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  _child->SetSizeDelta(size);
}
}  // namespace

void LayoutGroup::SetChildAlongAxis(Node* _child, int _axis, float _pos) {
  PinUpperLeft(_child);
  const Vector2 size = _child->SizeDelta();
  const Vector2 pivot = _child->Pivot();
  Vector2 p = _child->AnchoredPosition();
  // Positions count from the edge to the child's near side, while the anchored position is the
  // pivot's. At 20 with size 100 and pivot 0.5, x is 20 + 50 = 70; y points up, so it is -20 - 50
  // = -70.
  AxisRef(p, _axis) = (_axis == 0 ? _pos + size.x * pivot.x : -_pos - size.y * (1.0f - pivot.y));
  _child->SetAnchoredPosition(p);
}

void LayoutGroup::SetChildAlongAxis(Node* _child, int _axis, float _pos, float _size) {
  PinUpperLeft(_child);
  Vector2 size = _child->SizeDelta();
  AxisRef(size, _axis) = _size;
  _child->SetSizeDelta(size);
  // Placed after resizing, because the pivot's distance from the edge depends on the new size.
  SetChildAlongAxis(_child, _axis, _pos);
}

void LayoutGroup::LayoutNow() {
  std::vector<LayoutGroup*> groups;
  CollectGroups(GetNode(), groups);
  for (LayoutGroup* g : groups) g->SetLayout();
}

void LayoutGroup::LayoutScene() {
  Scene* scene = Scene::Current();
  if (scene == nullptr) return;
  // The list's room is kept from frame to frame (a layout run inside this one gets a fresh list).
  static std::vector<LayoutGroup*> s_Room;
  std::vector<LayoutGroup*> groups;
  groups.swap(s_Room);
  groups.clear();
  {
    // Held for the walk alone; the block ends it before the groups start changing rectangles.
    Scene::WalkGuard guard(scene);
    for (int i = 0; i < scene->RootCount(); ++i) CollectGroups(scene->Root(i), groups);
  }
  for (LayoutGroup* g : groups) g->SetLayout();
  s_Room.swap(groups);
}

}  // namespace df
