#pragma once
// SdlLibraries: holds SDL's video subsystem, SDL2_ttf and SDL2_image open while at least one
// holder lives (the window, an offscreen device, a PNG reader).

#include <string>

namespace df {

class SdlLibraries {
 public:
  /// Opens the libraries (the dummy video driver when _headless and video is not open yet).
  /// Ok() tells whether it worked; Error() says why not.
  explicit SdlLibraries(bool _headless);
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;

  bool Ok() const { return m_Ok; }
  const std::string& Error() const { return m_Error; }

 private:
  bool m_Ok = false;
  std::string m_Error;
};

}  // namespace df
