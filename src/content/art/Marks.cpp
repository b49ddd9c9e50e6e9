#include "content/art/Marks.h"

#include <cmath>

namespace df {

namespace {

/// The largest centred square of a box, and points in it by fractions (0..1, y up).
struct Frame {
  float x, y, s;
  // A 48 by 44 box gives s = 44 with x moved right by 2, so marks are centred and never stretched.
  // The minimum is repeated because members initialise in declaration order: s isn't set yet when
  // x and y are computed.
  explicit Frame(const Rect& _box)
      : x(_box.x + (_box.width - std::min(_box.width, _box.height)) * 0.5f),
        y(_box.y + (_box.height - std::min(_box.width, _box.height)) * 0.5f),
        s(std::min(_box.width, _box.height)) {}
  Vector2 P(float _u, float _v) const { return {x + _u * s, y + _v * s}; }
  float L(float _f) const { return _f * s; }
  // Takes two opposite corners, not a corner and a size: with s = 100, R(0.22, 0.18, 0.42, 0.82)
  // is 20 wide and 64 tall.
  Rect R(float _u0, float _v0, float _u1, float _v1) const { return {x + _u0 * s, y + _v0 * s, (_u1 - _u0) * s, (_v1 - _v0) * s}; }
};

const Color kShadow = Color::Black().WithAlpha(0.45f);

/// Shadow, gradient body (lighter at the top) and outline of a one-colour mark.
void Solid(Painter& _p, const Frame& _f, const Shape& _shape, Color _color) {
  _p.Shadow(_shape, kShadow, _f.L(0.05f), {0.0f, -_f.L(0.03f)});
  // Pale colours, with channels averaging above 0.8, get a fixed dark translucent outline, since
  // darkening them would only give a mid grey. White sums to 3 and takes it; (1, 0.8, 0.4) sums to
  // 2.2 and is darkened instead.
  const Color outline = _color.r + _color.g + _color.b > 2.4f ? Color(0.1f, 0.06f, 0.12f, 0.75f) : Darker(_color, 0.6f);
  // The gradient follows the bounds of the finished shape, so an arrow that has been rotated is
  // still lighter at its top.
  const Rect b = _shape.bounds;
  _p.FillOutlined(_shape, Paint::Vertical(b.y, b.y + b.height, Darker(_color, 0.18f), Lighter(_color, 0.25f)), outline,
                  _f.L(0.04f));
}

// Growing the shape outwards rounds its corners but also enlarges it by _radius, so callers leave
// that much room.
Shape Rounded(const Shape& _shape, float _radius) { return _shape.Offset(_radius); }

}  // namespace

void Marks::Coin(Painter& _p, const Rect& _box) {
  const Frame f(_box);
  const Vector2 c = f.P(0.5f, 0.5f);
  const float r = f.L(0.44f);
  const Shape disc = Shape::Circle(c, r);
  _p.Shadow(disc, kShadow, f.L(0.05f), {0.0f, -f.L(0.03f)});
  _p.Fill(disc, Paint::Radial(f.P(0.36f, 0.66f), r * 1.7f,
                              {{0.0f, Color::Hex(0xfff4a8)}, {0.35f, Color::Hex(0xf7c431)}, {1.0f, Color::Hex(0xa86400)}}));
  _p.Stroke(Shape::Circle(c, r - f.L(0.025f)), f.L(0.05f), Color::Hex(0x8a4f00));
  _p.Stroke(Shape::Circle(c, r * 0.74f), f.L(0.025f), Color::Hex(0xb87700).WithAlpha(0.8f));
  const Shape stamp = Rounded(Shape::Star(c, r * 0.42f, r * 0.2f), f.L(0.01f));
  // A light copy shifted slightly down goes under the darker star; the sliver left showing below
  // it makes the star look stamped in.
  _p.Fill(stamp.Translate({0.0f, -f.L(0.012f)}), Color::Hex(0xfff0a0).WithAlpha(0.7f));
  _p.Fill(stamp, Color::Hex(0xc98300));
  _p.Fill(Shape::Arc(c, r * 0.86f, 105.0f, 165.0f, f.L(0.04f)), Color::White().WithAlpha(0.55f));
}

void Marks::Skull(Painter& _p, const Rect& _box) {
  const Frame f(_box);
  // Cranium and jaw are joined first, so the outline runs round both without a line between them.
  const Shape head = Shape::Circle(f.P(0.5f, 0.58f), f.L(0.34f))
                         .Union(Shape::RoundedRect(f.R(0.3f, 0.14f, 0.7f, 0.44f), f.L(0.07f)));
  _p.Shadow(head, kShadow, f.L(0.05f), {0.0f, -f.L(0.03f)});
  _p.FillOutlined(head, Paint::Vertical(f.P(0, 0.14f).y, f.P(0, 0.92f).y, Color::Hex(0xbdb094), Color::Hex(0xf7f2e4)),
                  Color::Hex(0x2e2420), f.L(0.035f));
  const Color hole = Color::Hex(0x2a1a1e);
  _p.Fill(Shape::Ellipse(f.P(0.365f, 0.55f), {f.L(0.095f), f.L(0.11f)}), hole);
  _p.Fill(Shape::Ellipse(f.P(0.635f, 0.55f), {f.L(0.095f), f.L(0.11f)}), hole);
  _p.Fill(Shape::Circle(f.P(0.39f, 0.58f), f.L(0.025f)), Color::Hex(0xff5a3c).WithAlpha(0.85f));
  _p.Fill(Shape::Circle(f.P(0.66f, 0.58f), f.L(0.025f)), Color::Hex(0xff5a3c).WithAlpha(0.85f));
  _p.Fill(Rounded(Shape::Polygon({f.P(0.5f, 0.42f), f.P(0.455f, 0.33f), f.P(0.545f, 0.33f)}), f.L(0.01f)), hole);
  for (const float u : {0.41f, 0.5f, 0.59f}) {
    _p.Fill(Shape::Line(f.P(u, 0.17f), f.P(u, 0.26f), f.L(0.025f)), hole.WithAlpha(0.8f));
  }
}

void Marks::Drop(Painter& _p, const Rect& _box, Color _color) {
  const Frame f(_box);
  const Vector2 c = f.P(0.5f, 0.36f), tip = f.P(0.5f, 0.94f);
  const float r = f.L(0.3f);
  const float d = (tip - c).Length();
  // Finds where the lines from the tip touch the circle, so the sides run into the round part
  // without a kink. The radius meets the tangent at a right angle, hence cos(turn) = r / d: 0.3 /
  // 0.58 gives about 59 degrees to either side of straight up. The tip must stay outside the
  // circle and the box must have a positive size, or acos has no valid input.
  const float turn = std::acos(r / d);
  const Vector2 a = c + Vector2{std::cos(kPi * 0.5f + turn), std::sin(kPi * 0.5f + turn)} * r;
  const Vector2 b = c + Vector2{std::cos(kPi * 0.5f - turn), std::sin(kPi * 0.5f - turn)} * r;
  // Including c makes the polygon overlap the circle, leaving no gap between them.
  const Shape drop = Shape::Circle(c, r).Union(Shape::Polygon({tip, a, c, b}));
  _p.Shadow(drop, kShadow, f.L(0.05f), {0.0f, -f.L(0.03f)});
  _p.FillOutlined(drop, Paint::Radial(f.P(0.4f, 0.46f), f.L(0.55f), Lighter(_color, 0.35f), Darker(_color, 0.45f)),
                  Darker(_color, 0.65f), f.L(0.035f));
  _p.Fill(Shape::Ellipse(f.P(0.39f, 0.42f), {f.L(0.06f), f.L(0.1f)}).Rotate(-25.0f, f.P(0.39f, 0.42f)),
          Color::White().WithAlpha(0.55f));
}

void Marks::Arrow(Painter& _p, const Rect& _box, float _directionDeg, Color _color) {
  const Frame f(_box);
  // The shaft runs to 0.56, past the head's back edge at 0.5, so the two fuse. Zero degrees points
  // right; the turn is about the square's centre and comes before Solid does its shading.
  const Shape arrow = Rounded(Shape::RoundedRect(f.R(0.14f, 0.41f, 0.56f, 0.59f))
                                  .Union(Shape::Polygon({f.P(0.5f, 0.2f), f.P(0.86f, 0.5f), f.P(0.5f, 0.8f)})),
                              f.L(0.03f))
                          .Rotate(_directionDeg, f.P(0.5f, 0.5f));
  Solid(_p, f, arrow, _color);
}

void Marks::Pause(Painter& _p, const Rect& _box, Color _color) {
  const Frame f(_box);
  const Shape bars = Shape::RoundedRect(f.R(0.22f, 0.18f, 0.42f, 0.82f), f.L(0.05f))
                         .Union(Shape::RoundedRect(f.R(0.58f, 0.18f, 0.78f, 0.82f), f.L(0.05f)));
  Solid(_p, f, bars, _color);
}

void Marks::Play(Painter& _p, const Rect& _box, Color _color) {
  const Frame f(_box);
  const Shape tri = Rounded(Shape::Polygon({f.P(0.3f, 0.22f), f.P(0.3f, 0.78f), f.P(0.8f, 0.5f)}), f.L(0.05f));
  Solid(_p, f, tri, _color);
}

void Marks::Cross(Painter& _p, const Rect& _box, Color _color) {
  const Frame f(_box);
  const Shape x = Shape::Line(f.P(0.24f, 0.24f), f.P(0.76f, 0.76f), f.L(0.17f))
                      .Union(Shape::Line(f.P(0.24f, 0.76f), f.P(0.76f, 0.24f), f.L(0.17f)));
  Solid(_p, f, x, _color);
}

void Marks::Check(Painter& _p, const Rect& _box, Color _color) {
  const Frame f(_box);
  Solid(_p, f, Shape::Polyline({f.P(0.18f, 0.5f), f.P(0.41f, 0.27f), f.P(0.83f, 0.72f)}, f.L(0.16f)), _color);
}

void Marks::Star(Painter& _p, const Rect& _box, Color _color) {
  const Frame f(_box);
  const Shape star = Rounded(Shape::Star(f.P(0.5f, 0.48f), f.L(0.43f), f.L(0.19f)), f.L(0.02f));
  _p.Shadow(star, kShadow, f.L(0.05f), {0.0f, -f.L(0.03f)});
  _p.FillOutlined(star, Paint::Radial(f.P(0.45f, 0.58f), f.L(0.5f), Lighter(_color, 0.55f), Darker(_color, 0.3f)),
                  Darker(_color, 0.6f), f.L(0.035f));
}

void Marks::Speaker(Painter& _p, const Rect& _box, bool _muted, Color _color) {
  const Frame f(_box);
  // The rounding applies to the speaker body only; waves or cross are added afterwards, and the
  // union gives all parts one gradient and one outline.
  Shape s = Rounded(Shape::RoundedRect(f.R(0.12f, 0.38f, 0.28f, 0.62f))
                        .Union(Shape::Polygon({f.P(0.26f, 0.38f), f.P(0.5f, 0.18f), f.P(0.5f, 0.82f), f.P(0.26f, 0.62f)})),
                    f.L(0.02f));
  if (_muted) {
    s = s.Union(Shape::Line(f.P(0.62f, 0.36f), f.P(0.86f, 0.64f), f.L(0.08f)))
            .Union(Shape::Line(f.P(0.62f, 0.64f), f.P(0.86f, 0.36f), f.L(0.08f)));
  } else {
    s = s.Union(Shape::Arc(f.P(0.5f, 0.5f), f.L(0.16f), -45.0f, 45.0f, f.L(0.07f)))
            .Union(Shape::Arc(f.P(0.5f, 0.5f), f.L(0.3f), -45.0f, 45.0f, f.L(0.07f)));
  }
  Solid(_p, f, s, _color);
}

void Marks::Note(Painter& _p, const Rect& _box, Color _color) {
  const Frame f(_box);
  const Vector2 h1 = f.P(0.3f, 0.24f), h2 = f.P(0.72f, 0.32f);
  // The beam rises by 0.08 from left to right, as do the note heads (0.24 to 0.32) and the stem
  // tops, so moving one head means moving its stem and beam end too.
  const Shape note = Shape::Ellipse(h1, {f.L(0.13f), f.L(0.095f)})
                         .Rotate(20.0f, h1)
                         .Union(Shape::Ellipse(h2, {f.L(0.13f), f.L(0.095f)}).Rotate(20.0f, h2))
                         .Union(Shape::Line(f.P(0.41f, 0.27f), f.P(0.41f, 0.8f), f.L(0.06f)))
                         .Union(Shape::Line(f.P(0.83f, 0.35f), f.P(0.83f, 0.88f), f.L(0.06f)))
                         .Union(Shape::Polygon({f.P(0.38f, 0.72f), f.P(0.86f, 0.8f), f.P(0.86f, 0.92f), f.P(0.38f, 0.84f)}));
  Solid(_p, f, note, _color);
}

void Marks::Unchecked(Painter& _p, const Rect& _box, Color _color) {
  const Frame f(_box);
  const Shape outer = Shape::RoundedRect(f.R(0.16f, 0.16f, 0.84f, 0.84f), f.L(0.12f));
  const Shape inner = Shape::RoundedRect(f.R(0.26f, 0.26f, 0.74f, 0.74f), f.L(0.06f));
  _p.Fill(inner, Color::Hex(0x120a18, 0.6f));
  Solid(_p, f, outer.Subtract(inner), _color);
}

void Marks::Gear(Painter& _p, const Rect& _box, Color _color) {
  const Frame f(_box);
  const Vector2 c = f.P(0.5f, 0.5f);
  // A wheel with eight broad teeth (thin spokes read as a sun) and a hole in its middle.
  Shape wheel = Shape::Circle(c, f.L(0.32f));
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 45.0f * 3.14159265f / 180.0f;
    const Vector2 d{std::cos(a), std::sin(a)};
    wheel = wheel.Union(Shape::Line(c + d * f.L(0.28f), c + d * f.L(0.4f), f.L(0.19f)));
  }
  Solid(_p, f, wheel.Subtract(Shape::Circle(c, f.L(0.14f))), _color);
}

