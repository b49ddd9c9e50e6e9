#pragma once
// Small makers for the flow's screens and popups: an element placed by its centre from an anchor
// point of its parent, a picture, a label (translated when given a text reference), a labelled
// button. They keep the briefing, results, options and tutorial builders declarative.

#include <string>

#include "content/art/ArtLibrary.h"
#include "platform/base/Math.h"
#include "platform/render/Text.h"
#include "text/TextKeys.h"

namespace df {

class Button;
class CanvasGroup;
class Image;
class Node;

namespace flow {

inline constexpr Vector2 kCentre{0.5f, 0.5f};

/// An element of _size whose centre sits at _pos from the _anchor point of _parent.
Node* Element(Node* _parent, const std::string& _name, Vector2 _pos, Vector2 _size, Vector2 _anchor = kCentre);
/// An element stretched over _parent.
Node* Stretched(Node* _parent, const std::string& _name);
/// A picture on _node (not a tap target unless _raycast).
Image* Picture(Node* _node, const Sprite* _sprite, bool _raycast = false, Color _color = Color::White());
/// A label on _node, best-fit within its rectangle.
Text* Label(Node* _node, int _fontSize, Color _color = Color::Hex(0xf3e6ff), TextAnchor _alignment = TextAnchor::MiddleCenter,
            FontStyle _style = FontStyle::Bold);
/// A label showing the text of _ref in the selected language, following a change of language.
Text* Translated(Node* _node, TextRef _ref, int _fontSize, Color _color = Color::Hex(0xf3e6ff),
                 TextAnchor _alignment = TextAnchor::MiddleCenter, FontStyle _style = FontStyle::Bold);
/// A pill button at _pos of _parent with the translated caption _caption.
Button* LabelledButton(Node* _parent, ArtLibrary& _art, const std::string& _name, Vector2 _pos, Vector2 _size,
                       TextRef _caption, int _fontSize = 24, bool _danger = false, bool _go = false);
/// A canvas group on _node, shown or hidden (alpha, interactable, blocks input together).
CanvasGroup* Group(Node* _node, bool _shown);

}  // namespace flow
}  // namespace df
