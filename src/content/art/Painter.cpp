#include "content/art/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Sprite.h"

namespace df {

namespace {
float SmoothStep(float _e0, float _e1, float _x) {
  const float t = Clamp01((_x - _e0) / (_e1 - _e0));
  return t * t * (3.0f - 2.0f * t);
}
}  // namespace

Painter::Painter(Texture& _texture, float _scale)
    : m_Texture(_texture),
      m_Scale(std::max(0.01f, _scale)),
      m_Size{static_cast<float>(_texture.Width()) / m_Scale, static_cast<float>(_texture.Height()) / m_Scale},
      m_Width(_texture.Width()),
      m_Height(_texture.Height()),
      m_Buffer(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height) * 4, 0.0f) {
  const std::vector<uint8_t>& px = _texture.Pixels();
  for (size_t i = 0; i < m_Buffer.size(); i += 4) {
    const float a = static_cast<float>(px[i + 3]) / 255.0f;
    for (size_t k = 0; k < 3; ++k) m_Buffer[i + k] = static_cast<float>(px[i + k]) / 255.0f * a;
    m_Buffer[i + 3] = a;
  }
}

template <class Coverage>
void Painter::Cover(const Rect& _bounds, const Shape& _shape, const Paint& _paint, Coverage&& _coverage) {
  // Pixel (x, y-from-top) has its centre at unit point ((x + 0.5) / s, (H − y − 0.5) / s).
  const int x0 = std::max(0, static_cast<int>(std::floor(_bounds.x * m_Scale)) - 2);
  const int x1 = std::min(m_Width, static_cast<int>(std::ceil((_bounds.x + _bounds.width) * m_Scale)) + 2);
  const int rowBottom = static_cast<int>(std::floor(_bounds.y * m_Scale)) - 2;
  const int rowTop = static_cast<int>(std::ceil((_bounds.y + _bounds.height) * m_Scale)) + 2;
  const int y0 = std::max(0, m_Height - rowTop), y1 = std::min(m_Height, m_Height - rowBottom);
  const bool solid = _paint.kind == Paint::Kind::Solid || _paint.stops.size() < 2;
  const Color solidColor = _paint.At({});
  for (int y = y0; y < y1; ++y) {
    const float uy = (static_cast<float>(m_Height - y) - 0.5f) / m_Scale;
    for (int x = x0; x < x1; ++x) {
      const Vector2 p{(static_cast<float>(x) + 0.5f) / m_Scale, uy};
      const float cov = _coverage(_shape.Distance(p));
      if (cov <= 0.0f) continue;
      const Color c = solid ? solidColor : _paint.At(p);
      const float a = Clamp01(c.a) * Clamp01(cov);
      if (a <= 0.0f) continue;
      float* d = &m_Buffer[(static_cast<size_t>(y) * static_cast<size_t>(m_Width) + static_cast<size_t>(x)) * 4];
      const float keep = 1.0f - a;
      d[0] = Clamp01(c.r) * a + d[0] * keep;
      d[1] = Clamp01(c.g) * a + d[1] * keep;
      d[2] = Clamp01(c.b) * a + d[2] * keep;
      d[3] = a + d[3] * keep;
    }
  }
}

void Painter::Fill(const Shape& _shape, const Paint& _paint) {
  const float s = m_Scale;
  Cover(_shape.bounds, _shape, _paint, [s](float _d) { return Clamp01(0.5f - _d * s); });
}

void Painter::Stroke(const Shape& _shape, float _width, const Paint& _paint) {
  const float s = m_Scale, h = _width * 0.5f;
  const Rect b{_shape.bounds.x - h, _shape.bounds.y - h, _shape.bounds.width + _width, _shape.bounds.height + _width};
  Cover(b, _shape, _paint, [s, h](float _d) { return Clamp01(0.5f - (std::fabs(_d) - h) * s); });
}

void Painter::Shadow(const Shape& _shape, Color _color, float _blur, Vector2 _offset) {
  const Shape moved = _shape.Translate(_offset);
  const float blur = std::max(_blur, 0.5f / m_Scale);
  const Rect b{moved.bounds.x - blur, moved.bounds.y - blur, moved.bounds.width + 2 * blur,
               moved.bounds.height + 2 * blur};
  Cover(b, moved, Paint::Solid(_color), [blur](float _d) { return 1.0f - SmoothStep(-blur, blur, _d); });
}

