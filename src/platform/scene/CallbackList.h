#pragma once
// Callback lists: the events components publish (OnTick, OnMoneyChange, m_AnimEndCallback…).
//
//  - Subscribers are called in subscription order; a raise calls the subscribers present when
//    it began, so one that removes itself or another during the raise does not shorten it.
//  - A subscriber added twice is called twice; Remove removes the last matching entry.
//  - Member-function delegates compare equal when they bind the same object and function, so
//    "remove, then add" never doubles a subscriber.
//  - The subscriptions of a destroyed component are dropped: a forgotten removal can never call
//    freed memory.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace df {

/// Something whose death callback lists can notice (every Component is one).
class Trackable {
 public:
  Trackable() : m_Life(std::make_shared<char>(0)) {}
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() = default;
  std::weak_ptr<const void> LifeToken() const { return m_Life; }

 protected:
  /// Ends every subscription of this object; called when a component is destroyed.
  void EndLife() { m_Life.reset(); }

 private:
  std::shared_ptr<char> m_Life;
};

/// Identifies a lambda subscription so that it can be removed.
using CallbackToken = uint64_t;

namespace detail {
template <auto Method>
struct MethodId {
  static inline const char id = 0;
};
CallbackToken NextCallbackToken();
}  // namespace detail

template <class... Args>
class Delegate {
 public:
  using Invoker = void (*)(void*, Args...);

  Delegate() = default;

  /// Binds a member function to an object; the usual form is `Bind<&T::Method>(this)`.
  template <auto Method, class T>
  static Delegate Member(T* _object) {
    Delegate d;
    d.m_Target = _object;
    d.m_Id = &detail::MethodId<Method>::id;
    d.m_Invoker = [](void* _t, Args... _args) { (static_cast<T*>(_t)->*Method)(_args...); };
    if constexpr (std::is_base_of_v<Trackable, T>) {
      d.m_Life = static_cast<const Trackable*>(_object)->LifeToken();
      d.m_Tracked = true;
    }
    return d;
  }

  /// Wraps a callable; an owner, when given, ends the subscription with its life.
  static Delegate Function(std::function<void(Args...)> _fn, const Trackable* _owner = nullptr) {
    Delegate d;
    d.m_Function = std::make_shared<std::function<void(Args...)>>(std::move(_fn));
    d.m_Token = detail::NextCallbackToken();
    if (_owner != nullptr) {
      d.m_Life = _owner->LifeToken();
      d.m_Tracked = true;
    }
    return d;
  }

  void operator()(Args... _args) const {
    if (m_Function) {
      (*m_Function)(_args...);
    } else if (m_Invoker != nullptr) {
      m_Invoker(m_Target, _args...);
    }
  }

  bool operator==(const Delegate& _o) const {
    if (m_Function || _o.m_Function) return m_Token == _o.m_Token;
    return m_Target == _o.m_Target && m_Id == _o.m_Id;
  }

  /// False once the bound object (or owner) has been destroyed.
  bool Alive() const { return !m_Tracked || !m_Life.expired(); }
  CallbackToken Token() const { return m_Token; }
  bool Valid() const { return m_Function != nullptr || m_Invoker != nullptr; }

 private:
  void* m_Target = nullptr;
  const void* m_Id = nullptr;
  Invoker m_Invoker = nullptr;
  std::shared_ptr<std::function<void(Args...)>> m_Function;
  CallbackToken m_Token = 0;
  std::weak_ptr<const void> m_Life;
  bool m_Tracked = false;
};

/// The result of Bind: converts to the delegate type of whichever list it is added to.
template <auto Method, class T>
struct MemberBinding {
  T* object;
  template <class... Args>
  operator Delegate<Args...>() const {  // NOLINT: implicit by design
    return Delegate<Args...>::template Member<Method>(object);
  }
};

/// `list.Add(Bind<&Minion::FrontReached>(this))`.
template <auto Method, class T>
MemberBinding<Method, T> Bind(T* _object) {
  return {_object};
}

