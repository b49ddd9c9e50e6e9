#pragma once
// SelectionIcon: the pulsing marker over the next stage of a world.

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace df {

class Image;
class ImagePulse;

class SelectionIcon : public Component {
 public:
  /// Both taken from this node on the first frame (or on first use).
  Image* m_Icon = nullptr;
  ImagePulse* m_Pulse = nullptr;

  /// Shows the marker at _position (anchored) and starts its continuous pulse.
  void Show(Vector2 _position);
  /// Hides the marker and stops its pulse.
  void Hide();
  /// The marker is shown at _position.
  bool IsShownAt(Vector2 _position) const;

 protected:
  void Start() override { Take(); }

 private:
  void Take();
};

}  // namespace df
