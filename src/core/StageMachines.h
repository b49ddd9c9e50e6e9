#pragma once
// StageServant and StageStatues: what the game manager and the stage rules ask of the three
// servant machines and of their statues while they carry a stage from its set-up to its end.
// The machines sit above the stage core, so the core owns these small interfaces and the
// machines register themselves in Seam<StageServant> (one place a machine, by ServantIds) and
// Seam<StageStatues>.

#include <vector>

#include "core/StageData.h"
#include "platform/scene/Seam.h"
#include "vocabulary/GameTypes.h"

namespace df {

class StageServant {
 public:
  /// One place per machine in Seam<StageServant>, by ServantIds.
  static constexpr int kSeamSlots = ServantIds::kCount;

  virtual ~StageServant() = default;

  /// Stage set-up, with the stage's starting level of the machine (0 = not bought).
  virtual void Initialize(int _lvl) = 0;
  /// Stage start.
  virtual void StartGame() = 0;
  /// Defeat by time-out: the machine breaks down.
  virtual void DestroyServant() = 0;
  /// The machine's private copy of the stage requirements, rebuilt by the stage rules at every
  /// set-up before Initialize; only the fear guillotine keeps one (nullptr for the others).
  virtual std::vector<StageData::Requirement>* RequirementCopy() { return nullptr; }
  /// Blood that a complete requirement of the copy refused (see Requirement::AddValue).
  virtual void AddDeltaWaste(int _waste) { (void)_waste; }
};

class StageStatues {
 public:
  virtual ~StageStatues() = default;

  /// Stage set-up, before the machines: the statues take the machines' starting levels.
  virtual void Setup(int _lvlFortune, int _lvlFaith, int _lvlFear) = 0;
  /// Stage start: prices shown and statues pressable, unless the stage blocks upgrades.
  virtual void Initialize() = 0;
  /// Affordable looks and pulses from the money held (every money change in play, stage start).
  virtual void CheckForStatuePulse() = 0;
  /// Every pulse off, normal looks (stage set-up).
  virtual void StopAllPulses() = 0;
  /// End of the stage: statues not pressable, prices hidden.
  virtual void GameOver() = 0;
};

}  // namespace df
