#pragma once
// Renderer: walks the scene and turns what it shows into a draw list for a render device.
//
// Order of a frame: the cameras in depth order (lower first), each clearing its viewport when
// asked and drawing the world content of the layers it sees — sprite renderers, world-space
// canvases, particles and lines that are not under a screen-space canvas; then the screen-space
// canvases by sorting order, their 540 × 960 reference area scaled into the letterboxed game
// area (a canvas rectangle of another size is stretched over it, as the input reads it). Inside one pass the hierarchy is drawn depth first; sprite renderers, particles and
// lines with a higher sorting order draw later (user-interface graphics of a world-space canvas
// take the canvas's order), equal orders keep the hierarchy order.
//
// Only active nodes and enabled components draw; a disabled canvas hides everything below it,
// and a canvas inside another draws with the outermost one, in its mode and at its order. Images and labels take their colour times the
// alpha of the canvas groups above them (sprites, particles and lines keep their own colours) and
// the tint of a button they show; every colour is clamped to 0..1 when drawn.

#include <utility>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/DrawList.h"

namespace df {

class Component;
class Scene;
class Node;
class Camera;
class Canvas;
class Graphic;
class Image;
class Text;
class SpriteRenderer;
class ParticleEmitter;
class LineRenderer;
class RenderDevice;

class Renderer {
 public:
  /// Colour of the target outside the game area (the letterbox bars).
  Color m_Background = Color::Black();

  /// Builds the draw list of _scene for a target of Screen::Width() × Screen::Height() pixels.
  void Build(const Scene& _scene, DrawList& _out);
  /// Builds the frame of _scene and draws it on _device (begin, submit, end).
  void Render(const Scene& _scene, RenderDevice& _device);
  /// The list of the last Render.
  const DrawList& LastList() const { return m_List; }

  /// Factor on every label's font size (the player's larger text: 1, 1.25, 1.5). Above 1 each
  /// label is drawn best fit between its normal size and the scaled one, so a label that fits
  /// without the factor still fits. Clamped to 1 .. 3; a new app puts it back to 1.
  static void SetTextScale(float _scale);
  static float TextScale() { return s_TextScale; }

 private:
  struct Pass {
    Matrix toPixels;  ///< world → target pixels (y down)
    Rect clip;
    const Camera* camera = nullptr;  ///< null in a screen-space canvas pass
  };
  struct Pending {
    int order;
    DrawCommand command;
  };

  void WalkNode(const Node* _node, const Matrix& _parentWorld, const Pass& _pass, Rect _clip, int _canvasOrder,
                bool _inCanvas);
  void DrawComponents(const Node* _node, const Matrix& _world, const Pass& _pass, const Rect& _clip, int _canvasOrder);
  void DrawImage(const Image& _image, const Matrix& _toPixels, const Rect& _clip, int _order);
  void DrawLabel(const Text& _text, const Matrix& _toPixels, const Rect& _clip, int _order);
  void DrawSprite(const SpriteRenderer& _sprite, const Matrix& _toPixels, const Rect& _clip);
  void DrawParticles(const ParticleEmitter& _emitter, const Matrix& _world, const Pass& _pass, const Rect& _clip);
  void DrawLine(const LineRenderer& _line, const Matrix& _world, const Pass& _pass, const Rect& _clip);
  Color GraphicColor(const Graphic& _graphic) const;
  static inline float s_TextScale = 1.0f;
  /// Starts a triangle command; its vertices and indices follow in m_Out.
  DrawCommand& BeginTriangles(DrawSource _source, const Node* _node, const Texture* _texture, const Rect& _clip,
                              int _order);
  void EndTriangles(DrawCommand& _command);
  void FlushPass();
  /// The tint a button gives its graphic this frame (the last button's, as before).
  void SetTint(const Graphic* _graphic, Color _tint);

  DrawList m_List;
  DrawList* m_Out = nullptr;
  std::vector<Pending> m_Pending;
  /// The pressed and disabled buttons' tints by graphic: a handful a frame, looked up in order.
  std::vector<std::pair<const Graphic*, Color>> m_Tints;
  /// Buffers each frame reuses: the components a search found, the outermost screen canvases,
  /// a line's points and their distances along it.
  std::vector<Component*> m_Found;
  std::vector<const Canvas*> m_Canvases;
  std::vector<Camera*> m_Cameras;
  std::vector<Vector2> m_LinePoints;
  std::vector<float> m_LineAlong;
};

}  // namespace df
