#pragma once
// The worshippers' drawing kit, shared by the minion pictures: a pen that paints cartoon parts
// (shaded, inked, optionally turned to stone) through the pose's transform, the rig of one frame
// and the body layout it gives, and the painters of every kind.

#include "content/art/Painter.h"

namespace df::minion_art {

inline constexpr float kBodyW = 90.0f;
inline constexpr float kBodyH = 120.0f;
inline constexpr float kGround = 8.0f;  ///< the feet stand on this line in every frame

enum class Arms { Down, Up, Face, Together };

/// What one frame of a pose changes.
struct Rig {
  float lift = 0.0f;     ///< the body rises (breathing, the bob of a step)
  float shift = 0.0f;    ///< sideways (trembling)
  float tilt = 0.0f;     ///< degrees the whole figure leans about its feet
  float breathe = 0.0f;  ///< 0..1, the chest widens
  int liftFoot = 0;      ///< walking: -1 the left foot is up, 1 the right one, 0 both down
  float swing = 0.0f;    ///< walking arm swing, -1..1
  Arms arms = Arms::Down;
  bool kneel = false;
  bool scared = false;
  bool stone = false;
  int frame = 0;  ///< frame number within the pose (coins, halo)
};

/// Paints parts through the frame's transform; stone turns every colour to grey rock.
struct Pen {
  Painter& p;
  bool stone = false;
  float tilt = 0.0f;
  Vector2 pivot;
  Vector2 offset;

  Shape T(const Shape& _s) const;
  Color C(Color _c) const;
  /// A cartoon part: lit from the upper left, shaded to the lower right, inked edge.
  void Part(const Shape& _s, Color _base, float _line = 1.6f) const;
  /// Vertical gradient part (robes that fall in folds): _top at the top, _bottom below.
  void PartV(const Shape& _s, Color _top, Color _bottom, float _line = 1.6f) const;
  void Flat(const Shape& _s, Color _c) const;
  void Ink(const Shape& _s, float _alpha = 1.0f) const;
  /// Light that stone puts out (glowing eyes, halos): nothing when turned to stone.
  void Glow(const Shape& _s, Color _c, float _blur) const;
  void Light(const Shape& _s, Color _c) const;
};

/// Proportions of a figure standing still.
struct Build {
  float shoulderHalf = 13.0f;  ///< half the width across the shoulders
  float hemHalf = 22.0f;       ///< half the width of the robe's hem
  float shoulderY = 62.0f;     ///< shoulders above the ground
  float headR = 14.0f;
  float neck = 3.0f;
};

/// Where the parts of a figure go in one frame.
struct Body {
  float cx = kBodyW * 0.5f;
  float shoulderY = 0.0f;
  float hemY = 0.0f;
  float sh = 0.0f;
  float hem = 0.0f;
  float hemShift = 0.0f;  ///< the hem swings sideways while walking
  Vector2 head;
  float headR = 0.0f;
  Vector2 shoulderL, shoulderR, elbowL, elbowR, handL, handR, footL, footR;
};

Body Layout(const Build& _build, const Rig& _rig);

/// Paints one frame of kind _kind, look _look (both already in range) into the 90 × 120 picture.
void PaintFigure(Painter& _p, int _kind, int _look, const Rig& _rig);
/// The head of the kind standing still: centre and the radius that holds its head-gear.
void HeadFrame(int _kind, int _look, Vector2& _centre, float& _radius);
/// The kind's mark as one shape (souls, icons), in a square box of side _size centred at _c.
Shape Emblem(int _kind, Vector2 _c, float _size);
/// The colour of the kind's soul.
Color SoulColor(int _kind);

}  // namespace df::minion_art
