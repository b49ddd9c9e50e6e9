#pragma once
// Frame routines: C++20 coroutines resumed by the scene's scheduler.
//
//   Routine FadeProcess(uint8_t _key) {       // the key comes in by value, never by reference
//     while (...) { ...; co_await NextFrame{}; }
//   }
//   StartRoutine(FadeProcess(m_Key));         // the first step runs inside this call
//
// A routine waits one frame (NextFrame), until the end of the frame (EndOfFrame) or for N
// seconds of scaled time (WaitSeconds). It ends with its owner: when the owner is destroyed or
// its node becomes inactive, the routine is never resumed again. A wait always lasts at least
// until the next frame, even a wait of zero seconds. A routine asked of an owner whose node is
// inactive runs nothing at all, not even its first step (StartRoutine warns).

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/BlockPool.h"

namespace df {

class Component;

enum class WaitKind : uint8_t { None, NextFrame, EndOfFrame, Seconds };

/// Book-keeping of one routine, shared by the scheduler and the Routine handle.
struct RoutineState {
  std::coroutine_handle<> handle;
  Component* owner = nullptr;
  WaitKind wait = WaitKind::None;
  double goal = 0.0;          ///< scaled clock at which a Seconds wait is over
  uint64_t queuedFrame = 0;   ///< frame in which the routine suspended
  /// The component whose member coroutine this is (null for other coroutines).
  Component* creator = nullptr;
  bool running = true;        ///< executing now (the first step runs at creation)
  bool cancelled = false;
  bool done = false;
  /// The first step was held back: the creator's node was inactive (StartRoutine decides).
  bool heldBack = false;
};

/// Handle of a started routine. Copyable; it does not own the coroutine (the scheduler does).
/// A routine called without StartRoutine still runs, but has no owner to end it.
class Routine {
 public:
  struct promise_type;
  /// Runs the first step at once, unless the creating component's node is inactive.
  struct FirstStep {
    promise_type* promise;
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };

  struct promise_type {
    std::shared_ptr<RoutineState> state;
    Component* creator = nullptr;
    promise_type() = default;
    /// A member coroutine receives its object first: a component is known before its first step.
    template <class T, class... A>
    explicit promise_type(T&& _self, A&&... /*_args*/) : creator(CreatorOf(&_self)) {}
    static Component* CreatorOf(Component* _component) { return _component; }
    static Component* CreatorOf(const volatile void* /*_other*/) { return nullptr; }
    Routine get_return_object();
    FirstStep initial_suspend() noexcept { return {this}; }
    std::suspend_always final_suspend() noexcept {
      state->done = true;
      state->running = false;
      return {};
    }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
    // Routine frames come and go many times a frame: they live in recycled blocks.
    static void* operator new(std::size_t _bytes) { return pool::Take(_bytes); }
    static void operator delete(void* _frame, std::size_t _bytes) noexcept { pool::Give(_frame, _bytes); }
  };

  Routine() = default;
  /// True once the routine has ended, by finishing or being stopped.
  bool Done() const;
  /// Stops the routine: it is never resumed again.
  void Stop() const;
  std::shared_ptr<RoutineState> State() const { return m_State.lock(); }

 private:
  explicit Routine(std::weak_ptr<RoutineState> _state) : m_State(std::move(_state)) {}
  std::weak_ptr<RoutineState> m_State;
};

namespace detail {
void Suspend(std::coroutine_handle<Routine::promise_type> _h, WaitKind _kind, double _seconds);
}

/// Resume after the next frame's updates.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> _h) const {
    detail::Suspend(_h, WaitKind::NextFrame, 0.0);
  }
  void await_resume() const noexcept {}
};

/// Resume after the frame has been laid out and drawn.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> _h) const {
    detail::Suspend(_h, WaitKind::EndOfFrame, 0.0);
  }
  void await_resume() const noexcept {}
};

/// Resume once this many seconds of scaled time have passed (never in the same frame).
struct WaitSeconds {
  double seconds = 0.0;
  explicit WaitSeconds(double _s) : seconds(_s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> _h) const {
    detail::Suspend(_h, WaitKind::Seconds, seconds);
  }
  void await_resume() const noexcept {}
};

/// Resumes the routines and delayed invocations of one scene, in the frame order of the app.
class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  /// Frame step 4: routines waiting for the next frame or for scaled seconds, then due invocations.
  void ResumeFrame();
  /// Frame step 6: routines waiting for the end of the frame.
  void ResumeEndOfFrame();

  /// Gives a started routine its owner; a routine of an inactive owner is stopped at once.
  void Adopt(const Routine& _routine, Component* _owner);
  /// Stops every routine of an owner (its node became inactive, or it is destroyed).
  void StopRoutines(const Component* _owner);
  /// Calls _fn once _seconds of scaled time have passed, unless the owner is destroyed first.
  void Invoke(Component* _owner, std::function<void()> _fn, double _seconds);
  void CancelInvokes(const Component* _owner);
  /// Routines alive (not finished, not stopped).
  int RoutineCount() const;
  int InvokeCount(const Component* _owner = nullptr) const;
  /// Destroys every routine and invocation (scene teardown).
  void Clear();

  /// The scheduler of the current scene; new routines register here.
  static Scheduler* Current() { return s_Current; }
  static void SetCurrent(Scheduler* _s) { s_Current = _s; }

  void Register(const std::shared_ptr<RoutineState>& _state);

 private:
  struct DelayedCall {
    Component* owner = nullptr;
    std::function<void()> fn;
    double goal = 0.0;
    uint64_t queuedFrame = 0;
    bool cancelled = false;
  };
  void ResumeWhere(bool _endOfFrame);
  void Collect();

  std::vector<std::shared_ptr<RoutineState>> m_Routines;
  std::vector<std::shared_ptr<DelayedCall>> m_Calls;
  static inline Scheduler* s_Current = nullptr;
};

}  // namespace df
