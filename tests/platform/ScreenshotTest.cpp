#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/backends/sdl/SdlImage.h"
#include "platform/backends/sdl/SdlRenderDevice.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "support/SceneTest.h"

namespace df::test {
namespace {

const Color kSky = Color::Hex(0x203060);

// A small scene drawn headless through SDL's software renderer and read back from the PNG.
class ScreenshotTest : public SceneTest {
 protected:
  void SetUp() override {
    Node* cam = MakeNode("Camera");
    auto* c = cam->AddComponent<Camera>();
    c->m_ClearToColor = true;
    c->m_BackgroundColor = kSky;
    m_Canvas = MakeNode("Canvas", nullptr, true);
    m_Canvas->AddComponent<Canvas>();
    m_Picture = std::make_shared<Texture>(4, 4);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) m_Picture->SetPixel(x, y, Color::Red());
    }
    m_Sprite = Sprite::Whole(m_Picture, "Red");
    Node* img = Element("Picture", {270, 480}, {100, 100});
    img->AddComponent<Image>()->m_Sprite = &m_Sprite;
    Node* label = Element("Label", {270, 800}, {400, 80});
    m_Label = label->AddComponent<Text>();
    m_Label->m_Text = "Dark Flock";
    m_Label->m_FontSize = 48;
    m_Label->m_Alignment = TextAnchor::MiddleCenter;
  }
  void TearDown() override {
    app.AttachRenderDevice(nullptr);
    Screen::SetSize(540, 960);
    std::error_code ec;
    std::filesystem::remove(File(), ec);
  }

  Node* Element(const std::string& _name, Vector2 _centre, Vector2 _size) {
    Node* n = MakeNode(_name, m_Canvas, true);
    n->SetAnchors({0, 0}, {0, 0});
    n->SetAnchoredPosition(_centre);
    n->SetSizeDelta(_size);
    return n;
  }
  std::filesystem::path File() const {
    return std::filesystem::temp_directory_path() /
           ("darkflock-shot-" + std::to_string(::getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png");
  }
  /// Draws one frame on a new offscreen device of that size and reads the PNG back.
  std::shared_ptr<Texture> Shoot(int _w, int _h) {
    std::string error;
    m_Device = SdlRenderDevice::CreateOffscreen(_w, _h, error);
    EXPECT_TRUE(m_Device) << error;
    if (!m_Device) return nullptr;
    app.AttachRenderDevice(m_Device.get());
    app.Step();
    EXPECT_EQ(m_Device->Error(), "");
    EXPECT_TRUE(m_Device->SavePng(File(), error)) << error;
    auto png = LoadPng(File(), error);
    EXPECT_TRUE(png) << error;
    return png;
  }
  static bool Near(Color _a, Color _b) {
    return std::fabs(_a.r - _b.r) < 0.02f && std::fabs(_a.g - _b.g) < 0.02f && std::fabs(_a.b - _b.b) < 0.02f;
  }
  /// Pixels in a rectangle (y down) clearly brighter than the sky.
  static int Ink(const Texture& _t, int _x0, int _y0, int _x1, int _y1) {
    int n = 0;
    for (int y = _y0; y < _y1; ++y) {
      for (int x = _x0; x < _x1; ++x) n += _t.GetPixel(x, y).g > 0.6f ? 1 : 0;
    }
    return n;
  }

  Node* m_Canvas = nullptr;
  std::shared_ptr<Texture> m_Picture;
  Sprite m_Sprite;
  Text* m_Label = nullptr;
  std::unique_ptr<SdlRenderDevice> m_Device;
};

TEST_F(ScreenshotTest, PortraitFrameShowsThePictureTheLabelAndTheCameraBackground) {
  auto png = Shoot(540, 960);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->Width(), 540);
  EXPECT_EQ(png->Height(), 960);
  EXPECT_TRUE(Near(png->GetPixel(270, 480), Color::Red()));
  EXPECT_TRUE(Near(png->GetPixel(20, 20), kSky));
  // The label sits at canvas y 800, i.e. pixel rows 120..200 from the top.
  EXPECT_GT(Ink(*png, 70, 120, 470, 200), 200);
  EXPECT_EQ(Ink(*png, 0, 250, 540, 400), 0);
}

TEST_F(ScreenshotTest, WideWindowIsLetterboxed) {
  // Wider than a tablet: a 720-wide game area from x 180; the canvas is 720 units wide and the
  // picture, placed at canvas x 270 from its left edge, is drawn at pixel 450.
  auto png = Shoot(1080, 960);
  ASSERT_TRUE(png);
  EXPECT_TRUE(Near(png->GetPixel(450, 480), Color::Red()));
  EXPECT_TRUE(Near(png->GetPixel(100, 480), Color::Black()));   // left bar
  EXPECT_TRUE(Near(png->GetPixel(1000, 480), Color::Black()));  // right bar
  EXPECT_TRUE(Near(png->GetPixel(850, 480), kSky));             // inside, where a 9:16 area ended
  EXPECT_TRUE(Near(png->GetPixel(300, 480), kSky));             // inside the game area
}

TEST_F(ScreenshotTest, ChangedPicturesAreUploadedAgainAndUnchangedLabelsReused) {
  ASSERT_TRUE(Shoot(540, 960));
  const int uploads = m_Device->UploadCount();
  const int rasters = m_Device->TextRasterCount();
  EXPECT_EQ(rasters, 1);
  app.Step(3);
  EXPECT_EQ(m_Device->UploadCount(), uploads);
  EXPECT_EQ(m_Device->TextRasterCount(), rasters);

  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) m_Picture->SetPixel(x, y, Color(0, 1, 0, 1));
  }
  m_Picture->MarkChanged();
  m_Label->SetText("Dark Flock!");
  app.Step();
  EXPECT_EQ(m_Device->UploadCount(), uploads + 1);
  EXPECT_EQ(m_Device->TextRasterCount(), rasters + 1);
  std::string error;
  ASSERT_TRUE(m_Device->SavePng(File(), error)) << error;
  auto png = LoadPng(File(), error);
  ASSERT_TRUE(png) << error;
  EXPECT_TRUE(Near(png->GetPixel(270, 480), Color(0, 1, 0, 1)));
}

