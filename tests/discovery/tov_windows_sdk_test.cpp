/*
 * Runs TovWindowsSDK::find on simulated machines with different products installed, and compares
 * the result, the trace left on standard error and the number of live allocations.
 */
#include "discovery/tov_windows_sdk.h"

#include "checks/expected_text.h"
#include "checks/matchers.h"
#include "machines/simulated_machine.h"

namespace native_libc::test {
namespace {

TEST(TovWindowsSDK, FindsEveryPartAndFreesThem) {
  SimulatedMachine machine;
  machine.installWindows10Sdk();
  machine.installWindows81Sdk();
  machine.installVisualStudio2022();

  auto sdk = TovWindowsSDK::find(machine.allocator());
  ASSERT_THAT(sdk, Gives("ok"));
  EXPECT_EQ(machine.errors(), traceWithVisualStudio2022(machine.visualStudioFolder()));
  EXPECT_EQ(machine.liveAllocations(), 5U);

  // The five allocations outlive find, so the caller has to hand the parts back through free.
  sdk->free(machine.allocator());
  EXPECT_EQ(machine.liveAllocations(), 0U);
}

// Visual Studio 2015 is installed, yet the empty trace shows that its search never began either.
TEST(TovWindowsSDK, WithoutTheInstalledRootsKeyNoSearchRuns) {
  SimulatedMachine machine;
  machine.installVisualStudio2015();

  EXPECT_THAT(TovWindowsSDK::find(machine.allocator()), FailsWith(Error::NotFound));
  EXPECT_EQ(machine.errors(), "");
}

TEST(TovWindowsSDK, EveryPartMayBeAbsentAndAnSdkWithoutItsOptionIs) {
  SimulatedMachine machine;
  machine.installWindows10Sdk();
  // The Windows 10 SDK is still found and traced in full; the 0 then leaves windows10sdk null
  // without making find fail.
  machine.setValue(installedOptionsKey, "OptionId.DesktopCPPx64", Value::dword(0));

  const auto sdk = TovWindowsSDK::find(machine.allocator());
  ASSERT_THAT(sdk, Gives("ok"));
  EXPECT_FALSE(sdk->windows10sdk || sdk->windows81sdk || sdk->msvc_lib_dir);
  EXPECT_EQ(
      machine.errors(),
      windows10SdkTrace() +
          traceLines("TovWindowsSDK.find", {"windows10sdk is null = true", "windows81sdk is null = true"}) +
          traceLines("MsvcLibDir.findViaRegistry", {"visualstudio_folder_path = " + machine.visualStudioFolder()}) +
          traceLines("TovWindowsSDK.find", {"msvc_lib_dir = null"}));
}

}  // namespace
}  // namespace native_libc::test
