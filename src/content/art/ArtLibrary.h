#pragma once
// ArtLibrary: owns the game's pictures. Each picture is kept by name in its own texture at
// Resolution() pixels per layout unit (2 by default, so pictures stay crisp when the window is
// larger than the reference canvas) and keeps its size in layout units as its native size. The
// painting runs when the picture's pixels are first read (shown, or painted into another
// picture), not when it is named: a scene names far more pictures than one frame shows. Sprites
// keep their addresses for the library's life, so images may point at them.
//
// With a picture pack (the pictures cooked at build time, see PicturePack.h) a picture the pack
// holds at the same size is read from it instead of painted: the device uploads the pack's bytes
// as they are. A picture the pack lacks is painted as without one, and the first such picture is
// named in one warning (unless the pack holds only some pictures on purpose).
//
//   ArtLibrary art;
//   const Sprite* panel = art.Draw("Panel", {300, 120}, [](Painter& _p) {
//     _p.Fill(Shape::RoundedRect({4, 4, 292, 112}, 18), Paint::Vertical(4, 116, dark, light));
//   });
//   image->m_Sprite = art.Mark(MarkKind::Coin, 64);

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/art/Marks.h"
#include "content/art/PicturePack.h"
#include "platform/render/Sprite.h"

namespace df {

class ArtLibrary {
 public:
  explicit ArtLibrary(float _resolution = 2.0f);
  ArtLibrary(const ArtLibrary&) = delete;
  ArtLibrary& operator=(const ArtLibrary&) = delete;

  /// Libraries made from now on read their pictures from _pack (nullptr: none); the program sets
  /// the game's pack once at start-up, before the scene is built.
  static void UsePackForNewLibraries(std::shared_ptr<const PicturePack> _pack);
  /// Pictures named from now on are read from _pack where it holds them (nullptr: all painted).
  void UsePack(std::shared_ptr<const PicturePack> _pack) { m_Pack = std::move(_pack); }
  const PicturePack* Pack() const { return m_Pack.get(); }
  /// Pictures named so far that are read from the pack.
  int FromPack() const { return m_FromPack; }

  /// Pixels per layout unit of every picture painted from now on.
  float Resolution() const { return m_Resolution; }

  /// A picture of _size layout units painted by _paint (which gets a painter over the whole
  /// picture, in layout units), kept under _name. _paint is kept and runs when the pixels are
  /// first needed (and again if a device let them go), so it must own what it reads: capture by
  /// value, never locals by reference. A name drawn before answers its first picture.
  /// _resolution overrides the library's (large soft backdrops need fewer pixels).
  const Sprite* Draw(const std::string& _name, Vector2 _size, std::function<void(Painter&)> _paint,
                     float _resolution = 0.0f);
  /// Paints every picture not painted yet (for tools that want all of them at once).
  void PaintAll();
  /// A square picture of one mark, _size units wide (named after the kind, size and colour).
  const Sprite* Mark(MarkKind _kind, float _size, Color _color = Color::White());
  /// The picture of that name, or nullptr.
  const Sprite* Find(const std::string& _name) const;
  int Count() const { return static_cast<int>(m_Sprites.size()); }
  /// Every picture named so far, in the order it was first named.
  const std::vector<std::unique_ptr<Sprite>>& Pictures() const { return m_Sprites; }

 private:
  float m_Resolution;
  std::shared_ptr<const PicturePack> m_Pack;
  int m_FromPack = 0;
  bool m_WarnedMissing = false;
  std::vector<std::unique_ptr<Sprite>> m_Sprites;
  std::unordered_map<std::string, const Sprite*> m_ByName;
};

}  // namespace df
