#pragma once
// Fixed values shared across the game: localisation keys, the medal numbers and the size of the
// stage map.

namespace df {

struct Constants {
  /// Localisation key of the world names, indexed by world number.
  static constexpr const char* strWorldName = "WorldName";
  /// Localisation key of the word for a stage.
  static constexpr const char* strStage = "Stage";
  /// Localisation key of the medal names, indexed by medal number.
  static constexpr const char* strMedalName = "MedalName";

  /// Medal numbers: lower is better; a stage without a stored medal reads -1.
  static constexpr int MedalValueGold = 0;
  static constexpr int MedalValueSilver = 1;
  static constexpr int MedalValueBronze = 2;
  /// Highest statue level.
  static constexpr int MaxStatueLevel = 3;
  /// Stages per world; the stage after the last leads to the next world.
  static constexpr int MaxStagesPerWorld = 20;
  static constexpr int MaxWorlds = 4;
};

}  // namespace df
