#pragma once
// Assembly of the stage's pause popup: the window the HUD's pause button opens (the game manager
// opens it and freezes the game), with a button that resumes the stage and one that quits it.
// Both act only once the popup has fully faded in (the game manager's own guard).
//
//   PausePopup pause = BuildPausePopup(canvas, art, game);  // also sets game->m_PausePopup

namespace df {

class ArtLibrary;
class Button;
class GameManager;
class Node;
class Popup;

struct PausePopup {
  Popup* popup = nullptr;
  Button* resume = nullptr;
  Button* quit = nullptr;
};

/// Builds the closed popup under _canvas (above everything else of the stage) and hands it to
/// _game, whose UnPause and EndGamePause the buttons call.
PausePopup BuildPausePopup(Node* _canvas, ArtLibrary& _art, GameManager* _game);

}  // namespace df
