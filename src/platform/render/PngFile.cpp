#include "platform/render/PngFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/render/Sprite.h"

namespace df {

namespace {

/// Bits written from the lowest up, as deflate packs them.
class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& _out) : m_Out(_out) {}
  void Bits(uint32_t _value, int _count) {
    m_Acc |= static_cast<uint64_t>(_value) << m_Count;
    m_Count += _count;
    while (m_Count >= 8) {
      m_Out.push_back(static_cast<uint8_t>(m_Acc));
      m_Acc >>= 8;
      m_Count -= 8;
    }
  }
  /// A Huffman code, which deflate stores from its highest bit down.
  void Code(uint32_t _code, int _length) {
    uint32_t reversed = 0;
    for (int i = 0; i < _length; ++i) reversed |= ((_code >> i) & 1u) << (_length - 1 - i);
    Bits(reversed, _length);
  }
  void Flush() {
    if (m_Count > 0) m_Out.push_back(static_cast<uint8_t>(m_Acc));
    m_Acc = 0;
    m_Count = 0;
  }

 private:
  std::vector<uint8_t>& m_Out;
  uint64_t m_Acc = 0;
  int m_Count = 0;
};

/// A literal or length symbol (0..287) in the fixed code.
void FixedSymbol(BitWriter& _w, int _symbol) {
  if (_symbol < 144) _w.Code(0x30u + static_cast<uint32_t>(_symbol), 8);
  else if (_symbol < 256) _w.Code(0x190u + static_cast<uint32_t>(_symbol - 144), 9);
  else if (_symbol < 280) _w.Code(static_cast<uint32_t>(_symbol - 256), 7);
  else _w.Code(0xc0u + static_cast<uint32_t>(_symbol - 280), 8);
}

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                               193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void Match(BitWriter& _w, int _length, int _distance) {
  int l = 28;
  while (kLengthBase[static_cast<size_t>(l)] > _length) --l;
  FixedSymbol(_w, 257 + l);
  _w.Bits(static_cast<uint32_t>(_length - kLengthBase[static_cast<size_t>(l)]), kLengthExtra[static_cast<size_t>(l)]);
  int d = 29;
  while (kDistanceBase[static_cast<size_t>(d)] > _distance) --d;
  _w.Code(static_cast<uint32_t>(d), 5);
  _w.Bits(static_cast<uint32_t>(_distance - kDistanceBase[static_cast<size_t>(d)]), kDistanceExtra[static_cast<size_t>(d)]);
}

/// _data as one zlib stream: one final block of the fixed codes, the repeats found through a
/// hash of three bytes and chains of earlier places in the 32 KiB window.
std::vector<uint8_t> Deflate(const std::vector<uint8_t>& _data) {
  constexpr int kWindow = 32768, kMaxChain = 96, kMinMatch = 3, kMaxMatch = 258;
  constexpr int kHashBits = 15;
  std::vector<uint8_t> out = {0x78, 0x01};
  BitWriter w(out);
  w.Bits(1, 1);  // final block
  w.Bits(1, 2);  // the fixed codes
  const int n = static_cast<int>(_data.size());
  std::vector<int> head(1u << kHashBits, -1);
  std::vector<int> previous(static_cast<size_t>(std::max(n, 1)), -1);
  const auto hash = [&](int _at) {
    const uint32_t v = static_cast<uint32_t>(_data[static_cast<size_t>(_at)]) << 16 |
                       static_cast<uint32_t>(_data[static_cast<size_t>(_at) + 1]) << 8 | _data[static_cast<size_t>(_at) + 2];
    return static_cast<size_t>((v * 2654435761u) >> (32 - kHashBits));
  };
  const auto insert = [&](int _at) {
    if (_at + kMinMatch > n) return;
    const size_t h = hash(_at);
    previous[static_cast<size_t>(_at)] = head[h];
    head[h] = _at;
  };
  int at = 0;
  while (at < n) {
    int bestLength = 0, bestDistance = 0;
    if (at + kMinMatch <= n) {
      const int limit = std::min(kMaxMatch, n - at);
      int candidate = head[hash(at)];
      for (int chain = 0; candidate >= 0 && at - candidate <= kWindow && chain < kMaxChain; ++chain) {
        if (_data[static_cast<size_t>(candidate + bestLength)] == _data[static_cast<size_t>(at + bestLength)]) {
          int length = 0;
          while (length < limit && _data[static_cast<size_t>(candidate + length)] == _data[static_cast<size_t>(at + length)]) ++length;
          if (length > bestLength) {
            bestLength = length;
            bestDistance = at - candidate;
            if (length == limit) break;
          }
        }
        candidate = previous[static_cast<size_t>(candidate)];
      }
    }
    if (bestLength >= kMinMatch) {
      Match(w, bestLength, bestDistance);
      for (int i = 0; i < bestLength; ++i) insert(at + i);
      at += bestLength;
    } else {
      FixedSymbol(w, _data[static_cast<size_t>(at)]);
      insert(at);
      ++at;
    }
  }
  FixedSymbol(w, 256);
  w.Flush();
  uint32_t a = 1, b = 0;
  for (const uint8_t byte : _data) {
    a = (a + byte) % 65521u;
    b = (b + a) % 65521u;
  }
  const uint32_t adler = b << 16 | a;
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(adler >> shift));
  return out;
}