template <class... Args>
class CallbackList {
 public:
  using DelegateType = Delegate<Args...>;

  CallbackList() = default;
  CallbackList(const CallbackList&) = delete;
  CallbackList& operator=(const CallbackList&) = delete;
  virtual ~CallbackList() = default;

  void Add(const DelegateType& _d) {
    if (_d.Valid()) m_Entries.push_back(_d);
  }
  template <auto Method, class T>
  void Add(MemberBinding<Method, T> _b) {
    Add(static_cast<DelegateType>(_b));
  }
  /// Subscribes a callable; keep the token to remove it. With an owner the subscription ends
  /// when the owner is destroyed.
  CallbackToken Add(std::function<void(Args...)> _fn, const Trackable* _owner = nullptr) {
    DelegateType d = DelegateType::Function(std::move(_fn), _owner);
    m_Entries.push_back(d);
    return d.Token();
  }

  /// Removes the last matching entry; answers whether one was found.
  bool Remove(const DelegateType& _d) {
    for (size_t i = m_Entries.size(); i-- > 0;) {
      if (m_Entries[i] == _d) {
        m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    }
    return false;
  }
  template <auto Method, class T>
  bool Remove(MemberBinding<Method, T> _b) {
    return Remove(static_cast<DelegateType>(_b));
  }
  bool Remove(CallbackToken _token) {
    for (size_t i = m_Entries.size(); i-- > 0;) {
      if (m_Entries[i].Token() == _token && _token != 0) {
        m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    }
    return false;
  }

  /// Calls the subscribers present now, in subscription order.
  void Raise(Args... _args) {
    if (m_Entries.empty()) return;
    // The subscribers present now are copied into a buffer kept from raise to raise (one per
    // depth, for a raise of this list from one of its own callbacks), so raising allocates
    // nothing once the buffers have grown.
    const size_t depth = m_RaiseDepth;
    if (m_Snapshots.size() <= depth) m_Snapshots.resize(depth + 1);
    m_Snapshots[depth].assign(m_Entries.begin(), m_Entries.end());
    {
      struct Depth {
        CallbackList* list;
        size_t depth;
        ~Depth() {
          list->m_RaiseDepth = depth;
          list->m_Snapshots[depth].clear();
        }
      } guard{this, depth};
      ++m_RaiseDepth;
      for (size_t i = 0; i < m_Snapshots[depth].size(); ++i) {
        const DelegateType& d = m_Snapshots[depth][i];
        if (d.Alive()) d(_args...);
      }
    }
    Purge();
  }

  bool Empty() const { return Count() == 0; }
  /// Number of live subscriptions (a subscriber added twice counts twice).
  int Count() const {
    int n = 0;
    for (const DelegateType& d : m_Entries) n += d.Alive() ? 1 : 0;
    return n;
  }
  void Clear() { m_Entries.clear(); }

 private:
  void Purge() {
    std::erase_if(m_Entries, [](const DelegateType& d) { return !d.Alive(); });
  }

  std::vector<DelegateType> m_Entries;
  std::vector<std::vector<DelegateType>> m_Snapshots;  ///< the raises' copies, by depth
  size_t m_RaiseDepth = 0;
};

namespace detail {
/// Registry of the static lists, emptied when a scene is torn down.
void RegisterStaticList(void* _list, void (*_clear)(void*));
void UnregisterStaticList(void* _list);
}  // namespace detail

/// A callback list that lives in a static member (TickManager::OnTick). It is emptied when the
/// scene is destroyed, so each scene, and each test, starts with no subscribers.
template <class... Args>
class StaticCallbackList : public CallbackList<Args...> {
 public:
  StaticCallbackList() {
    detail::RegisterStaticList(this, [](void* _l) { static_cast<StaticCallbackList*>(_l)->Clear(); });
  }
  ~StaticCallbackList() override { detail::UnregisterStaticList(this); }
};

/// Empties every static callback list.
void ClearStaticCallbackLists();

}  // namespace df
