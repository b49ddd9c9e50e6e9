#pragma once
// BoostData: one authored layout of the boost mini-game — the bar's half-width, where the
// pointer starts and how fast it moves, and the layers (target zones) in play order. A plain
// value record read at run time; FixValues and CalcDuration are authoring operations.

#include <vector>

namespace df {

struct BoostData {
  struct LayerInfo {
    /// Half-width of the target zone.
    float m_TargetTolerance = 10.0f;
    /// Centre of the zone.
    float m_InitialTargetPos = 0.0f;
  };

  /// The bar runs from -m_HalfWidth to +m_HalfWidth (horizontal anchored positions).
  float m_HalfWidth = 100.0f;
  /// Where the pointer starts, moving right.
  float m_InitialPoiterPos = -100.0f;
  /// Pointer speed, units per scaled second.
  float m_MoveSpeed = 200.0f;
  std::vector<LayerInfo> m_LayerInfo;
  /// Shortest time (seconds) to clear every layer without a miss; see CalcDuration.
  float m_MinDuration = 0.0f;

  /// Moves every zone whole onto the bar:
  /// -m_HalfWidth + tolerance <= centre <= m_HalfWidth - tolerance.
  void FixValues();
  /// m_MinDuration: the time of a perfect game that presses as soon as the pointer reaches
  /// each zone.
  void CalcDuration();
};

}  // namespace df
