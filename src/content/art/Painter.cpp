#include "content/art/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Sprite.h"

namespace df {

namespace {
// Eases from 0 at _e0 to 1 at _e1. The two ends must differ, or the division has no meaning;
// Shadow sees to that with its smallest blur.
float SmoothStep(float _e0, float _e1, float _x) {
  const float t = Clamp01((_x - _e0) / (_e1 - _e0));
  return t * t * (3.0f - 2.0f * t);
}
/// 1 + the whole pixels of _steps, at most _left.
int RunLength(float _steps, int _left) {
  // With 3.4 steps to spare, the current pixel and the three after it can be passed over, so the
  // run is 4. Comparing with _left before the cast also keeps a huge distance from overflowing the
  // int.
  return _steps >= static_cast<float>(_left) ? _left : 1 + static_cast<int>(_steps);
}
}  // namespace

// The members are set in the order the class declares them: m_Size needs m_Scale, and m_Buffer
// needs the width and height, so that order must hold. The lower bound on the scale keeps the
// divisions by it finite.
Painter::Painter(Texture& _texture, float _scale)
    : m_Texture(_texture),
      m_Scale(std::max(0.01f, _scale)),
      m_Size{static_cast<float>(_texture.Width()) / m_Scale, static_cast<float>(_texture.Height()) / m_Scale},
      m_Width(_texture.Width()),
      m_Height(_texture.Height()),
      m_Buffer(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height) * 4, 0.0f) {
  const std::vector<uint8_t>& px = _texture.Pixels();
  for (size_t i = 0; i < m_Buffer.size(); i += 4) {
    // Finish may leave a neighbour's colour in a fully transparent pixel; skipping it here keeps
    // that colour out of later blending.
    if (px[i + 3] == 0) continue;  // the buffer starts clear
    const float a = static_cast<float>(px[i + 3]) / 255.0f;
    // Straight bytes become premultiplied floats, the form that Blend and the other methods
    // expect.
    for (size_t k = 0; k < 3; ++k) m_Buffer[i + k] = static_cast<float>(px[i + k]) / 255.0f * a;
    m_Buffer[i + 3] = a;
  }
}

// Composites "over": white at alpha 0.5 on a clear pixel gives 0.5 in all four channels, and the
// same again gives 0.75. The inputs are clamped, so a pixel that starts within 0..1 stays there.
inline void Painter::Blend(float* _pixel, Color _c, float _cover) {
  const float a = Clamp01(_c.a) * Clamp01(_cover);
  if (a <= 0.0f) return;
  const float keep = 1.0f - a;
  _pixel[0] = Clamp01(_c.r) * a + _pixel[0] * keep;
  _pixel[1] = Clamp01(_c.g) * a + _pixel[1] * keep;
  _pixel[2] = Clamp01(_c.b) * a + _pixel[2] * keep;
  _pixel[3] = a + _pixel[3] * keep;
}

// Chooses the distance function once for the whole shape, so that CoverBy is instantiated with a
// direct call for the common primitives instead of going through the node's general Distance for
// every pixel. The node pointers are borrowed from _shape, which has to live until the call
// returns.
template <class Shade>
void Painter::Cover(const Rect& _bounds, const Shape& _shape, float _lo, float _hi, Shade&& _shade) {
  const ShapeNode* n = _shape.node.get();
  if (n == nullptr) return;  // nothing inside: every distance is far beyond the edge
  // A moved primitive (every shadow is one) is measured inline too, moved the same way.
  const ShapeNode* moved = n->kind == ShapeNode::Kind::Translate ? n->a.get() : nullptr;
  if (moved != nullptr) {
    // The shape moved by this much, so a point is moved back by it before the unmoved child
    // measures it. Other moved kinds leave this switch and are measured by the general case below.
    const Vector2 by = n->v[0];
    switch (moved->kind) {
      case ShapeNode::Kind::Circle:
        return CoverBy(_bounds, [moved, by](Vector2 _p) { return moved->CircleDistance(_p - by); }, _lo, _hi, _shade);
      case ShapeNode::Kind::Ellipse:
        return CoverBy(_bounds, [moved, by](Vector2 _p) { return moved->EllipseDistance(_p - by); }, _lo, _hi, _shade);
      case ShapeNode::Kind::RoundedRect:
        return CoverBy(_bounds, [moved, by](Vector2 _p) { return moved->RoundedRectDistance(_p - by); }, _lo, _hi,
                       _shade);
      default:
        break;
    }
  }
  switch (n->kind) {
    case ShapeNode::Kind::Circle:
      return CoverBy(_bounds, [n](Vector2 _p) { return n->CircleDistance(_p); }, _lo, _hi, _shade);
    case ShapeNode::Kind::Ellipse:
      return CoverBy(_bounds, [n](Vector2 _p) { return n->EllipseDistance(_p); }, _lo, _hi, _shade);
    case ShapeNode::Kind::RoundedRect:
      return CoverBy(_bounds, [n](Vector2 _p) { return n->RoundedRectDistance(_p); }, _lo, _hi, _shade);
    default:
      return CoverBy(_bounds, [n](Vector2 _p) { return n->Distance(_p); }, _lo, _hi, _shade);
  }
}

