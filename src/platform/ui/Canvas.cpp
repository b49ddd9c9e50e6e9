#include "platform/ui/Canvas.h"

#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace df {

namespace {
/// Every canvas alive, so that fitting them to a new screen is no walk of the scene.
std::vector<Canvas*>& AllCanvases() {
  static std::vector<Canvas*> all;
  return all;
}
/// Bumped whenever a canvas is made.
uint64_t s_CanvasesMade = 0;
}  // namespace

Canvas::Canvas() {
  SetKind(ComponentKind::Canvas);
  AllCanvases().push_back(this);
  ++s_CanvasesMade;
}

Canvas::~Canvas() { std::erase(AllCanvases(), this); }

void Canvas::Awake() { FitToScreen(); }

void Canvas::Update() {
  if (m_FittedVersion != Screen::SizeVersion()) FitToScreen();
}

void Canvas::FitAllToScreen() {
  // After a pass every canvas fits the screen; only a new screen size or a new canvas can leave
  // one unfitted, so the pass waits for either.
  static int s_SizeVersion = -1;
  static uint64_t s_Made = 0;
  if (s_SizeVersion == Screen::SizeVersion() && s_Made == s_CanvasesMade) return;
  // By index: fitting a canvas makes none, but the list is the one the constructors add to.
  std::vector<Canvas*>& all = AllCanvases();
  for (size_t i = 0; i < all.size(); ++i) {
    Canvas* c = all[i];
    if (c->m_FittedVersion != Screen::SizeVersion() && !c->IsDestroyed() && c->GetNode() != nullptr) c->FitToScreen();
  }
  s_SizeVersion = Screen::SizeVersion();
  s_Made = s_CanvasesMade;
}

void Canvas::FitToScreen() {
  // Stamped before the early returns, so a world-space or nested canvas is not tried again until
  // the size changes.
  m_FittedVersion = Screen::SizeVersion();
  if (m_RenderMode != CanvasRenderMode::ScreenSpaceOverlay) return;
  Node* n = GetNode();
  // A canvas inside another is only a part of the outer one and keeps its own rectangle.
  for (const Node* p = n->Parent(); p != nullptr; p = p->Parent()) {
    if (On(p) != nullptr) return;
  }
  const float w = Screen::CanvasWidth();
  const float h = Screen::CanvasHeight();
  n->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  n->SetPivot({0.5f, 0.5f});
  n->SetSizeDelta({w, h});
  // The pivot is the centre, so half the size puts the lower-left corner at 0, 0: a 540 × 960
  // canvas sits at 270, 480.
  n->SetAnchoredPosition({w * 0.5f, h * 0.5f});
}

Canvas* Canvas::On(const Node* _node) {
  for (int i = 0; i < _node->ComponentCount(); ++i) {
    Component* c = _node->GetComponentAt(i);
    if (c->Kind() == ComponentKind::Canvas && !c->IsDestroyed()) return static_cast<Canvas*>(c);
  }
  return nullptr;
}

Canvas* Canvas::Holding(const Node* _node) {
  Canvas* outermost = nullptr;
  for (const Node* n = _node; n != nullptr; n = n->Parent()) {
    if (Canvas* c = On(n)) outermost = c;
  }
  return outermost;
}

Canvas* Canvas::Of(const Node* _node) {
  for (const Node* n = _node; n != nullptr; n = n->Parent()) {
    if (Canvas* c = On(n); c != nullptr && c->IsEnabled()) return c;
  }
  return nullptr;
}

}  // namespace df
