#pragma once
// InterruptionController: turns the device back key (Escape on the desktop) into a callback list,
// raised in the frame in which the key went down.

#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingletonAsComponent.h"

namespace df {

class InterruptionController : public Component {
 public:
  CallbackList<> OnBackKeyPressed;

  static InterruptionController* Instance() { return s_Instance.Get(); }

 protected:
  void Awake() override { s_Instance.Set(this); }
  void OnDestroy() override {
    if (s_Instance.Get() == this) s_Instance.Set(nullptr);
  }
  void Update() override;

 private:
  static inline InstanceRef<InterruptionController> s_Instance;
};

}  // namespace df
