#pragma once
// RenderDevice: what a backend implements to show the frames: a target of some pixel size that
// takes a draw list per frame, and can write the last frame to a PNG file. The SDL backend has
// two: the window's and an offscreen one for headless screenshots.

#include <filesystem>
#include <string>

#include "platform/base/Math.h"

namespace df {

class DrawList;

class RenderDevice {
 public:
  RenderDevice() = default;
  virtual ~RenderDevice() = default;
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  /// Size of the target in pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  /// Starts a frame: the whole target becomes _background (what shows around the game area).
  virtual void BeginFrame(Color _background) = 0;
  /// Draws the list's commands in order.
  virtual void Submit(const DrawList& _list) = 0;
  /// Ends the frame (a window shows it).
  virtual void EndFrame() = 0;
  /// Writes the last frame drawn to a PNG file; false, with the reason in _error, when it fails.
  virtual bool SavePng(const std::filesystem::path& _file, std::string& _error) = 0;

  /// The first failure since the frame began (empty when none); drawing goes on after one.
  const std::string& Error() const { return m_Error; }

 protected:
  void ClearError() { m_Error.clear(); }
  void SetError(const std::string& _error) {
    if (m_Error.empty()) m_Error = _error;
  }

 private:
  std::string m_Error;
};

}  // namespace df
