#pragma once
// Paint: what fills a shape — one colour, or a linear or radial gradient through colour stops.
// Positions are picture units (see Shape.h).

#include <vector>

#include "platform/base/Math.h"

namespace df {

struct ColorStop {
  float at = 0.0f;  ///< 0..1 along the gradient
  Color color;
};

struct Paint {
  enum class Kind { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  Color color = Color::White();
  /// Linear: from _from (stop 0) to _to (stop 1). Radial: _from is the centre, _to.x the radius.
  Vector2 from;
  Vector2 to;
  std::vector<ColorStop> stops;

  static Paint Solid(Color _color);
  static Paint Linear(Vector2 _from, Vector2 _to, Color _a, Color _b);
  static Paint Linear(Vector2 _from, Vector2 _to, std::vector<ColorStop> _stops);
  static Paint Radial(Vector2 _centre, float _radius, Color _inner, Color _outer);
  static Paint Radial(Vector2 _centre, float _radius, std::vector<ColorStop> _stops);
  /// Vertical gradient over [_y0, _y1]: _bottom at _y0, _top at _y1.
  static Paint Vertical(float _y0, float _y1, Color _bottom, Color _top);

  /// The colour at a point (straight alpha).
  Color At(Vector2 _p) const;
};

/// Colour helpers for authoring.
Color Mix(Color _a, Color _b, float _t);
/// Towards white by _t (0..1), alpha kept.
Color Lighter(Color _c, float _t);
/// Towards black by _t (0..1), alpha kept.
Color Darker(Color _c, float _t);

}  // namespace df
