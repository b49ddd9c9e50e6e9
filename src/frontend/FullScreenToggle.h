#pragma once
// The options' full-screen switch: the toggle on its node shows whether the window is full
// screen (F11 may have changed it meanwhile) and switches it. The window backend follows the
// choice and remembers it.

#include "platform/scene/Component.h"

namespace df {

class Toggle;

class FullScreenToggle : public Component {
 public:
  /// The switch (its own node's when not set).
  Toggle* m_Toggle = nullptr;

  void HandleToggled(bool _on);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace df
