/*
 * Builds trees of distance steps and evaluates them at a point. The factories and combinations
 * pack their measures into a node's v, f and points through Make and work out bounds alongside;
 * ShapeNode::Distance later reads the same slots by kind, recursing through Far into the operands.
 * A slot's meaning therefore has to agree between the code that fills it and the matching case in
 * Distance. Shapes hold their nodes as const, which lets several of them share one.
 */
#include "content/art/Shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace df {

namespace {

// Projects _p onto the segment and clamps the fraction to 0..1, so points beyond an end measure to
// that end. From (0, 0) to (10, 0), the point (13, 4) gives 130 / 100, clamped to 1, and a
// distance of 5. A zero-length segment uses fraction 0 instead of dividing by zero.
float SegmentDistance(Vector2 _p, Vector2 _a, Vector2 _b) {
  const Vector2 pa = _p - _a, ba = _b - _a;
  const float len2 = Dot(ba, ba);
  const float h = len2 > 0.0f ? Clamp01(Dot(pa, ba) / len2) : 0.0f;
  return (pa - ba * h).Length();
}

Rect BoundsOf(const std::vector<Vector2>& _pts, float _pad) {
  if (_pts.empty()) return {};
  float x0 = _pts[0].x, x1 = _pts[0].x, y0 = _pts[0].y, y1 = _pts[0].y;
  for (const Vector2 p : _pts) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0 - _pad, y0 - _pad, x1 - x0 + 2 * _pad, y1 - y0 + 2 * _pad};
}

