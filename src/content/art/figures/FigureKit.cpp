#include "content/art/figures/FigureKit.h"

#include <algorithm>
#include <cmath>

#include "content/art/Marks.h"

namespace df::minion_art {

Vector2 V(float _x, float _y) { return {_x, _y}; }
Vector2 Lerp(Vector2 _a, Vector2 _b, float _t) { return _a + (_b - _a) * _t; }

/// Robe outline from the shoulders to a slightly curved hem.
Shape Robe(const Body& _b, float _shoulderLift) {
  const float c = _b.cx, d = _b.hemShift;
  return Shape::Polygon({V(c - _b.sh, _b.shoulderY + _shoulderLift), V(c + _b.sh, _b.shoulderY + _shoulderLift),
                         V(c + _b.hem + d, _b.hemY + 1.0f), V(c + _b.hem * 0.5f + d, _b.hemY - 1.0f), V(c + d, _b.hemY - 1.5f),
                         V(c - _b.hem * 0.5f + d, _b.hemY - 1.0f), V(c - _b.hem + d, _b.hemY + 1.0f)})
      .Offset(3.0f);
}

/// Fold lines down a robe, from the waist to the hem.
void Folds(const Pen& _pen, const Body& _b, Color _robe, int _count) {
  for (int i = 0; i < _count; ++i) {
    const float u = (static_cast<float>(i) + 1.0f) / static_cast<float>(_count + 1) * 2.0f - 1.0f;
    const Vector2 top{_b.cx + u * _b.sh * 0.6f, _b.shoulderY - 16.0f};
    const Vector2 bottom{_b.cx + u * _b.hem * 0.85f, _b.hemY + 2.0f};
    _pen.Flat(Shape::Line(top, bottom, 1.6f), Darker(_robe, 0.35f).WithAlpha(0.7f));
  }
}

void Feet(const Pen& _pen, const Body& _b, Color _shoe) {
  for (const Vector2 f : {_b.footL, _b.footR}) {
    _pen.Part(Shape::Ellipse(f + Vector2{0.0f, 0.5f}, {6.0f, 3.8f}), _shoe, 1.4f);
  }
}

void Hand(const Pen& _pen, Vector2 _at, Color _skin, float _r) { _pen.Part(Shape::Circle(_at, _r), _skin, 1.3f); }

void Arm(const Pen& _pen, Vector2 _shoulder, Vector2 _elbow, Vector2 _hand, Color _sleeve, Color _skin,
         float _width, bool _hand_) {
  _pen.Part(Shape::Polyline({_shoulder, _elbow, _hand}, _width), _sleeve, 1.4f);
  if (_hand_) Hand(_pen, _hand, _skin);
}

void Arms2(const Pen& _pen, const Body& _b, Color _sleeve, Color _skin, float _width) {
  if (_pen.stone) _skin = _sleeve;
  Arm(_pen, _b.shoulderL, _b.elbowL, _b.handL, _sleeve, _skin, _width);
  Arm(_pen, _b.shoulderR, _b.elbowR, _b.handR, _sleeve, _skin, _width);
  if (_b.handL.x > _b.cx - 4.0f && _b.handR.x < _b.cx + 4.0f) {
    // Hands together in prayer: two palms pointing up.
    _pen.Part(Shape::Ellipse({_b.cx, _b.handL.y + 2.0f}, {3.6f, 6.0f}), _skin, 1.3f);
    _pen.Ink(Shape::Line({_b.cx, _b.handL.y - 2.0f}, {_b.cx, _b.handL.y + 6.0f}, 0.8f), 0.6f);
  }
}

/// Eyes, brows and mouth on a face centred at _c of radius _r.
void Face(const Pen& _pen, Vector2 _c, float _r, bool _scared, float _mouth) {
  const float ex = _r * 0.38f, ey = _c.y + _r * 0.08f;
  if (_scared) {
    for (const float s : {-1.0f, 1.0f}) {
      const Vector2 e{_c.x + s * ex, ey};
      _pen.Flat(Shape::Ellipse(e, {_r * 0.24f, _r * 0.29f}), kScaredEyeWhite);
      _pen.p.Stroke(_pen.T(Shape::Ellipse(e, {_r * 0.24f, _r * 0.29f})), 1.0f, kInk);
      _pen.Ink(Shape::Circle(e + Vector2{0.0f, -_r * 0.04f}, _r * 0.08f));
      _pen.Ink(Shape::Line({e.x - s * _r * 0.22f, ey + _r * 0.42f}, {e.x + s * _r * 0.18f, ey + _r * 0.58f}, 1.6f));
    }
    _pen.Part(Shape::Ellipse({_c.x, _c.y - _r * 0.48f}, {_r * 0.17f, _r * 0.22f}), kMouth, 1.0f);
  } else {
    for (const float s : {-1.0f, 1.0f}) {
      const Vector2 e{_c.x + s * ex, ey};
      _pen.Ink(Shape::Ellipse(e, {_r * 0.12f, _r * 0.17f}));
      _pen.Light(Shape::Circle(e + Vector2{-_r * 0.04f, _r * 0.06f}, _r * 0.05f), Color::White().WithAlpha(0.9f));
    }
    if (_mouth > 0.0f) _pen.Ink(Shape::Arc({_c.x, _c.y - _r * 0.22f}, _r * 0.26f, 215.0f, 325.0f, 1.4f), 0.85f);
  }
}

/// A hood around a face: the cowl, its dark opening and the face inside.
/// Hood styles: 0 round, 1 pointed, 2 a long floppy tip that hangs to one side with a tassel.
void HoodedHead(const Pen& _pen, const Body& _b, Color _hood, Color _skin, int _style, bool _scared) {
  const Vector2 h = _b.head;
  const float r = _b.headR;
  Shape cowl = Shape::Circle(h, r + 5.0f).Union(Shape::Ellipse({h.x, h.y - r * 0.8f}, {r + 8.0f, r * 0.6f}));
  if (_style == 1) {
    cowl = cowl.Union(Shape::Polygon({V(h.x - r * 0.8f, h.y + r * 0.5f), V(h.x + 3.0f, h.y + r + 17.0f),
                                      V(h.x + r * 0.8f, h.y + r * 0.5f)}).Offset(1.5f));
  }
  if (_style == 2) {
    const Vector2 tassel{h.x + r + 9.0f, h.y - 2.0f};
    cowl = cowl.Union(Shape::Polyline({V(h.x - 2.0f, h.y + r + 2.0f), V(h.x + r * 0.9f, h.y + r + 5.0f), V(h.x + r + 7.0f, h.y + 4.0f), tassel}, 7.0f));
    _pen.Part(cowl, _hood);
    _pen.Part(Shape::Circle(tassel + Vector2{0.0f, -3.0f}, 3.6f), kTassel, 1.1f);
  } else {
    _pen.Part(cowl, _hood);
  }
  _pen.Flat(Shape::Ellipse({h.x, h.y - 1.0f}, {r * 0.92f, r * 0.98f}), Darker(_hood, 0.65f));
  _pen.Part(Shape::Ellipse({h.x, h.y - 2.5f}, {r * 0.76f, r * 0.8f}), _skin, 1.0f);
  Face(_pen, {h.x, h.y - 2.5f}, r * 0.78f, _scared);
  // The hood's rim catches the light.
  _pen.Flat(Shape::Arc(h, r + 1.5f, 100.0f, 160.0f, 1.6f), Lighter(_hood, 0.35f).WithAlpha(0.8f));
}

void BareHead(const Pen& _pen, Vector2 _c, float _r, Color _skin, bool _scared) {
  _pen.Part(Shape::Circle(_c, _r), _skin);
  // Ears.
  for (const float s : {-1.0f, 1.0f}) _pen.Part(Shape::Ellipse({_c.x + s * _r, _c.y - 1.0f}, {2.6f, 3.6f}), _skin, 1.1f);
  _pen.Part(Shape::Circle(_c, _r), _skin);
  Face(_pen, _c, _r, _scared);
}

void Halo(const Pen& _pen, const Body& _b, int _frame, float _above) {
  const Vector2 c{_b.head.x, _b.head.y + _b.headR + _above};
  const float glow = _frame == 0 ? 0.55f : 0.85f;
  _pen.p.Shadow(_pen.T(Shape::Ellipse(c, {_b.headR * 0.95f, 4.2f})), kGlowGold.WithAlpha(glow), 4.0f);
  _pen.p.Stroke(_pen.T(Shape::Ellipse(c, {_b.headR * 0.95f, 4.2f})), 2.6f, kGlowCream);
}

void Coins(const Pen& _pen, const Body& _b, int _frame) {
  // Coins tossed between the raised hands, kept inside the picture.
  const float up = _frame == 0 ? 0.0f : 4.0f;
  const float top = std::min(_b.head.y + _b.headR + 8.0f, 104.0f);
  const Vector2 spots[3] = {{_b.cx - 13.0f, top + up},
                            {_b.cx + 1.0f, top + 8.0f - up},
                            {_b.cx + 15.0f, top - 2.0f + up * 0.6f}};
  for (const Vector2 s : spots) {
    const float size = 13.0f;
    Marks::Coin(_pen.p, {s.x - size * 0.5f + _pen.offset.x, s.y - size * 0.5f + _pen.offset.y, size, size});
  }
  // Sparkles between the coins.
  _pen.p.Fill(Shape::Star({_b.cx - 6.0f + _pen.offset.x, top + 12.0f - up}, 3.5f, 1.0f, 4),
              kStarlight);
}

void Sweat(const Pen& _pen, const Body& _b, int _frame) {
  const float s = _frame == 0 ? 1.0f : -1.0f;
  const Vector2 at{_b.head.x + s * (_b.headR + 5.0f), _b.head.y + _b.headR * 0.5f};
  Marks::Drop(_pen.p, {at.x - 4.0f + _pen.offset.x, at.y - 5.0f, 8.0f, 10.0f}, kSweat);
  // Tremble lines either side.
  for (const float side : {-1.0f, 1.0f}) {
    const float x = _b.cx + side * (_b.hem + 4.0f) + _pen.offset.x;
    _pen.p.Fill(Shape::Arc({x - side * 6.0f, _b.shoulderY - 8.0f}, 8.0f, side > 0 ? -30.0f : 150.0f,
                           side > 0 ? 30.0f : 210.0f, 1.4f),
                Color::White().WithAlpha(0.7f));
  }
}

/// Cracks across a petrified body, jagged, with a lit lip on one side.
void Cracks(Painter& _p, const Body& _b, int _seed) {
  const float c = _b.cx;
  const std::vector<std::vector<Vector2>> lines = {
      {V(c - 6, _b.head.y + _b.headR * 0.7f), V(c - 2, _b.head.y + 2), V(c - 5, _b.head.y - 5), V(c - 1, _b.head.y - 9)},
      {V(c + _b.sh - 2, _b.shoulderY - 4), V(c + 4, _b.shoulderY - 14), V(c + 8, _b.shoulderY - 22),
       V(c + 2, _b.shoulderY - 32), V(c + 6, _b.hemY + 6)},
      {V(c - _b.hem + 4, _b.hemY + 14), V(c - 10, _b.hemY + 20), V(c - 13, _b.hemY + 27)},
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    if (static_cast<int>(i) == _seed % 4) continue;
    std::vector<Vector2> lip = lines[i];
    for (Vector2& v : lip) v += Vector2{0.8f, -0.6f};
    _p.Fill(Shape::Polyline(lip, 1.2f), kCrackLip.WithAlpha(0.7f));
    _p.Fill(Shape::Polyline(lines[i], 1.5f), kCrack);
  }
}

}  // namespace df::minion_art
