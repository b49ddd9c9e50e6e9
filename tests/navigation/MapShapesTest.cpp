// The map at a phone's, a tall phone's and a tablet's shape, drawn through SDL's software renderer
// with the window dragged from one shape to the next: the stage buttons sit on the path painted in
// the world's backdrop, the world in view fills the screen (its header in the frame, nothing of a
// neighbouring world at rest, the backdrop drawn to the screen's edges) and a resize keeps the
// world in view.

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "MapFixture.h"
#include "content/art/MapArt.h"
#include "content/art/Palette.h"
#include "content/scene/MapScreenFit.h"
#include "frontend/StageButton.h"
#include "navigation/CameraNavController.h"
#include "navigation/ScrollBarEx.h"
#include "navigation/SnapControlHorizontal.h"
#include "platform/backends/sdl/SdlImage.h"
#include "platform/backends/sdl/SdlRenderDevice.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Node.h"

namespace df::test {
namespace {

struct Shape {
  int w, h;
};

class MapShapes : public MapTest {
 protected:
  void TearDown() override {
    app.AttachRenderDevice(nullptr);
    MapTest::TearDown();
  }

  /// The window takes _s's size and one frame is drawn into it.
  std::unique_ptr<SdlRenderDevice> DrawAt(Shape _s) {
    Screen::SetSize(_s.w, _s.h);
    std::string error;
    auto device = SdlRenderDevice::CreateOffscreen(_s.w, _s.h, error);
    EXPECT_TRUE(device) << error;
    if (device) app.AttachRenderDevice(device.get());
    app.Step(2);
    return device;
  }

  /// Where the backdrop of world _world paints the medallion of stage _stage, on screen.
  Vector2 PathPointOf(int _world, int _stage) {
    Node* art = map.cameras->m_ScreenRoots[static_cast<size_t>(_world)];
    const Sprite* sprite = art->Get<SpriteRenderer>()->m_Sprite;
    MapColumnLayout layout;
    const Vector2 local = layout.StagePoint(_stage) - sprite->nativeSize.Scale(sprite->pivot);
    const Vector3 scale = art->LocalScale();
    const Vector3 world = art->Position() + Vector3{local.x * scale.x, local.y * scale.y, 0.0f};
    return map.screenCameras[static_cast<size_t>(_world)]->WorldToScreenPoint(world).XY();
  }

  /// Every button of _world on screen sits on its painted medallion; answers how many were seen.
  int ExpectButtonsOnThePath(int _world, Shape _s) {
    int seen = 0;
    for (int stage = 0; stage < 20; ++stage) {
      Vector2 button;
      if (!EventSystem::ScreenPointOf(ButtonOf(_world, stage)->GetNode(), button)) continue;
      if (button.x < 0 || button.y < 0 || button.x > static_cast<float>(_s.w) || button.y > static_cast<float>(_s.h)) {
        continue;
      }
      ++seen;
      const Vector2 painted = PathPointOf(_world, stage);
      EXPECT_NEAR(button.x, painted.x, 1.5f) << "world " << _world << " stage " << stage;
      EXPECT_NEAR(button.y, painted.y, 1.5f) << "world " << _world << " stage " << stage;
    }
    return seen;
  }

  /// The screen rectangle of an interface node: its centre and its size in screen points.
  static Rect ScreenRectOf(const Node* _node) {
    Vector2 centre;
    EXPECT_TRUE(EventSystem::ScreenPointOf(_node, centre));
    const Vector2 size = _node->Size() * Screen::CanvasScale();
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
  }

  Node* Banner(int _world) {
    return map.root->Find("NavigationCanvas/UINavigation/WorldScroll/Worlds/Screen_" + std::to_string(_world) +
                              "/Column_" + std::to_string(_world) + "/Levels_" + std::to_string(_world) +
                              "/WorldSelect_" + std::to_string(_world) + "/Banner");
  }

  static bool IsClearColour(Color _c) {
    const Color ink = palette::kInk;
    return std::fabs(_c.r - ink.r) + std::fabs(_c.g - ink.g) + std::fabs(_c.b - ink.b) < 0.02f;
  }

