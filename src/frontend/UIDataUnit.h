#pragma once
// UIDataUnit: a small display unit of an icon, a number and a background — the base of the
// head-up display's requirement rows, the briefing's requirement list and the info units that
// float over the machines while a minion is dragged. Every part may be absent; operations skip
// what is missing. A hidden unit takes no room in its layout group.

#include "platform/scene/Component.h"
#include "platform/base/Math.h"

namespace df {

class Image;
class LayoutElement;
class Text;

class UIDataUnit : public Component {
 public:
  // --- authored ----------------------------------------------------------------------------
  Image* m_Icon = nullptr;
  Image* m_Background = nullptr;
  /// Text colour of a unit that shows something complete (requirement rows).
  Color m_CompleteColor = Color::White();
  Text* m_Text = nullptr;
  /// The layout element on the own node when unset (looked up on the first frame or first use).
  LayoutElement* m_LayoutElement = nullptr;

  // --- run-time ----------------------------------------------------------------------------
  bool m_Visible = true;

  /// Shows _value as digits only ("###0": no grouping, "0" for zero, a minus for negatives).
  void SetData(int _value);
  /// Shows or hides icon, text and background; a hidden unit is left out of its layout.
  virtual void Show(bool _show);
  bool IsVisible() const { return m_Visible; }

 protected:
  void Start() override;
  /// m_LayoutElement, looked up on the own node when it was not authored.
  LayoutElement* FindLayoutElement();

 private:
  bool m_LayoutLookedUp = false;
};

}  // namespace df
