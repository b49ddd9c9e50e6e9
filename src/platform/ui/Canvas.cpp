/*
 * Fits overlay canvases to the screen and finds the canvas that governs a node. A fit stamps the
 * canvas with the screen's size version; Update and FitAllToScreen both compare that stamp, so
 * whichever runs first does the work and the other skips it. Holding and Of both climb the parents
 * through On: Holding goes to the root and keeps the last hit, Of stops at the first enabled one.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace df {

void Canvas::Awake() { FitToScreen(); }

void Canvas::Update() {
  if (m_FittedVersion != Screen::SizeVersion()) FitToScreen();
}

void Canvas::FitAllToScreen() {
  for (Canvas* c : Scene::FindAll<Canvas>(true)) {
    if (c->m_FittedVersion != Screen::SizeVersion() && !c->IsDestroyed()) c->FitToScreen();
  }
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
