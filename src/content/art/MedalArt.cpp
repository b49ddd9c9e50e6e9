#include "content/art/MedalArt.h"

#include <array>

#include "content/art/Paint.h"
#include "content/art/Shape.h"

namespace df {
namespace {

struct MedalMetal {
  Color low, high, ink;
};

// Gold, silver, bronze, and a lost medal's grey.
const std::array<MedalMetal, 4> kMedalMetals = {{
    {Color::Hex(0xc98b12), Color::Hex(0xffe27a), Darker(Color::Hex(0x8a5a00), 0.2f)},
    {Color::Hex(0x8c96a8), Color::Hex(0xf2f6ff), Color::Hex(0x4a5262)},
    {Color::Hex(0x7a3f16), Color::Hex(0xe09a5c), Color::Hex(0x4a220a)},
    {Color::Hex(0x55505a), Color::Hex(0x8a8490), Color::Hex(0x2a262e)},
}};

}  // namespace

void PaintMedalFace(Painter& _p, int _medal, Vector2 _centre, float _radius, bool _lost) {
  const int m = _medal < 0 || _medal > 2 ? 2 : _medal;
  // Drawn at 19 units in the first place (the map's medal); every length follows the radius.
  const float k = _radius / 19.0f;
  const Vector2 c = _centre;
  const MedalMetal& metal = kMedalMetals[static_cast<size_t>(_lost ? 3 : m)];
  const Shape outline = m == 0   ? Shape::Circle(c, 18.0f * k)
                        : m == 1 ? Shape::RegularPolygon(c, 19.0f * k, 6, 30.0f)
                                 : Shape::RegularPolygon(c, 19.0f * k, 4, 0.0f);
  _p.Shadow(outline, Color::Black().WithAlpha(0.5f), 3.0f * k, {0, -2.0f * k});
  _p.FillOutlined(outline, Paint::Vertical(c.y - 18.0f * k, c.y + 18.0f * k, metal.low, metal.high), metal.ink, 2.0f * k);
  if (m == 0) {
    const Shape star = Shape::Star(c, 11.0f * k, 4.6f * k);
    _p.Fill(star, _lost ? metal.high : Color::Hex(0xfff6c8));
    _p.Stroke(star, 1.0f * k, _lost ? metal.ink : Color::Hex(0x9a6a00));
  } else if (m == 1) {
    _p.Fill(Shape::Circle(c + Vector2{-2.0f * k, 0.0f}, 10.0f * k).Subtract(Shape::Circle(c + Vector2{3.0f * k, 3.0f * k}, 9.0f * k)),
            metal.ink);
  } else {
    _p.Stroke(Shape::Circle(c, 6.0f * k), 3.0f * k, metal.ink);
  }
  if (_lost) {
    // Cracked across, whichever medal it was.
    _p.Fill(Shape::Polyline({c + Vector2{-7.0f, 9.0f} * k, c + Vector2{-2.0f, 2.0f} * k, c + Vector2{-4.0f, -3.0f} * k,
                             c + Vector2{2.0f, -9.0f} * k},
                            1.6f * k),
            metal.ink);
    _p.Fill(Shape::Line(c + Vector2{5.0f, 10.0f} * k, c + Vector2{1.0f, 2.0f} * k, 1.2f * k), metal.ink.WithAlpha(0.8f));
  }
}

}  // namespace df
