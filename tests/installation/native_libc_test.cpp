/*
 * Checks how a NativeLibc record is rendered, through a writer that logs the size of each write,
 * gathers the text and can be told to refuse one write.
 */
#include "installation/native_libc.h"

#include "checks/expected_text.h"
#include "checks/matchers.h"
#include "machines/simulated_machine.h"

namespace native_libc::test {
namespace {

struct RecordingWriter {
  Result<void> write(std::string_view bytes) {
    sizes.push_back(bytes.size());
    // Writes count from one and the size is logged first, so the default of 0 refuses none.
    if (sizes.size() == failing_write) return fail(Error::BrokenPipe);
    text += bytes;
    return {};
  }

  std::size_t failing_write = 0;
  std::vector<std::size_t> sizes;
  std::string text;
};

TEST(NativeLibc, RendersValuesUnchangedAndAbsentOnesAsEmpty) {
  SimulatedMachine machine;
  NativeLibc libc;
  libc.crt_dir = *OwnedString::copyOf(machine.allocator(), "é{s}\n/");
  RecordingWriter writer;

  EXPECT_THAT(libc.render(writer), Gives("ok"));
  EXPECT_EQ(writer.text, installationText({"", "", "é{s}\n/", "", ""}));
  // The zeros are absent fields, which still cost a write; the 7 is crt_dir, whose é takes two
  // bytes.
  EXPECT_THAT(writer.sizes, testing::ElementsAre(143, 0, 213, 0, 157, 7, 108, 0, 111, 0, 106, 0, 1));
}

TEST(NativeLibc, RenderingStopsAtTheFirstFailedWrite) {
  RecordingWriter writer;
  writer.failing_write = 3;

  EXPECT_THAT(NativeLibc{}.render(writer), FailsWith(Error::BrokenPipe));
  EXPECT_EQ(writer.sizes.size(), 3U);
}

}  // namespace
}  // namespace native_libc::test
