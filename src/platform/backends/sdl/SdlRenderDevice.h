#pragma once
// SdlRenderDevice: draws the frames with an SDL renderer — triangles through SDL_RenderGeometry,
// labels through SDL2_ttf in DejaVu Sans. Textures are uploaded on first use and again when
// their version changes; a label is rasterised once and reused while its text, size and layout
// stay the same. Pictures and labels not drawn for a few seconds are released.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Window;

namespace df {

class SdlRenderDevice : public RenderDevice {
 public:
  /// Draws with _renderer; with _present each frame is shown on the window at EndFrame. The
  /// renderer is not owned.
  SdlRenderDevice(SDL_Renderer* _renderer, bool _present);
  ~SdlRenderDevice() override;

  /// A device drawing into an offscreen image of _width × _height pixels with SDL's software
  /// renderer (no window); nullptr with the reason in _error when SDL fails.
  static std::unique_ptr<SdlRenderDevice> CreateOffscreen(int _width, int _height, std::string& _error);

  int Width() const override;
  int Height() const override;
  void BeginFrame(Color _background) override;
  void Submit(const DrawList& _list) override;
  void EndFrame() override;
  bool SavePng(const std::filesystem::path& _file, std::string& _error) override;

  /// Texture uploads so far (first uses and version changes).
  int UploadCount() const;
  /// Bytes of the pictures and labels it holds now (4 a pixel).
  long long HeldTextureBytes() const;
  /// Labels rasterised so far (cache misses).
  int TextRasterCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace df
