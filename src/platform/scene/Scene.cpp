/*
 * Keeps the tree of the current scene, runs its components and carries out destruction in two
 * stages. Roots and parents own their nodes through unique pointers, while the update and start
 * lists hold raw component pointers in creation order. Destroy only marks and queues;
 * FlushDestroyed later runs the hooks, frees the objects and takes their pointers out of both
 * lists. The static functions that need a scene use the one the constructor made current, and do
 * nothing without one.
 */
#include "platform/scene/Scene.h"

#include <unordered_set>

#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Time.h"

namespace df {

Scene::Scene() {
  s_Current = this;
  Scheduler::SetCurrent(&m_Scheduler);
}

Scene::~Scene() {
  m_TearingDown = true;
  // Hooks run during teardown may create or destroy nodes; a few passes settle them.
  for (int pass = 0; pass < 4 && !m_Roots.empty(); ++pass) {
    // Destroy leaves m_Roots as it is, so this loop may iterate over it; FlushDestroyed then takes
    // the nodes out.
    for (const auto& root : m_Roots) {
      if (!root->m_PendingDestroy) Destroy(root.get());
    }
    FlushDestroyed();
  }
  // Nodes still being created by hooks after the fourth pass are freed here without going through
  // RunDestroyHooks.
  m_Roots.clear();
  m_Components.clear();
  m_PendingStart.clear();
  m_Scheduler.Clear();
  ClearStaticCallbackLists();
  // Both pointers are cleared only while they refer to this scene, so one constructed in the
  // meantime stays current.
  if (s_Current == this) s_Current = nullptr;
  if (Scheduler::Current() == &m_Scheduler) Scheduler::SetCurrent(nullptr);
}

Node* Scene::CreateNode(std::string _name, Node* _parent, bool _rect) {
  AssertNotWalking();
  std::unique_ptr<Node> node(new Node(this, std::move(_name)));
  if (_rect) node->EnableRect();
  Node* raw = node.get();
  if (_parent != nullptr) {
    raw->m_Parent = _parent;
    _parent->m_Children.push_back(std::move(node));
  } else {
    m_Roots.push_back(std::move(node));
  }
  return raw;
}

namespace {
void CollectKind(const Node* _node, ComponentKind _kind, std::vector<Component*>& _out) {
  for (int i = 0; i < _node->ComponentCount(); ++i) {
    if (_node->GetComponentAt(i)->Kind() == _kind) _out.push_back(_node->GetComponentAt(i));
  }
  for (int i = 0; i < _node->ChildCount(); ++i) {
    const Node* child = _node->Child(i);
    // ActiveSelf is enough on the way down, because the walk reaches a child only through active
    // parents. An inactive child takes its whole subtree out of the result.
    if (child->IsDestroyed() || !child->ActiveSelf()) continue;
    CollectKind(child, _kind, _out);
  }
}
}  // namespace

void Scene::FindAllOfKind(ComponentKind _kind, std::vector<Component*>& _out) {
  _out.clear();
  Scene* s = s_Current;
  if (s == nullptr) return;
  for (const auto& root : s->m_Roots) {
    if (root->IsDestroyed() || !root->ActiveInHierarchy()) continue;
    CollectKind(root.get(), _kind, _out);
  }
}

Node* Scene::FindNode(const std::string& _name, bool _includeInactive) {
  struct Walk {
    static Node* Run(Node* _n, const std::string& _name, bool _inactive) {
      // A node rejected here hides its descendants too, even one whose name matches.
      if (_n->IsDestroyed() || (!_inactive && !_n->ActiveSelf())) return nullptr;
      if (_n->Name() == _name) return _n;
      for (int i = 0; i < _n->ChildCount(); ++i) {
        if (Node* f = Run(_n->Child(i), _name, _inactive)) return f;
      }
      return nullptr;
    }
  };
  Scene* s = s_Current;
  if (s == nullptr) return nullptr;
  WalkGuard guard(s);
  for (const auto& root : s->m_Roots) {
    if (Node* f = Walk::Run(root.get(), _name, _includeInactive)) return f;
  }
  return nullptr;
}

void Scene::Register(Component* _c) {
  m_Components.push_back(_c);
  m_PendingStart.push_back(_c);
}

int Scene::ComponentCount() const {
  int n = 0;
  for (const Component* c : m_Components) n += c->m_PendingDestroy ? 0 : 1;
  return n;
}

void Scene::RunUpdates() {
  const uint64_t frame = Time::FrameCount();
  // Start: once, on the first frame after creation, for enabled components on active nodes.
  const size_t pending = m_PendingStart.size();
  // Start may create components and so grow this vector, hence the count fixed beforehand and the
  // access by index.
  for (size_t i = 0; i < pending; ++i) {
    Component* c = m_PendingStart[i];
    if (c == nullptr) continue;
    if (c->m_PendingDestroy) {
      m_PendingStart[i] = nullptr;
      continue;
    }
    // A component that is not ready keeps its slot and is tried again next frame. With
    // m_CreatedFrame 5, Start comes in frame 6 at the earliest, and later if the node is inactive
    // until then.
    if (c->m_CreatedFrame >= frame || !c->m_Awoken || !c->IsActiveAndEnabled()) continue;
    // Emptied instead of erased, so that the indices of this loop stay valid; the nulls go in one
    // sweep afterwards.
    m_PendingStart[i] = nullptr;
    c->m_Started = true;
    c->Start();
  }
  std::erase(m_PendingStart, nullptr);

  // Components created during this pass are appended and wait for the next frame.
  const size_t count = m_Components.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = m_Components[i];
    if (c->m_Started && c->IsActiveAndEnabled()) c->Update();
  }
}

