/*
 * Keeps one slot per servant id, pairing the machine's pointer with a weak token of its owner's
 * life, so that a lookup after the owner is gone yields nullptr instead of a dangling pointer.
 */
#include "audience/DropTarget.h"

#include "platform/scene/CallbackList.h"

namespace df {

void DropTarget::Register(int _servantID, DropTarget* _servant, const Trackable& _life) {
  if (_servantID < 0 || _servantID >= kCount) return;
  s_Servants[_servantID] = _servant;
  s_Lives[_servantID] = _life.LifeToken();
}

// A late call from a replaced machine leaves its successor registered.
void DropTarget::Unregister(int _servantID, const DropTarget* _servant) {
  if (_servantID < 0 || _servantID >= kCount || s_Servants[_servantID] != _servant) return;
  s_Servants[_servantID] = nullptr;
  s_Lives[_servantID].reset();
}

DropTarget* DropTarget::Servant(int _servantID) {
  if (_servantID < 0 || _servantID >= kCount) return nullptr;
  return s_Lives[_servantID].expired() ? nullptr : s_Servants[_servantID];
}

int DropTarget::LevelOf(int _servantID) {
  const DropTarget* servant = Servant(_servantID);
  return servant != nullptr ? servant->Level() : 0;
}

}  // namespace df
