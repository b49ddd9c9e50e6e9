#pragma once
// GUIManager: the head-up display of a running stage — the money and faith counters with their
// income per tick, the pause button, one row per stage requirement with its progress (the rows
// and their grid sized by the number of requirements), and the feedback end points where flying
// coins and souls land. Driven by the game manager and the stage rules (through StageHud), and by
// the servant machines (through ServantHud: income labels, the faith counter, the requirement
// rows' flashes). The machines' levels are read from the machines registered as drop targets;
// before a machine is registered, the stage's starting level stands for it.

#include <array>
#include <vector>

#include "core/StageHud.h"
#include "platform/scene/Component.h"
#include "platform/base/Math.h"
#include "platform/scene/SingletonAsComponent.h"
#include "servants/ServantHud.h"

namespace df {

class Button;
class CoinUI;
class GridLayoutGroup;
class LayoutElement;
class Node;
class UIRequirementUnit;

class GUIManager : public Component, public StageHud, public ServantHud {
 public:
  /// Most requirements a stage has (one row each).
  static constexpr int kMaxRequirements = 5;

  // --- authored ----------------------------------------------------------------------------
  CoinUI* m_MoneyGUI = nullptr;
  CoinUI* m_FaithPtsGUI = nullptr;
  /// Pauses the game (the game manager's PauseGame).
  Button* m_PauseBtn = nullptr;
  /// The rows, in the order of the stage's requirements (5 expected).
  std::vector<UIRequirementUnit*> m_RequirementUI;
  GridLayoutGroup* m_LayoutGroup = nullptr;
  /// A grid parallel to the rows holding the end points of flying feedback.
  GridLayoutGroup* m_FeedbackLayoutGroup = nullptr;
  /// The feedback end point of each row.
  std::vector<LayoutElement*> m_FeedbackEndPoints;
  Node* m_TimeBarRectT = nullptr;
  Node* m_RequirementsRectT = nullptr;
  Node* m_RequireEndRectT = nullptr;
  /// Long screens: the time bar moves down by this much.
  float m_TimeBarOffset = 15.0f;
  /// Long screens: the requirement block and its end points move down by this much.
  float m_RequirementsOffset = 10.0f;
  /// Long screens: uniform scale of the time bar.
  float m_GodBarIPHXScale = 0.95f;
  /// Grid cell size for 1, 2, 3, 4, 5 requirements.
  std::array<Vector2, kMaxRequirements> m_RequirementCellSizes{
      Vector2{180.0f, 60.0f}, Vector2{165.0f, 55.0f}, Vector2{150.0f, 50.0f}, Vector2{135.0f, 45.0f},
      Vector2{120.0f, 40.0f}};
  /// Row scale for 1, 2, 3, 4, 5 requirements.
  std::array<float, kMaxRequirements> m_RequirementLocalScaleValues{1.4f, 1.3f, 1.2f, 1.1f, 1.0f};

  /// The registered instance, or nullptr.
  static GUIManager* Instance() { return s_Instance.Get(); }

  // --- StageHud (game manager, stage rules) ------------------------------------------------
  /// Rows take the stage's requirements (progress 0), grids take the cell size for their count;
  /// then everything hides.
  void SetupStageUI() override;
  /// Money and faith counters, pause button (interactable and drawn only while shown).
  void ShowGameplayUI(bool _show) override;
  /// The stage's rows at the scale for their count; the other rows hidden at scale 1.
  void ShowRequirements(bool _show) override;
  void UpdateMoneyTxt(float _money) override;
  void UpdateFaithPointsTxt(int _faithPoints) override;
  /// SetValue on row _row; a row that does not exist is ignored.
  void UpdateRequirementTxt(int _row, int _value) override;

  // --- ServantHud (the machines) -----------------------------------------------------------
  /// The faith counter: shown only while the truck is bought (level above 0).
  void ShowFaithUI(bool _show) override;
  /// Income label of the money counter for a vault of _level (hidden at level 0).
  void UpdateFortuneRatio(int _level) override;
  /// Income label of the faith counter for a truck of _level (hidden at level 0).
  void UpdateFaithRatio(int _level) override;
  /// Every row flashes and reads complete.
  void GlobalFullJazzyFx() override;
  /// Number of requirement rows (units) of the display, used or not.
  int RequirementUnitCount() const override { return static_cast<int>(m_RequirementUI.size()); }
  /// A soul landed on row _index: the row flashes and counts _value more. Unknown rows: ignored.
  void RequirementUnitSoul(int _index, int _value) override;

  // --- flow, map ---------------------------------------------------------------------------
  /// The money counter, with its income label when the vault pays.
  void ShowMoneyUI(bool _show);
  /// Long screens: the time bar moves down and shrinks, the requirement block moves down. Taken
  /// from the authored layout each time, so a window dragged between shapes never adds it up.
  void MakeLSAdaptations();
  /// Back to the authored layout (the screen is no longer long).
  void ClearLSAdaptations();
  bool HasLSAdaptations() const { return m_LSApplied; }
  /// Number of requirements of the stage set up last (the rows in use).
  int RequirementCount() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void PauseBtnClicked();
  /// The authored places of the nodes the long-screen layout moves (taken at its first use).
  void CaptureLayout();
  bool m_LayoutCaptured = false;
  bool m_LSApplied = false;
  Vector3 m_TimeBarPos, m_TimeBarScale, m_RequirementsPos, m_RequireEndPos;
  int FortuneLevel() const;
  int FaithLevel() const;

  static inline InstanceRef<GUIManager> s_Instance;
};

}  // namespace df
