#pragma once
// The engine demo scene: a night sky over the mountains with drifting embers and lightning
// (drawn by the camera), and a screen canvas with the title, the flock's resources, a search
// timer, a faith bar, an altar, a worshipper, a hint that fades in and out and a button that
// throws a burst of coins. Every picture comes from the art toolkit.

namespace df {

class Scene;
class Node;

/// Builds the demo into _scene and answers its root node (which owns the pictures).
Node* BuildDemoScene(Scene& _scene);

}  // namespace df
