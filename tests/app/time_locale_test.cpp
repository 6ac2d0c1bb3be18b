/*
 * Checks that UseUserTimeLocale sets LC_TIME from the locale variables in the C library's order
 * while LC_NUMERIC stays "C", and that an unknown locale leaves "C" in place and reports false.
 */
#include "app/time_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

#include "support/test_support.h"

namespace qe {
namespace {

using test::ScopedEnv;

// A null locale argument only asks for the current name and changes nothing; a null answer comes
// back as an empty string.
std::string Current(int category) {
  const char* name = std::setlocale(category, nullptr);
  return name != nullptr ? name : "";
}

// The locale variables as the C library weighs them: LC_ALL over LC_TIME over LANG.
TEST(TimeLocale, TheUsersTimeLocaleComesFromTheEnvironment) {
  const test::MadeUpLocale& other = test::MadeUpTimeLocale();
  // Every case but the first needs a second locale to tell apart from "C".
  if (other.Name.empty()) GTEST_SKIP() << "localedef could not make a second time locale";
  test::ScopedTimeLocale restore("C");
  // LOCPATH lets the C library find the made-up locale in its own folder.
  ScopedEnv path("LOCPATH", other.Folder);
  struct Case {
    std::optional<std::string> all, time, lang;
    std::string chosen;
  };
  // Each row is LC_ALL, LC_TIME and LANG, then the name expected; in the fourth row LC_ALL wins
  // over the "C" of the other two.
  const Case cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, "C"},
      {std::nullopt, std::nullopt, other.Name, other.Name},
      {std::nullopt, other.Name, "C", other.Name},
      {other.Name, "C", "C", other.Name},
      {"C", other.Name, other.Name, "C"},
  };
  for (const Case& c : cases) {
    ScopedEnv all("LC_ALL", c.all), time("LC_TIME", c.time), lang("LANG", c.lang);
    // Starting each case from "C" means a pass can't come from the locale the previous case left
    // behind.
    std::setlocale(LC_TIME, "C");
    EXPECT_TRUE(UseUserTimeLocale()) << c.chosen;
    EXPECT_EQ(Current(LC_TIME), c.chosen);
    // Numbers keep their point whatever the user's locale.
    EXPECT_EQ(Current(LC_NUMERIC), "C");
  }
}

TEST(TimeLocale, AnUnknownLocaleKeepsTheCFormats) {
  test::ScopedTimeLocale restore("C");
  ScopedEnv all("LC_ALL", "xx_NOWHERE.UTF-8");
  EXPECT_FALSE(UseUserTimeLocale());
  EXPECT_EQ(Current(LC_TIME), "C");
}

}  // namespace
}  // namespace qe
