/*
 * Builds the colour sources that shapes are filled with and works out their colour at a point. The
 * gradient builders all end in the stop-list form of Linear, which sorts the stops by position. At
 * relies on that order when it looks for the two stops round a point.
 */
#include "content/art/Paint.h"

#include <algorithm>

namespace df {

Color Mix(Color _a, Color _b, float _t) { return _a + (_b - _a) * _t; }
Color Lighter(Color _c, float _t) { return Mix(_c, Color::White().WithAlpha(_c.a), Clamp01(_t)); }
Color Darker(Color _c, float _t) { return Mix(_c, Color::Black().WithAlpha(_c.a), Clamp01(_t)); }

Paint Paint::Solid(Color _color) {
  Paint p;
  p.color = _color;
  return p;
}

Paint Paint::Linear(Vector2 _from, Vector2 _to, Color _a, Color _b) {
  return Linear(_from, _to, {{0.0f, _a}, {1.0f, _b}});
}

Paint Paint::Linear(Vector2 _from, Vector2 _to, std::vector<ColorStop> _stops) {
  Paint p;
  p.kind = Kind::Linear;
  p.from = _from;
  p.to = _to;
  p.stops = std::move(_stops);
  // Stable, so two stops at one place keep the order given and make a hard step from the first
  // colour to the second.
  std::stable_sort(p.stops.begin(), p.stops.end(), [](const ColorStop& _a, const ColorStop& _b) { return _a.at < _b.at; });
  return p;
}

Paint Paint::Radial(Vector2 _centre, float _radius, Color _inner, Color _outer) {
  return Radial(_centre, _radius, {{0.0f, _inner}, {1.0f, _outer}});
}

Paint Paint::Radial(Vector2 _centre, float _radius, std::vector<ColorStop> _stops) {
  // Borrows the sorting of Linear; the radius travels in to.x, where At reads it.
  Paint p = Linear(_centre, {_radius, 0.0f}, std::move(_stops));
  p.kind = Kind::Radial;
  return p;
}

Paint Paint::Vertical(float _y0, float _y1, Color _bottom, Color _top) {
  return Linear({0.0f, _y0}, {0.0f, _y1}, _bottom, _top);
}

Color Paint::At(Vector2 _p) const {
  if (kind == Kind::Solid || stops.empty()) return stops.empty() ? color : stops.front().color;
  float t = 0.0f;
  if (kind == Kind::Linear) {
    const Vector2 d = to - from;
    const float len2 = d.x * d.x + d.y * d.y;
    // Projects the point onto the gradient's line: from (0, 0) to (0, 10), the point (3, 4) gives
    // 40 / 100 = 0.4.
    t = len2 > 0.0f ? ((_p.x - from.x) * d.x + (_p.y - from.y) * d.y) / len2 : 0.0f;
  } else {
    t = to.x > 0.0f ? (_p - from).Length() / to.x : 0.0f;
  }
  if (t <= stops.front().at) return stops.front().color;
  if (t >= stops.back().at) return stops.back().color;
  for (size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].at) {
      const float span = stops[i].at - stops[i - 1].at;
      return Mix(stops[i - 1].color, stops[i].color, span > 0.0f ? (t - stops[i - 1].at) / span : 1.0f);
    }
  }
  return stops.back().color;
}

}  // namespace df
