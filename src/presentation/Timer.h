#pragma once
// Timer: a countdown / fill-up widget — a filled image with decorations and labels — that counts
// seconds of game time while the tick clock runs. It raises its tick list at every whole second
// and, when the goal is reached, its finish list with the game manager's stage run number of the
// moment the run started, so that a receiver can drop a finish that belongs to an earlier stage.
//
// Scaled time: it stands still at a time scale of 0 and while the tick clock is paused. A new
// StartTimer supersedes a running run at once, without a callback for the old one.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"

namespace df {

class Image;
class Text;

/// Subscribe and unsubscribe access to a callback list its owner raises alone.
template <class... Args>
class Subscriptions {
 public:
  explicit Subscriptions(CallbackList<Args...>& _list) : m_List(&_list) {}
  /// As CallbackList::Add (a binding, a delegate, or a callable with an owner: answers a token).
  template <class... A>
  auto Add(A&&... _a) {
    return m_List->Add(std::forward<A>(_a)...);
  }
  /// As CallbackList::Remove.
  template <class... A>
  bool Remove(A&&... _a) {
    return m_List->Remove(std::forward<A>(_a)...);
  }
  int Count() const { return m_List->Count(); }

 private:
  CallbackList<Args...>* m_List;
};

/// Raised once when a run reaches its goal, with the stage run number of its start.
using FinishCallback = CallbackList<uint8_t>;
/// Raised when the elapsed time passes a whole second.
using TickCallback = CallbackList<>;

class Timer : public Component {
 public:
  // --- authored ------------------------------------------------------------------------------
  /// Its fill amount shows the progress.
  Image* m_Filler = nullptr;
  /// Decorations shown and hidden with the timer.
  std::vector<Image*> m_Visuals;
  /// Labels shown and hidden with the timer.
  std::vector<Text*> m_Texts;
  /// Hide the timer when it is created (also applied on the first frame if no run started).
  bool m_HideOnAwake = false;
  bool m_HideWhenFinished = false;

  // --- run-time ------------------------------------------------------------------------------
  double m_CurTime = 0.0;  ///< seconds, 0 … m_GoalTime
  float m_GoalTime = 0.0f;
  /// Fill grows 0 → 1 (else shrinks 1 → 0).
  bool m_ToFill = true;
  uint8_t m_Key = 0;
  /// Whole seconds already reported through the tick list.
  int32_t m_LastTick = 0;

  /// Starts (or restarts) a run towards _goalTime seconds; a goal ≤ 0 only logs.
  void StartTimer(float _goalTime, bool _toFill);
  /// Ends the run without the finish callback; hides the widget when asked. Fill and time stay.
  void Stop(bool _hideTimer);
  /// Shows or hides the filler, the decorations and the labels.
  void SetVisible(bool _visible);

  /// The finish list: subscribers stay across runs until they unsubscribe.
  Subscriptions<uint8_t> OnFinishCallback() { return Subscriptions<uint8_t>(m_OnFinishCallback); }
  /// The tick list: subscribers stay across runs until they unsubscribe.
  Subscriptions<> OnTick() { return Subscriptions<>(m_OnTick); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  /// One frame of the run; answers true when the run is over (finished, or stopped meanwhile).
  bool Advance(uint8_t _key, uint8_t _sessionID);
  Routine Timing(uint8_t _key);

  FinishCallback m_OnFinishCallback;
  TickCallback m_OnTick;
  bool m_RunStarted = false;
};

}  // namespace df
