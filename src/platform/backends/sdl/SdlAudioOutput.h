#pragma once
// SdlAudioOutput: feeds the engine's mixer to SDL's default audio device. Everything stays on
// the main thread: once per frame Pump mixes what the device needs next and queues it, keeping
// about 80 ms queued (enough to ride out a slow frame, little enough that a sound starts
// promptly). SDL's callback thread never touches the scene.
//
// When no device opens, the failure is logged once and Pump moves the mixer on with the frame
// clock instead, exactly as the headless backend does: the game runs the same, unheard.

#include <cstdint>
#include <vector>

namespace df {

class SdlAudioOutput {
 public:
  /// Seconds of sound kept queued on the device.
  static constexpr double kQueuedSeconds = 0.08;
  /// At most this much is mixed in one frame (after a long stall the queue restarts from here).
  static constexpr double kMaxMixSeconds = 0.1;

  SdlAudioOutput() = default;
  ~SdlAudioOutput() { Close(); }
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  /// Opens the default output device (stereo floats, its own rate given to the mixer) and starts
  /// it. Answers false, and logs why, when none opens.
  bool Open();
  /// Stops and closes the device (nothing when none is open).
  void Close();
  bool IsOpen() const { return m_Device != 0; }

  /// Once per frame, after the frame: tops the device queue up to kQueuedSeconds of mixed sound,
  /// or, with no device, moves the mixer on by _unscaledStep real seconds.
  void Pump(double _unscaledStep);
  /// Frames of sound queued on the device and not yet played.
  int QueuedFrames() const;

 private:
  uint32_t m_Device = 0;
  bool m_SubsystemUp = false;
  std::vector<float> m_Buffer;
};

}  // namespace df
