#pragma once
// Recycled blocks for the small objects a frame makes and drops many times: routine frames and
// their book-keeping. A freed block goes on a free list of its size class (multiples of 32
// bytes up to 1 KiB) and the next ask of that class takes it back, so a steady frame calls the
// heap no more; larger asks go to the heap as usual. Each thread has its own lists. Under the
// address sanitizer every ask goes to the heap, so that a use after free is still caught.

#include <cstddef>
#include <new>

namespace df::pool {

/// A block of at least _bytes bytes, aligned for any object of that size.
void* Take(std::size_t _bytes);
/// Gives back a block of Take(_bytes) (the same _bytes); nullptr is ignored.
void Give(void* _block, std::size_t _bytes) noexcept;

/// An allocator on the pool, for allocate_shared and the like.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>& /*_other*/) noexcept {}  // NOLINT: converting by design
  T* allocate(std::size_t _n) { return static_cast<T*>(Take(_n * sizeof(T))); }
  void deallocate(T* _p, std::size_t _n) noexcept { Give(_p, _n * sizeof(T)); }
  template <class U>
  bool operator==(const Allocator<U>& /*_other*/) const noexcept {
    return true;
  }
};

}  // namespace df::pool
