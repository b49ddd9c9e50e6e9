#pragma once
// Painter: paints shapes into a picture, anti-aliased by coverage and composited with alpha
// ("over"), at a resolution of Scale() pixels per picture unit. It paints into its own buffer;
// Finish() writes the result into the texture.
//
//   Painter p(texture, 2.0f);                       // a 64 × 64 unit picture on 128 × 128 px
//   p.Shadow(Shape::Circle({32, 30}, 26), Color::Black().WithAlpha(0.5f), 4.0f, {0, -2});
//   p.Fill(Shape::Circle({32, 32}, 26), Paint::Radial({26, 40}, 30, gold, darkGold));
//   p.Stroke(Shape::Circle({32, 32}, 26), 2.0f, Paint::Solid(brown));
//   p.Finish();

#include <vector>

#include "content/art/Paint.h"
#include "content/art/Shape.h"

namespace df {

class Texture;

class Painter {
 public:
  /// Paints over _texture (which must outlive the painter) at _scale pixels per unit; the
  /// buffer starts from the texture's pixels.
  Painter(Texture& _texture, float _scale);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  /// Size of the picture in units.
  Vector2 Size() const { return m_Size; }
  float Scale() const { return m_Scale; }

  /// Paints the inside of _shape.
  void Fill(const Shape& _shape, const Paint& _paint);
  void Fill(const Shape& _shape, Color _color) { Fill(_shape, Paint::Solid(_color)); }
  /// Paints a band of _width units centred on the outline of _shape.
  void Stroke(const Shape& _shape, float _width, const Paint& _paint);
  void Stroke(const Shape& _shape, float _width, Color _color) { Stroke(_shape, _width, Paint::Solid(_color)); }
  /// A soft shadow (or glow) of _shape moved by _offset, fading over _blur units either side of
  /// its outline.
  void Shadow(const Shape& _shape, Color _color, float _blur, Vector2 _offset = {});
  /// Paints _shape with _paint inside and a _width outline of _outline (drawn inside the edge).
  void FillOutlined(const Shape& _shape, const Paint& _paint, Color _outline, float _width);
  /// Paints the pixels _source (a region of _texture in pixels, y from the top; empty: all of it)
  /// stretched over _dest (units), filtered, multiplied by _tint, only inside _clip when given.
  /// Pictures are built from pictures.
  void Picture(const Texture& _texture, const Rect& _dest, Color _tint = Color::White(), Rect _source = {},
               const Shape* _clip = nullptr);
  /// A glow of _color behind everything painted so far: the painted area (pixels at least half
  /// covered) grown by about _spread units and faded out over _blur more (outlines, halos).
  void Glow(Color _color, float _spread, float _blur);
  /// Paints everything painted so far in _color, keeping its coverage: a silhouette (to glow
  /// from, or to cast as a halo behind the picture it came from).
  void Silhouette(Color _color);
  /// Makes everything transparent.
  void Clear();
  /// Writes the buffer into the texture and marks it changed.
  void Finish();

  /// The colour painted so far at a pixel (x right, y down from the top row), straight alpha.
  Color PixelAt(int _x, int _y) const;

 private:
  /// Calls _shade(pixel, point, distance) for the pixels of _bounds that _shape's edge may touch.
  /// The shading must not change for distances at or below _lo nor at or above _hi, and must
  /// leave a pixel alone at or above _hi: runs of pixels whose distances all lie there are
  /// skipped or shaded from one distance (a shape's distance never changes much faster than the
  /// place, so one sample bounds the run after it).
  template <class Shade>
  void Cover(const Rect& _bounds, const Shape& _shape, float _lo, float _hi, Shade&& _shade);
  /// Cover with the distance given by _distance(point) (the shape's own, worked out inline
  /// where the shape is one common primitive).
  template <class Distance, class Shade>
  void CoverBy(const Rect& _bounds, Distance&& _distance, float _lo, float _hi, Shade&& _shade);
  /// Blends _c, straight alpha, times _cover into a premultiplied pixel.
  static void Blend(float* _pixel, Color _c, float _cover);

  Texture& m_Texture;
  float m_Scale;
  Vector2 m_Size;
  int m_Width;
  int m_Height;
  std::vector<float> m_Buffer;  ///< premultiplied RGBA, rows from the top
};

}  // namespace df
