#pragma once
// Component: a piece of behaviour or data on a node. The game is made of components.
//
// Lifecycle hooks, in the order the scene calls them:
//   Awake      when added to a node active in the hierarchy, or when its node first becomes active
//   OnEnable   after Awake, and whenever the component or its node is switched back on
//   Start      once, on the first frame after creation (before its first Update), when enabled
//   Update     every frame while enabled on an active node
//   OnDisable  when the component or its node is switched off, and before OnDestroy
//   OnDestroy  when the destruction requested by Destroy() is carried out, at the end of the frame
// OnApplicationQuit is called on every component when the app shuts down.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/CallbackList.h"
#include "platform/scene/Routine.h"

namespace df {

class Node;

/// The kinds of component the renderer, the canvases and their groups look for on every frame.
/// Their constructors set it, so a frame asks a component its kind instead of trying casts;
/// every other component is Other.
enum class ComponentKind : uint8_t {
  Other,
  Image,
  Text,
  Sprite,
  Particles,
  Line,
  Canvas,
  CanvasGroup,
  RectMask,
  Button,
  LayoutGroup,
  LayoutElement,
  ScrollRect,
  Camera,
};

class Component : public Trackable {
 public:
  Component() = default;
  ~Component() override = default;

  /// The node that owns this component; valid from AddComponent until the component is freed.
  Node* GetNode() const { return m_Node; }
  /// The owning node's name.
  const std::string& Name() const;

  bool IsEnabled() const { return m_Enabled; }
  /// Switches the component on or off (OnEnable / OnDisable when its node is active).
  void SetEnabled(bool _enabled);
  /// Enabled, on a node active in the hierarchy, and not being destroyed.
  bool IsActiveAndEnabled() const;
  /// True from the Destroy() request on.
  bool IsDestroyed() const { return m_PendingDestroy; }
  /// Which of the kinds a frame looks for this component is (Other for most).
  ComponentKind Kind() const { return m_Kind; }

  /// Other components on the same node / below / above (see Node).
  template <class T> T* Get() const;
  template <class T> T* GetInChildren(bool _includeInactive = false) const;
  template <class T> std::vector<T*> GetAllInChildren(bool _includeInactive = false) const;
  template <class T> T* GetInParent() const;

  /// Adopts a routine started by calling a coroutine function: `StartRoutine(Fade(m_Key))`.
  /// Its first step has already run; on an inactive node nothing runs and a warning is logged.
  /// The routine ends with this component or its node's activity.
  Routine StartRoutine(Routine _routine);
  /// Stops every routine this component started.
  void StopAllRoutines();
  /// Calls _fn after _seconds of scaled time (delayed invocation), unless destroyed first.
  void Invoke(std::function<void()> _fn, float _seconds);
  /// Cancels every pending delayed invocation of this component.
  void CancelInvoke();
  /// True while a delayed invocation of this component is pending.
  bool IsInvoking() const;

 protected:
  /// For the constructors of the kinds above.
  void SetKind(ComponentKind _kind) { m_Kind = _kind; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class Scene;
  void Die() { EndLife(); }

  Node* m_Node = nullptr;
  uint64_t m_CreatedFrame = 0;
  bool m_Enabled = true;
  bool m_Awoken = false;
  bool m_Started = false;
  bool m_EnableState = false;  ///< between OnEnable and OnDisable
  bool m_PendingDestroy = false;
  ComponentKind m_Kind = ComponentKind::Other;
};

}  // namespace df

#include "platform/scene/Node.h"

namespace df {

template <class T> T* Component::Get() const { return m_Node->Get<T>(); }
template <class T> T* Component::GetInChildren(bool _includeInactive) const {
  return m_Node->GetInChildren<T>(_includeInactive);
}
template <class T> std::vector<T*> Component::GetAllInChildren(bool _includeInactive) const {
  return m_Node->GetAllInChildren<T>(_includeInactive);
}
template <class T> T* Component::GetInParent() const { return m_Node->GetInParent<T>(); }

}  // namespace df
