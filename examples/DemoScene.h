#pragma once
// The engine demo scene: a night sky over the mountains with drifting embers and lightning
// (drawn by the camera), and a screen canvas with the title, the flock's resources, a search
// timer, a faith bar, an altar, a worshipper, a hint that fades in and out and a button that
// throws a burst of coins; over the altar a living sigil, beside it an omen button that pulses and
// opens the omens popup. Every picture comes from the art toolkit. Music plays, and a row of
// buttons (or the keys N, Right, S, Up and M) adds music layers, changes the track and plays the
// game's effects and loops.

namespace df {

class Scene;
class Node;

struct DemoSceneOptions {
  /// The omens popup opens by itself after this many seconds (a screenshot shows it); below 0 it
  /// opens only from its button.
  float popupAutoOpenAfter = -1.0f;
};

/// Builds the demo into _scene and answers its root node (which owns the pictures).
Node* BuildDemoScene(Scene& _scene, const DemoSceneOptions& _options = {});

}  // namespace df
