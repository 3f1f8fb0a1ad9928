/*
 * Runs the search of NativeLibc::detect on simulated machines and checks which folder or which
 * error comes out. A test installs products, may then add or remove markers or make system calls
 * fail, and often reads a single field through FullMachine::detect. Where the result alone does
 * not tell which way the search went, the log of folder lookups does.
 */
#include "checks/matchers.h"
#include "installation/native_libc.h"
#include "machines/simulated_machine.h"

namespace native_libc::test {
namespace {

using testing::ElementsAre;

const std::string kernel32Of10 = R"(C:\Kits\10\Lib\10.0.22621.0\um\x64)";
const std::string includeOf10 = R"(C:\Kits\10\Include\10.0.22621.0\ucrt)";
const std::string crtOf10 = R"(C:\Kits\10\Lib\10.0.22621.0\ucrt\x64)";
const std::string bareKernel32Of81 = R"(C:\Kits\8.1\Lib\6.3\um\x64)";
const std::string kernel32Of81 = R"(C:\Kits\8.1\Lib\winv6.3\um\x64)";

struct FullMachine : SimulatedMachine {
  FullMachine() { installUsualProducts(); }

  /// One field of the record, or the name of the search's error.
  std::string detect(std::optional<OwnedString> NativeLibc::* field = &NativeLibc::kernel32_lib_dir) {
    // Each call searches afresh, so whatever was changed on the machine since the last call
    // counts.
    const auto libc = NativeLibc::detect(allocator());
    if (!libc) return outcomeOf(libc);
    const std::optional<OwnedString>& folder = *libc.*field;
    return folder ? std::string{*folder} : "absent";
  }
};

TEST(NativeSearch, TheFirstMissingMarkerNamesTheFailure) {
  FullMachine machine;
  // Otherwise the 8.1 SDK would supply kernel32.lib once the Windows 10 one is removed below, and
  // that error would not appear.
  machine.remove(kernel32Of81);
  EXPECT_EQ(machine.detect(&NativeLibc::gcc_dir), "absent");

  // From the last step to the first, so that each failure has to come before those already there.
  const std::pair<std::string, std::string> removals[] = {
      {crtOf10 + R"(\ucrt.lib)", "LibCRuntimeNotFound"},
      {includeOf10 + R"(\stdlib.h)", "LibCStdLibHeaderNotFound"},
      {kernel32Of10 + R"(\kernel32.lib)", "LibCKernel32LibNotFound"},
      {R"(C:\VS14\VC\include\vcruntime.h)", "LibCStdLibHeaderNotFound"},
      {R"(C:\VS14)", "LibCStdLibHeaderNotFound"},
  };
  // The removals pile up on one machine: in the third round ucrt.lib, stdlib.h and kernel32.lib
  // are all gone, and the kernel32 error has to win.
  for (const auto& [path, error] : removals) {
    machine.remove(path);
    EXPECT_EQ(machine.detect(), error) << path;
  }
}

TEST(NativeSearch, EachFinderTriesWindows10ThenTheBare81VersionThenThePrefixedOne) {
  FullMachine machine;
  machine.addFile(bareKernel32Of81 + R"(\kernel32.lib)");
  EXPECT_EQ(machine.detect(), kernel32Of10);

  machine.remove(kernel32Of10 + R"(\kernel32.lib)");
  EXPECT_EQ(machine.detect(), bareKernel32Of81);
  machine.remove(bareKernel32Of81 + R"(\kernel32.lib)");
  EXPECT_EQ(machine.detect(), kernel32Of81);
  // Falling back to 8.1 for kernel32.lib does not carry over: the C runtime is still taken from
  // the Windows 10 SDK.
  EXPECT_EQ(machine.detect(&NativeLibc::crt_dir), crtOf10);
}

TEST(NativeSearch, TheWindows81SdkAloneSuppliesKernel32ButNoCRuntime) {
  SimulatedMachine machine;
  machine.installWindows81Sdk();
  machine.installVisualStudio2015();

  EXPECT_THAT(NativeLibc::detect(machine.allocator()), FailsWith(Error::LibCStdLibHeaderNotFound));
  // The fourth lookup finds kernel32.lib. The last two find no folder, which gives the error
  // above.
  EXPECT_THAT(machine.calls(Call::LookUpInFolder),
              ElementsAre(R"(C:\VS14\VC\lib\amd64)", R"(C:\VS14\VC\include)", bareKernel32Of81, kernel32Of81,
                          R"(C:\Kits\8.1\Include\6.3\ucrt)", R"(C:\Kits\8.1\Include\winv6.3\ucrt)"));
}

TEST(NativeSearch, TheWindows10SdkIsNeverProbedWithThePrefix) {
  SimulatedMachine machine;
  machine.installWindows10Sdk();
  machine.installVisualStudio2015();
  machine.remove(kernel32Of10);
  // A prefixed probe would succeed here, and no 8.1 SDK is there to help out, so the error proves
  // that none was made.
  machine.addFile(R"(C:\Kits\10\Lib\winv10.0.22621.0\um\x64\kernel32.lib)");

  EXPECT_THAT(NativeLibc::detect(machine.allocator()), FailsWith(Error::LibCKernel32LibNotFound));
}

TEST(NativeSearch, OnlyAbsenceMovesOnToTheNextCandidate) {
  const struct {
    Call call;
    std::uint32_t status;
    std::string outcome;
  } cases[] = {
      {Call::LookUpInFolder, 0xC000'003A, kernel32Of81},  // No such folder.
      {Call::LookUpInFolder, 0xC000'0103, kernel32Of81},  // A file.
      {Call::LookUpInFolder, 0xC000'0013, kernel32Of81},  // No medium.
      {Call::LookUpInFolder, 0xC000'0106, "FileSystem"},  // Too long.
      {Call::LookUpInFolder, statusAccessDenied, "FileSystem"}, {Call::InspectEntry, 0xC000'0013, "FileSystem"},
  };
  for (const auto& [call, status, outcome] : cases) {
    FullMachine machine;
    // The folder's path is also part of its marker's path, so the same filter catches the
    // InspectEntry call for kernel32.lib. There 0xC000'0013 ends the search, although for the
    // folder itself it counts as absence.
    machine.failCalls(call, status, kernel32Of10);
    EXPECT_EQ(machine.detect(), outcome) << std::hex << status;
  }
}

TEST(NativeSearch, FolderTextsAreNotTidiedAndAnyEntryIsAMarker) {
  FullMachine machine;
  machine.installWindows10Sdk("C:");
  // This turns the stdlib.h file that the SDK has just installed into a folder of the same name.
  machine.addFolder(R"(C:\Include\10.0.22621.0\ucrt\stdlib.h)");
  machine.installVisualStudio2022("C:");

  // The registry holds "C:\" as the root, and the doubled backslash stays in the result. The
  // simulated files skip empty names, so the folder is found all the same.
  EXPECT_EQ(machine.detect(&NativeLibc::include_dir), R"(C:\\Include\10.0.22621.0\ucrt)");
  EXPECT_EQ(machine.detect(&NativeLibc::sys_include_dir), R"(C:\include)");
}

TEST(NativeSearch, ALibraryFolderThatIsAShareHasNoIncludeFolder) {
  FullMachine machine;
  // The toolset "\" makes the include entry "\\include\" and puts vcruntime.lib in "\\lib\x64",
  // where "lib" is read as a host and "x64" as its share.
  machine.installVisualStudio2022(R"(\)");

  EXPECT_EQ(machine.detect(), "LibCStdLibHeaderNotFound");
  // One lookup means that the search ended there and did not turn to Visual Studio 2015, which is
  // installed too.
  EXPECT_THAT(machine.calls(Call::LookUpInFolder), ElementsAre(R"(\\Lib\x64)"));
}

}  // namespace
}  // namespace native_libc::test
