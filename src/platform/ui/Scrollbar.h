#pragma once
// Scrollbar: a value (0 at the start of its direction, 1 at the end) shown by a handle that
// covers m_Size of the bar's sliding area (the handle's parent). Dragging the handle moves the
// value with it; pressing the bar elsewhere brings the handle's centre under the pointer and drags
// from there. A scroll view (ScrollRect) linked to the bar follows its value and sets it back as
// its content moves; a content pulled beyond its ends reports values slightly outside 0..1 and a
// smaller handle.

#include "platform/base/Math.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"

namespace df {

class Scrollbar : public Component, public IPointerPressHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  /// The handle; its anchors are set from the value and size. Its parent is the sliding area.
  Node* m_HandleRect = nullptr;
  Direction m_Direction = Direction::LeftToRight;
  bool m_Interactable = true;
  /// More than 1: the value moves in that many even steps (0 and 1 included).
  int m_NumberOfSteps = 0;
  /// Raised with the new value whenever it changes (by a drag, by code or by a linked view).
  CallbackList<float> onValueChanged;

  float Value() const;
  /// Sets the value and raises onValueChanged when it changed.
  void SetValue(float _value);
  void SetValueWithoutNotify(float _value);
  /// Part of the sliding area the handle covers, 0..1.
  float Size() const { return m_Size; }
  void SetSize(float _size);
  /// Interactable here and in every canvas group above.
  bool IsInteractable() const;
  /// 0 for a horizontal bar, 1 for a vertical one.
  int AxisIndex() const;
  bool ReverseValue() const { return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom; }

  void OnPointerDown(const PointerEventData& _e) override;
  bool DragsAtOnce() const override { return true; }
  void OnBeginDrag(const PointerEventData& _e) override;
  void OnDrag(const PointerEventData& _e) override;
  void OnEndDrag(const PointerEventData& _e) override;

 protected:
  void OnEnable() override { UpdateVisuals(); }
  void OnDisable() override { m_Dragging = false; }

 private:
  void Set(float _value, bool _notify);
  void UpdateVisuals();
  /// The sliding area: the handle's parent, else this node.
  Node* Container() const;
  /// Moves the value so that the handle's centre, m_Offset from the pointer, follows it.
  void UpdateDrag(const PointerEventData& _e);

  float m_Value = 0.0f;
  float m_Size = 0.2f;
  Vector2 m_Offset;
  bool m_Dragging = false;
};

}  // namespace df
