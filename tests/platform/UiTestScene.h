#pragma once
// A fixture for the user-interface tests: canvases, boxes with images, cameras, and a journal
// that pointer bindings write into.

#include <string>
#include <vector>

#include "platform/input/EventSystem.h"
#include "platform/input/PointerBinding.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphic.h"
#include "platform/render/Image.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "support/SceneTest.h"

namespace df::test {

class UiTest : public SceneTest {
 protected:
  void TearDown() override { Screen::SetSize(540, 960); }

  /// A screen-space canvas (its content in canvas units, 0..540 × 0..960).
  Node* MakeCanvas(const std::string& _name, int _order = 0) {
    Node* n = MakeNode(_name, nullptr, true);
    n->AddComponent<Canvas>()->m_SortingOrder = _order;
    return n;
  }
  /// A rectangle child whose lower-left corner sits at (_r.x, _r.y) from its parent's lower-left
  /// corner (a root: in world units), with an Image unless told otherwise.
  Node* MakeBox(Node* _parent, const std::string& _name, Rect _r, bool _image = true) {
    Node* n = MakeNode(_name, _parent, true);
    n->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    n->SetSizeDelta({_r.width, _r.height});
    n->SetAnchoredPosition(_r.Center());
    if (_image) n->AddComponent<Image>();
    return n;
  }
  /// A camera at the world origin that shows x −270..270, y −480..480 on the 540 × 960 screen.
  Camera* MakeCamera(const std::string& _name, float _depth = 0.0f) {
    Node* n = MakeNode(_name);
    n->SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto* c = n->AddComponent<Camera>();
    c->m_Depth = _depth;
    return c;
  }

  /// Name of the front-most graphic's node at a screen point ("" for none).
  static std::string FrontAt(Vector2 _screen) {
    const RaycastHit hit = EventSystem::Raycast(_screen);
    return hit ? hit.graphic->Name() : "";
  }
  static std::vector<std::string> AllAt(Vector2 _screen) {
    std::vector<std::string> out;
    for (const RaycastHit& h : EventSystem::RaycastAll(_screen)) out.push_back(h.graphic->Name());
    return out;
  }

  /// Binds a gesture on _node to a journal line "<tag><argument>".
  PointerBinding* Bind(Node* _node, PointerEventKind _kind, const std::string& _tag, int _argument = 0) {
    auto* b = _node->Get<PointerBinding>();
    if (b == nullptr) b = _node->AddComponent<PointerBinding>();
    b->Add(_kind, [this, _tag](int _a) { journal.push_back(_tag + std::to_string(_a)); }, _argument);
    return b;
  }
  std::vector<std::string> TakeJournal() {
    std::vector<std::string> out;
    out.swap(journal);
    return out;
  }

  std::vector<std::string> journal;
};

using Lines = std::vector<std::string>;

}  // namespace df::test
