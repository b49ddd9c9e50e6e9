#pragma once
// Node: an element of the scene. It has a name, ordered children, an active flag, a transform and,
// for user-interface elements, rectangle data. It owns its components and its children.
//
// Transform: local position, local rotation (Euler degrees, applied z, then x, then y) and local
// scale; world values go through the parent chain. A user-interface element (HasRect) places
// itself in its parent's rectangle: its local x, y follow from the anchors, the pivot and the
// anchored position, and its size from the anchors and the size delta.

#include <cassert>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/base/Math.h"

namespace df {

class Component;
class Scene;

/// Rectangle data of a user-interface element.
struct RectData {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0.0f, 0.0f};
  Vector2 sizeDelta{100.0f, 100.0f};
};

class Node {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  const std::string& Name() const { return m_Name; }
  void SetName(std::string _name) { m_Name = std::move(_name); }
  /// Free-form layer number; cameras draw the layers in their culling mask.
  int Layer() const { return m_Layer; }
  void SetLayer(int _layer) { m_Layer = _layer; }

  // --- hierarchy ---------------------------------------------------------------------------
  Node* Parent() const { return m_Parent; }
  int ChildCount() const { return static_cast<int>(m_Children.size()); }
  Node* Child(int _index) const { return m_Children[static_cast<size_t>(_index)].get(); }
  /// Creates a child at the end of the children; a user-interface child when _rect is set.
  Node* AddChild(std::string _name, bool _rect = false);
  /// Moves this node under _parent (nullptr: a root). With _worldPositionStays the world
  /// position, rotation and scale are kept; otherwise the local values are.
  void SetParent(Node* _parent, bool _worldPositionStays = false);
  /// Direct child by name, or nullptr.
  Node* FindChild(const std::string& _name) const;
  /// Descendant by path of names separated by '/', e.g. "Frame/Title".
  Node* Find(const std::string& _path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int _index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const Node* _ancestor) const;
  /// Path of names from the root, for messages.
  std::string Path() const;

  // --- activity -----------------------------------------------------------------------------
  bool ActiveSelf() const { return m_Active; }
  /// Active, and so are all its parents.
  bool ActiveInHierarchy() const { return m_InHierarchy; }
  void SetActive(bool _active);

  // --- components ---------------------------------------------------------------------------
  /// Creates a component on this node; Awake and OnEnable run at once when the node is active.
  template <class T, class... A>
  T* AddComponent(A&&... _args);
  /// First component of type T on this node, or nullptr. Components stay visible until their
  /// destruction is carried out; the searches below skip child nodes that are being destroyed.
  template <class T> T* Get() const;
  /// First T on this node or below, depth first.
  template <class T> T* GetInChildren(bool _includeInactive = false) const;
  /// Every T on this node and below, depth first.
  template <class T> std::vector<T*> GetAllInChildren(bool _includeInactive = false) const;
  /// Calls _f on each of GetAllInChildren's components, in its order, without gathering them
  /// in a list first; _f must leave the tree as it is.
  template <class T, class F> void ForEachInChildren(bool _includeInactive, F&& _f) const;
  /// First T on this node or above.
  template <class T> T* GetInParent() const;
  int ComponentCount() const { return static_cast<int>(m_Components.size()); }
  Component* GetComponentAt(int _i) const { return m_Components[static_cast<size_t>(_i)].get(); }

  /// Requests the destruction of this node and everything below it at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return m_PendingDestroy; }

  // --- transform ----------------------------------------------------------------------------
  Vector3 LocalPosition() const;
  void SetLocalPosition(Vector3 _p);
  /// World position.
  Vector3 Position() const;
  void SetPosition(Vector3 _p);
  /// Local rotation, Euler degrees.
  Vector3 LocalRotation() const { return m_LocalRotation; }
  void SetLocalRotation(Vector3 _euler) { m_LocalRotation = _euler; }
  /// Rotation on screen (in the world), Euler degrees: the parents' rotations and the node's own
  /// together.
  Vector3 Rotation() const;
  /// Turns the node so that its rotation in the world is _euler, whatever its parents' rotations.
  void SetRotation(Vector3 _euler);
  Vector3 LocalScale() const { return m_LocalScale; }
  void SetLocalScale(Vector3 _s) { m_LocalScale = _s; }
  /// Product of the scales up the chain (exact when no parent is rotated).
  Vector3 LossyScale() const;
  Matrix LocalMatrix() const;
  Matrix WorldMatrix() const;

