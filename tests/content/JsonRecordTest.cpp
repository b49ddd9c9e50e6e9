/*
 * Reads one number at a time through a JSON record into a float and checks which values are
 * accepted.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/data/JsonRecord.h"

namespace df::test {
namespace {

TEST(JsonRecord, AFloatFieldTakesOnlyWhatAFloatHolds) {
  struct Case {
    const char* text;
    bool fits;
    float value;
  };
  // A JSON number beyond a float's range would arrive as infinity.
  const Case cases[] = {{"0.5", true, 0.5f}, {"-3", true, -3.0f}, {"3.0e38", true, 3.0e38f},
                        {"1e300", false, 0.0f}, {"-1e39", false, 0.0f}};
  // The largest float is about 3.4e38, so 3.0e38 fits while -1e39 does not.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ContentErrors errors;
    const std::optional<Json> doc = ParseJson(std::string("{\"m_Speed\": ") + c.text + "}", "minions.json", errors);
    ASSERT_TRUE(doc);
    JsonRecord record(*doc, JsonPlace{.file = "minions.json", .record = "minion 2", .errors = &errors});
    // A value found in none of the cases, which shows that a refused field leaves its target
    // untouched.
    float speed = 7.0f;
    EXPECT_EQ(record.Float("m_Speed", speed), c.fits);
    EXPECT_EQ(speed, c.fits ? c.value : 7.0f);
    if (!c.fits) {
      ASSERT_EQ(errors.Lines().size(), 1u);
      // Position 0 means the line starts with this text; what follows is left open.
      EXPECT_EQ(errors.Lines()[0].rfind("minions.json: minion 2: field 'm_Speed': is too large", 0), 0u)
          << errors.Lines()[0];
    }
  }
}

}  // namespace
}  // namespace df::test
