/*
 * Hands out subscription tokens and keeps the registry through which the registered static lists
 * are emptied together.
 */
#include "platform/scene/CallbackList.h"

#include <algorithm>
#include <utility>

namespace df {

namespace {
struct StaticEntry {
  void* list;
  void (*clear)(void*);
};
std::vector<StaticEntry>& StaticLists() {
  // Built on first use, so a static list constructed before main can register from any source
  // file.
  static std::vector<StaticEntry> lists;
  return lists;
}
}  // namespace

namespace detail {

CallbackToken NextCallbackToken() {
  static CallbackToken next = 0;
  return ++next;
}

void RegisterStaticList(void* _list, void (*_clear)(void*)) { StaticLists().push_back({_list, _clear}); }

void UnregisterStaticList(void* _list) {
  std::erase_if(StaticLists(), [_list](const StaticEntry& e) { return e.list == _list; });
}

}  // namespace detail

void ClearStaticCallbackLists() {
  for (const StaticEntry& e : StaticLists()) e.clear(e.list);
}

}  // namespace df
