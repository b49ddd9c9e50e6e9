#include "platform/backends/sdl/ScreenshotPng.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace df {

namespace {

void PutU32(std::vector<uint8_t>& _out, uint32_t _v) {
  for (int shift = 24; shift >= 0; shift -= 8) _out.push_back(static_cast<uint8_t>(_v >> shift));
}

/// One chunk: length, type, data, and the CRC of type and data.
void PutChunk(std::vector<uint8_t>& _out, const char _type[4], const uint8_t* _data, size_t _size) {
  PutU32(_out, static_cast<uint32_t>(_size));
  const size_t at = _out.size();
  _out.insert(_out.end(), _type, _type + 4);
  if (_size > 0) _out.insert(_out.end(), _data, _data + _size);
  PutU32(_out, static_cast<uint32_t>(crc32(0, _out.data() + at, static_cast<uInt>(4 + _size))));
}

}  // namespace

bool WriteOpaquePng(const std::filesystem::path& _file, const uint8_t* _rgba, int _width, int _height, int _pitch,
                    std::string& _error) {
  if (_width <= 0 || _height <= 0 || _rgba == nullptr) {
    _error = "cannot write " + _file.string() + ": the image is empty";
    return false;
  }
  // The filtered rows, each behind its filter byte (2: up).
  const size_t row = static_cast<size_t>(_width) * 3;
  std::vector<uint8_t> filtered((row + 1) * static_cast<size_t>(_height));
  std::vector<uint8_t> above(row, 0), current(row);
  for (int y = 0; y < _height; ++y) {
    const uint8_t* src = _rgba + static_cast<size_t>(y) * static_cast<size_t>(_pitch);
    for (int x = 0; x < _width; ++x) {
      current[3 * x] = src[4 * x];
      current[3 * x + 1] = src[4 * x + 1];
      current[3 * x + 2] = src[4 * x + 2];
    }
    uint8_t* out = filtered.data() + static_cast<size_t>(y) * (row + 1);
    out[0] = 2;
    for (size_t i = 0; i < row; ++i) out[1 + i] = static_cast<uint8_t>(current[i] - above[i]);
    above.swap(current);
  }
  uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()), Z_BEST_SPEED) !=
      Z_OK) {
    _error = "cannot write " + _file.string() + ": the image could not be compressed";
    return false;
  }

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, static_cast<uint32_t>(_width));
  PutU32(header, static_cast<uint32_t>(_height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits a channel, RGB, deflate, adaptive filters, no interlace
  PutChunk(png, "IHDR", header.data(), header.size());
  PutChunk(png, "IDAT", packed.data(), packedSize);
  PutChunk(png, "IEND", nullptr, 0);

  const std::string name = _file.string();
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(name.c_str(), "wb"), &std::fclose);
  if (!file) {
    _error = "cannot write " + name + ": " + std::strerror(errno);
    return false;
  }
  if (std::fwrite(png.data(), 1, png.size(), file.get()) != png.size() || std::fflush(file.get()) != 0) {
    _error = "cannot write " + name + ": " + std::strerror(errno);
    return false;
  }
  if (std::fclose(file.release()) != 0) {
    _error = "cannot write " + name + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace df
