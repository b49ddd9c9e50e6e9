#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace df {

Node::Node(Scene* _scene, std::string _name) : m_Scene(_scene), m_Name(std::move(_name)) {}

Node::~Node() = default;

Node* Node::AddChild(std::string _name, bool _rect) { return m_Scene->CreateNode(std::move(_name), this, _rect); }

void Node::SetParent(Node* _parent, bool _worldPositionStays) {
  if (_parent == m_Parent) return;
  // IsChildOf starts at the parent and doesn't count the node itself, hence the separate test. A
  // cycle would make every walk up m_Parent endless.
  if (_parent == this || (_parent != nullptr && _parent->IsChildOf(this))) {
    assert(false && "a node cannot become its own descendant");
    return;
  }
  m_Scene->AssertNotWalking();
  // Read before the detach, because these values are computed through the old parent chain.
  const bool wasActive = ActiveInHierarchy();
  const Vector3 worldPos = Position();
  const Vector3 worldScale = LossyScale();
  // Only z is carried over, as a plain sum of angles: 10 under a parent at 30 makes 40, and a new
  // parent at 25 leaves a local 15.
  float worldRotZ = m_LocalRotation.z;
  for (const Node* p = m_Parent; p != nullptr; p = p->m_Parent) worldRotZ += p->m_LocalRotation.z;

  m_Scene->TreeChanged();
  // self is the sole owner until the node is pushed into its new list, where it becomes the last
  // sibling.
  std::unique_ptr<Node> self = m_Scene->Detach(this);
  if (_parent != nullptr) {
    m_Parent = _parent;
    _parent->m_Children.push_back(std::move(self));
  } else {
    m_Parent = nullptr;
    m_Scene->m_Roots.push_back(std::move(self));
  }
  RefreshActivity();

  if (_worldPositionStays) {
    Vector3 parentScale = Vector3::One();
    float parentRotZ = 0.0f;
    if (m_Parent != nullptr) {
      parentScale = m_Parent->LossyScale();
      for (const Node* p = m_Parent; p != nullptr; p = p->m_Parent) parentRotZ += p->m_LocalRotation.z;
    }
    // A parent scale of zero can't be divided out, so the world value is then used as the local
    // one. Otherwise a world scale of 2 under a parent scale of 4 gives 0.5.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    m_LocalScale = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y), div(worldScale.z, parentScale.z)};
    m_LocalRotation.z = worldRotZ - parentRotZ;
    SetPosition(worldPos);
  }

  // Hooks come last, when parent and transform are settled. A move between two active parents runs
  // none.
  const bool isActive = ActiveInHierarchy();
  if (wasActive != isActive) Activate(isActive);
}

Node* Node::FindChild(const std::string& _name) const {
  for (const auto& c : m_Children) {
    if (c->m_Name == _name && !c->m_PendingDestroy) return c.get();
  }
  return nullptr;
}

