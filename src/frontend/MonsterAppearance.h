#pragma once
// MonsterAppearance: the god in the sky. Its parts show the pictures of the stage's god
// (SwitchToPart), its animation players hold each god's appearance at the god's id, and its eye
// opens during the appearance. SwitchToPart is one part: a gallery of pictures, one per god.

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"

namespace df {

class CloudControl;
class Image;
class ImageAnim;
struct Sprite;

class SwitchToPart : public Component {
 public:
  /// One picture per god id.
  std::vector<const Sprite*> m_Gallery;

  /// Shows the picture of god _id; a gallery without that id keeps the current picture.
  void Switch(int _id);

 protected:
  void Start() override { Own(); }

 private:
  Image* Own();
  Image* m_Image = nullptr;
};

class MonsterAppearance : public Component {
 public:
  /// Seconds (scaled) from the start of the appearance to the eye opening.
  static constexpr float kEyeDelay = 1.5f;

  // --- authored ------------------------------------------------------------------------------
  Image* m_Eye = nullptr;

  // --- run-time ------------------------------------------------------------------------------
  int32_t m_MonsterID = 0;
  /// Gathered on the first frame (or the first set-up): the scene's clouds, every part under
  /// the god and every animation player under it.
  CloudControl* m_CloudControl = nullptr;
  std::vector<SwitchToPart*> m_SwitchPool;
  std::vector<ImageAnim*> m_AnimParts;

  /// The god's look: hides the eye, shows god _idx's pictures, then resets.
  void SetupMonster(int _idx);
  /// Eye hidden, clouds closed, animations stopped.
  void ResetMonster();
  /// Enables or disables the eye.
  void ShowEye(bool _show);
  /// The appearance: every part plays the god's animation, the clouds open (their end opens the
  /// defeat results) and the eye opens kEyeDelay seconds later.
  void PlayEndSequence();

 protected:
  void Start() override { Gather(); }

 private:
  void Gather();
  bool m_Gathered = false;
};

}  // namespace df
