#pragma once
// VolcanoControl: the volcano of the backdrop. Its mountain shows in the worlds that use it; in
// a stage of its world it erupts while the stage runs (animation 1 of its pictures and its
// fire), and calms down when the stage stops (animation 0).

#include "core/StageScenery.h"

namespace df {

class Image;
class ImageAnim;
class ParticleEmitter;

class VolcanoControl : public StageVolcano {
 public:
  // --- authored ------------------------------------------------------------------------------
  /// The eruption: fire and smoke.
  ParticleEmitter* m_VolcanoFX = nullptr;
  /// The rocks in front of the eruption.
  Image* m_VolcanoFront = nullptr;
  /// The mountain and its glow: animation 0 calm, 1 erupting.
  ImageAnim* m_VolcanoBG = nullptr;
  ImageAnim* m_VolcanoColorBG = nullptr;

  /// Eruption on or off.
  void ReleaseVolcano(bool _release) override;
  /// Shows or hides the mountain (the front rocks and the mountain's picture).
  void ShowMountain(bool _show);
  /// Stops and clears the eruption, then hides the mountain.
  void Hide();

 protected:
  void Awake() override { Seam<StageVolcano>::Register(this, *this); }
  void OnDestroy() override { Seam<StageVolcano>::Unregister(this); }
};

}  // namespace df
