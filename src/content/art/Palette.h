#pragma once
// The colours the pictures and the scene builders share, so that every screen speaks the same
// palette.

#include "platform/base/Math.h"

namespace df::palette {

inline constexpr Color kInk = Color::Hex(0x1a0d22);        ///< near-black purple of outlines and text
inline constexpr Color kParchment = Color::Hex(0xf3e6ff);  ///< pale bone of titles and labels
inline constexpr Color kLilac = Color::Hex(0xc7a6ea);      ///< soft captions
inline constexpr Color kGold = Color::Hex(0xffd45e);       ///< coins, highlights
inline constexpr Color kRune = Color::Hex(0xff6b86);       ///< blood-pink runes and souls

}  // namespace df::palette
