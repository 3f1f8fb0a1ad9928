/*
 * Judges a run of the tool by its status and by what it wrote, with no expected folders from the
 * caller. A success is read back: the output is cut into its five folders, and each must hold its
 * marker file. A failure must end in a known name, and the attempts to write output must fit that
 * name.
 */
#include "checks/sound_run.h"

#include <gmock/gmock.h>

#include <array>

#include "checks/expected_text.h"
#include "installation/driver.h"

namespace native_libc::test {
namespace {

void expectCompleteText(const SimulatedMachine& machine) {
  const std::array markers{"stdlib.h", "vcruntime.h", "ucrt.lib", "vcruntime.lib", "kernel32.lib"};
  const std::string& text = machine.output();

  Folders folders;
  for (std::size_t index = 0, end = 0; index < folders.size(); ++index) {
    const std::size_t start = end + textAroundFolders[index].size();
    end = text.find(textAroundFolders[index + 1], start);
    ASSERT_NE(end, std::string::npos) << text;
    folders[index] = text.substr(start, end - start);
    EXPECT_TRUE(machine.exists(folders[index] + '\\' + markers[index])) << folders[index];
  }
  // The loop skips the opening text by its length and accepts anything after the closing one, so
  // rebuilding the whole proves both.
  EXPECT_EQ(text, installationText(folders));
}

}  // namespace

std::string runAndCheckSoundness(SimulatedMachine& machine) {
  const ExitStatus status = run();
  if (status == ExitStatus{0}) {
    expectCompleteText(machine);
    return "Success";
  }

  EXPECT_EQ(status, ExitStatus{1});
  for (const char* name : {"OutOfMemory", "WindowsSdkNotFound", "FileSystem", "LibCRuntimeNotFound",
                           "LibCStdLibHeaderNotFound", "LibCKernel32LibNotFound"}) {
    if (!machine.errors().ends_with(failureLine(name))) continue;
    EXPECT_THAT(machine.calls(Call::WriteOutput), testing::IsEmpty());
    return name;
  }
  // What remains must be a failure to write the result, so a write must have been tried, unlike
  // for the names above.
  EXPECT_THAT(machine.errors(), testing::HasSubstr("\nerror: Unexpected\n"));
  EXPECT_THAT(machine.calls(Call::WriteOutput), testing::Not(testing::IsEmpty()));
  return "Unexpected";
}

}  // namespace native_libc::test
