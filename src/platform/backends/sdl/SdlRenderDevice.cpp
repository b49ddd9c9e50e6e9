#include "platform/backends/sdl/SdlRenderDevice.h"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <SDL_image.h>
#endif
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/backends/sdl/SdlLibraries.h"
#include "platform/backends/sdl/SdlTextLayout.h"
#include "platform/base/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"

namespace df {

namespace {

/// Frames a picture or label may go undrawn before its device copy is released.
constexpr uint64_t kKeepFrames = 300;

Uint8 ToByte(float _v) { return static_cast<Uint8>(Clamp01(_v) * 255.0f + 0.5f); }

SDL_Rect ToSdl(const Rect& _r) {
  const int x0 = static_cast<int>(std::floor(_r.x + 1e-3f)), y0 = static_cast<int>(std::floor(_r.y + 1e-3f));
  const int x1 = static_cast<int>(std::ceil(_r.x + _r.width - 1e-3f));
  const int y1 = static_cast<int>(std::ceil(_r.y + _r.height - 1e-3f));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

struct SdlRenderDevice::Impl {
  // Device copies of pictures (by texture id) and of rasterised labels (by text and layout).
  struct TextureEntry {
    SDL_Texture* texture = nullptr;
    uint32_t version = 0;
    int width = 0;
    int height = 0;
    uint64_t lastFrame = 0;
  };
  struct LabelEntry {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    uint64_t lastFrame = 0;
  };

  SdlRenderDevice& self;
  SDL_Renderer* renderer;
  bool present;
  // An offscreen device owns its renderer and surface.
  bool owned = false;
  int width = 0;  ///< offscreen: the image's size (the surface has a spare row and column)
  int height = 0;
  SDL_Surface* surface = nullptr;
  std::unique_ptr<SdlLibraries> libraries;

  uint64_t frame = 0;
  int uploads = 0;
  int rasters = 0;
  bool fontFailed = false;
  bool splitLarge = false;  ///< the software renderer: cut large textured triangles
  std::unordered_map<uint64_t, TextureEntry> textures;
  std::unordered_map<std::string, LabelEntry> labels;
  std::map<std::pair<int, int>, TTF_Font*> fonts;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  const Texture* batchTexture = nullptr;
  std::vector<const Texture*> toPaint;  ///< new pictures of the frame being submitted
  SDL_Rect batchClip{};
  SDL_Rect currentClip{-1, -1, -1, -1};

  Impl(SdlRenderDevice& _self, SDL_Renderer* _renderer, bool _present)
      : self(_self), renderer(_renderer), present(_present) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) splitLarge = true;
  }

  ~Impl() {
    for (auto& [id, e] : textures) SDL_DestroyTexture(e.texture);
    for (auto& [key, e] : labels) SDL_DestroyTexture(e.texture);
    for (auto& [key, f] : fonts) TTF_CloseFont(f);
    if (owned) {
      SDL_DestroyRenderer(renderer);
      SDL_FreeSurface(surface);
    }
  }

  void SetClip(const SDL_Rect& _clip) {
    if (_clip.x == currentClip.x && _clip.y == currentClip.y && _clip.w == currentClip.w && _clip.h == currentClip.h) {
      return;
    }
    currentClip = _clip;
    SDL_RenderSetClipRect(renderer, &_clip);
  }

  SDL_Texture* Upload(const Texture& _t) {
    TextureEntry& e = textures[_t.Id()];
    e.lastFrame = frame;
    if (e.texture != nullptr && e.version == _t.Version()) return e.texture;
    if (e.texture != nullptr && (e.width != _t.Width() || e.height != _t.Height())) {
      SDL_DestroyTexture(e.texture);
      e.texture = nullptr;
    }
    if (e.texture == nullptr) {
      e.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, _t.Width(), _t.Height());
      if (e.texture == nullptr) {
        self.SetError(std::string("cannot create a texture: ") + SDL_GetError());
        textures.erase(_t.Id());
        return nullptr;
      }
      SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
      e.width = _t.Width();
      e.height = _t.Height();
    }
    SDL_UpdateTexture(e.texture, nullptr, _t.UploadBytes(), _t.Width() * 4);
    e.version = _t.Version();
    ++uploads;
    // The device holds the picture now; a painted one is painted (or read from the pack) again
    // if it is ever evicted.
    _t.ReleasePixels();
    return e.texture;
  }

