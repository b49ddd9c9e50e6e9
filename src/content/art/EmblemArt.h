#pragma once
// The game's emblem: the blood moon rising behind the dark god's temple, with the flock at its
// steps, on a night tile. It is the program's icon everywhere it shows outside the game: the
// desktop's icon theme, the window, the page's favicon and the installed web app.
//
//   const Sprite* icon = emblemart::Emblem(art, 256);   // 256 x 256 pixels

#include "content/art/ArtLibrary.h"

namespace df::emblemart {

enum class EmblemTile {
  Rounded,  ///< a rounded tile with a clear margin, as desktop icons are drawn
  Full,     ///< the tile fills the square and the picture keeps to its middle (a launcher masks it)
};

/// The emblem, 100 x 100 units painted on _pixels x _pixels pixels (named after the size and
/// the tile, so each size is painted for itself and stays sharp).
const Sprite* Emblem(ArtLibrary& _art, int _pixels, EmblemTile _tile = EmblemTile::Rounded);

}  // namespace df::emblemart
