#include "platform/render/Renderer.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Text.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"

namespace df {

namespace {

Color Clamped(Color _c) { return {Clamp01(_c.r), Clamp01(_c.g), Clamp01(_c.b), Clamp01(_c.a)}; }

Vector2 Project(const Matrix& _m, Vector3 _p) { return _m.MultiplyPoint(_p).XY(); }

Rect Intersect(const Rect& _a, const Rect& _b) {
  const float x0 = std::max(_a.x, _b.x), y0 = std::max(_a.y, _b.y);
  const float x1 = std::min(_a.x + _a.width, _b.x + _b.width), y1 = std::min(_a.y + _a.height, _b.y + _b.height);
  // Rectangles that don't meet give an empty one, not a negative size: 0..10 and 20..30 yield x0 =
  // 20, x1 = 10 and a width of 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

/// A rectangle in screen points (y up) as target pixels (top-left corner, y down).
Rect FlipRect(const Rect& _r) {
  // On a screen 600 high, a rectangle with y = 100 and height 200 reaches up to 300, so its top
  // edge lies 600 - 300 = 300 pixels down.
  return {_r.x, static_cast<float>(Screen::Height()) - (_r.y + _r.height), _r.width, _r.height};
}

/// Bounds of the rectangle of _node in target pixels.
Rect PixelBounds(const Node& _node, const Matrix& _toPixels) {
  // All four corners are projected because the node may be rotated; the result is then the upright
  // box around it, larger than the rectangle itself.
  const Rect r = _node.GetRect();
  const Vector2 c[4] = {Project(_toPixels, {r.x, r.y, 0}), Project(_toPixels, {r.x, r.y + r.height, 0}),
                        Project(_toPixels, {r.x + r.width, r.y + r.height, 0}),
                        Project(_toPixels, {r.x + r.width, r.y, 0})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// --- fills ------------------------------------------------------------------------------------

/// Where a ray from _c (inside or on the unit square) in direction _d leaves the square.
Vector2 ExitPoint(Vector2 _c, Vector2 _d) {
  // Finds the nearest side ahead. Each axis tests just the side the ray heads for, and a component
  // near 0 is skipped because it would divide by almost nothing. From (0.5, 0.5) towards (0, -1),
  // t is -0.5 / -1 = 0.5 and the exit (0.5, 0).
  float t = 1e9f;
  if (_d.x > 1e-6f) t = std::min(t, (1.0f - _c.x) / _d.x);
  if (_d.x < -1e-6f) t = std::min(t, -_c.x / _d.x);
  if (_d.y > 1e-6f) t = std::min(t, (1.0f - _c.y) / _d.y);
  if (_d.y < -1e-6f) t = std::min(t, -_c.y / _d.y);
  t = std::max(0.0f, t);
  return {Clamp01(_c.x + _d.x * t), Clamp01(_c.y + _d.y * t)};
}

Vector2 Direction(float _deg) { return {std::cos(_deg * kDeg2Rad), std::sin(_deg * kDeg2Rad)}; }

/// A convex polygon of at most eight points: an image's visible part needs seven at most (the
/// centre, two exit points and four corners), so building one every frame allocates nothing.
struct FanPolygon {
  std::array<Vector2, 8> points{};
  size_t count = 0;
  FanPolygon() = default;
  FanPolygon(std::initializer_list<Vector2> _points) {
    for (const Vector2 p : _points) push_back(p);
  }
  // There is no bounds check, so callers must stay within the eight points.
  void push_back(Vector2 _p) { points[count++] = _p; }
  size_t size() const { return count; }
  const Vector2* begin() const { return points.data(); }
  const Vector2* end() const { return points.data() + count; }
};

/// The visible part of a filled image as a convex polygon (a fan) in the unit square.
FanPolygon FillPolygon(const Image& _image) {
  const FanPolygon whole = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  if (_image.m_Type != ImageType::Filled) return whole;
  const float amount = Clamp01(_image.m_FillAmount);
  if (amount <= 0.0f) return {};
  const int origin = static_cast<int>(_image.m_FillOrigin);
  switch (_image.m_FillMethod) {
    case FillMethod::Horizontal: {
      const float x0 = origin == 1 ? 1.0f - amount : 0.0f, x1 = origin == 1 ? 1.0f : amount;
      return {{x0, 0}, {x0, 1}, {x1, 1}, {x1, 0}};
    }
    case FillMethod::Vertical: {
      const float y0 = origin == 1 ? 1.0f - amount : 0.0f, y1 = origin == 1 ? 1.0f : amount;
      return {{0, y0}, {0, y1}, {1, y1}, {1, y0}};
    }
    default: break;
  }
  if (amount >= 1.0f) return whole;
  // A sector from a centre: a corner (90°), the middle of an edge (180°) or the middle (360°).
  // "inward" is the direction that halves the sector; clockwise turns towards smaller angles.
  Vector2 centre{0.5f, 0.5f};
  float inward = 0.0f, range = 360.0f;
  if (_image.m_FillMethod == FillMethod::Radial90) {
    static const Vector2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static const float kInward[4] = {45.0f, -45.0f, -135.0f, 135.0f};
    centre = kCorners[origin & 3];
    inward = kInward[origin & 3];
    range = 90.0f;
  } else if (_image.m_FillMethod == FillMethod::Radial180) {
    static const Vector2 kEdges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static const float kInward[4] = {90.0f, 0.0f, -90.0f, 180.0f};
    centre = kEdges[origin & 3];
    inward = kInward[origin & 3];
    range = 180.0f;
  } else {
    // The start points from the centre towards the origin's side.
    static const float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    inward = kStart[origin & 3] + 180.0f;
  }
  const float sign = _image.m_FillClockwise ? -1.0f : 1.0f;
  const float start = inward - sign * range * 0.5f;
  const float sweep = range * amount;
  FanPolygon poly = {centre, ExitPoint(centre, Direction(start))};
  // The square's corners that lie inside the sweep keep the outline exact.
  std::array<std::pair<float, Vector2>, 4> cornerRoom{};
  size_t cornerCount = 0;
  for (const Vector2 c : whole) {
    const Vector2 d = c - centre;
    if (d.Length() < 1e-6f) continue;
    float a = std::atan2(d.y, d.x) * kRad2Deg;
    float along = sign * (a - start);
    while (along < 0.0f) along += 360.0f;
    while (along >= 360.0f) along -= 360.0f;
    if (along > 1e-3f && along < sweep - 1e-3f) cornerRoom[cornerCount++] = {along, c};
  }
  // At most four: sorted in place by their angle along the sweep.
  for (size_t i = 1; i < cornerCount; ++i) {
    for (size_t j = i; j > 0 && cornerRoom[j].first < cornerRoom[j - 1].first; --j) std::swap(cornerRoom[j], cornerRoom[j - 1]);
  }
  for (size_t i = 0; i < cornerCount; ++i) poly.push_back(cornerRoom[i].second);
  poly.push_back(ExitPoint(centre, Direction(start + sign * sweep)));
  return poly;
}

/// Shrinks _r to the aspect of _aspect (width / height), centred.
Rect FitAspect(const Rect& _r, float _aspect) {
  // An aspect of 0 is how DrawImage says that the sprite has no usable size; the rectangle then
  // stays as it is.
  if (_aspect <= 0.0f || _r.width <= 0.0f || _r.height <= 0.0f) return _r;
  if (_r.width / _r.height > _aspect) {
    // A 200 x 100 rectangle with an aspect of 1 becomes 100 wide and moves 50 to the right.
    const float w = _r.height * _aspect;
    return {_r.x + (_r.width - w) * 0.5f, _r.y, w, _r.height};
  }
  const float h = _r.width / _aspect;
  return {_r.x, _r.y + (_r.height - h) * 0.5f, _r.width, h};
}

}  // namespace

// --- passes -----------------------------------------------------------------------------------

void Renderer::Build(const Scene& _scene, DrawList& _out) {
  _out.Reset();
  m_Out = &_out;
  Scene::WalkGuard guard(&_scene);

  m_Tints.clear();
  Scene::FindAllOfKind(ComponentKind::Button, m_Found);
  for (const Component* found : m_Found) {
    const auto* b = static_cast<const Button*>(found);
    const Graphic* target = b->m_TargetGraphic != nullptr ? b->m_TargetGraphic : b->GetNode()->Get<Graphic>();
    if (target == nullptr || !b->IsEnabled()) continue;
    if (!b->IsInteractable()) {
      SetTint(target, b->m_DisabledTint);
    } else if (b->m_Pressed) {
      SetTint(target, b->m_PressedTint);
    }
  }

  const float height = static_cast<float>(Screen::Height());
  Camera::AllByDepth(m_Cameras);
  for (const Camera* cam : m_Cameras) {
    const Rect r = cam->PixelRect();
    const float halfH = cam->m_OrthographicSize;
    const float halfW = halfH * cam->Aspect();
    if (r.width <= 0.0f || r.height <= 0.0f || halfH <= 0.0f) continue;
    Pass pass;
    pass.camera = cam;
    pass.clip = FlipRect(r);
    const Vector3 eye = cam->GetNode()->Position();
    const float kx = 0.5f * r.width / halfW, ky = 0.5f * r.height / halfH;
    pass.toPixels.m[0][0] = kx;
    pass.toPixels.m[0][3] = r.x + 0.5f * r.width - eye.x * kx;
    pass.toPixels.m[1][1] = -ky;
    pass.toPixels.m[1][3] = height - (r.y + 0.5f * r.height - eye.y * ky);
    if (cam->m_ClearToColor) {
      DrawCommand clear;
      clear.kind = DrawKind::Clear;
      clear.source = DrawSource::Camera;
      clear.clip = pass.clip;
      clear.node = cam->GetNode();
      clear.color = Clamped(cam->m_BackgroundColor);
      m_Pending.push_back({0, clear});
      FlushPass();
    }
    for (int i = 0; i < _scene.RootCount(); ++i) {
      WalkNode(_scene.Root(i), Matrix::Identity(), pass, pass.clip, 0, false);
    }
    FlushPass();
  }

  // Screen-space canvases: the outermost ones; a canvas inside another draws with it (or is
  // hidden with it), whatever the inner one's mode.
  Canvas::FitAllToScreen();
  std::vector<const Canvas*>& canvases = m_Canvases;
  canvases.clear();
  Scene::FindAllOfKind(ComponentKind::Canvas, m_Found);
  for (const Component* found : m_Found) {
    const auto* c = static_cast<const Canvas*>(found);
    if (!c->IsEnabled() || c->IsDestroyed() || c->m_RenderMode != CanvasRenderMode::ScreenSpaceOverlay) continue;
    bool inner = false;
    for (const Node* n = c->GetNode()->Parent(); n != nullptr && !inner; n = n->Parent()) inner = Canvas::On(n) != nullptr;
    if (!inner) canvases.push_back(c);
  }
  // By sorting order, equal orders kept in scene order: an insertion sort of the few canvases
  // (a stable sort would ask the heap for room every frame).
  for (size_t i = 1; i < canvases.size(); ++i) {
    const Canvas* c = canvases[i];
    size_t j = i;
    for (; j > 0 && c->m_SortingOrder < canvases[j - 1]->m_SortingOrder; --j) canvases[j] = canvases[j - 1];
    canvases[j] = c;
  }
  const Rect area = Screen::GameArea();
  const float scale = Screen::CanvasScale();
  for (const Canvas* c : canvases) {
    const Node* n = c->GetNode();
    const Matrix parent = n->Parent() != nullptr ? n->Parent()->WorldMatrix() : Matrix::Identity();
    // Canvas-local point → target pixel: the canvas rectangle covers the game area (a canvas
    // of another size than the reference is stretched over it, as the input maps the pointer).
    const Matrix toCanvas = (parent * n->LocalMatrix()).Inverse();
    const Rect rect = n->GetRect();
    const float kx = rect.width > 0.0f ? area.width / rect.width : scale;
    const float ky = rect.height > 0.0f ? area.height / rect.height : scale;
    Matrix toArea;
    toArea.m[0][0] = kx;
    toArea.m[0][3] = area.x - rect.x * kx;
    toArea.m[1][1] = -ky;
    toArea.m[1][3] = height - area.y + rect.y * ky;
    Pass pass;
    pass.toPixels = toArea * toCanvas;
    pass.clip = FlipRect(area);
    WalkNode(n, parent, pass, pass.clip, 0, false);
    FlushPass();
  }
  m_Out = nullptr;
}

void Renderer::Render(const Scene& _scene, RenderDevice& _device) {
  // m_List is a member, so the buffers it has grown serve the following frames too.
  Build(_scene, m_List);
  _device.BeginFrame(m_Background);
  _device.Submit(m_List);
  _device.EndFrame();
}

void Renderer::FlushPass() {
  // By order, equal orders in the order they were asked: the position breaks ties, so a plain
  // sort of (order, position) pairs in a list kept from frame to frame is stable and asks the
  // heap for nothing.
  m_PendingOrder.clear();
  for (size_t i = 0; i < m_Pending.size(); ++i) m_PendingOrder.emplace_back(m_Pending[i].order, static_cast<int>(i));
  std::sort(m_PendingOrder.begin(), m_PendingOrder.end());
  for (const auto& [order, at] : m_PendingOrder) m_Out->commands.push_back(m_Pending[static_cast<size_t>(at)].command);
  m_Pending.clear();
}

// Visits a node, then its children. The clip, the canvas order and the canvas flag are passed by
// value, so a change made here reaches the nodes below but not the siblings.
void Renderer::WalkNode(const Node* _node, const Matrix& _parentWorld, const Pass& _pass, Rect _clip,
                        int _canvasOrder, bool _inCanvas) {
  // Returning here hides everything below the node as well.
  if (!_node->ActiveSelf() || _node->IsDestroyed()) return;
  if (const Canvas* c = Canvas::On(_node)) {
    // The input ray-cast follows the same rule (Canvas::On, Raycast.h): a disabled canvas hides
    // all below it, and the outermost canvas decides the mode and the order.
    if (!c->IsEnabled()) return;
    if (!_inCanvas) {
      // Screen-space canvases draw after the cameras, in their own passes.
      if (_pass.camera != nullptr && c->m_RenderMode == CanvasRenderMode::ScreenSpaceOverlay) return;
      // A screen-space canvas leaves the order at 0: Build has already sorted those canvases and
      // gives each its own pass.
      if (c->m_RenderMode == CanvasRenderMode::WorldSpace) _canvasOrder = c->m_SortingOrder;
      _inCanvas = true;
    }
  }
  const Matrix world = _parentWorld * _node->LocalMatrix();
  const Component* mask = nullptr;
  for (int i = 0; i < _node->ComponentCount() && mask == nullptr; ++i) {
    if (_node->GetComponentAt(i)->Kind() == ComponentKind::RectMask) mask = _node->GetComponentAt(i);
  }
  if (mask != nullptr && mask->IsEnabled() && _node->HasRect()) {
    // Nested masks narrow each other. This comes before the drawing, so the mask's own node is
    // clipped too.
    _clip = Intersect(_clip, PixelBounds(*_node, _pass.toPixels * world));
  }
  // A pass without a camera ignores layers. A layer the camera doesn't see skips only this node's
  // components; the children are still walked and tested by their own layers.
  if (_pass.camera == nullptr || _pass.camera->SeesLayer(_node->Layer())) {
    DrawComponents(_node, world, _pass, _clip, _canvasOrder);
  }
  for (int i = 0; i < _node->ChildCount(); ++i) {
    WalkNode(_node->Child(i), world, _pass, _clip, _canvasOrder, _inCanvas);
  }
}

void Renderer::DrawComponents(const Node* _node, const Matrix& _world, const Pass& _pass, const Rect& _clip,
                              int _canvasOrder) {
  // Images, labels and sprites are laid out in node space and share this matrix. Particles and
  // lines get the world and pass matrices separately, because their points may already be world
  // positions.
  const Matrix toPixels = _pass.toPixels * _world;
  for (int i = 0; i < _node->ComponentCount(); ++i) {
    const Component* c = _node->GetComponentAt(i);
    if (!c->IsEnabled() || c->IsDestroyed()) continue;
    switch (c->Kind()) {
      case ComponentKind::Image: DrawImage(*static_cast<const Image*>(c), toPixels, _clip, _canvasOrder); break;
      case ComponentKind::Text: DrawLabel(*static_cast<const Text*>(c), toPixels, _clip, _canvasOrder); break;
      case ComponentKind::Sprite: DrawSprite(*static_cast<const SpriteRenderer*>(c), toPixels, _clip); break;
      case ComponentKind::Particles:
        DrawParticles(*static_cast<const ParticleEmitter*>(c), _world, _pass, _clip);
        break;
      case ComponentKind::Line: DrawLine(*static_cast<const LineRenderer*>(c), _world, _pass, _clip); break;
      default: break;
    }
  }
}

// --- items ------------------------------------------------------------------------------------

Color Renderer::GraphicColor(const Graphic& _graphic) const {
  Color c = _graphic.m_Color;
  for (const auto& [graphic, tint] : m_Tints) {
    if (graphic == &_graphic) {
      c = c * tint;
      break;
    }
  }
  // Group alpha comes on top of the colour and tint: an alpha of 0.8 in a group of 0.5 draws at
  // 0.4.
  c.a *= CanvasGroup::GroupAlpha(_graphic.GetNode());
  return Clamped(c);
}

// Keeps one entry per graphic, which lets GraphicColor stop at its first match. When several
// buttons share a target, the one handled last decides.
void Renderer::SetTint(const Graphic* _graphic, Color _tint) {
  for (auto& [graphic, tint] : m_Tints) {
    if (graphic == _graphic) {
      tint = _tint;
      return;
    }
  }
  m_Tints.emplace_back(_graphic, _tint);
}

// Opens a command at the current end of the vertex and index lists. The returned reference points
// into m_Pending, so nothing else may be added there before EndTriangles. Indices written in
// between start at 0 for each command, as they count from firstVertex.
DrawCommand& Renderer::BeginTriangles(DrawSource _source, const Node* _node, const Texture* _texture,
                                      const Rect& _clip, int _order) {
  DrawCommand cmd;
  cmd.kind = DrawKind::Triangles;
  cmd.source = _source;
  cmd.node = _node;
  cmd.texture = _texture;
  cmd.clip = _clip;
  cmd.firstVertex = static_cast<int>(m_Out->vertices.size());
  cmd.firstIndex = static_cast<int>(m_Out->indices.size());
  m_Pending.push_back({_order, cmd});
  return m_Pending.back().command;
}

void Renderer::EndTriangles(DrawCommand& _command) {
  // The counts come from how far the lists have grown since BeginTriangles, so whatever was
  // appended in between belongs to this command.
  _command.vertexCount = static_cast<int>(m_Out->vertices.size()) - _command.firstVertex;
  _command.indexCount = static_cast<int>(m_Out->indices.size()) - _command.firstIndex;
  // Drops a command that drew nothing, such as an emitter whose particles are all transparent.
  // This relies on the command still being the last one pending.
  if (_command.indexCount == 0) m_Pending.pop_back();
}

void Renderer::DrawImage(const Image& _image, const Matrix& _toPixels, const Rect& _clip, int _order) {
  const Color color = GraphicColor(_image);
  if (color.a <= 0.0f) return;
  const Node* node = _image.GetNode();
  Rect r = node->GetRect();
  const Sprite* sprite = _image.m_Sprite;
  // A sprite without a texture is treated like no sprite, which leaves a plain coloured rectangle.
  if (sprite != nullptr && sprite->texture == nullptr) sprite = nullptr;
  if (sprite != nullptr && _image.m_PreserveAspect) {
    const Vector2 n = sprite->nativeSize.x > 0 && sprite->nativeSize.y > 0
                          ? sprite->nativeSize
                          : Vector2{sprite->region.width, sprite->region.height};
    r = FitAspect(r, n.y > 0 ? n.x / n.y : 0.0f);
  }
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  const FanPolygon poly = FillPolygon(_image);
  if (poly.size() < 3) return;

  DrawCommand& cmd = BeginTriangles(DrawSource::Image, node, sprite ? sprite->texture.get() : nullptr, _clip, _order);
  const float tw = sprite ? static_cast<float>(sprite->texture->Width()) : 1.0f;
  const float th = sprite ? static_cast<float>(sprite->texture->Height()) : 1.0f;
  for (const Vector2 p : poly) {
    DrawVertex v;
    v.position = Project(_toPixels, {r.x + p.x * r.width, r.y + p.y * r.height, 0.0f});
    v.color = color;
    if (sprite != nullptr) {
      const Rect& reg = sprite->region;
      // The point that places the vertex also picks the texel, so a partial fill crops the picture
      // instead of squeezing it. p.y runs up while v runs down: for a region at y = 32, 64 high,
      // in a texture of 128, the top gives 32 / 128 = 0.25 and the bottom 96 / 128 = 0.75.
      v.uv = {(reg.x + p.x * reg.width) / tw, (reg.y + (1.0f - p.y) * reg.height) / th};
    }
    m_Out->vertices.push_back(v);
  }
  for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i) {
    // Every triangle shares point 0, which for a radial fill is the centre of the sector. Four
    // points give (0, 1, 2) and (0, 2, 3).
    m_Out->indices.insert(m_Out->indices.end(), {0, i, i + 1});
  }
  EndTriangles(cmd);
}

// The lower limit of 1 means that the option can enlarge labels but not shrink them.
void Renderer::SetTextScale(float _scale) { s_TextScale = std::clamp(_scale, 1.0f, 3.0f); }

void Renderer::DrawLabel(const Text& _text, const Matrix& _toPixels, const Rect& _clip, int _order) {
  if (_text.m_Text.empty()) return;
  const Color color = GraphicColor(_text);
  if (color.a <= 0.0f) return;
  const Node* node = _text.GetNode();
  const Rect r = node->GetRect();
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  DrawText t;
  t.text = m_Out->TakeTextRoom();
  t.text.assign(_text.m_Text);
  t.corners[0] = Project(_toPixels, {r.x, r.y, 0});
  t.corners[1] = Project(_toPixels, {r.x, r.y + r.height, 0});
  t.corners[2] = Project(_toPixels, {r.x + r.width, r.y + r.height, 0});
  t.corners[3] = Project(_toPixels, {r.x + r.width, r.y, 0});
  t.size = {(t.corners[2] - t.corners[1]).Length(), (t.corners[0] - t.corners[1]).Length()};
  const float scale = t.size.y / r.height;
  t.fontPixels = static_cast<float>(_text.m_FontSize) * scale;
  t.minFontPixels = static_cast<float>(_text.m_MinFontSize) * scale;
  t.bestFit = _text.m_BestFit;
  if (s_TextScale > 1.0f) {
    // Larger text grows every label by the factor as far as its rectangle lets it, and never
    // below the size it has without the option: a label that fits at the normal size still fits.
    const float normal = t.fontPixels;
    const float normalMin = t.bestFit ? t.minFontPixels : normal;
    t.fontPixels = normal * s_TextScale;
    t.minFontPixels = normalMin;
    t.bestFit = true;
  }
  t.style = _text.m_FontStyle;
  t.alignment = _text.m_Alignment;
  t.wrap = _text.m_Wrap;
  t.lineSpacing = _text.m_LineSpacing;
  t.color = color;
  t.fitGroup = _text.m_FitGroup;
  if (t.fontPixels < 1.0f) return;
  DrawCommand cmd;
  cmd.kind = DrawKind::Text;
  cmd.source = DrawSource::Text;
  cmd.node = node;
  cmd.clip = _clip;
  cmd.textIndex = static_cast<int>(m_Out->texts.size());
  m_Out->texts.push_back(std::move(t));
  m_Pending.push_back({_order, cmd});
}

void Renderer::DrawSprite(const SpriteRenderer& _sprite, const Matrix& _toPixels, const Rect& _clip) {
  const Sprite* s = _sprite.m_Sprite;
  if (s == nullptr || s->texture == nullptr) return;
  const Color color = Clamped(_sprite.m_Color);
  if (color.a <= 0.0f) return;
  const Vector2 size = s->nativeSize;
  // Places the pivot at the node's origin: a pivot of 0.5 and a width of 64 make the quad run from
  // -32 to 32.
  const float x0 = -s->pivot.x * size.x, y0 = -s->pivot.y * size.y;
  const float tw = static_cast<float>(s->texture->Width()), th = static_cast<float>(s->texture->Height());
  float u0 = s->region.x / tw, u1 = (s->region.x + s->region.width) / tw;
  float v0 = s->region.y / th, v1 = (s->region.y + s->region.height) / th;  // v0: the top
  // Flipping swaps texture edges and leaves the corners alone, so the sprite covers the same area
  // even when its pivot is off centre.
  if (_sprite.m_FlipX) std::swap(u0, u1);
  if (_sprite.m_FlipY) std::swap(v0, v1);
  DrawCommand& cmd =
      BeginTriangles(DrawSource::Sprite, _sprite.GetNode(), s->texture.get(), _clip, _sprite.m_SortingOrder);
  // Lower-left corner first, then clockwise as seen with y up. The lower corners take v1 because v
  // grows downwards in the texture.
  m_Out->vertices.push_back({Project(_toPixels, {x0, y0, 0}), color, {u0, v1}});
  m_Out->vertices.push_back({Project(_toPixels, {x0, y0 + size.y, 0}), color, {u0, v0}});
  m_Out->vertices.push_back({Project(_toPixels, {x0 + size.x, y0 + size.y, 0}), color, {u1, v0}});
  m_Out->vertices.push_back({Project(_toPixels, {x0 + size.x, y0, 0}), color, {u1, v1}});
  m_Out->indices.insert(m_Out->indices.end(), {0, 1, 2, 0, 2, 3});
  EndTriangles(cmd);
}

void Renderer::DrawParticles(const ParticleEmitter& _emitter, const Matrix& _world, const Pass& _pass,
                             const Rect& _clip) {
  if (_emitter.ParticleCount() == 0) return;
  const Sprite* s = _emitter.m_Sprite;
  if (s != nullptr && s->texture == nullptr) s = nullptr;
  Vector2 uv0{0, 0}, uv1{1, 1};
  if (s != nullptr) {
    const float tw = static_cast<float>(s->texture->Width()), th = static_cast<float>(s->texture->Height());
    uv0 = {s->region.x / tw, s->region.y / th};
    uv1 = {(s->region.x + s->region.width) / tw, (s->region.y + s->region.height) / th};
  }
  // Particles simulated locally move, turn and scale with the emitter's node.
  const Matrix toPixels = _emitter.m_WorldSpace ? _pass.toPixels : _pass.toPixels * _world;
  DrawCommand& cmd = BeginTriangles(DrawSource::Particles, _emitter.GetNode(), s ? s->texture.get() : nullptr,
                                    _clip, _emitter.m_SortingOrder);
  // Counts vertices written rather than particles, so the ones skipped below leave no gap in the
  // indices.
  int base = 0;
  for (const Particle& p : _emitter.Particles()) {
    const Color color = Clamped(p.color);
    if (color.a <= 0.0f || p.size <= 0.0f) continue;
    const float h = p.size * 0.5f;
    const Vector3 c = p.position;
    m_Out->vertices.push_back({Project(toPixels, {c.x - h, c.y - h, c.z}), color, {uv0.x, uv1.y}});
    m_Out->vertices.push_back({Project(toPixels, {c.x - h, c.y + h, c.z}), color, {uv0.x, uv0.y}});
    m_Out->vertices.push_back({Project(toPixels, {c.x + h, c.y + h, c.z}), color, {uv1.x, uv0.y}});
    m_Out->vertices.push_back({Project(toPixels, {c.x + h, c.y - h, c.z}), color, {uv1.x, uv1.y}});
    m_Out->indices.insert(m_Out->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    base += 4;
  }
  EndTriangles(cmd);
}

void Renderer::DrawLine(const LineRenderer& _line, const Matrix& _world, const Pass& _pass, const Rect& _clip) {
  const int n = _line.PositionCount();
  if (n < 2) return;
  // The strip is built in the points' space, then projected.
  std::vector<Vector2>& pts = m_LinePoints;
  pts.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const Vector3 p = _line.m_Positions[static_cast<size_t>(i)];
    pts[static_cast<size_t>(i)] = (_line.m_UseWorldSpace ? p : _world.MultiplyPoint(p)).XY();
  }
  std::vector<float>& along = m_LineAlong;
  along.assign(static_cast<size_t>(n), 0.0f);
  // Distance covered up to each point. Colour and width follow this length and not the point's
  // number: with points at 0, 10 and 40 the middle one gets t = 10 / 40 = 0.25.
  for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + (pts[i] - pts[i - 1]).Length();
  const float total = along.back();
  // When all points coincide there is no direction to widen along, and t would divide by zero.
  if (total <= 0.0f) return;

  DrawCommand& cmd = BeginTriangles(DrawSource::Line, _line.GetNode(), nullptr, _clip, _line.m_SortingOrder);
  // The segment's direction turned by 90 degrees. It reads the point after _i, so _i must not be
  // the last one.
  auto segNormal = [&pts](size_t _i) {
    const Vector2 d = Normalized(pts[_i + 1] - pts[_i]);
    return Vector2{-d.y, d.x};
  };
  for (size_t i = 0; i < pts.size(); ++i) {
    const float t = along[i] / total;
    const float half = Lerp(_line.m_StartWidth, _line.m_EndWidth, t) * 0.5f;
    const Color color = Clamped(_line.m_StartColor + (_line.m_EndColor - _line.m_StartColor) * t);
    // The two end points have a single segment and take its normal; the points between get theirs
    // from the join below.
    Vector2 normal = i == 0 ? segNormal(0) : i + 1 == pts.size() ? segNormal(i - 1) : Vector2{};
    float extent = half;
    if (i > 0 && i + 1 < pts.size()) {
      // Mitred join, limited so that sharp turns (lightning) do not spike.
      const Vector2 a = segNormal(i - 1), b = segNormal(i);
      normal = Normalized(a + b);
      // When the line doubles back on itself the two normals cancel and leave no usable direction,
      // so the incoming segment's normal is used.
      if (normal.Length() < 0.5f) normal = a;
      const float cosHalf = Dot(normal, a);
      // Dividing by the cosine of half the turn keeps the strip's width through the bend: a right
      // angle has about 0.71 and extends 1.41 times half. At 0.5 the factor reaches 2, the same as
      // the limit, so the width doesn't jump there.
      extent = cosHalf > 0.5f ? half / cosHalf : half * 2.0f;
    }
    const Vector2 left = pts[i] + normal * extent, right = pts[i] - normal * extent;
    m_Out->vertices.push_back({Project(_pass.toPixels, {left.x, left.y, 0}), color, {}});
    m_Out->vertices.push_back({Project(_pass.toPixels, {right.x, right.y, 0}), color, {}});
  }
  for (int i = 0; i + 1 < n; ++i) {
    const int a = i * 2;
    // Each point added two vertices, left at 2i and right at 2i + 1, so the first segment becomes
    // the triangles (0, 1, 3) and (0, 3, 2).
    m_Out->indices.insert(m_Out->indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
  EndTriangles(cmd);
}

}  // namespace df