void Painter::FillOutlined(const Shape& _shape, const Paint& _paint, Color _outline, float _width) {
  Fill(_shape, _paint);
  const float s = m_Scale, w = _width;
  // A band inside the edge: fully covered from the edge inwards to the width.
  Cover(_shape.bounds, _shape, Paint::Solid(_outline),
        [s, w](float _d) { return std::min(Clamp01(0.5f - _d * s), Clamp01(0.5f + (_d + w) * s)); });
}

void Painter::Picture(const Texture& _texture, const Rect& _dest, Color _tint, Rect _source, const Shape* _clip) {
  if (_source.width <= 0.0f || _source.height <= 0.0f) {
    _source = {0.0f, 0.0f, static_cast<float>(_texture.Width()), static_cast<float>(_texture.Height())};
  }
  if (_dest.width <= 0.0f || _dest.height <= 0.0f || _texture.Width() <= 0 || _texture.Height() <= 0) return;
  const int tw = _texture.Width(), th = _texture.Height();
  const std::vector<uint8_t>& src = _texture.Pixels();
  // Premultiplied bilinear sample of the source at pixel coordinates (x right, y down).
  auto sample = [&](float _sx, float _sy, float _out[4]) {
    _sx = std::clamp(_sx - 0.5f, 0.0f, static_cast<float>(tw - 1));
    _sy = std::clamp(_sy - 0.5f, 0.0f, static_cast<float>(th - 1));
    const int ix = static_cast<int>(_sx), iy = static_cast<int>(_sy);
    const int jx = std::min(ix + 1, tw - 1), jy = std::min(iy + 1, th - 1);
    const float fx = _sx - static_cast<float>(ix), fy = _sy - static_cast<float>(iy);
    for (int k = 0; k < 4; ++k) _out[k] = 0.0f;
    const int xs[2] = {ix, jx}, ys[2] = {iy, jy};
    const float wx[2] = {1.0f - fx, fx}, wy[2] = {1.0f - fy, fy};
    for (int b = 0; b < 2; ++b) {
      for (int a = 0; a < 2; ++a) {
        const float w = wx[a] * wy[b];
        if (w <= 0.0f) continue;
        const uint8_t* s = &src[(static_cast<size_t>(ys[b]) * static_cast<size_t>(tw) + static_cast<size_t>(xs[a])) * 4];
        const float al = static_cast<float>(s[3]) / 255.0f * w;
        _out[0] += static_cast<float>(s[0]) / 255.0f * al;
        _out[1] += static_cast<float>(s[1]) / 255.0f * al;
        _out[2] += static_cast<float>(s[2]) / 255.0f * al;
        _out[3] += al;
      }
    }
  };
  const int x0 = std::max(0, static_cast<int>(std::floor(_dest.x * m_Scale)));
  const int x1 = std::min(m_Width, static_cast<int>(std::ceil((_dest.x + _dest.width) * m_Scale)));
  const int y0 = std::max(0, m_Height - static_cast<int>(std::ceil((_dest.y + _dest.height) * m_Scale)));
  const int y1 = std::min(m_Height, m_Height - static_cast<int>(std::floor(_dest.y * m_Scale)));
  const float top = _dest.y + _dest.height;
  for (int y = y0; y < y1; ++y) {
    const float uy = (static_cast<float>(m_Height - y) - 0.5f) / m_Scale;
    const float sy = _source.y + (top - uy) / _dest.height * _source.height;
    for (int x = x0; x < x1; ++x) {
      const float ux = (static_cast<float>(x) + 0.5f) / m_Scale;
      const float sx = _source.x + (ux - _dest.x) / _dest.width * _source.width;
      const float cover = _clip != nullptr ? Clamp01(0.5f - _clip->Distance({ux, uy}) * m_Scale) : 1.0f;
      if (cover <= 0.0f) continue;
      float c[4];
      sample(sx, sy, c);
      for (float& v : c) v *= cover;
      const float a = c[3] * Clamp01(_tint.a);
      if (a <= 0.0f) continue;
      float* d = &m_Buffer[(static_cast<size_t>(y) * static_cast<size_t>(m_Width) + static_cast<size_t>(x)) * 4];
      const float keep = 1.0f - a;
      d[0] = c[0] * _tint.r * _tint.a + d[0] * keep;
      d[1] = c[1] * _tint.g * _tint.a + d[1] * keep;
      d[2] = c[2] * _tint.b * _tint.a + d[2] * keep;
      d[3] = a + d[3] * keep;
    }
  }
}

