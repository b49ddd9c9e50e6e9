// The soldier with his spear.

#include <algorithm>
#include <cmath>

#include "content/art/figures/FigureKit.h"

namespace df::minion_art {

Body PaintSoldier(const Pen& _pen, const Rig& _r) {
  const Build build{14.0f, 19.0f, 62.0f, 13.5f, 3.0f};
  Body b = Layout(build, _r);
  const Color mail = kMail, tabard = kTabard;
  // The spear stands behind the right hand, tip high above the helmet.
  const bool holdSpear = _r.arms == Arms::Down;
  const float spearX = b.cx + b.sh + 8.0f;
  if (holdSpear) {
    b.handR = {spearX, b.shoulderY - 18.0f};
    b.elbowR = {b.cx + b.sh + 5.0f, b.shoulderY - 10.0f};
    _pen.Part(Shape::Line({spearX, kGround + 2.0f}, {spearX, 104.0f}, 3.0f), kShaft, 1.0f);
    _pen.Part(Shape::Polygon({V(spearX, 115.0f), V(spearX - 4.5f, 103.0f), V(spearX, 99.0f), V(spearX + 4.5f, 103.0f)}),
              kArmour, 1.2f);
  }
  if (!_r.kneel) Feet(_pen, b, kSoldierBoots);
  // Mail coat with a short hem, greaves below it.
  _pen.PartV(Robe(b), mail, Darker(mail, 0.35f));
  for (int row = 0; row < 6; ++row) {
    const float y = b.hemY + 4.0f + 6.0f * static_cast<float>(row);
    if (y > b.shoulderY - 2.0f) break;
    _pen.Flat(Shape::Line({b.cx - b.hem + 6.0f, y}, {b.cx + b.hem - 6.0f, y}, 0.8f), Darker(mail, 0.4f).WithAlpha(0.5f));
  }
  // Red tabard with a white skull sign.
  const Shape tab = Shape::Polygon({V(b.cx - 8.0f, b.shoulderY + 1.0f), V(b.cx + 8.0f, b.shoulderY + 1.0f), V(b.cx + 9.0f, b.hemY + 4.0f),
                                    V(b.cx, b.hemY), V(b.cx - 9.0f, b.hemY + 4.0f)}).Offset(1.0f);
  _pen.PartV(tab, tabard, Darker(tabard, 0.35f), 1.3f);
  _pen.Part(Shape::RoundedRect({b.cx - b.sh - 2.0f, b.shoulderY - 24.0f, 2.0f * b.sh + 4.0f, 4.5f}, 1.5f), kLeatherDark, 1.0f);
  _pen.Part(Shape::RoundedRect({b.cx - 2.5f, b.shoulderY - 24.5f, 5.0f, 5.5f}, 1.0f), kCrownGold, 0.9f);
  _pen.Flat(Shape::Circle({b.cx, b.shoulderY - 11.0f}, 4.0f).Union(Shape::RoundedRect({b.cx - 2.5f, b.shoulderY - 16.5f, 5.0f, 4.0f}, 1.0f)),
            kTabardBadge);
  _pen.Ink(Shape::Circle({b.cx - 1.6f, b.shoulderY - 11.0f}, 1.1f));
  _pen.Ink(Shape::Circle({b.cx + 1.6f, b.shoulderY - 11.0f}, 1.1f));
  // Pauldrons.
  for (const float s : {-1.0f, 1.0f}) _pen.Part(Shape::Ellipse({b.cx + s * (b.sh - 1.0f), b.shoulderY}, {6.5f, 4.5f}), kArmour, 1.2f);
  // Face under a kettle helmet with a crest and a nose guard.
  BareHead(_pen, b.head, b.headR, kSkin, _r.scared);
  const Vector2 h = b.head;
  const float hr = b.headR;
  _pen.Part(Shape::Circle(h, hr + 1.5f).Intersect(Shape::RoundedRect({h.x - 30.0f, h.y + 2.0f, 60.0f, 30.0f})), kArmour);
  _pen.Part(Shape::Ellipse({h.x, h.y + 2.5f}, {hr + 7.0f, 2.8f}), Darker(kArmour, 0.1f), 1.2f);
  _pen.Part(Shape::RoundedRect({h.x - 1.6f, h.y - 5.0f, 3.2f, 8.0f}, 1.2f), kArmour, 1.0f);
  _pen.Part(Shape::Polygon({V(h.x - 3.0f, h.y + hr + 1.0f), V(h.x - 6.0f, h.y + hr + 9.0f), V(h.x + 7.0f, h.y + hr + 8.0f),
                            V(h.x + 3.0f, h.y + hr + 1.0f)}).Offset(1.0f),
            kPlume, 1.1f);
  _pen.Light(Shape::Arc(h, hr - 2.0f, 110.0f, 150.0f, 2.0f), Color::White().WithAlpha(0.6f));
  // A small round shield on the left arm.
  Arms2(_pen, b, Darker(mail, 0.05f), kSkin);
  if (_r.arms == Arms::Down) {
    const Vector2 sc = b.elbowL + Vector2{-3.0f, -4.0f};
    _pen.Part(Shape::Circle(sc, 9.0f), kLeather);
    _pen.Part(Shape::Circle(sc, 3.2f), kArmour, 1.0f);
    _pen.p.Stroke(_pen.T(Shape::Circle(sc, 7.0f)), 1.2f, _pen.C(kArmour));
  }
  return b;
}

}  // namespace df::minion_art