// Walks the pixels in blocks of eight by eight and uses one distance to settle as many of them as
// it can. The shortcuts hold only while _shade keeps to the rule for _lo and _hi; a shading that
// still changes beyond them would show the blocks.
template <class Distance, class Shade>
void Painter::CoverBy(const Rect& _bounds, Distance&& _distance, float _lo, float _hi, Shade&& _shade) {
  // Pixel (x, y-from-top) has its centre at unit point ((x + 0.5) / s, (H − y − 0.5) / s).
  const int x0 = std::max(0, static_cast<int>(std::floor(_bounds.x * m_Scale)) - 2);
  const int x1 = std::min(m_Width, static_cast<int>(std::ceil((_bounds.x + _bounds.width) * m_Scale)) + 2);
  const int rowBottom = static_cast<int>(std::floor(_bounds.y * m_Scale)) - 2;
  const int rowTop = static_cast<int>(std::ceil((_bounds.y + _bounds.height) * m_Scale)) + 2;
  // The vertical range is flipped here. With 128 rows at scale 2, bounds from y 10 to 20 give
  // rowBottom 18 and rowTop 42 with the margin, hence rows 86 to 109.
  const int y0 = std::max(0, m_Height - rowTop), y1 = std::min(m_Height, m_Height - rowBottom);
  if (x0 >= x1 || y0 >= y1) return;
  // A shape's distance never changes much faster than the place (ellipses, whose distance is
  // only close to true near the edge, a little faster: the slack), so one distance bounds those
  // near it. Blocks of pixels whose distances all lie beyond _hi are left alone, and those all at
  // or below _lo shaded from the distance at their centre; inside the other blocks, a pixel
  // beyond _hi also leaves alone the run of pixels after it that cannot reach _hi.
  constexpr float kSlack = 1.5f;
  const float inv = 1.0f / m_Scale;
  const float perPixel = kSlack * inv;
  constexpr int kBlock = 8;
  for (int by = y0; by < y1; by += kBlock) {
    const int ey = std::min(by + kBlock, y1);
    for (int bx = x0; bx < x1; bx += kBlock) {
      const int ex = std::min(bx + kBlock, x1);
      const Vector2 centre{static_cast<float>(bx + ex) * 0.5f * inv,
                           (static_cast<float>(m_Height) - static_cast<float>(by + ey) * 0.5f) * inv};
      // The furthest the distance can change between the block's centre and its corner. At scale 2
      // a full block has half a diagonal of 5.66 pixels, times 0.75 per pixel, so about 4.24
      // units; a centre 5 units outside a plain fill therefore clears the whole block.
      const float reach = Vector2{static_cast<float>(ex - bx), static_cast<float>(ey - by)}.Length() * 0.5f * perPixel;
      const float dc = _distance(centre);
      if (dc - reach >= _hi) continue;
      // Only the distance is shared across such a block. Each pixel still passes its own point to
      // _shade, so gradients go on varying inside it.
      const bool inside = dc + reach <= _lo;
      for (int y = by; y < ey; ++y) {
        const float uy = (static_cast<float>(m_Height - y) - 0.5f) * inv;
        float* row = &m_Buffer[static_cast<size_t>(y) * static_cast<size_t>(m_Width) * 4];
        for (int x = bx; x < ex;) {
          const Vector2 p{(static_cast<float>(x) + 0.5f) * inv, uy};
          const float d = inside ? dc : _distance(p);
          if (d >= _hi) {
            // The run is cut at the block's right edge, as the next block makes its own test.
            x += RunLength((d - _hi) / perPixel, ex - x);
            continue;
          }
          _shade(row + static_cast<size_t>(x) * 4, p, d);
          ++x;
        }
      }
    }
  }
}