Rect UnionRect(const Rect& _a, const Rect& _b) {
  const float x0 = std::min(_a.x, _b.x), y0 = std::min(_a.y, _b.y);
  const float x1 = std::max(_a.x + _a.width, _b.x + _b.width), y1 = std::max(_a.y + _a.height, _b.y + _b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect IntersectRect(const Rect& _a, const Rect& _b) {
  const float x0 = std::max(_a.x, _b.x), y0 = std::max(_a.y, _b.y);
  const float x1 = std::min(_a.x + _a.width, _b.x + _b.width), y1 = std::min(_a.y + _a.height, _b.y + _b.height);
  // Rects that don't meet get size 0 rather than a negative one: spans 0..10 and 15..20 give 10 -
  // 15 = -5, raised to 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

using Kind = ShapeNode::Kind;

/// A shape from a node made by _fill on a fresh step of _kind.
template <class Fill>
Shape Make(Kind _kind, const Rect& _bounds, Fill&& _fill) {
  auto n = std::make_shared<ShapeNode>();
  n->kind = _kind;
  _fill(*n);
  return {std::move(n), _bounds};
}

// A missing operand counts as far outside, so a union keeps the other shape, a subtraction removes
// nothing and an intersection is empty.
float Far(const std::shared_ptr<const ShapeNode>& _n, Vector2 _p) { return _n ? _n->Distance(_p) : 1e9f; }

}  // namespace

float ShapeNode::Distance(Vector2 _p) const {
  switch (kind) {
    case Kind::Circle:
      return CircleDistance(_p);
    case Kind::Ellipse:
      return EllipseDistance(_p);
    case Kind::RoundedRect:
      return RoundedRectDistance(_p);
    case Kind::Polygon: {
      const std::vector<Vector2>& pts = points;
      const size_t n = pts.size();
      if (n < 3) return 1e9f;
      float d = Dot(_p - pts[0], _p - pts[0]);
      float s = 1.0f;
      // j trails i, so the first pass takes the closing edge between the last point and the first.
      // Distances stay squared until the single root at the end.
      for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const Vector2 e = pts[j] - pts[i], w = _p - pts[i];
        const float len2 = Dot(e, e);
        const Vector2 b = w - e * (len2 > 0.0f ? Clamp01(Dot(w, e) / len2) : 0.0f);
        d = std::min(d, Dot(b, b));
        // Winding test: flips the sign each time an edge crosses the horizontal through p.
        const bool c1 = _p.y >= pts[i].y, c2 = _p.y < pts[j].y, c3 = e.x * w.y > e.y * w.x;
        // The height test includes an edge's lower end but not its upper one, so a corner level
        // with _p isn't counted twice where the outline passes through it. An odd number of flips
        // leaves s at -1, meaning inside.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
      }
      return s * std::sqrt(d);
    }
    case Kind::Line:
      return SegmentDistance(_p, v[0], v[1]) - f[0];
    case Kind::Polyline: {
      const std::vector<Vector2>& pts = points;
      float d = 1e9f;
      for (size_t i = 0; i + 1 < pts.size(); ++i) d = std::min(d, SegmentDistance(_p, pts[i], pts[i + 1]));
      // One point makes no segment, so it is measured on its own and becomes a round dot; an empty
      // list stays far away.
      if (pts.size() == 1) d = (_p - pts[0]).Length();
      return d - f[0];
    }
    case Kind::Arc: {
      // v: centre, start end, finish end; f: radius, half width, start angle, span.
      const Vector2 q = _p - v[0];
      // Angle past the arc's start, wrapped to 0..360 below. For an arc from 300 to 60 (span 120),
      // a point at 20 gives -280, then 80, within the span; one at 100 gives 160, beyond it, and
      // is measured to the nearer end.
      float ang = std::atan2(q.y, q.x) * kRad2Deg - f[2];
      while (ang < 0.0f) ang += 360.0f;
      while (ang >= 360.0f) ang -= 360.0f;
      if (ang <= f[3]) return std::fabs(q.Length() - f[0]) - f[1];
      return std::min((_p - v[1]).Length(), (_p - v[2]).Length()) - f[1];
    }
    case Kind::Ring:
      return std::fabs((_p - v[0]).Length() - f[0]) - f[1];
    case Kind::Union:
      return std::min(Far(a, _p), Far(b, _p));
    case Kind::Subtract:
      // Negating b's distance swaps its inside and outside: a point 5 deep in a and 2 deep in b
      // gives max(-5, 2) = 2, outside.
      return std::max(Far(a, _p), -Far(b, _p));
    case Kind::Intersect:
      return std::max(Far(a, _p), Far(b, _p));
    case Kind::Offset:
      return Far(a, _p) - f[0];
    case Kind::Translate:
      return Far(a, _p - v[0]);
    case Kind::Rotate: {
      // f: cosine and sine of the turn; v[0]: the pivot.
      const float c = f[0], s = f[1];
      const Vector2 pivot = v[0];
      const Vector2 q = _p - pivot;
      // The point is turned back by the opposite angle instead of turning the shape. For 90
      // degrees about the origin, (0, 1) is looked up at (1, 0).
      return Far(a, pivot + Vector2{q.x * c + q.y * s, -q.x * s + q.y * c});
    }
  }
  return 1e9f;
}

Shape Shape::Circle(Vector2 _centre, float _radius) {
  return Make(Kind::Circle, {_centre.x - _radius, _centre.y - _radius, 2 * _radius, 2 * _radius}, [&](ShapeNode& _n) {
    _n.v[0] = _centre;
    _n.f[0] = _radius;
  });
}

Shape Shape::Ellipse(Vector2 _centre, Vector2 _radii) {
  // EllipseDistance divides by the radii, so they are kept above zero.
  const Vector2 r{std::max(_radii.x, 1e-4f), std::max(_radii.y, 1e-4f)};
  return Make(Kind::Ellipse, {_centre.x - r.x, _centre.y - r.y, 2 * r.x, 2 * r.y}, [&](ShapeNode& _n) {
    _n.v[0] = _centre;
    _n.v[1] = r;
  });
}

Shape Shape::RoundedRect(const Rect& _rect, float _radius) {
  const Vector2 half{_rect.width * 0.5f, _rect.height * 0.5f};
  return Make(Kind::RoundedRect, _rect, [&](ShapeNode& _n) {
    _n.v[0] = _rect.Center();
    _n.v[1] = half;
    // A radius over half the shorter side is cut: 15 on a 40 x 20 rect becomes 10.
    _n.f[0] = std::clamp(_radius, 0.0f, std::min(half.x, half.y));
  });
}

Shape Shape::Polygon(std::vector<Vector2> _points) {
  const Rect bounds = BoundsOf(_points, 0.0f);
  return Make(Kind::Polygon, bounds, [&](ShapeNode& _n) { _n.points = std::move(_points); });
}

Shape Shape::Star(Vector2 _centre, float _outer, float _inner, int _points, float _rotationDeg) {
  std::vector<Vector2> pts;
  const int n = std::max(2, _points);
  for (int i = 0; i < n * 2; ++i) {
    // Tips and notches alternate every 180 / n degrees: with five tips and no rotation the points
    // lie at 90, 126, 162 and so on.
    const float a = (90.0f + _rotationDeg + 180.0f * static_cast<float>(i) / static_cast<float>(n)) * kDeg2Rad;
    const float r = (i % 2 == 0) ? _outer : _inner;
    pts.push_back({_centre.x + std::cos(a) * r, _centre.y + std::sin(a) * r});
  }
  return Polygon(std::move(pts));
}

Shape Shape::RegularPolygon(Vector2 _centre, float _radius, int _sides, float _rotationDeg) {
  std::vector<Vector2> pts;
  const int n = std::max(3, _sides);
  for (int i = 0; i < n; ++i) {
    const float a = (90.0f + _rotationDeg + 360.0f * static_cast<float>(i) / static_cast<float>(n)) * kDeg2Rad;
    pts.push_back({_centre.x + std::cos(a) * _radius, _centre.y + std::sin(a) * _radius});
  }
  return Polygon(std::move(pts));
}

Shape Shape::Line(Vector2 _a, Vector2 _b, float _width) {
  const float h = _width * 0.5f;
  return Make(Kind::Line, BoundsOf({_a, _b}, h), [&](ShapeNode& _n) {
    _n.v[0] = _a;
    _n.v[1] = _b;
    _n.f[0] = h;
  });
}

Shape Shape::Polyline(std::vector<Vector2> _points, float _width) {
  const float h = _width * 0.5f;
  const Rect bounds = BoundsOf(_points, h);
  return Make(Kind::Polyline, bounds, [&](ShapeNode& _n) {
    _n.points = std::move(_points);
    _n.f[0] = h;
  });
}

Shape Shape::Arc(Vector2 _centre, float _radius, float _startDeg, float _endDeg, float _width) {
  const float h = _width * 0.5f;
  // An end below the start runs on through 360: 300 to 60 gives -240, then 120. A full turn has no
  // ends, so it becomes a ring.
  float span = _endDeg - _startDeg;
  while (span < 0.0f) span += 360.0f;
  if (span >= 360.0f) return Ring(_centre, _radius, _width);
  const float r = _radius + h;
  return Make(Kind::Arc, {_centre.x - r, _centre.y - r, 2 * r, 2 * r}, [&](ShapeNode& _n) {
    _n.v[0] = _centre;
    _n.v[1] = _centre + Vector2{std::cos(_startDeg * kDeg2Rad), std::sin(_startDeg * kDeg2Rad)} * _radius;
    _n.v[2] = _centre + Vector2{std::cos(_endDeg * kDeg2Rad), std::sin(_endDeg * kDeg2Rad)} * _radius;
    _n.f[0] = _radius;
    _n.f[1] = h;
    _n.f[2] = _startDeg;
    _n.f[3] = span;
  });
}

Shape Shape::Ring(Vector2 _centre, float _radius, float _width) {
  const float h = _width * 0.5f;
  const float r = _radius + h;
  return Make(Kind::Ring, {_centre.x - r, _centre.y - r, 2 * r, 2 * r}, [&](ShapeNode& _n) {
    _n.v[0] = _centre;
    _n.f[0] = _radius;
    _n.f[1] = h;
  });
}

Shape Shape::Union(const Shape& _other) const {
  return Make(Kind::Union, UnionRect(bounds, _other.bounds), [&](ShapeNode& _n) {
    _n.a = node;
    _n.b = _other.node;
  });
}

Shape Shape::Subtract(const Shape& _other) const {
  // Cutting away can't extend the shape, so its own bounds still hold.
  return Make(Kind::Subtract, bounds, [&](ShapeNode& _n) {
    _n.a = node;
    _n.b = _other.node;
  });
}

Shape Shape::Intersect(const Shape& _other) const {
  return Make(Kind::Intersect, IntersectRect(bounds, _other.bounds), [&](ShapeNode& _n) {
    _n.a = node;
    _n.b = _other.node;
  });
}

Shape Shape::Offset(float _amount) const {
  // Shrinking keeps the old bounds, which are then merely loose.
  const float g = std::max(0.0f, _amount);
  return Make(Kind::Offset, {bounds.x - g, bounds.y - g, bounds.width + 2 * g, bounds.height + 2 * g},
              [&](ShapeNode& _n) {
                _n.a = node;
                _n.f[0] = _amount;
              });
}

Shape Shape::Translate(Vector2 _by) const {
  return Make(Kind::Translate, {bounds.x + _by.x, bounds.y + _by.y, bounds.width, bounds.height}, [&](ShapeNode& _n) {
    _n.a = node;
    _n.v[0] = _by;
  });
}

Shape Shape::Rotate(float _deg, Vector2 _pivot) const {
  const float c = std::cos(_deg * kDeg2Rad), s = std::sin(_deg * kDeg2Rad);
  // The bounds turn with the shape: take the bounds of the turned corners.
  std::vector<Vector2> corners = {bounds.Min(), {bounds.x, bounds.y + bounds.height}, bounds.Max(),
                                  {bounds.x + bounds.width, bounds.y}};
  for (Vector2& p : corners) {
    const Vector2 q = p - _pivot;
    p = _pivot + Vector2{q.x * c - q.y * s, q.x * s + q.y * c};
  }
  // These are bounds of turned bounds, so they loosen with repeated turns: a 10 x 10 square turned
  // by 45 degrees gets about 14.1 x 14.1, and turning it back gives 20 x 20, not 10 x 10.
  return Make(Kind::Rotate, BoundsOf(corners, 0.0f), [&](ShapeNode& _n) {
    _n.a = node;
    _n.v[0] = _pivot;
    _n.f[0] = c;
    _n.f[1] = s;
  });
}

}  // namespace df
