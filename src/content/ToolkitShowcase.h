#pragma once
// The presentation toolkit on show, for the engine demo scene: an animated image (frames that
// tint, scale and turn), a pulsing button that opens a popup, and the popup itself (dimmer,
// growing frame, a panel with a close button). Without pictures it draws plain panels; given the
// demo's art it animates those pictures.
//
// The popup opens by itself after autoOpenAfter seconds, so that a headless screenshot taken a
// little later shows it open.

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace df {

class Button;
class ImageAnim;
class ImagePulse;
class Popup;
struct Sprite;

struct ToolkitShowcaseDef {
  /// Pictures of the animated image, shown in turn; plain tinted panels when empty.
  std::vector<const Sprite*> frames;
  const Sprite* buttonSprite = nullptr;
  const Sprite* popupFrameSprite = nullptr;
  Vector2 imagePosition{0.0f, 200.0f};   ///< from the parent's centre
  Vector2 buttonPosition{0.0f, -300.0f};
  /// Seconds of game time before the popup opens by itself; below 0 never.
  float autoOpenAfter = 1.0f;
};

/// Runs the showcase: starts the animation and the pulse, opens the popup on a tap (or by itself).
class ToolkitShowcase : public Component {
 public:
  ImageAnim* m_Image = nullptr;
  ImagePulse* m_Pulse = nullptr;
  Popup* m_Popup = nullptr;
  Button* m_OpenButton = nullptr;
  Button* m_CloseButton = nullptr;
  float m_AutoOpenAfter = 1.0f;

  void OpenPopup();
  void ClosePopup();

 protected:
  void Start() override;
};

/// Builds the showcase under _parent (a screen canvas) and answers its driver.
ToolkitShowcase* AddToolkitShowcase(Node* _parent, const ToolkitShowcaseDef& _def = {});

}  // namespace df
