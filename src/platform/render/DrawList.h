#pragma once
// DrawList: one frame of drawing, as the renderer hands it to a render device. Everything is in
// the device's pixels with y pointing down (the renderer has already flipped the scene's y-up
// coordinates): coloured, optionally textured triangles, text labels and viewport clears, in the
// order they must be drawn.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Text.h"

namespace df {

class Node;
class Texture;

/// A corner of a triangle: target pixel (y down), colour (straight alpha, already in 0..1) and
/// texture coordinate (0..1, v from the top of the texture).
struct DrawVertex {
  Vector2 position;
  Color color;
  Vector2 uv;
};

/// A label to lay out and draw. The device breaks and places the lines inside the label's
/// rectangle (size in pixels) and maps that rectangle onto its four corners, so rotated and
/// scaled labels draw as they are placed.
struct DrawText {
  std::string text;
  /// Lower-left, upper-left, upper-right, lower-right corner of the label's rectangle (pixels).
  Vector2 corners[4];
  /// The rectangle's width and height in pixels.
  Vector2 size;
  float fontPixels = 24.0f;
  float minFontPixels = 10.0f;
  FontStyle style = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool bestFit = false;
  float lineSpacing = 1.0f;
  Color color = Color::White();
  /// Labels of one group (not 0) are drawn at one size: the smallest any of them fits at.
  int fitGroup = 0;
};

/// Gives the labels of each fit group of _texts the smallest font size any of them is laid out
/// at (_fittedPixels: the size a label's best fit takes on its own); labels of no group stay as
/// they are. A device calls it before drawing, a check before measuring, so both see one size.
void ShareFitGroups(std::vector<DrawText>& _texts, const std::function<int(const DrawText&)>& _fittedPixels);

enum class DrawKind : uint8_t {
  Clear,      ///< fill the clip rectangle with a colour (a camera's background)
  Triangles,  ///< a run of indexed triangles with one texture (or none: plain colour)
  Text,       ///< one label
};

/// What drew a command (for diagnostics and tests).
enum class DrawSource : uint8_t { Camera, Image, Text, Sprite, Particles, Line };

struct DrawCommand {
  DrawKind kind = DrawKind::Triangles;
  DrawSource source = DrawSource::Image;
  /// Target pixels the command may touch: top-left corner and size (y down).
  Rect clip;
  /// The node whose component asked for the command.
  const Node* node = nullptr;
  /// Clear: the background colour.
  Color color;
  /// Triangles: the texture, or nullptr for plain colour; vertex and index ranges of the list
  /// (indices count from firstVertex).
  const Texture* texture = nullptr;
  int firstVertex = 0;
  int vertexCount = 0;
  int firstIndex = 0;
  int indexCount = 0;
  /// Text: index into DrawList::texts.
  int textIndex = -1;
};

class DrawList {
 public:
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  std::vector<DrawCommand> commands;
  std::vector<DrawText> texts;

  /// Empties the list, keeping its memory for the next frame (the labels' text buffers too).
  void Reset();
  /// An empty string with the room of a label text of an earlier frame, when one is left: a
  /// frame that copies its labels' texts in asks the heap for nothing.
  std::string TakeTextRoom();
  /// Area in pixels covered by the triangles of a command (overlaps counted twice).
  float CoveredArea(const DrawCommand& _command) const;
  /// The commands drawn for one node, in drawing order.
  std::vector<const DrawCommand*> CommandsOf(const Node* _node) const;

 private:
  std::vector<std::string> m_TextRoom;  ///< emptied label texts of earlier frames, with their room
};

}  // namespace df
