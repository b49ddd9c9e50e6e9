#pragma once
// Authoring helper for a popup window: a full-screen dimmer, a window frame that grows open and
// shrinks closed, and one content panel per layout, wired to a Popup.
//
//   PopupParts pause = MakePopup(canvas, {.name = "PausePopup", .contents = {{.fullSize = {440, 520}}},
//                                         .exitByClick = false});
//   Text* title = Scene::Current()->CreateNode("Title", pause.Panel(0), true)->AddComponent<Text>();
//   title->m_Text = "Pause";                                               // fill the panel
//   pause.popup->m_UI = pause.popup->GetNode()->AddComponent<PauseContent>();  // a UIPopup of the game
//
// Hierarchy: <name> (stretched over the parent; Popup) → "Dimmer" (stretched; Image, Button,
// Dimmer) and "Frame" (centred; Image, PopupAnimation) → "Content0", "Content1", … (stretched
// over the frame; CanvasGroup, hidden until the window is open).

#include <string>
#include <vector>

#include "platform/base/AnimationCurve.h"
#include "platform/base/Math.h"

namespace df {

class Dimmer;
class Node;
class Popup;
class PopupAnimation;
struct Sprite;

/// One content id: the window's sizes and timing for it.
struct PopupLayoutDef {
  Vector2 fullSize{440.0f, 560.0f};  ///< open
  Vector2 inSize{44.0f, 56.0f};      ///< when the opening starts
  Vector2 outSize{44.0f, 56.0f};     ///< when the closing ends
  float inTime = 0.25f;
  float outTime = 0.2f;
  AnimationCurve inCurve = AnimationCurve::EaseInOut();
  AnimationCurve outCurve = AnimationCurve::EaseInOut();
};

struct PopupDef {
  std::string name = "Popup";
  /// One layout and one content panel per content id (at least one).
  std::vector<PopupLayoutDef> contents{PopupLayoutDef{}};
  const Sprite* frameSprite = nullptr;  ///< the window background; a plain panel when none
  Color frameColor = Color::Hex(0x2b1f33);
  Color dimColor = Color::Black();
  bool exitByClick = true;
  float fadeDuration = 0.3f;
  float defaultDim = 0.7f;
};

struct PopupParts {
  Popup* popup = nullptr;
  PopupAnimation* animation = nullptr;
  Dimmer* dimmer = nullptr;
  Node* frame = nullptr;
  std::vector<Node*> panels;  ///< content panels by content id

  Node* Panel(int _contentID) const { return panels.at(static_cast<size_t>(_contentID)); }
};

/// Builds a closed popup under _parent (normally a screen canvas).
PopupParts MakePopup(Node* _parent, const PopupDef& _def);

}  // namespace df