void Painter::Glow(Color _color, float _spread, float _blur) {
  const int n = m_Width * m_Height;
  if (n <= 0) return;
  std::vector<float> mask(static_cast<size_t>(n)), tmp(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) mask[static_cast<size_t>(i)] = m_Buffer[static_cast<size_t>(i) * 4 + 3];
  // Grow: a square maximum over the spread (separable), then soften: two box blurs over the blur.
  auto pass = [&](int _radius, bool _max, bool _horizontal) {
    if (_radius <= 0) return;
    const int len = _horizontal ? m_Width : m_Height, lines = _horizontal ? m_Height : m_Width;
    for (int l = 0; l < lines; ++l) {
      auto at = [&](int _i) -> size_t {
        return _horizontal ? static_cast<size_t>(l * m_Width + _i) : static_cast<size_t>(_i * m_Width + l);
      };
      if (_max) {
        for (int i = 0; i < len; ++i) {
          float m = 0.0f;
          for (int k = std::max(0, i - _radius); k <= std::min(len - 1, i + _radius); ++k) m = std::max(m, mask[at(k)]);
          tmp[at(i)] = m;
        }
      } else {
        float sum = 0.0f;
        for (int k = 0; k <= std::min(len - 1, _radius); ++k) sum += mask[at(k)];
        for (int i = 0; i < len; ++i) {
          tmp[at(i)] = sum / static_cast<float>(2 * _radius + 1);
          const int add = i + _radius + 1, drop = i - _radius;
          if (add < len) sum += mask[at(add)];
          if (drop >= 0) sum -= mask[at(drop)];
        }
      }
      for (int i = 0; i < len; ++i) mask[at(i)] = tmp[at(i)];
    }
  };
  const int grow = static_cast<int>(std::lround(std::max(0.0f, _spread) * m_Scale));
  const int soft = std::max(1, static_cast<int>(std::lround(std::max(0.0f, _blur) * m_Scale * 0.5f)));
  pass(grow, true, true);
  pass(grow, true, false);
  for (int k = 0; k < 2; ++k) {
    pass(soft, false, true);
    pass(soft, false, false);
  }
  const float ca = Clamp01(_color.a);
  for (int i = 0; i < n; ++i) {
    float* d = &m_Buffer[static_cast<size_t>(i) * 4];
    const float g = Clamp01(mask[static_cast<size_t>(i)] * 1.3f) * ca;
    if (g <= 0.0f) continue;
    // The glow goes under what is there: existing over glow.
    const float keep = 1.0f - d[3];
    d[0] += Clamp01(_color.r) * g * keep;
    d[1] += Clamp01(_color.g) * g * keep;
    d[2] += Clamp01(_color.b) * g * keep;
    d[3] += g * keep;
  }
}

void Painter::Clear() { std::fill(m_Buffer.begin(), m_Buffer.end(), 0.0f); }

Color Painter::PixelAt(int _x, int _y) const {
  if (_x < 0 || _y < 0 || _x >= m_Width || _y >= m_Height) return Color::Clear();
  const float* d = &m_Buffer[(static_cast<size_t>(_y) * static_cast<size_t>(m_Width) + static_cast<size_t>(_x)) * 4];
  if (d[3] <= 0.0f) return Color::Clear();
  return {d[0] / d[3], d[1] / d[3], d[2] / d[3], d[3]};
}

void Painter::Finish() {
  std::vector<uint8_t>& px = m_Texture.MutablePixels();
  for (size_t i = 0; i < m_Buffer.size(); i += 4) {
    const float a = Clamp01(m_Buffer[i + 3]);
    for (size_t k = 0; k < 3; ++k) {
      const float v = a > 0.0f ? Clamp01(m_Buffer[i + k] / a) : 0.0f;
      px[i + k] = static_cast<uint8_t>(v * 255.0f + 0.5f);
    }
    px[i + 3] = static_cast<uint8_t>(a * 255.0f + 0.5f);
  }
  // Transparent pixels take the colour of a painted neighbour, so that filtering at the edges
  // of a scaled picture blends towards its own colour instead of black.
  const std::vector<uint8_t> before = px;
  for (int y = 0; y < m_Height; ++y) {
    for (int x = 0; x < m_Width; ++x) {
      const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(m_Width) + static_cast<size_t>(x)) * 4;
      if (before[i + 3] != 0) continue;
      static const int kNear[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& n : kNear) {
        const int nx = x + n[0], ny = y + n[1];
        if (nx < 0 || ny < 0 || nx >= m_Width || ny >= m_Height) continue;
        const size_t j = (static_cast<size_t>(ny) * static_cast<size_t>(m_Width) + static_cast<size_t>(nx)) * 4;
        if (before[j + 3] == 0) continue;
        px[i] = before[j];
        px[i + 1] = before[j + 1];
        px[i + 2] = before[j + 2];
        break;
      }
    }
  }
  m_Texture.MarkChanged();
}

}  // namespace df
