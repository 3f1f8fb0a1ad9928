/*
 * Checks in two steps how a folder name becomes a version: rewriteAsVersion must give the expected
 * text, and parseVersion must then accept that text or name its error.
 */
#include "discovery/version.h"

#include "checks/matchers.h"

namespace native_libc::test {
namespace {

TEST(Version, EachNameIsRewrittenAndChecked) {
  const std::string invalid = "error.InvalidVersion";
  const std::string overflow = "error.Overflow";
  // This is 2^64, one more than the largest 64-bit value, which the table shows is still accepted.
  const std::string too_big = "18446744073709551616";
  const std::string same;

  // Underscores between digits are dropped, so 17__0 reads as 170, but one at the end of a number
  // is invalid, even after too many digits. An x in that place gives overflow instead. A fourth
  // number, as in 10.0.22621.0, stays in the text and fails.
  const struct {
    std::string name, text, outcome;
  } cases[] = {
      {"14", "14.0.0+build.0", same},
      {"17__0", "17__0.0.0+build.0", "170.0.0+build.0"},
      {"18446744073709551615", "18446744073709551615.0.0+build.0", same},
      {too_big, too_big + ".0.0+build.0", overflow},
      {too_big + "x", too_big + "x.0.0+build.0", overflow},
      {too_big + "_", too_big + "_.0.0+build.0", invalid},
      {"_1", "_1.0.0+build.0", invalid},
      {"", ".0.0+build.0", invalid},
      {repeat("€", 255), repeat("€", 255) + ".0.0+build.0", invalid},

      {"0.1", "0.1.0+build.0", same},
      {"01.2", "01.2.0+build.0", invalid},
      {"1.02", "1.02.0+build.0", invalid},
      {"v7.1A", "v7.1A.0+build.0", invalid},
      {"1.2-rc", "1.2-rc.0+build.0", invalid},
      {"2." + too_big, "2." + too_big + ".0+build.0", overflow},

      {"17.0_0aZ-f", "17.0.1+build.0aZ-f", same},
      {"1_2_3.4", "1.2_3.1+build.4", "1.23.1+build.4"},
      {"17.0_", "17.0.1+build.", invalid},
      {"17.0_abc_def", "17.0.1+build.abc_def", invalid},
      {"17.0_é", "17.0.1+build.é", invalid},

      {"6.3.96_00", "6.3.96_00+build.0", "6.3.9600+build.0"},
      {"1.2.3-rc-1.0.0a", "1.2.3-rc-1.0.0a+build.0", same},
      {"10.0.22621.0", "10.0.22621.0+build.0", invalid},
      {"1.2." + too_big + ".4", "1.2." + too_big + ".4+build.0", overflow},
      {"1.2.3-", "1.2.3-+build.0", invalid},
      {"1.2.3-01", "1.2.3-01+build.0", invalid},
      {"1.2.3-1_0", "1.2.3-1_0+build.0", invalid},
      {"1.2.3-" + too_big, "1.2.3-" + too_big + "+build.0", overflow},
      {"1.2.3+x", "1.2.3+x+build.0", invalid},
  };
  for (const auto& [name, text, outcome] : cases) {
    EXPECT_EQ(std::string_view{rewriteAsVersion(name).subfolder_name_normalized}, text);
    // parseVersion gets the expected text and not the rewritten one, so each function is judged by
    // itself.
    EXPECT_EQ(std::string_view{(VersionText{"{!}", parseVersion(text)})}, outcome == same ? text : outcome) << name;
  }
}

}  // namespace
}  // namespace native_libc::test
