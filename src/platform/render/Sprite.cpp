#include "platform/render/Sprite.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace df {

namespace {
uint64_t NextTextureId() {
  static std::atomic<uint64_t> next{0};
  return ++next;
}
// Clamping first keeps the cast in range, and the added half rounds to nearest: 0.5 gives 127.5 +
// 0.5 = 128.
uint8_t ToByte(float _v) { return static_cast<uint8_t>(Clamp01(_v) * 255.0f + 0.5f); }
}  // namespace

Texture::Texture(int _width, int _height)
    : m_Width(std::max(1, _width)),
      m_Height(std::max(1, _height)),
      m_Pixels(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height) * 4, 0),
      m_Id(NextTextureId()) {}

Texture::Texture(int _width, int _height, std::function<void(Texture&)> _paint)
    : m_Width(std::max(1, _width)), m_Height(std::max(1, _height)), m_Id(NextTextureId()), m_Paint(std::move(_paint)) {
  // m_Held starts true, so only a texture with a painting may skip the allocation; an empty
  // function leaves a plain transparent texture.
  if (m_Paint) {
    m_Held.store(false, std::memory_order_release);
  } else {
    m_Pixels.assign(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height) * 4, 0);
  }
}

void Texture::Make() const {
  std::lock_guard<std::recursive_mutex> lock(m_Making);
  // Checked again under the lock, as another thread may have painted meanwhile; m_InPaint keeps
  // the painting's own reads from starting it anew.
  if (m_Held.load(std::memory_order_relaxed) || m_InPaint) return;
  m_InPaint = true;
  m_Pixels.assign(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height) * 4, 0);
  // The painting gives the pixels the texture always had: its version (and so the device's copy)
  // stays as it was.
  const uint32_t version = m_Version;
  m_Paint(*const_cast<Texture*>(this));
  m_Version = version;
  m_InPaint = false;
  // Set last, so a thread that sees true without taking the lock also sees the finished pixels.
  m_Held.store(true, std::memory_order_release);
}

std::vector<uint8_t>& Texture::MutablePixels() {
  if (!m_Held.load(std::memory_order_acquire)) Make();
  std::lock_guard<std::recursive_mutex> lock(m_Making);
  if (!m_InPaint) {
    m_Paint = nullptr;
    m_Outside = nullptr;
  }
  return m_Pixels;
}

void Texture::ReleasePixels() const {
  std::lock_guard<std::recursive_mutex> lock(m_Making);
  if (!m_Paint || m_InPaint) return;
  if (m_Outside != nullptr && m_LetGoOutside) m_LetGoOutside();
  if (!m_Held.load(std::memory_order_relaxed)) return;
  m_Held.store(false, std::memory_order_release);
  std::vector<uint8_t>().swap(m_Pixels);
}

void Texture::SetOutsidePixels(const uint8_t* _pixels, std::function<void()> _letGo) {
  m_Outside = _pixels;
  m_LetGoOutside = std::move(_letGo);
}

const uint8_t* Texture::UploadBytes() const {
  if (m_Outside != nullptr && !m_Held.load(std::memory_order_acquire)) return m_Outside;
  return Pixels().data();
}

Color Texture::GetPixel(int _x, int _y) const {
  if (_x < 0 || _y < 0 || _x >= m_Width || _y >= m_Height) return Color::Clear();
  const std::vector<uint8_t>& px = Pixels();
  const size_t i = (static_cast<size_t>(_y) * static_cast<size_t>(m_Width) + static_cast<size_t>(_x)) * 4;
  return Color::Bytes(px[i], px[i + 1], px[i + 2], px[i + 3]);
}

void Texture::SetPixel(int _x, int _y, Color _c) {
  if (_x < 0 || _y < 0 || _x >= m_Width || _y >= m_Height) return;
  std::vector<uint8_t>& px = MutablePixels();
  const size_t i = (static_cast<size_t>(_y) * static_cast<size_t>(m_Width) + static_cast<size_t>(_x)) * 4;
  px[i] = ToByte(_c.r);
  px[i + 1] = ToByte(_c.g);
  px[i + 2] = ToByte(_c.b);
  px[i + 3] = ToByte(_c.a);
}

void PaintTextures(const std::vector<const Texture*>& _textures) {
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < _textures.size(); i = next++) {
      if (_textures[i] != nullptr) (void)_textures[i]->Pixels();
    }
  };
  // A picture painted inside another waits on that one's lock, never on its own thread's.
  // The browser build has no threads: there every picture is painted on the frame's own thread.
#ifdef __EMSCRIPTEN__
  const size_t helpers = 0;
#else
  // With 8 hardware threads this gives min(7, 3) = 3; an unknown count, reported as 0, gives no
  // helpers and the caller does all the work.
  const size_t helpers = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()) - 1, 3);
#endif
  std::vector<std::thread> threads;
  for (size_t t = 0; t < helpers && t + 1 < _textures.size(); ++t) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
}

// _texture must not be null: its size is read before the pointer moves into the sprite.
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
