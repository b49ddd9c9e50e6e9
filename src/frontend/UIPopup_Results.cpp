#include "frontend/UIPopup_Results.h"

#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "core/SaveDataManager.h"
#include "core/StageControl.h"
#include "core/StageManager.h"
#include "frontend/GlobalManager.h"
#include "frontend/MainUIController.h"
#include "frontend/UIRequirementUnit.h"
#include "navigation/UINavigation.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Text.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/ImageAnim.h"
#include "presentation/Popup.h"
#include "presentation/UISpriteContainer.h"
#include "text/LanguageManager.h"
#include "text/TextKeys.h"
#include "vocabulary/Constants.h"
#include "vocabulary/StringFormatter.h"

namespace df {

namespace {

// Falls back to the key when there is no language manager, so the label still gets some text.
std::string ResultsText(std::string_view _key, int _index) {
  const LanguageManager* texts = LanguageManager::Instance();
  return texts != nullptr ? texts->GetText(_key, _index) : std::string(_key);
}

// Returns null for an index outside the table. Medal and language numbers are used as indices
// directly, so this is their range check.
const Sprite* ByIndex(const std::vector<const Sprite*>& _table, int _index) {
  return _index >= 0 && static_cast<size_t>(_index) < _table.size() ? _table[static_cast<size_t>(_index)] : nullptr;
}

// The language's enum value is the index into the header picture tables, so those tables must
// follow the order of the languages. Without a language manager the first entry is used.
int SelectedLanguage() {
  const LanguageManager* texts = LanguageManager::Instance();
  return texts != nullptr ? static_cast<int>(texts->SelectedLang) : 0;
}

/// The title picture of the selected language on _image, at its natural size.
void ShowHeader(Image* _image, const std::vector<const Sprite*> UISpriteContainer::*_table) {
  const UISpriteContainer* pictures = UISpriteContainer::Instance();
  if (_image == nullptr || pictures == nullptr) return;
  _image->m_Sprite = ByIndex(pictures->*_table, SelectedLanguage());
  if (_image->m_Sprite != nullptr) _image->SetNativeSize();
}

void PlayDecoration(ImageAnim* _anim, int _id) {
  if (_anim != nullptr) _anim->Play(_id);
}

void ResultsLabel(Text* _label, const std::string& _text) {
  if (_label != nullptr) _label->SetText(_text);
}

}  // namespace

void UIPopup_Results::Setup(int _value, int _valueAux) {
  m_MedalID = _valueAux;
  m_Victory = _value == 0;
  // The ids are copied so that the buttons still refer to the stage just played. Without a stage
  // manager the earlier ids stay.
  if (const StageManager* rules = StageManager::Instance()) {
    m_WorldID = rules->m_StageData.m_WorldID;
    m_StageID = rules->m_StageData.m_ID;
  }
}

void UIPopup_Results::Initialize() {
  const std::string world = ResultsText(TextKey::WorldName, m_WorldID);
  const std::string stage = ResultsText(TextKey::Stage, 0) + " " + std::to_string(m_StageID + 1);
  const StageManager* rules = StageManager::Instance();
  const std::string time =
      ResultsText(TextKey::ResultsTime, 0) + " " + StringFormatter::TimeFormat(rules != nullptr ? rules->m_CurStageTicks : 0);
  if (m_FinaleVic != nullptr) m_FinaleVic->SetActive(m_Victory && IsEndOfTheCampaign());
  if (!m_Victory) {
    ShowHeader(m_HeaderDef, &UISpriteContainer::m_DefeatHeaders);
    ResultsLabel(m_WorldNameDef, world);
    ResultsLabel(m_StageNumberDef, stage);
    ResultsLabel(m_TimeDef, time);
    ShowShortfalls();
    if (m_ContentRecT != nullptr && m_ContentPositions.size() > 1) m_ContentRecT->SetAnchoredPosition(m_ContentPositions[1]);
    AnimateDefeatGraphics(1);
    AnimateVictoryGraphics(0);
    return;
  }
  ShowHeader(m_HeaderVic, &UISpriteContainer::m_VictoryHeaders);
  ResultsLabel(m_WorldNameVic, world);
  ResultsLabel(m_StageNumberVic, stage);
  ResultsLabel(m_TimeVic, time);
  if (rules != nullptr) {
    ResultsLabel(m_GoldTimeVic, StringFormatter::TimeFormat(rules->m_StageData.m_SilverTick));
    ResultsLabel(m_SilverTimeVic, StringFormatter::TimeFormat(rules->m_StageData.m_BronzeTick));
  }
  ShowBestTime(rules != nullptr ? rules->m_CurStageTicks : 0);
  ResultsLabel(m_MedalName, ResultsText(TextKey::MedalName, m_MedalID));
  const UISpriteContainer* pictures = UISpriteContainer::Instance();
  if (m_MedalIcon != nullptr && m_MedalIcon->m_Renderer != nullptr && pictures != nullptr) {
    m_MedalIcon->m_Renderer->m_Sprite = ByIndex(pictures->m_Medals, m_MedalID);
  }
  if (m_MedalID >= 0 && static_cast<size_t>(m_MedalID) < m_MedalParticleFX.size()) {
    if (ParticleEmitter* fx = m_MedalParticleFX[static_cast<size_t>(m_MedalID)]) fx->Play(true);
  }
  if (m_ContentRecT != nullptr && !m_ContentPositions.empty()) m_ContentRecT->SetAnchoredPosition(m_ContentPositions[0]);
  AnimateDefeatGraphics(0);
  AnimateVictoryGraphics(1);
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->PlaySFX(m_MedalID == 0   ? SFXID::VICTORY_GOLD
                   : m_MedalID == 1 ? SFXID::VICTORY_SILVER
                                    : SFXID::VICTORY_BRONZE,
                   1.0f);
  }
  const bool nextExists = !IsLastStageOfItsWorld();
  if (m_NextLvlBtn != nullptr) {
    m_NextLvlBtn->m_Interactable = nextExists;
    if (Image* image = m_NextLvlBtn->Get<Image>()) image->SetEnabled(nextExists);
  }
  if (m_NextLvlBtnIcon != nullptr) m_NextLvlBtnIcon->SetEnabled(nextExists);
  // Its caption goes with it: left on, "Next" would be written over the retry button beside it.
  if (m_NextLvlBtn != nullptr) {
    m_NextLvlBtn->GetNode()->ForEachInChildren<Text>(true, [nextExists](Text& _t) { _t.SetEnabled(nextExists); });
  }
  const float x = nextExists ? m_BtnPos3X : m_BtnPos2X;
  if (m_WorldSelVicBtn != nullptr) m_WorldSelVicBtn->GetNode()->SetAnchoredPosition({-x, m_BtnPosY});
  if (m_RetryStageVicBtn != nullptr) m_RetryStageVicBtn->GetNode()->SetAnchoredPosition({nextExists ? 0.0f : x, m_BtnPosY});
  if (MainUIController* map = MainUIController::Instance()) map->StageSucceded(m_WorldID, m_StageID, m_MedalID);
}