void Painter::Fill(const Shape& _shape, const Paint& _paint) {
  // Coverage ramps over one pixel, half of it on each side of the outline, and these two limits
  // mark the ends of the ramp.
  const float s = m_Scale, edge = 0.5f / s;
  // A gradient with fewer than two stops has the same colour everywhere, so it too can use the
  // colour looked up once.
  const bool solid = _paint.kind == Paint::Kind::Solid || _paint.stops.size() < 2;
  const Color flat = _paint.At({});
  Cover(_shape.bounds, _shape, -edge, edge, [&](float* _px, Vector2 _p, float _d) {
    // Exactly on the outline this gives 0.5. At scale 2 a point 0.1 units outside gets 0.5 - 0.2 =
    // 0.3.
    const float cov = Clamp01(0.5f - _d * s);
    if (cov > 0.0f) Blend(_px, solid ? flat : _paint.At(_p), cov);
  });
}

void Painter::Stroke(const Shape& _shape, float _width, const Paint& _paint) {
  const float s = m_Scale, h = _width * 0.5f, reach = h + 0.5f / s;
  // The outer half of the band lies beyond the shape's own bounds, so the box grows by that half
  // on every side.
  const Rect b{_shape.bounds.x - h, _shape.bounds.y - h, _shape.bounds.width + _width, _shape.bounds.height + _width};
  const bool solid = _paint.kind == Paint::Kind::Solid || _paint.stops.size() < 2;
  const Color flat = _paint.At({});
  // Far inside a shape the stroke is absent too: both ends of the band leave pixels alone.
  Cover(b, _shape, -reach, reach, [&](float* _px, Vector2 _p, float _d) {
    // The absolute value folds inside and outside together, so the band is symmetric about the
    // outline. With width 2 at scale 2, a point 1.1 units to either side gets 0.5 - 0.1 * 2 = 0.3.
    const float cov = Clamp01(0.5f - (std::fabs(_d) - h) * s);
    if (cov > 0.0f) Blend(_px, solid ? flat : _paint.At(_p), cov);
  });
}

void Painter::Shadow(const Shape& _shape, Color _color, float _blur, Vector2 _offset) {
  const Shape moved = _shape.Translate(_offset);
  // A blur of zero would leave SmoothStep with equal ends; half a pixel each side gives an edge
  // about as sharp as that of Fill.
  const float blur = std::max(_blur, 0.5f / m_Scale);
  const Rect b{moved.bounds.x - blur, moved.bounds.y - blur, moved.bounds.width + 2 * blur,
               moved.bounds.height + 2 * blur};
  // The colour is full from _blur inside the outline, half strength on it and gone at _blur
  // outside.
  Cover(b, moved, -blur, blur, [&](float* _px, Vector2, float _d) { Blend(_px, _color, 1.0f - SmoothStep(-blur, blur, _d)); });
}

void Painter::FillOutlined(const Shape& _shape, const Paint& _paint, Color _outline, float _width) {
  const float s = m_Scale, w = _width, edge = 0.5f / s;
  const bool solid = _paint.kind == Paint::Kind::Solid || _paint.stops.size() < 2;
  const Color flat = _paint.At({});
  // One pass: the fill, then a band inside the edge, fully covered from the edge inwards to the width.
  Cover(_shape.bounds, _shape, -w - edge, edge, [&](float* _px, Vector2 _p, float _d) {
    const float fill = Clamp01(0.5f - _d * s);
    if (fill <= 0.0f) return;
    Blend(_px, solid ? flat : _paint.At(_p), fill);
    // With width 2 at scale 2 the ink is full at distance -1, half at -2 and absent at -3. Taking
    // the smaller of the two keeps it from covering more of an edge pixel than the fill does.
    const float band = std::min(fill, Clamp01(0.5f + (_d + w) * s));
    if (band > 0.0f) Blend(_px, _outline, band);
  });
}

