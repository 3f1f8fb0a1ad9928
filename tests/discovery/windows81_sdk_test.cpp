/*
 * Points KitsRoot81 at different roots and checks how Windows81Sdk::find ends, how many lines it
 * traces and that it leaves no handle open.
 */
#include "discovery/windows81_sdk.h"

#include <algorithm>

#include "checks/matchers.h"
#include "machines/simulated_machine.h"

namespace native_libc::test {
namespace {

TEST(Windows81Sdk, TheRootDecidesHowFarTheSearchGets) {
  // Both long roots are under the 98,302 that rootFolderOf accepts, so what is too long is a path
  // built from them, and the shorter root gets one trace line further.
  const struct {
    Value root;
    std::string sdk_or_error;
    int lines_traced;
  } cases[] = {
      {Value::dword(1), "Windows81SdkNotFound", 0},
      {Value::string(""), "PathTooLong", 1},
      {Value::string(pathOfSize(98'298)), "PathTooLong", 3},
      {Value::string(pathOfSize(98'297)), "PathTooLong", 4},
      {Value::string(R"(C:\Gone)"), "Windows81SdkNotFound", 4},
      {Value::string(R"(C:\Old)"), "Windows81SdkNotFound", 8},
      {Value::string("C:/Kits/8.1/"), "C:/Kits/8.1/ 6.3", 23},
  };
  for (const auto& [root, sdk_or_error, lines_traced] : cases) {
    SimulatedMachine machine;
    machine.addFolder(R"(C:\Old\Lib\win8)");
    // Made before winv6.3, this folder would win by order of listing or by number; 6.3 wins
    // because its bytes sort higher.
    machine.addFolder(R"(C:\Kits\8.1\Lib\winv10.0)");
    machine.installWindows81Sdk();
    machine.setValue(installedRootsKey, "KitsRoot81", root);

    const auto installed_roots = Registry::openKey(R"(SOFTWARE\Microsoft\Windows Kits\Installed Roots)");
    const auto sdk = Windows81Sdk::find(machine.allocator(), *installed_roots);
    EXPECT_EQ(sdk ? std::string{sdk->path} + ' ' + std::string{sdk->version} : outcomeOf(sdk), sdk_or_error);
    EXPECT_EQ(std::ranges::count(machine.errors(), '\n'), lines_traced) << sdk_or_error;
    // The one handle left is installed_roots, which belongs to this test.
    EXPECT_EQ(machine.openHandles(), 1U);
  }
}

}  // namespace
}  // namespace native_libc::test
