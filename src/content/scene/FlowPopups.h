#pragma once
// Assembly of the popups that frame a stage: the briefing (the map controller's requirements
// window, with UIPopup_RequirementsInGame) and the results (the game manager's results window,
// with UIPopup_Results). Build them above the stage on a canvas that draws over it; the builders
// hand the windows to their owners and fill the picture container's medals, plague icons, level
// badges, play icon and title banners.
//
// The results' title pictures are one decorated banner per language with the localised title
// laid over it as a text label (the art toolkit paints no letters).

#include <vector>

namespace df {

class ArtLibrary;
class Button;
class GameManager;
class MainUIController;
class Node;
class Popup;
class UIPopup_RequirementsInGame;
class UIPopup_Results;

struct BriefingParts {
  Popup* popup = nullptr;
  UIPopup_RequirementsInGame* content = nullptr;
  Button* start = nullptr;
  Button* back = nullptr;
};

struct ResultsParts {
  Popup* popup = nullptr;
  UIPopup_Results* content = nullptr;
  Button* next = nullptr;
  Button* retryVictory = nullptr;
  Button* mapVictory = nullptr;
  Button* retryDefeat = nullptr;
  Button* mapDefeat = nullptr;
};

/// Fills the picture container's tables the briefing and results read (once).
void FillFlowPictures(ArtLibrary& _art);
/// The closed briefing under _canvas; _map (may be null) gets it as m_RequirementsPopup.
BriefingParts BuildBriefing(Node* _canvas, ArtLibrary& _art, MainUIController* _map);
/// The closed results under _canvas; _game (may be null) gets it as m_ResultsPopup.
ResultsParts BuildResults(Node* _canvas, ArtLibrary& _art, GameManager* _game);

}  // namespace df
