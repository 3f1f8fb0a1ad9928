/*
 * Changes one registry value of an installed Windows 10 SDK at a time and checks what
 * Windows10Sdk::find and hasDesktopCppX64 make of it.
 */
#include "discovery/windows10_sdk.h"

#include <algorithm>

#include "checks/matchers.h"
#include "machines/simulated_machine.h"

namespace native_libc::test {
namespace {

TEST(Windows10Sdk, EachValueEndsTheSearchOrIsTakenAsItIs) {
  // The version gets .0 appended and is not checked for its form, so an empty one becomes .0.
  // Eleven characters still fit, while the twelve of 10.0.22621.0 are too many. A relative folder
  // such as C:Kits is reported as PathTooLong.
  const struct {
    std::string name;
    Value value;
    std::string version_or_error;
    int lines_traced;
  } cases[] = {
      {"InstallationFolder", Value::dword(1), "Windows10SdkNotFound", 0},
      {"InstallationFolder", Value::string("C:Kits"), "PathTooLong", 1},
      {"ProductVersion", Value::dword(1), "Windows10SdkNotFound", 3},
      {"ProductVersion", Value::string("10.0.22621.0"), "VersionTooLong", 4},
      {"ProductVersion", Value::string("{s} 22621.0"), "{s} 22621.0.0", 6},
      {"ProductVersion", Value::string(""), ".0", 6},
  };
  for (const auto& [name, value, version_or_error, lines_traced] : cases) {
    SimulatedMachine machine;
    machine.installWindows10Sdk();
    machine.setValue(windows10SdkKey, name, value);

    const auto sdk = Windows10Sdk::find(machine.allocator());
    EXPECT_EQ(sdk ? std::string{sdk->version} : outcomeOf(sdk), version_or_error);
    EXPECT_EQ(std::ranges::count(machine.errors(), '\n'), lines_traced) << machine.errors();
  }
}

TEST(Windows10Sdk, TheDesktopOptionMustBeTheNumberOne) {
  SimulatedMachine machine;
  machine.installWindows10Sdk();
  const auto sdk = Windows10Sdk::find(machine.allocator());
  ASSERT_THAT(sdk, Gives("ok"));
  EXPECT_TRUE(sdk->hasDesktopCppX64());

  for (const Value& value : {Value::dword(0), Value::dword(2), Value::string("1")}) {
    // The sdk found earlier sees each new value, so the option is read from the registry on every
    // call. The text 1 fails by its type.
    machine.setValue(installedOptionsKey, "OptionId.DesktopCPPx64", value);
    EXPECT_FALSE(sdk->hasDesktopCppX64());
  }
}

}  // namespace
}  // namespace native_libc::test
