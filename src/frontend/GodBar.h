#pragma once
// GodBar: the time bar of a running stage. Its filler drains from full to empty as the stage's
// ticks pass; three medal markers (gold at its authored place, silver and bronze where the
// draining bar will reach their moments) show which medal is still within reach and play their
// "lost" animation when the time passes them. Marker animations: 0 shown, 1 lost.

#include <vector>

#include "core/StageHud.h"
#include "platform/scene/Component.h"

namespace df {

class Image;
class ImageAnim;
class Node;

/// One medal marker: two players (its back and its face) driven together.
struct MedalPoint {
  ImageAnim* m_BGAnim = nullptr;
  ImageAnim* m_FrontAnim = nullptr;

  /// Plays _anim on both players.
  void Play(int _anim) const;
  /// Anchored position (_x, 0) for both players.
  void PlaceAt(float _x) const;
};

class GodBar : public Component, public StageTimeBar {
 public:
  // --- authored ----------------------------------------------------------------------------
  MedalPoint m_GoldPoint;
  MedalPoint m_SilverPoint;
  MedalPoint m_BronzePoint;
  /// The rectangle whose width is the bar's length.
  Node* m_MainSizeBar = nullptr;
  /// Shown and hidden together.
  std::vector<Image*> m_VisualComponents;
  /// Its fill amount is the remaining time.
  Image* m_Filler = nullptr;
  /// The bar's length; replaced by the width of m_MainSizeBar at Initialize.
  float m_MaxBarSize = 358.0f;

  // --- StageTimeBar (driven by the stage rules) --------------------------------------------
  void Initialize(float _silverPoint, float _bronzePoint) override;
  void SetProgress(float _progress) override;
  void ClearGoldMedal() override;
  void ClearSilverMedal() override;
  void GameOver() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowVisuals(bool _show);
  /// Set by Initialize: the first frame then leaves the bar shown.
  bool m_Initialized = false;
};

}  // namespace df
