/*
 * Creates nodes in the current scene and attaches the images, texts, buttons and canvas groups the
 * flow's builders ask for. The node makers go through Scene::Current(), so a scene has to be
 * current before they are called. The other makers add a component to a node they are given and
 * return it, so the caller can adjust it further; LabelledButton chains them all into one piece.
 */
#include "content/scene/FlowWidgets.h"

#include "content/art/FlowArt.h"
#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "text/TranslateOnStart.h"

namespace df::flow {

Node* Element(Node* _parent, const std::string& _name, Vector2 _pos, Vector2 _size, Vector2 _anchor) {
  Node* n = Scene::Current()->CreateNode(_name, _parent, true);
  // With both anchors on one point the size delta is the element's whole size, not a margin added
  // to the parent's.
  n->SetAnchors(_anchor, _anchor);
  n->SetAnchoredPosition(_pos);
  n->SetSizeDelta(_size);
  return n;
}

Node* Stretched(Node* _parent, const std::string& _name) {
  Node* n = Scene::Current()->CreateNode(_name, _parent, true);
  n->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  n->SetSizeDelta({0.0f, 0.0f});
  return n;
}

Image* Picture(Node* _node, const Sprite* _sprite, bool _raycast, Color _color) {
  auto* image = _node->AddComponent<Image>();
  image->m_Sprite = _sprite;
  image->m_RaycastTarget = _raycast;
  image->m_Color = _color;
  return image;
}

Text* Label(Node* _node, int _fontSize, Color _color, TextAnchor _alignment, FontStyle _style) {
  auto* text = _node->AddComponent<Text>();
  text->m_FontSize = _fontSize;
  text->m_Color = _color;
  text->m_Alignment = _alignment;
  text->m_FontStyle = _style;
  text->m_BestFit = true;
  text->m_MinFontSize = 12;
  return text;
}

Text* Translated(Node* _node, TextRef _ref, int _fontSize, Color _color, TextAnchor _alignment, FontStyle _style) {
  Text* text = Label(_node, _fontSize, _color, _alignment, _style);
  // Label leaves the text empty; this component gets _ref to supply the words.
  _node->AddComponent<TranslateOnStart>(_ref);
  return text;
}

Button* LabelledButton(Node* _parent, ArtLibrary& _art, const std::string& _name, Vector2 _pos, Vector2 _size,
                       TextRef _caption, int _fontSize, bool _danger, bool _go) {
  Node* node = Element(_parent, _name, _pos, _size);
  Picture(node, flowart::ButtonPanel(_art, _size, _danger, _go), true);
  auto* button = node->AddComponent<Button>();
  // The caption is inset 12 at each side and 8 above and below, then raised by 2: a 200 by 60
  // button gives it 176 by 44.
  Translated(Element(node, "Caption", {0.0f, 2.0f}, {_size.x - 24.0f, _size.y - 16.0f}), _caption, _fontSize);
  return button;
}

CanvasGroup* Group(Node* _node, bool _shown) {
  auto* group = _node->AddComponent<CanvasGroup>();
  group->m_Alpha = _shown ? 1.0f : 0.0f;
  group->m_Interactable = _shown;
  group->m_BlocksRaycasts = _shown;
  return group;
}

}  // namespace df::flow