uint32_t Crc(const uint8_t* _data, size_t _size, uint32_t _crc) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  for (size_t i = 0; i < _size; ++i) _crc = table[(_crc ^ _data[i]) & 0xffu] ^ (_crc >> 8);
  return _crc;
}

void Chunk(std::vector<uint8_t>& _out, const char* _type, const std::vector<uint8_t>& _body) {
  const auto u32 = [&](uint32_t _v) {
    for (int shift = 24; shift >= 0; shift -= 8) _out.push_back(static_cast<uint8_t>(_v >> shift));
  };
  u32(static_cast<uint32_t>(_body.size()));
  const size_t start = _out.size();
  _out.insert(_out.end(), _type, _type + 4);
  _out.insert(_out.end(), _body.begin(), _body.end());
  u32(Crc(_out.data() + start, _out.size() - start, 0xffffffffu) ^ 0xffffffffu);
}

/// Paeth's predictor of a byte from its left, upper and upper-left neighbours.
int Paeth(int _a, int _b, int _c) {
  const int p = _a + _b - _c;
  const int pa = std::abs(p - _a), pb = std::abs(p - _b), pc = std::abs(p - _c);
  return pa <= pb && pa <= pc ? _a : pb <= pc ? _b : _c;
}

}  // namespace

std::vector<uint8_t> EncodePng(int _width, int _height, const std::vector<uint8_t>& _rgba) {
  const size_t stride = static_cast<size_t>(_width) * 4;
  // Each row with the filter whose bytes stray least from zero (the usual rule of thumb): flat
  // colours and gradients become long runs the compressor folds up.
  std::vector<uint8_t> filtered;
  filtered.reserve((stride + 1) * static_cast<size_t>(_height));
  std::vector<uint8_t> trial(stride), best(stride);
  const std::vector<uint8_t> zeros(stride, 0);
  for (int y = 0; y < _height; ++y) {
    const uint8_t* row = _rgba.data() + stride * static_cast<size_t>(y);
    const uint8_t* up = y > 0 ? row - stride : zeros.data();
    long bestCost = -1;
    uint8_t bestFilter = 0;
    for (uint8_t filter = 0; filter < 5; ++filter) {
      long cost = 0;
      for (size_t i = 0; i < stride; ++i) {
        const int a = i >= 4 ? row[i - 4] : 0, b = up[i], c = i >= 4 ? up[i - 4] : 0;
        const int predicted = filter == 0 ? 0 : filter == 1 ? a : filter == 2 ? b : filter == 3 ? (a + b) / 2 : Paeth(a, b, c);
        trial[i] = static_cast<uint8_t>(row[i] - predicted);
        cost += std::abs(static_cast<int8_t>(trial[i]));
      }
      if (bestCost < 0 || cost < bestCost) {
        bestCost = cost;
        bestFilter = filter;
        best.swap(trial);
      }
    }
    filtered.push_back(bestFilter);
    filtered.insert(filtered.end(), best.begin(), best.end());
  }
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  for (const uint32_t v : {static_cast<uint32_t>(_width), static_cast<uint32_t>(_height)}) {
    for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<uint8_t>(v >> shift));
  }
  header.insert(header.end(), {8, 6, 0, 0, 0});  // eight bits, RGBA, deflate, the five filters, not interlaced
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", Deflate(filtered));
  Chunk(png, "IEND", {});
  return png;
}

bool WritePng(const Texture& _texture, const std::filesystem::path& _file, std::string& _error) {
  const std::vector<uint8_t> png = EncodePng(_texture.Width(), _texture.Height(), _texture.Pixels());
  std::ofstream out(_file, std::ios::binary | std::ios::trunc);
  if (!out) {
    _error = "cannot write " + _file.string() + ": " + std::strerror(errno);
    return false;
  }
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  out.close();
  if (!out) {
    _error = "cannot write " + _file.string();
    return false;
  }
  return true;
}

}  // namespace df
