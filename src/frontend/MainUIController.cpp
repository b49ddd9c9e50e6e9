#include "frontend/MainUIController.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/SaveDataManager.h"
#include "core/StageControl.h"
#include "frontend/GUIManager.h"
#include "frontend/SelectionIcon.h"
#include "frontend/StageButton.h"
#include "navigation/CameraNavController.h"
#include "navigation/MenuAmbience.h"
#include "navigation/ScrollBarEx.h"
#include "navigation/SnapControlHorizontal.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "presentation/Popup.h"
#include "presentation/UIPopup.h"
#include "presentation/UISpriteContainer.h"
#include "text/LanguageManager.h"
#include "text/TextKeys.h"
#include "text/TranslateOnStart.h"
#include "vocabulary/Constants.h"
#include "vocabulary/StringFormatter.h"

namespace df {

namespace {

// Yields nullptr past the end, so a list shorter than the number of worlds is treated like an
// unset entry and callers need one null test.
template <class T>
T* At(const std::vector<T*>& _list, size_t _i) {
  return _i < _list.size() ? _list[_i] : nullptr;
}

// Without a language manager the key itself is shown, so a scene lacking one still has visible
// labels.
std::string TextOf(std::string_view _key, int _index) {
  const LanguageManager* lang = LanguageManager::Instance();
  return lang != nullptr ? lang->GetText(_key, _index) : std::string(_key);
}

}  // namespace

void MainUIController::Awake() { Seam<NavigationMap>::Register(this, *this); }

void MainUIController::Start() {
  // Recorded before the first fit, so the first Update does not repeat it for the same shape.
  m_SeenScreenVersion = Screen::SizeVersion();
  AdaptForLongScreens();
  // The world titles are set by code: a language chosen while the map shows (the options sit on
  // the map) redraws them at once.
  if (LanguageManager* lang = LanguageManager::Instance()) {
    lang->OnLanguangeChange.Remove(Bind<&MainUIController::HandleLanguageChange>(this));
    lang->OnLanguangeChange.Add(Bind<&MainUIController::HandleLanguageChange>(this));
  }
}

void MainUIController::HandleLanguageChange() { SetupLockStatus(); }

void MainUIController::Update() {
  if (m_SeenScreenVersion != Screen::SizeVersion()) {
    // The window took another shape: the map (and the display) fit it again, and the screen
    // cameras spread by the new screen width.
    m_SeenScreenVersion = Screen::SizeVersion();
    AdaptForLongScreens();
    if (CameraNavController* cams = CameraNavController::Instance()) {
      // Needed here as well, because AdaptForLongScreens repositions the cameras only on its
      // long-screen path; a window that became wide again relies on this call.
      cams->SetupCameraPositions();
      if (m_SnapControlH != nullptr && m_SnapControlH->m_BarToSnap != nullptr) {
        cams->DoFollow(m_SnapControlH->m_BarToSnap->Value());
      }
    }
    OnScreenAdapted.Raise();
  }
  HandleDesktopInput();
}

// Returns true when a key or the wheel was used. Arrow keys come first and change the world; the
// wheel scrolls the column of the world nearest to the scroll bar's position.
bool MainUIController::HandleDesktopInput() {
  // Only while the map shows and takes input (a popup over it, or a stage, has the keys).
  if (m_NavigationCanvas == nullptr || !m_NavigationCanvas->IsEnabled()) return false;
  for (const Popup* p : Scene::FindAll<Popup>()) {
    if (p->m_CurrentlyOpen) return false;
  }
  if (Input::GetKeyDown(Key::Left) || Input::GetKeyDown(Key::Right)) {
    // With both arrows pressed in the same frame, right wins.
    ChangeWorld(Input::GetKeyDown(Key::Right));
    return true;
  }
  const float wheel = Input::WheelDelta();
  if (wheel == 0.0f || m_SnapControlH == nullptr || m_SnapControlH->m_BarToSnap == nullptr) return false;
  const int world = m_SnapControlH->GetNearestSnapPoint(m_SnapControlH->m_BarToSnap->Value());
  // Covers a negative result as well as a snap point that has no column.
  if (world < 0 || static_cast<size_t>(world) >= m_UIColumns.size()) return false;
  ScrollRect* column = m_UIColumns[static_cast<size_t>(world)];
  // SetupLockStatus clears m_Vertical for a locked world, so the wheel leaves its column resting
  // at the top.
  if (column == nullptr || !column->m_Vertical || column->m_Content == nullptr) return false;
  // One notch moves the column by a fifth of its view (a row of stages, about).
  const float view = column->GetNode()->Size().y;
  const float travel = column->m_Content->Size().y - view;
  // Content no taller than the view has nothing to scroll, and the division below would fail.
  if (travel <= 0.0f) return false;
  // The position is normalized over the travel, not the content. With a view of 500 and content of
  // 1500 the travel is 1000, so a wheel value of 1 moves the position by 0.1, which is 100 units.
  const float step = view * 0.2f * wheel / travel;
  // Movement left over from a drag would otherwise carry on from the position set next.
  column->StopMovement();
  column->SetVerticalNormalizedPosition(Clamp01(column->VerticalNormalizedPosition() + step));
  return true;
}

namespace {

/// Brings _saved in line with _elements: a slot whose element changed takes that element's
/// current value as its authored one.
template <class T, class V, class Get>
void Track(const std::vector<T*>& _elements, std::vector<MainUIController::Saved<T, V>>& _saved, Get _get) {
  _saved.resize(_elements.size());
  for (size_t i = 0; i < _elements.size(); ++i) {
    // An element already known keeps its first value. Reading it again after an adaptation would
    // take the stretched value for the authored one, and the layout would grow with every run.
    if (_saved[i].element == _elements[i]) continue;
    _saved[i].element = _elements[i];
    if (_elements[i] != nullptr) _saved[i].value = _get(_elements[i]);
  }
}

// Hands the saved values back through _set. Slots whose element is null are passed over; Track
// stores no value for them.
template <class T, class V, class Set>
void Put(const std::vector<MainUIController::Saved<T, V>>& _saved, Set _set) {
  for (const auto& s : _saved) {
    if (s.element != nullptr) _set(s.element, s.value);
  }
}

}  // namespace

// Only reads from the scene. It may run before every adaptation, because Track ignores elements it
// already knows and picks up only new or replaced ones.
void MainUIController::CaptureLayout() {
  AuthoredLayout& a = m_Authored;
  auto anchors = [](const Node* _n) { return std::pair{_n->AnchorMin(), _n->AnchorMax()}; };
  auto position = [](const Node* _n) { return _n->LocalPosition(); };
  auto scale = [](const Node* _n) { return _n->LocalScale(); };
  Track(m_ScrButtonTop, a.stripsTop, anchors);
  Track(m_ScrButtonBot, a.stripsBot, anchors);
  Track(m_InvButtonGrpTop, a.groupsTop, position);
  Track(m_InvButtonGrpBot, a.groupsBot, position);
  Track(m_MovableWS, a.movable, scale);
  Track(m_BGFiller, a.fillers, scale);
  Track(m_WorldSelect, a.headers, [](const LayoutElement* _e) { return _e->m_PreferredHeight; });
  Track(m_ScrColDivider, a.dividers, [](const LayoutElement* _e) { return _e->m_FlexibleWidth; });
  if (const CameraNavController* cams = CameraNavController::Instance()) {
    auto size = [](const Camera* _c) { return _c->m_OrthographicSize; };
    Track(cams->m_ScreenCameras, a.screenCams, size);
    // Wrapped in a list of one so that Track can handle it like the screen cameras, including the
    // case where it is unset.
    Track(std::vector<Camera*>{cams->m_NavegationCamera}, a.navCam, size);
  }
}

// Writes back what CaptureLayout saved, with the same pairing of list and property. A property
// added to one method needs its counterpart in the other. The display keeps its own authored
// layout and is told to restore it.
void MainUIController::RestoreLayout() {
  const AuthoredLayout& a = m_Authored;
  auto anchors = [](Node* _n, const std::pair<Vector2, Vector2>& _v) { _n->SetAnchors(_v.first, _v.second); };
  auto position = [](Node* _n, const Vector3& _v) { _n->SetLocalPosition(_v); };
  auto scale = [](Node* _n, const Vector3& _v) { _n->SetLocalScale(_v); };
  Put(a.stripsTop, anchors);
  Put(a.stripsBot, anchors);
  Put(a.groupsTop, position);
  Put(a.groupsBot, position);
  Put(a.movable, scale);
  Put(a.fillers, scale);
  Put(a.headers, [](LayoutElement* _e, float _v) { _e->m_PreferredHeight = _v; });
  Put(a.dividers, [](LayoutElement* _e, float _v) { _e->m_FlexibleWidth = _v; });
  auto size = [](Camera* _c, float _v) { _c->m_OrthographicSize = _v; };
  Put(a.screenCams, size);
  Put(a.navCam, size);
  if (GUIManager* hud = GUIManager::Instance()) hud->ClearLSAdaptations();
}

// The canvas is enabled only after buttons and locks are up to date, so the map does not appear
// with the state from before the last stage.
void MainUIController::Show() {
  Setup();
  RefreshButtons();
  SetupLockStatus();
  if (m_NavigationCanvas != nullptr) m_NavigationCanvas->SetEnabled(true);
  if (CameraNavController* cams = CameraNavController::Instance()) {
    cams->Show(true);
    // Only the screens in view keep their cameras.
    if (m_SnapControlH != nullptr && m_SnapControlH->m_BarToSnap != nullptr) {
      cams->DoFollow(m_SnapControlH->m_BarToSnap->Value());
    }
  }
}

void MainUIController::Hide() {
  if (m_HeaderFade != nullptr) m_HeaderFade->Display(false);
  if (m_NavigationCanvas != nullptr) m_NavigationCanvas->SetEnabled(false);
  if (CameraNavController* cams = CameraNavController::Instance()) cams->Show(false);
}

// Numbers the buttons by their order in the list: the first MaxStagesPerWorld belong to world 0,
// the next one is stage 0 of world 1, and so on. The list must therefore be sorted by world, then
// stage, without gaps. RefreshButtons walks it the same way.
void MainUIController::Setup() {
  int world = 0;
  int stage = 0;
  for (StageButton* button : m_StageButtons) {
    if (stage == Constants::MaxStagesPerWorld) {
      ++world;
      stage = 0;
    }
    button->Init(stage, world);
    ++stage;
  }
  if (m_HeaderFade != nullptr) m_HeaderFade->Display(true);
}

void MainUIController::RefreshButtons() {
  m_GoldMedalCount = 0;
  for (SelectionIcon* icon : m_SelectIcons) icon->Hide();
  const SaveDataManager* save = SaveDataManager::Instance();
  const StageControl* table = StageControl::Instance();
  int world = 0;
  int stage = 0;
  bool nextIsCurrent = true;
  for (StageButton* button : m_StageButtons) {
    if (stage == Constants::MaxStagesPerWorld) {
      ++world;
      stage = 0;
      nextIsCurrent = true;
    }
    const int medal = save != nullptr ? save->GetMedal(world, stage) : -1;
    // A button for a stage the table does not hold cannot be played, whatever the progress says.
    const bool inTable = table == nullptr || table->HasStage(world, stage);
    if (medal < 0 || !inTable) {
      button->Setup(nextIsCurrent && inTable ? StageBtnState::Current : StageBtnState::Locked, StageBtnMedal::MAX);
      nextIsCurrent = false;
    } else {
      button->Setup(StageBtnState::Unlocked, static_cast<StageBtnMedal>(medal));
      if (medal == Constants::MedalValueGold) ++m_GoldMedalCount;
    }
    ++stage;
  }
  RefreshFinale();
}

void MainUIController::RefreshFinale() {
  if (m_FinaleMark == nullptr || m_StageButtons.empty()) return;
  // The campaign ends at the last stage the table holds in the map's last world.
  const StageButton* last = m_StageButtons.back();
  const int world = last->m_WorldID;
  int stage = last->m_StageID;
  if (const StageControl* table = StageControl::Instance()) {
    while (stage > 0 && !table->HasStage(world, stage)) --stage;
  }
  const SaveDataManager* save = SaveDataManager::Instance();
  const bool won = save != nullptr && save->GetMedal(world, stage) >= 0;
  m_FinaleMark->m_Sprite = won ? m_FinaleLit : m_FinaleCold;
}

// A world with no entry in m_MedalsToUnlock stays locked. The threshold itself is enough: with 10
// required, 9 gold medals keep the world locked and 10 open it.
bool MainUIController::IsWorldUnlocked(int _world) const {
  if (_world < 0 || _world >= static_cast<int>(m_MedalsToUnlock.size())) return false;
  return m_GoldMedalCount >= m_MedalsToUnlock[static_cast<size_t>(_world)];
}

void MainUIController::SetupLockStatus() {
  const UISpriteContainer* sprites = UISpriteContainer::Instance();
  for (size_t w = 0; w < m_UIColumns.size(); ++w) {
    const bool open = IsWorldUnlocked(static_cast<int>(w));
    if (ScrollRect* column = m_UIColumns[w]) {
      column->m_Vertical = open;
      // A locked column rests at its top, where its lock is shown.
      if (!open && column->m_VerticalScrollbar != nullptr) column->m_VerticalScrollbar->SetValue(1.0f);
    }
    Text* title = At(m_WorldNamesTxts, w);
    TranslateOnStart* label = At(m_TranslateLabelSelect, w);
    Image* icon = At(m_BotIcons, w);
    if (label != nullptr && label->m_Text == nullptr) label->m_Text = label->GetNode()->Get<Text>();
    if (open) {
      if (title != nullptr) title->SetText(TextOf(TextKey::WorldName, static_cast<int>(w)));
      if (label != nullptr) {
        label->SetIgnoreLanguageChangeFlag(false);
        label->OnLanguageChange();
      }
      if (icon != nullptr && sprites != nullptr) icon->m_Sprite = sprites->m_ArrowIcon;
    } else {
      if (title != nullptr) title->SetText(TextOf(TextKey::Locked, 0));
      if (label != nullptr) {
        label->SetIgnoreLanguageChangeFlag(true);
        if (label->m_Text != nullptr) {
          label->m_Text->SetText(std::to_string(m_GoldMedalCount) + "/" + std::to_string(m_MedalsToUnlock[w]));
        }
      }
      if (icon != nullptr && sprites != nullptr && !sprites->m_MiniMedals.empty()) {
        icon->m_Sprite = sprites->m_MiniMedals[0];
      }
    }
    if (icon != nullptr && icon->m_Sprite != nullptr) icon->SetNativeSize();
    // A locked world's stages cannot be played, its first stage included: every one of them is
    // locked (none glows as the next), and a tap on one says why.
    if (CanvasGroup* group = At(m_ColumnGroups, w)) group->m_Alpha = open ? 1.0f : 0.45f;
    if (!open) {
      if (SelectionIcon* marker = At(m_SelectIcons, w)) marker->Hide();
      for (StageButton* button : m_StageButtons) {
        if (button->m_WorldID == static_cast<int>(w)) button->Setup(StageBtnState::Locked, StageBtnMedal::MAX);
      }
    }
    if (Image* lock = At(m_WorldLocks, w)) lock->SetEnabled(!open);
    if (Node* note = At(m_WorldLockNotes, w)) note->SetActive(!open);
    if (Text* needed = At(m_WorldLockTexts, w)) needed->SetText(open ? std::string() : WhyLocked(static_cast<int>(w), 0));
    if (Text* name = At(m_WorldLockNames, w)) {
      name->SetText(TextOf(TextKey::WorldName, static_cast<int>(w)));
      name->SetEnabled(!open);
    }
    if (Node* count = At(m_GoldCounts, w)) count->SetActive(open);
    if (Text* count = At(m_GoldCountTexts, w)) count->SetText(GoldCountLine());
    if (Text* why = At(m_WhyLockedTexts, w)) why->GetNode()->Parent()->SetActive(false);
  }
}

std::string MainUIController::GoldCountLine() const {
  // The next world the golds open; with all of them open, every stage's gold.
  int target = static_cast<int>(m_StageButtons.size());
  for (size_t w = 0; w < m_MedalsToUnlock.size() && w < m_UIColumns.size(); ++w) {
    if (m_GoldMedalCount < m_MedalsToUnlock[w]) {
      target = m_MedalsToUnlock[w];
      break;
    }
  }
  return std::to_string(m_GoldMedalCount) + " / " + std::to_string(target);
}

std::string MainUIController::WhyLocked(int _world, int _stage) const {
  if (!IsWorldUnlocked(_world)) {
    const int needed = m_MedalsToUnlock[static_cast<size_t>(_world)] - m_GoldMedalCount;
    return StringFormatter::Format(TextOf(TextKey::GoldMedalsNeeded, 0), {std::to_string(needed)});
  }
  // In an open world, the stage to win first is the world's first without a medal.
  const SaveDataManager* save = SaveDataManager::Instance();
  for (int s = 0; s < _stage; ++s) {
    if (save == nullptr || save->GetMedal(_world, s) < 0) {
      return StringFormatter::Format(TextOf(TextKey::StageLockedWinFirst, 0), {std::to_string(s + 1)});
    }
  }
  return std::string();
}

void MainUIController::ShowWhyLocked(const StageButton& _button) {
  Text* why = At(m_WhyLockedTexts, static_cast<size_t>(std::max(0, _button.m_WorldID)));
  const std::string line = WhyLocked(_button.m_WorldID, _button.m_StageID);
  if (why == nullptr || line.empty()) return;
  why->SetText(line);
  Node* note = why->GetNode()->Parent();
  note->SetActive(true);
  // Above the stage tapped, across the middle of its column (clear of the side arrows).
  const float middle = note->Parent() != nullptr ? note->Parent()->Size().x * 0.5f : 0.0f;
  note->SetAnchoredPosition({middle, _button.GetNode()->AnchoredPosition().y + 86.0f});
  const uint8_t key = ++m_WhyLockedKey;
  Invoke(
      [this, note, key] {
        if (key == m_WhyLockedKey) note->SetActive(false);
      },
      m_WhyLockedSeconds);
}

// Visibility and input change together, so a group that has been made invisible does not catch
// clicks meant for what lies under it.
void MainUIController::EnableCnvGroup(CanvasGroup* _group, bool _enable) {
  if (_group == nullptr) return;
  _group->m_Alpha = _enable ? 1.0f : 0.0f;
  _group->m_Interactable = _enable;
  _group->m_BlocksRaycasts = _enable;
}

float MainUIController::ResolutionFactor() {
  // The game area's shape: the window's own within the shapes the game takes.
  return static_cast<float>(Screen::GameWidth()) / static_cast<float>(Screen::GameHeight());
}

// The ratio is width over height, so a longer screen has the smaller value.
bool MainUIController::CheckForLongScreen() const { return ResolutionFactor() < m_ScreenRefRatio; }

void MainUIController::AdaptForLongScreens() {
  if (!m_MakeLS_Adaptation) return;
  // Every run starts from the authored layout, so a window dragged between shapes is laid out
  // for the shape it has, never stretched twice.
  CaptureLayout();
  // Capture has to come before this: an element that replaced another since the last run is saved
  // while it still has its authored value, and the restore then writes that value to the right
  // element.
  RestoreLayout();
  const float r = ResolutionFactor();
  m_IsLongScreen = r < m_ScreenRefRatio;
  if (!m_IsLongScreen) {
    m_CurAdaptRatio = 0.0f;
    Log::Info("adaptation not needed");
    return;
  }
  // The stretch grows as the screen gets longer. With a reference of 0.5, a ratio of 0.55 gives p
  // = 0.1, and an m_AdaptationRatio of 0.2 then gives a = 0.18. At the reference itself p is 0 and
  // a is the full 0.2; a ratio of 0.45 gives 0.22.
  const float p = (r - m_ScreenRefRatioIPHX) / m_ScreenRefRatioIPHX;
  Log::Info("proportional ratio: " + std::to_string(p));
  const float a = m_AdaptationRatio * (1.0f - p);
  m_CurAdaptRatio = a;
  const float size = (a + 1.0f) * CameraNavController::kBaseOrthoSize;
  CameraNavController* cams = CameraNavController::Instance();
  if (cams != nullptr && cams->m_NavegationCamera != nullptr) cams->m_NavegationCamera->m_OrthographicSize = size;
  const size_t screens = cams != nullptr ? cams->m_ScreenCameras.size() : 0;
  // The screen cameras set the number of passes. The other lists are read at the same index, so
  // entry i in each must belong to the same screen.
  for (size_t i = 0; i < screens; ++i) {
    cams->m_ScreenCameras[i]->m_OrthographicSize = size;
    for (Node* strip : {At(m_ScrButtonTop, i), At(m_ScrButtonBot, i)}) {
      // Widens the strip evenly on both sides: a = 0.2 gives anchors from -0.1 to 1.1, a width of
      // 1.2, which matches the a + 1 scale used for the camera size.
      if (strip != nullptr) strip->SetAnchors({-0.5f * a, 0.0f}, {1.0f + 0.5f * a, 1.0f});
    }
    for (Node* group : {At(m_InvButtonGrpTop, i), At(m_InvButtonGrpBot, i)}) {
      if (group == nullptr) continue;
      const Vector3 pos = group->LocalPosition();
      // Half of the added camera height, downwards: with a = 0.2 the group drops by a tenth of
      // kBaseOrthoSize. The z position is set to 0.
      group->SetLocalPosition({pos.x, pos.y - 0.5f * a * CameraNavController::kBaseOrthoSize, 0.0f});
    }
    for (Node* wide : {At(m_MovableWS, i), At(m_BGFiller, i)}) {
      if (wide != nullptr) wide->SetLocalScale({a + 1.0f, 1.0f, 1.0f});
    }
    // Multiplying in place is correct only because RestoreLayout has just put the authored height
    // back.
    if (LayoutElement* header = At(m_WorldSelect, i)) header->m_PreferredHeight *= a + 1.0f;
  }
  for (LayoutElement* divider : m_ScrColDivider) {
    if (divider != nullptr) divider->m_FlexibleWidth = 2.0f * a + 1.0f;
  }
  // Runs after the new camera sizes are set, so the positions are worked out with those sizes in
  // place.
  if (cams != nullptr) cams->SetupCameraPositions();
  if (GUIManager* hud = GUIManager::Instance()) hud->MakeLSAdaptations();
}

void MainUIController::ChangeWorld(bool _right) {
  if (m_SnapControlH == nullptr || m_SnapControlH->m_BarToSnap == nullptr) return;
  // From the world the map is on its way to: presses quicker than a glide each count.
  const int from = m_SnapControlH->HeadingTo();
  // Past the first or the last world there is nowhere to go.
  const int target = std::clamp(from + (_right ? 1 : -1), 0, std::max(0, m_SnapControlH->PointCount() - 1));
  m_SnapControlH->SnapTo(target);
}

// Keeps the best result, where a smaller number is the better medal and -1 stands for none stored.
// With 1 stored, a 0 replaces it and a 2 is ignored; a negative _medal is not saved at all. The
// buttons change only at the next RefreshButtons.
void MainUIController::StageSucceded(int _world, int _stage, int _medal) {
  if (_medal < 0) return;
  SaveDataManager* save = SaveDataManager::Instance();
  if (save == nullptr) return;
  const int stored = save->GetMedal(_world, _stage);
  if (stored == -1 || _medal < stored) save->SetMedal(_world, _stage, _medal);
}

// Briefing for a stage that is about to be played: closing by a click and the close button are
// switched off before the popup opens. OpenRequirementsPopupFor alone leaves both settings as they
// are.
void MainUIController::ShowRequirementsPopup(int _stage, int _world) {
  if (m_RequirementsPopup != nullptr) m_RequirementsPopup->m_ExitByClick = false;
  if (m_RequirementsCloseBtn != nullptr) m_RequirementsCloseBtn->SetEnabled(false);
  OpenRequirementsPopupFor(_stage, _world);
}

void MainUIController::OpenRequirementsPopupFor(int _stage, int _world) {
  if (m_RequirementsPopup == nullptr || m_RequirementsPopupUI == nullptr) {
    // A scene built without the briefing (the map's own tests).
    Log::Warning("MainUIController: no briefing popup in the scene");
    return;
  }
  // The window is filled before it opens, so the previous stage's briefing is not seen.
  m_RequirementsPopupUI->Setup(_stage, _world);
  m_RequirementsPopupUI->Initialize();
  const StageControl* table = StageControl::Instance();
  // HasStage guards the lookup; a stage outside the table is treated as having no plague.
  const bool plague = table != nullptr && table->HasStage(_world, _stage) &&
                      table->GetStageData(_world, _stage).m_Plague != PlagueType::MAX;
  // The first argument depends on the plague: 0 for a stage that has one, 1 for a stage without.
  m_RequirementsPopup->Open(plague ? 0 : 1, m_RequirementsPopup->m_DefaultDim);
}

// Mind the order: the parameters are stage, then world, but the event carries world, then stage,
// as GlobalManager::LoadGameFromMap expects.
void MainUIController::StartGame(int _stage, int _world) { OnStageChosen.Raise(_world, _stage); }

// Goes straight to the game manager for the stage already set up; OnStageChosen is not raised.
void MainUIController::StartGame() {
  if (GameManager* game = GameManager::Instance()) game->StartGame();
}

// False means either that there is no popup or that its Close returned false.
bool MainUIController::CloseRequirementsPopup() {
  return m_RequirementsPopup != nullptr && m_RequirementsPopup->Close();
}

}  // namespace df
