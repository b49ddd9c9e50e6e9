#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <set>

#include "app/GamePictures.h"
#include "content/art/ArtLibrary.h"
#include "content/art/PicturePack.h"
#include "content/scene/GameScene.h"
#include "content/scene/LanguageBuilder.h"
#include "platform/backends/headless/HeadlessApp.h"

namespace df::test {
namespace {

// The build's pack against the game's own painting: every picture the game can name is in the
// pack at its size, and its bytes are the painting's, byte for byte.
TEST(GamePictures, ThePackHoldsEveryPictureOfTheGameAsItIsPainted) {
  std::string error;
  std::shared_ptr<const PicturePack> pack = PicturePack::Open(GamePicturePackInBuild(), error);
  ASSERT_TRUE(pack) << error;
  EXPECT_EQ(pack->Key(), GamePictureKey());

  ArtLibrary::UsePackForNewLibraries(nullptr);
  HeadlessApp app;
  ASSERT_NE(BuildLanguageManager(app.GetScene()), nullptr);
  GameSceneDef def;
  def.stage.audio = false;
  std::optional<GameScene> game = BuildGame(app.GetScene(), def);
  ASSERT_TRUE(game);
  NameEveryPicture(*game);
  const ArtLibrary& art = *game->stage.art;
  std::vector<const Texture*> textures;
  for (const auto& sprite : art.Pictures()) textures.push_back(sprite->texture.get());
  PaintTextures(textures);

  EXPECT_EQ(pack->Count(), art.Count());
  std::vector<uint8_t> cooked;
  int differ = 0;
  for (const auto& sprite : art.Pictures()) {
    const Texture& t = *sprite->texture;
    ASSERT_TRUE(pack->Has(sprite->name, t.Width(), t.Height())) << sprite->name << " is not in the pack";
    cooked.resize(t.Pixels().size());
    ASSERT_TRUE(pack->Read(sprite->name, t.Width(), t.Height(), cooked.data()));
    if (std::memcmp(cooked.data(), t.Pixels().data(), cooked.size()) != 0 && ++differ <= 5) {
      ADD_FAILURE() << sprite->name << " differs from its painting";
    }
  }
  EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace df::test
