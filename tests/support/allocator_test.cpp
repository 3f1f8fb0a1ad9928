/*
 * Checks that an allocator accounts for its blocks until they are released and refuses sizes too
 * large to handle. Leaks are reported to the error output of the simulated machine.
 */
#include "support/allocator.h"

#include <limits>

#include "checks/matchers.h"
#include "machines/simulated_machine.h"

namespace native_libc::test {
namespace {

TEST(Allocator, ClosingReportsExactlyWhatIsStillHeld) {
  SimulatedMachine machine;
  Allocator& allocator = machine.allocator();
  std::vector<void*> blocks;
  for (std::size_t count = 1; count <= 5; ++count) blocks.push_back(*allocator.allocate(count, 10));

  // Of the blocks of 10 to 50 bytes, this releases 30, 50 and 10 out of order, which leaves 20 and
  // 40.
  for (const std::size_t index : {2U, 4U, 0U}) allocator.release(blocks[index]);
  EXPECT_FALSE(allocator.close());
  for (const std::size_t index : {1U, 3U}) allocator.release(blocks[index]);
  EXPECT_TRUE(allocator.close());

  // The newest block comes first, and the second close adds nothing.
  EXPECT_THAT(machine.errors(), testing::MatchesRegex("leak: 40 bytes at 0x\\w+\nleak: 20 bytes at 0x\\w+\n"));
}

TEST(Allocator, ASizeThatWouldWrapAroundIsOutOfMemory) {
  SimulatedMachine machine;
  // The product is the maximum less 1, which still fits; two more bytes would wrap around.
  EXPECT_THAT(machine.allocator().allocate(std::numeric_limits<std::size_t>::max() / 2, 2),
              FailsWith(Error::OutOfMemory));
}

}  // namespace
}  // namespace native_libc::test
