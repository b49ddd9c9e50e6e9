/*
 * Stores servants in a table indexed by id and the statues in a single slot; a later registration
 * replaces the earlier one.
 */
#include "core/StageMachines.h"

#include "platform/scene/CallbackList.h"

namespace df {

void StageServant::Register(int _servantID, StageServant* _servant, const Trackable& _life) {
  if (_servantID < 0 || _servantID >= kCount) return;
  s_Servants[_servantID] = Entry{_servant, _life.LifeToken()};
}

void StageServant::Unregister(int _servantID, const StageServant* _servant) {
  // The range test must come first, because the comparison after it already reads the table at
  // that id.
  if (_servantID < 0 || _servantID >= kCount || s_Servants[_servantID].servant != _servant) return;
  s_Servants[_servantID] = Entry{nullptr, {}};
}

StageServant* StageServant::Registered(int _servantID) {
  if (_servantID < 0 || _servantID >= kCount) return nullptr;
  const Entry& e = s_Servants[_servantID];
  // A slot never filled has an empty token, which counts as expired, so it answers nullptr too.
  return e.life.expired() ? nullptr : e.servant;
}

void StageStatues::Register(StageStatues* _statues, const Trackable& _life) {
  s_Statues = _statues;
  s_Life = _life.LifeToken();
}

void StageStatues::Unregister(const StageStatues* _statues) {
  if (s_Statues != _statues) return;
  s_Statues = nullptr;
  s_Life.reset();
}

StageStatues* StageStatues::Registered() { return s_Life.expired() ? nullptr : s_Statues; }

}  // namespace df