void Marks::Draw(Painter& _p, MarkKind _kind, const Rect& _box, Color _color) {
  const bool custom = !(_color == Color::White());
  switch (_kind) {
    case MarkKind::Coin: Coin(_p, _box); break;
    case MarkKind::Skull: Skull(_p, _box); break;
    case MarkKind::Drop: custom ? Drop(_p, _box, _color) : Drop(_p, _box); break;
    case MarkKind::Arrow: Arrow(_p, _box, 0.0f, _color); break;
    case MarkKind::Pause: Pause(_p, _box, _color); break;
    case MarkKind::Play: Play(_p, _box, _color); break;
    case MarkKind::Cross: custom ? Cross(_p, _box, _color) : Cross(_p, _box); break;
    case MarkKind::Check: custom ? Check(_p, _box, _color) : Check(_p, _box); break;
    case MarkKind::Star: custom ? Star(_p, _box, _color) : Star(_p, _box); break;
    case MarkKind::Speaker: Speaker(_p, _box, false, _color); break;
    case MarkKind::SpeakerMuted: Speaker(_p, _box, true, _color); break;
    case MarkKind::Note: Note(_p, _box, _color); break;
    case MarkKind::Unchecked: custom ? Unchecked(_p, _box, _color) : Unchecked(_p, _box); break;
    case MarkKind::Gear: Gear(_p, _box, _color); break;
    case MarkKind::MAX: break;
  }
}

}  // namespace df
