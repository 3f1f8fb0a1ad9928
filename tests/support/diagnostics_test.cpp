/*
 * Checks what is written to standard error for an error's return trace, and that the lock on that
 * output cannot be taken twice. A trace starts where `fail` is called and gains a place with each
 * `passOn`.
 */
#include "support/diagnostics.h"

#include "checks/matchers.h"
#include "machines/simulated_machine.h"

namespace native_libc::test {
namespace {

std::string placeAt(unsigned line) { return "  at tests/support/diagnostics_test.cpp:" + std::to_string(line) + '\n'; }

TEST(ErrorReturnTrace, ShowsTheFirst32PlacesFromTheOriginOutwardAndCountsTheRest) {
  // The origin and 31 passes fill the 32 places exactly; 34 passes make 35 places, so 3 are
  // skipped.
  for (const auto& [passes, last_line] :
       {std::pair{31, ""}, std::pair{34, "(3 additional stack frames skipped...)\n"}}) {
    const SimulatedMachine machine;
    // The origin must stay on the very next line and the passes on the one after it, since the
    // expected text is built from these line numbers.
    constexpr unsigned origin = __LINE__ + 1;
    Result<void> result = fail(Error::BrokenPipe);
    for (int pass = 0; pass < passes; ++pass) result = passOn(result);

    reportErrorReturnTrace(result.error().trace);
    EXPECT_EQ(machine.errors(), placeAt(origin) + repeat(placeAt(origin + 1), 31) + last_line);
  }
}

TEST(ErrorReturnTrace, AFailureWhileWritingItIsNamed) {
  SimulatedMachine machine;
  // Just the first write fails, so the message about the failure can still get out.
  machine.failNthCall(Call::WriteError, 1, 33);

  reportErrorReturnTrace(fail(Error::BrokenPipe).error().trace);
  EXPECT_EQ(machine.errors(), "Unable to dump stack trace: LockViolation\n");
}

TEST(StandardErrorLockDeathTest, TakingItTwiceIsFatalAndDoesNotHang) {
  const SimulatedMachine machine;
  const StandardErrorLock lock;
  // The statement runs in a child process, so its death does not end the tests.
  EXPECT_DEATH(StandardErrorLock{}, "fatal: the standard-error lock was taken twice");
}

}  // namespace
}  // namespace native_libc::test
