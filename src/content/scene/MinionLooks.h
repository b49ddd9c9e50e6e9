#pragma once
// The minions' looks: one body animation table per kind and look, in the order of the minion
// animation ids (Idle … Petrified) with the frames of the art library, and the tables of minion
// pictures that the picture container serves (souls, small and scared heads, faith dots).

#include <vector>

#include "platform/scene/Component.h"

namespace df {

class AnimFrameLibrary;
class ArtLibrary;
class AudienceManager;
class Node;
class UISpriteContainer;

/// Fills a look's body table with its pictures the first time a minion wears it.
class MinionLookPainter : public Component {
 public:
  struct Entry {
    AnimFrameLibrary* library = nullptr;
    int kind = 0;
    int look = 0;
  };
  ArtLibrary* m_Art = nullptr;
  std::vector<Entry> m_Looks;

  /// Paints _look's table unless it is painted already (or is not one of these looks).
  void Paint(AnimFrameLibrary* _look);
};

/// Creates the body tables under a new child "MinionLooks" of _parent and hands them to the
/// audience: m_MinionLibraries by kind, the generic looks and the robot looks. The tables stay
/// empty until the audience hands one out.
MinionLookPainter* BuildMinionLooks(Node* _parent, ArtLibrary& _art, AudienceManager& _audience);
/// Fills m_Souls, m_MiniMinions, m_ScaredMinions (by kind), m_FaithMedalOn / m_FaithMedalOff
/// (one per faith level) and the coin icon.
void FillMinionPictures(UISpriteContainer& _pictures, ArtLibrary& _art);

}  // namespace df
