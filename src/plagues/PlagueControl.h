#pragma once
// PlagueControl: starts the stage's plague when the stage starts and hides every plague
// behaviour when any stage stops. The stage rules reach it through StagePlague.

#include <array>

#include "vocabulary/GameTypes.h"
#include "core/StagePlague.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingletonAsComponent.h"

namespace df {

class Plague;

class PlagueControl : public Component, public StagePlague {
 public:
  /// One behaviour per PlagueType value, indexed by that value; an entry may be missing.
  std::array<Plague*, static_cast<size_t>(PlagueType::MAX)> m_Plagues{};
  /// The plague started last; MAX once hidden.
  PlagueType m_CurPlagueType = PlagueType::MAX;

  /// The controller of the scene, or nullptr.
  static PlagueControl* Instance() { return s_Instance.Get(); }

  /// Remembers _type and shows its behaviour (nothing when the entry is missing or _type is MAX).
  void StartPlague(PlagueType _type) override;
  /// MAX becomes current; every behaviour present is hidden, in index order.
  void HidePlagues() override;
  PlagueType RunningPlague() const override { return m_CurPlagueType; }
  /// Passes a slot that can no longer be targeted to the darkness behaviour.
  void HideIfTarget(int _untargetableIdx) override;

  /// The behaviour of _type, or nullptr.
  Plague* GetPlague(PlagueType _type) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline InstanceRef<PlagueControl> s_Instance;
};

}  // namespace df
