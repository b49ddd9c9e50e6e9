// The player's decisions in a stage in play: one gesture at a time, from what the screen shows.
// The expert plans by the stage's requirements: blood kinds chosen on the seer's slots and prayed
// up to what the requirement still misses, every other worshipper prayed as far as the truck allows
// and sent to the vault, a round bought whenever the altar has room and the money is still short,
// and the statues raised while they still pay back.

#include <algorithm>
#include <cmath>

#include "audience/AudienceManager.h"
#include "audience/Minion.h"
#include "bot/AutoPlayer.h"
#include "core/GameManager.h"
#include "core/StageManager.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/Node.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "presentation/Dimmer.h"
#include "presentation/ImageAnim.h"
#include "presentation/Popup.h"
#include "servants/ServantFaith.h"
#include "servants/ServantFear.h"
#include "servants/ServantFortune.h"
#include "servants/Statue.h"
#include "servants/StatuesManager.h"
#include "summoning/BoostGear.h"
#include "summoning/MinionSlider.h"
#include "summoning/Monitor.h"
#include "summoning/SearchBoost.h"
#include "summoning/SearchMonitor.h"
#include "summoning/SeerContractor.h"
#include "summoning/UIPopup_ContractorPopup.h"

namespace df {

namespace {

// Servant ids of the drop zones and statues.
constexpr int kVault = 0;
constexpr int kTruck = 1;
constexpr int kBlade = 2;
/// Ticks a round takes from the dispenser to coins at the vault, about: what the vault's income
/// alone would bring meanwhile is not worth a round.
constexpr int kRoundTicks = 12;

int MoneyTarget(const StageManager& _rules) {
  for (const StageData::Requirement& r : _rules.m_StageRequirements) {
    if (r.m_ReqType == RequirementType::Money) return r.m_Value;
  }
  return 0;
}

/// Blood of _type the stage still misses, counting what the guillotine's pool holds already.
int MissingBlood(const ServantFear* _fear, MinionType _type) {
  if (_fear == nullptr) return 0;
  const RequirementType want = BloodRequirementOf(_type);
  for (const StageData::Requirement& r : _fear->m_Requirements) {
    if (r.m_ReqType == want) return r.m_Completed ? 0 : r.m_Value - r.CurValue();
  }
  return 0;
}

/// Where the boost's pointer will be _frames frames from now.
float PointerAhead(const BoostGear& _gear, int _frames, float _step) {
  float p = _gear.m_PointerPos;
  bool right = _gear.m_RightDir;
  for (int i = 0; i < _frames; ++i) {
    p += (right ? 1.0f : -1.0f) * _gear.m_MoveSpeed * _step;
    if (p >= _gear.m_RightLimit) {
      p = _gear.m_RightLimit;
      right = false;
    } else if (p <= _gear.m_LeftLimit) {
      p = _gear.m_LeftLimit;
      right = true;
    }
  }
  return p;
}

bool OnAltar(const Minion* _m) { return _m != nullptr && _m->State() != MinionState::Away; }

}  // namespace

std::optional<AutoPlayer::Gesture> AutoPlayer::DropOn(const Minion& _m, int _servant, const char* _what) const {
  if (_m.m_VisualAnim == nullptr) return std::nullopt;
  return Drag(_m.m_VisualAnim->GetNode(), m_Stage.servants.zones[static_cast<size_t>(_servant)], _what);
}

std::optional<AutoPlayer::Gesture> AutoPlayer::Decide(bool& _aiming) {
  const AudienceManager& audience = *m_Stage.audience;
  const SeerParts& seer = m_Stage.seer;
  if (seer.popup != nullptr && seer.popup->m_CurrentlyOpen) return DecidePopup();

  if (auto g = DecideBoost(_aiming)) return g;

  // Under the flies the cursed worshippers at the altar come first: a soul waits on its screen,
  // a cursed worshipper does not.
  const bool flies = m_Stage.core.rules->m_StageData.m_Plague == PlagueType::TheFlies;
  if (flies) {
    for (int i = 0; i < audience.SlotCount(); ++i) {
      const Minion* m = audience.GetMinion(i);
      if (m == nullptr || m->State() != MinionState::Idle) continue;
      if (auto g = DecideWorshipper(*m)) return g;
    }
  }

  // A found soul comes down to a free place on the altar.
  if (audience.SlotsAvailable() > 0) {
    for (SearchMonitor* screen : seer.screens) {
      if (screen == nullptr) continue;
      const SearchState s = screen->State();
      if ((s == SearchState::Found || s == SearchState::GoingAway) && screen->m_SearchBtn != nullptr) {
        if (auto g = Tap(screen->m_SearchBtn->GetNode(), "a found soul")) return g;
      }
    }
  }
  // A worshipper turned to stone is tapped free.
  for (int i = 0; i < audience.SlotCount(); ++i) {
    const Minion* m = audience.GetMinion(i);
    if (m != nullptr && m->State() == MinionState::Petrified && m->m_VisualAnim != nullptr) {
      if (auto g = Tap(m->m_VisualAnim->GetNode(), "a stone worshipper")) {
        g->repeat = m;
        return g;
      }
    }
  }
  if (auto g = DecideMachines()) return g;
  // An upgrade that pays back comes before the routine work, which never ends.
  if (auto g = DecideStatues()) return g;
  for (int i = 0; i < audience.SlotCount(); ++i) {
    const Minion* m = audience.GetMinion(i);
    if (m == nullptr || m->State() != MinionState::Idle) continue;
    if (auto g = DecideWorshipper(*m)) return g;
  }

  // The blade falls once the pool is full, holds all the blood still missing, or nothing more of
  // a wanted kind stands at the altar.
  const ServantFear* fear = m_Stage.servants.fear;
  if (fear != nullptr && Uses(LeftAlone::Guillotine) && fear->m_Interactable && fear->PoolCount() > 0) {
    bool moreComing = false;
    bool missing = false;
    for (int i = 0; i < audience.SlotCount(); ++i) {
      const Minion* m = audience.GetMinion(i);
      if (OnAltar(m) && MissingBlood(fear, m->GetMinionType()) > 0) moreComing = true;
    }
    for (const StageData::Requirement& r : fear->m_Requirements) {
      if (r.m_ReqType != RequirementType::Money && !r.m_Completed) missing = true;
    }
    if (fear->IsFull() || !missing || !moreComing) {
      for (Node* button : m_Stage.servants.meterButtons) {
        if (auto g = Tap(button, "the sacrifice meter")) return g;
      }
    }
  }
  if (auto g = DecideKinds()) return g;
  return DecideRound();
}

std::optional<AutoPlayer::Gesture> AutoPlayer::DecidePopup() {
  const SeerParts& seer = m_Stage.seer;
  const UIPopup_ContractorPopup* ui = seer.popupUI;
  const auto close = [&]() -> std::optional<Gesture> {
    m_KindSlot = -1;
    // The dimmer around the window, above it near the top of the screen.
    if (ui == nullptr || ui->m_Dimmer == nullptr || !ui->m_Dimmer->GetNode()->ActiveInHierarchy()) return std::nullopt;
    const Vector2 p{static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.97f};
    return Gesture{.from = p, .to = p, .what = "the dimmer of the contractor popup"};
  };
  if (ui == nullptr || m_KindSlot < 0 || ui->m_CurSelSlot != m_KindSlot || m_KindWanted < 0 ||
      m_KindWanted >= static_cast<int>(seer.buttons.size())) {
    return close();
  }
  if (ui->m_CurFocusedMinion != m_KindWanted) {
    const MinionButtonController* button = seer.buttons[static_cast<size_t>(m_KindWanted)];
    if (button != nullptr) {
      if (auto g = Tap(button->GetNode(), "a kind in the contractor popup")) return g;
    }
    return close();
  }
  if (seer.summonButton != nullptr) {
    if (auto g = Tap(seer.summonButton->GetNode(), "the popup's summon")) {
      m_KindSlot = -1;
      return g;
    }
  }
  return close();
}

std::optional<AutoPlayer::Gesture> AutoPlayer::DecideBoost(bool& _aiming) {
  const SeerParts& seer = m_Stage.seer;
  const SearchBoost* boost = seer.boost;
  const StageData& data = m_Stage.core.rules->m_StageData;
  if (!data.m_EnableSearchBoost || boost == nullptr || boost->m_Gear == nullptr || !boost->m_Initialized ||
      !boost->m_Interactable || !boost->m_Gear->m_Animate || seer.seer == nullptr ||
      seer.seer->State() != SeerContractor::AnimState::Searching) {
    return std::nullopt;
  }
  // Only while a search has ticks left to cut.
  bool worth = false;
  for (const SearchMonitor* screen : seer.screens) {
    if (screen != nullptr && screen->State() == SearchState::Searching && screen->m_SearchTicks > 1) worth = true;
  }
  if (!worth || seer.boostButton == nullptr || !seer.boostButton->IsInteractable()) return std::nullopt;
  _aiming = true;
  // The press lands a frame or two after the decision: every frame it may land on must agree.
  const BoostGear& gear = *boost->m_Gear;
  const float step = std::max(1e-3f, Time::DeltaTime());
  bool inside = true;
  bool clear = true;
  for (int k = 1; k <= 3; ++k) {
    const float off = std::fabs(PointerAhead(gear, k, step) - gear.m_TargetPos);
    if (off > gear.m_TargetTolerance) inside = false;
    if (off <= gear.m_TargetTolerance + 6.0f) clear = false;
  }
  const bool miss = m_Kind == PlayerKind::Human && m_MissBoost;
  if (miss ? !clear : !inside) return std::nullopt;
  auto g = Tap(seer.boostButton->GetNode(), miss ? "the boost, off its zone" : "the boost");
  if (g) g->boost = true;
  return g;
}

std::optional<AutoPlayer::Gesture> AutoPlayer::DecideMachines() {
  const GameManager& game = *m_Stage.core.game;
  const ServantsScene& machines = m_Stage.servants;
  const int money = game.Money();
  bool bloodWanted = false;
  for (const StageData::Requirement& r : m_Stage.core.rules->m_StageRequirements) {
    if (r.m_ReqType != RequirementType::Money && !r.m_Completed) bloodWanted = true;
  }
  const auto buy = [&](const Servant* _machine, int _zone, bool _wanted, const char* _what) -> std::optional<Gesture> {
    if (_machine == nullptr || !_wanted || _machine->Level() != 0 || money < _machine->m_PurchaseCost) return std::nullopt;
    return Tap(machines.zones[static_cast<size_t>(_zone)], _what);
  };
  if (auto g = buy(machines.fortune, kVault, Uses(LeftAlone::Vault), "the vault")) return g;
  if (auto g = buy(machines.fear, kBlade, Uses(LeftAlone::Guillotine) && bloodWanted, "the guillotine")) return g;
  // The truck pays back through prayers: for blood, or when much money is still to be made.
  const int cost = machines.faith != nullptr ? machines.faith->m_PurchaseCost : 0;
  const bool truckPays = bloodWanted || MoneyTarget(*m_Stage.core.rules) - money > 2 * cost;
  return buy(machines.faith, kTruck, Uses(LeftAlone::Truck) && truckPays, "the truck");
}

std::optional<AutoPlayer::Gesture> AutoPlayer::DecideWorshipper(const Minion& _m) {
  const int prayTicks = m_Stage.audience->PrayTicks();
  const GameManager& game = *m_Stage.core.game;
  const AudienceManager& audience = *m_Stage.audience;
  const ServantsScene& machines = m_Stage.servants;
  const ServantFear* fear = machines.fear;
  const bool vault = Uses(LeftAlone::Vault) && machines.fortune != nullptr && machines.fortune->Level() > 0;
  const bool truck = Uses(LeftAlone::Truck) && machines.faith != nullptr && machines.faith->Level() > 0;
  const bool blade = Uses(LeftAlone::Guillotine) && fear != nullptr && fear->Level() > 0;
  const bool bladeOpen = blade && !fear->IsFull() && fear->m_Interactable;
  const MinionType type = _m.GetMinionType();

  if (type == MinionType::Terminator) {
    // A robot is disarmed on the vault for a fee (the truck turns robots away, and the
    // guillotine would break its pool); without the vault the empty guillotine takes it.
    if (vault) return DropOn(_m, kVault, "a robot onto the vault");
    if (bladeOpen && fear->PoolCount() == 0) return DropOn(_m, kBlade, "a robot onto the guillotine");
    return std::nullopt;
  }
  if (type == MinionType::Obstacle) {
    if (bladeOpen) return DropOn(_m, kBlade, "a false worshipper to the guillotine");
    return std::nullopt;
  }
  // Under the flies a worshipper must be gone before its curse ends: a prayer (two ticks) only
  // when the payment or the blade still fits after it, with room for the player's own pace.
  const int slack = m_Kind == PlayerKind::Human ? 2 : 1;
  const int payTicks = machines.statues != nullptr ? std::max(1, machines.statues->GetFortuneBonus()) : 1;
  const bool hurry = _m.m_Cursed;
  const bool prayFits = !hurry || _m.m_ExpirationTicks > prayTicks + payTicks + slack;
  const bool mayPray = truck && !_m.CantPray() && prayFits;
  const int faith = game.FaithPoints();
  const int faithRate = truck ? game.GetFaithPerTick(machines.faith->Level()) : 0;
  // A prayer the faith points cannot pay yet is waited for when they come within a few ticks and
  // the altar has room to wait.
  const bool prayNow = mayPray && faith >= _m.Faith();
  const bool prayWait = mayPray && !prayNow && !hurry && audience.SlotsAvailable() > 0 && _m.Faith() - faith <= 3 * faithRate;

  const int missing = blade ? MissingBlood(fear, type) : 0;
  if (missing > 0) {
    // Prayers first while the worshippers of this kind at the altar cannot give all the blood
    // still missing as they are; then the guillotine.
    int potential = 0;
    for (int j = 0; j < audience.SlotCount(); ++j) {
      const Minion* other = audience.GetMinion(j);
      if (other != nullptr && other->GetMinionType() == type &&
          (other->State() == MinionState::Idle || other->State() == MinionState::Pray)) {
        potential += other->Fear();
      }
    }
    if (mayPray && potential < missing) {
      if (prayNow) return DropOn(_m, kTruck, "a worshipper to pray");
      // Without a round to bring more of them, the worshippers at hand wait for their prayers.
      const SeerContractor* seer = m_Stage.seer.seer;
      const bool noMore = seer == nullptr || m_Stage.core.rules->m_StageData.m_CantPurchaseMinions ||
                          game.Money() < seer->m_FuelRechargeCost;
      if (prayWait || (noMore && !hurry)) return std::nullopt;
    }
    if (bladeOpen) return DropOn(_m, kBlade, "a worshipper to the guillotine");
    return std::nullopt;
  }
  // Money: as faithful as the truck allows, then the vault.
  if (prayNow) return DropOn(_m, kTruck, "a worshipper to pray");
  if (prayWait) return std::nullopt;
  if (vault) return DropOn(_m, kVault, "a worshipper to the vault");
  return std::nullopt;
}

std::optional<AutoPlayer::Gesture> AutoPlayer::DecideKinds() {
  const SeerParts& seer = m_Stage.seer;
  const StageData& data = m_Stage.core.rules->m_StageData;
  const SeerContractor* contractor = seer.seer;
  const ServantFear* fear = m_Stage.servants.fear;
  if (contractor == nullptr || data.m_BlockCharacterSelection || contractor->State() != SeerContractor::AnimState::Waiting ||
      !Uses(LeftAlone::Guillotine) || fear == nullptr || fear->Level() < 0) {
    return std::nullopt;
  }
  const AudienceManager& audience = *m_Stage.audience;
  const int perMinion = 1 + std::max(0, Uses(LeftAlone::Truck) && m_Stage.servants.faith != nullptr
                                            ? m_Stage.servants.faith->Level() : 0);
  // Worshippers still to summon per wanted kind: the blood missing, less what the altar holds.
  std::array<int, kSummonableMinionTypes> wanted{};
  for (int k = 0; k < kSummonableMinionTypes; ++k) {
    const MinionType type = static_cast<MinionType>(k);
    const int missing = MissingBlood(fear, type);
    if (missing <= 0 || !data.m_AvailableMinionsInStage[static_cast<size_t>(k)]) continue;
    int have = 0;
    for (int i = 0; i < audience.SlotCount(); ++i) {
      const Minion* m = audience.GetMinion(i);
      if (OnAltar(m) && m->GetMinionType() == type) have += 1;
    }
    wanted[static_cast<size_t>(k)] = std::max(0, (missing + perMinion - 1) / perMinion - have);
  }
  // Slots already on a wanted kind keep it; the others turn to the kind most wanted.
  std::array<int, kSummonableMinionTypes> left = wanted;
  std::array<bool, 4> keep{};
  for (int s = 0; s < 4; ++s) {
    const int k = static_cast<int>(contractor->m_SlotToSearch[static_cast<size_t>(s)]);
    if (k >= 0 && k < kSummonableMinionTypes && left[static_cast<size_t>(k)] > 0) {
      keep[static_cast<size_t>(s)] = true;
      left[static_cast<size_t>(k)] -= 1;
    }
  }
  const int money = m_Stage.core.game->Money();
  const int price = data.m_CantPurchaseMinions ? 0 : contractor->m_FuelRechargeCost;
  for (int s = 0; s < 4; ++s) {
    if (keep[static_cast<size_t>(s)]) continue;
    const auto most = std::max_element(left.begin(), left.end());
    if (*most <= 0) return std::nullopt;
    const int kind = static_cast<int>(most - left.begin());
    const int cost = audience.GetSummonCost(kind);
    if (money < cost + price) return std::nullopt;
    const Monitor* monitor = seer.monitors[static_cast<size_t>(s)];
    if (monitor == nullptr || monitor->m_MonitorBtn == nullptr) return std::nullopt;
    auto g = Tap(monitor->m_MonitorBtn->GetNode(), "a slot monitor");
    if (g) {
      m_KindSlot = s;
      m_KindWanted = kind;
    }
    return g;
  }
  return std::nullopt;
}

int AutoPlayer::RoundCoins(int _cap) const {
  const SeerContractor* contractor = m_Stage.seer.seer;
  const GameManager& game = *m_Stage.core.game;
  if (contractor == nullptr) return 0;
  // The faith points the round's prayers can use: those held and those coming meanwhile.
  const int truck = m_Stage.servants.faith != nullptr ? m_Stage.servants.faith->Level() : 0;
  const int faithRate = _cap > 0 ? game.GetFaithPerTick(std::max(truck, 1)) : 0;
  int faith = game.FaithPoints() + faithRate * kRoundTicks;
  int coins = 0;
  for (MinionType kind : contractor->m_SlotToSearch) {
    const MinionData& kindData = m_Stage.audience->GetBaseData(kind);
    if (kindData.m_GoldPerLvl.empty()) continue;
    int level = 0;
    while (level < _cap && level < static_cast<int>(kindData.m_PrayTime.size()) &&
           faith >= kindData.m_PrayTime[static_cast<size_t>(level)]) {
      faith -= kindData.m_PrayTime[static_cast<size_t>(level)];
      ++level;
    }
    coins += kindData.m_GoldPerLvl[static_cast<size_t>(std::min<int>(level, static_cast<int>(kindData.m_GoldPerLvl.size()) - 1))];
  }
  return coins;
}

std::optional<AutoPlayer::Gesture> AutoPlayer::DecideRound() {
  const SeerParts& seer = m_Stage.seer;
  const StageData& data = m_Stage.core.rules->m_StageData;
  const SeerContractor* contractor = seer.seer;
  if (contractor == nullptr || contractor->State() != SeerContractor::AnimState::Waiting || data.m_CantPurchaseMinions ||
      m_Stage.audience->SlotsAvailable() < 2 || seer.dispenser == nullptr) {
    return std::nullopt;
  }
  const GameManager& game = *m_Stage.core.game;
  const int money = game.Money();
  if (money < contractor->m_FuelRechargeCost) return std::nullopt;
  bool bloodWanted = false;
  for (const StageData::Requirement& r : m_Stage.core.rules->m_StageRequirements) {
    if (r.m_ReqType != RequirementType::Money && !r.m_Completed) bloodWanted = true;
  }
  // For money alone a round is bought when its four worshippers, prayed as far as the truck
  // allows, bring more through the vault than it costs, and the vault's income alone would not
  // close the gap meanwhile.
  const int rate = game.GetFortunePerTick(m_Stage.servants.fortune != nullptr ? m_Stage.servants.fortune->Level() : 0);
  const bool moneyShort = MoneyTarget(*m_Stage.core.rules) - money > rate * kRoundTicks;
  const bool vault = Uses(LeftAlone::Vault) && m_Stage.servants.fortune != nullptr && m_Stage.servants.fortune->Level() >= 0;
  const int cap = Uses(LeftAlone::Truck) && m_Stage.servants.faith != nullptr ? std::max(0, m_Stage.servants.faith->Level()) : 0;
  const int coins = RoundCoins(cap);
  const bool pays = vault && coins > contractor->m_FuelRechargeCost;
  if (!bloodWanted && !(moneyShort && pays)) return std::nullopt;
  auto g = Tap(seer.dispenser->GetNode(), "the dispenser");
  if (g) g->round = 1;
  return g;
}

std::optional<AutoPlayer::Gesture> AutoPlayer::DecideStatues() {
  const StageData& data = m_Stage.core.rules->m_StageData;
  const ServantsScene& machines = m_Stage.servants;
  if (data.m_BlockStatueUpgrade || !Uses(LeftAlone::Statues) || machines.statues == nullptr) return std::nullopt;
  const GameManager& game = *m_Stage.core.game;
  const int money = game.Money();
  const int short_ = std::max(0, MoneyTarget(*m_Stage.core.rules) - money);
  // Money kept for the next round, when rounds are sold.
  const int reserve = data.m_CantPurchaseMinions || m_Stage.seer.seer == nullptr ? 0 : m_Stage.seer.seer->m_FuelRechargeCost;
  const auto affordable = [&](int _servant, const Servant* _machine, bool _used) {
    const Statue* statue = machines.statues->GetStatue(_servant);
    const int cost = machines.statues->GetPurchaseCost(_servant);
    return _used && _machine != nullptr && statue != nullptr && !statue->IsMaxLevel() && _machine->Level() > 0 &&
           cost > 0 && money >= cost;
  };
  const auto tap = [&](int _servant, const char* _what) -> std::optional<Gesture> {
    auto g = Tap(machines.statueButtons[static_cast<size_t>(_servant)], _what);
    if (g) g->statue = 1;
    return g;
  };
  // The truck's statue lets every worshipper pray one level higher: worth it while much money is
  // still to be made.
  const int truckCost = machines.statues->GetPurchaseCost(kTruck);
  const bool roundsPay = reserve > 0 && machines.faith != nullptr && RoundCoins(machines.faith->Level() + 1) > reserve;
  bool bloodWanted = false;
  for (const StageData::Requirement& r : m_Stage.core.rules->m_StageRequirements) {
    if (r.m_ReqType != RequirementType::Money && !r.m_Completed) bloodWanted = true;
  }
  if (affordable(kTruck, machines.faith, Uses(LeftAlone::Truck)) && money >= truckCost + reserve && short_ > truckCost &&
      (roundsPay || bloodWanted)) {
    return tap(kTruck, "the truck's statue");
  }
  // The vault's statue: more income a tick and faster payments, worth it when the money target
  // comes sooner with the upgrade paid than without.
  const int vaultCost = machines.statues->GetPurchaseCost(kVault);
  if (affordable(kVault, machines.fortune, Uses(LeftAlone::Vault)) && short_ > 0) {
    const int level = machines.fortune->Level();
    const double rate = game.GetFortunePerTick(level);
    const double faster = game.GetFortunePerTick(level + 1);
    const double without = short_ / std::max(rate, 1.0);
    const double with = (short_ + vaultCost) / std::max(faster, 1.0);
    if (faster > rate && with < without) return tap(kVault, "the vault's statue");
  }
  // The guillotine's statue widens the pool while more blood is missing than it holds.
  const ServantFear* fear = machines.fear;
  if (affordable(kBlade, fear, Uses(LeftAlone::Guillotine)) && fear->PoolCount() == 0) {
    int missing = 0;
    for (int k = 0; k < kSummonableMinionTypes; ++k) missing += MissingBlood(fear, static_cast<MinionType>(k));
    const int cost = machines.statues->GetPurchaseCost(kBlade);
    if (missing > fear->Capacity() && money >= cost + reserve) return tap(kBlade, "the guillotine's statue");
  }
  return std::nullopt;
}

}  // namespace df
