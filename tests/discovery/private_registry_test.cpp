/*
 * Checks the route through the private registry files that Visual Studio keeps, one in each
 * version's folder. The route lists those folders, loads their files one after another and reads
 * the source directories from each, until a value is usable. The first entry of that value is then
 * turned into the library folder. The outcome is seen in the result, in the trace and in the calls
 * that the simulated machine recorded.
 */
#include "checks/expected_text.h"
#include "checks/matchers.h"
#include "discovery/msvc_lib_dir.h"
#include "machines/simulated_machine.h"

namespace native_libc::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(PrivateRegistry, TheFirstEntryOfTheFirstValueDecides) {
  // One trailing backslash is dropped, then one `\include` in exactly that spelling, and
  // `\Lib\x64` is appended. `C:\VC\include\\` still ends in a backslash after the first step, so
  // its `\include` stays. An empty first entry fails the route, even with a good one behind it.
  const std::pair<std::string, std::string> cases[] = {
      {R"(C:\VC\include)", R"(C:\VC\Lib\x64)"},
      {R"(C:\VC\include\\)", R"(C:\VC\include\\Lib\x64)"},
      {R"(C:\VC\include\include\;D:\)", R"(C:\VC\include\Lib\x64)"},
      {R"(C:\VC\Include)", R"(C:\VC\Include\Lib\x64)"},
      {R"(\include)", R"(\Lib\x64)"},
      {R"(C:\)", R"(C:\\Lib\x64)"},
      {R"(C:\VC;)" + std::string(2'949'060 - 6, 'a'), R"(C:\VC\Lib\x64)"},
      {pathOfSize(98'303), "PathNotFound"},
      {R"(;C:\VC\include)", "PathNotFound"},
      {"", "PathNotFound"},
  };
  for (const auto& [source_directories, outcome] : cases) {
    SimulatedMachine machine;
    // Version folders are tried in descending order of their text, so "9.0" comes before "16.0"
    // and this value must stay unused.
    machine.installVisualStudio2022(R"(C:\Unused)", "16.0");
    machine.setSourceDirectories("9.0", Value::string(source_directories));
    EXPECT_THAT(MsvcLibDir::findViaRegistry(machine.allocator()), Gives(outcome)) << source_directories.substr(0, 40);
  }
}

TEST(PrivateRegistry, FoldersWithoutAUsableValueArePassedOverOneAtATime) {
  // The key path is `Software\Microsoft\VisualStudio\` with 32 units, this name with 216 and
  // `_Config` with 7: 255 in all, one more than a key path may have.
  const std::string overlong = "3.0_" + std::string(212, 'a');
  SimulatedMachine machine;
  machine.addFolder(machine.visualStudioFolder() + "8.0");
  machine.addFile(machine.hiveFileOf("7.0"));
  machine.setHiveValue(machine.hiveFileOf("6.0"), "Other", "", {});
  machine.setSourceDirectories("5.0", Value::dword(1));
  machine.setSourceDirectories("4.0", Value::string(R"(C:\VC;)" + std::string(2'949'061 - 6, 'a')));
  machine.setSourceDirectories(overlong, Value::string(R"(C:\Overlong)"));
  machine.setSourceDirectories("2.0", Value::string(R"(C:\Found)"));
  machine.setSourceDirectories("1.0", Value::string(R"(C:\Unused)"));
  // The hive of one version must be closed before the next is loaded, and the folder listing must
  // be closed by then too.
  machine.intercept([&](Call call, const std::string&) {
    EXPECT_TRUE(call != Call::LoadHive || machine.openHandles() == 0);
    return std::nullopt;
  });

  EXPECT_THAT(MsvcLibDir::findViaRegistry(machine.allocator()), Gives(R"(C:\Found\Lib\x64)"));
  // The loads are those of 7.0 down to 2.0. Folder 8.0 has no file to load, and 1.0 is not
  // reached.
  EXPECT_EQ(machine.calls(Call::LoadHive).size(), 6U);
  const std::string scope = "MsvcLibDir.findViaRegistry.source_directories";
  EXPECT_THAT(machine.errors(),
              HasSubstr(traceLines(
                  scope, {"privateregistry_absolute_path = " + machine.hiveFileOf("7.0"), "vs_version = 6.0"})));
  // The value of 2,949,061 bytes is read and traced first, and refused for its size only
  // afterwards.
  EXPECT_THAT(
      machine.errors(),
      HasSubstr(traceLines(scope, {"Source Directories succesfully read, len = 2949061", "vs_version = " + overlong})));
}

TEST(PrivateRegistry, EmptyEntriesAreTracedToo) {
  SimulatedMachine machine;
  // Splitting gives three entries, "", "a" and "". The empty first one is the one that decides, so
  // the route fails.
  machine.setSourceDirectories("17.0", Value::string(";a;"));

  EXPECT_THAT(MsvcLibDir::findViaRegistry(machine.allocator()), FailsWith(Error::PathNotFound));
  EXPECT_THAT(machine.errors(), testing::EndsWith(traceLines("MsvcLibDir.findViaRegistry", {"0: ", "1: a", "2: "}) +
                                                  traceLines("MsvcLibDir.findViaRegistry.msvc_dir",
                                                             {"msvc_include_dir_maybe_with_trailing_slash = "})));
}

TEST(PrivateRegistry, AnUnusableApplicationDataFolderIsNotListed) {
  // A relative folder is still traced, and its slash counts as a separator, so no backslash is
  // added after it. A name that is not valid UTF-16 leaves no trace at all.
  const std::pair<std::string, std::string> cases[] = {
      {"Local/",
       traceLines("MsvcLibDir.findViaRegistry", {R"(visualstudio_folder_path = Local/Microsoft\VisualStudio\)"})},
      {R"(C:\)" + loneSurrogate, ""},
  };
  for (const auto& [folder, trace] : cases) {
    SimulatedMachine machine;
    machine.setAppDataFolder(folder);
    machine.installVisualStudio2022();

    EXPECT_THAT(MsvcLibDir::findViaRegistry(machine.allocator()), FailsWith(Error::PathNotFound));
    EXPECT_THAT(machine.calls(Call::ListFolder), ElementsAre());
    EXPECT_EQ(machine.errors(), trace);
  }
}

}  // namespace
}  // namespace native_libc::test
