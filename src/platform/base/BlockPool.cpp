#include "platform/base/BlockPool.h"

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define DF_POOL_PASS_THROUGH 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DF_POOL_PASS_THROUGH 1
#endif
#endif
#ifndef DF_POOL_PASS_THROUGH
#define DF_POOL_PASS_THROUGH 0
#endif

namespace df::pool {

namespace {
constexpr std::size_t kGrain = 32;
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kClasses = kLargest / kGrain;

struct FreeBlock {
  FreeBlock* next;
};

/// The free lists of one thread. They hold on to their blocks to the end (nothing to destroy,
/// so a block given back while the program shuts down still finds its list).
struct Lists {
  FreeBlock* heads[kClasses] = {};
};

Lists& ThreadLists() {
  thread_local Lists lists;
  return lists;
}

std::size_t ClassOf(std::size_t _bytes) { return (_bytes + kGrain - 1) / kGrain - 1; }
}  // namespace

void* Take(std::size_t _bytes) {
  if (!DF_POOL_PASS_THROUGH && _bytes != 0 && _bytes <= kLargest) {
    const std::size_t c = ClassOf(_bytes);
    FreeBlock*& head = ThreadLists().heads[c];
    if (head != nullptr) {
      FreeBlock* block = head;
      head = block->next;
      return block;
    }
    return ::operator new((c + 1) * kGrain);
  }
  return ::operator new(_bytes == 0 ? 1 : _bytes);
}

void Give(void* _block, std::size_t _bytes) noexcept {
  if (_block == nullptr) return;
  if (!DF_POOL_PASS_THROUGH && _bytes != 0 && _bytes <= kLargest) {
    FreeBlock*& head = ThreadLists().heads[ClassOf(_bytes)];
    auto* block = static_cast<FreeBlock*>(_block);
    block->next = head;
    head = block;
    return;
  }
  ::operator delete(_block);
}

}  // namespace df::pool
