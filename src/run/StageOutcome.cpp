#include "run/StageOutcome.h"

#include <array>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "audience/AudienceManager.h"
#include "audience/DropTarget.h"
#include "audience/Minion.h"
#include "core/GameManager.h"
#include "core/StageManager.h"
#include "platform/base/Random.h"
#include "servants/Servant.h"
#include "servants/ServantFear.h"
#include "servants/Statue.h"
#include "servants/StatuesManager.h"
#include "summoning/SearchBoost.h"
#include "summoning/SearchMonitor.h"
#include "summoning/SeerContractor.h"

namespace df {

void StateHasher::Add(uint64_t _value) {
  for (int i = 0; i < 8; ++i) {
    m_Hash ^= (_value >> (8 * i)) & 0xffu;
    m_Hash *= 0x100000001b3ull;
  }
}

void StateHasher::Add(int64_t _value) { Add(static_cast<uint64_t>(_value)); }

void StateHasher::Add(float _value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &_value, sizeof bits);
  Add(static_cast<uint64_t>(bits));
}

void StateHasher::Add(std::string_view _text) {
  Add(static_cast<uint64_t>(_text.size()));
  for (const char c : _text) {
    m_Hash ^= static_cast<unsigned char>(c);
    m_Hash *= 0x100000001b3ull;
  }
}

namespace {

// A subsystem that is not in the scene adds `false` alone; one that is adds `true` and its state.

/// The stage flow and the economy: money, faith points, whether the stage is in play or over.
void HashEconomy(StateHasher& _h) {
  const GameManager* game = GameManager::Instance();
  _h.Add(game != nullptr);
  if (game == nullptr) return;
  _h.Add(game->m_Money);
  _h.Add(game->m_FaithPoints);
  _h.Add(game->m_GameStarted);
  _h.Add(game->m_IsGameOver);
  _h.Add(game->m_PauseSetup);
  _h.Add(static_cast<int32_t>(static_cast<uint8_t>(game->m_SessionID)));
}

/// The stage rules: which stage, the requirements' progress, the clock and the medal region.
void HashStageRules(StateHasher& _h) {
  const StageManager* rules = StageManager::Instance();
  _h.Add(rules != nullptr);
  if (rules == nullptr) return;
  _h.Add(rules->m_StageData.m_WorldID);
  _h.Add(rules->m_StageData.m_ID);
  _h.Add(static_cast<uint64_t>(rules->m_StageRequirements.size()));
  for (const StageData::Requirement& r : rules->m_StageRequirements) {
    _h.Add(static_cast<int32_t>(r.m_ReqType));
    _h.Add(r.m_Value);
    _h.Add(r.m_CurValue);
    _h.Add(r.m_Completed);
  }
  _h.Add(rules->m_CurStageTicks);
  _h.Add(static_cast<int32_t>(rules->m_Region));
}

/// The altar: each slot's state, kind, faith level, payment or prayer and plague marks, and the
/// picked-up slot.
void HashAudience(StateHasher& _h) {
  const AudienceManager* audience = AudienceManager::Instance();
  _h.Add(audience != nullptr);
  if (audience == nullptr) return;
  _h.Add(static_cast<int32_t>(audience->SlotCount()));
  for (int i = 0; i < audience->SlotCount(); ++i) {
    const Minion* m = audience->GetMinion(i);
    _h.Add(m != nullptr);
    if (m == nullptr) continue;
    _h.Add(static_cast<int32_t>(m->State()));
    _h.Add(static_cast<int32_t>(m->GetMinionType()));
    _h.Add(m->m_FaithLvl);
    // The payment or prayer under way, and what the plagues did to the minion.
    _h.Add(m->m_Collected);
    _h.Add(m->m_CurCollectTicks);
    _h.Add(m->m_CollectTicks);
    _h.Add(m->m_PrayTicks);
    _h.Add(m->m_Disrupted);
    _h.Add(m->m_Targetable);
    _h.Add(m->m_Cursed);
    _h.Add(m->m_ExpirationTicks);
    _h.Add(static_cast<int32_t>(m->m_ClicksToRelease));
    _h.Add(m->m_TerminateTicks);
  }
  _h.Add(audience->m_SelectedMinion);
  _h.Add(audience->m_MaxFaithLevel);
}

/// The three machines' levels, through the drop targets they register.
void HashMachines(StateHasher& _h) {
  for (int id = 0; id < ServantIds::kCount; ++id) {
    _h.Add(Seam<DropTarget>::Get(id) != nullptr);
    _h.Add(static_cast<int32_t>(DropTarget::LevelOf(id)));
  }
}

/// The machines' own state: cooldowns and prices, the guillotine's requirement copy and its
/// sacrifice pool, and the statues' levels.
void HashServants(StateHasher& _h) {
  for (int id = 0; id < ServantIds::kCount; ++id) {
    const auto* servant = dynamic_cast<const Servant*>(Seam<StageServant>::Get(id));
    _h.Add(servant != nullptr);
    if (servant == nullptr) continue;
    _h.Add(servant->m_OnCooldown);
    _h.Add(servant->m_PurchaseCost);
    const auto* fear = dynamic_cast<const ServantFear*>(servant);
    _h.Add(fear != nullptr);
    if (fear == nullptr) continue;
    _h.Add(fear->m_Interactable);
    _h.Add(static_cast<uint64_t>(fear->m_Requirements.size()));
    for (const StageData::Requirement& r : fear->m_Requirements) {
      _h.Add(r.m_CurValue);
      _h.Add(r.m_Completed);
    }
    _h.Add(static_cast<uint64_t>(fear->m_SacrificePool.size()));
    for (const ServantFear::SacrificeSlot& slot : fear->m_SacrificePool) {
      _h.Add(static_cast<int32_t>(slot.m_Type));
      _h.Add(slot.m_RequirementIndex);
      _h.Add(slot.m_Sacrifice);
      _h.Add(slot.m_Waste);
    }
  }
  const StatuesManager* statues = StatuesManager::Instance();
  _h.Add(statues != nullptr);
  if (statues == nullptr) return;
  for (int i = 0; i < 3; ++i) {
    const Statue* statue = statues->GetStatue(i);
    _h.Add(statue != nullptr);
    if (statue != nullptr) _h.Add(static_cast<int32_t>(statue->GetLevel()));
  }
}

/// The seer machine: its round, what each slot searches for, the four search screens and the
/// boost mini-game.
void HashSeer(StateHasher& _h) {
  const SeerContractor* seer = SeerContractor::Instance();
  _h.Add(seer != nullptr);
  if (seer == nullptr) return;
  _h.Add(static_cast<int32_t>(seer->m_CurState));
  for (const MinionType kind : seer->m_SlotToSearch) _h.Add(static_cast<int32_t>(kind));
  _h.Add(static_cast<int32_t>(seer->m_SearchScreenGone));
  _h.Add(static_cast<int32_t>(seer->m_SearchScreenFound));
  _h.Add(seer->m_DisplayingMonitors);
  _h.Add(seer->m_DisplayingSearchMonitor);
  _h.Add(seer->m_Boosted);
  for (const SearchMonitor* screen : seer->m_SearchMonitors) {
    _h.Add(screen != nullptr);
    if (screen == nullptr) continue;
    _h.Add(static_cast<int32_t>(screen->m_MinionType));
    _h.Add(static_cast<int32_t>(screen->m_State));
    _h.Add(screen->m_FoundETA);
    _h.Add(screen->m_GoingAwayETA);
    _h.Add(screen->m_SearchTicks);
    _h.Add(screen->m_TotalSearchTicks);
    _h.Add(screen->m_IsTerminator);
  }
  const SearchBoost* boost = seer->m_SearchBoost;
  _h.Add(boost != nullptr);
  if (boost == nullptr) return;
  _h.Add(boost->m_Initialized);
  _h.Add(boost->m_Interactable);
  _h.Add(boost->m_Layer);
  _h.Add(boost->m_RandomDataIdx);
}

/// The app's random generator: a run that drew a different number of times is a different run.
void HashRandom(StateHasher& _h) {
  _h.Add(Random::Generator().StateWord());
  _h.Add(Random::Generator().StreamWord());
}

// Parts still to come, each through its subsystem's public state when it lands:
//   "plagues" the plague in play and its own timers (the curses, petrification and robots the
//             minions carry are hashed with the audience already).
// Add them here, before "random" (the order is part of the hash).
constexpr std::array<StateHashPart, 7> kParts = {{
    {"economy", HashEconomy},
    {"rules", HashStageRules},
    {"audience", HashAudience},
    {"machines", HashMachines},
    {"servants", HashServants},
    {"seer", HashSeer},
    {"random", HashRandom},
}};

std::string_view MedalName(StageManager::StageRegion _region) {
  switch (_region) {
    case StageManager::StageRegion::GoldMedal: return "gold";
    case StageManager::StageRegion::SilverMedal: return "silver";
    case StageManager::StageRegion::BronzeMedal: return "bronze";
    case StageManager::StageRegion::MAX: break;
  }
  return "none";
}

}  // namespace

