#pragma once
// StageServant and StageStatues: what the game manager and the stage rules ask of the three
// servant machines and of their statues while they carry a stage from its set-up to its end.
// The machines sit above the stage core, so the core owns these small interfaces and the
// machines register themselves as their implementations.

#include <memory>
#include <vector>

#include "core/StageData.h"

namespace df {

class Trackable;

class StageServant {
 public:
  /// Servant ids: the fortune vault, the faith truck, the fear guillotine.
  static constexpr int kFortune = 0;
  static constexpr int kFaith = 1;
  static constexpr int kFear = 2;
  static constexpr int kCount = 3;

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

  /// Registers _servant as servant _servantID (0..2); it is forgotten once _life is destroyed.
  /// Ids outside 0..2 are ignored.
  static void Register(int _servantID, StageServant* _servant, const Trackable& _life);
  /// Forgets _servant if it is registered under _servantID.
  static void Unregister(int _servantID, const StageServant* _servant);
  /// The machine registered under _servantID, or nullptr (none, destroyed, or a bad id).
  static StageServant* Registered(int _servantID);

 private:
  struct Entry {
    StageServant* servant;
    std::weak_ptr<const void> life;
  };
  static inline Entry s_Servants[kCount];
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

  /// Registers the statues of the scene; they are forgotten once _life is destroyed.
  static void Register(StageStatues* _statues, const Trackable& _life);
  /// Forgets _statues if they are the registered ones.
  static void Unregister(const StageStatues* _statues);
  /// The registered statues, or nullptr.
  static StageStatues* Registered();

 private:
  static inline StageStatues* s_Statues = nullptr;
  static inline std::weak_ptr<const void> s_Life;
};

}  // namespace df