  void FlushBatch() {
    if (indices.empty()) return;
    SDL_Texture* tex = batchTexture != nullptr ? Upload(*batchTexture) : nullptr;
    if (batchTexture == nullptr || tex != nullptr) {
      SetClip(batchClip);
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      if (SDL_RenderGeometry(renderer, tex, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                             static_cast<int>(indices.size())) != 0) {
        self.SetError(std::string("SDL_RenderGeometry failed: ") + SDL_GetError());
      }
    }
    vertices.clear();
    indices.clear();
  }

  void AddTriangles(const DrawList& _list, const DrawCommand& _c) {
    const SDL_Rect clip = ToSdl(_c.clip);
    if (clip.w <= 0 || clip.h <= 0) return;
    const bool same = _c.texture == batchTexture && clip.x == batchClip.x && clip.y == batchClip.y &&
                      clip.w == batchClip.w && clip.h == batchClip.h;
    if (!same) {
      FlushBatch();
      batchTexture = _c.texture;
      batchClip = clip;
    }
    const int base = static_cast<int>(vertices.size());
    // Texture coordinates stay half a texel inside the picture: sampling never reads past it.
    float insetU = 0.0f, insetV = 0.0f;
    if (_c.texture != nullptr) {
      insetU = 0.5f / static_cast<float>(_c.texture->Width());
      insetV = 0.5f / static_cast<float>(_c.texture->Height());
    }
    for (int i = 0; i < _c.vertexCount; ++i) {
      const DrawVertex& v = _list.vertices[static_cast<size_t>(_c.firstVertex + i)];
      vertices.push_back({{v.position.x, v.position.y},
                          {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                          {Clamp(v.uv.x, insetU, 1.0f - insetU), Clamp(v.uv.y, insetV, 1.0f - insetV)}});
    }
    for (int i = 0; i + 2 < _c.indexCount; i += 3) {
      const int* t = &_list.indices[static_cast<size_t>(_c.firstIndex + i)];
      if (splitLarge && _c.texture != nullptr) {
        Split(base + t[0], base + t[1], base + t[2]);
      } else {
        indices.insert(indices.end(), {base + t[0], base + t[1], base + t[2]});
      }
    }
  }

  /// SDL's software renderer overflows on large textured triangles (it crashes once a triangle
  /// spans a few hundred pixels of a big texture), so they are cut into small ones. The
  /// mapping is affine, so midpoints interpolate exactly.
  void Split(int _a, int _b, int _c) {
    constexpr float kMaxEdge = 192.0f;
    auto len2 = [this](int _i, int _j) {
      const float dx = vertices[static_cast<size_t>(_i)].position.x - vertices[static_cast<size_t>(_j)].position.x;
      const float dy = vertices[static_cast<size_t>(_i)].position.y - vertices[static_cast<size_t>(_j)].position.y;
      return dx * dx + dy * dy;
    };
    const float ab = len2(_a, _b), bc = len2(_b, _c), ca = len2(_c, _a);
    const float longest = std::max(ab, std::max(bc, ca));
    if (longest <= kMaxEdge * kMaxEdge) {
      indices.insert(indices.end(), {_a, _b, _c});
      return;
    }
    // Rotate so that the longest edge is a–b (ties keep a–b), then cut it at its middle.
    if (ab < longest) {
      if (bc == longest) {
        Split(_b, _c, _a);
      } else {
        Split(_c, _a, _b);
      }
      return;
    }
    const SDL_Vertex& va = vertices[static_cast<size_t>(_a)];
    const SDL_Vertex& vb = vertices[static_cast<size_t>(_b)];
    SDL_Vertex m;
    m.position = {(va.position.x + vb.position.x) * 0.5f, (va.position.y + vb.position.y) * 0.5f};
    m.color = {static_cast<Uint8>((va.color.r + vb.color.r) / 2), static_cast<Uint8>((va.color.g + vb.color.g) / 2),
               static_cast<Uint8>((va.color.b + vb.color.b) / 2), static_cast<Uint8>((va.color.a + vb.color.a) / 2)};
    m.tex_coord = {(va.tex_coord.x + vb.tex_coord.x) * 0.5f, (va.tex_coord.y + vb.tex_coord.y) * 0.5f};
    const int mid = static_cast<int>(vertices.size());
    vertices.push_back(m);
    Split(_a, mid, _c);
    Split(mid, _b, _c);
  }

  void Clear(const DrawCommand& _c) {
    FlushBatch();
    const SDL_Rect clip = ToSdl(_c.clip);
    if (clip.w <= 0 || clip.h <= 0) return;
    SetClip(clip);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, ToByte(_c.color.r), ToByte(_c.color.g), ToByte(_c.color.b), ToByte(_c.color.a));
    SDL_RenderFillRect(renderer, &clip);
  }

