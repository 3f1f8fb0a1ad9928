/*
 * Calls run() in this process on a simulated machine and checks both streams and the exit status
 * when writes are cut short or fail. run() takes no arguments, so the machine has to be set up
 * before the call. The search leaves its whole trace on standard error before standard output is
 * first written, which is why a failure report follows a complete trace.
 */
#include "installation/driver.h"

#include "checks/expected_text.h"
#include "checks/matchers.h"
#include "machines/simulated_machine.h"

namespace native_libc::test {
namespace {

TEST(Driver, BothStreamsAreWholeWhenTheSystemTakesThemInBits) {
  SimulatedMachine machine;
  machine.installUsualProducts();
  machine.acceptPerWrite(7);

  EXPECT_EQ(run(), ExitStatus::Success);
  EXPECT_EQ(machine.output(), installationText(foldersWithVisualStudio2015()));
  EXPECT_EQ(machine.errors(), traceWithVisualStudio2015(machine.visualStudioFolder(), Vs2015Route::Vs7Key));
}

TEST(Driver, AFailedWriteIsNamedAndTracedFromItsOriginToMain) {
  // Several system codes share one name, such as 8, 1784 and 1816. A code without a name of its
  // own, here 112, also gets the system's message and a stack trace.
  const std::pair<std::uint32_t, std::string> cases[] = {
      {6, "error: NotOpenForWriting\n"},
      {8, "error: SystemResources\n"},
      {1784, "error: SystemResources\n"},
      {1816, "error: SystemResources\n"},
      {33, "error: LockViolation\n"},
      {109, "error: BrokenPipe\n"},
      {232, "error: BrokenPipe\n"},
      {995, "error: OperationAborted\n"},
      {112, "error.Unexpected: GetLastError(112): Défaut 112.\n" + simulatedStackTrace + "error: Unexpected\n"},
  };
  for (const auto& [code, report] : cases) {
    SimulatedMachine machine;
    machine.installUsualProducts();
    machine.failCalls(Call::WriteOutput, code);

    EXPECT_EQ(run(), ExitStatus::Failure);
    const std::string before = traceWithVisualStudio2015(machine.visualStudioFolder(), Vs2015Route::Vs7Key) + report;
    // This has to stop the test, since substr below throws when the errors are shorter than
    // before.
    ASSERT_THAT(machine.errors(), testing::StartsWith(before));
    // The search has handled errors on its way, and none of their places may show.
    EXPECT_THAT(machine.errors().substr(before.size()),
                testing::MatchesRegex("  at src/support/stream.cpp:\\w+\n" +
                                      repeat("  at src/installation/output_writer.cpp:\\w+\n", 2) +
                                      repeat("  at src/installation/driver.cpp:\\w+\n", 2)));
  }
}

TEST(Driver, NothingIsWrittenAfterAFailureInTheMiddleOfALongText) {
  // This root has 2 + 500 * 10 = 5,002 bytes, which makes the values built on it long.
  const std::string sdk_root = "C:" + repeat(R"(\abcdefghi)", 500);
  const std::string text = installationText(foldersWithVisualStudio2015(sdk_root));

  // Three long values, and a flush before each of them and at the end.
  for (std::size_t failing_write = 1; failing_write <= 7; ++failing_write) {
    SimulatedMachine machine;
    machine.installUsualProducts(sdk_root);
    machine.failNthCall(Call::WriteOutput, failing_write, 109);

    EXPECT_EQ(run(), ExitStatus::Failure);
    // The failed write is counted too, so no call may follow it.
    EXPECT_EQ(machine.calls(Call::WriteOutput).size(), failing_write);
    EXPECT_TRUE(text.starts_with(machine.output()));
  }
}

}  // namespace
}  // namespace native_libc::test