void Painter::Picture(const Texture& _texture, const Rect& _dest, Color _tint, Rect _source, const Shape* _clip) {
  // The default empty region stands for the whole texture, and must be replaced before the mapping
  // below uses its size.
  if (_source.width <= 0.0f || _source.height <= 0.0f) {
    _source = {0.0f, 0.0f, static_cast<float>(_texture.Width()), static_cast<float>(_texture.Height())};
  }
  if (_dest.width <= 0.0f || _dest.height <= 0.0f || _texture.Width() <= 0 || _texture.Height() <= 0) return;
  const int tw = _texture.Width(), th = _texture.Height();
  const std::vector<uint8_t>& src = _texture.Pixels();
  // Premultiplied bilinear sample of the source at pixel coordinates (x right, y down).
  auto sample = [&](float _sx, float _sy, float _out[4]) {
    // Pixel centres lie at half coordinates, so taking off 0.5 makes a whole number mean exactly
    // one source pixel. The clamp repeats the texture's border pixels for points beyond them.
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
        // Weighting each colour by its alpha stops the hidden colour of transparent pixels from
        // tinting the edges.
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
    // Source rows count downwards, so the distance is taken from the top of _dest. With _dest from
    // y 10 to 30 and a source 40 pixels high, y 25 lies (30 - 25) / 20 * 40 = 10 rows down.
    const float sy = _source.y + (top - uy) / _dest.height * _source.height;
    for (int x = x0; x < x1; ++x) {
      const float ux = (static_cast<float>(x) + 0.5f) / m_Scale;
      const float sx = _source.x + (ux - _dest.x) / _dest.width * _source.width;
      // The clip has the same one-pixel soft edge as Fill.
      const float cover = _clip != nullptr ? Clamp01(0.5f - _clip->Distance({ux, uy}) * m_Scale) : 1.0f;
      if (cover <= 0.0f) continue;
      float c[4];
      sample(sx, sy, c);
      // The sample is premultiplied, so the cover must scale its colour and alpha alike.
      for (float& v : c) v *= cover;
      const float a = c[3] * Clamp01(_tint.a);
      if (a <= 0.0f) continue;
      float* d = &m_Buffer[(static_cast<size_t>(y) * static_cast<size_t>(m_Width) + static_cast<size_t>(x)) * 4];
      const float keep = 1.0f - a;
      // The sample already carries its own alpha and cover; only the tint's colour and alpha are
      // still to be applied.
      d[0] = c[0] * _tint.r * _tint.a + d[0] * keep;
      d[1] = c[1] * _tint.g * _tint.a + d[1] * keep;
      d[2] = c[2] * _tint.b * _tint.a + d[2] * keep;
      d[3] = a + d[3] * keep;
    }
  }
}

