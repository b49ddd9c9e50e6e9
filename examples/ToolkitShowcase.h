#pragma once
// The presentation toolkit on show in the engine demo scene: a living sigil over the altar (an
// animated image whose frames turn, tint and swell it), a pulsing omen button, and the omens
// popup it opens (dimmer, growing frame, an animated skull, a close button). Pictures come from
// the art toolkit.
//
// The popup also opens by itself after autoOpenAfter seconds, so that a headless screenshot at
// two seconds shows it open; a tap on the dark around it or on its button closes it.

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace df {

class ArtLibrary;
class Button;
class ImageAnim;
class ImagePulse;
class Popup;

struct ToolkitShowcaseDef {
  /// Centres in canvas units from the lower-left corner.
  Vector2 sigilCentre{330.0f, 375.0f};
  Vector2 buttonCentre{478.0f, 214.0f};
  /// Seconds of game time before the popup opens by itself; below 0 never.
  float autoOpenAfter = 1.0f;
};

/// Runs the showcase: starts the animations and the pulse, opens and closes the popup.
class ToolkitShowcase : public Component {
 public:
  ImageAnim* m_Sigil = nullptr;
  ImageAnim* m_Skull = nullptr;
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

/// Builds the showcase under a screen canvas, painting its pictures into _art (which must live
/// as long as the scene), and answers its driver.
ToolkitShowcase* AddToolkitShowcase(Node* _canvas, ArtLibrary& _art, const ToolkitShowcaseDef& _def = {});

}  // namespace df
