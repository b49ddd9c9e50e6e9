#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "vocabulary/GameTypes.h"
#include "vocabulary/StringFormatter.h"

namespace df::test {
namespace {

// Minutes never roll over into hours: 6059 is 100 * 60 + 59 and gives "100:59". Negative times
// show as zero.
TEST(StringFormatter, TimeFormat) {
  const struct {
    int seconds;
    const char* text;
  } cases[] = {{0, "00:00"},     {59, "00:59"},     {60, "01:00"},   {75, "01:15"},  {599, "09:59"},
               {6000, "100:00"}, {6059, "100:59"},  {-1, "00:00"},   {-59, "00:00"}, {-60, "00:00"},
               {-61, "00:00"},   {-6000, "00:00"}};
  for (const auto& c : cases) EXPECT_EQ(StringFormatter::TimeFormat(c.seconds), c.text) << c.seconds;
}

// 0.29f lies just below 0.29, so a product taken in double floors to 28, while float
// multiplication rounds it to 29. NaN compares false with both bounds and can slip through a plain
// clamp, yet must give "0%".
TEST(StringFormatter, PercentageFormatFloorsAndClamps) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{0.0f, "0%"},   {0.505f, "50%"},  {0.999f, "99%"}, {1.0f, "100%"},  {1.5f, "100%"},
               {-2.0f, "0%"},  {0.29f, "29%"},   {0.0099f, "0%"}, {std::numeric_limits<float>::quiet_NaN(), "0%"},
               {std::numeric_limits<float>::infinity(), "100%"}};
  for (const auto& c : cases) EXPECT_EQ(StringFormatter::PercentageFormat(c.value), c.text) << c.value;
}

TEST(StringFormatter, CurrencyFormat) {
  EXPECT_EQ(StringFormatter::CurrencyFormat(0), "0");
  EXPECT_EQ(StringFormatter::CurrencyFormat(12500), "12500");
  EXPECT_EQ(StringFormatter::CurrencyFormat(-5), "-5");
  EXPECT_EQ(StringFormatter::CurrencyFormat(1234567), "1234567");
}

TEST(StringFormatter, FormatFillsNumberedPlaceholdersOnce) {
  const struct {
    const char* text;
    std::vector<std::string> args;
    const char* out;
  } cases[] = {{"Best {0}", {"01:02"}, "Best 01:02"},
               {"{1} / {0}", {"25", "12"}, "12 / 25"},
               {"{0}{0}", {"a"}, "aa"},
               {"{0} and {1}", {"{1}"}, "{1} and {1}"},  // an argument is not read again; {1} has none
               {"{x} {} {", {"a"}, "{x} {} {"}};
  for (const auto& c : cases) EXPECT_EQ(StringFormatter::Format(c.text, c.args), c.out) << c.text;
}

TEST(GameVocabulary, BloodRequirementIsTheMinionTypePlusOne) {
  EXPECT_EQ(BloodRequirementOf(MinionType::Generic), RequirementType::BloodGeneric);
  EXPECT_EQ(BloodRequirementOf(MinionType::PremiumMonk), RequirementType::BooldMonk);
  EXPECT_EQ(BloodRequirementOf(MinionType::PremiumGasMask), RequirementType::BloodGasMask);
  EXPECT_EQ(BloodRequirementOf(MinionType::Obstacle), RequirementType::MAX);
}

// Name lookup is case-sensitive and yields nullopt for an unknown name, while a value without a
// name prints as "?".
TEST(GameVocabulary, NamesRoundTrip) {
  EXPECT_EQ(EnumName(RequirementType::BloodHuchback), "BloodHuchback");
  EXPECT_EQ(EnumFromName<PlagueType>("SodomNGomorrah"), PlagueType::SodomNGomorrah);
  EXPECT_EQ(EnumFromName<SnapTags>("Levels2Top"), SnapTags::Levels2Top);
  EXPECT_EQ(static_cast<int>(SnapTags::Levels2Top), 5);
  EXPECT_EQ(EnumFromName<MinionType>("premiummonk"), std::nullopt);
  EXPECT_EQ(EnumName(static_cast<PlagueType>(42)), "?");
}

}  // namespace
}  // namespace df::test