void Painter::Glow(Color _color, float _spread, float _blur) {
  if (m_Width <= 0 || m_Height <= 0) return;
  const int grow = static_cast<int>(std::lround(std::max(0.0f, _spread) * m_Scale));
  // Half the blur is the radius of one box pass, since two passes reach twice as far. At least one
  // pixel is kept, so even a blur of zero softens slightly.
  const int soft = std::max(1, static_cast<int>(std::lround(std::max(0.0f, _blur) * m_Scale * 0.5f)));
  // Only what is at least half covered glows: soft shadows and haze under a picture do not. The
  // work is kept to the box round it, grown by how far the glow reaches.
  int bx0 = m_Width, by0 = m_Height, bx1 = -1, by1 = -1;
  for (int y = 0; y < m_Height; ++y) {
    for (int x = 0; x < m_Width; ++x) {
      if (m_Buffer[(static_cast<size_t>(y) * static_cast<size_t>(m_Width) + static_cast<size_t>(x)) * 4 + 3] <= 0.5f) continue;
      bx0 = std::min(bx0, x);
      bx1 = std::max(bx1, x);
      by0 = std::min(by0, y);
      by1 = std::max(by1, y);
    }
  }
  if (bx1 < 0) return;
  // Covers the growth, both blur passes and a spare pixel: at scale 2 a spread of 3 and a blur of
  // 4 give 6 + 2 * 4 + 1 = 15 pixels. A smaller box would cut the glow off in a straight line.
  const int reach = grow + 2 * soft + 1;
  bx0 = std::max(0, bx0 - reach);
  by0 = std::max(0, by0 - reach);
  bx1 = std::min(m_Width - 1, bx1 + reach);
  by1 = std::min(m_Height - 1, by1 + reach);
  const int w = bx1 - bx0 + 1, h = by1 - by0 + 1;
  std::vector<float> mask(static_cast<size_t>(w) * static_cast<size_t>(h)), tmp(mask.size());
  auto at = [w](int _x, int _y) { return static_cast<size_t>(_y) * static_cast<size_t>(w) + static_cast<size_t>(_x); };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float a = m_Buffer[(static_cast<size_t>(y + by0) * static_cast<size_t>(m_Width) + static_cast<size_t>(x + bx0)) * 4 + 3];
      // Rescales the upper half of alpha to 0..1, so 0.75 becomes 0.5 and the pixels the box
      // search ignored count as nothing.
      mask[at(x, y)] = Clamp01((a - 0.5f) * 2.0f);
    }
  }
  // Grow: a square maximum over the spread; soften: two box blurs over the blur. Each runs along
  // the rows, then down the columns a row at a time.
  auto rows = [&](int _r, bool _max) {
    for (int y = 0; y < h; ++y) {
      const float* in = &mask[at(0, y)];
      float* out = &tmp[at(0, y)];
      if (_max) {
        for (int x = 0; x < w; ++x) {
          float m = 0.0f;
          // Growing looks at the whole window for each pixel, so unlike the blur its cost rises
          // with the radius.
          for (int k = std::max(0, x - _r); k <= std::min(w - 1, x + _r); ++k) m = std::max(m, in[k]);
          out[x] = m;
        }
      } else {
        float sum = 0.0f;
        for (int k = 0; k <= std::min(w - 1, _r); ++k) sum += in[k];
        for (int x = 0; x < w; ++x) {
          // The divisor is always the full window, so places beyond the box count as empty and the
          // glow fades there. The sum is written first and then slid on: for radius 1 it holds
          // pixels 0 and 1 at x = 0, and pixels 0 to 2 at x = 1.
          out[x] = sum / static_cast<float>(2 * _r + 1);
          if (x + _r + 1 < w) sum += in[x + _r + 1];
          if (x - _r >= 0) sum -= in[x - _r];
        }
      }
    }
    // Every pass overwrites the whole of tmp, so after the swap mask holds the newest result and
    // the old contents can serve as scratch space.
    mask.swap(tmp);
  };
  auto columns = [&](int _r, bool _max) {
    // One running sum for each column lets the vertical blur read memory along the rows; it slides
    // just as the sum in the horizontal pass does.
    std::vector<float> sum(static_cast<size_t>(w), 0.0f);
    if (!_max) {
      for (int k = 0; k <= std::min(h - 1, _r); ++k) {
        for (int x = 0; x < w; ++x) sum[static_cast<size_t>(x)] += mask[at(x, k)];
      }
    }
    for (int y = 0; y < h; ++y) {
      float* out = &tmp[at(0, y)];
      if (_max) {
        for (int x = 0; x < w; ++x) out[x] = 0.0f;
        for (int k = std::max(0, y - _r); k <= std::min(h - 1, y + _r); ++k) {
          const float* in = &mask[at(0, k)];
          for (int x = 0; x < w; ++x) out[x] = std::max(out[x], in[x]);
        }
      } else {
        const float n = static_cast<float>(2 * _r + 1);
        for (int x = 0; x < w; ++x) out[x] = sum[static_cast<size_t>(x)] / n;
        if (y + _r + 1 < h) {
          for (int x = 0; x < w; ++x) sum[static_cast<size_t>(x)] += mask[at(x, y + _r + 1)];
        }
        if (y - _r >= 0) {
          for (int x = 0; x < w; ++x) sum[static_cast<size_t>(x)] -= mask[at(x, y - _r)];
        }
      }
    }
    mask.swap(tmp);
  };
  if (grow > 0) {
    rows(grow, true);
    columns(grow, true);
  }
  for (int k = 0; k < 2; ++k) {
    rows(soft, false);
    columns(soft, false);
  }
  const float ca = Clamp01(_color.a);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The gain makes up for some of the strength lost in the blur: everything from about 0.77
      // upwards becomes full glow, and the rest still fades to nothing.
      const float g = Clamp01(mask[at(x, y)] * 1.3f) * ca;
      if (g <= 0.0f) continue;
      float* d = &m_Buffer[(static_cast<size_t>(y + by0) * static_cast<size_t>(m_Width) + static_cast<size_t>(x + bx0)) * 4];
      // The glow goes under what is there: existing over glow.
      const float keep = 1.0f - d[3];
      d[0] += Clamp01(_color.r) * g * keep;
      d[1] += Clamp01(_color.g) * g * keep;
      d[2] += Clamp01(_color.b) * g * keep;
      d[3] += g * keep;
    }
  }
}

