#pragma once
// Pictures: a Texture holds RGBA pixels; a Sprite is a region of a texture with a native size in
// layout units. The art toolkit (content/art) draws every texture of the game at start-up; the
// backend uploads a texture to the device on first use and again whenever its version changes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace df {

class Texture {
 public:
  /// A transparent texture of _width × _height pixels.
  Texture(int _width, int _height);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  /// Straight (not premultiplied) RGBA, 4 bytes per pixel, rows from the top.
  const std::vector<uint8_t>& Pixels() const { return m_Pixels; }
  /// Writable pixels; call MarkChanged() after editing them so the device copy is refreshed.
  std::vector<uint8_t>& MutablePixels() { return m_Pixels; }
  void MarkChanged() { ++m_Version; }
  /// Bumped by every change; the backend re-uploads when it differs from its copy.
  uint32_t Version() const { return m_Version; }
  /// Unique for the life of the program (device caches key on it).
  uint64_t Id() const { return m_Id; }
  /// Pixel at (x, y), y counted from the top; out of range gives transparent black.
  Color GetPixel(int _x, int _y) const;
  void SetPixel(int _x, int _y, Color _c);

 private:
  int m_Width;
  int m_Height;
  std::vector<uint8_t> m_Pixels;
  uint32_t m_Version = 1;
  uint64_t m_Id;
};

struct Sprite {
  std::shared_ptr<Texture> texture;
  /// Region of the texture in pixels, y counted from the top of the texture.
  Rect region;
  /// Size in layout units when shown at its native size (SetNativeSize).
  Vector2 nativeSize;
  /// Pivot of a sprite drawn by a SpriteRenderer, 0..1 from the lower-left.
  Vector2 pivot{0.5f, 0.5f};
  std::string name;

  /// A sprite covering all of a texture; the native size defaults to the texture's pixel size.
  static Sprite Whole(std::shared_ptr<Texture> _texture, std::string _name, Vector2 _nativeSize = {});
};

}  // namespace df
