#pragma once
// The minions' looks: one body animation table per kind and look, in the order of the minion
// animation ids (Idle … Petrified) with the frames of the art library, and the tables of minion
// pictures that the picture container serves (souls, small and scared heads, faith dots).

namespace df {

class ArtLibrary;
class AudienceManager;
class Node;
class UISpriteContainer;

/// Creates the body tables under a new child "MinionLooks" of _parent and hands them to the
/// audience: m_MinionLibraries by kind, the generic looks and the robot looks.
void BuildMinionLooks(Node* _parent, ArtLibrary& _art, AudienceManager& _audience);
/// Fills m_Souls, m_MiniMinions, m_ScaredMinions (by kind), m_FaithMedalOn / m_FaithMedalOff
/// (one per faith level) and the coin icon.
void FillMinionPictures(UISpriteContainer& _pictures, ArtLibrary& _art);

}  // namespace df
