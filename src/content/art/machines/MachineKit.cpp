#include "content/art/machines/MachineKit.h"

#include <algorithm>

namespace df::machine_art {

Color SignColor(int _id) {
  switch (_id) {
    case 1: return kFaithBlue;
    case 2: return kBloodSign;
    default: return palette::kGold;
  }
}

/// The sign of a machine: a coin (vault), a star in a halo (truck), a drop of blood (guillotine).
Shape Sign(int _id, Vector2 _c, float _r) {
  switch (_id) {
    case 1: return Shape::Star(_c, _r * 0.72f, _r * 0.3f, 5).Union(Shape::Ring(_c + Vector2{0.0f, _r * 0.1f}, _r * 0.95f, _r * 0.16f));
    case 2: return Shape::Circle(_c + Vector2{0.0f, -_r * 0.25f}, _r * 0.6f).Union(Shape::Polygon({_c + Vector2{-_r * 0.52f, -_r * 0.05f}, _c + Vector2{0.0f, _r}, _c + Vector2{_r * 0.52f, -_r * 0.05f}}));
    default: return Shape::Ring(_c, _r * 0.78f, _r * 0.22f).Union(Shape::Star(_c, _r * 0.45f, _r * 0.2f, 5));
  }
}

void GroundShadow(Painter& _p, Vector2 _c, float _rx, float _ry) {
  _p.Shadow(Shape::Ellipse(_c, {_rx, _ry}), Color::Black().WithAlpha(0.55f), 5.0f);
}

void Rivets(const Pen& _pen, Rect _r, float _step, float _size) {
  const int nx = std::max(1, static_cast<int>(_r.width / _step)), ny = std::max(1, static_cast<int>(_r.height / _step));
  for (int i = 0; i <= nx; ++i) {
    const float x = _r.x + _r.width * static_cast<float>(i) / static_cast<float>(nx);
    for (const float y : {_r.y, _r.y + _r.height}) _pen.Part(Shape::Circle({x, y}, _size), kRivet, 0.7f);
  }
  for (int j = 1; j < ny; ++j) {
    const float y = _r.y + _r.height * static_cast<float>(j) / static_cast<float>(ny);
    for (const float x : {_r.x, _r.x + _r.width}) _pen.Part(Shape::Circle({x, y}, _size), kRivet, 0.7f);
  }
}

void Smoke(Painter& _p, Vector2 _at, float _scale) {
  const Vector2 puffs[4] = {{0, 0}, {8, 10}, {-4, 20}, {6, 32}};
  for (int i = 0; i < 4; ++i) {
    const float r = (7.0f + 2.5f * static_cast<float>(i)) * _scale;
    _p.Fill(Shape::Circle(_at + puffs[i] * _scale, r), kSmoke.WithAlpha(0.55f - 0.1f * static_cast<float>(i)));
  }
}

}  // namespace df::machine_art
