#pragma once
// SoundDemo: the sound panel of the engine demo scene. It plays the music and lets the player
// hear the rest of the sound: N (or the "Layer +" button) makes one more layer of the track
// audible, Right the next track, S the next effect, Up starts or stops a loop, M mutes the music.

#include <vector>

#include "audio/AudioCore.h"
#include "platform/scene/Component.h"

namespace df {

class Button;
class Scene;
class Text;

class SoundDemo : public Component {
 public:
  /// Makes the game's audio (unless the scene already has an AudioManager) and the demo on a
  /// node "SoundDemo"; with a user-interface parent, adds a row of buttons along its bottom.
  static SoundDemo* Create(Scene& _scene, Node* _buttonParent = nullptr);

  void NextLayer();
  void NextTrack();
  /// Plays the next effect of the game, in id order.
  void NextEffect();
  /// Starts the next loop, or stops the one playing.
  void ToggleLoop();
  void ToggleMusic();

  MusicID Track() const { return static_cast<MusicID>(m_Track); }
  SFXID LastEffect() const { return m_LastEffect; }
  /// What is playing, for a label ("WORLD2, 2 of 3 layers").
  std::string Describe() const;

  /// The buttons, when made (one per operation above, in that order).
  std::vector<Button*> m_Buttons;
  /// Shows Describe() when set.
  Text* m_Label = nullptr;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Refresh();
  void AddButtons(Node* _parent);

  int m_Track = 0;
  int m_NextEffect = 0;
  SFXID m_LastEffect = SFXID::None;
  int m_NextLoop = 0;
  LoopSFXID m_Playing = LoopSFXID::None;
};

}  // namespace df
