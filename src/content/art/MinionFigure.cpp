#include "content/art/MinionFigure.h"

#include <algorithm>
#include <cmath>

#include "content/art/Marks.h"
#include "content/art/figures/FigureKit.h"

namespace df::minion_art {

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

void Pen::Part(const Shape& _s, Color _base, float _line) const {
  const Shape s = T(_s);
  const Rect b = s.bounds;
  const Color base = C(_base);
  p.FillOutlined(s,
                 Paint::Linear({b.x, b.y + b.height}, {b.x + b.width, b.y},
                               {{0.0f, Lighter(base, 0.28f)}, {0.45f, base}, {1.0f, Darker(base, 0.42f)}}),
                 kInk, _line);
}

void Pen::PartV(const Shape& _s, Color _top, Color _bottom, float _line) const {
  const Shape s = T(_s);
  const Rect b = s.bounds;
  const Color top = C(_top), bottom = C(_bottom);
  p.FillOutlined(s, Paint::Vertical(b.y, b.y + b.height, bottom, top), kInk, _line);
  // Side light on the left, shade on the right, across the whole part.
  p.Fill(s.Offset(-_line),
         Paint::Linear({b.x, 0.0f}, {b.x + b.width, 0.0f},
                       {{0.0f, Color::White().WithAlpha(0.16f)}, {0.35f, Color::White().WithAlpha(0.0f)},
                        {0.6f, Color::Black().WithAlpha(0.0f)}, {1.0f, Color::Black().WithAlpha(0.32f)}}));
}

void Pen::Flat(const Shape& _s, Color _c) const { p.Fill(T(_s), C(_c)); }
void Pen::Ink(const Shape& _s, float _alpha) const { p.Fill(T(_s), kInk.WithAlpha(_alpha)); }
void Pen::Glow(const Shape& _s, Color _c, float _blur) const {
  if (!stone) p.Shadow(T(_s), _c, _blur);
}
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
  return kSoulColours[std::clamp(_kind, 0, 11)];
}

}  // namespace df::minion_art
