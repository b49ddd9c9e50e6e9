#pragma once
// UIDataIcon: a group of frame-animation players (on the element and below) shown, hidden and
// played together, inside a layout that skips it while it is hidden.

#include <vector>

#include "platform/scene/Component.h"

namespace df {

class ImageAnim;
class LayoutElement;

class UIDataIcon : public Component {
 public:
  /// Every player on the element and its children, gathered on the first frame.
  std::vector<ImageAnim*> m_AnimComponents;
  /// The layout element on the own node when unset.
  LayoutElement* m_LayoutElement = nullptr;

  /// Plays _index on every player.
  void PlayAnimation(int _index);
  /// Shows or hides every player's image; a hidden icon is ignored by the layout.
  void Show(bool _show);

 protected:
  void Start() override;

 private:
  void Gather();
  bool m_Gathered = false;
};

}  // namespace df