void UIPopup_Results::ShowBestTime(int _ticks) {
  SaveDataManager* save = SaveDataManager::Instance();
  if (save == nullptr) return;
  const int before = save->GetBestTime(m_WorldID, m_StageID);
  const bool better = save->KeepBestTime(m_WorldID, m_StageID, _ticks);
  // A first win is its own best; "new best" is a win that beats an earlier one.
  const int best = better ? _ticks : before;
  if (m_BestTimeVic == nullptr) return;
  m_BestTimeVic->SetEnabled(best > 0);
  if (best <= 0) return;
  const bool record = better && before > 0;
  m_BestTimeVic->SetText(StringFormatter::Format(ResultsText(record ? TextKey::ResultsNewBest : TextKey::ResultsBest, 0),
                                                 {StringFormatter::TimeFormat(best)}));
}

void UIPopup_Results::ShowShortfalls() {
  const StageManager* rules = StageManager::Instance();
  size_t filled = 0;
  if (rules != nullptr) {
    for (const StageData::Requirement& req : rules->m_StageRequirements) {
      if (req.m_Value < 1 || req.m_ReqType == RequirementType::MAX) continue;
      if (filled >= m_DefeatRows.size()) break;
      const size_t i = filled++;
      if (UIRequirementUnit* row = m_DefeatRows[i]) {
        row->SetRequirement(req.m_ReqType, req.m_Value);
        row->SetValue(req.CurValue());
      }
      Text* shortfall = i < m_DefeatShortfalls.size() ? m_DefeatShortfalls[i] : nullptr;
      if (shortfall == nullptr) continue;
      const int missing = req.m_Value - req.CurValue();
      shortfall->SetText(missing > 0 ? StringFormatter::Format(ResultsText(TextKey::ResultsShortBy, 0), {std::to_string(missing)})
                                     : ResultsText(TextKey::ResultsMet, 0));
      shortfall->m_Color = missing > 0 ? m_ShortColor : m_MetColor;
    }
  }
  for (size_t i = 0; i < m_DefeatRows.size(); ++i) {
    if (m_DefeatRows[i] != nullptr) m_DefeatRows[i]->Show(i < filled);
  }
  for (size_t i = 0; i < m_DefeatShortfalls.size(); ++i) {
    if (m_DefeatShortfalls[i] != nullptr) m_DefeatShortfalls[i]->SetEnabled(i < filled);
  }
}

