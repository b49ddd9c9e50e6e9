#pragma once
// UIPopup_RequirementsInGame: the stage briefing. It opens over the stage once the camera has
// arrived (after the tutorial, if the stage has one): the world and stage, the requirements, the
// plague if there is one (icon, name, description), the time limit with the times that still win
// gold and silver, and the starting conditions (money, faith points, machine levels). Button 1
// starts the stage, button 0 goes back to the map; the back key and the dimmer do not close it.
//
// Filled by the map controller: Setup(stage, world), then Initialize, then the window opens
// (content 0 with a plague, 1 without). The window fits what it holds: the requirement rows go two
// to a line with an odd last row in the middle (a single requirement is centred), the plague
// section follows the last line, and the window takes the height of the lines and the section
// shown (m_Layouts), so no empty band is left between them and the starting conditions.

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

struct Sprite;

class UIPopup_RequirementsInGame : public UIPopup {
 public:
  /// The window for a number of requirement lines, with or without the plague section.
  struct Layout {
    int lines = 1;
    bool plague = false;
    /// The window's full size and its frame picture, painted at that size.
    Vector2 size{0.0f, 0.0f};
    const Sprite* frame = nullptr;
  };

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
  /// The requirement rows' places: lines of two rows m_RowSpreadX either side of the middle (a
  /// line of one row in the middle), the first line m_FirstRowY under the top edge of the rows'
  /// parent and each next one m_RowPitch lower. The plague section's centre follows
  /// m_PlagueBelowRows under the centre of the last line (the section and the rows' parent hang
  /// from the window's top edge). m_PlagueSection unset: the rows and the section keep their places.
  float m_RowSpreadX = 82.0f;
  float m_FirstRowY = -62.0f;
  float m_RowPitch = 56.0f;
  Node* m_RowsParent = nullptr;
  Node* m_PlagueSection = nullptr;
  float m_PlagueBelowRows = 123.0f;
  /// The windows by lines and plague; a stage none fits keeps the window's authored size.
  std::vector<Layout> m_Layouts;
  /// Added to the window's height on a long screen.
  float m_LongScreenExtraHeight = 40.0f;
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

 private:
  /// Places the _filled rows and the plague section, and sizes the window for them.
  void LayOut(int _filled, bool _plague, bool _longScreen);
};

}  // namespace df
