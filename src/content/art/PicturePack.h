#pragma once
// PicturePack: the game's pictures cooked at build time into one file, read back without
// decoding. The build paints every picture once (the cook_pictures tool) and writes them here;
// the program maps the file and hands each picture's bytes to the device as they are, instead of
// painting it. The pack carries the key of the art it was cooked from (a hash of the art code and
// the tables): a program whose key differs paints its pictures itself.
//
// The file, little-endian:
//   "DFPICS01", the key (64 bytes, zero-padded), the picture count (u32), flags (u32: bit 0, the
//   pack holds only some of the pictures),
//   one entry a picture {offset u64, width u32, height u32, name offset u32, name length u32},
//   the names, then each picture's straight RGBA rows from the top at a page-aligned offset.
//
// The browser has no mapping that spares memory (a mapped file is copied whole into the heap): there
// each picture is read from the file when it is asked for.
//
//   std::string error;
//   std::shared_ptr<const PicturePack> pack = PicturePack::Open(file, error);
//   if (pack && pack->Has("Altar", 780, 390)) pack->Read("Altar", 780, 390, pixels);

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace df {

class PicturePack {
 public:
  /// Bytes of the key field.
  static constexpr size_t kKeyBytes = 64;
  /// Pictures start at multiples of this (their pages are let go one picture at a time).
  static constexpr uint64_t kAlign = 4096;

  /// One picture to write: its name, size in pixels and straight RGBA rows (4 × w × h bytes).
  struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    const uint8_t* pixels = nullptr;
  };

  ~PicturePack();
  PicturePack(const PicturePack&) = delete;
  PicturePack& operator=(const PicturePack&) = delete;

  /// Maps _file; nullptr with the reason in _error when it is missing, unreadable or not a
  /// whole pack (every offset and size is checked against the file).
  static std::shared_ptr<const PicturePack> Open(const std::filesystem::path& _file, std::string& _error);
  /// Writes _pictures with _key to _file (through a temporary file renamed over it); false with
  /// the reason in _error. Names must be unique. _partial: the pack holds only some of the
  /// pictures on purpose (the others are painted, and no one is warned of them).
  static bool Write(const std::filesystem::path& _file, std::string_view _key, const std::vector<Picture>& _pictures,
                    std::string& _error, bool _partial = false);
  /// The key written in a pack file, without mapping the pictures; empty when the file is no pack.
  static std::string ReadKey(const std::filesystem::path& _file);

  const std::string& Key() const { return m_Key; }
  /// The pack holds only some of the pictures on purpose.
  bool Partial() const { return m_Partial; }
  int Count() const { return static_cast<int>(m_Entries.size()); }
  /// The pack holds a picture of that name and size.
  bool Has(const std::string& _name, int _width, int _height) const;
  /// The mapped pixels of that picture (valid for the pack's life), or nullptr (none of that name
  /// and size, or a pack that is read rather than mapped).
  const uint8_t* Mapped(const std::string& _name, int _width, int _height) const;
  /// Copies that picture's 4 × w × h bytes into _out; false when the pack has no such picture or
  /// the file cannot be read.
  bool Read(const std::string& _name, int _width, int _height, uint8_t* _out) const;
  /// The pack's pictures: name and size (pixels), in no set order.
  struct Listed {
    std::string name;
    int width = 0;
    int height = 0;
  };
  std::vector<Listed> List() const;
  /// The memory of a picture's pixels is not needed for now (the device holds a copy): its
  /// pages leave the process and are read from the file again if the picture is read again.
  void LetGo(const uint8_t* _pixels, int _width, int _height) const;

 private:
  PicturePack() = default;
  struct Entry {
    uint64_t offset;
    int width;
    int height;
  };

  const Entry* Lookup(const std::string& _name, int _width, int _height) const;

  std::string m_Key;
  bool m_Partial = false;
  const uint8_t* m_Data = nullptr;  ///< the mapped file (nullptr: read through m_File)
  size_t m_Size = 0;
  int m_File = -1;
  std::unordered_map<std::string, Entry> m_Entries;
};

}  // namespace df
