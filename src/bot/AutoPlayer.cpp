#include "bot/AutoPlayer.h"

#include <algorithm>

#include "audience/AudienceManager.h"
#include "audience/Minion.h"
#include "core/GameManager.h"
#include "core/StageManager.h"
#include "frontend/StageButton.h"
#include "frontend/UIPopup_Results.h"
#include "platform/render/Image.h"
#include "platform/ui/Canvas.h"
#include "presentation/Dimmer.h"
#include "presentation/Popup.h"
#include "text/TutorialController.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/Node.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "presentation/ImageAnim.h"
#include "servants/ServantFaith.h"
#include "servants/ServantFear.h"
#include "servants/ServantFortune.h"
#include "servants/Statue.h"
#include "servants/StatuesManager.h"
#include "summoning/SearchMonitor.h"
#include "summoning/SeerContractor.h"

namespace df {

namespace {

/// The bot's finger: the device's first touch.
constexpr int kFinger = 1;

bool Usable(const Node* _node) {
  if (_node == nullptr || !_node->ActiveInHierarchy()) return false;
  const Button* button = _node->Get<Button>();
  return button == nullptr || button->IsInteractable();
}

/// The working requirement of _type that still wants blood, or nullptr.
const StageData::Requirement* OpenBlood(const StageManager& _rules, RequirementType _type) {
  for (const StageData::Requirement& r : _rules.m_StageRequirements) {
    if (r.m_ReqType == _type) return r.m_Completed ? nullptr : &r;
  }
  return nullptr;
}

int MoneyTarget(const StageManager& _rules) {
  for (const StageData::Requirement& r : _rules.m_StageRequirements) {
    if (r.m_ReqType == RequirementType::Money) return r.m_Value;
  }
  return 0;
}

bool NeedsBlood(const StageManager& _rules) {
  for (const StageData::Requirement& r : _rules.m_StageRequirements) {
    if (r.m_ReqType != RequirementType::Money && !r.m_Completed) return true;
  }
  return false;
}

}  // namespace

void AutoPlayer::Awake() {
  if (s_Instance == nullptr) s_Instance = this;
}

void AutoPlayer::OnDestroy() {
  if (s_Instance == this) s_Instance = nullptr;
}

void AutoPlayer::Update() {
  if (!m_Pending.empty()) {
    Input::PushPointer(m_Pending.front());
    m_Pending.pop_front();
    if (m_Pending.empty()) m_Rest = m_RestFrames;
    return;
  }
  if (m_Rest > 0) {
    --m_Rest;
    return;
  }
  const GameManager* game = m_Stage.core.game;
  if (game != nullptr && game->OnGame()) {
    m_Screen = -1;
    Decide();
    return;
  }
  if (m_HasGame) DecideScreens();
}

bool AutoPlayer::Settled(int _which) {
  if (m_Screen != _which) {
    m_Screen = _which;
    m_ScreenFrames = 0;
  }
  return ++m_ScreenFrames >= m_SettleFrames;
}

bool AutoPlayer::DecideScreens() {
  // The tutorial's pages, while its dimmer catches the taps (not during its fades).
  const TutorialController* tutorial = m_Game.tutorial;
  if (tutorial != nullptr && tutorial->m_Page >= 0 && tutorial->m_Dimmer != nullptr &&
      tutorial->m_Dimmer->m_Image != nullptr && tutorial->m_Dimmer->m_Image->m_RaycastTarget &&
      tutorial->m_Dimmer->GetNode()->ActiveInHierarchy()) {
    return Settled(0) && QueueTap(tutorial->m_Dimmer->GetNode(), "the tutorial's page");
  }
  // The briefing: its start button.
  if (m_Game.briefing.popup != nullptr && m_Game.briefing.popup->m_CurrentlyOpen) {
    return Settled(1) && m_Game.briefing.start != nullptr &&
           QueueTap(m_Game.briefing.start->GetNode(), "the briefing's start");
  }
  // The results: the next stage after a victory, else the map.
  const ResultsParts& results = m_Game.results;
  if (results.popup != nullptr && results.popup->m_CurrentlyOpen) {
    if (m_StayOnResults || !Settled(2)) return false;
    if (!m_ResultsSeen) {
      m_ResultsSeen = true;
      ++m_StagesPassed;
    }
    // Content 0 is the victory (next stage, or the map after the last one), 1 the defeat.
    if (results.popup->m_CurContent == 0) {
      if (results.next != nullptr && QueueTap(results.next->GetNode(), "the next stage")) return true;
      return results.mapVictory != nullptr && QueueTap(results.mapVictory->GetNode(), "the map");
    }
    return results.mapDefeat != nullptr && QueueTap(results.mapDefeat->GetNode(), "the map");
  }
  m_ResultsSeen = false;
  // The first run's screen: its start button.
  if (m_Game.screens.firstGameBtn != nullptr && m_Game.screens.firstRun != nullptr &&
      m_Game.screens.firstRun->ActiveInHierarchy() && Usable(m_Game.screens.firstGameBtn->GetNode())) {
    return Settled(4) && QueueTap(m_Game.screens.firstGameBtn->GetNode(), "the first run's start");
  }
  // The map: the next stage's button (the one with the marker), else the last one open.
  if (m_Game.map.canvas != nullptr && m_Game.map.canvas->IsEnabled()) {
    if (!Settled(3)) return false;
    const StageButton* next = nullptr;
    for (const StageButton* button : m_Game.map.stageButtons) {
      if (button == nullptr || !button->IsInteractable()) continue;
      next = button;
      if (button->m_MedalIcon == nullptr || !button->m_MedalIcon->IsEnabled()) break;  // not won yet
    }
    if (next == nullptr) return false;
    // A button off the screen is brought nearer first.
    Vector2 at;
    if (!EventSystem::ScreenPointOf(next->GetNode(), at)) return false;
    // Another world's column: the side arrow towards it.
    const float width = static_cast<float>(Screen::Width());
    if (at.x < 0.0f || at.x > width) {
      return QueueTap(at.x > width ? m_Game.map.arrowRight : m_Game.map.arrowLeft, "the map's side arrow");
    }
    const float height = static_cast<float>(Screen::Height());
    const float margin = height * 0.15f;
    if (at.y < margin || at.y > height - margin) {
      const float middle = height * 0.5f;
      const float shift = std::clamp(middle - at.y, -height * 0.3f, height * 0.3f);
      return QueueDragPoints({at.x, middle - shift * 0.5f}, {at.x, middle + shift * 0.5f}, "the map's column");
    }
    m_MapLabel = "stage " + std::to_string(next->m_WorldID + 1) + "." + std::to_string(next->m_StageID + 1) + " on the map";
    return QueueTap(next->GetNode(), m_MapLabel.c_str());
  }
  m_Screen = -1;
  return false;
}

bool AutoPlayer::QueueTap(const Node* _node, const char* _what) {
  Vector2 p;
  if (!Usable(_node) || !EventSystem::ScreenPointOf(_node, p)) return false;
  m_Pending.push_back({PointerEvent::Type::Down, kFinger, p});
  m_Pending.push_back({PointerEvent::Type::Up, kFinger, p});
  ++m_Gestures;
  m_LastGesture = std::string("tap ") + _what + " at " + std::to_string(static_cast<int>(p.x)) + "," +
                  std::to_string(static_cast<int>(p.y));
  return true;
}

bool AutoPlayer::QueueDrag(const Node* _from, const Node* _to, const char* _what) {
  Vector2 a;
  Vector2 b;
  if (_from == nullptr || _to == nullptr || !EventSystem::ScreenPointOf(_from, a) || !EventSystem::ScreenPointOf(_to, b)) {
    return false;
  }
  return QueueDragPoints(a, b, _what);
}

bool AutoPlayer::QueueDragPoints(Vector2 _from, Vector2 _to, const char* _what) {
  const Vector2 a = _from;
  const Vector2 b = _to;
  m_Pending.push_back({PointerEvent::Type::Down, kFinger, a});
  const int moves = std::max(1, m_DragMoves);
  for (int i = 1; i <= moves; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(moves);
    m_Pending.push_back({PointerEvent::Type::Move, kFinger, a + (b - a) * t});
  }
  m_Pending.push_back({PointerEvent::Type::Up, kFinger, b});
  ++m_Gestures;
  m_LastGesture = std::string("drag ") + _what;
  return true;
}

bool AutoPlayer::Decide() {
  const GameManager& game = *m_Stage.core.game;
  const StageManager& rules = *m_Stage.core.rules;
  AudienceManager& audience = *m_Stage.audience;
  ServantsScene& machines = m_Stage.servants;
  SeerParts& seer = m_Stage.seer;
  const StageData& data = rules.m_StageData;
  const int money = game.Money();
  const int target = MoneyTarget(rules);
  const bool bloodWanted = NeedsBlood(rules);

  // 1. A found soul comes down to a free place on the altar.
  if (audience.SlotsAvailable() > 0) {
    for (SearchMonitor* screen : seer.screens) {
      if (screen == nullptr) continue;
      const SearchState s = screen->State();
      if ((s == SearchState::Found || s == SearchState::GoingAway) && screen->m_SearchBtn != nullptr &&
          QueueTap(screen->m_SearchBtn->GetNode(), "a found soul")) {
        return true;
      }
    }
  }

  // 2. A worshipper turned to stone is tapped free.
  for (int i = 0; i < audience.SlotCount(); ++i) {
    Minion* m = audience.GetMinion(i);
    if (m != nullptr && m->State() == MinionState::Petrified && m->m_VisualAnim != nullptr &&
        QueueTap(m->m_VisualAnim->GetNode(), "a stone worshipper")) {
      return true;
    }
  }

  // 3. The machines a stage needs are bought as soon as they can be paid.
  const auto buy = [&](Servant* _machine, int _zone, bool _wanted, const char* _what) {
    return _machine != nullptr && _wanted && _machine->Level() == 0 && money >= _machine->m_PurchaseCost &&
           QueueTap(machines.zones[static_cast<size_t>(_zone)], _what);
  };
  if (buy(machines.fortune, ServantIds::kFortune, true, "the vault")) return true;
  if (buy(machines.fear, ServantIds::kFear, bloodWanted, "the guillotine")) return true;
  // The truck only pays back through prayers, which the blood wants; money alone is quicker
  // without it.
  if (buy(machines.faith, ServantIds::kFaith, bloodWanted && money >= target + machines.faith->m_PurchaseCost, "the truck")) {
    return true;
  }

  // 4. Worshippers at rest go to work.
  int idle = 0;
  bool sacrificeLeft = false;
  for (int i = 0; i < audience.SlotCount(); ++i) {
    Minion* m = audience.GetMinion(i);
    if (m == nullptr || m->State() != MinionState::Idle || m->m_VisualAnim == nullptr) continue;
    ++idle;
    const Node* body = m->m_VisualAnim->GetNode();
    const MinionType type = m->GetMinionType();
    if (type == MinionType::Terminator) {
      // A robot is disarmed on the vault for a fee in money (the truck turns robots away today,
      // and the guillotine would break its pool).
      const int zone = ServantIds::kFortune;
      if (QueueDrag(body, machines.zones[static_cast<size_t>(zone)], "a robot onto a machine")) return true;
      continue;
    }
    if (type == MinionType::Obstacle) {
      if (machines.fear->Level() > 0 && !machines.fear->IsFull() && machines.fear->m_Interactable &&
          QueueDrag(body, machines.zones[ServantIds::kFear], "a false worshipper to the guillotine")) {
        return true;
      }
      continue;
    }
    const StageData::Requirement* blood = OpenBlood(rules, BloodRequirementOf(type));
    const bool canPray = machines.faith->Level() > 0 && !m->CantPray() && game.FaithPoints() >= m->Faith();
    if (blood != nullptr && machines.fear->Level() > 0) {
      // Blood still wanted. When the worshippers of this kind on the altar cannot give it all as
      // they are, prayers first (waiting for the faith points if need be); then the guillotine.
      const int missing = blood->m_Value - blood->CurValue();
      int potential = 0;
      for (int j = 0; j < audience.SlotCount(); ++j) {
        const Minion* other = audience.GetMinion(j);
        if (other != nullptr && other->GetMinionType() == type &&
            (other->State() == MinionState::Idle || other->State() == MinionState::Pray)) {
          potential += other->Fear();
        }
      }
      const bool mayPray = machines.faith->Level() > 0 && !m->CantPray();
      if (mayPray && potential < missing) {
        if (game.FaithPoints() >= m->Faith() && QueueDrag(body, machines.zones[ServantIds::kFaith], "a worshipper to pray")) {
          return true;
        }
        if (m_Stage.seer.seer == nullptr || data.m_CantPurchaseMinions || money < m_Stage.seer.seer->m_FuelRechargeCost) {
          continue;  // waits for its prayer
        }
      }
      sacrificeLeft = true;
      if (!machines.fear->IsFull() && machines.fear->m_Interactable &&
          QueueDrag(body, machines.zones[ServantIds::kFear], "a worshipper to the guillotine")) {
        return true;
      }
      continue;
    }
    if (canPray && QueueDrag(body, machines.zones[ServantIds::kFaith], "a worshipper to pray")) return true;
    if (machines.fortune->Level() > 0 &&
        QueueDrag(body, machines.zones[ServantIds::kFortune], "a worshipper to the vault")) {
      return true;
    }
  }

  // 5. The blade falls once the pool is full or nothing more is coming for it.
  if (machines.fear != nullptr && machines.fear->m_Interactable && machines.fear->PoolCount() > 0 &&
      (machines.fear->IsFull() || !sacrificeLeft)) {
    for (Node* button : machines.meterButtons) {
      if (QueueTap(button, "the sacrifice meter")) return true;
    }
  }

  // 6. A new search round when the altar has room and the money can spare it.
  SeerContractor* contractor = seer.seer;
  if (contractor != nullptr && contractor->State() == SeerContractor::AnimState::Waiting && !data.m_CantPurchaseMinions &&
      audience.SlotsAvailable() >= 2) {
    const int price = contractor->m_FuelRechargeCost;
    // Worshippers are bought for their blood; for money alone a round costs more than it pays.
    const bool spare = money >= price && bloodWanted && idle < 3;
    if (spare && seer.dispenser != nullptr && QueueTap(seer.dispenser->GetNode(), "the dispenser")) return true;
  }

  // 7. Statues. The vault's statue raises its coins a tick: worth it when the money target comes
  // sooner with the upgrade paid than without. The guillotine's statue widens the pool while
  // blood is wanted and the money can spare it.
  if (!data.m_BlockStatueUpgrade && machines.statues != nullptr) {
    const Statue* vault = machines.statues->GetStatue(ServantIds::kFortune);
    const int cost = machines.statues->GetPurchaseCost(ServantIds::kFortune);
    const int level = machines.fortune->Level();
    if (vault != nullptr && !vault->IsMaxLevel() && level > 0 && cost > 0 && money >= cost && target > money) {
      const double rate = game.GetFortunePerTick(level);
      const double faster = game.GetFortunePerTick(level + 1);
      const double without = (target - money) / std::max(rate, 1.0);
      const double with = (target - money + cost) / std::max(faster, 1.0);
      if (faster > rate && with < without && QueueTap(machines.statueButtons[ServantIds::kFortune], "the vault's statue")) {
        return true;
      }
    }
    const Statue* blade = machines.statues->GetStatue(ServantIds::kFear);
    const int bladeCost = machines.statues->GetPurchaseCost(ServantIds::kFear);
    if (blade != nullptr && !blade->IsMaxLevel() && machines.fear->Level() > 0 && bloodWanted && bladeCost > 0 &&
        money >= bladeCost + std::max(0, target - money) && machines.fear->PoolCount() == 0 &&
        QueueTap(machines.statueButtons[ServantIds::kFear], "the guillotine's statue")) {
      return true;
    }
  }
  return false;
}

}  // namespace df
