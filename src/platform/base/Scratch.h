#pragma once
// Scratch: a vector lent for the length of a scope from a pool kept between frames, for the lists
// a frame makes and drops — the handlers a pointer event calls, the graphics under the pointer.
// Each list keeps its room when it goes back, so a steady frame asks the heap for nothing. Lists
// may be borrowed inside one another (a handler that raises another event): each borrow takes
// the pool's next list. One pool per thread and element type.
//
//   Scratch<ComponentRef> handlers;
//   handlers->assign(_s.pressHandlers.begin(), _s.pressHandlers.end());
//   for (const ComponentRef& r : *handlers) ...

#include <cstddef>
#include <deque>
#include <vector>

namespace df {

template <class T>
class Scratch {
 public:
  /// Borrows the next free list, empty.
  Scratch() : m_List(Take()) {}
  /// Empties the list (its elements are released now) and gives it back with its room.
  ~Scratch() {
    m_List.clear();
    --Depth();
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  std::vector<T>& operator*() { return m_List; }
  std::vector<T>* operator->() { return &m_List; }

 private:
  static std::vector<T>& Take() {
    // A deque keeps the lists where they are while the pool grows.
    thread_local std::deque<std::vector<T>> pool;
    size_t& depth = Depth();
    if (pool.size() <= depth) pool.emplace_back();
    std::vector<T>& list = pool[depth++];
    list.clear();
    return list;
  }
  static size_t& Depth() {
    thread_local size_t depth = 0;
    return depth;
  }

  std::vector<T>& m_List;
};

}  // namespace df
