#pragma once
// Monitor: a slot monitor of the seer machine. It shows which minion kind its slot searches for
// and, while the seer waits between rounds, a press opens the contractor popup to change it.

#include <cstdint>

#include "vocabulary/GameTypes.h"
#include "platform/scene/Component.h"

namespace df {

class Button;
class ImageAnim;
class ImagePulse;
class SeerContractor;

class Monitor : public Component {
 public:
  // --- authored ------------------------------------------------------------------------------
  /// Slot index 0..3.
  int32_t m_ID = 0;
  /// The slot's icon: 0 off, 1 switching on, kind + 2 the icon of that kind.
  ImageAnim* m_MinionIcon = nullptr;
  /// Its press calls OnClick (joined on the first frame).
  Button* m_MonitorBtn = nullptr;
  /// Highlight: 1 while usable, 0 otherwise.
  ImageAnim* m_Outline = nullptr;
  /// One pulse per press or paid change.
  ImagePulse* m_Pulse = nullptr;

  // --- run-time ------------------------------------------------------------------------------
  MinionType m_MinionType = MinionType::Generic;
  /// Interactable when created, MAX from the first frame on, so the first transition applies.
  MonitorState m_State = MonitorState::Interactable;
  /// Found in the scene on the first frame.
  SeerContractor* m_SeerContractor = nullptr;

  /// Shows _type; _triggerPulse (a change during play) also pulses the monitor.
  void SetMinionType(MinionType _type, bool _triggerPulse);
  /// Usable or not; a transition to the current state does nothing.
  void TransitionTo(MonitorState _toState);
  MonitorState State() const { return m_State; }
  /// The press: the seer opens the popup for this slot; one pulse.
  void OnClick();

 protected:
  void Start() override;

 private:
  void SetButton(bool _on);
};

}  // namespace df
