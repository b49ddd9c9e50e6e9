#pragma once
// StageButton: one stage on the map — its number, the medal it was won with, whether it is the
// next stage of its world (the pulsing marker over it) or still locked. Its navigation button's
// click calls OnClick, which asks the map to start the stage.

#include "navigation/UINavigation.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "vocabulary/GameTypes.h"

namespace df {

class Image;
class ImagePulse;
class NumberControl;
class SelectionIcon;
class UIButton_Stage;

class StageButton : public Component {
 public:
  int m_StageID = 0;
  int m_WorldID = 0;
  /// Height of the next-stage marker above the button's centre.
  float m_SelectIconYOffset = 4.0f;
  Image* m_MedalIcon = nullptr;
  SelectionIcon* m_SelectedIcon = nullptr;
  NumberControl* m_Number = nullptr;
  UIButton_Stage* m_BtnComp = nullptr;
  ImagePulse* m_Pulse = nullptr;
  /// The padlock shown while the stage is locked (may be absent).
  Image* m_LockIcon = nullptr;
  /// Over the button while it is locked: a tap there shows why (the map's ShowWhyLocked); may be
  /// absent.
  Node* m_LockedTap = nullptr;

  /// The tap on the locked button: the map says why it is locked.
  void OnLockedTap();
  /// Stores the ids and shows the number _stage + 1.
  void Init(int _stage, int _world);
  /// Current: number, no medal, interactable, marker here. Unlocked: number and medal,
  /// interactable, the marker taken away if it was here. Locked: nothing shown, not interactable. Other values
  /// change nothing.
  void Setup(StageBtnState _state, StageBtnMedal _medal);
  /// Shows the small picture of _medal (if the container has it).
  void SetupMedal(StageBtnMedal _medal);
  /// Pressed: the music stops, the map starts the stage, the button pulses once.
  void OnClick();
  /// Authoring aid: the medal from child "Medal_Icon", the number from "Digits", the button from
  /// this node, the pulse from "Pulse", the padlock from "Lock".
  void FillReferences();
  /// The clickable button is interactable.
  bool IsInteractable() const;

 private:
  /// Where the marker goes over this button.
  Vector2 MarkerPosition() const;
  void SetInteractable(bool _interactable);
};

/// The navigation button of a stage: presses the stage button on the same node.
class UIButton_Stage : public UIButton {
 public:
  void Interact() override;
};

}  // namespace df
