// The hunchback.

#include <algorithm>
#include <cmath>

#include "content/art/figures/FigureKit.h"

namespace df::minion_art {

Body PaintHunchback(const Pen& _pen, const Rig& _r) {
  const Build build{14.0f, 21.0f, 50.0f, 13.0f, 1.0f};
  Body b = Layout(build, _r);
  b.head.x += 9.0f;  // the head pokes forward below the hump
  b.head.y -= 4.0f;
  const Color rags = kRags, patch = kRagPatch, sleeve = Darker(rags, 0.1f);
  const Color skin = _pen.stone ? rags : kPaleSkin;
  // The hump, high on the left of the back.
  _pen.Part(Shape::Circle({b.cx - 8.0f, b.shoulderY + 6.0f}, 15.0f), Darker(rags, 0.05f));
  if (!_r.kneel) Feet(_pen, b);
  // Rags with a torn hem of hanging strips.
  for (int i = 0; i < 4; ++i) {
    const float x = b.cx - b.hem + 6.0f + 10.0f * static_cast<float>(i);
    _pen.Part(Shape::Polygon({V(x - 4.0f, b.hemY + 4.0f), V(x + 4.0f, b.hemY + 4.0f), V(x + (i % 2 == 0 ? 1.0f : -1.0f), b.hemY - 4.0f)}),
              Darker(rags, 0.15f), 1.0f);
  }
  _pen.PartV(Robe(b, 6.0f), rags, Darker(rags, 0.3f));
  Folds(_pen, b, rags, 1);
  // A patch with stitches, a rope belt.
  const Rect pr{b.cx - 14.0f, b.shoulderY - 30.0f, 10.0f, 9.0f};
  _pen.Part(Shape::RoundedRect(pr, 1.0f).Rotate(-10.0f, pr.Center()), patch, 1.0f);
  for (int i = 0; i < 3; ++i) {
    const float x = pr.x + 2.0f + 3.0f * static_cast<float>(i);
    _pen.Flat(Shape::Line({x, pr.y - 1.0f}, {x, pr.y + 1.5f}, 0.8f), kStitches);
  }
  _pen.Part(Shape::RoundedRect({b.cx - b.sh - 2.0f, b.shoulderY - 19.0f, 2.0f * b.sh + 4.0f, 3.5f}, 1.5f), kRopeBelt, 0.9f);
  // Arms: the left hangs, the right leans on a crooked cane.
  Body arms = b;
  if (_r.arms == Arms::Down) {
    arms.handR = {b.cx + b.sh + 10.0f, b.shoulderY - 16.0f};
    arms.elbowR = {b.cx + b.sh + 6.0f, b.shoulderY - 6.0f};
    arms.shoulderR = {b.cx + b.sh - 5.0f, b.shoulderY - 3.0f};
  }
  const bool handsUp = _r.arms == Arms::Face;
  if (_r.arms == Arms::Together) {
    Arms2(_pen, arms, sleeve, skin);
  } else if (!handsUp) {
    Arm(_pen, arms.shoulderL, arms.elbowL, arms.handL, sleeve, skin);
    Arm(_pen, arms.shoulderR, arms.elbowR, arms.handR, sleeve, skin);
  }
  if (_r.arms == Arms::Down) {
    const Vector2 top = arms.handR + Vector2{0.0f, 4.0f};
    _pen.Part(Shape::Line(top, {top.x + 2.0f, kGround + 1.0f}, 3.0f).Union(Shape::Arc(top + Vector2{-4.0f, 0.0f}, 4.0f, 0.0f, 180.0f, 3.0f)),
              kShaft, 1.0f);
    Hand(_pen, arms.handR, skin);
  }
  // The head over the arms: bald, a hooked nose, one goggling eye and one squint, a wart.
  const float hr = b.headR;
  _pen.Part(Shape::Circle(b.head, hr), kPaleSkin);
  if (_r.scared) {
    Face(_pen, b.head, hr, true);
  } else {
    const Vector2 big{b.head.x + 4.5f, b.head.y + 2.5f}, small{b.head.x - 5.0f, b.head.y + 1.5f};
    _pen.Flat(Shape::Circle(big, 4.6f), kEyeWhite);
    _pen.p.Stroke(_pen.T(Shape::Circle(big, 4.6f)), 1.0f, kInk);
    _pen.Ink(Shape::Circle(big + Vector2{0.8f, -0.5f}, 2.0f));
    _pen.Ink(Shape::Line(small - Vector2{2.5f, 0.0f}, small + Vector2{2.5f, 0.6f}, 1.6f));
    _pen.Ink(Shape::Arc({b.head.x + 0.0f, b.head.y - 7.5f}, 4.0f, 200.0f, 340.0f, 1.4f));
    _pen.Flat(Shape::Line({b.head.x + 1.5f, b.head.y - 10.0f}, {b.head.x + 1.5f, b.head.y - 12.0f}, 1.8f), kEyeWhite);
  }
  _pen.Part(Shape::Polygon({V(b.head.x - 1.0f, b.head.y + 1.0f), V(b.head.x + 3.5f, b.head.y - 5.0f), V(b.head.x - 0.5f, b.head.y - 6.0f),
                            V(b.head.x - 3.0f, b.head.y - 3.0f)}).Offset(1.2f),
            Darker(kPaleSkin, 0.12f), 1.0f);  // the hooked nose
  _pen.Part(Shape::Circle({b.head.x - hr * 0.6f, b.head.y - hr * 0.35f}, 1.8f), kWart, 0.8f);
  // Scraggly hair.
  for (int i = 0; i < 3; ++i) {
    const float a = (100.0f + 22.0f * static_cast<float>(i)) * kDeg2Rad;
    const Vector2 root = b.head + Vector2{std::cos(a), std::sin(a)} * hr;
    _pen.Ink(Shape::Line(root, root + Vector2{std::cos(a), std::sin(a)} * 4.0f, 1.2f));
  }
  if (handsUp) {
    // Hands clutch the cheeks, over the head.
    Arm(_pen, b.shoulderL, b.elbowL, b.handL + Vector2{9.0f, 0.0f}, sleeve, skin);
    Arm(_pen, b.shoulderR, b.elbowR, b.handR + Vector2{9.0f, 0.0f}, sleeve, skin);
  }
  return b;
}

}  // namespace df::minion_art
