#include "platform/render/Sprite.h"

#include <atomic>

namespace df {

namespace {
uint64_t NextTextureId() {
  static std::atomic<uint64_t> next{0};
  return ++next;
}
uint8_t ToByte(float _v) { return static_cast<uint8_t>(Clamp01(_v) * 255.0f + 0.5f); }
}  // namespace

Texture::Texture(int _width, int _height)
    : m_Width(std::max(1, _width)),
      m_Height(std::max(1, _height)),
      m_Pixels(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height) * 4, 0),
      m_Id(NextTextureId()) {}

Color Texture::GetPixel(int _x, int _y) const {
  if (_x < 0 || _y < 0 || _x >= m_Width || _y >= m_Height) return Color::Clear();
  const size_t i = (static_cast<size_t>(_y) * static_cast<size_t>(m_Width) + static_cast<size_t>(_x)) * 4;
  return Color::Bytes(m_Pixels[i], m_Pixels[i + 1], m_Pixels[i + 2], m_Pixels[i + 3]);
}

void Texture::SetPixel(int _x, int _y, Color _c) {
  if (_x < 0 || _y < 0 || _x >= m_Width || _y >= m_Height) return;
  const size_t i = (static_cast<size_t>(_y) * static_cast<size_t>(m_Width) + static_cast<size_t>(_x)) * 4;
  m_Pixels[i] = ToByte(_c.r);
  m_Pixels[i + 1] = ToByte(_c.g);
  m_Pixels[i + 2] = ToByte(_c.b);
  m_Pixels[i + 3] = ToByte(_c.a);
}

Sprite Sprite::Whole(std::shared_ptr<Texture> _texture, std::string _name, Vector2 _nativeSize) {
  Sprite s;
  const float w = static_cast<float>(_texture->Width());
  const float h = static_cast<float>(_texture->Height());
  s.region = {0, 0, w, h};
  s.nativeSize = (_nativeSize.x > 0 && _nativeSize.y > 0) ? _nativeSize : Vector2{w, h};
  s.texture = std::move(_texture);
  s.name = std::move(_name);
  return s;
}

}  // namespace df
