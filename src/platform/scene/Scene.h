#pragma once
// Scene: every node of the game, the order in which their components run, the destruction queue
// and the routine scheduler. One scene is current at a time (the app's); the static lookups
// (Find, FindAll, FindNode) search it.
//
// Destroying the scene destroys every node (OnDisable and OnDestroy run), stops every routine
// and empties the static callback lists, so the next scene — and the next test — starts from
// nothing.

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"

namespace df {

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  /// The scene being run, or nullptr.
  static Scene* Current() { return s_Current; }

  /// Creates a node at the end of _parent's children, or a new root when _parent is null.
  Node* CreateNode(std::string _name, Node* _parent = nullptr, bool _rect = false);
  int RootCount() const { return static_cast<int>(m_Roots.size()); }
  Node* Root(int _i) const { return m_Roots[static_cast<size_t>(_i)].get(); }

  /// First component of type T in the scene, depth first from the roots in order.
  template <class T> static T* Find(bool _includeInactive = false);
  /// Every component of type T in the scene, depth first.
  template <class T> static std::vector<T*> FindAll(bool _includeInactive = false);
  /// First node with this name, depth first; active nodes only unless asked.
  static Node* FindNode(const std::string& _name, bool _includeInactive = false);
  /// The components of one kind on active nodes, in FindAll's order, into _out (emptied first;
  /// its room is kept, so a frame that asks every time allocates nothing).
  static void FindAllOfKind(ComponentKind _kind, std::vector<Component*>& _out);

  /// Requests destruction at the end of the frame (OnDisable, OnDestroy, then freed).
  static void Destroy(Node* _node);
  static void Destroy(Component* _component);
  /// Keeps a node across scene loads (it is moved to the roots if it is not one).
  static void DontDestroyOnLoad(Node* _node);
  /// Destroys every root that is not kept across loads, at once (call between frames).
  void UnloadNonPersistent();

  Scheduler& GetScheduler() { return m_Scheduler; }

  // --- frame phases, called by the app in order -------------------------------------------
  /// Start for components created before this frame, then Update for active enabled ones.
  void RunUpdates();
  /// Carries out the destructions requested during the frame.
  void FlushDestroyed();
  /// OnApplicationQuit on every component.
  void Quit();

  /// Number of live components (not being destroyed).
  int ComponentCount() const;

  /// Counts walks over the tree; changing the tree during one is a programmer error.
  class WalkGuard {
   public:
    explicit WalkGuard(const Scene* _s) : m_Scene(const_cast<Scene*>(_s)) { ++m_Scene->m_WalkDepth; }
    ~WalkGuard() { --m_Scene->m_WalkDepth; }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

   private:
    Scene* m_Scene;
  };
  void AssertNotWalking() const { assert(m_WalkDepth == 0 && "the tree changed while it was walked"); }

 private:
  friend class Node;
  friend class Component;

  void Register(Component* _c);
  void DestroyNow(Node* _node);
  void DestroyComponentNow(Component* _c);
  void RunDestroyHooks(Node* _node);
  std::unique_ptr<Node> Detach(Node* _node);

  std::vector<std::unique_ptr<Node>> m_Roots;
  std::vector<Component*> m_Components;  ///< every component, in creation order
  std::vector<Component*> m_PendingStart;
  std::vector<Node*> m_DestroyNodes;
  std::vector<Component*> m_DestroyComponents;
  Scheduler m_Scheduler;
  int m_WalkDepth = 0;
  bool m_TearingDown = false;
  static inline Scene* s_Current = nullptr;
};

template <class T>
T* Scene::Find(bool _includeInactive) {
  Scene* s = s_Current;
  if (s == nullptr) return nullptr;
  for (const auto& root : s->m_Roots) {
    if (root->IsDestroyed()) continue;
    if (T* t = root->GetInChildren<T>(_includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindAll(bool _includeInactive) {
  std::vector<T*> out;
  Scene* s = s_Current;
  if (s == nullptr) return out;
  for (const auto& root : s->m_Roots) {
    if (root->IsDestroyed()) continue;
    for (T* t : root->GetAllInChildren<T>(_includeInactive)) out.push_back(t);
  }
  return out;
}

}  // namespace df
