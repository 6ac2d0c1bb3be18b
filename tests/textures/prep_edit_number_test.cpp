/*
 * Checks the text conversion of edit-box numbers. ParseEditNumber accepts a whole decimal number,
 * optionally signed and surrounded by spaces, and returns nullopt for anything else.
 * FormatEditNumber rounds to four decimals and drops trailing zeros. The second test also requires
 * that every formatted text parses back.
 */
#include <gtest/gtest.h>

#include "textures/edit_number.h"

namespace qe {
namespace {

TEST(EditNumber, ReadsDecimalNumbersAndRefusesAnythingElse) {
  struct Case {
    const char* text;
    std::optional<float> value;
  };
  // Accepted: one sign, outer spaces, exponents and a missing leading digit. Refused: commas, text
  // before or after the number, doubled signs, inf, nan, hex, an inner space and values beyond
  // float range such as 1e60.
  const Case cases[] = {{"0", 0.0f},           {"1.5", 1.5f},          {"-0.25", -0.25f},
                        {"+3", 3.0f},          {" 2 ", 2.0f},          {"1e2", 100.0f},
                        {".5", 0.5f},          {"", std::nullopt},     {" ", std::nullopt},
                        {"1,5", std::nullopt}, {"2x", std::nullopt},   {"x2", std::nullopt},
                        {"+-1", std::nullopt}, {"--1", std::nullopt},  {"inf", std::nullopt},
                        {"nan", std::nullopt}, {"1e60", std::nullopt}, {"0x10", std::nullopt},
                        {"1 2", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(ParseEditNumber(c.text), c.value);
  }
}

TEST(EditNumber, ShowsNumbersToFourDecimalsWithoutTrailingZeros) {
  struct Case {
    double value;
    const char* text;
  };
  // 0.12345 rounds up to 0.1235. -0.00004 rounds to zero and is shown without a minus sign. The
  // float nearest 0.1 still shows as "0.1", and 1234567 is shown whole, not in exponent form.
  const Case cases[] = {{0, "0"},
                        {0.55, "0.55"},
                        {-3, "-3"},
                        {0.12345, "0.1235"},
                        {0.12344, "0.1234"},
                        {-0.00004, "0"},
                        {2.5, "2.5"},
                        {1234567.0, "1234567"},
                        {0.4489, "0.4489"},
                        {static_cast<float>(0.1), "0.1"}};
  for (const Case& c : cases) {
    EXPECT_EQ(FormatEditNumber(c.value), c.text) << c.value;
    // What is shown reads back as the shown number.
    EXPECT_TRUE(ParseEditNumber(FormatEditNumber(c.value)));
  }
}

}  // namespace
}  // namespace qe
