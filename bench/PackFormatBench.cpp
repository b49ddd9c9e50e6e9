// Which format the picture pack should have, measured on the game's own pictures: the raw pack
// (mapped, its bytes read in place as a device upload reads them) against the same pictures as
// PNG files (decoded by SDL2_image, as a PNG pack would be). For each it prints the bytes on disk,
// the bytes zlib (level 6, as gzip) makes of them for a browser download, and the time to have
// the pixels of every picture, and of the first frame's share (the pictures whose names
// DARKFLOCK_FIRST_FRAME lists, one a line; none: a fifth of them), ready — a fresh mapping or
// fresh decoding each round, the median of five rounds.
//
//   bench_pack_formats PACK_FILE

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "content/art/PicturePack.h"

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point _t) { return std::chrono::duration<double, std::milli>(Clock::now() - _t).count(); }

size_t Zipped(const uint8_t* _bytes, size_t _size) {
  uLongf size = compressBound(static_cast<uLong>(_size));
  std::vector<uint8_t> out(size);
  compress2(out.data(), &size, _bytes, static_cast<uLong>(_size), 6);
  return size;
}

double Median(std::vector<double> _v) {
  std::sort(_v.begin(), _v.end());
  return _v[_v.size() / 2];
}

struct Pic {
  df::PicturePack::Listed info;
  std::vector<uint8_t> png;
  bool first = false;
};

/// Reads every byte of a picture (what an upload does), so the pages are really faulted in.
uint64_t Touch(const uint8_t* _p, size_t _n) {
  uint64_t sum = 0;
  for (size_t i = 0; i < _n; i += 64) sum += _p[i];
  return sum;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_pack_formats PACK_FILE\n");
    return 2;
  }
  std::string error;
  auto pack = df::PicturePack::Open(argv[1], error);
  if (!pack) {
    std::fprintf(stderr, "bench_pack_formats: %s\n", error.c_str());
    return 1;
  }
  std::set<std::string> firstNames;
  if (const char* list = std::getenv("DARKFLOCK_FIRST_FRAME")) {
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);) firstNames.insert(line);
  }
  std::vector<Pic> pics;
  size_t rawBytes = 0, rawZipped = 0, pngBytes = 0;
  std::vector<uint8_t> px;
  int index = 0;
  for (const df::PicturePack::Listed& l : pack->List()) {
    Pic p{l, {}, firstNames.empty() ? index++ % 5 == 0 : firstNames.count(l.name) > 0};
    px.resize(4ull * l.width * l.height);
    pack->Read(l.name, l.width, l.height, px.data());
    rawBytes += px.size();
    rawZipped += Zipped(px.data(), px.size());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), l.width, l.height, 32, l.width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    // SDL2_image writes PNGs to files: write one and read it back.
    const std::string tmp = "/tmp/bench_pack_formats.png";
    IMG_SavePNG(s, tmp.c_str());
    SDL_FreeSurface(s);
    std::ifstream in(tmp, std::ios::binary);
    p.png.assign(std::istreambuf_iterator<char>(in), {});
    pngBytes += p.png.size();
    pics.push_back(std::move(p));
  }
  std::remove("/tmp/bench_pack_formats.png");
  size_t pngZipped = 0;
  for (const Pic& p : pics) pngZipped += Zipped(p.png.data(), p.png.size());

  uint64_t sink = 0;
  auto rawRound = [&](bool _firstOnly) {
    const Clock::time_point t = Clock::now();
    std::string err;
    auto fresh = df::PicturePack::Open(argv[1], err);
    for (const Pic& p : pics) {
      if (_firstOnly && !p.first) continue;
      const uint8_t* m = fresh->Mapped(p.info.name, p.info.width, p.info.height);
      sink += Touch(m, 4ull * p.info.width * p.info.height);
      fresh->LetGo(m, p.info.width, p.info.height);
    }
    return Ms(t);
  };
  auto pngRound = [&](bool _firstOnly) {
    const Clock::time_point t = Clock::now();
    for (const Pic& p : pics) {
      if (_firstOnly && !p.first) continue;
      SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(p.png.data(), static_cast<int>(p.png.size())), 1);
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
      sink += Touch(static_cast<const uint8_t*>(rgba->pixels), static_cast<size_t>(rgba->pitch) * rgba->h);
      SDL_FreeSurface(rgba);
      SDL_FreeSurface(s);
    }
    return Ms(t);
  };
  std::vector<double> rawAll, rawFirst, pngAll, pngFirst;
  for (int round = 0; round < 5; ++round) {
    rawAll.push_back(rawRound(false));
    rawFirst.push_back(rawRound(true));
    pngAll.push_back(pngRound(false));
    pngFirst.push_back(pngRound(true));
  }
  size_t firstCount = 0;
  for (const Pic& p : pics) firstCount += p.first ? 1 : 0;
  std::printf("pictures=%zu first_frame=%zu\n", pics.size(), firstCount);
  std::printf("raw_mb=%.1f raw_zipped_mb=%.2f raw_all_ms=%.1f raw_first_ms=%.2f\n", rawBytes / 1048576.0,
              rawZipped / 1048576.0, Median(rawAll), Median(rawFirst));
  std::printf("png_mb=%.1f png_zipped_mb=%.2f png_all_ms=%.1f png_first_ms=%.2f\n", pngBytes / 1048576.0,
              pngZipped / 1048576.0, Median(pngAll), Median(pngFirst));
  return sink == 42 ? 3 : 0;
}
