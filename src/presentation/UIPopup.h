#pragma once
// UIPopup: the base of a popup window's content controller. Callers fill it with Setup, refresh
// it with Initialize, then open the popup; the window's buttons call OnClick with their own ids.
// The game's controllers derive from it (UIPopup_Results and the others); the base does nothing.

#include "platform/scene/Component.h"

namespace df {

class UIPopup : public Component {
 public:
  /// A button inside the window was pressed.
  virtual void OnClick(int /*_btnID*/) {}
  /// Refreshes the content.
  virtual void Initialize() {}
  /// Receives the caller's two parameters.
  virtual void Setup(int /*_value*/, int /*_valueAux*/) {}

 protected:
  UIPopup() = default;
};

}  // namespace df
