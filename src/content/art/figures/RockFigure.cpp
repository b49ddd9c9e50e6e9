// The rock worshipper.

#include <algorithm>
#include <cmath>

#include "content/art/figures/FigureKit.h"

namespace df::minion_art {

Body PaintRock(const Pen& _pen, const Rig& _r) {
  const Build build{18.0f, 18.0f, 54.0f, 13.0f, -1.0f};
  Body b = Layout(build, _r);
  const Color rock = kBoulder, moss = kMoss;
  // Stubby boulder legs.
  if (!_r.kneel) {
    for (const Vector2 f : {b.footL, b.footR}) _pen.Part(Shape::RegularPolygon(f + Vector2{0.0f, 4.0f}, 7.5f, 6, 10.0f).Offset(1.0f), Darker(rock, 0.1f));
  }
  // A craggy torso of slabs.
  const Shape torso = Shape::Polygon({V(b.cx - b.sh - 4, b.shoulderY + 2), V(b.cx - 6, b.shoulderY + 6), V(b.cx + 8, b.shoulderY + 5),
                                      V(b.cx + b.sh + 4, b.shoulderY), V(b.cx + b.sh + 1, b.shoulderY - 22), V(b.cx + 14, b.hemY + 5),
                                      V(b.cx - 12, b.hemY + 4), V(b.cx - b.sh - 1, b.shoulderY - 18)})
                          .Offset(2.0f);
  _pen.Part(torso, rock, 1.8f);
  // Facets and cracks.
  _pen.Flat(Shape::Polygon({V(b.cx - b.sh, b.shoulderY), V(b.cx - 4, b.shoulderY + 3), V(b.cx - 8, b.shoulderY - 14)}), Lighter(rock, 0.2f));
  _pen.Flat(Shape::Polygon({V(b.cx + b.sh, b.shoulderY - 4), V(b.cx + b.sh - 2, b.shoulderY - 20), V(b.cx + 10, b.hemY + 7)}), Darker(rock, 0.25f));
  _pen.Ink(Shape::Polyline({V(b.cx - 2, b.shoulderY - 6), V(b.cx + 3, b.shoulderY - 14), V(b.cx - 1, b.shoulderY - 22), V(b.cx + 4, b.hemY + 8)}, 1.2f), 0.7f);
  // Moss on a shoulder.
  _pen.Part(Shape::Ellipse({b.cx - b.sh + 2, b.shoulderY + 3}, {7.0f, 3.5f}), moss, 1.0f);
  // Boulder head with a heavy brow and glowing amber eyes.
  const Vector2 h = b.head;
  const Shape head = Shape::RegularPolygon(h, b.headR + 1.0f, 7, 8.0f).Offset(1.5f);
  _pen.Part(head, Lighter(rock, 0.05f), 1.8f);
  _pen.Part(Shape::Polygon({V(h.x - 11, h.y + 4), V(h.x + 11, h.y + 5), V(h.x + 9, h.y + 0.5f), V(h.x - 9, h.y)}).Offset(0.8f),
            Darker(rock, 0.2f), 1.0f);
  const Color eye = _r.scared ? kRockEyeScared : kRockEye;
  for (const float s : {-1.0f, 1.0f}) {
    const Shape e = _r.scared ? Shape::Circle({h.x + s * 5.0f, h.y - 2.0f}, 2.8f) : Shape::Ellipse({h.x + s * 5.0f, h.y - 1.5f}, {2.6f, 1.6f});
    _pen.Glow(e, kRockEyeGlow.WithAlpha(0.8f), 3.0f);
    _pen.Light(e, eye);
  }
  _pen.Ink(_r.scared ? Shape::Circle({h.x, h.y - 8.0f}, 2.2f) : Shape::Line({h.x - 4.0f, h.y - 8.0f}, {h.x + 4.0f, h.y - 7.0f}, 1.5f));
  _pen.Part(Shape::Ellipse({h.x + 5.0f, h.y + b.headR - 1.0f}, {5.0f, 2.5f}), moss, 1.0f);
  // Boulder fists on thick arms.
  const Color arm = Darker(rock, 0.08f);
  for (int side = 0; side < 2; ++side) {
    const Vector2 s = side == 0 ? b.shoulderL : b.shoulderR, e = side == 0 ? b.elbowL : b.elbowR, hd = side == 0 ? b.handL : b.handR;
    _pen.Part(Shape::Polyline({s, e, hd}, 10.0f), arm, 1.5f);
    _pen.Part(Shape::RegularPolygon(hd, 6.0f, 5, 20.0f).Offset(0.8f), rock, 1.4f);
  }
  return b;
}

}  // namespace df::minion_art
