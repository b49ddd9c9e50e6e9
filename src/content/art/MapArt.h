#pragma once
// Pictures of the stage-selection map: each world's column backdrop (a winding path down the
// column past the stage medallions, in the world's own palette and scenery — a village at dusk,
// a swamp, desert ruins, hell with its volcano), the stage medallion, the small medals (gold,
// silver and bronze differ by shape and mark, not only by colour), digits, padlocks, the
// next-stage marker, the side arrows and the finale at the end of the last world's path.
//
// MapColumnLayout is where the stages sit in a column; the backdrop and the scene's buttons both
// read it, so the path passes under the buttons.

#include "platform/base/Math.h"

namespace df {

class ArtLibrary;
struct Sprite;

/// A world column in layout units, y up from the column's bottom.
struct MapColumnLayout {
  static constexpr float kWidth = 540.0f;
  static constexpr float kHeaderHeight = 560.0f;
  static constexpr float kRowHeight = 150.0f;
  static constexpr float kBottomPad = 240.0f;

  int stages = 20;

  float Height() const { return kHeaderHeight + kRowHeight * static_cast<float>(stages) + kBottomPad; }
  /// Centre of stage _stage (0-based): the first just below the header, then down the column,
  /// swinging left and right.
  Vector2 StagePoint(int _stage) const;
  /// Where the last world's path ends, below its last stage: the foot of the campaign's finale.
  static constexpr Vector2 FinalePoint() { return {kWidth * 0.5f, 84.0f}; }
};

class MapArt {
 public:
  /// The backdrop of world _world's column (0–3), as tall as _layout's column. Its path runs off
  /// the bottom of the column to the next world, or, in the last world (_finale), ends at the
  /// finale below the last stage.
  static const Sprite* WorldBackdrop(ArtLibrary& _art, int _world, const MapColumnLayout& _layout, bool _finale = false);
  /// The same backdrop without the path and the stage sockets: the scenery that continues the
  /// column at the sides of a screen wider than it (a mirrored edge of the backdrop itself would
  /// show halves of the sockets the path swings near).
  static const Sprite* WorldScenery(ArtLibrary& _art, int _world, const MapColumnLayout& _layout);
  /// The stage button of world _world: a round medallion in the world's colours.
  static const Sprite* StageMedallion(ArtLibrary& _art, int _world);
  /// Small medal by medal number: 0 gold (round, star), 1 silver (hexagon, crescent), 2 bronze
  /// (diamond, ring).
  static const Sprite* MiniMedal(ArtLibrary& _art, int _medal);
  /// Digit 0–9, bone white with a dark outline.
  static const Sprite* Digit(ArtLibrary& _art, int _digit);
  /// A padlock _size units tall.
  static const Sprite* Padlock(ArtLibrary& _art, float _size);
  /// The ring that pulses around the next stage.
  static const Sprite* NextStageMarker(ArtLibrary& _art);
  /// A round button with an arrow pointing left or right.
  static const Sprite* SideArrow(ArtLibrary& _art, bool _right);
  /// The small arrow shown beside an open world's "choose a stage" label.
  static const Sprite* ChooseArrow(ArtLibrary& _art);
  /// The dark band behind a world title.
  static const Sprite* TitleBanner(ArtLibrary& _art);
  /// The end of the campaign at the end of the last world's path: the dark god's throne on its
  /// dais between two braziers, 200 x 200 (the dais's foot at the bottom middle). Cold stone until
  /// the last stage is won; _lit, the braziers burn, the god's eye opens and the throne glows.
  static const Sprite* Finale(ArtLibrary& _art, bool _lit);
 private:
  static const Sprite* Backdrop(ArtLibrary& _art, int _world, const MapColumnLayout& _layout, bool _path, bool _finale);
};

}  // namespace df
