#pragma once
// Frames of a test's scene drawn headless through SDL's software renderer into a PNG and read
// back, for tests that check what is drawn where. Only the shot's frame is drawn: the frames
// between shots run undrawn, as in the other tests. The pictures are removed once read, unless
// DARKFLOCK_SHOT_DIR names a folder to keep them in for a look.
//
// Only for test programs that link platform_sdl.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/backends/headless/HeadlessApp.h"
#include "platform/backends/sdl/SdlImage.h"
#include "platform/backends/sdl/SdlRenderDevice.h"

namespace df::test {

class OffscreenShot {
 public:
  /// Shots of _app at _width x _height pixels, in files named "darkflock-<_prefix>-<name>-<pid>.png".
  OffscreenShot(HeadlessApp& _app, std::string _prefix, int _width = 540, int _height = 960)
      : m_App(_app), m_Prefix(std::move(_prefix)), m_Width(_width), m_Height(_height) {}
  OffscreenShot(const OffscreenShot&) = delete;
  OffscreenShot& operator=(const OffscreenShot&) = delete;
  ~OffscreenShot() { m_App.AttachRenderDevice(nullptr); }

  /// The file of the shot _name.
  std::filesystem::path File(const std::string& _name) const {
    const char* dir = std::getenv("DARKFLOCK_SHOT_DIR");
    return (dir != nullptr ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) /
           ("darkflock-" + m_Prefix + "-" + _name + "-" + std::to_string(::getpid()) + ".png");
  }

  /// Draws one frame into the shot _name and reads it back; null (and a test failure) when the
  /// device, the drawing, the saving or the reading fails.
  std::shared_ptr<Texture> Shoot(const std::string& _name) {
    std::string error;
    if (!m_Device) m_Device = SdlRenderDevice::CreateOffscreen(m_Width, m_Height, error);
    EXPECT_TRUE(m_Device) << error;
    if (!m_Device) return nullptr;
    m_App.AttachRenderDevice(m_Device.get());
    m_App.Step();
    m_App.AttachRenderDevice(nullptr);
    EXPECT_EQ(m_Device->Error(), "");
    const std::filesystem::path file = File(_name);
    EXPECT_TRUE(m_Device->SavePng(file, error)) << error;
    std::shared_ptr<Texture> shot = LoadPng(file, error);
    EXPECT_TRUE(shot) << error;
    if (std::getenv("DARKFLOCK_SHOT_DIR") == nullptr) {
      std::error_code ec;
      std::filesystem::remove(file, ec);
    }
    return shot;
  }

 private:
  HeadlessApp& m_App;
  std::string m_Prefix;
  int m_Width;
  int m_Height;
  std::unique_ptr<SdlRenderDevice> m_Device;
};

/// Pixels of a rectangle (y down) whose colours differ between two shots by more than
/// _threshold (the differences of red, green and blue added up).
inline int ChangedPixels(const Texture& _a, const Texture& _b, int _x0, int _y0, int _x1, int _y1, float _threshold) {
  int n = 0;
  for (int y = _y0; y < _y1; ++y) {
    for (int x = _x0; x < _x1; ++x) {
      const Color a = _a.GetPixel(x, y);
      const Color b = _b.GetPixel(x, y);
      n += std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > _threshold ? 1 : 0;
    }
  }
  return n;
}

}  // namespace df::test
