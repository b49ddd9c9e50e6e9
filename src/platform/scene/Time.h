#pragma once
// The frame clock. The app advances it once per frame; everything else reads it.
//
// Clocks accumulate in double precision and waits compare within a microsecond, so sixty steps
// of 1/60 s make exactly one second and tick counts in tests are exact.

#include <cstdint>

namespace df {

class Time {
 public:
  /// Scaled step of this frame in seconds (unscaled step × time scale).
  static float DeltaTime() { return static_cast<float>(s_DeltaTime); }
  /// Real step of this frame in seconds, whatever the time scale.
  static float UnscaledDeltaTime() { return static_cast<float>(s_UnscaledDeltaTime); }
  /// Scaled clock: seconds of game time since the app started.
  static double Now() { return s_Now; }
  /// Real clock: seconds since the app started.
  static double UnscaledNow() { return s_UnscaledNow; }
  static float Scale() { return static_cast<float>(s_Scale); }
  /// Sets the time scale (0 freezes every scaled wait; negative values count as 0).
  static void SetScale(float _scale) { s_Scale = _scale < 0.0f ? 0.0 : _scale; }
  /// Number of the frame being run; 0 before the first frame.
  static uint64_t FrameCount() { return s_FrameCount; }

  /// Tolerance of every time comparison of the scheduler.
  static constexpr double kEpsilon = 1e-6;

  /// Starts a new frame of _unscaledStep real seconds. Called by the app only.
  static void BeginFrame(double _unscaledStep);
  /// Back to the state of a fresh app. Called when a scene is torn down.
  static void Reset();

 private:
  static inline double s_DeltaTime = 0.0;
  static inline double s_UnscaledDeltaTime = 0.0;
  static inline double s_Now = 0.0;
  static inline double s_UnscaledNow = 0.0;
  static inline double s_Scale = 1.0;
  static inline uint64_t s_FrameCount = 0;
};

}  // namespace df
