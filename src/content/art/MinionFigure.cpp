/*
 * Paints one worshipper as layered vector shapes, chosen by kind and posed by a rig. PaintFigure
 * makes a Pen that carries stone, tilt and shift, lays the ground shadow and calls the kind's
 * painter. That painter gets its joint positions from Layout, moves some of them where its props
 * need it, and paints from back to front through the pen. Paint order is what gives depth, so
 * moving a call changes what hides what. The painter returns its Body, which PaintFigure uses to
 * place cracks, coins, halo and sweat on top. HeadFrame, Emblem and SoulColor are separate lookups
 * by kind for icons and souls.
 */
#include "content/art/MinionFigure.h"

#include <algorithm>
#include <cmath>

#include "content/art/Palette.h"
#include "content/art/Marks.h"

namespace df::minion_art {

namespace {

const Color kOutline = palette::kInk;
const Color kSkin = Color::Hex(0xe9bf98);
const Color kPale = Color::Hex(0xd9c3b0);
const Color kShoe = Color::Hex(0x2a1c24);
const Color kSteel = Color::Hex(0x9aa6b4);
const Color kGoldC = Color::Hex(0xf2b632);

Vector2 V(float _x, float _y) { return {_x, _y}; }
Vector2 Lerp(Vector2 _a, Vector2 _b, float _t) { return _a + (_b - _a) * _t; }

/// Robe outline from the shoulders to a slightly curved hem.
Shape Robe(const Body& _b, float _shoulderLift = 2.0f) {
  // The hem corners sit 1 above hemY and its middle 1.5 below, which gives the curve. hemShift
  // moves the hem points alone, so a walking robe swings from fixed shoulders. The final Offset
  // grows the shape by 3, so the painted robe reaches past sh and hem by about that much.
  const float c = _b.cx, d = _b.hemShift;
  return Shape::Polygon({V(c - _b.sh, _b.shoulderY + _shoulderLift), V(c + _b.sh, _b.shoulderY + _shoulderLift),
                         V(c + _b.hem + d, _b.hemY + 1.0f), V(c + _b.hem * 0.5f + d, _b.hemY - 1.0f), V(c + d, _b.hemY - 1.5f),
                         V(c - _b.hem * 0.5f + d, _b.hemY - 1.0f), V(c - _b.hem + d, _b.hemY + 1.0f)})
      .Offset(3.0f);
}

/// Fold lines down a robe, from the waist to the hem.
void Folds(const Pen& _pen, const Body& _b, Color _robe, int _count = 2) {
  for (int i = 0; i < _count; ++i) {
    // Spreads the folds evenly between -1 and 1 without touching the edges: one fold gives 0, two
    // give -1/3 and 1/3, three give -0.5, 0 and 0.5. The top uses 0.6 of the shoulder width and
    // the bottom 0.85 of the hem, so the lines fan out with the robe.
    const float u = (static_cast<float>(i) + 1.0f) / static_cast<float>(_count + 1) * 2.0f - 1.0f;
    const Vector2 top{_b.cx + u * _b.sh * 0.6f, _b.shoulderY - 16.0f};
    const Vector2 bottom{_b.cx + u * _b.hem * 0.85f, _b.hemY + 2.0f};
    _pen.Flat(Shape::Line(top, bottom, 1.6f), Darker(_robe, 0.35f).WithAlpha(0.7f));
  }
}

// Call this before the robe so that the hem covers the tops of the shoes. The painters skip it
// while kneeling, when Layout drops the hem to the height of the feet.
void Feet(const Pen& _pen, const Body& _b, Color _shoe = kShoe) {
  for (const Vector2 f : {_b.footL, _b.footR}) {
    _pen.Part(Shape::Ellipse(f + Vector2{0.0f, 0.5f}, {6.0f, 3.8f}), _shoe, 1.4f);
  }
}

void Hand(const Pen& _pen, Vector2 _at, Color _skin, float _r = 3.8f) { _pen.Part(Shape::Circle(_at, _r), _skin, 1.3f); }

void Arm(const Pen& _pen, Vector2 _shoulder, Vector2 _elbow, Vector2 _hand, Color _sleeve, Color _skin,
         float _width = 8.5f, bool _hand_ = true) {
  // The sleeve runs to the centre of the hand and the hand is painted after it, so the hand covers
  // the sleeve's end.
  _pen.Part(Shape::Polyline({_shoulder, _elbow, _hand}, _width), _sleeve, 1.4f);
  if (_hand_) Hand(_pen, _hand, _skin);
}

void Arms2(const Pen& _pen, const Body& _b, Color _sleeve, Color _skin, float _width = 8.5f) {
  // Skin and sleeve would turn into two different greys in stone; sharing one colour makes arm and
  // hand a single block.
  if (_pen.stone) _skin = _sleeve;
  Arm(_pen, _b.shoulderL, _b.elbowL, _b.handL, _sleeve, _skin, _width);
  Arm(_pen, _b.shoulderR, _b.elbowR, _b.handR, _sleeve, _skin, _width);
  // Prayer is recognised from the hand positions, not from the rig. Layout puts praying hands 1.5
  // either side of the middle, inside the limit of 4, while hands on the face sit 0.78 of the head
  // radius out, about 9 for a radius of 11.5. A head radius below about 5.1 would make the scared
  // pose pass this test as well.
  if (_b.handL.x > _b.cx - 4.0f && _b.handR.x < _b.cx + 4.0f) {
    // Hands together in prayer: two palms pointing up.
    _pen.Part(Shape::Ellipse({_b.cx, _b.handL.y + 2.0f}, {3.6f, 6.0f}), _skin, 1.3f);
    _pen.Ink(Shape::Line({_b.cx, _b.handL.y - 2.0f}, {_b.cx, _b.handL.y + 6.0f}, 0.8f), 0.6f);
  }
}

/// Eyes, brows and mouth on a face centred at _c of radius _r.
void Face(const Pen& _pen, Vector2 _c, float _r, bool _scared, float _mouth = 1.0f) {
  // Every feature is measured in fractions of _r, so the same face fits a bare head and the
  // smaller oval inside a hood.
  const float ex = _r * 0.38f, ey = _c.y + _r * 0.08f;
  if (_scared) {
    for (const float s : {-1.0f, 1.0f}) {
      const Vector2 e{_c.x + s * ex, ey};
      _pen.Flat(Shape::Ellipse(e, {_r * 0.24f, _r * 0.29f}), Color::Hex(0xfbf6ee));
      // The outline goes straight to the painter, so the shape has to pass through T by hand or it
      // would stay behind when the figure tilts or shifts.
      _pen.p.Stroke(_pen.T(Shape::Ellipse(e, {_r * 0.24f, _r * 0.29f})), 1.0f, kOutline);
      _pen.Ink(Shape::Circle(e + Vector2{0.0f, -_r * 0.04f}, _r * 0.08f));
      _pen.Ink(Shape::Line({e.x - s * _r * 0.22f, ey + _r * 0.42f}, {e.x + s * _r * 0.18f, ey + _r * 0.58f}, 1.6f));
    }
    _pen.Part(Shape::Ellipse({_c.x, _c.y - _r * 0.48f}, {_r * 0.17f, _r * 0.22f}), Color::Hex(0x3a1420), 1.0f);
  } else {
    for (const float s : {-1.0f, 1.0f}) {
      const Vector2 e{_c.x + s * ex, ey};
      _pen.Ink(Shape::Ellipse(e, {_r * 0.12f, _r * 0.17f}));
      _pen.Light(Shape::Circle(e + Vector2{-_r * 0.04f, _r * 0.06f}, _r * 0.05f), Color::White().WithAlpha(0.9f));
    }
    // _mouth works as a switch: whatever its size, a value above zero draws the same smile. Angles
    // 215 to 325 are the lower part of the circle, which turns the corners up.
    if (_mouth > 0.0f) _pen.Ink(Shape::Arc({_c.x, _c.y - _r * 0.22f}, _r * 0.26f, 215.0f, 325.0f, 1.4f), 0.85f);
  }
}

/// A hood around a face: the cowl, its dark opening and the face inside.
/// Hood styles: 0 round, 1 pointed, 2 a long floppy tip that hangs to one side with a tassel.
void HoodedHead(const Pen& _pen, const Body& _b, Color _hood, Color _skin, int _style, bool _scared) {
  const Vector2 h = _b.head;
  const float r = _b.headR;
  // The wide, flat ellipse below the head's centre is the cloth lying on the shoulders; without it
  // the hood would be a bare ball.
  Shape cowl = Shape::Circle(h, r + 5.0f).Union(Shape::Ellipse({h.x, h.y - r * 0.8f}, {r + 8.0f, r * 0.6f}));
  if (_style == 1) {
    cowl = cowl.Union(Shape::Polygon({V(h.x - r * 0.8f, h.y + r * 0.5f), V(h.x + 3.0f, h.y + r + 17.0f),
                                      V(h.x + r * 0.8f, h.y + r * 0.5f)}).Offset(1.5f));
  }
  if (_style == 2) {
    // This point ends the drooping tip and also places the tassel, so the two stay joined if it
    // moves.
    const Vector2 tassel{h.x + r + 9.0f, h.y - 2.0f};
    cowl = cowl.Union(Shape::Polyline({V(h.x - 2.0f, h.y + r + 2.0f), V(h.x + r * 0.9f, h.y + r + 5.0f), V(h.x + r + 7.0f, h.y + 4.0f), tassel}, 7.0f));
    _pen.Part(cowl, _hood);
    _pen.Part(Shape::Circle(tassel + Vector2{0.0f, -3.0f}, 3.6f), Color::Hex(0xd8c8a0), 1.1f);
  } else {
    _pen.Part(cowl, _hood);
  }
  // The dark oval is wider than the skin oval painted next, 0.92 against 0.76 of the radius. The
  // difference leaves a shadow ring inside the hood, about 2.2 units at the sides for a radius of
  // 14.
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
  // The second circle covers the inner halves of the ears, whose centres lie on the head's edge.
  // Face has to come after it or the features would be painted over.
  _pen.Part(Shape::Circle(_c, _r), _skin);
  Face(_pen, _c, _r, _scared);
}

void Halo(const Pen& _pen, const Body& _b, int _frame, float _above) {
  // Measured from the top of the returned head, so a painter that enlarges headR also raises and
  // widens the halo.
  const Vector2 c{_b.head.x, _b.head.y + _b.headR + _above};
  const float glow = _frame == 0 ? 0.55f : 0.85f;
  // Goes through T to follow the pose but not through C, since PaintFigure leaves the halo off a
  // stone figure.
  _pen.p.Shadow(_pen.T(Shape::Ellipse(c, {_b.headR * 0.95f, 4.2f})), Color::Hex(0xffe27a, glow), 4.0f);
  _pen.p.Stroke(_pen.T(Shape::Ellipse(c, {_b.headR * 0.95f, 4.2f})), 2.6f, Color::Hex(0xfff2b0));
}

void Coins(const Pen& _pen, const Body& _b, int _frame) {
  // Coins tossed between the raised hands, kept inside the picture.
  const float up = _frame == 0 ? 0.0f : 4.0f;
  // The cap keeps the coins in the 120-high picture. With top at 104 the highest coin centre is
  // 112, on frame 0, and half its size of 13 takes it to 118.5.
  const float top = std::min(_b.head.y + _b.headR + 8.0f, 104.0f);
  // Adding up to the outer coins and taking it from the middle one makes them pass each other:
  // from frame 0 to 1 the first rises 4 while the middle one falls 4.
  const Vector2 spots[3] = {{_b.cx - 13.0f, top + up},
                            {_b.cx + 1.0f, top + 8.0f - up},
                            {_b.cx + 15.0f, top - 2.0f + up * 0.6f}};
  for (const Vector2 s : spots) {
    const float size = 13.0f;
    // Marks paint into a plain box and know nothing of the pen, so its offset is added by hand.
    // Tilt is not applied to the coins.
    Marks::Coin(_pen.p, {s.x - size * 0.5f + _pen.offset.x, s.y - size * 0.5f + _pen.offset.y, size, size});
  }
  // Sparkles between the coins.
  _pen.p.Fill(Shape::Star({_b.cx - 6.0f + _pen.offset.x, top + 12.0f - up}, 3.5f, 1.0f, 4),
              Color::Hex(0xfff6c8));
}

void Sweat(const Pen& _pen, const Body& _b, int _frame) {
  // The drop changes sides with the frame: right of the head on 0, left on 1.
  const float s = _frame == 0 ? 1.0f : -1.0f;
  const Vector2 at{_b.head.x + s * (_b.headR + 5.0f), _b.head.y + _b.headR * 0.5f};
  // Just offset.x is added, which is enough because PaintFigure gives the pen a vertical offset of
  // 0.
  Marks::Drop(_pen.p, {at.x - 4.0f + _pen.offset.x, at.y - 5.0f, 8.0f, 10.0f}, Color::Hex(0x9fd8ff));
  // Tremble lines either side.
  for (const float side : {-1.0f, 1.0f}) {
    const float x = _b.cx + side * (_b.hem + 4.0f) + _pen.offset.x;
    // The centre lies 6 inside x and the radius is 8, so the arc bulges 2 units past x, away from
    // the body. The angles pick the right-hand side for side 1 and the left-hand side for -1.
    _pen.p.Fill(Shape::Arc({x - side * 6.0f, _b.shoulderY - 8.0f}, 8.0f, side > 0 ? -30.0f : 150.0f,
                           side > 0 ? 30.0f : 210.0f, 1.4f),
                Color::White().WithAlpha(0.7f));
  }
}

/// Cracks across a petrified body, jagged, with a lit lip on one side.
void Cracks(Painter& _p, const Body& _b, int _seed) {
  // These lines use the painter directly and so ignore tilt and shift. That fits because RigOf
  // sets neither for the petrified pose; a leaning statue would need them passed through a Pen.
  const float c = _b.cx;
  // The first line crosses the face, the second runs from the right shoulder to the hem, the third
  // marks the lower left. They are anchored to the returned Body, so they follow each kind's
  // proportions.
  const std::vector<std::vector<Vector2>> lines = {
      {V(c - 6, _b.head.y + _b.headR * 0.7f), V(c - 2, _b.head.y + 2), V(c - 5, _b.head.y - 5), V(c - 1, _b.head.y - 9)},
      {V(c + _b.sh - 2, _b.shoulderY - 4), V(c + 4, _b.shoulderY - 14), V(c + 8, _b.shoulderY - 22),
       V(c + 2, _b.shoulderY - 32), V(c + 6, _b.hemY + 6)},
      {V(c - _b.hem + 4, _b.hemY + 14), V(c - 10, _b.hemY + 20), V(c - 13, _b.hemY + 27)},
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    // Leaves out one line for variety. The remainder goes up to 3 while there are three lines, so
    // 3 drops none: kind 4 with look 0 loses the crack over the face, kind 3 keeps the full set.
    if (static_cast<int>(i) == _seed % 4) continue;
    std::vector<Vector2> lip = lines[i];
    // The pale copy is moved right and down and painted first; the dark crack then covers most of
    // it and leaves a thin bright edge.
    for (Vector2& v : lip) v += Vector2{0.8f, -0.6f};
    _p.Fill(Shape::Polyline(lip, 1.2f), Color::Hex(0xe4e0da, 0.7f));
    _p.Fill(Shape::Polyline(lines[i], 1.5f), Color::Hex(0x2a2628));
  }
}

// --- the kinds -----------------------------------------------------------------------------------

struct GenericLook {
  Color robe;
  Color hood;
  // Hood style as HoodedHead understands it: 0, 1 or 2.
  int style;
  Build build;
};

// Look 1 is narrow and tall, look 2 broad and low, and look 0 shares the default branch with
// unexpected values. HeadFrame holds matching head centres for these looks, so a changed build
// needs a change there too.
GenericLook GenericLookOf(int _look) {
  switch (_look) {
    case 1: return {Color::Hex(0x4f6b3a), Color::Hex(0x3d5630), 1, {11.5f, 20.0f, 66.0f, 13.0f, 3.0f}};
    case 2: return {Color::Hex(0x3e5a7a), Color::Hex(0x2e4460), 2, {15.5f, 26.0f, 58.0f, 14.5f, 2.0f}};
    default: return {Color::Hex(0x5e3a86), Color::Hex(0x4a2a6e), 0, {13.0f, 22.0f, 62.0f, 14.0f, 3.0f}};
  }
}

Body PaintGeneric(const Pen& _pen, const Rig& _r, int _look) {
  const GenericLook g = GenericLookOf(_look);
  const Body b = Layout(g.build, _r);
  if (!_r.kneel) Feet(_pen, b);
  _pen.PartV(Robe(b), g.robe, Darker(g.robe, 0.3f));
  Folds(_pen, b, g.robe);
  // A rope belt.
  const float belt = b.shoulderY - 20.0f;
  _pen.Part(Shape::RoundedRect({b.cx - b.sh - 2.5f, belt - 2.0f, 2.0f * b.sh + 5.0f, 4.0f}, 2.0f), Color::Hex(0xc9a56a), 1.0f);
  _pen.Part(Shape::Polyline({V(b.cx + 4.0f, belt), V(b.cx + 6.0f, belt - 11.0f)}, 2.4f), Color::Hex(0xc9a56a), 0.9f);
  HoodedHead(_pen, b, g.hood, kSkin, g.style, _r.scared);
  // Arms come last so that in the scared pose the hands lie over the face and hood.
  Arms2(_pen, b, Darker(g.robe, 0.08f), kSkin);
  return b;
}

Body PaintHunchback(const Pen& _pen, const Rig& _r) {
  const Build build{14.0f, 21.0f, 50.0f, 13.0f, 1.0f};
  Body b = Layout(build, _r);
  // The head moves after Layout has already placed the hands, so hands meant for the face still
  // aim at the old spot; the Face branch at the end makes up for the same 9 units sideways.
  b.head.x += 9.0f;  // the head pokes forward below the hump
  b.head.y -= 4.0f;
  const Color rags = Color::Hex(0x6f6a4e), patch = Color::Hex(0x8c5b3c), sleeve = Darker(rags, 0.1f);
  // Hands take the colour of the rags in stone, for the same reason as in Arms2, which this
  // painter mostly bypasses.
  const Color skin = _pen.stone ? rags : kPale;
  // The hump, high on the left of the back.
  _pen.Part(Shape::Circle({b.cx - 8.0f, b.shoulderY + 6.0f}, 15.0f), Darker(rags, 0.05f));
  if (!_r.kneel) Feet(_pen, b);
  // Rags with a torn hem of hanging strips.
  for (int i = 0; i < 4; ++i) {
    // With a hem half-width of 21 the strips stand at -15, -5, 5 and 15 from the middle. They are
    // painted before the robe, which hides their upper ends, and their tips lean left and right in
    // turn.
    const float x = b.cx - b.hem + 6.0f + 10.0f * static_cast<float>(i);
    _pen.Part(Shape::Polygon({V(x - 4.0f, b.hemY + 4.0f), V(x + 4.0f, b.hemY + 4.0f), V(x + (i % 2 == 0 ? 1.0f : -1.0f), b.hemY - 4.0f)}),
              Darker(rags, 0.15f), 1.0f);
  }
  // The higher shoulder lift, 6 instead of the usual 2, draws the cloth up over the lower part of
  // the hump.
  _pen.PartV(Robe(b, 6.0f), rags, Darker(rags, 0.3f));
  Folds(_pen, b, rags, 1);
  // A patch with stitches, a rope belt.
  const Rect pr{b.cx - 14.0f, b.shoulderY - 30.0f, 10.0f, 9.0f};
  _pen.Part(Shape::RoundedRect(pr, 1.0f).Rotate(-10.0f, pr.Center()), patch, 1.0f);
  for (int i = 0; i < 3; ++i) {
    const float x = pr.x + 2.0f + 3.0f * static_cast<float>(i);
    _pen.Flat(Shape::Line({x, pr.y - 1.0f}, {x, pr.y + 1.5f}, 0.8f), Color::Hex(0xe8d8b0));
  }
  _pen.Part(Shape::RoundedRect({b.cx - b.sh - 2.0f, b.shoulderY - 19.0f, 2.0f * b.sh + 4.0f, 3.5f}, 1.5f), Color::Hex(0x4a3624), 0.9f);
  // Arms: the left hangs, the right leans on a crooked cane.
  Body arms = b;
  if (_r.arms == Arms::Down) {
    // Replaces the hanging hand from Layout with a fixed grip, so the right arm does not swing
    // during the walk while it holds the cane.
    arms.handR = {b.cx + b.sh + 10.0f, b.shoulderY - 16.0f};
    arms.elbowR = {b.cx + b.sh + 6.0f, b.shoulderY - 6.0f};
    arms.shoulderR = {b.cx + b.sh - 5.0f, b.shoulderY - 3.0f};
  }
  // Arms are painted in two places. Hanging, raised or praying arms go under the head, but hands
  // clutching the face must wait until the head is done.
  const bool handsUp = _r.arms == Arms::Face;
  if (_r.arms == Arms::Together) {
    Arms2(_pen, arms, sleeve, skin);
  } else if (!handsUp) {
    Arm(_pen, arms.shoulderL, arms.elbowL, arms.handL, sleeve, skin);
    Arm(_pen, arms.shoulderR, arms.elbowR, arms.handR, sleeve, skin);
  }
  if (_r.arms == Arms::Down) {
    // The shaft starts 4 above the hand and ends near the ground. The crook is a half circle of
    // radius 4 centred 4 to the left, so its right end meets the top of the shaft.
    const Vector2 top = arms.handR + Vector2{0.0f, 4.0f};
    _pen.Part(Shape::Line(top, {top.x + 2.0f, kGround + 1.0f}, 3.0f).Union(Shape::Arc(top + Vector2{-4.0f, 0.0f}, 4.0f, 0.0f, 180.0f, 3.0f)),
              Color::Hex(0x7a5230), 1.0f);
    // Painted a second time so that the hand closes over the cane instead of lying behind it.
    Hand(_pen, arms.handR, skin);
  }
  // The head over the arms: bald, a hooked nose, one goggling eye and one squint, a wart.
  const float hr = b.headR;
  _pen.Part(Shape::Circle(b.head, hr), kPale);
  if (_r.scared) {
    Face(_pen, b.head, hr, true);
  } else {
    const Vector2 big{b.head.x + 4.5f, b.head.y + 2.5f}, small{b.head.x - 5.0f, b.head.y + 1.5f};
    _pen.Flat(Shape::Circle(big, 4.6f), Color::Hex(0xfbf3d8));
    _pen.p.Stroke(_pen.T(Shape::Circle(big, 4.6f)), 1.0f, kOutline);
    _pen.Ink(Shape::Circle(big + Vector2{0.8f, -0.5f}, 2.0f));
    _pen.Ink(Shape::Line(small - Vector2{2.5f, 0.0f}, small + Vector2{2.5f, 0.6f}, 1.6f));
    _pen.Ink(Shape::Arc({b.head.x + 0.0f, b.head.y - 7.5f}, 4.0f, 200.0f, 340.0f, 1.4f));
    _pen.Flat(Shape::Line({b.head.x + 1.5f, b.head.y - 10.0f}, {b.head.x + 1.5f, b.head.y - 12.0f}, 1.8f), Color::Hex(0xfbf3d8));
  }
  // The nose follows both the calm and the scared face, so it stays on top of whichever was
  // painted.
  _pen.Part(Shape::Polygon({V(b.head.x - 1.0f, b.head.y + 1.0f), V(b.head.x + 3.5f, b.head.y - 5.0f), V(b.head.x - 0.5f, b.head.y - 6.0f),
                            V(b.head.x - 3.0f, b.head.y - 3.0f)}).Offset(1.2f),
            Darker(kPale, 0.12f), 1.0f);  // the hooked nose
  _pen.Part(Shape::Circle({b.head.x - hr * 0.6f, b.head.y - hr * 0.35f}, 1.8f), Color::Hex(0x9a6e58), 0.8f);
  // Scraggly hair.
  for (int i = 0; i < 3; ++i) {
    // Hairs grow at 100, 122 and 144 degrees, from the crown to the upper left. Root and tip lie
    // on the same ray from the head's centre, which makes the strands stand straight out.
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

Body PaintMonk(const Pen& _pen, const Rig& _r) {
  const Build build{14.0f, 23.0f, 60.0f, 14.0f, 2.0f};
  const Body b = Layout(build, _r);
  const Color habit = Color::Hex(0x6b4426);
  // The cowl folded down behind the neck.
  _pen.Part(Shape::Ellipse({b.cx, b.shoulderY + 3.0f}, {b.sh + 4.0f, 7.5f}), Darker(habit, 0.1f));
  if (!_r.kneel) Feet(_pen, b, Color::Hex(0x5a3a22));
  _pen.PartV(Robe(b), habit, Darker(habit, 0.35f));
  Folds(_pen, b, habit, 3);
  // White cord belt with knotted ends.
  const float belt = b.shoulderY - 22.0f;
  _pen.Part(Shape::RoundedRect({b.cx - b.sh - 2.5f, belt - 1.6f, 2.0f * b.sh + 5.0f, 3.2f}, 1.6f), Color::Hex(0xefe6d2), 0.9f);
  _pen.Part(Shape::Line({b.cx - 5.0f, belt}, {b.cx - 7.0f, belt - 16.0f}, 2.2f), Color::Hex(0xefe6d2), 0.8f);
  // The knots sit 6 and 12 below the belt and step left by 0.5, roughly following the slant of the
  // cord.
  for (int k = 0; k < 2; ++k) _pen.Part(Shape::Circle({b.cx - 5.5f - 0.5f * k, belt - 6.0f - 6.0f * k}, 1.8f), Color::Hex(0xefe6d2), 0.8f);
  // Tonsured head: bald crown, a ring of hair, a round face.
  BareHead(_pen, b.head, b.headR, kSkin, _r.scared);
  // The arc passes over the head from ear to ear. The rectangle cuts off both ends 2 units above
  // the head's centre, which keeps the hair clear of the cheeks.
  _pen.Part(Shape::Arc(b.head, b.headR - 1.5f, -25.0f, 205.0f, 4.2f).Intersect(Shape::RoundedRect(
                {b.head.x - 20.0f, b.head.y + 2.0f, 40.0f, 30.0f})),
            Color::Hex(0x4a2e1a), 1.0f);
  _pen.Light(Shape::Ellipse({b.head.x - 3.0f, b.head.y + b.headR * 0.72f}, {4.0f, 2.0f}), Color::White().WithAlpha(0.5f));
  // Rosary of beads round the neck with a wooden cross on the chest.
  const Vector2 cross{b.cx, b.shoulderY - 14.0f};
  for (int i = 0; i <= 8; ++i) {
    // Nine beads run from 200 to 340 degrees along a flattened ellipse. The lowest, at 270, hangs
    // 10 below the shoulder line, and the cross begins at 9 below, so the two meet.
    const float a = (200.0f + 140.0f * static_cast<float>(i) / 8.0f) * kDeg2Rad;
    const Vector2 at{b.cx + std::cos(a) * (b.sh - 3.0f), b.shoulderY + 2.0f + std::sin(a) * 12.0f};
    _pen.Part(Shape::Circle(at, 1.5f), Color::Hex(0x3a2214), 0.6f);
  }
  _pen.Part(Shape::RoundedRect({cross.x - 1.6f, cross.y - 7.0f, 3.2f, 12.0f}, 0.6f)
                .Union(Shape::RoundedRect({cross.x - 4.5f, cross.y, 9.0f, 3.2f}, 0.6f)),
            Color::Hex(0xd9a55a), 1.0f);
  Arms2(_pen, b, Darker(habit, 0.08f), kSkin, 9.5f);
  return b;
}

Body PaintTwoHeads(const Pen& _pen, const Rig& _r) {
  const Build build{18.0f, 25.0f, 56.0f, 11.5f, 1.0f};
  Body b = Layout(build, _r);
  const Color tunic = Color::Hex(0xa8432c), tunic2 = Color::Hex(0xd88a2a);
  if (!_r.kneel) Feet(_pen, b);
  _pen.PartV(Robe(b), tunic, Darker(tunic, 0.3f));
  // Harlequin halves: the right side in the second colour.
  _pen.p.Fill(_pen.T(Robe(b).Offset(-1.6f).Intersect(Shape::RoundedRect({b.cx, 0.0f, 40.0f, 120.0f}))),
              Paint::Vertical(b.hemY, b.shoulderY, _pen.C(Darker(tunic2, 0.3f)), _pen.C(tunic2)));
  _pen.Ink(Shape::Line({b.cx, b.shoulderY + 3.0f}, {b.cx, b.hemY + 1.0f}, 1.2f), 0.7f);
  for (int i = 0; i < 3; ++i) {
    _pen.Part(Shape::Circle({b.cx - 5.0f, b.shoulderY - 10.0f - 9.0f * static_cast<float>(i)}, 1.7f), kGoldC, 0.7f);
  }
  // Two necks, two heads: one merry with a tuft, one grumpy and bald.
  const Vector2 hl = b.head + Vector2{-11.5f, -1.0f}, hr = b.head + Vector2{11.5f, 1.5f};
  // The necks go on after the tunic and before the heads, which hide their upper ends.
  _pen.Part(Shape::RoundedRect({hl.x - 3.5f, b.shoulderY - 2.0f, 7.0f, 8.0f}, 2.0f), kSkin, 1.0f);
  _pen.Part(Shape::RoundedRect({hr.x - 3.5f, b.shoulderY - 2.0f, 7.0f, 8.0f}, 2.0f), kSkin, 1.0f);
  BareHead(_pen, hl, b.headR, kSkin, _r.scared);
  _pen.Part(Shape::Polygon({V(hl.x - 4, hl.y + b.headR - 2), V(hl.x - 1, hl.y + b.headR + 6), V(hl.x + 1, hl.y + b.headR - 1),
                            V(hl.x + 4, hl.y + b.headR + 5), V(hl.x + 5, hl.y + b.headR - 3)}),
            Color::Hex(0xd86a2a), 1.0f);
  BareHead(_pen, hr, b.headR, Color::Hex(0xdcae88), _r.scared);
  if (!_r.scared) {
    // The right head frowns.
    _pen.Ink(Shape::Line({hr.x - 6.5f, hr.y + 5.5f}, {hr.x - 1.5f, hr.y + 3.5f}, 1.5f));
    _pen.Ink(Shape::Line({hr.x + 6.5f, hr.y + 5.5f}, {hr.x + 1.5f, hr.y + 3.5f}, 1.5f));
    _pen.Flat(Shape::Arc({hr.x, hr.y - 6.5f}, 3.5f, 30.0f, 150.0f, 1.6f), kSkin);
    _pen.Ink(Shape::Arc({hr.x, hr.y - 7.0f}, 3.5f, 30.0f, 150.0f, 1.3f));
  }
  Arms2(_pen, b, tunic, kSkin);
  // Widens the head for the extras that PaintFigure adds afterwards. The radius grows from 11.5 to
  // 19.5, so the halo reaches about 18.5 to either side and spans both heads. Keep this after the
  // painting, where headR still means a single head.
  b.headR += 8.0f;
  return b;
}

Body PaintSoldier(const Pen& _pen, const Rig& _r) {
  const Build build{14.0f, 19.0f, 62.0f, 13.5f, 3.0f};
  Body b = Layout(build, _r);
  const Color mail = Color::Hex(0x7d8794), tabard = Color::Hex(0x8c1c2a);
  // The spear stands behind the right hand, tip high above the helmet.
  const bool holdSpear = _r.arms == Arms::Down;
  const float spearX = b.cx + b.sh + 8.0f;
  if (holdSpear) {
    // The hand is moved onto the shaft before Arms2 reads it, so hand and spear cannot drift
    // apart. This also replaces the walking swing of the right arm.
    b.handR = {spearX, b.shoulderY - 18.0f};
    b.elbowR = {b.cx + b.sh + 5.0f, b.shoulderY - 10.0f};
    // The upper end is a fixed picture height, not tied to the shoulders, so the spear stands
    // still while the body bobs beside it. Its point at 115 stays below the picture's top at 120.
    _pen.Part(Shape::Line({spearX, kGround + 2.0f}, {spearX, 104.0f}, 3.0f), Color::Hex(0x7a5230), 1.0f);
    _pen.Part(Shape::Polygon({V(spearX, 115.0f), V(spearX - 4.5f, 103.0f), V(spearX, 99.0f), V(spearX + 4.5f, 103.0f)}),
              kSteel, 1.2f);
  }
  if (!_r.kneel) Feet(_pen, b, Color::Hex(0x3a2a22));
  // Mail coat with a short hem, greaves below it.
  _pen.PartV(Robe(b), mail, Darker(mail, 0.35f));
  for (int row = 0; row < 6; ++row) {
    const float y = b.hemY + 4.0f + 6.0f * static_cast<float>(row);
    // Stops the rows at the shoulders for a short body. With this build they run from 10.5 to 40.5
    // above the ground when standing, well below shoulders at 62, so six rows fit.
    if (y > b.shoulderY - 2.0f) break;
    _pen.Flat(Shape::Line({b.cx - b.hem + 6.0f, y}, {b.cx + b.hem - 6.0f, y}, 0.8f), Darker(mail, 0.4f).WithAlpha(0.5f));
  }
  // Red tabard with a white skull sign.
  const Shape tab = Shape::Polygon({V(b.cx - 8.0f, b.shoulderY + 1.0f), V(b.cx + 8.0f, b.shoulderY + 1.0f), V(b.cx + 9.0f, b.hemY + 4.0f),
                                    V(b.cx, b.hemY), V(b.cx - 9.0f, b.hemY + 4.0f)}).Offset(1.0f);
  _pen.PartV(tab, tabard, Darker(tabard, 0.35f), 1.3f);
  _pen.Part(Shape::RoundedRect({b.cx - b.sh - 2.0f, b.shoulderY - 24.0f, 2.0f * b.sh + 4.0f, 4.5f}, 1.5f), Color::Hex(0x3a2418), 1.0f);
  _pen.Part(Shape::RoundedRect({b.cx - 2.5f, b.shoulderY - 24.5f, 5.0f, 5.5f}, 1.0f), kGoldC, 0.9f);
  _pen.Flat(Shape::Circle({b.cx, b.shoulderY - 11.0f}, 4.0f).Union(Shape::RoundedRect({b.cx - 2.5f, b.shoulderY - 16.5f, 5.0f, 4.0f}, 1.0f)),
            Color::Hex(0xf4ecdc));
  _pen.Ink(Shape::Circle({b.cx - 1.6f, b.shoulderY - 11.0f}, 1.1f));
  _pen.Ink(Shape::Circle({b.cx + 1.6f, b.shoulderY - 11.0f}, 1.1f));
  // Pauldrons.
  for (const float s : {-1.0f, 1.0f}) _pen.Part(Shape::Ellipse({b.cx + s * (b.sh - 1.0f), b.shoulderY}, {6.5f, 4.5f}), kSteel, 1.2f);
  // Face under a kettle helmet with a crest and a nose guard.
  BareHead(_pen, b.head, b.headR, kSkin, _r.scared);
  const Vector2 h = b.head;
  const float hr = b.headR;
  // The rectangle keeps the part of the circle from 2 units above the head's centre upwards. That
  // leaves a dome with the face free below it.
  _pen.Part(Shape::Circle(h, hr + 1.5f).Intersect(Shape::RoundedRect({h.x - 30.0f, h.y + 2.0f, 60.0f, 30.0f})), kSteel);
  _pen.Part(Shape::Ellipse({h.x, h.y + 2.5f}, {hr + 7.0f, 2.8f}), Darker(kSteel, 0.1f), 1.2f);
  // The nose guard has to follow the brim, as it crosses over it and down the face.
  _pen.Part(Shape::RoundedRect({h.x - 1.6f, h.y - 5.0f, 3.2f, 8.0f}, 1.2f), kSteel, 1.0f);
  _pen.Part(Shape::Polygon({V(h.x - 3.0f, h.y + hr + 1.0f), V(h.x - 6.0f, h.y + hr + 9.0f), V(h.x + 7.0f, h.y + hr + 8.0f),
                            V(h.x + 3.0f, h.y + hr + 1.0f)}).Offset(1.0f),
            Color::Hex(0xc8202e), 1.1f);
  _pen.Light(Shape::Arc(h, hr - 2.0f, 110.0f, 150.0f, 2.0f), Color::White().WithAlpha(0.6f));
  // A small round shield on the left arm.
  Arms2(_pen, b, Darker(mail, 0.05f), kSkin);
  if (_r.arms == Arms::Down) {
    // Tied to the elbow, so the shield moves with the left arm, and painted after the arm to cover
    // it. Other arm poses go without it.
    const Vector2 sc = b.elbowL + Vector2{-3.0f, -4.0f};
    _pen.Part(Shape::Circle(sc, 9.0f), Color::Hex(0x5a3a22));
    _pen.Part(Shape::Circle(sc, 3.2f), kSteel, 1.0f);
    // A direct stroke needs T and C by hand; leaving out C would keep this ring in full colour on
    // a stone figure.
    _pen.p.Stroke(_pen.T(Shape::Circle(sc, 7.0f)), 1.2f, _pen.C(kSteel));
  }
  return b;
}

Body PaintPriestess(const Pen& _pen, const Rig& _r) {
  const Build build{11.5f, 25.0f, 62.0f, 12.5f, 4.0f};
  const Body b = Layout(build, _r);
  const Color robe = Color::Hex(0x7a1436), trim = kGoldC, hair = Color::Hex(0x2a1530);
  // Long black hair falls behind the shoulders.
  _pen.Part(Shape::RoundedRect({b.head.x - b.headR - 3.0f, b.shoulderY - 18.0f, 2.0f * b.headR + 6.0f, b.head.y - b.shoulderY + 18.0f}, 8.0f),
            hair);
  if (!_r.kneel) Feet(_pen, b);
  // A bell-shaped gown sweeping the ground.
  const Shape gown = Shape::Polygon({V(b.cx - b.sh, b.shoulderY + 2.0f), V(b.cx + b.sh, b.shoulderY + 2.0f), V(b.cx + b.sh - 1.0f, b.shoulderY - 20.0f),
                                     V(b.cx + b.hem + 3.0f, b.hemY), V(b.cx - b.hem - 3.0f, b.hemY), V(b.cx - b.sh + 1.0f, b.shoulderY - 20.0f)})
                         .Offset(2.5f);
  _pen.PartV(gown, robe, Darker(robe, 0.4f));
  // Gold trim: the hem, a V down the front, a moon on the breast.
  _pen.Flat(Shape::Line({b.cx - b.hem, b.hemY + 2.5f}, {b.cx + b.hem, b.hemY + 2.5f}, 2.2f), trim);
  _pen.Flat(Shape::Polyline({V(b.cx - 6.0f, b.shoulderY + 2.0f), V(b.cx, b.shoulderY - 22.0f), V(b.cx + 6.0f, b.shoulderY + 2.0f)}, 1.8f), trim);
  _pen.Flat(Shape::Line({b.cx, b.shoulderY - 22.0f}, {b.cx, b.hemY + 3.0f}, 1.6f), trim);
  BareHead(_pen, b.head, b.headR, Color::Hex(0xf1d2bc), _r.scared);
  // Dark lips and painted eyes.
  if (!_r.scared) _pen.Flat(Shape::Ellipse({b.head.x, b.head.y - 4.0f}, {2.4f, 1.2f}), Color::Hex(0x7a0f2a));
  // Hair framing the face.
  _pen.Part(Shape::Arc(b.head, b.headR, 20.0f, 160.0f, 5.5f), hair, 1.0f);
  // Crescent-moon head-dress with a gem.
  const Vector2 m{b.head.x, std::min(b.head.y + b.headR + 5.0f, 104.0f)};
  // The circle cut away lies 5.5 higher and is smaller, so the horns point up and the crescent is
  // thickest at the bottom, 7 units. The gem placed 6 below the centre lands in that thick part.
  const Shape crescent = Shape::Circle(m, 10.0f).Subtract(Shape::Circle(m + Vector2{0.0f, 5.5f}, 8.5f));
  // The glow comes before the crescent so that it shines from behind it.
  _pen.Glow(Shape::Circle(m, 9.0f), Color::Hex(0xffe9a0, 0.35f), 4.0f);
  _pen.Part(crescent, Color::Hex(0xf6d46a), 1.2f);
  _pen.Part(Shape::RegularPolygon({m.x, m.y - 6.0f}, 3.0f, 4), Color::Hex(0xd8204a), 0.9f);
  // A width of 7.5 instead of the default 8.5 gives slimmer sleeves.
  Arms2(_pen, b, Darker(robe, 0.1f), Color::Hex(0xf1d2bc), 7.5f);
  return b;
}

Body PaintRock(const Pen& _pen, const Rig& _r) {
  // The negative neck sinks the head into the body: its centre is about 10 above the shoulders
  // with a radius of 13, so its lower edge lies about 3 below the shoulder line.
  const Build build{18.0f, 18.0f, 54.0f, 13.0f, -1.0f};
  Body b = Layout(build, _r);
  const Color rock = Color::Hex(0x8a7a68), moss = Color::Hex(0x5f8a3a);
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
  const Color eye = _r.scared ? Color::Hex(0xfff2c0) : Color::Hex(0xffb020);
  for (const float s : {-1.0f, 1.0f}) {
    const Shape e = _r.scared ? Shape::Circle({h.x + s * 5.0f, h.y - 2.0f}, 2.8f) : Shape::Ellipse({h.x + s * 5.0f, h.y - 1.5f}, {2.6f, 1.6f});
    // Glow first, then the eye over it. In stone the glow drops out and Light fades the eye, so a
    // petrified rock does not keep burning eyes.
    _pen.Glow(e, Color::Hex(0xffa020, 0.8f), 3.0f);
    _pen.Light(e, eye);
  }
  _pen.Ink(_r.scared ? Shape::Circle({h.x, h.y - 8.0f}, 2.2f) : Shape::Line({h.x - 4.0f, h.y - 8.0f}, {h.x + 4.0f, h.y - 7.0f}, 1.5f));
  _pen.Part(Shape::Ellipse({h.x + 5.0f, h.y + b.headR - 1.0f}, {5.0f, 2.5f}), moss, 1.0f);
  // Boulder fists on thick arms.
  const Color arm = Darker(rock, 0.08f);
  // Paints its own limbs instead of calling Arms2, so the prayer palms are not added; in that pose
  // the two fists overlap in front of the chest.
  for (int side = 0; side < 2; ++side) {
    const Vector2 s = side == 0 ? b.shoulderL : b.shoulderR, e = side == 0 ? b.elbowL : b.elbowR, hd = side == 0 ? b.handL : b.handR;
    _pen.Part(Shape::Polyline({s, e, hd}, 10.0f), arm, 1.5f);
    _pen.Part(Shape::RegularPolygon(hd, 6.0f, 5, 20.0f).Offset(0.8f), rock, 1.4f);
  }
  return b;
}

Body PaintVirgin(const Pen& _pen, const Rig& _r) {
  const Build build{11.0f, 23.0f, 60.0f, 13.0f, 3.0f};
  const Body b = Layout(build, _r);
  const Color dress = Color::Hex(0xf6f2ea), shade = Color::Hex(0xb8c4dc), hair = Color::Hex(0xf0c458);
  // Long golden hair behind.
  _pen.Part(Shape::RoundedRect({b.head.x - b.headR - 3.5f, b.shoulderY - 22.0f, 2.0f * b.headR + 7.0f, b.head.y - b.shoulderY + 22.0f}, 9.0f),
            Darker(hair, 0.08f));
  if (!_r.kneel) Feet(_pen, b, Color::Hex(0xc8a880));
  const Shape gown = Shape::Polygon({V(b.cx - b.sh, b.shoulderY + 2.0f), V(b.cx + b.sh, b.shoulderY + 2.0f), V(b.cx + b.sh - 2.0f, b.shoulderY - 14.0f),
                                     V(b.cx + b.hem + 2.0f, b.hemY), V(b.cx - b.hem - 2.0f, b.hemY), V(b.cx - b.sh + 2.0f, b.shoulderY - 14.0f)})
                         .Offset(2.5f);
  _pen.PartV(gown, dress, shade);
  Folds(_pen, b, Color::Hex(0xd0d8ea), 3);
  // Ribbon sash under the chest.
  _pen.Part(Shape::RoundedRect({b.cx - b.sh, b.shoulderY - 13.0f, 2.0f * b.sh, 3.2f}, 1.5f), Color::Hex(0x8fb8e8), 0.9f);
  BareHead(_pen, b.head, b.headR, Color::Hex(0xf6d6c0), _r.scared);
  if (!_r.scared) {
    // Blushing cheeks belong to the calm face, so the scared one stays pale.
    for (const float s : {-1.0f, 1.0f}) {
      _pen.Flat(Shape::Ellipse({b.head.x + s * 7.5f, b.head.y - 3.5f}, {2.5f, 1.6f}), Color::Hex(0xff8a9a, 0.6f));
    }
  }
  _pen.Part(Shape::Arc(b.head, b.headR, 15.0f, 165.0f, 6.0f), hair, 1.0f);
  // Crown of little flowers.
  const Color petals[5] = {Color::Hex(0xff7aa8), Color::Hex(0xffffff), Color::Hex(0xffd24a), Color::Hex(0xff7aa8), Color::Hex(0xffffff)};
  // Flowers sit at 150, 120, 90, 60 and 30 degrees just outside the head's edge. The loop count
  // has to match the length of petals.
  for (int i = 0; i < 5; ++i) {
    const float a = (150.0f - 30.0f * static_cast<float>(i)) * kDeg2Rad;
    const Vector2 at = b.head + Vector2{std::cos(a), std::sin(a)} * (b.headR + 1.5f);
    _pen.Part(Shape::Circle(at, 2.8f), petals[i], 0.9f);
    _pen.Flat(Shape::Circle(at, 1.0f), Color::Hex(0xffd24a));
  }
  Arms2(_pen, b, dress, Color::Hex(0xf6d6c0), 7.0f);
  // A big red flower held at the chest (or in the raised hand).
  const Vector2 f = _r.arms == Arms::Down ? b.handR + Vector2{0.0f, 9.0f} : (_r.arms == Arms::Together ? Vector2{b.cx, b.handL.y + 11.0f} : b.handR + Vector2{3.0f, 6.0f});
  _pen.Part(Shape::Line(b.handR, f, 1.6f), Color::Hex(0x4c8a3a), 0.6f);
  for (int i = 0; i < 5; ++i) {
    // Five petals 72 degrees apart, the first pointing straight up.
    const float a = (90.0f + 72.0f * static_cast<float>(i)) * kDeg2Rad;
    _pen.Part(Shape::Circle(f + Vector2{std::cos(a), std::sin(a)} * 3.2f, 2.8f), Color::Hex(0xe8304a), 0.9f);
  }
  _pen.Flat(Shape::Circle(f, 2.0f), Color::Hex(0xffd24a));
  // The stem was painted over the hand, so the hand is repeated on top to hold it. The stone case
  // takes the dress colour, matching what Arms2 did.
  if (_r.arms == Arms::Down) Hand(_pen, b.handR, _pen.stone ? dress : Color::Hex(0xf6d6c0));
  return b;
}

Body PaintKing(const Pen& _pen, const Rig& _r) {
  const Build build{15.0f, 24.0f, 60.0f, 13.5f, 2.0f};
  const Body b = Layout(build, _r);
  const Color cape = Color::Hex(0xa8182a), tunic = Color::Hex(0x2e3a8c), ermine = Color::Hex(0xf6f2ea);
  // The cape: wide behind the body, down to the ground.
  const Shape capeShape = Shape::Polygon({V(b.cx - b.sh - 2, b.shoulderY + 4), V(b.cx + b.sh + 2, b.shoulderY + 4), V(b.cx + b.hem + 9, b.hemY - 2),
                                          V(b.cx - b.hem - 9, b.hemY - 2)}).Offset(2.0f);
  _pen.PartV(capeShape, cape, Darker(cape, 0.45f));
  if (!_r.kneel) Feet(_pen, b);
  // A narrowed copy for the tunic alone; b keeps its full widths for collar and arms. With a hem
  // of 24 the tunic is 16 wide to each side against 33 for the cape, which leaves the cape visible
  // beside it.
  const Body inner = [&] { Body t = b; t.sh -= 4.0f; t.hem -= 8.0f; return t; }();
  _pen.PartV(Robe(inner), tunic, Darker(tunic, 0.3f));
  _pen.Flat(Shape::Line({b.cx, b.shoulderY}, {b.cx, b.hemY + 2}, 1.8f), kGoldC);
  // Ermine collar with its black tails.
  const Shape collar = Shape::Ellipse({b.cx, b.shoulderY + 2.0f}, {b.sh + 5.0f, 6.0f});
  _pen.Part(collar, ermine, 1.3f);
  // The tails at -3 and 11 sit 2 higher, giving a staggered row. Comparing floats with == is exact
  // here because dx comes from the same literals.
  for (const float dx : {-10.0f, -3.0f, 4.0f, 11.0f}) _pen.Ink(Shape::Ellipse({b.cx + dx, b.shoulderY + 1.0f + (dx == -3.0f || dx == 11.0f ? 2.0f : 0.0f)}, {0.9f, 1.6f}));
  // Round face, full white beard.
  BareHead(_pen, b.head, b.headR, kSkin, _r.scared);
  const Vector2 h = b.head;
  // The ellipse cut out near the mouth lets the face show through the beard; the moustache painted
  // later lies across that gap.
  const Shape beard = Shape::Polygon({V(h.x - b.headR + 1, h.y - 1), V(h.x + b.headR - 1, h.y - 1), V(h.x + 6, h.y - b.headR - 8), V(h.x, h.y - b.headR - 11),
                                      V(h.x - 6, h.y - b.headR - 8)}).Offset(1.5f).Subtract(Shape::Ellipse({h.x, h.y - 3.0f}, {4.5f, 2.6f}));
  _pen.Part(beard, Color::Hex(0xe8e4dc), 1.2f);
  // The beard covers most of the open mouth that Face drew, so a new one is painted over it.
  if (_r.scared) _pen.Part(Shape::Ellipse({h.x, h.y - 5.5f}, {2.6f, 3.0f}), Color::Hex(0x3a1420), 1.0f);
  _pen.Part(Shape::Ellipse({h.x, h.y - 2.5f}, {5.5f, 1.8f}), Color::Hex(0xd8d2c8), 0.9f);  // moustache
  // Crown with three points and jewels.
  const float cy = h.y + b.headR - 4.0f;
  const Shape crown = Shape::Polygon({V(h.x - 11, cy), V(h.x + 11, cy), V(h.x + 12, cy + 13), V(h.x + 6, cy + 7), V(h.x, cy + 15),
                                      V(h.x - 6, cy + 7), V(h.x - 12, cy + 13)}).Offset(0.8f);
  _pen.Glow(crown, Color::Hex(0xffe27a, 0.4f), 3.0f);
  _pen.Part(crown, Color::Hex(0xf6c640), 1.3f);
  _pen.Part(Shape::Circle({h.x, cy + 4.0f}, 2.2f), Color::Hex(0xd8204a), 0.8f);
  _pen.Part(Shape::Circle({h.x - 7.0f, cy + 3.5f}, 1.6f), Color::Hex(0x3a8ad8), 0.7f);
  _pen.Part(Shape::Circle({h.x + 7.0f, cy + 3.5f}, 1.6f), Color::Hex(0x3a8ad8), 0.7f);
  for (const float dx : {-12.0f, 0.0f, 12.0f}) _pen.Part(Shape::Circle({h.x + dx, cy + (dx == 0.0f ? 15.5f : 13.5f)}, 1.7f), Color::Hex(0xfff0a0), 0.7f);
  // Sceptre with an orb in the right hand.
  Arms2(_pen, b, cape, kSkin);
  if (_r.arms == Arms::Down) {
    // The shaft runs from 6 below the hand to 24 above it, leaning 2 to the right, and the orb and
    // star are placed from its top.
    const Vector2 top = b.handR + Vector2{2.0f, 24.0f};
    _pen.Part(Shape::Line(b.handR + Vector2{0.0f, -6.0f}, top, 3.0f), Color::Hex(0xd8a030), 1.0f);
    _pen.Glow(Shape::Circle(top, 4.5f), Color::Hex(0xffe27a, 0.6f), 3.0f);
    _pen.Part(Shape::Circle(top, 4.5f), Color::Hex(0xf6c640), 1.1f);
    _pen.Part(Shape::Star(top + Vector2{0.0f, 5.5f}, 3.0f, 1.2f, 4), Color::Hex(0xf6c640), 0.8f);
    // Closes the hand over the shaft, in the cape's colour for stone just as Arms2 does.
    Hand(_pen, b.handR, _pen.stone ? cape : kSkin);
  }
  return b;
}

Body PaintGasMask(const Pen& _pen, const Rig& _r) {
  const Build build{14.5f, 20.0f, 62.0f, 14.0f, 2.0f};
  const Body b = Layout(build, _r);
  const Color coat = Color::Hex(0x5a5e3a), rubber = Color::Hex(0x2e3236), glass = Color::Hex(0x7fe0c8);
  if (!_r.kneel) Feet(_pen, b, Color::Hex(0x1e1a18));
  _pen.PartV(Robe(b), coat, Darker(coat, 0.35f));
  // Trench coat: lapels, belt, double buttons.
  _pen.Flat(Shape::Polygon({V(b.cx - 7, b.shoulderY + 3), V(b.cx, b.shoulderY - 10), V(b.cx + 7, b.shoulderY + 3)}), Darker(coat, 0.3f));
  _pen.Part(Shape::RoundedRect({b.cx - b.sh - 2.5f, b.shoulderY - 24.0f, 2.0f * b.sh + 5.0f, 4.0f}, 1.5f), Color::Hex(0x3a3222), 1.0f);
  for (int i = 0; i < 2; ++i) {
    for (const float s : {-1.0f, 1.0f}) _pen.Part(Shape::Circle({b.cx + s * 4.0f, b.shoulderY - 14.0f - 13.0f * static_cast<float>(i)}, 1.4f), Color::Hex(0x2a2418), 0.6f);
  }
  // The filter canister hangs at the hip, its hose goes up to the mask.
  const Vector2 can{b.cx + b.sh - 1.0f, b.shoulderY - 34.0f};
  const Vector2 h = b.head;
  // Painted before the canister and the mask, which then hide both ends of the hose.
  _pen.Part(Shape::Polyline({V(h.x + 3, h.y - 11), V(h.x + 12, h.y - 22), V(can.x + 1, can.y + 6)}, 3.5f), Color::Hex(0x3a3e42), 1.0f);
  for (int k = 0; k < 3; ++k) {
    // Places the ribs at a quarter, a half and three quarters of the way from mask to canister.
    const Vector2 at = Lerp(V(h.x + 5, h.y - 14), V(can.x + 1, can.y + 6), 0.25f * static_cast<float>(k + 1));
    _pen.Ink(Shape::Circle(at, 1.0f), 0.5f);
  }
  _pen.Part(Shape::RoundedRect({can.x - 4.0f, can.y - 5.0f, 8.0f, 11.0f}, 2.0f), Color::Hex(0x6a7048), 1.1f);
  // Leather hood and the mask: two round goggles, a snout with a round filter.
  _pen.Part(Shape::Circle(h, b.headR + 1.5f), Color::Hex(0x4a3a2a));
  _pen.Part(Shape::Ellipse({h.x, h.y - 1.5f}, {b.headR - 0.5f, b.headR - 1.0f}), rubber);
  for (const float s : {-1.0f, 1.0f}) {
    const Vector2 g{h.x + s * 5.5f, h.y + 2.0f};
    _pen.Part(Shape::Circle(g, 4.8f), Color::Hex(0x8a8e92), 1.2f);
    // A radial fill bypasses the pen's own colour handling, so each colour goes through C. Its
    // centre is moved up and left to agree with the light on the other parts.
    _pen.p.Fill(_pen.T(Shape::Circle(g, 3.4f)), Paint::Radial(g + Vector2{-1.0f, 1.0f}, 4.0f, _pen.C(Lighter(glass, 0.5f)), _pen.C(Darker(glass, 0.3f))));
    // The mask replaces Face altogether, so fear is shown by small pupils behind the glass.
    if (_r.scared) _pen.Ink(Shape::Circle(g, 1.1f));
    _pen.Light(Shape::Circle(g + Vector2{-1.4f, 1.4f}, 1.0f), Color::White().WithAlpha(0.9f));
  }
  const Vector2 snout{h.x, h.y - 8.0f};
  _pen.Part(Shape::RoundedRect({snout.x - 4.5f, snout.y - 3.0f, 9.0f, 7.0f}, 2.5f), Color::Hex(0x3e4448), 1.1f);
  _pen.Part(Shape::Circle({snout.x, snout.y - 4.0f}, 4.2f), Color::Hex(0x7a8048), 1.1f);
  for (int i = 0; i < 3; ++i) _pen.Ink(Shape::Line({snout.x - 2.2f, snout.y - 5.5f + 1.5f * static_cast<float>(i)}, {snout.x + 2.2f, snout.y - 5.5f + 1.5f * static_cast<float>(i)}, 0.6f), 0.7f);
  // The colour passed as skin is a dark one, which makes the hands gloves.
  Arms2(_pen, b, Darker(coat, 0.05f), Color::Hex(0x2a2624));
  return b;
}

Body PaintObstacle(const Pen& _pen, const Rig& _r) {
  const Build build{15.0f, 19.0f, 60.0f, 13.0f, 3.0f};
  // The changed copy steers Layout here, but PaintFigure still holds the original rig. The effigy
  // therefore stands upright when told to pray or pay, yet still gets the halo or the coins.
  Rig r = _r;
  r.arms = Arms::Down;  // a dummy's arms are a beam, and its post does not bend
  r.kneel = false;
  Body b = Layout(build, r);
  const Color wood = Color::Hex(0x8a5a32), straw = Color::Hex(0xe2c060), sack = Color::Hex(0xc8a878), rag = Color::Hex(0x5a4a5a);
  // The post it is nailed to, stuck in the ground instead of feet.
  _pen.Part(Shape::RoundedRect({b.cx - 3.0f, kGround - 1.0f, 6.0f, b.shoulderY - kGround + 6.0f}, 1.0f), wood, 1.3f);
  _pen.Part(Shape::Ellipse({b.cx, kGround}, {8.0f, 2.5f}), Color::Hex(0x4a3222), 1.0f);
  // A ragged robe with a torn, zigzag hem.
  b.hemY += 16.0f;
  const float c = b.cx;
  std::vector<Vector2> robe = {V(c - b.sh, b.shoulderY + 2), V(c + b.sh, b.shoulderY + 2), V(c + b.hem, b.hemY)};
  // The points walk from the right corner to the left, the order the polygon needs to keep its
  // outline from crossing itself. Their heights alternate between 5 below and 2 above the hem. For
  // a hem of 19 the first lies about 15.8 right of the middle.
  for (int i = 0; i < 6; ++i) {
    const float x = c + b.hem - (2.0f * b.hem) * (static_cast<float>(i) + 0.5f) / 6.0f;
    robe.push_back(V(x, b.hemY + (i % 2 == 0 ? -5.0f : 2.0f)));
  }
  robe.push_back(V(c - b.hem, b.hemY));
  _pen.PartV(Shape::Polygon(robe).Offset(1.5f), rag, Darker(rag, 0.35f));
  // A patch and straw poking out under the hem.
  for (int i = 0; i < 5; ++i) {
    const float x = c - 10.0f + 5.0f * static_cast<float>(i);
    _pen.Flat(Shape::Line({x, b.hemY}, {x + (i % 2 == 0 ? -2.0f : 2.0f), b.hemY - 7.0f}, 1.4f), straw);
  }
  _pen.Part(Shape::RoundedRect({c + 3.0f, b.shoulderY - 20.0f, 8.0f, 7.0f}, 1.0f), Color::Hex(0x7a6a3a), 1.0f);
  // The cross-beam for arms, straw tufts for hands.
  const float beamY = b.shoulderY - 4.0f + (r.arms == Arms::Down ? 0.0f : 0.0f);
  // The beam sticks out 14 beyond each shoulder and the sleeve painted over it 6, so 8 units of
  // wood show at either end.
  _pen.Part(Shape::RoundedRect({c - b.sh - 14.0f, beamY - 2.5f, 2.0f * b.sh + 28.0f, 5.0f}, 1.0f), wood, 1.3f);
  _pen.Part(Shape::RoundedRect({c - b.sh - 6.0f, beamY - 4.5f, 2.0f * b.sh + 12.0f, 9.0f}, 3.0f), Darker(rag, 0.08f), 1.3f);
  for (const float s : {-1.0f, 1.0f}) {
    const Vector2 end{c + s * (b.sh + 14.0f), beamY};
    for (int k = -2; k <= 2; ++k) {
      // Five straws fan from -32 to 32 degrees around the outward direction, which is 0 on the
      // right and 180 on the left.
      const float a = (s > 0 ? 0.0f : 180.0f) + 16.0f * static_cast<float>(k);
      _pen.Flat(Shape::Line(end, end + Vector2{std::cos(a * kDeg2Rad), std::sin(a * kDeg2Rad)} * 7.0f, 1.6f), straw);
    }
    _pen.Part(Shape::Circle(end, 2.5f), Darker(straw, 0.15f), 0.8f);
    _pen.Flat(Shape::Line({end.x - s * 4.0f, beamY - 3.0f}, {end.x - s * 4.0f, beamY + 3.0f}, 1.2f), Color::Hex(0x6a4a2a));
  }
  // The sack head: stitched X eyes, a stitched grin, a straw hat.
  const Vector2 h = b.head;
  _pen.Part(Shape::Circle(h, b.headR).Union(Shape::Polygon({V(h.x - 4, h.y - b.headR + 2), V(h.x + 4, h.y - b.headR + 2), V(h.x + 2, h.y - b.headR - 4),
                                                             V(h.x - 2, h.y - b.headR - 4)})),
            sack);
  _pen.Flat(Shape::Line({h.x - 5.0f, h.y - b.headR - 1.0f}, {h.x + 5.0f, h.y - b.headR - 1.0f}, 1.4f), Color::Hex(0x6a4a2a));
  for (const float s : {-1.0f, 1.0f}) {
    const Vector2 e{h.x + s * 5.0f, h.y + 1.5f};
    // The sack has no Face, so fear is shown by larger crosses: arms of 3.2 instead of 2.5.
    const float k = r.scared ? 3.2f : 2.5f;
    _pen.Ink(Shape::Line(e + Vector2{-k, -k}, e + Vector2{k, k}, 1.6f));
    _pen.Ink(Shape::Line(e + Vector2{-k, k}, e + Vector2{k, -k}, 1.6f));
  }
  _pen.Ink(Shape::Line({h.x - 6.0f, h.y - 6.0f}, {h.x + 6.0f, h.y - 6.0f}, 1.2f));
  for (int i = 0; i < 5; ++i) {
    const float x = h.x - 5.0f + 2.5f * static_cast<float>(i);
    _pen.Ink(Shape::Line({x, h.y - 8.0f}, {x, h.y - 4.0f}, 0.9f));
  }
  // Straw hat.
  _pen.Part(Shape::Ellipse({h.x, h.y + b.headR - 2.0f}, {b.headR + 7.0f, 3.0f}), straw, 1.2f);
  _pen.Part(Shape::RoundedRect({h.x - 8.0f, h.y + b.headR - 2.0f, 16.0f, 9.0f}, 3.5f), straw, 1.2f);
  _pen.Flat(Shape::Line({h.x - 8.0f, h.y + b.headR + 1.0f}, {h.x + 8.0f, h.y + b.headR + 1.0f}, 2.0f), Color::Hex(0x8c2a2a));
  for (const float s : {-1.0f, 1.0f}) {
    _pen.Flat(Shape::Line({h.x + s * b.headR, h.y - 2.0f}, {h.x + s * (b.headR + 4.0f), h.y - 5.0f}, 1.3f), straw);
  }
  return b;
}

Body PaintTerminator(const Pen& _pen, const Rig& _r, int _look) {
  const Build build{14.0f, 22.0f, 62.0f, 13.5f, 3.0f};
  Body b = Layout(build, _r);
  // The look decides three things in this method: this cloak colour, the pointed hood, and whether
  // the eyes are one visor or two lamps. Look 0 has the visor and the round hood.
  const Color cloak = _look == 0 ? Color::Hex(0x3a4048) : Color::Hex(0x6a4a30);
  const Color metal = Color::Hex(0xb4bcc8), dark = Color::Hex(0x4a525c), red = Color::Hex(0xff2a2a);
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
  // The glow lies under the small bright disc and drops out in stone, where Light leaves a faint
  // grey dot.
  _pen.Glow(Shape::Circle({b.cx + 8, b.shoulderY - 24}, 1.6f), red.WithAlpha(0.9f), 2.5f);
  _pen.Light(Shape::Circle({b.cx + 8, b.shoulderY - 24}, 1.3f), Color::Hex(0xff8080));
  // The head: a steel skull inside the hood, an antenna through its top.
  const Vector2 h = b.head;
  const float r = b.headR;
  // Stops at 113, so the lamp of radius 2.6 ends below 116 and stays inside the picture.
  const Vector2 tip{h.x + 6.0f, std::min(h.y + r + 14.0f, 113.0f)};
  // The antenna goes on before the hood, which hides its root and makes it seem to come through
  // the cloth.
  _pen.Part(Shape::Line({h.x + 4.0f, h.y + r}, tip, 1.8f), metal, 0.9f);
  // Even frames glow at 0.9 and odd ones at 0.5, so the lamp blinks as the animation cycles.
  _pen.Glow(Shape::Circle(tip, 2.8f), red.WithAlpha(_r.frame % 2 == 0 ? 0.9f : 0.5f), 4.0f);
  _pen.Part(Shape::Circle(tip, 2.6f), red, 1.0f);
  // The same base shape as in HoodedHead, repeated because a steel skull goes inside instead of a
  // face. A change to one hood has to be copied to the other by hand.
  Shape cowl = Shape::Circle(h, r + 5.0f).Union(Shape::Ellipse({h.x, h.y - r * 0.8f}, {r + 8.0f, r * 0.6f}));
  if (_look == 1) cowl = cowl.Union(Shape::Polygon({V(h.x - r * 0.8f, h.y + r * 0.5f), V(h.x - 2.0f, h.y + r + 14.0f), V(h.x + r * 0.8f, h.y + r * 0.5f)}).Offset(1.5f));
  _pen.Part(cowl, Darker(cloak, 0.05f));
  _pen.Flat(Shape::Ellipse({h.x, h.y - 1.0f}, {r * 0.92f, r * 0.98f}), Color::Hex(0x101418));
  const Shape skull = Shape::RoundedRect({h.x - r * 0.72f, h.y - r * 0.85f, r * 1.44f, r * 1.6f}, 4.0f);
  // Runs from the upper left to the lower right like the shading in Pen::Part, but with steeper
  // steps for polished steel. The three stops need C because this fill bypasses the pen's own
  // colour handling.
  _pen.p.Fill(_pen.T(skull), Paint::Linear({h.x - r, h.y + r}, {h.x + r, h.y - r}, {{0.0f, _pen.C(Lighter(metal, 0.4f))}, {0.5f, _pen.C(metal)}, {1.0f, _pen.C(dark)}}));
  _pen.p.Stroke(_pen.T(skull), 1.3f, kOutline);
  // Jaw grille and rivets.
  for (int i = 0; i < 4; ++i) _pen.Ink(Shape::Line({h.x - 4.5f + 3.0f * i, h.y - r * 0.7f}, {h.x - 4.5f + 3.0f * i, h.y - r * 0.35f}, 0.9f), 0.8f);
  for (const float s : {-1.0f, 1.0f}) _pen.Part(Shape::Circle({h.x + s * r * 0.55f, h.y - r * 0.25f}, 0.9f), dark, 0.5f);
  // One wide red visor (first look) or two red eyes (second look).
  const float glowA = _r.scared ? 1.0f : 0.85f;
  if (_look == 0) {
    const Shape visor = Shape::RoundedRect({h.x - r * 0.62f, h.y + 0.5f, r * 1.24f, 3.6f}, 1.8f);
    // A dark socket, the glow and then the lit visor: painted in another order, the socket would
    // cover the light.
    _pen.Ink(Shape::RoundedRect({h.x - r * 0.7f, h.y - 0.5f, r * 1.4f, 5.6f}, 2.5f));
    _pen.Glow(visor, red.WithAlpha(glowA), 4.0f);
    _pen.Light(visor, red);
    _pen.Light(Shape::Circle({h.x + (_r.scared ? 0.0f : 2.0f), h.y + 2.3f}, 1.4f), Color::Hex(0xffd0d0));
  } else {
    for (const float s : {-1.0f, 1.0f}) {
      const Vector2 e{h.x + s * 4.5f, h.y + 2.0f};
      _pen.Ink(Shape::Circle(e, 3.4f));
      _pen.Glow(Shape::Circle(e, 2.2f), red.WithAlpha(glowA), 3.5f);
      _pen.Light(Shape::Circle(e, 2.2f), red);
      _pen.Light(Shape::Circle(e + Vector2{-0.7f, 0.7f}, 0.8f), Color::Hex(0xffd0d0));
    }
  }
  // Steel claws for hands.
  if (_r.scared && _r.arms == Arms::Face) {
    // Moves the claws from about 10.5 to 11.5 units off the middle, so they cover less of the
    // face. The loop below reads the changed positions.
    b.handL.x -= 1.0f;
    b.handR.x += 1.0f;
  }
  // Has its own loop because Arms2 would add round hands and, in prayer, skin-like palms.
  for (int side = 0; side < 2; ++side) {
    const Vector2 s = side == 0 ? b.shoulderL : b.shoulderR, e = side == 0 ? b.elbowL : b.elbowR, hd = side == 0 ? b.handL : b.handR;
    _pen.Part(Shape::Polyline({s, e, hd}, 8.5f), Darker(cloak, 0.08f), 1.4f);
    _pen.Part(Shape::RoundedRect({hd.x - 3.5f, hd.y - 3.5f, 7.0f, 7.0f}, 1.5f), metal, 1.1f);
    // The outer fingers end 1.3 times as far from the middle as they begin, which spreads the
    // claw.
    for (const float dx : {-2.0f, 0.0f, 2.0f}) _pen.Part(Shape::Line({hd.x + dx, hd.y - 3.0f}, {hd.x + dx * 1.3f, hd.y - 6.5f}, 1.3f), dark, 0.5f);
  }
  return b;
}

}  // namespace

// --- the kit -------------------------------------------------------------------------------------

Shape Pen::T(const Shape& _s) const {
  Shape r = _s;
  // Tilt comes before the shift because the pivot is given in unshifted coordinates. The other way
  // round, the figure would turn about a point beside its own feet. Zero values skip the step, so
  // an upright figure's shapes pass through unchanged.
  if (tilt != 0.0f) r = r.Rotate(tilt, pivot);
  if (offset.x != 0.0f || offset.y != 0.0f) r = r.Translate(offset);
  return r;
}

Color Pen::C(Color _c) const {
  if (!stone) return _c;
  // The usual luma weights make green count most and blue least. The result is squeezed into 0.34
  // to 0.76, so black turns to mid-dark and white to light grey: white comes out at about (0.74,
  // 0.73, 0.71), a slightly warm stone. Alpha is kept, so soft parts stay soft.
  const float l = 0.299f * _c.r + 0.587f * _c.g + 0.114f * _c.b;
  const float v = 0.34f + 0.42f * l;
  return {v * 0.98f, v * 0.96f, v * 0.93f, _c.a};
}

// Bounds are taken after T, so the light keeps coming from the upper left of the picture even when
// the part is tilted. The base turns to stone before it is lightened and darkened, which keeps the
// shading inside the grey. The outline does not go through C and stays ink in stone too.
void Pen::Part(const Shape& _s, Color _base, float _line) const {
  const Shape s = T(_s);
  const Rect b = s.bounds;
  const Color base = C(_base);
  p.FillOutlined(s,
                 Paint::Linear({b.x, b.y + b.height}, {b.x + b.width, b.y},
                               {{0.0f, Lighter(base, 0.28f)}, {0.45f, base}, {1.0f, Darker(base, 0.42f)}}),
                 kOutline, _line);
}

void Pen::PartV(const Shape& _s, Color _top, Color _bottom, float _line) const {
  const Shape s = T(_s);
  const Rect b = s.bounds;
  const Color top = C(_top), bottom = C(_bottom);
  // Heights grow upwards, so the gradient begins at b.y with the bottom colour and ends with the
  // top one.
  p.FillOutlined(s, Paint::Vertical(b.y, b.y + b.height, bottom, top), kOutline, _line);
  // Side light on the left, shade on the right, across the whole part.
  p.Fill(s.Offset(-_line),
         Paint::Linear({b.x, 0.0f}, {b.x + b.width, 0.0f},
                       {{0.0f, Color::White().WithAlpha(0.16f)}, {0.35f, Color::White().WithAlpha(0.0f)},
                        {0.6f, Color::Black().WithAlpha(0.0f)}, {1.0f, Color::Black().WithAlpha(0.32f)}}));
}

void Pen::Flat(const Shape& _s, Color _c) const { p.Fill(T(_s), C(_c)); }
// Ink skips C on purpose of contrast: eyes, seams and cracks stay dark against the grey of a stone
// figure.
void Pen::Ink(const Shape& _s, float _alpha) const { p.Fill(T(_s), kOutline.WithAlpha(_alpha)); }
void Pen::Glow(const Shape& _s, Color _c, float _blur) const {
  // A glow is a coloured shadow spread around the shape, so call it before painting the shape
  // itself. Stone gives off no light, so nothing is drawn then.
  if (!stone) p.Shadow(T(_s), _c, _blur);
}
// Normally the colour is used as it is. In stone it is greyed and its alpha cut to 0.6, so a
// highlight of 0.9 ends at 0.54.
void Pen::Light(const Shape& _s, Color _c) const { p.Fill(T(_s), stone ? C(_c).WithAlpha(_c.a * 0.6f) : _c); }

Body Layout(const Build& _build, const Rig& _rig) {
  Body o;
  // Kneeling brings shoulders and head down by 18 while the hem spreads 5 to each side, as if the
  // cloth piled up.
  const float drop = _rig.kneel ? 18.0f : 0.0f;
  o.shoulderY = kGround + _build.shoulderY - drop + _rig.lift;
  // The hem follows half of the lift, so the robe stretches slightly instead of floating: a lift
  // of 2.8 raises the shoulders 2.8 and the hem 1.4. A kneeling hem ignores lift and rests 2 above
  // the ground.
  o.hemY = kGround + 6.5f + (_rig.kneel ? -4.5f : _rig.lift * 0.5f);
  // The hem moves against the swing, up to 2.5 units for a full one.
  o.hemShift = -_rig.swing * 2.5f;
  // A full breath widens the shoulders by 5 percent, from 14 to 14.7 for instance. Hands and
  // elbows are measured from sh, so they move out with it.
  o.sh = _build.shoulderHalf * (1.0f + 0.05f * _rig.breathe);
  o.hem = _build.hemHalf + (_rig.kneel ? 5.0f : 0.0f);
  o.headR = _build.headR;
  // The centre lies 0.85 of the radius above the shoulders plus the neck, so a neck of 0 lets the
  // chin overlap the body a little. Radius 14 and neck 3 give 14.9. The raised and face poses
  // below read this value, so it has to be set before the switch.
  o.head = {o.cx, o.shoulderY + _build.headR * 0.85f + _build.neck + _rig.breathe * 0.5f};
  const float c = o.cx;
  // The joints lie 3 inside and 2 below the shoulder corners, so the sleeves start within the robe
  // and leave no gap.
  o.shoulderL = {c - o.sh + 3.0f, o.shoulderY - 2.0f};
  o.shoulderR = {c + o.sh - 3.0f, o.shoulderY - 2.0f};
  switch (_rig.arms) {
    case Arms::Down:
      // The hands move in opposite directions: a swing of 1 raises the left by 8 and lowers the
      // right by 8, while both drift 2.5 to the left. The elbows take a quarter of the height, 2
      // units, so the arm bends instead of moving stiffly.
      o.handL = {c - o.sh - 3.0f - _rig.swing * 2.5f, o.shoulderY - 25.0f + _rig.swing * 8.0f};
      o.handR = {c + o.sh + 3.0f - _rig.swing * 2.5f, o.shoulderY - 25.0f - _rig.swing * 8.0f};
      o.elbowL = {c - o.sh - 3.5f, o.shoulderY - 13.0f + _rig.swing * 2.0f};
      o.elbowR = {c + o.sh + 3.5f, o.shoulderY - 13.0f - _rig.swing * 2.0f};
      break;
    case Arms::Up:
      // Raised hands are placed from the top of the head, 4 above it, so they clear it whatever
      // the build.
      o.handL = {c - o.sh - 11.0f, o.head.y + o.headR + 4.0f};
      o.handR = {c + o.sh + 11.0f, o.head.y + o.headR + 4.0f};
      o.elbowL = {c - o.sh - 10.0f, o.shoulderY + 6.0f};
      o.elbowR = {c + o.sh + 10.0f, o.shoulderY + 6.0f};
      break;
    case Arms::Face:
      // Cheek height and width come from the head, not the shoulders, so the hands stay on the
      // face for large and small heads alike.
      o.handL = {c - o.headR * 0.78f, o.head.y - o.headR * 0.4f};
      o.handR = {c + o.headR * 0.78f, o.head.y - o.headR * 0.4f};
      o.elbowL = {c - o.sh - 6.0f, o.shoulderY - 13.0f};
      o.elbowR = {c + o.sh + 6.0f, o.shoulderY - 13.0f};
      break;
    case Arms::Together:
      // The gap of 3 between the hands is what Arms2 recognises as prayer. Spreading them to 4 or
      // more from the middle would lose the joined palms.
      o.handL = {c - 1.5f, o.shoulderY - 12.0f};
      o.handR = {c + 1.5f, o.shoulderY - 12.0f};
      o.elbowL = {c - o.sh - 1.0f, o.shoulderY - 19.0f};
      o.elbowR = {c + o.sh + 1.0f, o.shoulderY - 19.0f};
      break;
  }
  // A lifted foot rises and swings in under the body: the waddle of a robed walker seen from the front.
  o.footL = {c - 8.0f + (_rig.liftFoot < 0 ? 3.0f : 0.0f), kGround + 2.0f + (_rig.liftFoot < 0 ? 4.5f : 0.0f)};
  o.footR = {c + 8.0f - (_rig.liftFoot > 0 ? 3.0f : 0.0f), kGround + 2.0f + (_rig.liftFoot > 0 ? 4.5f : 0.0f)};
  return o;
}

void PaintFigure(Painter& _p, int _kind, int _look, const Rig& _rig) {
  // The pivot is the middle of the ground line, so a lean swings the head while the feet hold
  // their place: 4.5 degrees moves a point 80 units up by about 6.
  Pen pen{_p, _rig.stone, _rig.tilt, {kBodyW * 0.5f, kGround}, {_rig.shift, 0.0f}};
  // Ground shadow, wider for a kneeling body.
  const float w = _rig.kneel ? 32.0f : 26.0f;
  // Painted first to lie under everything. It follows half of the trembling shift, so the body
  // seems to shake over a steadier shadow.
  _p.Shadow(Shape::Ellipse({kBodyW * 0.5f + _rig.shift * 0.5f, kGround}, {w, 4.5f}), Color::Black().WithAlpha(0.5f), 3.5f);
  Body body;
  switch (_kind) {
    case 1: body = PaintHunchback(pen, _rig); break;
    case 2: body = PaintMonk(pen, _rig); break;
    case 3: body = PaintTwoHeads(pen, _rig); break;
    case 4: body = PaintSoldier(pen, _rig); break;
    case 5: body = PaintPriestess(pen, _rig); break;
    case 6: body = PaintRock(pen, _rig); break;
    case 7: body = PaintVirgin(pen, _rig); break;
    case 8: body = PaintKing(pen, _rig); break;
    case 9: body = PaintGasMask(pen, _rig); break;
    case 10: body = PaintObstacle(pen, _rig); break;
    case 11: body = PaintTerminator(pen, _rig, _look); break;
    // Takes kind 0 and also values outside the list, so a body is painted in each case.
    default: body = PaintGeneric(pen, _rig, _look); break;
  }
  // Kind plus look picks the missing crack, so a given figure breaks the same way whenever it is
  // painted.
  if (_rig.stone) Cracks(_p, body, _kind + _look);
  // Coins, halo and sweat are living effects with colours of their own that bypass C, hence the
  // stone check on each.
  if (_rig.arms == Arms::Up && !_rig.stone) Coins(pen, body, _rig.frame);
  // Kinds 5 and 8 wear a tall moon or crown, so their halo floats 14 above the head instead of 7.
  if (_rig.kneel && !_rig.stone) Halo(pen, body, _rig.frame, _kind == 8 || _kind == 5 ? 14.0f : 7.0f);
  if (_rig.scared && !_rig.stone) Sweat(pen, body, _rig.frame);
}

// These numbers are kept by hand and are not computed from Layout. After changing a build, a hat
// or a head position, adjust the entry here or the icon will cut the head off-centre.
void HeadFrame(int _kind, int _look, Vector2& _centre, float& _radius) {
  // Head centres of the standing figures (see each kind's build), radius wide enough for
  // hoods, helmets and crowns.
  switch (_kind) {
    // Set right of the middle because PaintHunchback moves the head forward.
    case 1: _centre = {52.0f, 66.0f}; _radius = 18.0f; break;
    case 2: _centre = {45.0f, 82.0f}; _radius = 18.0f; break;
    // The largest radius in the table, since it has to take in two heads side by side around the
    // middle.
    case 3: _centre = {45.0f, 76.0f}; _radius = 26.0f; break;
    case 4: _centre = {45.0f, 89.0f}; _radius = 21.0f; break;
    case 5: _centre = {45.0f, 93.0f}; _radius = 22.0f; break;
    case 6: _centre = {45.0f, 74.0f}; _radius = 19.0f; break;
    case 7: _centre = {45.0f, 84.0f}; _radius = 18.0f; break;
    case 8: _centre = {45.0f, 88.0f}; _radius = 21.0f; break;
    case 9: _centre = {45.0f, 84.0f}; _radius = 18.0f; break;
    case 10: _centre = {45.0f, 86.0f}; _radius = 20.0f; break;
    case 11: _centre = {45.0f, 90.0f}; _radius = 23.0f; break;
    default:
      // Look 1 has its centre higher and its radius larger for the pointed hood; look 2 is moved 2
      // to the right to make room for the hanging tip.
      _centre = _look == 1 ? Vector2{45.0f, 92.0f} : (_look == 2 ? Vector2{47.0f, 82.0f} : Vector2{45.0f, 86.0f});
      _radius = _look == 1 ? 24.0f : 20.0f;
      break;
  }
}

Shape Emblem(int _kind, Vector2 _c, float _size) {
  const float s = _size * 0.5f;
  // Maps coordinates from -1 to 1 onto the emblem's box, with v growing upwards. For a centre of
  // (32, 23) and a size of 27, P(0.1, -0.9) is (33.35, 10.85). Line widths and radii are scaled by
  // s as well, so the mark keeps its look at other sizes.
  auto P = [&](float _u, float _v) { return Vector2{_c.x + _u * s, _c.y + _v * s}; };
  switch (_kind) {
    case 1:  // a crooked cane
      // The crook's right end falls at (0.2, 0.5), exactly where the shaft stops.
      return Shape::Line(P(0.1f, -0.9f), P(0.2f, 0.5f), s * 0.22f).Union(Shape::Arc(P(-0.2f, 0.5f), s * 0.4f, 0.0f, 180.0f, s * 0.22f));
    case 2:  // a cross
      return Shape::RoundedRect({_c.x - s * 0.16f, _c.y - s * 0.9f, s * 0.32f, s * 1.8f}, s * 0.05f)
          .Union(Shape::RoundedRect({_c.x - s * 0.6f, _c.y + s * 0.15f, s * 1.2f, s * 0.32f}, s * 0.05f));
    case 3:  // two heads on one body
      // Radius 0.36 at 0.42 from the middle leaves a gap of 0.12 between the heads, about 1.6
      // units at size 27. Larger circles would soon merge into one blob.
      return Shape::Circle(P(-0.42f, 0.35f), s * 0.36f)
          .Union(Shape::Circle(P(0.42f, 0.35f), s * 0.36f))
          .Union(Shape::RoundedRect({_c.x - s * 0.85f, _c.y - s * 0.9f, s * 1.7f, s * 0.85f}, s * 0.35f));
    case 4:  // a spear head
      return Shape::Polygon({P(0.0f, 0.95f), P(-0.4f, 0.2f), P(0.0f, -0.05f), P(0.4f, 0.2f)})
          .Union(Shape::Line(P(0.0f, 0.0f), P(0.0f, -0.95f), s * 0.2f));
    case 5:  // a crescent moon
      // The circle cut away lies to the upper right, so the remaining crescent opens that way.
      return Shape::Circle(_c, s * 0.85f).Subtract(Shape::Circle(P(0.35f, 0.3f), s * 0.7f));
    case 6:  // a boulder, split by a crack (its outline alone is close to the crown's)
      // The crack begins above the outline and ends below it, so it cuts the rock right through
      // instead of leaving a closed slit.
      return Shape::Polygon({P(-0.8f, -0.6f), P(-0.9f, 0.1f), P(-0.4f, 0.75f), P(0.35f, 0.8f), P(0.9f, 0.2f), P(0.7f, -0.65f)})
          .Offset(s * 0.05f)
          .Subtract(Shape::Polyline({P(-0.1f, 0.95f), P(0.15f, 0.25f), P(-0.2f, -0.2f), P(0.1f, -0.9f)}, s * 0.24f));
    case 7: {  // a flower
      Shape f = Shape::Circle(_c, s * 0.28f);
      for (int i = 0; i < 5; ++i) {
        const float a = (90.0f + 72.0f * static_cast<float>(i)) * kDeg2Rad;
        // Petals reach inwards to 0.18 and the centre disc outwards to 0.28, so they overlap and
        // form one shape without holes between them and the disc.
        f = f.Union(Shape::Circle(_c + Vector2{std::cos(a), std::sin(a)} * s * 0.52f, s * 0.34f));
      }
      return f;
    }
    case 8:  // a crown
      return Shape::Polygon({P(-0.85f, -0.6f), P(0.85f, -0.6f), P(0.95f, 0.65f), P(0.45f, 0.1f), P(0.0f, 0.8f), P(-0.45f, 0.1f), P(-0.95f, 0.65f)})
          .Offset(s * 0.04f);
    case 9:  // a gas mask
      return Shape::Circle(_c, s * 0.8f)
          .Subtract(Shape::Circle(P(-0.35f, 0.2f), s * 0.22f))
          .Subtract(Shape::Circle(P(0.35f, 0.2f), s * 0.22f))
          .Union(Shape::Circle(P(0.0f, -0.65f), s * 0.32f));
    case 10:  // a stitched cross
      return Shape::Line(P(-0.7f, -0.7f), P(0.7f, 0.7f), s * 0.3f).Union(Shape::Line(P(-0.7f, 0.7f), P(0.7f, -0.7f), s * 0.3f));
    case 11:  // a robot head with an antenna
      // The head's top edge lies at 0.35, where the antenna begins; the cut slot lets the
      // background show through as a visor.
      return Shape::RoundedRect({_c.x - s * 0.65f, _c.y - s * 0.8f, s * 1.3f, s * 1.15f}, s * 0.2f)
          .Subtract(Shape::RoundedRect({_c.x - s * 0.45f, _c.y - s * 0.25f, s * 0.9f, s * 0.25f}, s * 0.1f))
          .Union(Shape::Line(P(0.0f, 0.35f), P(0.0f, 0.75f), s * 0.12f))
          .Union(Shape::Circle(P(0.0f, 0.82f), s * 0.16f));
    default:  // a hood
      // The opening for the face is a real hole, so what lies behind the mark shows through it.
      return Shape::Circle(P(0.0f, -0.05f), s * 0.75f)
          .Union(Shape::Polygon({P(-0.55f, 0.3f), P(0.0f, 1.0f), P(0.55f, 0.3f)}))
          .Subtract(Shape::Ellipse(P(0.0f, -0.2f), {s * 0.42f, s * 0.48f}));
  }
}

Color SoulColor(int _kind) {
  // Entries are in order of kind. A new kind needs its colour here and the upper limit of the
  // clamp below raised with it, or it would take the last colour.
  static const Color kSouls[12] = {Color::Hex(0xc7a6ea), Color::Hex(0xa8d86a), Color::Hex(0xffb65c), Color::Hex(0xff8a5c),
                                   Color::Hex(0x8fb8ff), Color::Hex(0xff5fa8), Color::Hex(0xd8b48a), Color::Hex(0xeef6ff),
                                   Color::Hex(0xffd45e), Color::Hex(0x7dff9a), Color::Hex(0xe8cf6a), Color::Hex(0xff3b3b)};
  return kSouls[std::clamp(_kind, 0, 11)];
}

}  // namespace df::minion_art
