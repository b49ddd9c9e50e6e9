#pragma once
// The machines' drawing kit, shared by the picture files of content/art/machines (one machine a
// file) and MachineArt.cpp: the ground line, the signs of the three machines, shadows, rivets and
// smoke, the pictures' names, and the palette's colours by name. Only those files include it.

#include <algorithm>
#include <string>

#include "content/art/MinionFigure.h"
#include "content/art/Painter.h"
#include "content/art/Palette.h"
#include "content/art/Shape.h"

namespace df::machine_art {

// The machines paint in the palette's named colours.
using namespace palette;
using minion_art::Pen;

inline constexpr float kFloor = 12.0f;  ///< machines stand on this line

inline Vector2 V(float _x, float _y) { return {_x, _y}; }
/// A servant id brought into 0..2.
inline int ServantIn(int _id) { return std::clamp(_id, 0, 2); }
/// A picture's name in the art library: _what, then the numbers.
inline std::string MachineName(const char* _what, int _a, int _b = 0) {
  return std::string(_what) + std::to_string(_a) + "." + std::to_string(_b);
}

/// The colour of a machine's sign: gold (vault), faith blue (truck), blood (guillotine).
Color SignColor(int _id);
/// The sign of a machine: a coin (vault), a star in a halo (truck), a drop of blood (guillotine).
Shape Sign(int _id, Vector2 _c, float _r);
/// The soft shadow a machine casts on the ground under _c.
void GroundShadow(Painter& _p, Vector2 _c, float _rx, float _ry = 6.0f);
/// Rivets along the edges of _r, one every _step units.
void Rivets(const Pen& _pen, Rect _r, float _step, float _size = 1.8f);
/// Four puffs of smoke rising from _at.
void Smoke(Painter& _p, Vector2 _at, float _scale);

}  // namespace df::machine_art
