#include "content/art/EmblemArt.h"

#include <string>

#include "content/art/Paint.h"
#include "content/art/Painter.h"
#include "content/art/Palette.h"
#include "content/art/Shape.h"

namespace df::emblemart {

namespace {

constexpr float kSize = 100.0f;

/// Where the picture sits on its tile: drawn at full size on the rounded tile, and drawn smaller
/// about the middle on a full tile, so that a launcher's round or squircle mask cuts only sky.
struct Layout {
  float k = 1.0f;
  Vector2 At(float _x, float _y) const { return {50.0f + (_x - 50.0f) * k, 50.0f + (_y - 50.0f) * k}; }
  float Len(float _units) const { return _units * k; }
  Rect Box(float _x, float _y, float _w, float _h) const {
    const Vector2 a = At(_x, _y);
    return {a.x, a.y, Len(_w), Len(_h)};
  }
};

void PaintEmblem(Painter& _p, EmblemTile _tile) {
  const bool full = _tile == EmblemTile::Full;
  const Layout l{full ? 0.8f : 1.0f};
  const Shape tile = full ? Shape::RoundedRect({0, 0, kSize, kSize}) : Shape::RoundedRect({4, 4, 92, 92}, 21);
  const float bottom = full ? 0.0f : 4.0f, top = full ? kSize : 96.0f;

  // The night sky, and the blood moon with its glow.
  _p.Fill(tile, Paint::Vertical(bottom, top, Color::Hex(0x07030b), Color::Hex(0x3a1244)));
  const Vector2 moon = l.At(50, 62);
  _p.Fill(Shape::Circle(moon, l.Len(42)).Intersect(tile),
          Paint::Radial(moon, l.Len(42), Color::Hex(0xb02236).WithAlpha(0.55f), Color::Hex(0x8a1a2a).WithAlpha(0.0f)));
  const struct { float x, y, r; } stars[] = {{20, 82, 0.9f}, {79, 85, 1.1f}, {27, 68, 0.7f}, {76, 70, 0.8f}, {86, 60, 0.7f}, {14, 58, 0.8f}};
  for (const auto& s : stars) _p.Fill(Shape::Circle(l.At(s.x, s.y), l.Len(s.r)), palette::kParchment.WithAlpha(0.8f));
  _p.Fill(Shape::Circle(moon, l.Len(24)), Paint::Radial(l.At(45, 68), l.Len(28), Color::Hex(0xff8a64), Color::Hex(0x9a1a28)));
  _p.Fill(Shape::Circle(l.At(41, 70), l.Len(4)), Color::Hex(0x7a1420).WithAlpha(0.45f));
  _p.Fill(Shape::Circle(l.At(60, 67), l.Len(5.0f)), Color::Hex(0x7a1420).WithAlpha(0.35f));

  // Hills, the temple in silhouette against the moon, and the ground.
  const Color hill = Color::Hex(0x1c0b26);
  _p.Fill(Shape::Ellipse(l.At(24, 27), {l.Len(34), l.Len(12)}).Intersect(tile), hill);
  _p.Fill(Shape::Ellipse(l.At(78, 25), {l.Len(30), l.Len(11)}).Intersect(tile), hill);
  const Color temple = Color::Hex(0x060208);
  _p.Fill(Shape::RoundedRect(l.Box(25, 22, 50, 4.5f)), temple);
  _p.Fill(Shape::RoundedRect(l.Box(28.5f, 26.5f, 43, 3.5f)), temple);
  for (int i = 0; i < 4; ++i) _p.Fill(Shape::RoundedRect(l.Box(32.0f + static_cast<float>(i) * 10.5f, 30, 4.5f, 14.5f)), temple);
  _p.Fill(Shape::RoundedRect(l.Box(28, 44.5f, 44, 3.5f)), temple);
  _p.Fill(Shape::Polygon({l.At(26, 48), l.At(74, 48), l.At(50, 59)}), temple);
  const float ground = full ? l.At(0, 24).y : 24.0f;
  _p.Fill(Shape::RoundedRect({0, 0, kSize, ground}).Intersect(tile),
          Paint::Vertical(bottom, ground, Color::Hex(0x030105), Color::Hex(0x0c0512)));

  // The flock at the temple's steps, their eyes lit by the moon.
  for (int i = 0; i < 3; ++i) {
    const float x = 34.0f + static_cast<float>(i) * 16.0f;
    const float y = i == 1 ? 15.5f : 13.5f;
    _p.Fill(Shape::Ellipse(l.At(x, y), {l.Len(3.4f), l.Len(5.0f)}), Color::Hex(0x2a1436));
    _p.Fill(Shape::Circle(l.At(x, y + 6.8f), l.Len(2.8f)), Color::Hex(0x2a1436));
    _p.Fill(Shape::Circle(l.At(x, y + 6.8f), l.Len(1.0f)), palette::kRune);
  }
  if (!full) _p.Stroke(Shape::RoundedRect({6, 6, 88, 88}, 19), 1.2f, palette::kGold.WithAlpha(0.4f));
}

}  // namespace

const Sprite* Emblem(ArtLibrary& _art, int _pixels, EmblemTile _tile) {
  const int pixels = _pixels < 1 ? 1 : _pixels;
  const std::string name = std::string(_tile == EmblemTile::Full ? "EmblemFull" : "Emblem") + std::to_string(pixels);
  return _art.Draw(name, {kSize, kSize}, [_tile](Painter& _p) { PaintEmblem(_p, _tile); },
                   static_cast<float>(pixels) / kSize);
}

}  // namespace df::emblemart
