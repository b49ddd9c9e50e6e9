#pragma once
// SacrificeMeter: the vertical gauge beside the fear guillotine. One slot per unit of fear
// capacity, stacked upwards from slot 0, shows what the sacrifice pool holds: a face per
// sacrificed minion, a broken slot per trash entry of a terminator. Its buttons trigger the
// sacrifice. While the sacrifice runs, a marker walks down the gauge from the top slot to the
// bottom one, and at each slot the meter tells the guillotine to strike (with gore where the
// slot is filled); then the gauge fades out. The meter learns everything from the guillotine's
// lists and keeps no copy of the pool.

#include <cstdint>
#include <vector>

#include "platform/base/AnimationCurve.h"
#include "platform/scene/Component.h"

namespace df {

class Button;
class CanvasGroup;
class Image;
class ImageAnim;
class Node;
class ServantFear;

class SacrificeMeter : public Component {
 public:
  /// Animations of a slot's face.
  enum SlotFaceAnimID : int { Hide = 0, Face = 1, Skull = 2, Broken = 3 };

  // --- authored ------------------------------------------------------------------------------
  /// The guillotine; found in the scene on the first frame when unset.
  ServantFear* m_Target = nullptr;
  /// The meter's group; found among its children on the first frame when unset. Its alpha is
  /// the meter's visibility.
  CanvasGroup* m_CanvasGroup = nullptr;
  Image* m_Background = nullptr;
  Image* m_BackgroundBottom = nullptr;
  /// The gauge body; its height follows the size.
  Node* m_BackgroundRecT = nullptr;
  /// The marker, at anchored position (0, y).
  Node* m_MarkerRectT = nullptr;
  Image* m_Icon = nullptr;
  /// The trigger buttons (a press calls ServantFear::OnClick(1)).
  std::vector<Button*> m_Buttons;
  /// The icon: 0 while the pool holds entries, 1 when emptied and while a sacrifice runs.
  ImageAnim* m_IconAnim = nullptr;
  /// Slot frames, bottom (0) to top; their count is the largest size.
  std::vector<Image*> m_Slots;
  /// One face per slot.
  std::vector<ImageAnim*> m_Faces;
  /// Shape of each marker step; it must reach 1.
  AnimationCurve m_MarkerMoveCurve = AnimationCurve::EaseInOut();

  // --- fixed when created -----------------------------------------------------------------------
  float m_SlotOffsetY = 11.0f;  ///< height of the gauge below slot 0
  float m_SlotSizeY = 22.0f;    ///< height of one slot
  float m_MarkerOffsetY = 7.0f;  ///< extra height of the marker at rest
  float m_AlphaSpeed = 3.0f;     ///< fades take 1/3 s
  float m_MarkerSpeed = 8.0f;    ///< a marker step takes 1/8 s
  float m_SlotProcessDuration = 0.4f;  ///< seconds per slot during a sacrifice

  // --- run-time ------------------------------------------------------------------------------
  /// Slots in use.
  int m_Size = 1;
  bool m_IsVisible = false;

  /// Top of the gauge.
  float GetHeight() const { return GetHeight(m_Size); }
  /// Height of slot boundary _i.
  float GetHeight(int _i) const { return m_SlotOffsetY + m_SlotSizeY * static_cast<float>(_i); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void HandleUIVisibility(bool _visible, bool _instant);
  void HandleFearCapacityChange(int _capacity);
  void HandleSlotStatusChange(int _count);
  void HandleBrokenSlot(int _index);
  void HandleSacrificeInteractionChange(bool _interactable);
  void HandleSacrificeProcess();
  void SetVisible(bool _visible, bool _instant);
  void ChangeSize(int _capacity);
  void PlayFace(int _index, SlotFaceAnimID _anim);
  void PlaceMarker(float _y);
  void Unsubscribe();
  /// The strikes of one sacrifice, of the stage run _run: they stop once that stage is left.
  Routine SacrificeProcess(uint8_t _run);
  Routine DoAnimateAlpha(float _from, float _to);
  Routine DoMoveMarker(float _from, float _to);
};

}  // namespace df
