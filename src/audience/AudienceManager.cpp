#include "audience/AudienceManager.h"

#include "audience/DropTarget.h"
#include "audience/FaithMedals.h"
#include "audience/Minion.h"
#include "audience/MinionUI.h"
#include "core/GameManager.h"
#include "core/StageManager.h"
#include "core/StageSeer.h"
#include "platform/scene/Node.h"
#include "platform/base/Random.h"

namespace df {

void AudienceManager::Awake() {
  s_Instance.Set(this);
  Seam<StageAudience>::Register(this, *this);
}

void AudienceManager::Start() { m_SelectedMinion = -1; }

void AudienceManager::OnDestroy() {
  if (s_Instance.Get() == this) s_Instance.Set(nullptr);
  Seam<StageAudience>::Unregister(this);
}

// Null has two causes: an index outside 0 to SlotCount() - 1, or a slot whose pointer is itself
// null. The "none" index -1 falls under the first, which lets Selected() pass m_SelectedMinion on
// unchecked.
Minion* AudienceManager::GetMinion(int _idx) const {
  return _idx >= 0 && _idx < SlotCount() ? m_Minions[static_cast<size_t>(_idx)] : nullptr;
}

// --- slots and spawning ------------------------------------------------------------------------

bool AudienceManager::SpawnMinion(MinionType _type) {
  for (Minion* minion : m_Minions) {
    if (minion == nullptr || minion->m_State != MinionState::Away) continue;
    minion->Spawn(_type);
    minion->HighlightMinion(false);
    if (StageSeer* seer = Seam<StageSeer>::Get()) seer->CheckSearchScreenRestriction();
    return true;
  }
  return false;
}

// Uses the same test as SpawnMinion, so a positive count means the next spawn finds a slot.
int AudienceManager::SlotsAvailable() const {
  int n = 0;
  for (const Minion* minion : m_Minions) n += minion != nullptr && minion->m_State == MinionState::Away ? 1 : 0;
  return n;
}

int AudienceManager::GetTargetableMinion() {
  // The list is reused between calls, so slots found last time must go first.
  m_TargetableIndexesList.clear();
  for (int i = 0; i < SlotCount(); ++i) {
    const Minion* minion = m_Minions[static_cast<size_t>(i)];
    if (minion == nullptr || !minion->m_Targetable) continue;
    const MinionState s = minion->m_State;
    if (s == MinionState::Idle || s == MinionState::Pray || s == MinionState::GiveMoney || s == MinionState::Petrified) {
      m_TargetableIndexesList.push_back(i);
    }
  }
  if (m_TargetableIndexesList.empty()) return -1;
  // The draw is over positions in the list, not over slots: with slots 0, 2 and 5 eligible the
  // list is {0, 2, 5}, and drawing position 1 answers slot 2. Each eligible slot has one entry.
  // The empty list has to be answered before this, as it has no position to draw.
  return m_TargetableIndexesList[static_cast<size_t>(Random::Range(0, static_cast<int>(m_TargetableIndexesList.size())))];
}

Vector2 AudienceManager::GetMinionAnchoredPosition(int _idx) const {
  const Minion* minion = GetMinion(_idx);
  return minion != nullptr && minion->m_LocationRef != nullptr ? minion->m_LocationRef->AnchoredPosition() : Vector2{};
}

void AudienceManager::KillAMinion(int _minionID) {
  if (Minion* minion = GetMinion(_minionID)) minion->Fatality(false);
}

void AudienceManager::Setup() {
  for (Minion* minion : m_Minions) {
    if (minion != nullptr) minion->Initialize();
  }
}

void AudienceManager::InitializeGame() {
  Disruptor(false);
  for (Minion* minion : m_Minions) {
    if (minion != nullptr) minion->CleanObstacle();
  }
}

void AudienceManager::ValidateInstaSpawn() {
  const StageManager* rules = StageManager::Instance();
  if (rules == nullptr || !rules->m_StageData.m_InstaSpawn) return;
  // The loop runs over its own copy of the list, so nothing a spawn sets off can invalidate the
  // iteration.
  const std::vector<MinionType> kinds = rules->m_StageData.m_MinionsToSpawnOnStart;
  for (MinionType kind : kinds) SpawnMinion(kind);
}

void AudienceManager::Disruptor(bool _disrupt) {
  for (Minion* minion : m_Minions) {
    if (minion != nullptr) minion->m_Disrupted = _disrupt;
  }
}

void AudienceManager::Defeat() {
  // Released without the return to idle, so a picked-up minion is not made targetable and idle
  // just before it dies.
  ReleaseMinionSelection(false);
  for (Minion* minion : m_Minions) {
    if (minion != nullptr) minion->Fatality(true);
  }
}

void AudienceManager::OnVictory() {
  ReleaseMinionSelection(false);
  for (Minion* minion : m_Minions) {
    if (minion != nullptr) minion->OnVictory();
  }
}

// --- per-kind data -----------------------------------------------------------------------------

AnimFrameLibrary* AudienceManager::GetLibrary(MinionType _type) const {
  // Draws one look at random from a list, or null from an empty one.
  const auto pick = [](const std::vector<AnimFrameLibrary*>& _looks) -> AnimFrameLibrary* {
    if (_looks.empty()) return nullptr;
    return _looks[static_cast<size_t>(Random::Range(0, static_cast<int>(_looks.size())))];
  };
  AnimFrameLibrary* look = nullptr;
  if (_type == MinionType::Generic) {
    look = pick(m_GenericMinionLibraries);
  } else if (_type == MinionType::Terminator) {
    look = pick(m_TerminatorMinionLibraries);
  } else if (const auto i = static_cast<size_t>(_type); i < m_MinionLibraries.size()) {
    look = m_MinionLibraries[i];
  }
  // The hook runs on every request that finds a look, not just the first, so it must cope with a
  // look it has already seen.
  if (look != nullptr && m_PrepareLook) m_PrepareLook(look);
  return look;
}

// Answers a reference, never null: either into m_MinionsData, valid only until that vector
// changes, or to one shared empty record that outlives the call.
const MinionData& AudienceManager::GetBaseData(MinionType _type) const {
  static const MinionData kNone;
  const auto i = static_cast<size_t>(_type);
  return i < m_MinionsData.size() ? m_MinionsData[i] : kNone;
}

// The number is a kind, cast to MinionType, and not a slot index.
int AudienceManager::GetSummonCost(int _minionID) const {
  return GetBaseData(static_cast<MinionType>(_minionID)).m_SummonCost;
}

// A level outside the kind's table is worth 0: with three entries, levels 0 to 2 read the table,
// while -1 and 3 give 0. A kind without data has the empty record and goes the same way.
int AudienceManager::GetGoldPerLevel(MinionType _type, int _lvl) const {
  const auto& gold = GetBaseData(_type).m_GoldPerLvl;
  return _lvl >= 0 && static_cast<size_t>(_lvl) < gold.size() ? gold[static_cast<size_t>(_lvl)] : 0;
}

// The point costs are stored in m_PrayTime. This overload takes a kind and a level; the one with a
// single int takes a slot and asks its minion.
int AudienceManager::GetFaithPtsCost(MinionType _type, int _lvl) const {
  const auto& cost = GetBaseData(_type).m_PrayTime;
  return _lvl >= 0 && static_cast<size_t>(_lvl) < cost.size() ? cost[static_cast<size_t>(_lvl)] : 0;
}

// Searches by the record's own m_MinionType, unlike GetBaseData, which trusts the position in the
// table.
int AudienceManager::GetSpawnTicks(MinionType _type) const {
  for (const MinionData& data : m_MinionsData) {
    if (data.m_MinionType == _type) return data.m_SearchTime;
  }
  return -1;
}

// --- selection and the machines' actions -------------------------------------------------------

void AudienceManager::SelectMinion(int _id, bool _byDrag) {
  Minion* minion = GetMinion(_id);
  if (minion == nullptr) return;
  minion->MinionClicked(_byDrag);
  if (_byDrag) OutlineMinions(false);
}

// Stores the index as given and tells the game manager nothing. Highlights are set on every slot,
// so the previous selection loses its own without being remembered.
void AudienceManager::SetMinionSelected(int _id) {
  m_SelectedMinion = _id;
  for (int i = 0; i < SlotCount(); ++i) {
    if (Minion* minion = m_Minions[static_cast<size_t>(i)]) minion->HighlightMinion(i == _id);
  }
}

void AudienceManager::ReleaseMinionSelection(bool _tryToIdle) {
  // Without a selection nothing else happens either: outlines stay as they are and the game
  // manager is not called.
  if (m_SelectedMinion == -1) return;
  // Fetched before SetMinionSelected(-1) below, after which Selected() would answer null.
  Minion* selected = Selected();
  // Only a minion still standing at the altar goes back to idle: one that has left meanwhile
  // stays an empty slot.
  if (_tryToIdle && selected != nullptr && selected->m_State == MinionState::Idle) {
    selected->m_Targetable = true;
    selected->ToIdle();
  }
  SetMinionSelected(-1);
  OutlineMinions(true);
  if (GameManager* game = GameManager::Instance()) game->MinionIsSelected(false);
}

void AudienceManager::OutlineMinions(bool _outline) {
  for (Minion* minion : m_Minions) {
    if (minion != nullptr) minion->SetOutlined(_outline);
  }
}

MinionType AudienceManager::RetrieveMinionID() const {
  const Minion* selected = Selected();
  return selected != nullptr ? selected->m_Type : MinionType::MAX;
}

int AudienceManager::RetrieveMinionID(int _posID) const {
  const Minion* minion = GetMinion(_posID);
  return minion != nullptr ? minion->GetMinionTypeInt() : static_cast<int>(MinionType::MAX);
}

bool AudienceManager::NotAvailable(int _posID) const {
  const Minion* minion = GetMinion(_posID);
  return minion == nullptr || minion->NotAvailable();
}

bool AudienceManager::CanBeUpgradedTheSelectedMinion() const {
  const Minion* selected = Selected();
  return selected != nullptr && !selected->CantPray();
}

// False covers no selection, a robot, no game manager and too few points; only _terminator tells
// the robot apart. The selection is still held on return, so releasing it is left to the caller.
bool AudienceManager::SetMinionToPray(bool& _terminator) {
  _terminator = false;
  Minion* selected = Selected();
  if (selected == nullptr) return false;
  GameManager* game = GameManager::Instance();
  if (selected->m_Type == MinionType::Terminator) {
    selected->Terminate();
    // The fee decides nothing: the robot is already terminated, and _terminator is set even
    // without a game manager to charge.
    if (game != nullptr) game->SpendFaithPts(m_TerminatorFaithPtsFee);
    _terminator = true;
    return false;
  }
  // Payment comes before the prayer, so a minion whose cost cannot be met is left untouched.
  if (game == nullptr || !game->TrySpendFaithPts(selected->Faith())) return false;
  selected->Pray();
  return true;
}

void AudienceManager::AddMinionToMachine(int& _index, int& _fear, bool& _isTerminator) {
  Minion* selected = Selected();
  if (selected == nullptr) {
    // Nothing to sacrifice: a kind no requirement counts, and no blood.
    _index = static_cast<int>(MinionType::MAX);
    _fear = 0;
    _isTerminator = false;
    return;
  }
  // The kind, and the blood below, are read while the minion is still in place, before Terminate
  // or ResetMinion can change them.
  _index = selected->GetMinionTypeInt();
  if (selected->m_Type == MinionType::Terminator) {
    _fear = 0;
    selected->Terminate();
    _isTerminator = true;
  } else {
    _fear = selected->Fear();
    selected->ResetMinion();
    _isTerminator = false;
  }
  // The minion has already been dealt with, so it must not be sent back to idle. This is the one
  // machine action here that drops the selection itself.
  ReleaseMinionSelection(false);
}

// The flag is cleared first, so it is also defined when nothing is selected. As with a prayer, the
// selection stays held.
void AudienceManager::CollectFromMinion(int _ticks, bool& _isTerminator) {
  _isTerminator = false;
  Minion* selected = Selected();
  if (selected == nullptr) return;
  if (selected->m_Type == MinionType::Terminator) {
    selected->Terminate();
    if (GameManager* game = GameManager::Instance()) game->SpendMoney(m_TerminatorMoneyFee);
    _isTerminator = true;
    return;
  }
  selected->CollectCoins(_ticks);
}

void AudienceManager::UpdateFaithLevels(int _maxLvl) {
  m_MaxFaithLevel = _maxLvl;
  for (Minion* minion : m_Minions) {
    // Empty slots are updated too, since the test is on the kind and not on the state.
    if (minion == nullptr || minion->m_Type == MinionType::Obstacle || minion->m_UI == nullptr) continue;
    if (FaithMedals* medals = minion->m_UI->Medals()) {
      medals->SetMaxDots(_maxLvl);
      medals->Refresh();
    }
  }
}

// --- drag information --------------------------------------------------------------------------

bool AudienceManager::ShouldDisplayMoney() const { return DropTarget::LevelOf(ServantIds::kFortune) > 0; }

bool AudienceManager::ShouldDisplayBlood() const { return DropTarget::LevelOf(ServantIds::kFear) > 0; }

bool AudienceManager::ShouldDisplayFaithPts(int _minionID) const {
  const Minion* minion = GetMinion(_minionID);
  return DropTarget::LevelOf(ServantIds::kFaith) > 0 && minion != nullptr && !minion->MaxFaithReached();
}

int AudienceManager::GetMoneyToGive(int _posID) const {
  const Minion* minion = GetMinion(_posID);
  return minion != nullptr ? minion->Money() : 0;
}

int AudienceManager::GetBloodToGive(int _posID) const {
  const Minion* minion = GetMinion(_posID);
  return minion != nullptr ? minion->Fear() : 0;
}

int AudienceManager::GetFaithPtsCost(int _posID) const {
  const Minion* minion = GetMinion(_posID);
  return minion != nullptr ? minion->Faith() : 0;
}

}  // namespace df
