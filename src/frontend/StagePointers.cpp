#include "frontend/StagePointers.h"

#include <algorithm>
#include <cmath>

#include "audience/AudienceManager.h"
#include "audience/Minion.h"
#include "core/GameManager.h"
#include "core/StageControl.h"
#include "core/StageData.h"
#include "core/StageManager.h"
#include "platform/render/Text.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "plagues/PlagueDarkness.h"
#include "presentation/ImageAnim.h"
#include "presentation/Popup.h"
#include "servants/Servant.h"
#include "servants/ServantFear.h"
#include "servants/Statue.h"
#include "servants/StatuesManager.h"
#include "summoning/Monitor.h"
#include "summoning/SearchBoost.h"
#include "summoning/SearchMonitor.h"
#include "summoning/MinionSlider.h"
#include "summoning/SeerContractor.h"
#include "summoning/UIPopup_ContractorPopup.h"
#include "text/LanguageManager.h"
#include "text/TeachingProgress.h"
#include "text/TextKeys.h"

namespace df {

namespace {

using Lesson = StagePointers::Lesson;

static_assert(static_cast<int>(Lesson::Plague) == kPointerLines, "one line of the text table per lesson");

constexpr std::array<const char*, static_cast<size_t>(Lesson::MAX)> kWords = {
    "soul", "vault", "truck", "guillotine", "meter", "statue", "kindicon", "kindsummon", "boost", "plague"};

/// Which lesson shows first when several could: what will not wait (a plague's prey, a soul that
/// goes away, blood in the meter, the open popup, a running boost) before what always can.
constexpr std::array<Lesson, static_cast<size_t>(Lesson::MAX)> kPriority = {
    Lesson::Plague, Lesson::Soul,       Lesson::Meter,  Lesson::KindSummon, Lesson::Boost,
    Lesson::Vault,  Lesson::Guillotine, Lesson::Truck,  Lesson::Statue,     Lesson::KindIcon};

bool Found(const SearchMonitor* _screen) {
  return _screen != nullptr && (_screen->State() == SearchState::Found || _screen->State() == SearchState::GoingAway);
}

bool Active(const Node* _node) { return _node != nullptr && _node->ActiveInHierarchy(); }

/// A worshipper's figure (its slot's node stands at its feet).
Node* Body(const Minion* _minion) {
  if (_minion == nullptr) return nullptr;
  return _minion->m_VisualAnim != nullptr ? _minion->m_VisualAnim->GetNode() : _minion->GetNode();
}

}  // namespace

// --- the table ---------------------------------------------------------------------------------

std::string StagePointers::Word(Lesson _lesson, PlagueType _plague) {
  if (_lesson == Lesson::MAX) return {};
  std::string word = kWords[static_cast<size_t>(_lesson)];
  if (_lesson == Lesson::Plague) word += std::to_string(static_cast<int>(_plague));
  return word;
}

bool StagePointers::Needs(const StageData& _data, Lesson _lesson, PlagueType _plague) {
  const bool searches = _data.m_InitFreeMinions || !_data.m_CantPurchaseMinions;
  const bool choosing = !_data.m_BlockCharacterSelection && !_data.m_CantPurchaseMinions;
  switch (_lesson) {
    case Lesson::Soul: return searches;
    case Lesson::Vault: return _data.m_ServantFortuneLvl >= 0;
    case Lesson::Truck: return _data.m_ServantFaithLvl >= 0;
    case Lesson::Guillotine:
    case Lesson::Meter: return _data.m_ServantFearLvl >= 0;
    case Lesson::Statue: return !_data.m_BlockStatueUpgrade;
    case Lesson::KindIcon:
    case Lesson::KindSummon: return choosing;
    case Lesson::Boost: return _data.m_EnableSearchBoost && searches;
    case Lesson::Plague: return _plague != PlagueType::MAX && _data.m_Plague == _plague;
    case Lesson::MAX: break;
  }
  return false;
}

std::pair<int, int> StagePointers::FirstStageOf(const StageControl& _table, Lesson _lesson, PlagueType _plague) {
  for (size_t w = 0; w < _table.m_StageWorlds.size(); ++w) {
    const auto& stages = _table.m_StageWorlds[w].m_Stages;
    for (size_t s = 0; s < stages.size(); ++s) {
      if (Needs(stages[s], _lesson, _plague)) return {static_cast<int>(w), static_cast<int>(s)};
    }
  }
  return {-1, -1};
}

std::vector<Lesson> StagePointers::LessonsOf(const StageControl& _table, int _world, int _stage) {
  std::vector<Lesson> lessons;
  if (_world < 0 || _stage < 0 || static_cast<size_t>(_world) >= _table.m_StageWorlds.size()) return lessons;
  const auto& stages = _table.m_StageWorlds[static_cast<size_t>(_world)].m_Stages;
  if (static_cast<size_t>(_stage) >= stages.size()) return lessons;
  const StageData& data = stages[static_cast<size_t>(_stage)];
  for (int i = 0; i < static_cast<int>(Lesson::MAX); ++i) {
    const auto lesson = static_cast<Lesson>(i);
    if (!Needs(data, lesson, data.m_Plague)) continue;
    const auto [w, s] = FirstStageOf(_table, lesson, data.m_Plague);
    if (w >= 0 && (w < _world || (w == _world && s <= _stage))) lessons.push_back(lesson);
  }
  return lessons;
}

bool StagePointers::InfoOnly(PlagueType _plague) {
  switch (_plague) {
    case PlagueType::TheFlies:
    case PlagueType::FalseProphet:
    case PlagueType::SodomNGomorrah:
    case PlagueType::Darkness: return false;
    default: return true;
  }
}

// --- the frame ---------------------------------------------------------------------------------

void StagePointers::Start() { HideAll(); }

void StagePointers::SetUpStage() {
  HideAll();
  m_StageLessons.clear();
  m_Plague = PlagueType::MAX;
  const StageManager* rules = StageManager::Instance();
  const StageControl* table = StageControl::Instance();
  if (rules == nullptr || table == nullptr) return;
  const StageData& data = rules->m_StageData;
  m_Plague = data.m_Plague;
  for (Lesson lesson : LessonsOf(*table, data.m_WorldID, data.m_ID)) {
    if (!Taught(lesson)) m_StageLessons.push_back(lesson);
  }
  // The lines are read once here: a frame in play asks the heap for nothing.
  const LanguageManager* language = LanguageManager::Instance();
  size_t longest = 0;
  for (size_t i = 0; i < m_Lines.size(); ++i) {
    const auto lesson = static_cast<Lesson>(i);
    const TextRef ref = lesson == Lesson::Plague ? TextRef{TextKey::PointerPlague, static_cast<int>(m_Plague)}
                                                 : TextRef{TextKey::PointerLine, static_cast<int>(lesson)};
    const bool used = std::find(m_StageLessons.begin(), m_StageLessons.end(), lesson) != m_StageLessons.end();
    m_Lines[i] = used && language != nullptr && (lesson != Lesson::Plague || m_Plague != PlagueType::MAX) ? language->GetText(ref) : std::string();
    longest = std::max(longest, m_Lines[i].size());
  }
  if (m_Line != nullptr) m_Line->m_Text.reserve(longest);
  m_Sacrifices = m_SacrificesSeen = 0;
  m_BoostPresses = m_BoostPressesSeen = 0;
  m_Summons = m_SummonsSeen = 0;
  TakeSnapshot();
  m_Was = m_Now;
}

void StagePointers::Update() {
  const GameManager* game = GameManager::Instance();
  if (game == nullptr) return;
  // A new set-up (a new run number) reads its lessons afresh; the subscriptions are made once.
  if (!m_HasStage || m_SetUpRun != static_cast<uint8_t>(game->m_SessionID)) {
    if (!m_HasStage) {
      if (m_Fear != nullptr) m_Fear->OnSacrificeTrigger.Add([this](bool) { ++m_Sacrifices; }, this);
      if (m_BoostButton != nullptr) m_BoostButton->onClick.Add([this] { ++m_BoostPresses; }, this);
      if (m_SummonButton != nullptr) m_SummonButton->onClick.Add([this] { ++m_Summons; }, this);
    }
    m_HasStage = true;
    m_SetUpRun = static_cast<uint8_t>(game->m_SessionID);
    SetUpStage();
  }
  if (!game->OnGame() || m_StageLessons.empty()) {
    HideAll();
    return;
  }
  TakeSnapshot();
  // Whatever the player did teaches its lesson, shown or not.
  std::array<Lesson, static_cast<size_t>(Lesson::MAX)> done{};
  size_t doneCount = 0;
  for (Lesson lesson : m_StageLessons) {
    if (DoneNow(lesson)) done[doneCount++] = lesson;
  }
  if (m_Shown == Lesson::Plague && InfoOnly(m_Plague)) {
    m_ShownSeconds += Time::DeltaTime();
    if (m_ShownSeconds >= m_InfoSeconds && std::find(done.begin(), done.begin() + doneCount, Lesson::Plague) == done.begin() + doneCount)
      done[doneCount++] = Lesson::Plague;
  }
  for (size_t i = 0; i < doneCount; ++i) Teach(done[i]);
  m_SacrificesSeen = m_Sacrifices;
  m_BoostPressesSeen = m_BoostPresses;
  m_SummonsSeen = m_Summons;
  m_Was = m_Now;

  // The pause covers the stage: nothing points through it.
  if (Time::Scale() <= 0.0f) {
    HideAll();
    return;
  }
  for (Lesson lesson : kPriority) {
    if (std::find(m_StageLessons.begin(), m_StageLessons.end(), lesson) == m_StageLessons.end()) continue;
    const Aim aim = AimOf(lesson);
    if (aim.at == nullptr) continue;
    Show(lesson, aim);
    return;
  }
  HideAll();
}

// --- what the stage shows ----------------------------------------------------------------------

void StagePointers::TakeSnapshot() {
  Snapshot& now = m_Now;
  now.occupied = 0;
  now.obstacles = 0;
  now.states.clear();
  now.cursed.clear();
  if (m_Audience != nullptr) {
    now.selected = m_Audience->MinionSelected();
    for (int i = 0; i < m_Audience->SlotCount(); ++i) {
      const Minion* minion = m_Audience->GetMinion(i);
      const MinionState state = minion != nullptr ? minion->State() : MinionState::Away;
      now.states.push_back(state);
      now.cursed.push_back(minion != nullptr && minion->m_Cursed);
      if (state != MinionState::Away) ++now.occupied;
      if (state != MinionState::Away && minion->GetMinionType() == MinionType::Obstacle) ++now.obstacles;
    }
  }
  now.pool = m_Fear != nullptr ? m_Fear->PoolCount() : 0;
  now.statueLevels = 0;
  if (m_Statues != nullptr) {
    for (int i = 0; i < 3; ++i) {
      if (const Statue* statue = m_Statues->GetStatue(i)) now.statueLevels += statue->GetLevel();
    }
  }
  now.popupOpen = m_ContractorPopup != nullptr && m_ContractorPopup->m_CurrentlyOpen;
  for (size_t i = 0; i < 4; ++i) {
    now.screens[i] = m_Screens[i] != nullptr ? static_cast<int>(m_Screens[i]->State()) : -1;
  }
}

bool StagePointers::DoneNow(Lesson _lesson) const {
  const Snapshot& was = m_Was;
  const Snapshot& now = m_Now;
  const auto became = [&](MinionState _state) {
    for (size_t i = 0; i < now.states.size() && i < was.states.size(); ++i) {
      if (now.states[i] == _state && was.states[i] != _state && was.states[i] != MinionState::Away) return true;
    }
    return false;
  };
  switch (_lesson) {
    case Lesson::Soul:
      // A found soul's screen emptied as a worshipper came in: the soul was tapped.
      if (now.occupied <= was.occupied) return false;
      for (size_t i = 0; i < 4; ++i) {
        if ((was.screens[i] == static_cast<int>(SearchState::Found) || was.screens[i] == static_cast<int>(SearchState::GoingAway)) &&
            now.screens[i] == static_cast<int>(SearchState::Gone))
          return true;
      }
      return false;
    case Lesson::Vault: return became(MinionState::GiveMoney);
    case Lesson::Truck: return became(MinionState::Pray);
    case Lesson::Guillotine: return now.pool > was.pool;
    case Lesson::Meter: return m_Sacrifices > m_SacrificesSeen;
    case Lesson::Statue: return now.statueLevels > was.statueLevels;
    case Lesson::KindIcon: return now.popupOpen;
    case Lesson::KindSummon: return m_Summons > m_SummonsSeen;
    case Lesson::Boost: return m_BoostPresses > m_BoostPressesSeen;
    case Lesson::Plague:
      switch (m_Plague) {
        case PlagueType::TheFlies:
        case PlagueType::Darkness:
          // A cursed worshipper (or the darkness's prey) was picked up in time.
          if (now.selected < 0 || now.selected == was.selected) return false;
          if (m_Plague == PlagueType::Darkness) return m_Darkness != nullptr && now.selected == m_Darkness->m_MinionTarget;
          return static_cast<size_t>(now.selected) < now.cursed.size() && now.cursed[static_cast<size_t>(now.selected)];
        case PlagueType::SodomNGomorrah: {
          for (size_t i = 0; i < now.states.size() && i < was.states.size(); ++i) {
            if (was.states[i] == MinionState::Petrified && now.states[i] == MinionState::Idle) return true;
          }
          return false;
        }
        case PlagueType::FalseProphet: return now.obstacles < was.obstacles && now.pool > was.pool;
        default: return false;
      }
    case Lesson::MAX: break;
  }
  return false;
}

bool StagePointers::MachineWorks(int _servant) const {
  const Servant* servant = m_Servants[static_cast<size_t>(_servant)];
  return servant != nullptr && servant->m_Level > 0 && m_Zones[static_cast<size_t>(_servant)] != nullptr;
}

Node* StagePointers::IdleWorshipper(int _servant, bool _obstacle) const {
  if (m_Audience == nullptr || m_Audience->MinionSelected() >= 0) return nullptr;
  for (int i = 0; i < m_Audience->SlotCount(); ++i) {
    Minion* minion = m_Audience->GetMinion(i);
    if (minion == nullptr || minion->State() != MinionState::Idle || !Active(Body(minion))) continue;
    const bool obstacle = minion->GetMinionType() == MinionType::Obstacle;
    if (obstacle != _obstacle || minion->GetMinionType() == MinionType::Terminator) continue;
    if (_servant == ServantIds::kFaith && minion->CantPray()) continue;
    return Body(minion);
  }
  return nullptr;
}

StagePointers::Aim StagePointers::AimOf(Lesson _lesson) const {
  const bool popupOpen = m_ContractorPopup != nullptr && m_ContractorPopup->m_CurrentlyOpen;
  // Only the contractor's lesson points into its popup; the others wait until it is closed.
  if (popupOpen != (_lesson == Lesson::KindSummon)) return {};
  const auto drag = [this](int _servant) -> Aim {
    if (!MachineWorks(_servant)) return {};
    if (_servant == ServantIds::kFear && m_Fear != nullptr && m_Fear->IsFull()) return {};
    Node* worshipper = IdleWorshipper(_servant);
    return worshipper != nullptr ? Aim{worshipper, m_Zones[static_cast<size_t>(_servant)]} : Aim{};
  };
  switch (_lesson) {
    case Lesson::Soul:
      for (SearchMonitor* screen : m_Screens) {
        if (Found(screen) && Active(screen->GetNode()) && m_Audience != nullptr && m_Audience->SlotsAvailable() > 0)
          return {screen->GetNode(), nullptr};
      }
      return {};
    case Lesson::Vault: return drag(ServantIds::kFortune);
    case Lesson::Truck: return drag(ServantIds::kFaith);
    case Lesson::Guillotine: return drag(ServantIds::kFear);
    case Lesson::Meter:
      if (m_Fear == nullptr || m_Fear->PoolCount() == 0 || !Active(m_Meter)) return {};
      if (const Button* trigger = m_Meter->Get<Button>(); trigger != nullptr && !trigger->m_Interactable) return {};
      if (m_Audience != nullptr && m_Audience->MinionSelected() >= 0) return {};
      return {m_Meter, nullptr};
    case Lesson::Statue: {
      const GameManager* game = GameManager::Instance();
      if (m_Statues == nullptr || game == nullptr || (m_Audience != nullptr && m_Audience->MinionSelected() >= 0)) return {};
      for (int i = 0; i < 3; ++i) {
        const Statue* statue = m_Statues->GetStatue(i);
        Node* button = m_StatueButtons[static_cast<size_t>(i)];
        if (statue == nullptr || statue->IsMaxLevel() || !Active(button) || !MachineWorks(i)) continue;
        if (const Button* tap = button->Get<Button>(); tap != nullptr && !tap->m_Interactable) continue;
        if (game->CanAffordIt(m_Statues->GetPurchaseCost(i))) return {button, nullptr};
      }
      return {};
    }
    case Lesson::KindIcon:
      if (m_Seer == nullptr || m_Seer->State() != SeerContractor::AnimState::Waiting) return {};
      for (Monitor* monitor : m_Monitors) {
        if (monitor != nullptr && monitor->State() == MonitorState::Interactable && Active(monitor->GetNode()))
          return {monitor->GetNode(), nullptr};
      }
      return {};
    case Lesson::KindSummon: {
      if (m_SummonButton != nullptr && m_SummonButton->m_Interactable && Active(m_SummonButton->GetNode()))
        return {m_SummonButton->GetNode(), nullptr};
      // The kind the screen seeks is the one focused: first another kind to pick.
      const int current = m_ContractorUI != nullptr ? m_ContractorUI->m_CurFocusedMinion : -1;
      for (MinionButtonController* kind : m_KindButtons) {
        if (kind == nullptr || static_cast<int>(kind->m_ItemID) == current || kind->GetStatus() != ItemStatus::Usable) continue;
        if (kind->m_Button != nullptr && kind->m_Button->m_Interactable && Active(kind->GetNode())) return {kind->GetNode(), nullptr};
      }
      return {};
    }
    case Lesson::Boost:
      return m_Boost != nullptr && m_Boost->m_Interactable && m_BoostButton != nullptr && Active(m_BoostButton->GetNode())
                 ? Aim{m_BoostButton->GetNode(), nullptr}
                 : Aim{};
    case Lesson::Plague: {
      if (InfoOnly(m_Plague)) {
        // The robots hide among the found souls; the others are over the whole altar.
        if (m_Plague == PlagueType::Terminator) {
          for (SearchMonitor* screen : m_Screens) {
            if (Found(screen) && Active(screen->GetNode())) return {screen->GetNode(), nullptr};
          }
          return {};
        }
        return Active(m_Altar) ? Aim{m_Altar, nullptr} : Aim{};
      }
      if (m_Audience == nullptr) return {};
      switch (m_Plague) {
        case PlagueType::TheFlies:
          for (int i = 0; i < m_Audience->SlotCount(); ++i) {
            Minion* minion = m_Audience->GetMinion(i);
            if (minion == nullptr || !minion->m_Cursed || minion->State() != MinionState::Idle) continue;
            for (int servant = 0; servant < 3; ++servant) {
              if (MachineWorks(servant)) return {Body(minion), m_Zones[static_cast<size_t>(servant)]};
            }
          }
          return {};
        case PlagueType::Darkness: {
          if (m_Darkness == nullptr || m_Darkness->m_MinionTarget < 0) return {};
          Minion* prey = m_Audience->GetMinion(m_Darkness->m_MinionTarget);
          return prey != nullptr && prey->State() == MinionState::Idle ? Aim{Body(prey), nullptr} : Aim{};
        }
        case PlagueType::SodomNGomorrah:
          for (int i = 0; i < m_Audience->SlotCount(); ++i) {
            Minion* minion = m_Audience->GetMinion(i);
            if (minion != nullptr && minion->State() == MinionState::Petrified) return {Body(minion), nullptr};
          }
          return {};
        case PlagueType::FalseProphet: {
          if (!MachineWorks(ServantIds::kFear) || (m_Fear != nullptr && m_Fear->IsFull())) return {};
          Node* obstacle = IdleWorshipper(ServantIds::kFear, true);
          return obstacle != nullptr ? Aim{obstacle, m_Zones[ServantIds::kFear]} : Aim{};
        }
        default: return {};
      }
    }
    case Lesson::MAX: break;
  }
  return {};
}

// --- the pointer -------------------------------------------------------------------------------

void StagePointers::Show(Lesson _lesson, const Aim& _aim) {
  if (_lesson != m_Shown) {
    m_Shown = _lesson;
    m_ShownSeconds = 0.0f;
    if (m_Line != nullptr) m_Line->m_Text.assign(m_Lines[static_cast<size_t>(_lesson)]);
  }
  m_Aim = _aim;
  Place(_aim);
}

void StagePointers::Place(const Aim& _aim) {
  if (m_Layer == nullptr) return;
  const Vector2 size = m_Layer->Size();
  const Vector2 at = InLayer(_aim.at);
  const float now = static_cast<float>(Time::Now());
  // A line about the whole altar points at nothing in particular: the line alone, over it.
  if (_aim.at == m_Altar) {
    for (Node* part : {m_Ring, m_Hand}) {
      if (part != nullptr && part->ActiveSelf()) part->SetActive(false);
    }
    if (m_Panel != nullptr) {
      m_Panel->SetActive(true);
      m_Panel->SetAnchoredPosition({size.x * 0.5f, std::clamp(at.y, m_Panel->Size().y, size.y - m_Panel->Size().y)});
    }
    return;
  }
  if (m_Ring != nullptr) {
    m_Ring->SetActive(true);
    m_Ring->SetAnchoredPosition(at);
    const float pulse = 1.0f + 0.08f * std::sin(now * 6.0f);
    m_Ring->SetLocalScale({pulse, pulse, 1.0f});
  }
  if (m_Hand != nullptr) {
    // The fingertip (the top of the hand) touches the element; a drag carries it to the machine.
    Vector2 tip = at;
    if (_aim.to != nullptr) {
      const Vector2 to = InLayer(_aim.to);
      const float cycle = m_DragSeconds + 0.6f;
      const float t = std::clamp((std::fmod(now, cycle) - 0.3f) / m_DragSeconds, 0.0f, 1.0f);
      const float eased = t * t * (3.0f - 2.0f * t);
      tip = {at.x + (to.x - at.x) * eased, at.y + (to.y - at.y) * eased};
    } else {
      tip.y -= 6.0f + 6.0f * std::sin(now * 5.0f);
    }
    const Vector2 handSize = m_Hand->Size();
    m_Hand->SetActive(true);
    m_Hand->SetAnchoredPosition({tip.x, tip.y - handSize.y * 0.5f});
  }
  if (m_Panel != nullptr) {
    const Vector2 panel = m_Panel->Size();
    // Away from the display along the top: below an element of the upper half, above the others
    // (the hand hangs below the element, so the line below it leaves the hand's room).
    const bool upper = at.y > size.y * 0.5f;
    float y = upper ? at.y - m_LineOffset - 30.0f : at.y + m_LineOffset;
    // In the contractor popup the line keeps below its window, clear of the kind's name and figures.
    if (m_Shown == Lesson::KindSummon) y = panel.y * 0.5f + 40.0f;
    y = std::clamp(y, panel.y * 0.5f + 8.0f, size.y - panel.y * 0.5f - 8.0f);
    const float x = std::clamp(at.x, panel.x * 0.5f + 8.0f, size.x - panel.x * 0.5f - 8.0f);
    m_Panel->SetActive(true);
    m_Panel->SetAnchoredPosition({x, y});
  }
}

void StagePointers::HideAll() {
  m_Shown = Lesson::MAX;
  m_Aim = {};
  for (Node* part : {m_Ring, m_Hand, m_Panel}) {
    if (part != nullptr && part->ActiveSelf()) part->SetActive(false);
  }
}

Vector2 StagePointers::InLayer(const Node* _node) const {
  if (_node == nullptr || m_Layer == nullptr) return {};
  const Rect layer = m_Layer->WorldRect();
  const Vector2 size = m_Layer->Size();
  const Vector3 p = _node->HasRect() ? Vector3{_node->WorldRect().Center().x, _node->WorldRect().Center().y, 0.0f} : _node->Position();
  const float sx = layer.width > 0.0f ? size.x / layer.width : 1.0f;
  const float sy = layer.height > 0.0f ? size.y / layer.height : 1.0f;
  return {(p.x - layer.x) * sx, (p.y - layer.y) * sy};
}

bool StagePointers::Taught(Lesson _lesson) const { return TeachingProgress::Taught(Word(_lesson, m_Plague)); }

void StagePointers::Teach(Lesson _lesson) {
  TeachingProgress::MarkTaught(Word(_lesson, m_Plague));
  std::erase(m_StageLessons, _lesson);
  if (m_Shown == _lesson) HideAll();
}

}  // namespace df
