/*
 * Feeds runs of bytes to an OutputWriter and compares the system writes that result, in size and
 * content, with those expected.
 */
#include "installation/output_writer.h"

#include "checks/matchers.h"
#include "machines/simulated_machine.h"

namespace native_libc::test {
namespace {

TEST(OutputWriter, Buffers4096BytesAndSendsALongerRunStraightOut) {
  // In the second case 4000 + 97 would exceed 4096, so the 4000 go out first and 97 + 3 leave with
  // the flush. The last case shows that flushing an empty buffer writes nothing.
  const struct {
    std::vector<std::size_t> runs, system_writes;
  } cases[] = {
      {{4000, 0, 96}, {4096}},
      {{4000, 97, 3}, {4000, 100}},
      {{1, 4096, 0}, {1, 4096}},
      {{1, 4097, 2, 3}, {1, 4097, 5}},
      {{}, {}},
  };
  for (const auto& [runs, system_writes] : cases) {
    const SimulatedMachine machine;
    OutputWriter writer;
    std::string text;
    // Each run has its own letter, so that bytes sent in the wrong order show in the text.
    for (char fill = 'a'; const std::size_t size : runs) {
      const std::string run(size, fill++);
      EXPECT_THAT(writer.write(run), Gives("ok"));
      text += run;
    }
    EXPECT_THAT(writer.flush(), Gives("ok"));

    std::vector<std::size_t> sizes;
    for (const std::string& bytes : machine.calls(Call::WriteOutput)) sizes.push_back(bytes.size());
    EXPECT_EQ(sizes, system_writes);
    EXPECT_EQ(machine.output(), text);
  }
}

}  // namespace
}  // namespace native_libc::test
