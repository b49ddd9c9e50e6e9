#pragma once
// ScreenshotPng: an opaque frame written as a PNG file, quickly. The rows are written as 8-bit RGB
// (the frame has no transparency) with the "up" filter — each row as its difference from the
// row above, which turns a picture's flat and gradient areas into runs — and deflated at zlib's
// fastest level: a tenth of the time of a general PNG writer's adaptive filters at its default
// level, for a file about a third larger. Any PNG reader gives back the frame's pixels.
//
//   std::string error;
//   if (!WriteOpaquePng(file, pixels, width, height, width * 4, error)) Log::Error(error);

#include <cstdint>
#include <filesystem>
#include <string>

namespace df {

/// Writes the _width × _height RGBA pixels at _rgba (rows _pitch bytes apart, from the top) to
/// _file as an RGB PNG; the alpha bytes are not written. False with the reason in _error.
bool WriteOpaquePng(const std::filesystem::path& _file, const uint8_t* _rgba, int _width, int _height, int _pitch,
                    std::string& _error);

}  // namespace df
