#include "platform/backends/sdl/SdlRenderDevice.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/backends/sdl/ScreenshotPng.h"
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

bool Inside(const SDL_Rect& _inner, const SDL_Rect& _outer) {
  return _inner.x >= _outer.x && _inner.y >= _outer.y && _inner.x + _inner.w <= _outer.x + _outer.w &&
         _inner.y + _inner.h <= _outer.y + _outer.h;
}

SDL_Rect Intersection(const SDL_Rect& _a, const SDL_Rect& _b) {
  const int x0 = std::max(_a.x, _b.x), y0 = std::max(_a.y, _b.y);
  const int x1 = std::min(_a.x + _a.w, _b.x + _b.w), y1 = std::min(_a.y + _a.h, _b.y + _b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

/// The pixels a command may write, or more (never fewer): its clip, or for triangles the box of
/// their corners, a pixel wider on every side, inside the clip.
SDL_Rect Touched(const DrawList& _list, const DrawCommand& _c) {
  const SDL_Rect clip = ToSdl(_c.clip);
  if (_c.kind != DrawKind::Triangles || _c.vertexCount <= 0) return clip;
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (int i = 0; i < _c.vertexCount; ++i) {
    const Vector2 p = _list.vertices[static_cast<size_t>(_c.firstVertex + i)].position;
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  if (!(x0 > -1e7f && y0 > -1e7f && x1 < 1e7f && y1 < 1e7f)) return clip;  // far or not a number: the clip
  const int ix0 = static_cast<int>(std::floor(x0)) - 1, iy0 = static_cast<int>(std::floor(y0)) - 1;
  const int ix1 = static_cast<int>(std::ceil(x1)) + 1, iy1 = static_cast<int>(std::ceil(y1)) + 1;
  return Intersection({ix0, iy0, ix1 - ix0, iy1 - iy0}, clip);
}

/// The pixels a command surely paints over, whatever lay there before (empty when it cannot be
/// told): a clear's clip, or an upright rectangle of two triangles, opaque at every corner, in
/// plain colour or with a picture that is opaque throughout — a pixel inside its edges, inside
/// the clip. Reads the picture's pixels (painting it if need be): for commands that are drawn.
SDL_Rect Covered(const DrawList& _list, const DrawCommand& _c) {
  const SDL_Rect none{0, 0, 0, 0};
  const SDL_Rect clip = ToSdl(_c.clip);
  if (_c.kind == DrawKind::Clear) return clip;
  if (_c.kind != DrawKind::Triangles || _c.vertexCount != 4 || _c.indexCount != 6) return none;
  const DrawVertex* v = &_list.vertices[static_cast<size_t>(_c.firstVertex)];
  float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
  for (int i = 0; i < 4; ++i) {
    if (ToByte(v[i].color.a) != 255) return none;
    x0 = std::min(x0, v[i].position.x);
    x1 = std::max(x1, v[i].position.x);
    y0 = std::min(y0, v[i].position.y);
    y1 = std::max(y1, v[i].position.y);
  }
  if (!(x1 - x0 > 2.0f && y1 - y0 > 2.0f && x1 - x0 < 1e7f && y1 - y0 < 1e7f)) return none;
  // The four corners, one each; a corner's number has bit 0 for the right edge, bit 1 for the bottom.
  int seen = 0, cornerOf[4];
  for (int i = 0; i < 4; ++i) {
    const bool left = v[i].position.x == x0, right = v[i].position.x == x1;
    const bool top = v[i].position.y == y0, bottom = v[i].position.y == y1;
    if (!(left || right) || !(top || bottom)) return none;
    cornerOf[i] = (right ? 1 : 0) | (bottom ? 2 : 0);
    seen |= 1 << cornerOf[i];
  }
  if (seen != 0xf) return none;
  // Two triangles of three corners each that share a diagonal cover the rectangle.
  const int* t = &_list.indices[static_cast<size_t>(_c.firstIndex)];
  int first = 0, second = 0;
  for (int i = 0; i < 6; ++i) {
    if (t[i] < 0 || t[i] > 3) return none;
    (i < 3 ? first : second) |= 1 << cornerOf[t[i]];
  }
  const auto three = [](int _m) { return _m == 0x7 || _m == 0xb || _m == 0xd || _m == 0xe; };
  const int shared = first & second;
  if (!three(first) || !three(second) || (shared != 0x9 && shared != 0x6)) return none;
  if (_c.texture != nullptr && !_c.texture->Opaque()) return none;
  const int ix0 = static_cast<int>(std::floor(x0)) + 1, iy0 = static_cast<int>(std::floor(y0)) + 1;
  const int ix1 = static_cast<int>(std::ceil(x1)) - 1, iy1 = static_cast<int>(std::ceil(y1)) - 1;
  return Intersection({ix0, iy0, ix1 - ix0, iy1 - iy0}, clip);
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
  bool software = false;    ///< SDL's software renderer (it copies an opaque picture much faster unblended)
  std::unordered_map<uint64_t, TextureEntry> textures;
  std::unordered_map<std::string, LabelEntry> labels;
  std::map<std::pair<int, int>, TTF_Font*> fonts;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  const Texture* batchTexture = nullptr;
  bool batchOpaque = false;  ///< every vertex of the batch is opaque (its picture may be too)
  std::vector<char> hidden;  ///< the commands of the frame being submitted that nothing shows
  std::vector<SDL_Rect> covers;
  std::vector<const Texture*> toPaint;  ///< new pictures of the frame being submitted
  SDL_Rect batchClip{};
  SDL_Rect currentClip{-1, -1, -1, -1};

  Impl(SdlRenderDevice& _self, SDL_Renderer* _renderer, bool _present)
      : self(_self), renderer(_renderer), present(_present) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
      splitLarge = true;
      software = true;
    }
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
    // An opaque picture drawn opaque gives the same pixels blended or not; unblended, SDL's
    // software renderer copies it instead of blending each pixel. (Read before the upload lets
    // the picture's pixels go.)
    const bool unblended = software && batchTexture != nullptr && batchOpaque && batchTexture->Opaque();
    SDL_Texture* tex = batchTexture != nullptr ? Upload(*batchTexture) : nullptr;
    if (tex != nullptr && software) {
      SDL_SetTextureBlendMode(tex, unblended ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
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
      batchOpaque = true;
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
      batchOpaque = batchOpaque && ToByte(v.color.a) == 255;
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
  // What an opaque rectangle drawn later hides entirely is not drawn (nor its picture painted):
  // the frame's pixels are the same. From the last command back, each is looked up in the
  // rectangles of those drawn after it.
  constexpr size_t kMostCovers = 16;
  const size_t count = _list.commands.size();
  d.hidden.assign(count, 0);
  d.covers.clear();
  for (size_t i = count; i-- > 0;) {
    const DrawCommand& c = _list.commands[i];
    const SDL_Rect touched = Touched(_list, c);
    bool hidden = touched.w <= 0 || touched.h <= 0;
    for (size_t k = 0; !hidden && k < d.covers.size(); ++k) hidden = Inside(touched, d.covers[k]);
    d.hidden[i] = hidden ? 1 : 0;
    if (hidden || d.covers.size() >= kMostCovers) continue;
    const SDL_Rect covered = Covered(_list, c);
    if (covered.w > 0 && covered.h > 0) d.covers.push_back(covered);
  }
  // Pictures shown for the first time (the first frame shows dozens) are painted side by side
  // before they are uploaded one by one.
  d.toPaint.clear();
  for (size_t i = 0; i < count; ++i) {
    const DrawCommand& c = _list.commands[i];
    if (!d.hidden[i] && c.kind == DrawKind::Triangles && c.texture != nullptr && c.texture->NeedsPainting() &&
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
  for (size_t i = 0; i < count; ++i) {
    if (d.hidden[i]) continue;
    const DrawCommand& c = _list.commands[i];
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
#ifdef __EMSCRIPTEN__
  // The browser build writes no PNG files: screenshots are taken by the desktop build.
  _error = "cannot write " + _file.string() + ": the browser build writes no PNG files";
  return false;
#else
  const int w = Width(), h = Height();
  Impl& d = *m_Impl;
  if (d.surface != nullptr) {
    // Offscreen: the frame is the device's own surface, written as it is once drawn.
    SDL_RenderFlush(d.renderer);
    return WriteOpaquePng(_file, static_cast<const uint8_t*>(d.surface->pixels), w, h, d.surface->pitch, _error);
  }
  std::vector<uint8_t> frame(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  const SDL_Rect area{0, 0, w, h};
  if (SDL_RenderReadPixels(d.renderer, &area, SDL_PIXELFORMAT_RGBA32, frame.data(), w * 4) != 0) {
    _error = std::string("cannot read the frame: ") + SDL_GetError();
    return false;
  }
  // The frame is written opaque: a PNG viewer should not show the letterbox as transparent.
  return WriteOpaquePng(_file, frame.data(), w, h, w * 4, _error);
#endif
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
