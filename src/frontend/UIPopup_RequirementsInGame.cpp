#include "frontend/UIPopup_RequirementsInGame.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "core/StageControl.h"
#include "core/StageManager.h"
#include "frontend/FrontUIManager.h"
#include "frontend/GlobalManager.h"
#include "frontend/MainUIController.h"
#include "frontend/UIRequirementUnit.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "presentation/PopupAnimation.h"
#include "presentation/ToggleGO.h"
#include "presentation/UISpriteContainer.h"
#include "text/LanguageManager.h"
#include "text/TextKeys.h"
#include "vocabulary/StringFormatter.h"

namespace df {

namespace {

// Without a language manager the key itself becomes the text, so a label is never left with the
// wording of an earlier stage.
std::string BriefingText(std::string_view _key, int _index) {
  const LanguageManager* texts = LanguageManager::Instance();
  return texts != nullptr ? texts->GetText(_key, _index) : std::string(_key);
}

// An index outside the table gives null instead of reading past its end, so callers can pass a
// level or an enum value unchecked.
const Sprite* BriefingSprite(const std::vector<const Sprite*>& _table, int _index) {
  return _index >= 0 && static_cast<size_t>(_index) < _table.size() ? _table[static_cast<size_t>(_index)] : nullptr;
}

void BriefingLabel(Text* _label, const std::string& _text) {
  if (_label != nullptr) _label->SetText(_text);
}

}  // namespace

void UIPopup_RequirementsInGame::Setup(int _value, int _valueAux) {
  m_StageID = _value;
  m_WorldID = _valueAux;
}

void UIPopup_RequirementsInGame::Initialize() {
  if (GlobalManager* flow = GlobalManager::Instance()) flow->ShowFrontCamera(true);
  if (FrontUIManager* front = FrontUIManager::Instance()) front->ShowButtons(false);
  BriefingLabel(m_WorldName, BriefingText(TextKey::WorldName, m_WorldID));
  BriefingLabel(m_StageNumber, BriefingText(TextKey::Stage, 0) + " " + std::to_string(m_StageID + 1));

  const StageControl* table = StageControl::Instance();
  if (table == nullptr || !table->HasStage(m_WorldID, m_StageID)) return;
  const StageData& data = table->GetStageData(m_WorldID, m_StageID);
  const UISpriteContainer* pictures = UISpriteContainer::Instance();

  // Rows without gaps: an entry of amount 0 or of no type gets no row.
  size_t filled = 0;
  for (const StageData::Requirement& req : data.m_Requirements) {
    if (req.m_Value < 1 || req.m_ReqType == RequirementType::MAX) continue;
    if (filled >= m_RequirementsDataUnits.size()) break;
    UIRequirementUnit* row = m_RequirementsDataUnits[filled++];
    row->SetRequirement(req.m_ReqType, 0);
    row->SetData(req.m_Value);
  }
  for (size_t i = 0; i < m_RequirementsDataUnits.size(); ++i) m_RequirementsDataUnits[i]->Show(i < filled);

  const bool plague = data.m_Plague != PlagueType::MAX;
  for (ToggleGO* toggle : m_Toggles) toggle->SetToggle(plague);
  const int plagueIndex = static_cast<int>(data.m_Plague);
  if (plague) BriefingLabel(m_PlagueHeader, BriefingText(TextKey::PlagueNames, plagueIndex));
  if (m_PlagueHeader != nullptr) m_PlagueHeader->SetEnabled(plague);
  MainUIController::EnableCnvGroup(m_PlagueHeaderCnvGroup, plague);
  if (m_PlagueIcon != nullptr) {
    if (plague && pictures != nullptr) m_PlagueIcon->m_Sprite = BriefingSprite(pictures->m_PlagueIcons, plagueIndex);
    m_PlagueIcon->SetEnabled(plague);
  }
  if (m_PlagueDesc != nullptr) {
    if (plague) m_PlagueDesc->SetText(BriefingText(TextKey::PlagueDesc, plagueIndex));
    m_PlagueDesc->SetEnabled(plague);
  }

  // The clock: the limit, and the elapsed times up to which gold and silver are still won.
  BriefingLabel(m_TimeLimit, BriefingText(TextKey::BriefingTimeLimit, 0) + " " + StringFormatter::TimeFormat(data.m_StageTicks));
  BriefingLabel(m_GoldTime, StringFormatter::TimeFormat(data.m_SilverTick));
  BriefingLabel(m_SilverTime, StringFormatter::TimeFormat(data.m_BronzeTick));

  const MainUIController* map = MainUIController::Instance();
  const bool longScreen = map != nullptr && map->m_IsLongScreen;
  const float c = longScreen ? m_IPHXUnitDataSize : m_UnitDataSize;
  if (m_Layouts.empty() && longScreen && m_PPAnim != nullptr) m_PPAnim->ChangeFullSizePP(m_IPHXFullSize);
  LayOut(static_cast<int>(filled), plague, longScreen);

  float w = 0.0f;
  if (m_Money_StartingConditions != nullptr) {
    m_Money_StartingConditions->SetData(data.m_InitialMoney);
    m_Money_StartingConditions->Show(data.m_InitialMoney > 0);
  }
  if (data.m_InitialMoney > 0) w += c;
  if (m_FaithPts_StartingConditions != nullptr) {
    m_FaithPts_StartingConditions->SetData(data.m_InitialFaith);
    m_FaithPts_StartingConditions->Show(data.m_InitialFaith > 0);
  }
  if (data.m_InitialFaith > 0) w += c;
  const struct {
    UIDataUnit* unit;
    int level;
    const std::vector<const Sprite*>* pictures;
  } levels[] = {
      {m_Fortune_StartingConditions, data.m_ServantFortuneLvl, pictures != nullptr ? &pictures->m_LvlFortune : nullptr},
      {m_Faith_StartingConditions, data.m_ServantFaithLvl, pictures != nullptr ? &pictures->m_LvlFaith : nullptr},
      {m_Fear_StartingConditions, data.m_ServantFearLvl, pictures != nullptr ? &pictures->m_LvlFear : nullptr},
  };
  for (const auto& level : levels) {
    if (level.level >= 1) {
      if (level.unit != nullptr && level.unit->m_Icon != nullptr && level.pictures != nullptr) {
        level.unit->m_Icon->m_Sprite = BriefingSprite(*level.pictures, level.level - 1);
      }
      w += c;
    }
    if (level.unit != nullptr) level.unit->Show(level.level > 0);
  }

  if (m_StartBtn != nullptr) m_StartBtn->m_Interactable = true;
  if (m_StartBtn_Icon != nullptr && pictures != nullptr) m_StartBtn_Icon->m_Sprite = BriefingSprite(pictures->m_PlayBtnIcon, 0);
  if (m_StartingConditionsGroup != nullptr) m_StartingConditionsGroup->SetSizeDelta({w, c});
}

void UIPopup_RequirementsInGame::LayOut(int _filled, bool _plague, bool _longScreen) {
  if (m_PlagueSection == nullptr) return;
  const int lines = std::max(1, (_filled + 1) / 2);
  for (int i = 0; i < _filled && static_cast<size_t>(i) < m_RequirementsDataUnits.size(); ++i) {
    const bool alone = i == _filled - 1 && _filled % 2 == 1;
    const float x = alone ? 0.0f : (i % 2 == 0 ? -m_RowSpreadX : m_RowSpreadX);
    m_RequirementsDataUnits[static_cast<size_t>(i)]->GetNode()->SetAnchoredPosition(
        {x, m_FirstRowY - static_cast<float>(i / 2) * m_RowPitch});
  }
  // The rows hang from their parent's top edge; the section sits in the window, under the last line.
  const float rowsTop = m_RowsParent != nullptr ? m_RowsParent->OffsetMax().y : 0.0f;
  m_PlagueSection->SetAnchoredPosition(
      {m_PlagueSection->AnchoredPosition().x,
       rowsTop + m_FirstRowY - static_cast<float>(lines - 1) * m_RowPitch - m_PlagueBelowRows});
  for (const Layout& layout : m_Layouts) {
    if (layout.lines != lines || layout.plague != _plague) continue;
    if (m_PPAnim == nullptr) return;
    m_PPAnim->ChangeFullSizePP({layout.size.x, layout.size.y + (_longScreen ? m_LongScreenExtraHeight : 0.0f)});
    if (m_PPAnim->m_Image != nullptr && layout.frame != nullptr) m_PPAnim->m_Image->m_Sprite = layout.frame;
    return;
  }
}

void UIPopup_RequirementsInGame::OnClick(int _btnID) {
  // Checked before anything is closed, so an unknown id leaves the briefing open.
  if (_btnID != 0 && _btnID != 1) return;
  MainUIController* map = MainUIController::Instance();
  if (map == nullptr || !map->CloseRequirementsPopup()) return;  // refused while the dimmer fades
  // Starting hides the front camera that Initialize turned on. The way back does not touch it, but
  // stops the looping sounds before the world selection loads.
  if (_btnID == 1) {
    map->StartGame();
    if (GlobalManager* flow = GlobalManager::Instance()) flow->ShowFrontCamera(false);
    if (FrontUIManager* front = FrontUIManager::Instance()) front->ShowButtons(false);
    return;
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->StopAllLoopsSFX();
  if (GlobalManager* flow = GlobalManager::Instance()) flow->LoadWorldSelection();
}

}  // namespace df
