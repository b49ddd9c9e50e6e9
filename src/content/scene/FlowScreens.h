#pragma once
// Assembly of the flow's own screens on a canvas over the map and the stage: the intro (shown at
// start-up), the first-run screen, the options button with the options popup (music and sound
// toggles, the three languages, credits) and the credits popup behind a dimmer, the exit question
// of the map, and the tutorial layer (dimmer, picture and text elements) with its controller.

#include <vector>

#include "records/TutoData.h"

namespace df {

class ArtLibrary;
class Button;
class FrontUIManager;
class GlobalManager;
class Node;
class Popup;
class Toggle;
class TutorialController;

struct FlowScreens {
  Button* firstGameBtn = nullptr;
  Button* optionsBtn = nullptr;
  Button* musicToggle = nullptr;
  Button* sfxToggle = nullptr;
  Button* languageBtns[3] = {nullptr, nullptr, nullptr};
  Button* creditsBtn = nullptr;
  /// The accessibility rows of the options: tap to carry (on/off), text size (cycles normal,
  /// large, larger), reduce flashing and shaking (on/off); they set AccessibilityOptions.
  Button* tapToCarryToggle = nullptr;
  Button* textSizeBtn = nullptr;
  Button* reduceFlashingToggle = nullptr;
  /// The full-screen switch of the options (FullScreenToggle: the window follows it, F11 moves it).
  Toggle* fullScreenToggle = nullptr;
  /// "Show the tutorials again": every tutorial's pages and in-stage pointer show again.
  Button* showTutorialsBtn = nullptr;
  /// The vibrations switch (only where the device vibrates).
  Button* vibrationToggle = nullptr;
  Button* optionsClose = nullptr;
  Button* creditsClose = nullptr;
  Popup* exitPopup = nullptr;
  Button* exitYes = nullptr;
  Button* exitNo = nullptr;
  Node* intro = nullptr;
  Node* firstRun = nullptr;
  Node* options = nullptr;
  Node* credits = nullptr;
};

/// Builds the screens under _canvas and hands them to _flow and _front (their buttons call them).
FlowScreens BuildFlowScreens(Node* _canvas, ArtLibrary& _art, GlobalManager* _flow, FrontUIManager* _front);

/// Builds the tutorial layer under _canvas with _tutorials; _images and _texts elements.
TutorialController* BuildTutorialLayer(Node* _canvas, ArtLibrary& _art, std::vector<TutoData> _tutorials, int _images = 2,
                                       int _texts = 4);

}  // namespace df