// A painted picture is painted when first shown, and its pixels are let go once the device holds
// them; the frames after show it without painting again. A picture edited in place keeps its own.
TEST_F(ScreenshotTest, PaintedPicturesArePaintedWhenShownAndNotKeptTwice) {
  int painted = 0;
  auto blue = std::make_shared<Texture>(4, 4, [&painted](Texture& _t) {
    ++painted;
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) _t.SetPixel(x, y, Color(0, 0, 1, 1));
    }
  });
  const Sprite blueSprite = Sprite::Whole(blue, "Blue");
  Element("Blue", {270, 300}, {100, 100})->AddComponent<Image>()->m_Sprite = &blueSprite;
  EXPECT_EQ(painted, 0);
  auto png = Shoot(540, 960);
  ASSERT_TRUE(png);
  EXPECT_TRUE(Near(png->GetPixel(270, 660), Color(0, 0, 1, 1)));  // canvas y 300: row 660
  EXPECT_TRUE(Near(png->GetPixel(270, 480), Color::Red()));
  EXPECT_EQ(painted, 1);
  EXPECT_FALSE(blue->PixelsHeld());
  EXPECT_TRUE(m_Picture->PixelsHeld());
  const int uploads = m_Device->UploadCount();
  app.Step(3);
  EXPECT_EQ(painted, 1);
  EXPECT_EQ(m_Device->UploadCount(), uploads);
  EXPECT_TRUE(Near(blue->GetPixel(1, 1), Color(0, 0, 1, 1)));  // read again: painted again, the same
  EXPECT_EQ(painted, 2);
}

// A picture that an opaque rectangle drawn after it hides entirely is neither drawn nor painted;
// one that shows anywhere (through a translucent pixel or tint, or past the cover's edge) is.
TEST_F(ScreenshotTest, WhatAnOpaqueCoverHidesIsNotPainted) {
  const struct {
    const char* what;
    uint8_t coverCornerAlpha;  ///< one pixel of the cover's picture
    float tintAlpha;
    Vector2 coverSize;
    bool hidden;
  } cases[] = {
      {"an opaque cover", 255, 1.0f, {200, 200}, true},
      {"a cover with one translucent pixel", 254, 1.0f, {200, 200}, false},
      {"a cover tinted translucent", 255, 0.9f, {200, 200}, false},
      {"a cover smaller than what lies under it", 255, 1.0f, {96, 96}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int painted = 0;
    auto under = std::make_shared<Texture>(4, 4, [&painted](Texture& _t) {
      ++painted;
      for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) _t.SetPixel(x, y, Color(0, 0, 1, 1));
      }
    });
    auto cover = std::make_shared<Texture>(8, 8);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) cover->SetPixel(x, y, Color(0, 1, 0, 1));
    }
    cover->MutablePixels()[3] = c.coverCornerAlpha;
    const Sprite underSprite = Sprite::Whole(under, "Under"), coverSprite = Sprite::Whole(cover, "Cover");
    Node* u = Element("Under", {270, 300}, {100, 100});
    u->AddComponent<Image>()->m_Sprite = &underSprite;
    Node* k = Element("Cover", {270, 300}, c.coverSize);
    auto* image = k->AddComponent<Image>();
    image->m_Sprite = &coverSprite;
    image->m_Color = Color(1, 1, 1, c.tintAlpha);
    auto png = Shoot(540, 960);
    ASSERT_TRUE(png);
    EXPECT_EQ(painted, c.hidden ? 0 : 1);
    if (c.hidden) {
      EXPECT_TRUE(Near(png->GetPixel(270, 660), Color(0, 1, 0, 1)));
    }
    if (!c.hidden && c.tintAlpha == 1.0f && c.coverCornerAlpha == 255) {
      EXPECT_TRUE(Near(png->GetPixel(270 - 49, 660), Color(0, 0, 1, 1)));  // past the cover's edge
    }
    app.AttachRenderDevice(nullptr);
    u->Destroy();
    k->Destroy();
    app.Step();
  }
}

TEST_F(ScreenshotTest, UnwritableFileIsReportedNotCrashed) {
  ASSERT_TRUE(Shoot(540, 960));
  std::string error;
  EXPECT_FALSE(m_Device->SavePng("/nonexistent-folder/shot.png", error));
  EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace df::test