void Scene::Destroy(Node* _node) {
  Scene* s = s_Current;
  if (_node == nullptr || s == nullptr || _node->m_PendingDestroy) return;
  struct Mark {
    // Marks the whole subtree at once, so a later request for a node or component inside it
    // returns early.
    static void Run(Node* _n) {
      _n->m_PendingDestroy = true;
      for (auto& c : _n->m_Components) c->m_PendingDestroy = true;
      for (auto& child : _n->m_Children) Run(child.get());
    }
  };
  Mark::Run(_node);
  s->m_DestroyNodes.push_back(_node);
}

void Scene::Destroy(Component* _component) {
  Scene* s = s_Current;
  if (_component == nullptr || s == nullptr || _component->m_PendingDestroy) return;
  _component->m_PendingDestroy = true;
  s->m_DestroyComponents.push_back(_component);
}

void Scene::DontDestroyOnLoad(Node* _node) {
  if (_node == nullptr) return;
  // UnloadNonPersistent reads the flag on roots alone, so a kept node has to become one.
  if (_node->m_Parent != nullptr) _node->SetParent(nullptr, true);
  _node->m_Persistent = true;
}

void Scene::UnloadNonPersistent() {
  for (const auto& root : m_Roots) {
    if (!root->m_Persistent) Destroy(root.get());
  }
  FlushDestroyed();
}

void Scene::Quit() {
  const size_t count = m_Components.size();
  for (size_t i = 0; i < count; ++i) m_Components[i]->OnApplicationQuit();
}

// Handles a node's own components before its children. Both loops read the size again at every
// step, so entries appended by a hook are handled too.
void Scene::RunDestroyHooks(Node* _node) {
  for (size_t i = 0; i < _node->m_Components.size(); ++i) {
    Component* c = _node->m_Components[i].get();
    if (c->m_EnableState) {
      c->m_EnableState = false;
      c->OnDisable();
    }
    if (c->m_Awoken) c->OnDestroy();
    c->Die();
    // Comes after the hooks, so that routines and delayed calls started in OnDestroy are dropped
    // as well.
    m_Scheduler.StopRoutines(c);
    m_Scheduler.CancelInvokes(c);
  }
  for (size_t i = 0; i < _node->m_Children.size(); ++i) RunDestroyHooks(_node->m_Children[i].get());
}

// Moves ownership out of the parent's list, or the root list, to the caller; the node is freed
// when the returned pointer goes.
std::unique_ptr<Node> Scene::Detach(Node* _node) {
  auto& list = _node->m_Parent != nullptr ? _node->m_Parent->m_Children : m_Roots;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == _node) {
      std::unique_ptr<Node> owned = std::move(*it);
      list.erase(it);
      return owned;
    }
  }
  assert(false && "node not found under its parent");
  return nullptr;
}

void Scene::FlushDestroyed() {
  std::unordered_set<const Component*> freed;
  auto collect = [&freed](Node* _n, auto& _self) -> void {
    for (auto& c : _n->m_Components) freed.insert(c.get());
    for (auto& child : _n->m_Children) _self(child.get(), _self);
  };

  while (!m_DestroyComponents.empty() || !m_DestroyNodes.empty()) {
    AssertNotWalking();
    // Every hook of this round runs before anything of it is freed: an OnDestroy may still reach
    // another component that goes in the same round (to unsubscribe from its lists, say).
    std::vector<Component*> components;
    // The swap empties the queue, so components that the hooks below ask to destroy wait there for
    // another round.
    components.swap(m_DestroyComponents);
    std::vector<Component*> alone;
    for (Component* c : components) {
      if (c->m_Node->m_PendingDestroy) continue;  // goes with its node
      if (c->m_EnableState) {
        c->m_EnableState = false;
        c->OnDisable();
      }
      if (c->m_Awoken) c->OnDestroy();
      c->Die();
      m_Scheduler.StopRoutines(c);
      m_Scheduler.CancelInvokes(c);
      alone.push_back(c);
    }

    std::vector<Node*> nodes;
    // Taken after the component hooks above, so nodes destroyed by those hooks still go in this
    // round.
    nodes.swap(m_DestroyNodes);
    // Only the top-most node of a destroyed subtree is handled; its descendants go with it.
    std::vector<Node*> tops;
    // If a child and its parent were both queued, the child finds the marked parent and is left
    // out. Otherwise its hooks would run twice, and its pointer would be used after the parent had
    // freed it.
    for (Node* n : nodes) {
      bool underAnother = false;
      for (const Node* p = n->m_Parent; p != nullptr; p = p->m_Parent) {
        if (p->m_PendingDestroy) {
          underAnother = true;
          break;
        }
      }
      if (!underAnother) tops.push_back(n);
    }
    for (Node* n : tops) RunDestroyHooks(n);

    for (Component* c : alone) {
      auto& list = c->m_Node->m_Components;
      for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
          freed.insert(c);
          list.erase(it);
          break;
        }
      }
    }
    for (Node* n : tops) {
      // The addresses are gathered while the subtree still exists; afterwards the set only
      // compares pointers and never reaches through them.
      collect(n, collect);
      std::unique_ptr<Node> owned = Detach(n);
      owned.reset();
    }
  }

  if (!freed.empty()) {
    std::erase_if(m_Components, [&freed](const Component* c) { return freed.count(c) != 0; });
    std::erase_if(m_PendingStart, [&freed](const Component* c) { return freed.count(c) != 0; });
  }
}

}  // namespace df
