#include "bot/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/StageManager.h"
#include "frontend/StageButton.h"
#include "frontend/UIPopup_Results.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "presentation/Dimmer.h"
#include "presentation/Popup.h"
#include "servants/ServantFortune.h"
#include "summoning/SeerContractor.h"
#include "text/TutorialController.h"

namespace df {

namespace {

/// The bot's finger: the device's first touch.
constexpr int kFinger = 1;
/// A human's pace: nothing for this long after a screen or popup opens, and a reaction of
/// kReactionMin to kReactionMax seconds before each action.
constexpr float kScreenQuiet = 1.5f;
constexpr float kReactionMin = 0.5f;
constexpr float kReactionMax = 0.9f;
/// How far off a target's centre a human's drop may land, in screen pixels.
constexpr float kDropScatter = 20.0f;

bool Usable(const Node* _node) {
  if (_node == nullptr || !_node->ActiveInHierarchy()) return false;
  const Button* button = _node->Get<Button>();
  return button == nullptr || button->IsInteractable();
}

}  // namespace

bool ParsePlayerKind(const std::string& _word, PlayerKind& _kind) {
  if (_word == "idle") _kind = PlayerKind::Idle;
  else if (_word == "expert") _kind = PlayerKind::Expert;
  else if (_word == "human") _kind = PlayerKind::Human;
  else return false;
  return true;
}

bool ParseLeftAlone(const std::string& _word, LeftAlone& _what) {
  if (_word.empty()) _what = LeftAlone::Nothing;
  else if (_word == "vault") _what = LeftAlone::Vault;
  else if (_word == "truck") _what = LeftAlone::Truck;
  else if (_word == "guillotine") _what = LeftAlone::Guillotine;
  else if (_word == "statues") _what = LeftAlone::Statues;
  else return false;
  return true;
}

const char* PlayerName(PlayerKind _kind) {
  switch (_kind) {
    case PlayerKind::Idle: return "idle";
    case PlayerKind::Human: return "human";
    case PlayerKind::Expert: break;
  }
  return "expert";
}

void AutoPlayer::SetPlayer(PlayerKind _kind, LeftAlone _leave, uint64_t _seed) {
  m_Kind = _kind;
  m_Leave = _leave;
  m_Random.Seed(_seed);
}

std::string AutoPlayer::BookLine() const {
  const int price = m_Stage.seer.seer != nullptr ? m_Stage.seer.seer->m_FuelRechargeCost : 0;
  char line[256];
  std::snprintf(line, sizeof line,
                "player %s start %d vault %d coins %d spent %d rounds %d statues %d last-action %d round-price %d",
                PlayerName(m_Kind), m_Book.start, m_Book.vault, m_Book.coins, m_Book.spent, m_Book.rounds,
                m_Book.statues, m_Book.lastActionTick, price);
  return line;
}

void AutoPlayer::Awake() {
  if (s_Instance == nullptr) s_Instance = this;
}

void AutoPlayer::OnDestroy() {
  if (s_Instance == this) s_Instance = nullptr;
}

void AutoPlayer::WatchMoney() {
  GameManager* game = m_Stage.core.game;
  if (game == nullptr || m_WatchedGame == game) return;
  m_WatchedGame = game;
  m_LastMoney = game->Money();
  // Every change of the money in play, as it happens: gains are the vault's income or the
  // worshippers' coins (the vault counts its own), losses are spending.
  game->OnMoneyChange.Add([this](int _money) {
    const GameManager* g = m_Stage.core.game;
    const int delta = _money - m_LastMoney;
    m_LastMoney = _money;
    if (g == nullptr || !g->OnGame()) return;
    if (delta < 0) m_Book.spent -= delta;
    const int income = m_Stage.servants.fortune != nullptr ? m_Stage.servants.fortune->m_IncomePaid : 0;
    if (delta > 0) m_Book.coins += delta - (income - m_BookedIncome);
    m_Book.vault = income;
    m_BookedIncome = income;
  }, this);
}

void AutoPlayer::Update() {
  WatchMoney();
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
    PlayStage();
    return;
  }
  m_WasInPlay = false;
  if (m_HasGame) DecideScreens();
}

