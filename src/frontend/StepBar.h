#pragma once
// StepBar: a column of steps that grows to a chosen size, with one filler per step lit up to the
// current value, an icon riding on top of the column and a button over it. Driven by authored
// events (no other part of the game calls it).

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"

namespace df {

class Button;
class Image;
class ImageAnim;
class Node;

class StepBar : public Component {
 public:
  Image* m_Background = nullptr;
  Image* m_BackgroundBottom = nullptr;
  Image* m_Icon = nullptr;
  Node* m_BackgroundRecT = nullptr;
  Node* m_IconRect = nullptr;
  /// One per step, from the bottom.
  std::vector<Image*> m_Fillers;
  Button* m_Button = nullptr;
  ImageAnim* m_IconAnim = nullptr;
  int32_t m_Size = 1;
  int32_t m_CurValue = 0;
  /// Height of one step (layout units).
  float m_LoopStepH = 0.0f;
  bool m_IsVisible = true;

  /// Size clamped to 1 .. the number of fillers; the column's height and the icon follow.
  void ChangeSize(int _size);
  /// Lights the fillers below _value; a value above the number of fillers is ignored.
  void UpdateValue(int _value);
  /// Caps the value at the size, then lights the fillers below it.
  void UpdateValue();
  /// Shows or hides the column, its fillers, its icon (animated while shown) and its button.
  void SetVisible(bool _visible);
  /// The button takes taps only when _interactable and the bar is visible.
  void SetInteractable(bool _interactable);

 private:
  void LightFillers(int _count);
};

}  // namespace df
