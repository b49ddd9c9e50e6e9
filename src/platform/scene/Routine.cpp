#include "platform/scene/Routine.h"

#include <cassert>
#include <cstdio>
#include <exception>

#include "platform/base/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace df {

Routine Routine::promise_type::get_return_object() {
  state = std::allocate_shared<RoutineState>(pool::Allocator<RoutineState>{});
  state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
  state->creator = creator;
  Scheduler* s = Scheduler::Current();
  assert(s != nullptr && "a routine needs a scene");
  if (s != nullptr) s->Register(state);
  return Routine(state);
}

bool Routine::FirstStep::await_ready() const noexcept {
  const Component* c = promise->creator;
  if (c == nullptr || c->GetNode() == nullptr || c->GetNode()->ActiveInHierarchy()) return true;
  // Nothing of a routine of an inactive component runs; left alone it is collected as stopped.
  RoutineState& st = *promise->state;
  st.running = false;
  st.cancelled = true;
  st.heldBack = true;
  return false;
}

void Routine::promise_type::unhandled_exception() noexcept {
  // Nothing throws across the frame loop; an exception escaping a routine is a programmer error.
  std::fputs("fatal: exception escaped a frame routine\n", stderr);
  std::terminate();
}

bool Routine::Done() const {
  const auto s = m_State.lock();
  return !s || s->done || s->cancelled;
}

void Routine::Stop() const {
  if (const auto s = m_State.lock()) s->cancelled = true;
}

namespace detail {
void Suspend(std::coroutine_handle<Routine::promise_type> _h, WaitKind _kind, double _seconds) {
  RoutineState& st = *_h.promise().state;
  st.wait = _kind;
  st.queuedFrame = Time::FrameCount();
  st.goal = Time::Now() + _seconds;
  st.running = false;
}
}  // namespace detail

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Register(const std::shared_ptr<RoutineState>& _state) { m_Routines.push_back(_state); }

void Scheduler::ResumeWhere(bool _endOfFrame) {
  const uint64_t frame = Time::FrameCount();
  const double now = Time::Now();
  // Routines started during this pass are appended and wait for a later frame.
  const size_t count = m_Routines.size();
  for (size_t i = 0; i < count; ++i) {
    // By index: a resumed routine may start others and grow the vector (the states stay put;
    // only the collection at the end of the pass frees them).
    RoutineState* st = m_Routines[i].get();
    if (st->done || st->cancelled || st->running) continue;
    bool due = false;
    if (_endOfFrame) {
      due = st->wait == WaitKind::EndOfFrame && st->queuedFrame <= frame;
    } else if (st->wait == WaitKind::NextFrame) {
      due = st->queuedFrame < frame;
    } else if (st->wait == WaitKind::Seconds) {
      due = st->queuedFrame < frame && now + Time::kEpsilon >= st->goal;
    }
    if (!due) continue;
    st->running = true;
    st->wait = WaitKind::None;
    st->handle.resume();
  }
}

void Scheduler::ResumeFrame() {
  ResumeWhere(false);
  const uint64_t frame = Time::FrameCount();
  const double now = Time::Now();
  const size_t count = m_Calls.size();
  for (size_t i = 0; i < count; ++i) {
    const std::shared_ptr<DelayedCall> call = m_Calls[i];
    if (call->cancelled || call->queuedFrame >= frame || now + Time::kEpsilon < call->goal) continue;
    call->cancelled = true;  // one call only, even if the callback re-enters the scheduler
    call->fn();
  }
  Collect();
}

void Scheduler::ResumeEndOfFrame() {
  ResumeWhere(true);
  Collect();
}

void Scheduler::Collect() {
  std::erase_if(m_Routines, [](const std::shared_ptr<RoutineState>& st) {
    if (st->running || !(st->done || st->cancelled)) return false;
    st->handle.destroy();
    st->handle = nullptr;
    return true;
  });
  std::erase_if(m_Calls, [](const std::shared_ptr<DelayedCall>& c) { return c->cancelled; });
}

void Scheduler::Adopt(const Routine& _routine, Component* _owner) {
  const auto st = _routine.State();
  if (!st || st->done) return;
  st->owner = _owner;
  if (_owner == nullptr) return;
  if (_owner->IsDestroyed() || !_owner->GetNode()->ActiveInHierarchy()) {
    // A first step that switched its own node off ended its routine; that is no refusal.
    const bool switchedItselfOff = !st->heldBack && st->creator == _owner && !_owner->IsDestroyed();
    if (!switchedItselfOff) {
      Log::Warning("Routine couldn't be started because the node '" + _owner->GetNode()->Name() + "' is inactive!");
    }
    st->cancelled = true;
    return;
  }
  if (st->heldBack) {
    // Held back for an inactive creator, but handed to an owner that runs: the first step runs
    // now, inside the starting call.
    st->heldBack = false;
    st->cancelled = false;
    st->running = true;
    st->handle.resume();
  }
}

void Scheduler::StopRoutines(const Component* _owner) {
  for (const auto& st : m_Routines) {
    if (st->owner == _owner) st->cancelled = true;
  }
}

void Scheduler::Invoke(Component* _owner, std::function<void()> _fn, double _seconds) {
  auto call = std::allocate_shared<DelayedCall>(pool::Allocator<DelayedCall>{});
  call->owner = _owner;
  call->fn = std::move(_fn);
  call->goal = Time::Now() + _seconds;
  call->queuedFrame = Time::FrameCount();
  m_Calls.push_back(std::move(call));
}

void Scheduler::CancelInvokes(const Component* _owner) {
  for (const auto& c : m_Calls) {
    if (c->owner == _owner) c->cancelled = true;
  }
}

int Scheduler::RoutineCount() const {
  int n = 0;
  for (const auto& st : m_Routines) n += (st->done || st->cancelled) ? 0 : 1;
  return n;
}

int Scheduler::InvokeCount(const Component* _owner) const {
  int n = 0;
  for (const auto& c : m_Calls) n += (!c->cancelled && (_owner == nullptr || c->owner == _owner)) ? 1 : 0;
  return n;
}

void Scheduler::Clear() {
  // Destroying a suspended coroutine runs the destructors of its locals only.
  for (const auto& st : m_Routines) {
    if (st->handle && !st->running) st->handle.destroy();
    st->handle = nullptr;
    st->cancelled = true;
  }
  m_Routines.clear();
  m_Calls.clear();
}

}  // namespace df