std::span<const StateHashPart> StateHashParts() { return kParts; }

uint64_t StatePartHash(const StateHashPart& _part) {
  StateHasher h;
  h.Add(_part.name);
  _part.add(h);
  return h.Value();
}

uint64_t StageStateHash() {
  StateHasher h;
  for (const StateHashPart& part : kParts) {
    h.Add(part.name);
    part.add(h);
  }
  return h.Value();
}

StageOutcome ReadStageOutcome() {
  StageOutcome out;
  out.hash = StageStateHash();
  const StageManager* rules = StageManager::Instance();
  const GameManager* game = GameManager::Instance();
  if (rules == nullptr) return out;
  out.world = rules->m_StageData.m_WorldID;
  out.stage = rules->m_StageData.m_ID;
  out.ticks = rules->m_CurStageTicks;
  out.medal = std::string(MedalName(rules->m_Region));
  if (game == nullptr || !game->IsGameOver()) return out;
  // A stage ends as a victory the moment its last requirement is met, so a complete set means a
  // win; a loss is the tick that reaches the time limit; any other end is the player's quit.
  bool complete = true;
  for (const StageData::Requirement& r : rules->m_StageRequirements) complete = complete && r.m_Completed;
  if (complete) {
    out.end = "won";
  } else {
    out.end = rules->m_CurStageTicks >= rules->m_StageData.m_StageTicks ? "lost" : "quit";
    out.medal = "none";
  }
  return out;
}

std::string FormatStageOutcome(const StageOutcome& _outcome) {
  char buf[160];
  if (_outcome.world < 0) {
    std::snprintf(buf, sizeof buf, "stage none end %s medal %s ticks %d hash %016" PRIx64, _outcome.end.c_str(),
                  _outcome.medal.c_str(), _outcome.ticks, _outcome.hash);
  } else {
    std::snprintf(buf, sizeof buf, "stage %d.%d end %s medal %s ticks %d hash %016" PRIx64, _outcome.world + 1,
                  _outcome.stage + 1, _outcome.end.c_str(), _outcome.medal.c_str(), _outcome.ticks, _outcome.hash);
  }
  return buf;
}

}  // namespace df
