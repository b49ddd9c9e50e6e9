/*
 * Checks two small components that pass a choice on to a renderer: one picks the picture an Image
 * shows, the other writes a value into a Text. Each test builds its own node and assigns the
 * target by hand before the first call.
 */
#include "SceneryFixture.h"
#include "frontend/ControlSprite.h"
#include "frontend/ControlText.h"
#include "platform/render/Text.h"

namespace df::test {
namespace {

class Switches : public SceneryFixture {};

TEST_F(Switches, ControlSpriteSwapsWithinItsSet) {
  auto* img = MakeNode("Statue", nullptr, true)->AddComponent<Image>();
  auto* control = img->GetNode()->AddComponent<ControlSprite>();
  control->Img = img;
  control->sprites = {scenery_art::Cloud(Art(), 0), scenery_art::Cloud(Art(), 1), scenery_art::Cloud(Art(), 2)};
  control->ChangeSprite(1);
  EXPECT_EQ(img->m_Sprite, control->sprites[1]);
  // Valid indices are 0 to 2, so these sit just outside either end and must leave sprite 1
  // showing.
  for (const int bad : {-1, 3}) {
    control->ChangeSprite(bad);
    EXPECT_EQ(img->m_Sprite, control->sprites[1]);
  }
  std::vector<int> seen(3, 0);
  for (int i = 0; i < 120; ++i) {
    control->ChangeRandom();
    for (int k = 0; k < 3; ++k) seen[static_cast<size_t>(k)] += img->m_Sprite == control->sprites[static_cast<size_t>(k)] ? 1 : 0;
  }
  // An even spread of 120 draws is 40 per sprite; the low bound leaves room for chance.
  for (const int n : seen) EXPECT_GT(n, 15);
  control->sprites.clear();
  control->ChangeRandom();  // an empty set changes nothing
  EXPECT_NE(img->m_Sprite, nullptr);
}

TEST_F(Switches, ControlTextWritesNumbersPlainly) {
  auto* text = MakeNode("Price", nullptr, true)->AddComponent<Text>();
  auto* control = text->GetNode()->AddComponent<ControlText>();
  control->m_textMesh = text;
  // The float cases expect no padding or rounding noise: 2.0f gives "2", and 0.1f gives "0.1".
  struct Case {
    std::function<void()> write;
    std::string shown;
  } cases[] = {{[&] { control->ChangeText(120); }, "120"},  {[&] { control->ChangeText(-3); }, "-3"},
               {[&] { control->ChangeText(2.0f); }, "2"},   {[&] { control->ChangeText(1.5f); }, "1.5"},
               {[&] { control->ChangeText(0.1f); }, "0.1"}, {[&] { control->ChangeText(std::string("x3")); }, "x3"}};
  for (const Case& c : cases) {
    c.write();
    EXPECT_EQ(text->m_Text, c.shown);
  }
}

}  // namespace
}  // namespace df::test
