// The terminator's robot, in its disguises.

#include <algorithm>
#include <cmath>

#include "content/art/figures/FigureKit.h"

namespace df::minion_art {

Body PaintTerminator(const Pen& _pen, const Rig& _r, int _look) {
  const Build build{14.0f, 22.0f, 62.0f, 13.5f, 3.0f};
  Body b = Layout(build, _r);
  const Color cloak = _look == 0 ? kCloakGrey : kCloakBrown;
  const Color metal = kRobotMetal, dark = kRobotDark, red = kRobotRed;
  // Metal feet.
  if (!_r.kneel) {
    for (const Vector2 f : {b.footL, b.footR}) _pen.Part(Shape::RoundedRect({f.x - 6.5f, f.y - 3.0f, 13.0f, 6.0f}, 2.0f), dark, 1.3f);
  }
  _pen.PartV(Robe(b), cloak, Darker(cloak, 0.35f));
  Folds(_pen, b, cloak);
  // A tear in the cloak shows ribs of steel and a blinking core.
  const Shape tear = Shape::Polygon({V(b.cx + 2, b.shoulderY - 8), V(b.cx + 12, b.shoulderY - 12), V(b.cx + 10, b.shoulderY - 28),
                                     V(b.cx + 4, b.shoulderY - 24), V(b.cx + 6, b.shoulderY - 16)});
  _pen.Part(tear, dark, 1.2f);
  for (int i = 0; i < 3; ++i) _pen.Flat(Shape::Line({b.cx + 5, b.shoulderY - 13.0f - 4.0f * i}, {b.cx + 10, b.shoulderY - 14.0f - 4.0f * i}, 1.2f), metal);
  _pen.Glow(Shape::Circle({b.cx + 8, b.shoulderY - 24}, 1.6f), red.WithAlpha(0.9f), 2.5f);
  _pen.Light(Shape::Circle({b.cx + 8, b.shoulderY - 24}, 1.3f), kRobotRedLight);
  // The head: a steel skull inside the hood, an antenna through its top.
  const Vector2 h = b.head;
  const float r = b.headR;
  const Vector2 tip{h.x + 6.0f, std::min(h.y + r + 14.0f, 113.0f)};
  _pen.Part(Shape::Line({h.x + 4.0f, h.y + r}, tip, 1.8f), metal, 0.9f);
  _pen.Glow(Shape::Circle(tip, 2.8f), red.WithAlpha(_r.frame % 2 == 0 ? 0.9f : 0.5f), 4.0f);
  _pen.Part(Shape::Circle(tip, 2.6f), red, 1.0f);
  Shape cowl = Shape::Circle(h, r + 5.0f).Union(Shape::Ellipse({h.x, h.y - r * 0.8f}, {r + 8.0f, r * 0.6f}));
  if (_look == 1) cowl = cowl.Union(Shape::Polygon({V(h.x - r * 0.8f, h.y + r * 0.5f), V(h.x - 2.0f, h.y + r + 14.0f), V(h.x + r * 0.8f, h.y + r * 0.5f)}).Offset(1.5f));
  _pen.Part(cowl, Darker(cloak, 0.05f));
  _pen.Flat(Shape::Ellipse({h.x, h.y - 1.0f}, {r * 0.92f, r * 0.98f}), kRobotFace);
  const Shape skull = Shape::RoundedRect({h.x - r * 0.72f, h.y - r * 0.85f, r * 1.44f, r * 1.6f}, 4.0f);
  _pen.p.Fill(_pen.T(skull), Paint::Linear({h.x - r, h.y + r}, {h.x + r, h.y - r}, {{0.0f, _pen.C(Lighter(metal, 0.4f))}, {0.5f, _pen.C(metal)}, {1.0f, _pen.C(dark)}}));
  _pen.p.Stroke(_pen.T(skull), 1.3f, kInk);
  // Jaw grille and rivets.
  for (int i = 0; i < 4; ++i) _pen.Ink(Shape::Line({h.x - 4.5f + 3.0f * i, h.y - r * 0.7f}, {h.x - 4.5f + 3.0f * i, h.y - r * 0.35f}, 0.9f), 0.8f);
  for (const float s : {-1.0f, 1.0f}) _pen.Part(Shape::Circle({h.x + s * r * 0.55f, h.y - r * 0.25f}, 0.9f), dark, 0.5f);
  // One wide red visor (first look) or two red eyes (second look).
  const float glowA = _r.scared ? 1.0f : 0.85f;
  if (_look == 0) {
    const Shape visor = Shape::RoundedRect({h.x - r * 0.62f, h.y + 0.5f, r * 1.24f, 3.6f}, 1.8f);
    _pen.Ink(Shape::RoundedRect({h.x - r * 0.7f, h.y - 0.5f, r * 1.4f, 5.6f}, 2.5f));
    _pen.Glow(visor, red.WithAlpha(glowA), 4.0f);
    _pen.Light(visor, red);
    _pen.Light(Shape::Circle({h.x + (_r.scared ? 0.0f : 2.0f), h.y + 2.3f}, 1.4f), kEyeGlint);
  } else {
    for (const float s : {-1.0f, 1.0f}) {
      const Vector2 e{h.x + s * 4.5f, h.y + 2.0f};
      _pen.Ink(Shape::Circle(e, 3.4f));
      _pen.Glow(Shape::Circle(e, 2.2f), red.WithAlpha(glowA), 3.5f);
      _pen.Light(Shape::Circle(e, 2.2f), red);
      _pen.Light(Shape::Circle(e + Vector2{-0.7f, 0.7f}, 0.8f), kEyeGlint);
    }
  }
  // Steel claws for hands.
  if (_r.scared && _r.arms == Arms::Face) {
    b.handL.x -= 1.0f;
    b.handR.x += 1.0f;
  }
  for (int side = 0; side < 2; ++side) {
    const Vector2 s = side == 0 ? b.shoulderL : b.shoulderR, e = side == 0 ? b.elbowL : b.elbowR, hd = side == 0 ? b.handL : b.handR;
    _pen.Part(Shape::Polyline({s, e, hd}, 8.5f), Darker(cloak, 0.08f), 1.4f);
    _pen.Part(Shape::RoundedRect({hd.x - 3.5f, hd.y - 3.5f, 7.0f, 7.0f}, 1.5f), metal, 1.1f);
    for (const float dx : {-2.0f, 0.0f, 2.0f}) _pen.Part(Shape::Line({hd.x + dx, hd.y - 3.0f}, {hd.x + dx * 1.3f, hd.y - 6.5f}, 1.3f), dark, 0.5f);
  }
  return b;
}

}  // namespace df::minion_art