void Painter::Silhouette(Color _color) {
  for (size_t i = 0; i < m_Buffer.size(); i += 4) {
    const float a = m_Buffer[i + 3] * _color.a;
    m_Buffer[i] = _color.r * a;
    m_Buffer[i + 1] = _color.g * a;
    m_Buffer[i + 2] = _color.b * a;
    m_Buffer[i + 3] = a;
  }
}

// Only the buffer is emptied; the texture keeps its old pixels until Finish.
void Painter::Clear() { std::fill(m_Buffer.begin(), m_Buffer.end(), 0.0f); }

Color Painter::PixelAt(int _x, int _y) const {
  if (_x < 0 || _y < 0 || _x >= m_Width || _y >= m_Height) return Color::Clear();
  const float* d = &m_Buffer[(static_cast<size_t>(_y) * static_cast<size_t>(m_Width) + static_cast<size_t>(_x)) * 4];
  if (d[3] <= 0.0f) return Color::Clear();
  // Undoes the premultiplication. Pixels without alpha have returned already, so this never
  // divides by zero.
  return {d[0] / d[3], d[1] / d[3], d[2] / d[3], d[3]};
}

// Converts back to straight alpha, then spreads colour into the transparent rim. The buffer itself
// is left as it is, so painting can go on afterwards and Finish be called again.
void Painter::Finish() {
  std::vector<uint8_t>& px = m_Texture.MutablePixels();
  for (size_t i = 0; i < m_Buffer.size(); i += 4) {
    const float a = Clamp01(m_Buffer[i + 3]);
    if (a <= 0.0f) {
      px[i] = px[i + 1] = px[i + 2] = px[i + 3] = 0;
      continue;
    }
    const float toByte = 255.0f / a;
    // The division by alpha can push a colour slightly above 1, so it is limited to 255 before
    // rounding; 255.5 still truncates to 255.
    for (size_t k = 0; k < 3; ++k) px[i + k] = static_cast<uint8_t>(std::min(255.0f, std::max(0.0f, m_Buffer[i + k] * toByte)) + 0.5f);
    px[i + 3] = static_cast<uint8_t>(a * 255.0f + 0.5f);
  }
  // Transparent pixels take the colour of a painted neighbour, so that filtering at the edges
  // of a scaled picture blends towards its own colour instead of black. Only painted pixels are
  // read, and their colours never change here, so the pass can work in place.
  const std::vector<uint8_t>& before = px;
  for (int y = 0; y < m_Height; ++y) {
    for (int x = 0; x < m_Width; ++x) {
      const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(m_Width) + static_cast<size_t>(x)) * 4;
      if (before[i + 3] != 0) continue;
      static const int kNear[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      // The first painted neighbour wins, tried right, left, below and above. Alpha stays 0, so a
      // filled pixel is never taken as a source itself and the colour spreads by one pixel only.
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
