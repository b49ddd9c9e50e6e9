#pragma once
// Shape: an outline to paint, given as a signed distance (negative inside, in picture units) and
// the bounds where it can be non-empty. Distances make edges anti-aliased by coverage, outlines
// of any width and soft shadows from the same shape. Shapes combine (union, subtract,
// intersect), grow or shrink (Offset, which also rounds corners) and move.
//
// Picture units: the size a picture is drawn at (layout units); x to the right, y up, (0, 0)
// the lower-left corner of the picture.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Math.h"

namespace df {

/// One step of a shape's distance: a primitive with its measures, or a combination of the
/// shapes below it. Shapes share their steps (a combination copies no more than two pointers),
/// and the distance is worked out by one plain function walking them, so painting a pixel
/// costs no call through a type-erased wrapper and building a shape copies no closures.
struct ShapeNode {
  enum class Kind : uint8_t {
    Circle,
    Ellipse,
    RoundedRect,
    Polygon,
    Line,
    Polyline,
    Arc,
    Ring,
    Union,
    Subtract,
    Intersect,
    Offset,
    Translate,
    Rotate
  };
  Kind kind = Kind::Circle;
  Vector2 v[3] = {};  ///< centres, ends, pivots, moves (as the kind needs)
  float f[4] = {};    ///< radii, half widths, angles, amounts (as the kind needs)
  std::vector<Vector2> points;
  std::shared_ptr<const ShapeNode> a, b;

  /// Signed distance of _p from this step's outline (an absent operand is far away).
  float Distance(Vector2 _p) const;

  // The commonest primitives' distances, inline so that a painter filling one of them alone
  // can work them out in its own loop.
  float CircleDistance(Vector2 _p) const { return (_p - v[0]).Length() - f[0]; }
  float EllipseDistance(Vector2 _p) const {
    // Close to the true distance near the outline, which is where coverage is decided.
    const Vector2 r = v[1];
    const Vector2 q = _p - v[0];
    const float k0 = Vector2{q.x / r.x, q.y / r.y}.Length();
    const float k1 = Vector2{q.x / (r.x * r.x), q.y / (r.y * r.y)}.Length();
    if (k1 < 1e-8f) return -std::min(r.x, r.y);
    return k0 * (k0 - 1.0f) / k1;
  }
  float RoundedRectDistance(Vector2 _p) const {
    const Vector2 c = v[0], half = v[1];
    const float rad = f[0];
    const Vector2 q{std::fabs(_p.x - c.x) - half.x + rad, std::fabs(_p.y - c.y) - half.y + rad};
    const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - rad;
  }
};

struct Shape {
  std::shared_ptr<const ShapeNode> node;
  /// Where the shape may be inside (painting is limited to these bounds plus the edge).
  Rect bounds;

  /// Signed distance from the outline; a shape with nothing in it is far away everywhere.
  float Distance(Vector2 _p) const { return node ? node->Distance(_p) : 1e9f; }

  // --- primitives ----------------------------------------------------------------------------
  static Shape Circle(Vector2 _centre, float _radius);
  static Shape Ellipse(Vector2 _centre, Vector2 _radii);
  /// Rectangle with corners rounded by _radius (0: sharp).
  static Shape RoundedRect(const Rect& _rect, float _radius = 0.0f);
  /// Any simple polygon (convex or not), points in order.
  static Shape Polygon(std::vector<Vector2> _points);
  /// Regular star of _points tips; _rotationDeg 0 puts a tip straight up.
  static Shape Star(Vector2 _centre, float _outer, float _inner, int _points = 5, float _rotationDeg = 0.0f);
  /// Regular polygon of _sides; _rotationDeg 0 puts a corner straight up.
  static Shape RegularPolygon(Vector2 _centre, float _radius, int _sides, float _rotationDeg = 0.0f);
  /// Thick straight line with round ends.
  static Shape Line(Vector2 _a, Vector2 _b, float _width);
  /// Thick polyline with round ends and joins.
  static Shape Polyline(std::vector<Vector2> _points, float _width);
  /// Thick circular arc from _startDeg to _endDeg (counter-clockwise, 0 = right), round ends.
  static Shape Arc(Vector2 _centre, float _radius, float _startDeg, float _endDeg, float _width);
  /// Circular band between _radius − _width / 2 and _radius + _width / 2.
  static Shape Ring(Vector2 _centre, float _radius, float _width);

  // --- combinations --------------------------------------------------------------------------
  Shape Union(const Shape& _other) const;
  Shape Subtract(const Shape& _other) const;
  Shape Intersect(const Shape& _other) const;
  /// Grows the shape by _amount (negative shrinks); growing rounds convex corners.
  Shape Offset(float _amount) const;
  Shape Translate(Vector2 _by) const;
  /// Turns the shape by _deg (counter-clockwise) about _pivot.
  Shape Rotate(float _deg, Vector2 _pivot) const;
};

}  // namespace df
