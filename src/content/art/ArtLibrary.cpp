#include "content/art/ArtLibrary.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/base/Log.h"

namespace df {

namespace {
std::shared_ptr<const PicturePack>& PackForNewLibraries() {
  static std::shared_ptr<const PicturePack> pack;
  return pack;
}
}  // namespace

ArtLibrary::ArtLibrary(float _resolution)
    : m_Resolution(std::max(0.25f, _resolution)), m_Pack(PackForNewLibraries()) {}

void ArtLibrary::UsePackForNewLibraries(std::shared_ptr<const PicturePack> _pack) {
  PackForNewLibraries() = std::move(_pack);
}

const Sprite* ArtLibrary::Draw(const std::string& _name, Vector2 _size, std::function<void(Painter&)> _paint,
                               float _resolution) {
  if (const Sprite* existing = Find(_name)) return existing;
  const float res = _resolution > 0.0f ? _resolution : m_Resolution;
  const int w = std::max(1, static_cast<int>(std::ceil(_size.x * res - 1e-3f)));
  const int h = std::max(1, static_cast<int>(std::ceil(_size.y * res - 1e-3f)));
  std::shared_ptr<Texture> texture;
  if (m_Pack != nullptr && m_Pack->Has(_name, w, h)) {
    // Cooked: the pack's bytes are the painting's. Read into the texture when its pixels are read
    // (a picture painted from it), uploaded in place where the pack is mapped.
    std::shared_ptr<const PicturePack> pack = m_Pack;
    texture = std::make_shared<Texture>(w, h, [pack, _name, paint = std::move(_paint), res](Texture& _texture) {
      std::vector<uint8_t>& px = _texture.MutablePixels();
      if (pack->Read(_name, _texture.Width(), _texture.Height(), px.data())) return;
      Painter painter(_texture, res);  // the file could not be read after all: paint
      if (paint) paint(painter);
      painter.Finish();
    });
    if (const uint8_t* mapped = m_Pack->Mapped(_name, w, h)) {
      texture->SetOutsidePixels(mapped, [pack, mapped, w, h] { pack->LetGo(mapped, w, h); });
    }
    ++m_FromPack;
  } else {
    if (m_Pack != nullptr && !m_Pack->Partial() && !m_WarnedMissing) {
      m_WarnedMissing = true;
      Log::Warning("The picture " + _name + " is not in the picture pack; it (and any other missing one) is painted");
    }
    texture = std::make_shared<Texture>(w, h, [paint = std::move(_paint), res](Texture& _texture) {
      Painter painter(_texture, res);
      if (paint) paint(painter);
      painter.Finish();
    });
  }
  auto sprite = std::make_unique<Sprite>(Sprite::Whole(std::move(texture), _name, _size));
  const Sprite* raw = sprite.get();
  m_Sprites.push_back(std::move(sprite));
  m_ByName.emplace(_name, raw);
  return raw;
}

const Sprite* ArtLibrary::Mark(MarkKind _kind, float _size, Color _color) {
  char name[96];
  // Channels are cut to bytes, so nearly equal colours can share one picture.
  std::snprintf(name, sizeof(name), "Mark%d@%g#%02x%02x%02x%02x", static_cast<int>(_kind), static_cast<double>(_size),
                static_cast<int>(Clamp01(_color.r) * 255), static_cast<int>(Clamp01(_color.g) * 255),
                static_cast<int>(Clamp01(_color.b) * 255), static_cast<int>(Clamp01(_color.a) * 255));
  return Draw(name, {_size, _size}, [=](Painter& _p) { Marks::Draw(_p, _kind, {0, 0, _size, _size}, _color); });
}

void ArtLibrary::PaintAll() {
  for (const std::unique_ptr<Sprite>& sprite : m_Sprites) (void)sprite->texture->Pixels();
}

const Sprite* ArtLibrary::Find(const std::string& _name) const {
  auto it = m_ByName.find(_name);
  return it != m_ByName.end() ? it->second : nullptr;
}

}  // namespace df
