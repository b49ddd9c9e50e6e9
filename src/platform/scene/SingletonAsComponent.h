#pragma once
// Scene singletons.
//
// InstanceRef<T> is the stored pointer of a manager's static Instance accessor: it reads as null
// once the component has been destroyed, so a destroyed manager is never reached.
//
// SingletonAsComponent<T> is the generic base of the map controller and its kind: the accessor
// returns the stored instance, else searches the scene. Exactly one found becomes the instance;
// more than one logs an error and destroys them all; with none (or after that error) a new node
// named after the type is created with the component and kept across scene loads.

#include <memory>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace df {

template <class T>
class InstanceRef {
 public:
  T* Get() const { return m_Life.expired() ? nullptr : m_Ptr; }
  void Set(T* _p) {
    m_Ptr = _p;
    m_Life = _p != nullptr ? static_cast<const Trackable*>(_p)->LifeToken() : std::weak_ptr<const void>();
  }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  T* m_Ptr = nullptr;
  std::weak_ptr<const void> m_Life;
};

template <class T>
class SingletonAsComponent : public Component {
 public:
  /// The instance, found or created on first use.
  static T* Instance() {
    if (T* stored = s_Instance.Get()) return stored;
    const std::vector<T*> managers = Scene::FindAll<T>(false);
    if (managers.size() == 1) {
      s_Instance.Set(managers[0]);
      return managers[0];
    }
    if (managers.size() > 1) {
      Log::Error("You have more than one " + TypeNameOf<T>() + " in the sceme. You only need 1, it's a singleton!");
      for (T* manager : managers) Scene::Destroy(manager->GetNode());
    }
    Scene* scene = Scene::Current();
    if (scene == nullptr) return nullptr;
    Node* node = scene->CreateNode(TypeNameOf<T>());
    T* created = node->AddComponent<T>();
    s_Instance.Set(created);
    Scene::DontDestroyOnLoad(node);
    return created;
  }

  /// True while an instance exists that has been neither destroyed nor shut down with the app.
  static bool IsAlive() {
    const T* stored = s_Instance.Get();
    return stored != nullptr && static_cast<const SingletonAsComponent*>(stored)->m_Alive;
  }

 protected:
  /// Lets a derived class register itself as the instance (for instance in its Awake).
  static void SetInstance(T* _instance) { s_Instance.Set(_instance); }
  void OnDestroy() override { m_Alive = false; }
  void OnApplicationQuit() override { m_Alive = false; }

 private:
  static inline InstanceRef<T> s_Instance;
  bool m_Alive = true;
};

}  // namespace df
