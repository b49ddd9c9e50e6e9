// The king with his crown and cape.

#include <algorithm>
#include <cmath>

#include "content/art/figures/FigureKit.h"

namespace df::minion_art {

Body PaintKing(const Pen& _pen, const Rig& _r) {
  const Build build{15.0f, 24.0f, 60.0f, 13.5f, 2.0f};
  const Body b = Layout(build, _r);
  const Color cape = kCrimson, tunic = kRoyalBlue, ermine = kErmine;
  // The cape: wide behind the body, down to the ground.
  const Shape capeShape = Shape::Polygon({V(b.cx - b.sh - 2, b.shoulderY + 4), V(b.cx + b.sh + 2, b.shoulderY + 4), V(b.cx + b.hem + 9, b.hemY - 2),
                                          V(b.cx - b.hem - 9, b.hemY - 2)}).Offset(2.0f);
  _pen.PartV(capeShape, cape, Darker(cape, 0.45f));
  if (!_r.kneel) Feet(_pen, b);
  const Body inner = [&] { Body t = b; t.sh -= 4.0f; t.hem -= 8.0f; return t; }();
  _pen.PartV(Robe(inner), tunic, Darker(tunic, 0.3f));
  _pen.Flat(Shape::Line({b.cx, b.shoulderY}, {b.cx, b.hemY + 2}, 1.8f), kCrownGold);
  // Ermine collar with its black tails.
  const Shape collar = Shape::Ellipse({b.cx, b.shoulderY + 2.0f}, {b.sh + 5.0f, 6.0f});
  _pen.Part(collar, ermine, 1.3f);
  for (const float dx : {-10.0f, -3.0f, 4.0f, 11.0f}) _pen.Ink(Shape::Ellipse({b.cx + dx, b.shoulderY + 1.0f + (dx == -3.0f || dx == 11.0f ? 2.0f : 0.0f)}, {0.9f, 1.6f}));
  // Round face, full white beard.
  BareHead(_pen, b.head, b.headR, kSkin, _r.scared);
  const Vector2 h = b.head;
  const Shape beard = Shape::Polygon({V(h.x - b.headR + 1, h.y - 1), V(h.x + b.headR - 1, h.y - 1), V(h.x + 6, h.y - b.headR - 8), V(h.x, h.y - b.headR - 11),
                                      V(h.x - 6, h.y - b.headR - 8)}).Offset(1.5f).Subtract(Shape::Ellipse({h.x, h.y - 3.0f}, {4.5f, 2.6f}));
  _pen.Part(beard, kBeard, 1.2f);
  if (_r.scared) _pen.Part(Shape::Ellipse({h.x, h.y - 5.5f}, {2.6f, 3.0f}), kMouth, 1.0f);
  _pen.Part(Shape::Ellipse({h.x, h.y - 2.5f}, {5.5f, 1.8f}), kMoustache, 0.9f);
  // Crown with three points and jewels.
  const float cy = h.y + b.headR - 4.0f;
  const Shape crown = Shape::Polygon({V(h.x - 11, cy), V(h.x + 11, cy), V(h.x + 12, cy + 13), V(h.x + 6, cy + 7), V(h.x, cy + 15),
                                      V(h.x - 6, cy + 7), V(h.x - 12, cy + 13)}).Offset(0.8f);
  _pen.Glow(crown, kGlowGold.WithAlpha(0.4f), 3.0f);
  _pen.Part(crown, kGoldTrim, 1.3f);
  _pen.Part(Shape::Circle({h.x, cy + 4.0f}, 2.2f), kRuby, 0.8f);
  _pen.Part(Shape::Circle({h.x - 7.0f, cy + 3.5f}, 1.6f), kSapphire, 0.7f);
  _pen.Part(Shape::Circle({h.x + 7.0f, cy + 3.5f}, 1.6f), kSapphire, 0.7f);
  for (const float dx : {-12.0f, 0.0f, 12.0f}) _pen.Part(Shape::Circle({h.x + dx, cy + (dx == 0.0f ? 15.5f : 13.5f)}, 1.7f), kPaleGold, 0.7f);
  // Sceptre with an orb in the right hand.
  Arms2(_pen, b, cape, kSkin);
  if (_r.arms == Arms::Down) {
    const Vector2 top = b.handR + Vector2{2.0f, 24.0f};
    _pen.Part(Shape::Line(b.handR + Vector2{0.0f, -6.0f}, top, 3.0f), kSceptre, 1.0f);
    _pen.Glow(Shape::Circle(top, 4.5f), kGlowGold.WithAlpha(0.6f), 3.0f);
    _pen.Part(Shape::Circle(top, 4.5f), kGoldTrim, 1.1f);
    _pen.Part(Shape::Star(top + Vector2{0.0f, 5.5f}, 3.0f, 1.2f, 4), kGoldTrim, 0.8f);
    Hand(_pen, b.handR, _pen.stone ? cape : kSkin);
  }
  return b;
}

}  // namespace df::minion_art