Node* Node::Find(const std::string& _path) const {
  const Node* n = this;
  size_t start = 0;
  // "Frame/Title" looks up "Frame", then continues at index 6 with "Title". The <= lets a trailing
  // slash, or an empty path, search for a child with an empty name.
  while (n != nullptr && start <= _path.size()) {
    const size_t slash = _path.find('/', start);
    const std::string part = _path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    n = n->FindChild(part);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Node*>(n);
}

int Node::SiblingIndex() const {
  const auto& list = m_Parent != nullptr ? m_Parent->m_Children : m_Scene->m_Roots;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void Node::SetSiblingIndex(int _index) {
  m_Scene->AssertNotWalking();
  auto& list = m_Parent != nullptr ? m_Parent->m_Children : m_Scene->m_Roots;
  const int from = SiblingIndex();
  if (from < 0) return;
  // The bound lets SetAsLastSibling pass a huge index. Since the node is erased before it is
  // inserted, this is its final index: moving A to 2 in A B C D gives B C A D.
  const int to = std::clamp(_index, 0, static_cast<int>(list.size()) - 1);
  if (to != from) m_Scene->TreeChanged();
  std::unique_ptr<Node> self = std::move(list[static_cast<size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Node::IsChildOf(const Node* _ancestor) const {
  for (const Node* p = m_Parent; p != nullptr; p = p->m_Parent) {
    if (p == _ancestor) return true;
  }
  return false;
}

std::string Node::Path() const {
  return m_Parent != nullptr ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void Node::RefreshActivity() {
  // Relies on the parent's cached flag, so a parent must be refreshed before its children.
  const bool now = m_Active && (m_Parent == nullptr || m_Parent->m_InHierarchy);
  if (now == m_InHierarchy) return;  // nothing below can change either
  m_InHierarchy = now;
  for (const auto& child : m_Children) child->RefreshActivity();
}

void Node::SetActive(bool _active) {
  if (m_Active == _active) return;
  const bool was = ActiveInHierarchy();
  m_Active = _active;
  RefreshActivity();
  m_Scene->TreeChanged();
  const bool now = ActiveInHierarchy();
  // Under an inactive parent only the node's own flag changes, and no hook runs.
  if (was != now) Activate(now);
}

// Handles this node's components before its children, in both directions. A component added by a
// hook is reached by the loop too, but AttachComponent has already set its flags, so its hooks
// don't run twice.
void Node::Activate(bool _becomingActive) {
  // Hooks may change the tree or the activity: re-read sizes and flags at every step.
  for (size_t i = 0; i < m_Components.size(); ++i) {
    Component* c = m_Components[i].get();
    if (c->m_PendingDestroy) {
      // Its hooks wait for the frame's end, but no routine of it runs on an inactive node.
      if (!_becomingActive) m_Scene->m_Scheduler.StopRoutines(c);
      continue;
    }
    if (_becomingActive) {
      // An earlier hook may have switched the node off again; the remaining components then wait
      // for the next activation.
      if (!ActiveInHierarchy()) return;
      if (!c->m_Awoken) {
        c->m_Awoken = true;
        c->Awake();
      }
      // Checked after Awake, which may itself disable the component, switch the node off or
      // request destruction.
      if (c->m_Enabled && !c->m_EnableState && ActiveInHierarchy() && !c->m_PendingDestroy) {
        c->m_EnableState = true;
        c->OnEnable();
      }
    } else {
      if (c->m_EnableState) {
        c->m_EnableState = false;
        c->OnDisable();
      }
      // Also reached by a disabled component, whose routines keep running as long as its node is
      // active.
      m_Scene->m_Scheduler.StopRoutines(c);
    }
  }
  for (size_t i = 0; i < m_Children.size(); ++i) {
    Node* child = m_Children[i].get();
    // A child that is switched off itself was inactive before and stays so, hence nothing below it
    // changes.
    if (!child->m_Active) continue;
    if (_becomingActive && !ActiveInHierarchy()) return;
    child->Activate(_becomingActive);
  }
}

void Node::AttachComponent(std::unique_ptr<Component> _c) {
  Component* c = _c.get();
  // Set before Awake so that the hook can use its node; the component's constructor has run
  // without one. On an inactive node, Awake is left to Activate.
  c->m_Node = this;
  c->m_CreatedFrame = Time::FrameCount();
  m_Components.push_back(std::move(_c));
  m_Scene->Register(c);
  if (!ActiveInHierarchy()) return;
  c->m_Awoken = true;
  c->Awake();
  if (c->m_Enabled && !c->m_EnableState && ActiveInHierarchy() && !c->m_PendingDestroy) {
    c->m_EnableState = true;
    c->OnEnable();
  }
}

void Node::Destroy() { Scene::Destroy(this); }

// --- transform -------------------------------------------------------------------------------

Vector3 Node::LocalPosition() const {
  if (!m_Rect) return m_LocalPosition;
  const Vector2 p = AnchorReference() + m_Rect->anchoredPosition;
  return {p.x, p.y, m_LocalPosition.z};
}

void Node::SetLocalPosition(Vector3 _p) {
  if (!m_Rect) {
    m_LocalPosition = _p;
    return;
  }
  // Inverse of LocalPosition: the anchors stay and the anchored position takes up the move.
  m_Rect->anchoredPosition = _p.XY() - AnchorReference();
  m_LocalPosition.z = _p.z;
}

Vector3 Node::Position() const { return WorldMatrix().Translation(); }

void Node::SetPosition(Vector3 _p) {
  SetLocalPosition(m_Parent != nullptr ? m_Parent->WorldMatrix().Inverse().MultiplyPoint(_p) : _p);
}

Vector3 Node::LossyScale() const {
  Vector3 s = m_LocalScale;
  for (const Node* p = m_Parent; p != nullptr; p = p->m_Parent) s = s.Scale(p->m_LocalScale);
  return s;
}

namespace {

Matrix RotationMatrix(Vector3 _euler) { return Matrix::TRS({}, _euler, {1.0f, 1.0f, 1.0f}); }

/// The Euler angles of a rotation matrix made as TRS makes it (z first, then x, then y).
Vector3 EulerOf(const Matrix& _r) {
  const float sx = std::clamp(-_r.m[1][2], -1.0f, 1.0f);
  const float x = std::asin(sx);
  if (std::fabs(sx) < 0.99999f) {
    return {x * kRad2Deg, std::atan2(_r.m[0][2], _r.m[2][2]) * kRad2Deg, std::atan2(_r.m[1][0], _r.m[1][1]) * kRad2Deg};
  }
  // Turned a quarter about x: y and z turn about one axis, all of it is put on y.
  return {x * kRad2Deg, std::atan2(-_r.m[2][0], _r.m[0][0]) * kRad2Deg, 0.0f};
}

/// Every rotation from the root down to _node is about z alone.
bool OnlyAboutZ(const Node* _node) {
  for (const Node* n = _node; n != nullptr; n = n->Parent()) {
    if (n->LocalRotation().x != 0.0f || n->LocalRotation().y != 0.0f) return false;
  }
  return true;
}

/// The rotation of _node in the world (scales left out).
Matrix WorldRotationMatrix(const Node* _node) {
  Matrix r;
  for (const Node* n = _node; n != nullptr; n = n->Parent()) r = RotationMatrix(n->LocalRotation()) * r;
  return r;
}

}  // namespace

Vector3 Node::Rotation() const {
  if (OnlyAboutZ(this)) {
    float z = 0.0f;
    for (const Node* n = this; n != nullptr; n = n->m_Parent) z += n->m_LocalRotation.z;
    return {0.0f, 0.0f, z};
  }
  return EulerOf(WorldRotationMatrix(this));
}

void Node::SetRotation(Vector3 _euler) {
  // Turns about z only add up: the common case stays exact.
  if (_euler.x == 0.0f && _euler.y == 0.0f && OnlyAboutZ(m_Parent)) {
    float parentZ = 0.0f;
    for (const Node* p = m_Parent; p != nullptr; p = p->m_Parent) parentZ += p->m_LocalRotation.z;
    m_LocalRotation = {0.0f, 0.0f, _euler.z - parentZ};
    return;
  }
  m_LocalRotation = EulerOf(WorldRotationMatrix(m_Parent).Inverse() * RotationMatrix(_euler));
}

Matrix Node::LocalMatrix() const { return Matrix::TRS(LocalPosition(), m_LocalRotation, m_LocalScale); }

Matrix Node::WorldMatrix() const {
  return m_Parent != nullptr ? m_Parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

// --- rectangle --------------------------------------------------------------------------------

RectData& Node::EnableRect() {
  if (!m_Rect) m_Rect = std::make_unique<RectData>();
  return *m_Rect;
}

// A node without a rectangle reports the RectData defaults here, such as a size delta of 100,
// although its Size is zero.
const RectData& Node::RectValues() const {
  static const RectData kNone{};
  return m_Rect ? *m_Rect : kNone;
}

void Node::SetAnchors(Vector2 _min, Vector2 _max) {
  RectData& r = EnableRect();
  r.anchorMin = _min;
  r.anchorMax = _max;
}

Vector2 Node::ParentSize() const {
  return (m_Parent != nullptr && m_Parent->HasRect()) ? m_Parent->Size() : Vector2{};
}

// Needs m_Rect once the parent has a rectangle; both callers test it first. The point lies between
// the anchors at the pivot's fraction. In a 200 × 100 parent with a centred pivot, anchors (0, 0)
// to (1, 0) and an own pivot of 0.5 give (0, -50).
Vector2 Node::AnchorReference() const {
  if (m_Parent == nullptr || !m_Parent->HasRect()) return {};
  const RectData& r = *m_Rect;
  const Rect pr = m_Parent->GetRect();
  const Vector2 a = r.anchorMin + (r.anchorMax - r.anchorMin).Scale(r.pivot);
  return pr.Min() + pr.Size().Scale(a);
}

Vector2 Node::OffsetMin() const {
  const RectData& r = RectValues();
  return r.anchoredPosition - r.sizeDelta.Scale(r.pivot);
}

Vector2 Node::OffsetMax() const {
  const RectData& r = RectValues();
  return r.anchoredPosition + r.sizeDelta.Scale(Vector2::One() - r.pivot);
}

void Node::SetOffsetMin(Vector2 _v) {
  RectData& r = EnableRect();
  // Moves one corner and leaves the opposite one in place. With position 0, size delta 100 and
  // pivot 0.5, the minimum is -50; setting -30 gives size delta 80 and position 10, so the maximum
  // remains 50.
  const Vector2 offset = _v - (r.anchoredPosition - r.sizeDelta.Scale(r.pivot));
  r.sizeDelta -= offset;
  r.anchoredPosition += offset.Scale(Vector2::One() - r.pivot);
}

void Node::SetOffsetMax(Vector2 _v) {
  RectData& r = EnableRect();
  const Vector2 offset = _v - (r.anchoredPosition + r.sizeDelta.Scale(Vector2::One() - r.pivot));
  r.sizeDelta += offset;
  r.anchoredPosition += offset.Scale(r.pivot);
}

Vector2 Node::Size() const {
  if (!m_Rect) return {};
  const Vector2 span = m_Rect->anchorMax - m_Rect->anchorMin;
  // Anchors that meet stretch nothing: the size is the node's own, whatever the parent's (which
  // would take a walk up the tree to find).
  if (span.x == 0.0f && span.y == 0.0f) return m_Rect->sizeDelta;
  // Under a parent 200 wide, anchors 0 to 1 with a size delta of -20 give 180.
  return ParentSize().Scale(span) + m_Rect->sizeDelta;
}

void Node::SetSize(Vector2 _size) {
  RectData& r = EnableRect();
  // Holds for the parent's present size only: stretched anchors let the node follow later changes
  // of the parent.
  r.sizeDelta = _size - ParentSize().Scale(r.anchorMax - r.anchorMin);
}

Rect Node::GetRect() const {
  const Vector2 size = Size();
  const Vector2 pivot = RectValues().pivot;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void Node::GetWorldCorners(Vector3 _out[4]) const {
  const Rect r = GetRect();
  const Matrix m = WorldMatrix();
  _out[0] = m.MultiplyPoint({r.x, r.y, 0.0f});
  _out[1] = m.MultiplyPoint({r.x, r.y + r.height, 0.0f});
  _out[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0.0f});
  _out[3] = m.MultiplyPoint({r.x + r.width, r.y, 0.0f});
}

Rect Node::WorldRect() const {
  Vector3 c[4];
  // Rotation or a negative scale can make any corner the extreme one, so all four are compared.
  GetWorldCorners(c);
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, c[i].x);
    maxX = std::max(maxX, c[i].x);
    minY = std::min(minY, c[i].y);
    maxY = std::max(maxY, c[i].y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace df