void AutoPlayer::PlayStage() {
  const GameManager& game = *m_Stage.core.game;
  const float dt = Time::DeltaTime();
  if (!m_WasInPlay) {
    // A new stage: a fresh book, and a human takes in the stage before its first move.
    m_WasInPlay = true;
    m_Book = MoneyBook{};
    m_Book.start = game.Money();
    m_BookedIncome = m_Stage.servants.fortune != nullptr ? m_Stage.servants.fortune->m_IncomePaid : 0;
    m_LastMoney = game.Money();
    m_KindSlot = -1;
    m_Reacting = false;
    m_Quiet = m_Kind == PlayerKind::Human ? kScreenQuiet : 0.0f;
    m_MissBoost = m_Kind == PlayerKind::Human && m_Random.Range(0, 3) == 0;
  }
  if (m_Kind == PlayerKind::Idle) return;
  const bool popupOpen = m_Stage.seer.popup != nullptr && m_Stage.seer.popup->m_CurrentlyOpen;
  if (popupOpen && !m_PopupWasOpen && m_Kind == PlayerKind::Human) m_Quiet = kScreenQuiet;
  m_PopupWasOpen = popupOpen;
  if (m_Quiet > 0.0f) {
    // The popup holds the ticks, not the scaled time: the wait runs on.
    m_Quiet -= popupOpen ? Time::UnscaledDeltaTime() : dt;
    return;
  }
  bool aiming = false;
  std::optional<Gesture> g = Decide(aiming);
  if (m_Kind == PlayerKind::Expert) {
    if (g) Commit(*g);
    return;
  }
  // A human: the reaction starts when there is something to do (or the boost's bar to watch) and
  // the action is the one that is right when it is over.
  if (!g && !aiming) {
    m_Reacting = false;
    m_LastRepeat = nullptr;
    return;
  }
  // The same stone again: a person keeps tapping (a tap and the finger's rest, about five taps a
  // second) without a new reaction.
  if (g && g->repeat != nullptr && g->repeat == m_LastRepeat) {
    m_Reacting = false;
    Commit(*g);
    return;
  }
  if (!m_Reacting) {
    m_Reacting = true;
    m_Reaction = m_Random.Range(kReactionMin, kReactionMax);
    return;
  }
  if (m_Reaction > 0.0f) {
    m_Reaction -= popupOpen ? Time::UnscaledDeltaTime() : dt;
    return;
  }
  if (!g) return;  // still aiming at the boost's zone
  m_Reacting = false;
  Commit(*g);
}

void AutoPlayer::Commit(const Gesture& _g) {
  Vector2 to = _g.to;
  if (_g.drop && m_Kind == PlayerKind::Human) {
    // A finger lets go near the machine, not on its centre.
    const float angle = m_Random.Range(0.0f, 6.2831853f);
    const float radius = kDropScatter * std::sqrt(m_Random.Value());
    to = to + Vector2{std::cos(angle) * radius, std::sin(angle) * radius};
  }
  if (_g.boost && m_Kind == PlayerKind::Human) m_MissBoost = m_Random.Range(0, 3) == 0;
  if (_g.drag) {
    QueueDragPoints(_g.from, to, _g.what.c_str());
  } else {
    m_Pending.push_back({PointerEvent::Type::Down, kFinger, to});
    m_Pending.push_back({PointerEvent::Type::Up, kFinger, to});
    ++m_Gestures;
    m_LastGesture = "tap " + _g.what + " at " + std::to_string(static_cast<int>(to.x)) + "," +
                    std::to_string(static_cast<int>(to.y));
  }
  m_LastRepeat = _g.repeat;
  m_Book.rounds += _g.round;
  m_Book.statues += _g.statue;
  if (m_Stage.core.rules != nullptr) m_Book.lastActionTick = m_Stage.core.rules->m_CurStageTicks;
}

std::optional<AutoPlayer::Gesture> AutoPlayer::Tap(const Node* _node, const char* _what) const {
  Vector2 p;
  if (!Usable(_node) || !EventSystem::ScreenPointOf(_node, p)) return std::nullopt;
  return Gesture{.drag = false, .from = p, .to = p, .what = _what};
}

std::optional<AutoPlayer::Gesture> AutoPlayer::Drag(const Node* _from, const Node* _to, const char* _what) const {
  Vector2 a;
  Vector2 b;
  if (_from == nullptr || _to == nullptr || !EventSystem::ScreenPointOf(_from, a) || !EventSystem::ScreenPointOf(_to, b)) {
    return std::nullopt;
  }
  return Gesture{.drag = true, .from = a, .to = b, .what = _what, .drop = true};
}

bool AutoPlayer::Settled(int _which) {
  if (m_Screen != _which) {
    m_Screen = _which;
    m_ScreenFrames = 0;
  }
  return ++m_ScreenFrames >= SettleFramesFor();
}

int AutoPlayer::SettleFramesFor() const {
  if (m_Kind != PlayerKind::Human) return m_SettleFrames;
  // 1.5 s of nothing after the screen opens, then a reaction.
  const double step = std::max(1e-3, static_cast<double>(Time::UnscaledDeltaTime()));
  return std::max(m_SettleFrames, static_cast<int>(std::ceil((kScreenQuiet + kReactionMax) / step)));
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

}  // namespace df
