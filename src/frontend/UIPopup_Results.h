#pragma once
// UIPopup_Results: the results of a stage. Victory content: the title, the world and stage, the
// medal won with its name, particles and celebration (altar, flames, sparks, halos, rays), the
// time taken beside the gold and silver times, the stage's best time, and the buttons next stage /
// retry / map; the medal is stored through the map controller when it beats the stored one, and
// the time when it beats the stored best. Defeat content: the title with its blood stain, the
// world and stage, the time, retry and map. The victory of the campaign's last stage also shows
// its closing line.
//
// Filled by the game manager: Setup(0 victory / other defeat, medal), then Initialize, then the
// window opens with content 0 (victory) or 1 (defeat). Button ids: 0 next stage, 1 map after a
// victory, 2 retry, 3 map after a defeat.

#include <vector>

#include "platform/base/Math.h"
#include "presentation/UIPopup.h"

namespace df {

class Button;
class CanvasGroup;
class Image;
class ImageAnim;
class Node;
class ParticleEmitter;
class Text;
class UIRequirementUnit;

class UIPopup_Results : public UIPopup {
 public:
  // --- authored --------------------------------------------------------------------------------
  Node* m_ContentRecT = nullptr;
  /// The content block's anchored position for victory (0) and defeat (1).
  std::vector<Vector2> m_ContentPositions{{0.0f, 0.0f}, {0.0f, 0.0f}};
  Image* m_HeaderVic = nullptr;
  Image* m_HeaderDef = nullptr;
  Text* m_WorldNameVic = nullptr;
  Text* m_StageNumberVic = nullptr;
  Text* m_WorldNameDef = nullptr;
  Text* m_StageNumberDef = nullptr;
  Text* m_MedalName = nullptr;
  ImageAnim* m_MedalIcon = nullptr;
  /// Celebration particles by medal.
  std::vector<ParticleEmitter*> m_MedalParticleFX;
  /// The time the stage took, in each content; may be unset.
  Text* m_TimeVic = nullptr;
  Text* m_TimeDef = nullptr;
  /// Beside the victory's time: the times up to which gold and silver are won, and the stage's
  /// best time (kept in the saved progress); each may be unset.
  Text* m_GoldTimeVic = nullptr;
  Text* m_SilverTimeVic = nullptr;
  Text* m_BestTimeVic = nullptr;
  /// The end of the campaign, shown on the victory of the last stage of the last world only (its
  /// closing line and the lit throne of the map's finale beside it); may be unset.
  Node* m_FinaleVic = nullptr;
  Button* m_WorldSelVicBtn = nullptr;
  Button* m_WorldSelDefBtn = nullptr;
  Button* m_RetryStageVicBtn = nullptr;
  Button* m_NextLvlBtn = nullptr;
  Image* m_NextLvlBtnIcon = nullptr;
  ImageAnim* m_AltarAnim = nullptr;
  ImageAnim* m_VictoryHeaderAnim = nullptr;
  ImageAnim* m_FlameRAnim = nullptr;
  ImageAnim* m_FlameLAnim = nullptr;
  ImageAnim* m_SparksRAnim = nullptr;
  ImageAnim* m_SparksLAnim = nullptr;
  ImageAnim* m_HaloRAnim = nullptr;
  ImageAnim* m_HaloLAnim = nullptr;
  /// Ray i plays animation i + 1 to celebrate and i to reset.
  std::vector<ImageAnim*> m_RaysAnim;
  CanvasGroup* m_VictoryFanzyCanvasGroup = nullptr;
  ImageAnim* m_DefeatHeaderAnim = nullptr;
  /// The defeat's picture (the time run out), behind what was missing.
  ImageAnim* m_BloodStain = nullptr;
  /// The defeat's account: one row per requirement of the stage (its progress of its target), and
  /// beside each how much was short or that it was met; spare rows hide. Each may be unset.
  std::vector<UIRequirementUnit*> m_DefeatRows;
  std::vector<Text*> m_DefeatShortfalls;
  Color m_ShortColor = Color::Hex(0xff6b86);
  Color m_MetColor = Color::Hex(0x6ad87a);
  CanvasGroup* m_DefeatFanzyCanvasGroup = nullptr;
  float m_BtnPos3X = 90.0f;
  float m_BtnPos2X = 50.0f;
  float m_BtnPosY = -50.0f;

  // --- run-time --------------------------------------------------------------------------------
  int m_WorldID = 0;
  int m_StageID = 0;
  int m_MedalID = 0;
  bool m_Victory = false;

  void OnClick(int _btnID) override;
  void Initialize() override;
  /// _value 0 victory, other defeat; _valueAux the medal (0 gold, 1 silver, 2 bronze).
  void Setup(int _value, int _valueAux) override;
  /// Celebrate (1) or reset (0) the victory decoration.
  void AnimateVictoryGraphics(int _animIdx);
  /// Play (1) or reset (0) the defeat decoration.
  void AnimateDefeatGraphics(int _animIdx);

 private:
  /// Keeps _ticks as the stage's best time when it beats the stored one, and shows the best.
  void ShowBestTime(int _ticks);
  /// Fills the defeat's rows from the stage's requirements as they stood at its end.
  void ShowShortfalls();
  /// The stage table holds no stage after this one in its world.
  bool IsLastStageOfItsWorld() const;
  /// The stage is the last of the table's last world: its victory ends the campaign.
  bool IsEndOfTheCampaign() const;
};

}  // namespace df
