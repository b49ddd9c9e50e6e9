#pragma once
// Canvas: the root of a user-interface tree. A screen-space canvas covers the game area (its
// content lives in canvas units, y up: 0..540 × 0..960 on a 9:16 screen, taller on a longer one
// and wider on a tablet, see Screen::CanvasWidth) and is drawn over
// everything the cameras draw, in sorting order. A world-space canvas is an ordinary rectangle in
// the world, drawn by the cameras that see its layer. A canvas inside another is a part of the
// outermost one: it is drawn, and takes the pointer, in that one's mode and at its order.

#include "platform/scene/Component.h"

namespace df {

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
 public:
  Canvas();
  ~Canvas() override;
  CanvasRenderMode m_RenderMode = CanvasRenderMode::ScreenSpaceOverlay;
  /// Higher orders draw later (on top) and receive the pointer first.
  int m_SortingOrder = 0;

  /// The canvas on _node itself: the first that is not being destroyed, or null. Which canvas
  /// holds an element follows from it alone: a disabled one hides everything below it, and the
  /// outermost one on the way up decides the mode and the order (the renderer's walk and the
  /// ray-cast both go by it).
  static Canvas* On(const Node* _node);
  /// The canvas that holds _node: the outermost canvas on it or above it, or null for a world
  /// node under no canvas.
  static Canvas* Holding(const Node* _node);
  /// The nearest enabled canvas on _node or above it.
  static Canvas* Of(const Node* _node);

  /// A screen-space canvas that is no part of another takes the game area's rectangle in canvas
  /// units; it does so when it is made and again after every change of the screen's size.
  void FitToScreen();
  /// FitToScreen on every screen canvas that has not seen the screen's latest size (the renderer
  /// and the pointer call it, so a change of size shows in the very next picture and tap).
  static void FitAllToScreen();

 protected:
  /// A screen-space canvas takes the reference rectangle (unless it sits inside another canvas).
  void Awake() override;
  void Update() override;

 private:
  int m_FittedVersion = -1;
};

}  // namespace df