bool UIPopup_Results::IsLastStageOfItsWorld() const {
  // The table may hold fewer than twenty stages in a world: its last one has no next stage.
  if (const StageControl* table = StageControl::Instance()) return !table->HasStage(m_WorldID, m_StageID + 1);
  return m_StageID + 1 >= Constants::MaxStagesPerWorld;
}

bool UIPopup_Results::IsEndOfTheCampaign() const {
  if (!IsLastStageOfItsWorld()) return false;
  if (const StageControl* table = StageControl::Instance()) return !table->HasStage(m_WorldID + 1, 0);
  return m_WorldID + 1 >= Constants::MaxWorlds;
}

void UIPopup_Results::OnClick(int _btnID) {
  const GameManager* game = GameManager::Instance();
  Popup* window = game != nullptr ? game->m_ResultsPopup : nullptr;
  if (window != nullptr && !window->Close()) return;  // refused while the dimmer fades
  GlobalManager* flow = GlobalManager::Instance();
  switch (_btnID) {
    case 0:
      if (flow != nullptr) flow->LoadGame(m_WorldID, m_StageID + 1, false);
      break;
    case 1:
      if (IsLastStageOfItsWorld()) {
        // The last stage of a world: the map opens on the next world (after the last, the first).
        static constexpr SnapTags kNextWorld[] = {SnapTags::World1, SnapTags::World2, SnapTags::World3, SnapTags::World0};
        if (UINavigation* nav = UINavigation::Instance(); nav != nullptr && m_WorldID >= 0 && m_WorldID < 4) {
          nav->SnapTo(kNextWorld[m_WorldID]);
        }
      }
      if (flow != nullptr) flow->LoadWorldSelection();
      break;
    case 2:
      if (flow != nullptr) flow->LoadGame(m_WorldID, m_StageID, false);
      break;
    case 3:
      if (flow != nullptr) flow->LoadWorldSelection();
      break;
    default:
      break;
  }
  for (ParticleEmitter* fx : m_MedalParticleFX) {
    if (fx != nullptr) fx->Stop(true);
  }
  AnimateDefeatGraphics(0);
  AnimateVictoryGraphics(0);
}

// The argument serves twice, as the animation id and as the opacity of the group: 1 plays the
// celebration fully visible, 0 plays the reset animation with the group invisible.
void UIPopup_Results::AnimateVictoryGraphics(int _animIdx) {
  PlayDecoration(m_AltarAnim, _animIdx);
  PlayDecoration(m_MedalIcon, _animIdx);
  const UISpriteContainer* pictures = UISpriteContainer::Instance();
  if (m_VictoryHeaderAnim != nullptr && m_VictoryHeaderAnim->m_Renderer != nullptr && pictures != nullptr) {
    // The title animation draws through its own image, so the picture for the selected language is
    // set there before playing, separately from the header filled in Initialize.
    m_VictoryHeaderAnim->m_Renderer->m_Sprite = ByIndex(pictures->m_VictoryHeaders, SelectedLanguage());
  }
  PlayDecoration(m_VictoryHeaderAnim, _animIdx);
  for (ImageAnim* anim : {m_FlameRAnim, m_FlameLAnim, m_SparksRAnim, m_SparksLAnim, m_HaloRAnim, m_HaloLAnim}) {
    PlayDecoration(anim, _animIdx);
  }
  // Rays are offset by their position so that they do not all play the same animation: three rays
  // get 1, 2 and 3 to celebrate and 0, 1 and 2 to reset.
  for (size_t i = 0; i < m_RaysAnim.size(); ++i) PlayDecoration(m_RaysAnim[i], _animIdx + static_cast<int>(i));
  if (m_VictoryFanzyCanvasGroup != nullptr) m_VictoryFanzyCanvasGroup->m_Alpha = static_cast<float>(_animIdx);
}

// Works like its victory counterpart, with the argument as both animation id and opacity.
// Initialize calls it with 0 on a victory too, which clears what an earlier defeat left showing.
void UIPopup_Results::AnimateDefeatGraphics(int _animIdx) {
  const UISpriteContainer* pictures = UISpriteContainer::Instance();
  if (m_DefeatHeaderAnim != nullptr && m_DefeatHeaderAnim->m_Renderer != nullptr && pictures != nullptr) {
    m_DefeatHeaderAnim->m_Renderer->m_Sprite = ByIndex(pictures->m_DefeatHeaders, SelectedLanguage());
  }
  PlayDecoration(m_DefeatHeaderAnim, _animIdx);
  PlayDecoration(m_BloodStain, _animIdx);
  if (m_DefeatFanzyCanvasGroup != nullptr) m_DefeatFanzyCanvasGroup->m_Alpha = static_cast<float>(_animIdx);
}

}  // namespace df
