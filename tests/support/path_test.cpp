/*
 * Checks how a path is cut to its parent and how a name is joined to a folder, with either kind of
 * separator.
 */
#include "support/path.h"

#include "checks/matchers.h"
#include "machines/simulated_machine.h"

namespace native_libc::test {
namespace {

TEST(Path, ParentFolder) {
  // Trailing separators are dropped first, then the last part with one separator, so C:\VS\\VC
  // gives C:\VS\. A root keeps its separator and has no parent itself. A share counts as a root
  // only if it starts with two equal separators, and just that kind then divides host from share:
  // in \\host/share\Lib the share is Lib, so nothing lies above it.
  const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
      {R"(C:\VS\VC\lib)", R"(C:\VS\VC)"},
      {R"(C:/VS/VC\/)", "C:/VS"},
      {R"(C:\\VC)", R"(C:\)"},
      {R"(C:\VS\\VC)", R"(C:\VS\)"},
      {R"(C:\Lib)", R"(C:\)"},
      {R"(\Lib)", R"(\)"},
      {R"(\\host\share\Lib)", R"(\\host\share\)"},
      {"//host//share/Lib", "//host//share/"},
      {R"(\\host/share\Lib)", std::nullopt},
      {R"(\/host\share\Lib)", R"(\/host\share)"},
      {R"(\\\host\share\Lib)", R"(\\\host\share)"},
      {R"(\\host\share)", std::nullopt},
      {R"(C:\)", std::nullopt},
      {"C:", std::nullopt},
      {R"(\\)", std::nullopt},
      {R"(\:x)", std::nullopt},
      {"Lib", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [path, parent] : cases) EXPECT_EQ(parentFolder(path), parent) << path;
}

TEST(Path, JoiningAddsABackslashOnlyWhereThereIsNoSeparator) {
  SimulatedMachine machine;
  EXPECT_THAT(joinPath(machine.allocator(), R"(C:\VC)", "include"), Gives(R"(C:\VC\include)"));
  EXPECT_THAT(joinPath(machine.allocator(), R"(C:\)", "include"), Gives(R"(C:\include)"));
  // A forward slash already separates, so it is kept and no backslash is added.
  EXPECT_THAT(joinPath(machine.allocator(), "C:/", "include"), Gives("C:/include"));
}

}  // namespace
}  // namespace native_libc::test
