#include "platform/input/Raycast.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Scratch.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"

namespace df {

namespace {

struct Candidate {
  Graphic* graphic;
  const Node* canvasNode;  ///< outermost canvas, or null
  bool overlay;
  int order;  ///< sorting order of the outermost canvas
  int index;  ///< depth-first drawing order
};

/// The graphic of a component, or null: Image and Text are the graphics (their kinds say so,
/// without a cast to try on every component of the scene).
Graphic* GraphicOf(Component* _c) {
  const ComponentKind kind = _c->Kind();
  return kind == ComponentKind::Image || kind == ComponentKind::Text ? static_cast<Graphic*>(_c) : nullptr;
}

/// _groupsAbove: the canvas groups above _n let the pointer through (they block raycasts and are
/// interactable; CanvasGroup's rule, read top down). One pass over the node's components finds
/// its canvas and groups, a second (only where there are any) its graphics.
void CollectCandidates(const Node* _n, const Canvas* _root, bool _groupsAbove, std::vector<Candidate>& _out,
                       int& _index) {
  if (_n->IsDestroyed() || !_n->ActiveSelf()) return;
  const Canvas* canvas = nullptr;
  bool own = true, ignoresParents = false, graphics = false;
  const int count = _n->ComponentCount();
  for (int i = 0; i < count; ++i) {
    const Component* c = _n->GetComponentAt(i);
    switch (c->Kind()) {
      case ComponentKind::Canvas:
        // The node's canvas holds the node's own graphics too, whichever component came first.
        if (canvas == nullptr && !c->IsDestroyed()) canvas = static_cast<const Canvas*>(c);
        break;
      case ComponentKind::CanvasGroup:
        // The enabled groups in their order, up to one that ignores the groups above.
        if (c->IsEnabled() && !ignoresParents) {
          const auto* g = static_cast<const CanvasGroup*>(c);
          own = own && g->m_BlocksRaycasts && g->m_Interactable;
          ignoresParents = g->m_IgnoreParentGroups;
        }
        break;
      case ComponentKind::Image:
      case ComponentKind::Text:
        graphics = true;
        break;
      default:
        break;
    }
  }
  if (canvas != nullptr) {
    if (!canvas->IsEnabled()) return;  // a disabled canvas draws nothing below it
    if (_root == nullptr) _root = canvas;
  }
  const bool groupsAllow = ignoresParents ? own : own && _groupsAbove;
  if (groupsAllow && graphics) {
    for (int i = 0; i < count; ++i) {
      Component* c = _n->GetComponentAt(i);
      if (c->IsDestroyed()) continue;
      Graphic* g = GraphicOf(c);
      if (g == nullptr || !g->IsEnabled() || !g->m_RaycastTarget) continue;
      const bool overlay = _root != nullptr && _root->m_RenderMode == CanvasRenderMode::ScreenSpaceOverlay;
      _out.push_back({g, _root != nullptr ? _root->GetNode() : nullptr, overlay,
                      _root != nullptr ? _root->m_SortingOrder : 0, _index++});
    }
  }
  for (int i = 0; i < _n->ChildCount(); ++i) CollectCandidates(_n->Child(i), _root, groupsAllow, _out, _index);
}

/// Every raycast target of the scene, in drawing order, into _out.
void CollectAll(std::vector<Candidate>& _out) {
  _out.clear();
  Scene* scene = Scene::Current();
  if (scene == nullptr) return;
  Scene::WalkGuard guard(scene);
  int index = 0;
  for (int i = 0; i < scene->RootCount(); ++i) CollectCandidates(scene->Root(i), nullptr, true, _out, index);
}

/// Front first: higher sorting order, then drawn later. (The drawing order is unique, so any
/// sort gives the one order.)
bool InFront(const Candidate& _a, const Candidate& _b) {
  // Order 5 with index 2 comes before order 0 with index 90; at equal order, index 7 comes before
  // index 3.
  if (_a.order != _b.order) return _a.order > _b.order;
  return _a.index > _b.index;
}

/// Inside the quadrilateral of the world corners projected on the view plane (edges count).
bool InsideCorners(const Vector3 _c[4], Vector2 _p) {
  // The cross product of the diagonals is twice the signed area: corners (0,0), (2,0), (2,1),
  // (0,1) give 2*1 - 1*(-2) = 4. A rectangle scaled to nothing must be refused here, because with
  // all corners on one point every cross product below would be zero and any point would pass.
  const float area = (_c[2].x - _c[0].x) * (_c[3].y - _c[1].y) - (_c[2].y - _c[0].y) * (_c[3].x - _c[1].x);
  if (area == 0.0f || !std::isfinite(area)) return false;
  float sign = 0.0f;
  for (int i = 0; i < 4; ++i) {
    const Vector3 a = _c[i];
    const Vector3 b = _c[(i + 1) % 4];
    const float cross = (b.x - a.x) * (_p.y - a.y) - (b.y - a.y) * (_p.x - a.x);
    // Zero means the point lies on the line of this edge, which speaks for neither side.
    if (cross == 0.0f) continue;
    // The first non-zero side sets the expected sign, so both windings work, also for a mirrored
    // element.
    if (sign == 0.0f) {
      sign = cross;
    } else if ((cross > 0.0f) != (sign > 0.0f)) {
      return false;
    }
  }
  return true;
}

/// _world on the graphic, and inside the bounds of every enabled mask from it up to _top (the
/// node its pass starts from, null: the root), as the renderer clips it.
bool Hits(const Graphic* _g, Vector2 _world, const Node* _top) {
  const Node* n = _g->GetNode();
  if (!n->HasRect()) return false;
  Vector3 corners[4];
  n->GetWorldCorners(corners);
  if (!InsideCorners(corners, _world)) return false;
  // The mask of _top itself is still tested before the walk stops; the graphic's own node counts
  // as well.
  for (const Node* m = n; m != nullptr; m = m == _top ? nullptr : m->Parent()) {
    const RectMask2D* mask = m->Get<RectMask2D>();
    if (mask != nullptr && mask->IsEnabled() && m->HasRect() && !m->WorldRect().Contains(_world)) return false;
  }
  return true;
}

Vector2 CanvasUnitsPerReference(const Node* _canvasNode) {
  const Rect r = _canvasNode->GetRect();
  return {r.width / Screen::CanvasWidth(), r.height / Screen::CanvasHeight()};
}

/// A point of the screen-space canvas (0..CanvasWidth × 0..CanvasHeight) → world point of the canvas' space.
Vector3 CanvasPointToWorld(const Node* _canvasNode, Vector2 _canvasPoint) {
  const Rect r = _canvasNode->GetRect();
  // Local coordinates start at the rectangle's minimum, not at zero: with a minimum x of -100 and
  // 2 units per reference unit, canvas x 50 becomes -100 + 50 * 2 = 0.
  const Vector2 local = r.Min() + _canvasPoint.Scale(CanvasUnitsPerReference(_canvasNode));
  return _canvasNode->WorldMatrix().MultiplyPoint(Vector3(local.x, local.y, 0.0f));
}

Vector2 WorldToCanvasPoint(const Node* _canvasNode, Vector3 _world) {
  const Rect r = _canvasNode->GetRect();
  const Vector2 local = _canvasNode->WorldMatrix().Inverse().MultiplyPoint(_world).XY();
  const Vector2 k = CanvasUnitsPerReference(_canvasNode);
  // The inverse of CanvasPointToWorld; a canvas without width or height yields 0 on that axis
  // instead of dividing by zero.
  return {k.x != 0.0f ? (local.x - r.x) / k.x : 0.0f, k.y != 0.0f ? (local.y - r.y) / k.y : 0.0f};
}

/// The enabled cameras, front-most first, into _out.
void CamerasFrontFirst(std::vector<Camera*>& _out) {
  Camera::AllByDepth(_out);
  std::reverse(_out.begin(), _out.end());
}

/// The graphics under _screen, front-most first, into _hits; with _firstOnly only the front-most.
void Cast(Vector2 _screen, bool _firstOnly, std::vector<RaycastHit>& _hits) {
  _hits.clear();
  Scratch<Candidate> all;
  CollectAll(*all);
  if (all->empty()) return;
  std::sort(all->begin(), all->end(), InFront);

  // Screen canvases are drawn inside the letterboxed game area only, and so they are hit.
  Canvas::FitAllToScreen();
  const Vector2 canvasPoint = Screen::ScreenToCanvas(_screen);
  const bool inGameArea = Screen::GameArea().Contains(_screen);
  // The pointer in a canvas' space, once for each run of candidates on one canvas.
  const Node* lastCanvas = nullptr;
  Vector2 onCanvas;
  for (const Candidate& c : *all) {
    if (!c.overlay || !inGameArea) continue;
    if (c.canvasNode != lastCanvas) {
      lastCanvas = c.canvasNode;
      onCanvas = CanvasPointToWorld(c.canvasNode, canvasPoint).XY();
    }
    if (Hits(c.graphic, onCanvas, c.canvasNode)) {
      _hits.push_back({c.graphic, nullptr});
      if (_firstOnly) return;
    }
  }
  Scratch<Camera*> cams;
  CamerasFrontFirst(*cams);
  for (Camera* cam : *cams) {
    if (!cam->PixelRect().Contains(_screen)) continue;
    const Vector2 world = cam->ScreenToWorldPoint(Vector3(_screen.x, _screen.y, 0.0f)).XY();
    for (const Candidate& c : *all) {
      if (c.overlay || !cam->SeesLayer(c.graphic->GetNode()->Layer())) continue;
      if (Hits(c.graphic, world, nullptr)) {
        _hits.push_back({c.graphic, cam});
        if (_firstOnly) return;
      }
    }
  }
}

}  // namespace

std::vector<RaycastHit> Raycaster::RaycastAll(Vector2 _screen) {
  std::vector<RaycastHit> hits;
  Cast(_screen, false, hits);
  return hits;
}

RaycastHit Raycaster::Raycast(Vector2 _screen) {
  Scratch<RaycastHit> hits;
  Cast(_screen, true, *hits);
  return hits->empty() ? RaycastHit{} : hits->front();
}

const Canvas* Raycaster::ScreenCanvasOf(const Node* _node) {
  const Canvas* root = Canvas::Holding(_node);
  return (root != nullptr && root->m_RenderMode == CanvasRenderMode::ScreenSpaceOverlay) ? root : nullptr;
}

bool Raycaster::ScreenToWorld(const Node* _node, Vector2 _screen, const Camera* _camera, Vector3& _world) {
  if (_node == nullptr) return false;
  Canvas::FitAllToScreen();
  if (const Canvas* canvas = ScreenCanvasOf(_node)) {
    _world = CanvasPointToWorld(canvas->GetNode(), Screen::ScreenToCanvas(_screen));
    return true;
  }
  const Camera* cam = nullptr;
  if (_camera != nullptr && _camera->IsActiveAndEnabled() && _camera->SeesLayer(_node->Layer())) cam = _camera;
  Scratch<Camera*> cams;
  CamerasFrontFirst(*cams);
  if (cam == nullptr) {
    for (Camera* c : *cams) {
      if (c->SeesLayer(_node->Layer()) && c->PixelRect().Contains(_screen)) {
        cam = c;
        break;
      }
    }
  }
  if (cam == nullptr) {
    for (Camera* c : *cams) {
      if (c->SeesLayer(_node->Layer())) {
        cam = c;
        break;
      }
    }
  }
  if (cam == nullptr) return false;
  _world = cam->ScreenToWorldPoint(Vector3(_screen.x, _screen.y, 0.0f));
  return true;
}

bool Raycaster::ScreenPointOf(const Node* _node, Vector2& _screen) {
  if (_node == nullptr) return false;
  Vector3 centre = _node->Position();
  if (_node->HasRect()) {
    Vector3 c[4];
    _node->GetWorldCorners(c);
    centre = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
  }
  Canvas::FitAllToScreen();
  if (const Canvas* canvas = ScreenCanvasOf(_node)) {
    _screen = Screen::CanvasToScreen(WorldToCanvasPoint(canvas->GetNode(), centre));
    return true;
  }
  Scratch<Camera*> cams;
  CamerasFrontFirst(*cams);
  for (Camera* cam : *cams) {
    if (!cam->SeesLayer(_node->Layer())) continue;
    const Vector2 p = cam->WorldToScreenPoint(centre).XY();
    if (cam->PixelRect().Contains(p)) {
      _screen = p;
      return true;
    }
  }
  return false;
}

}  // namespace df
