#pragma once
// Marks: small ready-made pictures — coin, skull, drop, arrow, pause bars, play triangle, cross,
// check, star, speaker, note — painted into a box of a painter. Each has a soft shadow and an
// outline so it reads on any background; colours can be chosen where a mark has one main colour.

#include "content/art/Painter.h"

namespace df {

enum class MarkKind { Coin, Skull, Drop, Arrow, Pause, Play, Cross, Check, Star, Speaker, SpeakerMuted, Note, Unchecked, Gear, MAX };

class Marks {
 public:
  /// Gold coin with a rim and a star stamp.
  static void Coin(Painter& _p, const Rect& _box);
  /// Bone-white skull with dark eye holes.
  static void Skull(Painter& _p, const Rect& _box);
  /// Drop (blood by default), point up.
  static void Drop(Painter& _p, const Rect& _box, Color _color = Color::Hex(0xc8102e));
  /// Arrow pointing towards _directionDeg (0 = right, 90 = up).
  static void Arrow(Painter& _p, const Rect& _box, float _directionDeg = 0.0f, Color _color = Color::White());
  static void Pause(Painter& _p, const Rect& _box, Color _color = Color::White());
  static void Play(Painter& _p, const Rect& _box, Color _color = Color::White());
  static void Cross(Painter& _p, const Rect& _box, Color _color = Color::Hex(0xe03a3a));
  static void Check(Painter& _p, const Rect& _box, Color _color = Color::Hex(0x4ccf5a));
  static void Star(Painter& _p, const Rect& _box, Color _color = Color::Hex(0xffd23f));
  /// Loudspeaker with sound waves, or struck through when _muted.
  static void Speaker(Painter& _p, const Rect& _box, bool _muted = false, Color _color = Color::White());
  /// Pair of quavers (music).
  static void Note(Painter& _p, const Rect& _box, Color _color = Color::White());
  /// An empty box: a switch that is off (a cross would read as "close").
  static void Unchecked(Painter& _p, const Rect& _box, Color _color = Color::Hex(0xb8a8c8));
  /// A cog wheel (the settings).
  static void Gear(Painter& _p, const Rect& _box, Color _color = Color::White());

  /// Any of the above by kind (the marks with a colour take _color; white keeps their default).
  static void Draw(Painter& _p, MarkKind _kind, const Rect& _box, Color _color = Color::White());
};

}  // namespace df
