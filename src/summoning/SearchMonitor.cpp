/*
 * Runs one search screen as a small state machine driven from outside. The owner sets the kind and
 * tick count, then starts the search after a delay. OnTick counts it down to Found, and from there
 * through GoingAway to Gone unless a tap calls the minion first. Every change of look goes through
 * TransitionTo, which raises OnFound and OnGone so that the owner can count finished screens.
 * SetMinionType and SetSearchTicks must run before the Searching transition, which picks the soul
 * picture from the kind.
 */
#include "summoning/SearchMonitor.h"

#include "audience/AudienceManager.h"
#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "core/StageManager.h"
#include "vocabulary/StringFormatter.h"
#include "platform/ui/Button.h"
#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/render/Text.h"
#include "presentation/ImageAnim.h"
#include "summoning/SummoningShared.h"
#include "presentation/UISpriteContainer.h"

namespace df {

using summoning::PlayAnim;
using summoning::StageOn;

namespace {

void Show(Component* _c, bool _show) {
  if (_c != nullptr) _c->SetEnabled(_show);
}

// Prefers the renderer assigned to the animation and falls back to an Image looked up through the
// component. The result may be null, which Show and SetFill accept.
Image* ImageOf(ImageAnim* _anim) {
  if (_anim == nullptr) return nullptr;
  return _anim->m_Renderer != nullptr ? _anim->m_Renderer : _anim->Get<Image>();
}

void SetFill(Image* _image, float _amount) {
  if (_image != nullptr) _image->SetFillAmount(_amount);
}

}  // namespace

void SearchMonitor::Start() {
  if (m_SearchBtn != nullptr) {
    // remove first: a screen re-created in the same scene must not answer a tap twice
    m_SearchBtn->onClick.Remove(Bind<&SearchMonitor::OnClick>(this));
    m_SearchBtn->onClick.Add(Bind<&SearchMonitor::OnClick>(this));
  }
}

// --- content switches ------------------------------------------------------------------------

void SearchMonitor::SetButton(bool _on) {
  if (m_SearchBtn == nullptr) return;
  m_SearchBtn->m_Interactable = _on;
  // The ray-cast flag follows the button, so a disabled screen does not catch taps meant for
  // something behind it.
  if (Image* target = m_SearchBtn->Get<Image>()) target->m_RaycastTarget = _on;
}

void SearchMonitor::ShowContent(bool _show) {
  Show(ImageOf(m_SearchScreenBGAnim), _show);
  SetButton(_show);
  Show(m_PercentageText, _show);
  Show(ImageOf(m_ScreenSoul), _show);
  Show(m_IncreaseFiller, _show);
  Show(m_DecreaseFiller, _show);
  Show(ImageOf(m_InvokeRestrictionIcon), _show);
}

// Unlike ShowContent, this leaves the soul, the percentage and the fills as they are, so a running
// search stays readable while taps are blocked.
void SearchMonitor::SetInteractable(bool _interactable) {
  Show(ImageOf(m_SearchScreenBGAnim), _interactable);
  SetButton(_interactable);
}

void SearchMonitor::SetupRestrictionIcon(bool _show) { PlayAnim(m_InvokeRestrictionIcon, _show ? 1 : 0); }

// --- round -----------------------------------------------------------------------------------

void SearchMonitor::Initialize() {
  ShowContent(false);
  SetFill(m_IncreaseFiller, 0.0f);
  SetFill(m_DecreaseFiller, 0.0f);
  PlayAnim(m_InvokeRestrictionIcon, 0);
  PlayAnim(m_ScreenSoul, 0);
  if (m_PercentageText != nullptr) m_PercentageText->SetText("-");
  TransitionTo(SearchState::Waiting);
}

void SearchMonitor::SetMinionType(MinionType _type, bool _terminator) {
  m_MinionType = _type;
  m_IsTerminator = _terminator;
}

// Both values start equal; afterwards only the remaining count falls, and the total stays as the
// divisor for the progress.
void SearchMonitor::SetSearchTicks(int _ticks) {
  m_SearchTicks = _ticks;
  m_TotalSearchTicks = _ticks;
}

// Apart from Gone, no case looks at the state being left, so callers must ask for a sensible step
// themselves.
void SearchMonitor::TransitionTo(SearchState _toState) {
  switch (_toState) {
    case SearchState::Waiting:
      PlayAnim(m_SearchScreenBGAnim, 0);
      ShowContent(false);
      SetButton(false);
      m_State = SearchState::Waiting;
      break;
    case SearchState::Searching: {
      SetFill(m_IncreaseFiller, 0.0f);
      SetFill(m_DecreaseFiller, 1.0f);
      Show(ImageOf(m_InvokeRestrictionIcon), true);
      if (m_PercentageText != nullptr) m_PercentageText->SetText(StringFormatter::PercentageFormat(0.0f));
      // A robot's screen looks like any other: it shows the soul of the slot's kind.
      if (Image* soul = ImageOf(m_ScreenSoul)) {
        const UISpriteContainer* pictures = UISpriteContainer::Instance();
        const auto i = static_cast<size_t>(m_MinionType);
        // With no picture for the kind, the soul keeps the sprite it already had.
        if (pictures != nullptr && i < pictures->m_Souls.size() && pictures->m_Souls[i] != nullptr) {
          soul->m_Sprite = pictures->m_Souls[i];
          soul->SetNativeSize();
        }
      }
      PlayAnim(m_ScreenSoul, 1);
      ShowContent(true);
      m_State = SearchState::Searching;
      break;
    }
    case SearchState::GoingAway:
      m_GoingAwayETA = 0;
      PlayAnim(m_SearchScreenBGAnim, 3);
      PlayAnim(m_ScreenSoul, 3);
      m_State = SearchState::GoingAway;
      break;
    case SearchState::Found:
      SetFill(m_IncreaseFiller, 0.0f);
      m_FoundETA = 0;
      PlayAnim(m_SearchScreenBGAnim, 2);
      PlayAnim(m_ScreenSoul, 2);
      SetButton(true);
      // The state is stored before the raise: the seer's count may end the round inside it.
      m_State = SearchState::Found;
      OnFound.Raise();
      break;
    case SearchState::Gone:
      // A waiting screen has nothing to send away, so it stays dark and raises nothing.
      if (m_State == SearchState::Waiting) break;
      PlayAnim(m_SearchScreenBGAnim, 4);
      PlayAnim(m_ScreenSoul, 4);
      if (m_PercentageText != nullptr) m_PercentageText->SetText("-");
      SetButton(false);
      Show(ImageOf(m_InvokeRestrictionIcon), false);
      // Stored before the raise: the last OnGone makes the seer put every screen back to Waiting
      // inside the call, and a later store would overwrite that.
      m_State = SearchState::Gone;
      if (StageOn()) OnGone.Raise();
      break;
    case SearchState::OnDelay:
    case SearchState::MAX:
      break;
  }
}

void SearchMonitor::DelayTransitionTo(SearchState _toState, float _delayInSeconds) {
  const GameManager* game = GameManager::Instance();
  // The session is taken now, not after the wait, so that the routine can tell whether the stage
  // changed in between.
  StartRoutine(DelayTransition(_toState, _delayInSeconds, game != nullptr ? game->m_SessionID : uint8_t{0}));
}

Routine SearchMonitor::DelayTransition(SearchState _toState, float _delayInSeconds, uint8_t _session) {
  co_await WaitSeconds{_delayInSeconds};
  // A round bought just before its stage ended (or was set up again) must not start searching
  // on the finished stage or in the next one.
  const GameManager* game = GameManager::Instance();
  if (game != nullptr && (game->m_SessionID != _session || game->IsGameOver())) co_return;
  TransitionTo(_toState);
}

void SearchMonitor::UpdateSearchProgress(float _toDo) {
  SetFill(m_IncreaseFiller, 1.0f - _toDo);
  SetFill(m_DecreaseFiller, _toDo);
  if (m_PercentageText != nullptr) m_PercentageText->SetText(StringFormatter::PercentageFormat(1.0f - _toDo));
}

void SearchMonitor::OnTick() {
  switch (m_State) {
    case SearchState::Searching:
      // With a total of 10, the first tick leaves 9 and shows 10 percent, the ninth leaves 1 and
      // shows 90, and the tenth goes to Found. A count of 1, 0 or below finishes on the next tick,
      // so the division is reached only with a total above 1.
      if (m_SearchTicks > 1) {
        --m_SearchTicks;
        UpdateSearchProgress(static_cast<float>(m_SearchTicks) / static_cast<float>(m_TotalSearchTicks));
      } else {
        UpdateSearchProgress(0.0f);
        TransitionTo(SearchState::Found);
      }
      break;
    case SearchState::Found: {
      const StageManager* rules = StageManager::Instance();
      // Leaving before the counter means a kept soul never times out; it remains until it is
      // tapped or the screen is sent to Gone from outside.
      if (rules != nullptr && rules->m_StageData.m_SoulStay) break;
      // The counter starts at 0 and is raised before the test, so a m_FoundTime of 10 moves on at
      // the tenth tick after Found.
      if (++m_FoundETA >= m_FoundTime) TransitionTo(SearchState::GoingAway);
      break;
    }
    case SearchState::GoingAway:
      if (++m_GoingAwayETA >= m_GoingAwayTime) TransitionTo(SearchState::Gone);
      break;
    default:
      break;
  }
}

void SearchMonitor::OnBoost(int _ticks) {
  if (m_State != SearchState::Searching) return;
  // A boost of 5 turns 8 remaining ticks into 3, and 3 into 0. The screen does not enter Found
  // here; the next OnTick does that, so OnFound is raised from the tick and not from inside the
  // boost.
  m_SearchTicks = m_SearchTicks - _ticks < 0 ? 0 : m_SearchTicks - _ticks;
  PlayAnim(m_FrameGlow, 0);
}

void SearchMonitor::OnClick() {
  if (!StageOn()) return;
  // SetInteractable can switch the button on in other states too, so the state decides here
  // whether there is a soul to call.
  if (m_State != SearchState::Found && m_State != SearchState::GoingAway) return;
  const MinionType type = m_IsTerminator ? MinionType::Terminator : m_MinionType;
  AudienceManager* audience = AudienceManager::Instance();
  // When no minion could be spawned the soul stays and can be tapped again; the tap sound plays
  // either way.
  if (audience != nullptr && audience->SpawnMinion(type)) TransitionTo(SearchState::Gone);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(SFXID::MINION_TAP_SOUL, 1.0f);
}

}  // namespace df