  std::filesystem::path Folder() const {
    auto dir = std::filesystem::temp_directory_path() / ("darkflock-mapshapes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
  }
};

TEST_F(MapShapes, EachWorldFillsTheScreenWithItsButtonsOnThePathAtEveryShape) {
  Build();
  int world = 0;
  for (const Shape s : {Shape{540, 960}, Shape{1080, 2340}, Shape{768, 1024}, Shape{540, 960}}) {
    const std::string name = std::to_string(s.w) + "x" + std::to_string(s.h);
    SCOPED_TRACE(name);
    auto device = DrawAt(s);
    ASSERT_TRUE(device);
    // The window changed shape under the world in view: it stays in view, at rest.
    EXPECT_EQ(map.snapH->m_CurSnapPoint, world);
    EXPECT_NEAR(map.worldBar->Value(), map.snapH->BarValueOf(world), 1e-4f);
    for (int w = 0; w < 4; ++w) {
      if (w != world) {
        EXPECT_FALSE(map.screenCameras[static_cast<size_t>(w)]->IsEnabled()) << "world " << w;
      }
    }

    // At the column's top: the header in the frame, and the first stages on the path.
    map.columnBars[static_cast<size_t>(world)]->SetValue(1.0f);
    app.Step();
    const Rect header = ScreenRectOf(Banner(world));
    EXPECT_GE(header.x, 0.0f);
    EXPECT_LE(header.x + header.width, static_cast<float>(s.w));
    EXPECT_GE(header.y, 0.0f);
    EXPECT_LE(header.y + header.height, static_cast<float>(s.h));
    EXPECT_GE(ExpectButtonsOnThePath(world, s), 1);
    // Nothing of a neighbouring world's header on screen.
    for (int n : {world - 1, world + 1}) {
      if (n < 0 || n > 3) continue;
      const Rect other = ScreenRectOf(Banner(n));
      EXPECT_TRUE(other.x >= static_cast<float>(s.w) || other.x + other.width <= 0.0f) << "world " << n;
    }

    // Scrolled half-way down: the camera followed, the buttons are still on the path, and the
    // backdrop reaches both sides of the screen.
    map.columnBars[static_cast<size_t>(world)]->SetValue(0.5f);
    app.Step();
    EXPECT_GE(ExpectButtonsOnThePath(world, s), 3);
    const auto path = Folder() / ("map-" + name + ".png");
    std::string error;
    ASSERT_TRUE(device->SavePng(path, error)) << error;
    auto png = LoadPng(path, error);
    ASSERT_TRUE(png) << error;
    for (int x : {1, s.w - 2}) {
      EXPECT_FALSE(IsClearColour(png->GetPixel(x, s.h / 2))) << "column " << x << " is not drawn";
    }

    // On to the next world for the next shape.
    world = (world + 1) % 3;
    map.snapH->SnapTo(world);
    app.RunFor(0.6);
    EXPECT_EQ(map.snapH->m_CurSnapPoint, world);
  }
}

TEST_F(MapShapes, OnlyAScreenWiderThanTheColumnContinuesTheBackdropAtItsSides) {
  Build();
  for (const Shape s : {Shape{540, 960}, Shape{1080, 2340}, Shape{768, 1024}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    Screen::SetSize(s.w, s.h);
    app.Step();
    const float edge = (Screen::CanvasWidth() - MapColumnLayout::kWidth) * 0.5f;
    EXPECT_NEAR(map.fit->EdgeWidth(), std::max(0.0f, edge), 0.01f);
    for (const MapScreenFit::Column& c : map.fit->m_Columns) {
      for (const SpriteRenderer* strip : c.edges) {
        EXPECT_EQ(strip->IsEnabled(), edge > 0.0f);
        if (edge > 0.0f) {
          EXPECT_NEAR(strip->m_Sprite->nativeSize.x, edge, 0.01f);
          // Cut from the scenery without the path: the path swings within a socket's reach of
          // the column's edges, and a mirrored edge of the backdrop showed half sockets.
          ASSERT_NE(c.scenery, nullptr);
          EXPECT_EQ(strip->m_Sprite->texture, c.scenery->texture);
          EXPECT_NE(c.scenery->texture, c.backdrop->texture);
        }
      }
    }
  }
}

}  // namespace
}  // namespace df::test