  // --- text ---------------------------------------------------------------------------------

  TTF_Font* Font(FontStyle _style, int _px) {
    const auto key = std::make_pair(static_cast<int>(_style), _px);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(_style == FontStyle::Bold ? kSdlFontBold : kSdlFontRegular, _px);
    if (f == nullptr) {
      if (!fontFailed) {
        fontFailed = true;
        Log::Warning(std::string("Cannot open the DejaVu Sans font; labels are not drawn: ") + TTF_GetError());
      }
      self.SetError(std::string("cannot open the font: ") + TTF_GetError());
      return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts[key] = f;
    return f;
  }

  static int Column(TextAnchor _a) { return static_cast<int>(_a) % 3; }
  static int Row(TextAnchor _a) { return static_cast<int>(_a) / 3; }

  LabelEntry* Label(const DrawText& _t) {
    const int boxW = static_cast<int>(std::lround(_t.size.x));
    const int boxH = static_cast<int>(std::lround(_t.size.y));
    const int px = std::max(1, static_cast<int>(std::lround(_t.fontPixels)));
    const int minPx = std::max(1, static_cast<int>(std::lround(_t.minFontPixels)));
    std::string key = std::to_string(static_cast<int>(_t.style)) + '|' + std::to_string(px) + '|' +
                      std::to_string(_t.wrap ? boxW : 0) + '|' + std::to_string(_t.bestFit ? boxH : 0) + '|' +
                      std::to_string(_t.bestFit ? boxW : 0) + '|' + std::to_string(minPx) + '|' +
                      std::to_string(static_cast<int>(_t.lineSpacing * 100)) + '|' +
                      std::to_string(Column(_t.alignment)) + '|' + _t.text;
    if (auto it = labels.find(key); it != labels.end()) {
      it->second.lastFrame = frame;
      return &it->second;
    }
    SdlTextBlock laid;
    if (!SdlLayoutText(_t, [this](FontStyle _style, int _px) { return Font(_style, _px); }, laid)) return nullptr;
    TTF_Font* font = laid.font;
    const std::vector<std::string>& lines = laid.lines;
    const int lineSkip = laid.lineSkip, blockW = laid.width, blockH = laid.height;
    if (blockW <= 0 || blockH <= 0) return nullptr;
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, blockW, blockH, 32, SDL_PIXELFORMAT_RGBA32);
    if (block == nullptr) {
      self.SetError(std::string("cannot make a label surface: ") + SDL_GetError());
      return nullptr;
    }
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
    const int column = Column(_t.alignment);
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].empty()) continue;
      SDL_Surface* line = TTF_RenderUTF8_Blended(font, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
      if (line == nullptr) continue;
      SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
      SDL_Rect at{0, static_cast<int>(i) * lineSkip, line->w, line->h};
      if (column == 1) at.x = (blockW - line->w) / 2;
      if (column == 2) at.x = blockW - line->w;
      SDL_BlitSurface(line, nullptr, block, &at);
      SDL_FreeSurface(line);
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, block);
    SDL_FreeSurface(block);
    if (tex == nullptr) {
      self.SetError(std::string("cannot make a label texture: ") + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    ++rasters;
    LabelEntry& e = labels[key];
    e = {tex, blockW, blockH, frame};
    return &e;
  }

  void DrawLabel(const DrawText& _t, const DrawCommand& _c) {
    FlushBatch();
    const SDL_Rect clip = ToSdl(_c.clip);
    if (clip.w <= 0 || clip.h <= 0 || _t.size.x <= 0.0f || _t.size.y <= 0.0f) return;
    const LabelEntry* e = Label(_t);
    if (e == nullptr) return;
    const float bw = static_cast<float>(e->width), bh = static_cast<float>(e->height);
    const int column = Column(_t.alignment), row = Row(_t.alignment);
    const float ox = column == 0 ? 0.0f : column == 1 ? (_t.size.x - bw) * 0.5f : _t.size.x - bw;
    const float oy = row == 0 ? 0.0f : row == 1 ? (_t.size.y - bh) * 0.5f : _t.size.y - bh;
    // Box point (x right, y down from the upper-left corner) → target pixel.
    const Vector2 ul = _t.corners[1];
    const Vector2 ex = (_t.corners[2] - ul) / _t.size.x, ey = (_t.corners[0] - ul) / _t.size.y;
    auto at = [&](float _x, float _y) {
      const Vector2 p = ul + ex * _x + ey * _y;
      return SDL_FPoint{p.x, p.y};
    };
    const SDL_Color col{ToByte(_t.color.r), ToByte(_t.color.g), ToByte(_t.color.b), ToByte(_t.color.a)};
    // Whole pixels keep the glyphs sharp when the label is not turned or scaled.
    const float x0 = std::round(ox), y0 = std::round(oy);
    const SDL_Vertex v[4] = {{at(x0, y0), col, {0, 0}},
                             {at(x0 + bw, y0), col, {1, 0}},
                             {at(x0 + bw, y0 + bh), col, {1, 1}},
                             {at(x0, y0 + bh), col, {0, 1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SetClip(clip);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    if (SDL_RenderGeometry(renderer, e->texture, v, 4, idx, 6) != 0) {
      self.SetError(std::string("SDL_RenderGeometry failed: ") + SDL_GetError());
    }
  }

  void Evict() {
    if (frame % 60 != 0) return;
    for (auto it = textures.begin(); it != textures.end();) {
      if (frame - it->second.lastFrame > kKeepFrames) {
        SDL_DestroyTexture(it->second.texture);
        it = textures.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = labels.begin(); it != labels.end();) {
      if (frame - it->second.lastFrame > kKeepFrames) {
        SDL_DestroyTexture(it->second.texture);
        it = labels.erase(it);
      } else {
        ++it;
      }
    }
  }
};

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* _renderer, bool _present)
    : m_Impl(std::make_unique<Impl>(*this, _renderer, _present)) {}

SdlRenderDevice::~SdlRenderDevice() = default;

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateOffscreen(int _width, int _height, std::string& _error) {
  auto libs = std::make_unique<SdlLibraries>(true);
  if (!libs->Ok()) {
    _error = libs->Error();
    return nullptr;
  }
  // A spare row and column: SDL's software triangles may touch the pixel just past their edge,
  // which for a picture covering the whole target is past the image.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, _width) + 1, std::max(1, _height) + 1, 32,
                                                        SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    _error = std::string("cannot make an offscreen image: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) {
    _error = std::string("cannot make the software renderer: ") + SDL_GetError();
    SDL_FreeSurface(surface);
    return nullptr;
  }
  auto device = std::make_unique<SdlRenderDevice>(renderer, false);
  device->m_Impl->owned = true;
  device->m_Impl->width = std::max(1, _width);
  device->m_Impl->height = std::max(1, _height);
  device->m_Impl->surface = surface;
  device->m_Impl->libraries = std::move(libs);
  return device;
}

int SdlRenderDevice::Width() const {
  if (m_Impl->width > 0) return m_Impl->width;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(m_Impl->renderer, &w, &h);
  return w;
}

int SdlRenderDevice::Height() const {
  if (m_Impl->height > 0) return m_Impl->height;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(m_Impl->renderer, &w, &h);
  return h;
}

void SdlRenderDevice::BeginFrame(Color _background) {
  ClearError();
  Impl& d = *m_Impl;
  ++d.frame;
  d.currentClip = {-1, -1, -1, -1};
  SDL_RenderSetClipRect(d.renderer, nullptr);
  SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(d.renderer, ToByte(_background.r), ToByte(_background.g), ToByte(_background.b), 255);
  SDL_RenderClear(d.renderer);
}

void SdlRenderDevice::Submit(const DrawList& _list) {
  Impl& d = *m_Impl;
  // Pictures shown for the first time (the first frame shows dozens) are painted side by side
  // before they are uploaded one by one.
  d.toPaint.clear();
  for (const DrawCommand& c : _list.commands) {
    if (c.kind == DrawKind::Triangles && c.texture != nullptr && c.texture->NeedsPainting() &&
        std::find(d.toPaint.begin(), d.toPaint.end(), c.texture) == d.toPaint.end()) {
      auto known = d.textures.find(c.texture->Id());
      if (known == d.textures.end() || known->second.texture == nullptr || known->second.version != c.texture->Version()) {
        d.toPaint.push_back(c.texture);
      }
    }
  }
  if (d.toPaint.size() > 1) PaintTextures(d.toPaint);
  d.batchTexture = nullptr;
  d.batchClip = {};
  // Labels of a fit group take one size: a copy of the labels with the sizes shared, only when
  // some label has a group.
  const std::vector<DrawText>* texts = &_list.texts;
  std::vector<DrawText> shared;
  if (std::any_of(_list.texts.begin(), _list.texts.end(), [](const DrawText& _t) { return _t.fitGroup != 0; })) {
    shared = _list.texts;
    ShareFitGroups(shared, [&d](const DrawText& _t) {
      SdlTextBlock laid;
      return SdlLayoutText(_t, [&d](FontStyle _style, int _px) { return d.Font(_style, _px); }, laid) ? laid.fontPixels
                                                                                                     : 1;
    });
    texts = &shared;
  }
  for (const DrawCommand& c : _list.commands) {
    switch (c.kind) {
      case DrawKind::Clear: d.Clear(c); break;
      case DrawKind::Triangles:
        d.AddTriangles(_list, c); break;
      case DrawKind::Text:
        if (c.textIndex >= 0 && c.textIndex < static_cast<int>(texts->size())) {
          d.DrawLabel((*texts)[static_cast<size_t>(c.textIndex)], c);
        }
        break;
    }
  }
  d.FlushBatch();
}

void SdlRenderDevice::EndFrame() {
  Impl& d = *m_Impl;
  SDL_RenderSetClipRect(d.renderer, nullptr);
  d.currentClip = {-1, -1, -1, -1};
  if (d.present) {
    SDL_RenderPresent(d.renderer);
  } else {
    SDL_RenderFlush(d.renderer);
  }
  d.Evict();
}

bool SdlRenderDevice::SavePng(const std::filesystem::path& _file, std::string& _error) {
  const int w = Width(), h = Height();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (shot == nullptr) {
    _error = std::string("cannot make the image: ") + SDL_GetError();
    return false;
  }
  const SDL_Rect area{0, 0, w, h};
  bool ok = SDL_RenderReadPixels(m_Impl->renderer, &area, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
  if (!ok) {
    _error = std::string("cannot read the frame: ") + SDL_GetError();
  } else {
    // The frame is opaque; a PNG viewer should not show the letterbox as transparent.
    auto* px = static_cast<Uint8*>(shot->pixels);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) px[y * shot->pitch + x * 4 + 3] = 255;
    }
#ifdef __EMSCRIPTEN__
    // The browser build has no SDL2_image: screenshots are taken by the desktop build.
    ok = false;
    _error = "cannot write " + _file.string() + ": the browser build writes no PNG files";
#else
    ok = IMG_SavePNG(shot, _file.string().c_str()) == 0;
    if (!ok) _error = std::string("cannot write ") + _file.string() + ": " + IMG_GetError();
#endif
  }
  SDL_FreeSurface(shot);
  return ok;
}

int SdlRenderDevice::UploadCount() const { return m_Impl->uploads; }

long long SdlRenderDevice::HeldTextureBytes() const {
  long long bytes = 0;
  for (const auto& [id, e] : m_Impl->textures) bytes += 4LL * e.width * e.height;
  for (const auto& [key, e] : m_Impl->labels) bytes += 4LL * e.width * e.height;
  return bytes;
}
int SdlRenderDevice::TextRasterCount() const { return m_Impl->rasters; }

}  // namespace df
