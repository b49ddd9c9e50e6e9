#pragma once
// SearchMonitor: one of the seer machine's four search screens. During a search round it counts
// its minion kind's search time down in game ticks (a fill bar and a percentage), then shows the
// kind's soul; a tap calls the minion onto a free altar slot. An untapped soul goes away after
// m_FoundTime ticks and is gone m_GoingAwayTime ticks later (never, when the stage keeps souls).
//
// States: Waiting (off) → Searching → Found → GoingAway → Gone; OnFound and OnGone tell the seer.
// With the terminator plague the screen may secretly call a robot while showing its kind's soul.

#include <cstdint>

#include "vocabulary/GameTypes.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"

namespace df {

class Button;
class Image;
class ImageAnim;
class Text;

class SearchMonitor : public Component {
 public:
  // --- authored ------------------------------------------------------------------------------
  /// The screen: 0 off (waiting), 2 soul found, 3 soul going away, 4 soul gone.
  ImageAnim* m_SearchScreenBGAnim = nullptr;
  /// Part of the search already done (fill amount).
  Image* m_IncreaseFiller = nullptr;
  /// Part of the search still to do (fill amount).
  Image* m_DecreaseFiller = nullptr;
  /// Progress as a percentage; "-" when nothing is searched.
  Text* m_PercentageText = nullptr;
  /// The screen's tap target; its press calls OnClick (joined on the first frame).
  Button* m_SearchBtn = nullptr;
  /// The soul: 0 none, 1 searching, 2 found, 3 going away, 4 gone.
  ImageAnim* m_ScreenSoul = nullptr;
  /// Frame glow; animation 0 plays on a boost.
  ImageAnim* m_FrameGlow = nullptr;
  /// The full-altar sign: 1 shown, 0 hidden.
  ImageAnim* m_InvokeRestrictionIcon = nullptr;
  /// Ticks a found soul waits before it goes away.
  int32_t m_FoundTime = 10;
  /// Ticks a soul takes to go away.
  int32_t m_GoingAwayTime = 5;

  // --- run-time ------------------------------------------------------------------------------
  MinionType m_MinionType = MinionType::Generic;
  SearchState m_State = SearchState::Gone;
  int32_t m_FoundETA = 0;
  int32_t m_GoingAwayETA = 0;
  /// Remaining search ticks.
  int32_t m_SearchTicks = 0;
  /// Search ticks at the start of the round.
  int32_t m_TotalSearchTicks = 0;
  /// This round the screen calls a terminator robot instead of its kind.
  bool m_IsTerminator = false;

  /// Raised when the search of this screen is over.
  CallbackList<> OnFound;
  /// Raised when the soul of this screen is gone while the stage runs.
  CallbackList<> OnGone;

  /// Everything hidden and empty, state Waiting.
  void Initialize();
  /// The kind searched for this round, and whether the screen secretly calls a robot.
  void SetMinionType(MinionType _type, bool _terminator);
  /// Remaining and total search ticks.
  void SetSearchTicks(int _ticks);
  /// Moves to _toState with its looks (see the table in the source); OnDelay and MAX do nothing.
  void TransitionTo(SearchState _toState);
  /// TransitionTo(_toState) after _delayInSeconds scaled seconds; a later transition does not
  /// cancel it, the end of the stage (or a new set-up) does.
  void DelayTransitionTo(SearchState _toState, float _delayInSeconds);
  /// One game tick (the seer calls it while the stage runs).
  void OnTick();
  /// Takes _ticks off a running search (not below 0); the next tick shows it.
  void OnBoost(int _ticks);
  /// The full-altar sign on or off.
  void SetupRestrictionIcon(bool _show);
  /// Only the screen image and its tap target.
  void SetInteractable(bool _interactable);
  /// Screen, tap target, label, soul, both fills and the full-altar sign.
  void ShowContent(bool _show);
  /// The screen was tapped: in Found or GoingAway, calls the minion when a slot is free.
  void OnClick();

  SearchState State() const { return m_State; }

 protected:
  void Start() override;

 private:
  void UpdateSearchProgress(float _toDo);
  void SetButton(bool _on);
  Routine DelayTransition(SearchState _toState, float _delayInSeconds, uint8_t _session);
};

}  // namespace df
