#pragma once
// Records what a callback list raised, for assertions.
//
//   Recorder<int> ends(anim.m_AnimEndCallback);
//   ...
//   EXPECT_EQ(ends.Calls(), (std::vector<std::tuple<int>>{{3}}));

#include <functional>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/scene/CallbackList.h"

namespace df::test {

// The subscription ends with the recorder (it is the owner), so either side may die first.
template <class... Args>
class Recorder : public Trackable {
 public:
  explicit Recorder(CallbackList<Args...>& _list) {
    _list.Add([this](Args... _a) { m_Calls.emplace_back(_a...); }, this);
  }
  /// Any other list front that adds a callable with an owner (a component's Subscriptions).
  template <class List>
    requires(!std::is_base_of_v<CallbackList<Args...>, std::remove_cvref_t<List>>)
  explicit Recorder(List _list) {
    _list.Add(std::function<void(Args...)>([this](Args... _a) { m_Calls.emplace_back(_a...); }), this);
  }

  int Count() const { return static_cast<int>(m_Calls.size()); }
  const std::vector<std::tuple<Args...>>& Calls() const { return m_Calls; }
  /// The first argument of each call (for lists with one argument).
  auto Values() const {
    std::vector<std::tuple_element_t<0, std::tuple<Args...>>> v;
    for (const auto& c : m_Calls) v.push_back(std::get<0>(c));
    return v;
  }
  void Clear() { m_Calls.clear(); }

 private:
  std::vector<std::tuple<Args...>> m_Calls;
};

}  // namespace df::test