  // --- rectangle (user-interface elements) ----------------------------------------------------
  bool HasRect() const { return m_Rect != nullptr; }
  /// Makes this node a user-interface element (no change when it already is one).
  RectData& EnableRect();
  const RectData& RectValues() const;
  Vector2 AnchorMin() const { return RectValues().anchorMin; }
  Vector2 AnchorMax() const { return RectValues().anchorMax; }
  Vector2 Pivot() const { return RectValues().pivot; }
  Vector2 AnchoredPosition() const { return RectValues().anchoredPosition; }
  Vector2 SizeDelta() const { return RectValues().sizeDelta; }
  void SetAnchorMin(Vector2 _v) { EnableRect().anchorMin = _v; }
  void SetAnchorMax(Vector2 _v) { EnableRect().anchorMax = _v; }
  /// Both anchors at once.
  void SetAnchors(Vector2 _min, Vector2 _max);
  void SetPivot(Vector2 _v) { EnableRect().pivot = _v; }
  void SetAnchoredPosition(Vector2 _v) { EnableRect().anchoredPosition = _v; }
  void SetSizeDelta(Vector2 _v) { EnableRect().sizeDelta = _v; }
  /// Lower-left corner relative to the lower-left anchor.
  Vector2 OffsetMin() const;
  /// Upper-right corner relative to the upper-right anchor.
  Vector2 OffsetMax() const;
  void SetOffsetMin(Vector2 _v);
  void SetOffsetMax(Vector2 _v);
  /// Size of the rectangle (from the parent's size, the anchors and the size delta).
  Vector2 Size() const;
  /// Sets the size delta so that the rectangle gets this size with the current anchors.
  void SetSize(Vector2 _size);
  /// The rectangle in local coordinates (lower-left corner at −pivot × size).
  Rect GetRect() const;
  /// The four corners in world coordinates: lower-left, upper-left, upper-right, lower-right.
  void GetWorldCorners(Vector3 _out[4]) const;
  /// Axis-aligned bounds of the world corners.
  Rect WorldRect() const;

 private:
  friend class Scene;
  Node(Scene* _scene, std::string _name);

  void Activate(bool _becomingActive);
  Vector2 ParentSize() const;
  Vector2 AnchorReference() const;

  Scene* m_Scene = nullptr;
  std::string m_Name;
  Node* m_Parent = nullptr;
  std::vector<std::unique_ptr<Node>> m_Children;
  std::vector<std::unique_ptr<Component>> m_Components;
  std::unique_ptr<RectData> m_Rect;
  Vector3 m_LocalPosition;  ///< for a user-interface element only z is read
  Vector3 m_LocalRotation;
  Vector3 m_LocalScale{1.0f, 1.0f, 1.0f};
  int m_Layer = 0;
  bool m_Active = true;
  /// This node and every parent active: ActiveInHierarchy, kept up to date by every change of
  /// activity or parent (RefreshActivity), so asking costs no walk up the tree.
  bool m_InHierarchy = true;
  void RefreshActivity();
  bool m_PendingDestroy = false;
  bool m_Persistent = false;  ///< kept across scene loads (roots only)

  void AttachComponent(std::unique_ptr<Component> _c);
};

}  // namespace df

#include "platform/scene/Component.h"

namespace df {

template <class T, class... A>
T* Node::AddComponent(A&&... _args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  auto owned = std::make_unique<T>(std::forward<A>(_args)...);
  T* raw = owned.get();
  AttachComponent(std::move(owned));
  return raw;
}

template <class T>
T* Node::Get() const {
  for (const auto& c : m_Components) {
    if (T* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
T* Node::GetInChildren(bool _includeInactive) const {
  if (!_includeInactive && !ActiveInHierarchy()) return nullptr;
  if (T* t = Get<T>()) return t;
  for (const auto& child : m_Children) {
    if (child->m_PendingDestroy || (!_includeInactive && !child->m_Active)) continue;
    if (T* t = child->GetInChildren<T>(_includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Node::GetAllInChildren(bool _includeInactive) const {
  std::vector<T*> out;
  if (!_includeInactive && !ActiveInHierarchy()) return out;
  struct Walk {
    static void Run(const Node* _n, bool _inactive, std::vector<T*>& _out) {
      for (const auto& c : _n->m_Components) {
        if (T* t = dynamic_cast<T*>(c.get())) _out.push_back(t);
      }
      for (const auto& child : _n->m_Children) {
        if (child->m_PendingDestroy || (!_inactive && !child->m_Active)) continue;
        Run(child.get(), _inactive, _out);
      }
    }
  };
  Walk::Run(this, _includeInactive, out);
  return out;
}

template <class T, class F>
void Node::ForEachInChildren(bool _includeInactive, F&& _f) const {
  if (!_includeInactive && !ActiveInHierarchy()) return;
  struct Walk {
    static void Run(const Node* _n, bool _inactive, F& _fn) {
      for (const auto& c : _n->m_Components) {
        if (T* t = dynamic_cast<T*>(c.get())) _fn(*t);
      }
      for (const auto& child : _n->m_Children) {
        if (child->m_PendingDestroy || (!_inactive && !child->m_Active)) continue;
        Run(child.get(), _inactive, _fn);
      }
    }
  };
  Walk::Run(this, _includeInactive, _f);
}

template <class T>
T* Node::GetInParent() const {
  for (const Node* n = this; n != nullptr; n = n->m_Parent) {
    if (T* t = n->Get<T>()) return t;
  }
  return nullptr;
}

}  // namespace df
