#pragma once
// Writing pictures as PNG files without a device: the build's tools (the icons, for one) write
// what the art code paints, in the desktop build and in the browser's, where there is no image
// library. Straight RGBA, eight bits a channel, each row filtered the way that suits it and the
// whole compressed (deflate with the fixed codes).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace df {

class Texture;

/// The PNG file of _width x _height straight RGBA pixels (4 bytes each, rows from the top).
std::vector<uint8_t> EncodePng(int _width, int _height, const std::vector<uint8_t>& _rgba);
/// Writes _texture (painted first if it is not yet) to _file; false with the reason in _error.
bool WritePng(const Texture& _texture, const std::filesystem::path& _file, std::string& _error);

}  // namespace df
