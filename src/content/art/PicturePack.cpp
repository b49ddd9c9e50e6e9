#include "content/art/PicturePack.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <unordered_set>

namespace df {

namespace {

constexpr char kMagic[8] = {'D', 'F', 'P', 'I', 'C', 'S', '0', '1'};
constexpr size_t kHeaderBytes = sizeof(kMagic) + PicturePack::kKeyBytes + 8;
constexpr size_t kEntryBytes = 24;
/// No picture of the game is near this; a larger size in a file is damage.
constexpr uint32_t kMaxSide = 16384;

uint32_t ReadU32(const uint8_t* _p) {
  return static_cast<uint32_t>(_p[0]) | static_cast<uint32_t>(_p[1]) << 8 | static_cast<uint32_t>(_p[2]) << 16 |
         static_cast<uint32_t>(_p[3]) << 24;
}
uint64_t ReadU64(const uint8_t* _p) { return ReadU32(_p) | static_cast<uint64_t>(ReadU32(_p + 4)) << 32; }
void PutU32(std::vector<uint8_t>& _out, uint32_t _v) {
  for (int i = 0; i < 4; ++i) _out.push_back(static_cast<uint8_t>(_v >> (8 * i)));
}
void PutU64(std::vector<uint8_t>& _out, uint64_t _v) {
  PutU32(_out, static_cast<uint32_t>(_v));
  PutU32(_out, static_cast<uint32_t>(_v >> 32));
}
uint64_t AlignUp(uint64_t _v) { return (_v + PicturePack::kAlign - 1) / PicturePack::kAlign * PicturePack::kAlign; }
uint64_t BytesOf(int _width, int _height) { return 4ull * static_cast<uint64_t>(_width) * static_cast<uint64_t>(_height); }

std::string SystemError() { return std::strerror(errno); }

/// Reads _size bytes at _offset of _fd into _out; false on a short read.
bool ReadAt(int _fd, uint64_t _offset, uint8_t* _out, size_t _size) {
  while (_size > 0) {
    const ssize_t n = ::pread(_fd, _out, _size, static_cast<off_t>(_offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    _out += n;
    _offset += static_cast<uint64_t>(n);
    _size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

PicturePack::~PicturePack() {
  if (m_Data != nullptr) ::munmap(const_cast<uint8_t*>(m_Data), m_Size);
  if (m_File >= 0) ::close(m_File);
}

std::shared_ptr<const PicturePack> PicturePack::Open(const std::filesystem::path& _file, std::string& _error) {
  const std::string name = _file.string();
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    _error = "cannot open " + name + ": " + SystemError();
    return nullptr;
  }
  std::shared_ptr<PicturePack> pack(new PicturePack());
  pack->m_File = fd;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    _error = "cannot read " + name + ": " + SystemError();
    return nullptr;
  }
  const uint64_t size = static_cast<uint64_t>(st.st_size);
  std::vector<uint8_t> header(kHeaderBytes);
  if (size < kHeaderBytes || !ReadAt(fd, 0, header.data(), header.size()) ||
      std::memcmp(header.data(), kMagic, sizeof(kMagic)) != 0) {
    _error = name + " is not a picture pack";
    return nullptr;
  }
  const char* key = reinterpret_cast<const char*>(header.data() + sizeof(kMagic));
  pack->m_Key.assign(key, strnlen(key, kKeyBytes));
  const uint32_t count = ReadU32(header.data() + sizeof(kMagic) + kKeyBytes);
  pack->m_Partial = (ReadU32(header.data() + sizeof(kMagic) + kKeyBytes + 4) & 1u) != 0;
  const uint64_t indexEnd = kHeaderBytes + static_cast<uint64_t>(count) * kEntryBytes;
  if (indexEnd > size) {
    _error = name + " is cut short (its index runs past the end)";
    return nullptr;
  }
  std::vector<uint8_t> index(static_cast<size_t>(indexEnd - kHeaderBytes));
  if (!ReadAt(fd, kHeaderBytes, index.data(), index.size())) {
    _error = "cannot read " + name + ": " + SystemError();
    return nullptr;
  }
  std::string names;
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* e = index.data() + static_cast<size_t>(i) * kEntryBytes;
    const uint64_t offset = ReadU64(e);
    const uint32_t w = ReadU32(e + 8), h = ReadU32(e + 12), nameAt = ReadU32(e + 16), nameLength = ReadU32(e + 20);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || offset % kAlign != 0 || offset < indexEnd ||
        offset + BytesOf(static_cast<int>(w), static_cast<int>(h)) > size ||
        static_cast<uint64_t>(nameAt) + nameLength > size || nameLength == 0) {
      _error = name + " is damaged (picture " + std::to_string(i + 1) + " of " + std::to_string(count) +
               " lies outside the file)";
      return nullptr;
    }
    names.resize(nameLength);
    if (!ReadAt(fd, nameAt, reinterpret_cast<uint8_t*>(names.data()), nameLength)) {
      _error = "cannot read " + name + ": " + SystemError();
      return nullptr;
    }
    pack->m_Entries[names] = {offset, static_cast<int>(w), static_cast<int>(h)};
  }
#ifndef __EMSCRIPTEN__
  // Mapped read-only: the pages come from the file when a picture is first read, and go again
  // when it is let go.
  void* data = ::mmap(nullptr, static_cast<size_t>(size), PROT_READ, MAP_PRIVATE, fd, 0);
  if (data == MAP_FAILED) {
    _error = "cannot map " + name + ": " + SystemError();
    return nullptr;
  }
  pack->m_Data = static_cast<const uint8_t*>(data);
  pack->m_Size = static_cast<size_t>(size);
#endif
  return pack;
}

std::string PicturePack::ReadKey(const std::filesystem::path& _file) {
  std::ifstream in(_file, std::ios::binary);
  char header[kHeaderBytes] = {};
  if (!in.read(header, sizeof(header)) || std::memcmp(header, kMagic, sizeof(kMagic)) != 0) return {};
  const char* key = header + sizeof(kMagic);
  return std::string(key, strnlen(key, kKeyBytes));
}

bool PicturePack::Write(const std::filesystem::path& _file, std::string_view _key, const std::vector<Picture>& _pictures,
                        std::string& _error, bool _partial) {
  if (_key.size() > kKeyBytes) {
    _error = "the key is longer than " + std::to_string(kKeyBytes) + " bytes";
    return false;
  }
  std::unordered_set<std::string> seen;
  for (const Picture& p : _pictures) {
    if (p.name.empty() || !seen.insert(p.name).second || p.width <= 0 || p.height <= 0 ||
        static_cast<uint32_t>(p.width) > kMaxSide || static_cast<uint32_t>(p.height) > kMaxSide || p.pixels == nullptr) {
      _error = "the picture \"" + p.name + "\" cannot be packed (a name twice, an empty name or a bad size)";
      return false;
    }
  }
  std::vector<uint8_t> head(kMagic, kMagic + sizeof(kMagic));
  head.insert(head.end(), _key.begin(), _key.end());
  head.resize(sizeof(kMagic) + kKeyBytes, 0);
  PutU32(head, static_cast<uint32_t>(_pictures.size()));
  PutU32(head, _partial ? 1u : 0u);
  uint64_t namesAt = kHeaderBytes + _pictures.size() * kEntryBytes;
  uint64_t nameBytes = 0;
  for (const Picture& p : _pictures) nameBytes += p.name.size();
  uint64_t at = AlignUp(namesAt + nameBytes);
  std::vector<uint64_t> offsets;
  for (const Picture& p : _pictures) {
    PutU64(head, at);
    PutU32(head, static_cast<uint32_t>(p.width));
    PutU32(head, static_cast<uint32_t>(p.height));
    PutU32(head, static_cast<uint32_t>(namesAt));
    PutU32(head, static_cast<uint32_t>(p.name.size()));
    offsets.push_back(at);
    namesAt += p.name.size();
    at = AlignUp(at + BytesOf(p.width, p.height));
  }
  for (const Picture& p : _pictures) head.insert(head.end(), p.name.begin(), p.name.end());

  std::filesystem::path temp = _file;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      _error = "cannot write " + temp.string() + ": " + SystemError();
      return false;
    }
    out.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
    uint64_t written = head.size();
    const std::vector<char> zeros(kAlign, 0);
    for (size_t i = 0; i < _pictures.size(); ++i) {
      out.write(zeros.data(), static_cast<std::streamsize>(offsets[i] - written));
      const uint64_t bytes = BytesOf(_pictures[i].width, _pictures[i].height);
      out.write(reinterpret_cast<const char*>(_pictures[i].pixels), static_cast<std::streamsize>(bytes));
      written = offsets[i] + bytes;
    }
    out.flush();
    if (!out) {
      _error = "cannot write " + temp.string() + ": " + SystemError();
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, _file, ec);
  if (ec) {
    _error = "cannot write " + _file.string() + ": " + ec.message();
    return false;
  }
  return true;
}

const PicturePack::Entry* PicturePack::Lookup(const std::string& _name, int _width, int _height) const {
  auto it = m_Entries.find(_name);
  if (it == m_Entries.end() || it->second.width != _width || it->second.height != _height) return nullptr;
  return &it->second;
}

bool PicturePack::Has(const std::string& _name, int _width, int _height) const {
  return Lookup(_name, _width, _height) != nullptr;
}

const uint8_t* PicturePack::Mapped(const std::string& _name, int _width, int _height) const {
  const Entry* e = m_Data != nullptr ? Lookup(_name, _width, _height) : nullptr;
  return e != nullptr ? m_Data + e->offset : nullptr;
}

bool PicturePack::Read(const std::string& _name, int _width, int _height, uint8_t* _out) const {
  const Entry* e = Lookup(_name, _width, _height);
  if (e == nullptr) return false;
  const uint64_t bytes = BytesOf(_width, _height);
  if (m_Data != nullptr) {
    std::memcpy(_out, m_Data + e->offset, static_cast<size_t>(bytes));
    return true;
  }
  return ReadAt(m_File, e->offset, _out, static_cast<size_t>(bytes));
}

std::vector<PicturePack::Listed> PicturePack::List() const {
  std::vector<Listed> list;
  list.reserve(m_Entries.size());
  for (const auto& [name, entry] : m_Entries) list.push_back({name, entry.width, entry.height});
  return list;
}

void PicturePack::LetGo(const uint8_t* _pixels, int _width, int _height) const {
#ifndef __EMSCRIPTEN__
  if (m_Data == nullptr || _pixels < m_Data || _pixels >= m_Data + m_Size) return;
  // Whole pages only: a picture starts on a page, and its last page is its own.
  const auto begin = static_cast<size_t>(_pixels - m_Data);
  const size_t end = std::min(m_Size, static_cast<size_t>(AlignUp(begin + BytesOf(_width, _height))));
  ::madvise(const_cast<uint8_t*>(_pixels), end - begin, MADV_DONTNEED);
#else
  (void)_pixels;
  (void)_width;
  (void)_height;
#endif
}

}  // namespace df
