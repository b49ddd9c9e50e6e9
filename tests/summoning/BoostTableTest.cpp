// The boost layouts' table: the shipped file loads, and every kind of broken layout is refused
// with one line naming the file, the layout and the field.

#include <gtest/gtest.h>

#include <string>

#include "content/data/ContentPaths.h"
#include "content/data/BoostTableLoader.h"

namespace df::test {
namespace {

// The zone reaches from 10 to 30, which is 20 plus or minus 10, and so fits on the default bar
// from -100 to 100.
const std::string kLayer = R"({ "m_TargetTolerance": 10, "m_InitialTargetPos": 20 })";

// Arguments are pasted in as raw JSON text, not numbers, so a case can pass a quoted string or
// 1e300. The defaults form a valid layout, which lets a case break one field alone. Text given as
// _extra must bring its own leading comma.
std::string Layout(const std::string& _half = "100", const std::string& _start = "-100", const std::string& _speed = "150",
                   const std::string& _layers = "[" + kLayer + "]", const std::string& _extra = "") {
  return R"({ "m_HalfWidth": )" + _half + R"(, "m_InitialPoiterPos": )" + _start + R"(, "m_MoveSpeed": )" + _speed +
         R"(, "m_LayerInfo": )" + _layers + _extra + " }";
}

std::string Table(const std::string& _layouts) { return R"({ "m_Layouts": [)" + _layouts + "] }"; }

// The vessel count is the largest number of layers in one layout, so shipping a layout with more
// than four layers changes the expected 4.
TEST(BoostTableLoader, TheShippedLayoutsLoadAndTheLongestSetsTheVessels) {
  std::vector<BoostData> layouts;
  ASSERT_TRUE(BoostTableLoader::Load(DataFile("boosts.json"), layouts));
  ASSERT_GE(layouts.size(), 2u);
  EXPECT_EQ(BoostTableLoader::VesselCount(layouts), 4);
  for (const BoostData& layout : layouts) EXPECT_GT(layout.m_MinDuration, 0.0f);
}

TEST(BoostTableLoader, ReadsALayoutAndComputesItsShortestGame) {
  std::vector<BoostData> layouts;
  ContentErrors errors;
  // Two layers give the indexed checks a second entry to read and make the vessel count 2.
  ASSERT_TRUE(BoostTableLoader::Parse(Table(Layout("100", "-100", "50", "[" + kLayer + ", " + kLayer + "]")), "boosts.json",
                                      layouts, errors));
  ASSERT_EQ(layouts.size(), 1u);
  EXPECT_FLOAT_EQ(layouts[0].m_HalfWidth, 100.0f);
  ASSERT_EQ(layouts[0].m_LayerInfo.size(), 2u);
  EXPECT_FLOAT_EQ(layouts[0].m_LayerInfo[1].m_InitialTargetPos, 20.0f);
  EXPECT_FLOAT_EQ(layouts[0].m_MinDuration, 110.0f / 50.0f);  // from -100 to the zone's edge at 10
  EXPECT_EQ(BoostTableLoader::VesselCount(layouts), 2);
}

TEST(BoostTableLoader, RefusesBrokenLayoutsNamingTheFileTheLayoutAndTheField) {
  // Nine layers are one more than the limit of eight. The lambda puts a comma before each layer
  // but the first, which keeps the list valid JSON, so the count is what gets refused.
  const std::string nine = "[" + [] {
    std::string s;
    for (int i = 0; i < 9; ++i) s += (i > 0 ? ", " : "") + kLayer;
    return s;
  }() + "]";
  // Each text is paired with the full line it must produce. The zone at 95 fails because its
  // tolerance of 10 would carry it to 105, past the bar's end at 100, hence the limit of 90. In
  // the last case 3e38 still fits a float, but crossing that distance at 1e-30 takes about 3e68,
  // which does not.
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {Table(""), "boosts.json: field 'm_Layouts': expected at least 1 entries, found 0"},
      {R"({ "m_Layouts": [], "m_Extra": 1 })", "boosts.json: field 'm_Extra': unknown field"},
      {Table(Layout("0")), "boosts.json: layout 0: field 'm_HalfWidth': must be above 0, found 0"},
      {Table(Layout() + ", " + Layout("100", "-120")),
       "boosts.json: layout 1: field 'm_InitialPoiterPos': must lie on the bar: between -100 and 100, found -120"},
      {Table(Layout("100", "0", "0")), "boosts.json: layout 0: field 'm_MoveSpeed': must be above 0, found 0"},
      {Table(Layout("100", "0", "\"fast\"")), "boosts.json: layout 0: field 'm_MoveSpeed': expected a number, found a string"},
      {Table(Layout("100", "0", "100", "[]")), "boosts.json: layout 0: field 'm_LayerInfo': expected 1 to 8 entries, found 0"},
      {Table(Layout("100", "0", "100", nine)), "boosts.json: layout 0: field 'm_LayerInfo': expected 1 to 8 entries, found 9"},
      {Table(Layout("100", "0", "100", R"([{ "m_TargetTolerance": 10, "m_InitialTargetPos": 95 }])")),
       "boosts.json: layout 0: field 'm_LayerInfo[0].m_InitialTargetPos': the zone must lie on the bar: between -90 and 90, "
       "found 95"},
      {Table(Layout("100", "0", "100", R"([{ "m_TargetTolerance": 0, "m_InitialTargetPos": 5 }])")),
       "boosts.json: layout 0: field 'm_LayerInfo[0].m_TargetTolerance': must be above 0, found 0"},
      {Table(Layout("100", "0", "100", R"([{ "m_TargetTolerance": 10 }])")),
       "boosts.json: layout 0: field 'm_LayerInfo[0].m_InitialTargetPos': missing"},
      {Table(Layout("100", "0", "100", "[" + kLayer + "]", R"(, "m_Speed": 3)")),
       "boosts.json: layout 0: field 'm_Speed': unknown field"},
      // Found by fuzzing: sizes beyond a float, and a shortest game beyond a float.
      {Table(Layout("1e300")), "boosts.json: layout 0: field 'm_HalfWidth': is too large for a number with a fraction, found 1e+300"},
      {Table(Layout("3e38", "-3e38", "1e-30")),
       "boosts.json: layout 0: field 'm_MoveSpeed': is too slow for the bar: the shortest game would last longer than a float "
       "holds"},
  };
  for (const auto& c : cases) {
    // The list starts with one entry, so a refused table that cleared it or appended to it would
    // change the size checked below.
    std::vector<BoostData> layouts{BoostData{}};
    ContentErrors errors;
    EXPECT_FALSE(BoostTableLoader::Parse(c.text, "boosts.json", layouts, errors)) << c.text;
    EXPECT_EQ(layouts.size(), 1u) << "a refused table leaves the layouts alone";
    // This has to stop the test rather than carry on, because the failure message below reads the
    // first line, and an empty list has none.
    ASSERT_FALSE(errors.Empty()) << c.text;
    bool named = false;
    // One broken table may report several lines, so the expected one can stand anywhere among
    // them, but it must match in full, including the layout number and the value found.
    for (const std::string& line : errors.Lines()) named = named || line == c.error;
    EXPECT_TRUE(named) << "expected: " << c.error << "\nfound: " << errors.Lines().front();
  }
}

}  // namespace
}  // namespace df::test
