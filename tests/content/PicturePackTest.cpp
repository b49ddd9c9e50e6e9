#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "content/art/ArtLibrary.h"
#include "content/art/PicturePack.h"
#include "platform/base/Log.h"

namespace df::test {
namespace {

namespace fs = std::filesystem;

/// A folder of its own for one test, removed after it.
class PackFolder {
 public:
  PackFolder() : m_Dir(fs::temp_directory_path() / ("picture_pack_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(m_Dir);
    fs::create_directories(m_Dir);
  }
  ~PackFolder() { fs::remove_all(m_Dir); }
  fs::path File(const std::string& _name) const { return m_Dir / _name; }

 private:
  fs::path m_Dir;
};

/// Pixels that tell their picture and place apart.
std::vector<uint8_t> Pattern(int _w, int _h, uint8_t _seed) {
  std::vector<uint8_t> px(static_cast<size_t>(_w) * _h * 4);
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i * 7 + _seed);
  return px;
}

TEST(PicturePack, GivesBackEveryPictureAsWrittenByNameAndSize) {
  PackFolder dir;
  const std::vector<uint8_t> a = Pattern(3, 2, 1), b = Pattern(70, 90, 2);  // b spans pages
  std::string error;
  ASSERT_TRUE(PicturePack::Write(dir.File("p.pack"), "key-1", {{"A", 3, 2, a.data()}, {"B", 70, 90, b.data()}}, error))
      << error;
  EXPECT_EQ(PicturePack::ReadKey(dir.File("p.pack")), "key-1");
  auto pack = PicturePack::Open(dir.File("p.pack"), error);
  ASSERT_TRUE(pack) << error;
  EXPECT_EQ(pack->Key(), "key-1");
  EXPECT_EQ(pack->Count(), 2);
  for (const auto& [name, w, h, px] : {std::tuple{"A", 3, 2, &a}, {"B", 70, 90, &b}}) {
    std::vector<uint8_t> read(px->size());
    ASSERT_TRUE(pack->Read(name, w, h, read.data())) << name;
    EXPECT_EQ(read, *px) << name;
    const uint8_t* mapped = pack->Mapped(name, w, h);
    ASSERT_NE(mapped, nullptr) << name;
    EXPECT_EQ(std::memcmp(mapped, px->data(), px->size()), 0) << name;
    // Let go, then read again: the pages come back from the file.
    pack->LetGo(mapped, w, h);
    EXPECT_EQ(std::memcmp(mapped, px->data(), px->size()), 0) << name;
  }
  // A name at another size, or no such name, is not held.
  EXPECT_FALSE(pack->Has("A", 2, 3));
  EXPECT_FALSE(pack->Has("C", 3, 2));
  EXPECT_EQ(pack->Mapped("A", 3, 3), nullptr);
}

TEST(PicturePack, RefusesAFileThatIsNotAWholePack) {
  PackFolder dir;
  const std::vector<uint8_t> a = Pattern(40, 40, 3);
  std::string error;
  ASSERT_TRUE(PicturePack::Write(dir.File("good.pack"), "k", {{"A", 40, 40, a.data()}}, error)) << error;
  std::vector<char> good;
  {
    std::ifstream in(dir.File("good.pack"), std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  const auto write = [&](const std::string& _name, std::vector<char> _bytes) {
    std::ofstream(dir.File(_name), std::ios::binary).write(_bytes.data(), static_cast<std::streamsize>(_bytes.size()));
    return dir.File(_name);
  };
  std::vector<char> badMagic = good;
  badMagic[0] = 'X';
  std::vector<char> hugeCount = good;
  hugeCount[75] = '\x7f';  // the picture count: far more entries than the file holds
  std::vector<char> farOffset = good;
  farOffset[80 + 7] = '\x01';  // the first picture's offset: past the end
  const struct {
    const char* what;
    fs::path file;
    const char* says;
  } cases[] = {
      {"missing", dir.File("none.pack"), "cannot open"},
      {"empty", write("empty.pack", {}), "is not a picture pack"},
      {"another magic", write("magic.pack", badMagic), "is not a picture pack"},
      {"cut in its header", write("header.pack", {good.begin(), good.begin() + 40}), "is not a picture pack"},
      {"cut in its index", write("index.pack", {good.begin(), good.begin() + 90}), "is cut short"},
      {"cut in its pixels", write("pixels.pack", {good.begin(), good.end() - 1}), "is damaged"},
      {"a count too large", write("count.pack", hugeCount), "is cut short"},
      {"an offset past the end", write("offset.pack", farOffset), "is damaged"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_EQ(PicturePack::Open(c.file, why), nullptr) << c.what;
    EXPECT_NE(why.find(c.says), std::string::npos) << c.what << ": " << why;
    EXPECT_NE(why.find(c.file.string()), std::string::npos) << c.what << ": " << why;
  }
}

TEST(PicturePack, RefusesToWriteTwoPicturesOfOneName) {
  PackFolder dir;
  const std::vector<uint8_t> a = Pattern(2, 2, 4);
  std::string error;
  EXPECT_FALSE(PicturePack::Write(dir.File("p.pack"), "k", {{"A", 2, 2, a.data()}, {"A", 2, 2, a.data()}}, error));
  EXPECT_NE(error.find("\"A\""), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(dir.File("p.pack")));
}

TEST(PicturePack, TheArtLibraryReadsWhatThePackHoldsAndPaintsTheRestWithOneWarning) {
  PackFolder dir;
  LogCapture log;
  // The pack's "Held" is not what its painting would give, so a read is told from a painting.
  const std::vector<uint8_t> held = Pattern(8, 8, 5);
  std::string error;
  ASSERT_TRUE(PicturePack::Write(dir.File("p.pack"), "k", {{"Held", 8, 8, held.data()}, {"Resized", 8, 8, held.data()}},
                                 error));
  auto pack = PicturePack::Open(dir.File("p.pack"), error);
  ASSERT_TRUE(pack) << error;
  ArtLibrary art(2.0f);
  art.UsePack(pack);
  const auto red = [](Painter& _p) { _p.Fill(Shape::RoundedRect({0, 0, 4, 4}, 0), Color::Red()); };
  const Sprite* fromPack = art.Draw("Held", {4, 4}, red);
  const Sprite* resized = art.Draw("Resized", {5, 5}, red);  // 10 × 10 px: not the pack's picture
  const Sprite* missing = art.Draw("Missing", {4, 4}, red);
  EXPECT_EQ(art.FromPack(), 1);
  // In place for a device, and the same bytes when read.
  EXPECT_FALSE(fromPack->texture->NeedsPainting());
  EXPECT_EQ(std::memcmp(fromPack->texture->UploadBytes(), held.data(), held.size()), 0);
  EXPECT_EQ(fromPack->texture->Pixels(), held);
  fromPack->texture->ReleasePixels();
  EXPECT_EQ(std::memcmp(fromPack->texture->UploadBytes(), held.data(), held.size()), 0);
  for (const Sprite* painted : {resized, missing}) {
    EXPECT_TRUE(painted->texture->NeedsPainting());
    const Color c = painted->texture->GetPixel(2, 2);
    EXPECT_TRUE(c.r > 0.98f && c.g < 0.02f && c.a > 0.98f) << painted->name;
  }
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("The picture Resized is not in the picture pack; it (and any other missing one) is painted"));

  // A pack that holds only some pictures on purpose (the browser's) says so: what it lacks is
  // painted without a word.
  log.Clear();
  ASSERT_TRUE(PicturePack::Write(dir.File("some.pack"), "k", {{"Held", 8, 8, held.data()}}, error, true));
  auto some = PicturePack::Open(dir.File("some.pack"), error);
  ASSERT_TRUE(some) << error;
  EXPECT_TRUE(some->Partial());
  EXPECT_FALSE(pack->Partial());
  ArtLibrary partly(2.0f);
  partly.UsePack(some);
  EXPECT_FALSE(partly.Draw("Held", {4, 4}, red)->texture->NeedsPainting());
  EXPECT_TRUE(partly.Draw("Missing", {4, 4}, red)->texture->NeedsPainting());
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace df::test
