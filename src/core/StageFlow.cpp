/*
 * Keeps one raw, unowned pointer per interface beside a weak life token, so lookups answer nullptr
 * once the owner is gone, even without Unregister.
 */
#include "core/StageFlow.h"

namespace df {

void StageFlow::Register(StageFlow* _flow, const Trackable& _life) {
  s_Flow = _flow;
  s_Life = _life.LifeToken();
}

void StageFlow::Unregister(const StageFlow* _flow) {
  // A late call from a replaced flow must not clear its successor's registration.
  if (s_Flow != _flow) return;
  s_Flow = nullptr;
  s_Life.reset();
}

StageFlow* StageFlow::Registered() { return s_Life.expired() ? nullptr : s_Flow; }

void StageTutorial::Register(StageTutorial* _tutorial, const Trackable& _life) {
  s_Tutorial = _tutorial;
  s_Life = _life.LifeToken();
}

void StageTutorial::Unregister(const StageTutorial* _tutorial) {
  if (s_Tutorial != _tutorial) return;
  s_Tutorial = nullptr;
  s_Life.reset();
}

StageTutorial* StageTutorial::Registered() { return s_Life.expired() ? nullptr : s_Tutorial; }

}  // namespace df
