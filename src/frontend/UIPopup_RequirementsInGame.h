#pragma once
// UIPopup_RequirementsInGame: the stage briefing. It opens over the stage once the camera has
// arrived (after the tutorial, if the stage has one): the world and stage, the requirements, the
// plague if there is one (icon, name, description), the time limit with the times that still win
// gold and silver, and the starting conditions (money, faith points, machine levels). Button 1
// starts the stage, button 0 goes back to the map; the back key and the dimmer do not close it.
//
// Filled by the map controller: Setup(stage, world), then Initialize, then the window opens
// (content 0 with a plague, 1 without).

#include <vector>

#include "platform/base/Math.h"
#include "presentation/UIPopup.h"

namespace df {

class Button;
class CanvasGroup;
class Image;
class Node;
class PopupAnimation;
class Text;
class ToggleGO;
class UIDataUnit;
class UIRequirementUnit;

class UIPopup_RequirementsInGame : public UIPopup {
 public:
  // --- authored --------------------------------------------------------------------------------
  Text* m_WorldName = nullptr;
  Text* m_StageNumber = nullptr;
  /// One row per requirement, filled from the first.
  std::vector<UIRequirementUnit*> m_RequirementsDataUnits;
  /// Move to their toggled-on place when the plague section shows.
  std::vector<ToggleGO*> m_Toggles;
  Text* m_PlagueHeader = nullptr;
  CanvasGroup* m_PlagueHeaderCnvGroup = nullptr;
  Image* m_PlagueIcon = nullptr;
  Text* m_PlagueDesc = nullptr;
  /// The time limit and the last times that win gold and silver; may be unset.
  Text* m_TimeLimit = nullptr;
  Text* m_GoldTime = nullptr;
  Text* m_SilverTime = nullptr;
  /// Holds the five starting-condition units; its size is set here.
  Node* m_StartingConditionsGroup = nullptr;
  UIDataUnit* m_Money_StartingConditions = nullptr;
  UIDataUnit* m_FaithPts_StartingConditions = nullptr;
  UIDataUnit* m_Fortune_StartingConditions = nullptr;
  UIDataUnit* m_Faith_StartingConditions = nullptr;
  UIDataUnit* m_Fear_StartingConditions = nullptr;
  PopupAnimation* m_PPAnim = nullptr;
  Vector2 m_IPHXFullSize{440.0f, 640.0f};
  float m_UnitDataSize = 90.0f;
  float m_IPHXUnitDataSize = 80.0f;
  Button* m_StartBtn = nullptr;
  Image* m_StartBtn_Icon = nullptr;
  Image* m_CloseBtn = nullptr;

  // --- run-time --------------------------------------------------------------------------------
  int m_StageID = 0;
  int m_WorldID = 0;

  /// 1 start, 0 back to the map; other ids do nothing.
  void OnClick(int _btnID) override;
  void Initialize() override;
  /// _value = stage id, _valueAux = world id.
  void Setup(int _value, int _valueAux) override;
};

}  // namespace df
