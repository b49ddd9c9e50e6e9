#pragma once
// Pictures: a Texture holds RGBA pixels; a Sprite is a region of a texture with a native size in
// layout units. The art toolkit (content/art) gives each of the game's textures its painting,
// which runs the first time the pixels are read (most pictures are never shown in a run, and the
// first frame paints only what it shows); the backend uploads a texture to the device on first
// use and again whenever its version changes, and then lets go of a painted texture's pixels —
// the device holds them, and they are painted again should it ever need them back.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace df {

class Texture {
 public:
  /// A transparent texture of _width × _height pixels.
  Texture(int _width, int _height);
  /// A texture of _width × _height pixels that _paint fills (starting from transparent) the
  /// first time they are read, and again after ReleasePixels. The painting must give the same
  /// pixels every time; it may read other textures, but not edit this one's version.
  Texture(int _width, int _height, std::function<void(Texture&)> _paint);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  /// Straight (not premultiplied) RGBA, 4 bytes per pixel, rows from the top (painted first if
  /// they are not yet).
  const std::vector<uint8_t>& Pixels() const {
    if (!m_Held.load(std::memory_order_acquire)) Make();
    return m_Pixels;
  }
  /// Writable pixels; call MarkChanged() after editing them so the device copy is refreshed.
  /// Edited pixels are the texture's own from then on: they are never let go.
  std::vector<uint8_t>& MutablePixels();
  void MarkChanged() { ++m_Version; }
  /// The pixels are in memory (a painted texture not yet read, or let go, answers false).
  bool PixelsHeld() const { return m_Held.load(std::memory_order_acquire); }
  /// Frees the pixels of a texture that can paint them again (painted, never edited): for a
  /// device that holds its own copy (they read the same afterwards). Nothing happens to any
  /// other texture.
  void ReleasePixels() const;
  /// Pixels that already lie in memory outside the texture (a picture pack's mapping, valid for
  /// the texture's life, the same bytes the painting gives): a device uploads them in place, and
  /// calls _letGo through ReleasePixels once it holds its copy. Set once, before first use.
  void SetOutsidePixels(const uint8_t* _pixels, std::function<void()> _letGo);
  /// The bytes a device uploads: the texture's own pixels when it holds them, else the outside
  /// ones, else the pixels painted now.
  const uint8_t* UploadBytes() const;
  /// Neither held nor lying outside: the pixels must be painted before they can be read.
  bool NeedsPainting() const { return m_Outside == nullptr && !PixelsHeld(); }
  /// Bumped by every change; the backend re-uploads when it differs from its copy.
  uint32_t Version() const { return m_Version; }
  /// Unique for the life of the program (device caches key on it).
  uint64_t Id() const { return m_Id; }
  /// Pixel at (x, y), y counted from the top; out of range gives transparent black.
  Color GetPixel(int _x, int _y) const;
  void SetPixel(int _x, int _y, Color _c);

 private:
  /// Paints the pixels if they are not held (once, whichever thread asks first).
  void Make() const;

  int m_Width;
  int m_Height;
  mutable std::vector<uint8_t> m_Pixels;
  mutable uint32_t m_Version = 1;
  uint64_t m_Id;
  std::function<void(Texture&)> m_Paint;  ///< empty: the pixels are the texture's own
  const uint8_t* m_Outside = nullptr;
  std::function<void()> m_LetGoOutside;
  mutable std::recursive_mutex m_Making;  ///< the painting may read the pixels it is painting
  mutable bool m_InPaint = false;
  mutable std::atomic<bool> m_Held{true};
};

/// Paints the pixels of those _textures not yet held, side by side on a few threads (each as it
/// would be alone, so the pictures are the same): for a device about to show many new pictures.
void PaintTextures(const std::vector<const Texture*>& _textures);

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
