/*
 * Checks rootFolderOf against a table in which nullopt marks a refused text.
 */
#include "discovery/root_folder.h"

#include "checks/matchers.h"

namespace native_libc::test {
namespace {

TEST(RootFolder, IsAbsoluteWithinTheLimitAndLosesOneBackslash) {
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {R"(C:\Kits\)", R"(C:\Kits)"},
      {R"(C:\Kits\\)", R"(C:\Kits\)"},
      {"C:/Kits/", "C:/Kits/"},
      {R"(C:\)", R"(C:\)"},
      {R"(C:\\)", R"(C:\)"},
      {R"(\a\)", R"(\a\)"},
      {"/", "/"},
      {"", std::nullopt},
      {"C:", std::nullopt},
      {"C:Kits", std::nullopt},
      {R"(CD\Kits)", std::nullopt},
      {pathOfSize(98'302), pathOfSize(98'302)},
      {pathOfSize(98'302) + '\\', std::nullopt},
  };
  for (const auto& [text, root] : cases) EXPECT_TRUE(rootFolderOf(text) == root) << text.substr(0, 20);
}

}  // namespace
}  // namespace native_libc::test
