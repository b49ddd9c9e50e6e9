#pragma once
// Coarse checks on painted pictures shared by the art tests.

#include <cmath>

#include "platform/render/Sprite.h"

namespace df::test {

/// Pixels more covered than _alpha.
inline int Covered(const Texture& _t, float _alpha = 0.5f) {
  int n = 0;
  for (int y = 0; y < _t.Height(); ++y) {
    for (int x = 0; x < _t.Width(); ++x) n += _t.GetPixel(x, y).a > _alpha ? 1 : 0;
  }
  return n;
}

/// Mean premultiplied colour difference of two same-sized pictures, per pixel.
inline float Difference(const Texture& _a, const Texture& _b) {
  float d = 0.0f;
  for (int y = 0; y < _a.Height(); ++y) {
    for (int x = 0; x < _a.Width(); ++x) {
      const Color p = _a.GetPixel(x, y), q = _b.GetPixel(x, y);
      d += std::fabs(p.r * p.a - q.r * q.a) + std::fabs(p.g * p.a - q.g * q.a) + std::fabs(p.b * p.a - q.b * q.a) +
           std::fabs(p.a - q.a);
    }
  }
  return d / static_cast<float>(_a.Width() * _a.Height());
}

}  // namespace df::test
