#include "content/art/Painter.h"

#include <algorithm>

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
