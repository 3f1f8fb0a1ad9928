/*
 * Checks how status codes from folder calls become errors, and which of them are also reported
 * with a stack trace. The simulated machine fails chosen calls, and its error output shows the
 * reports.
 */
#include "system/folder.h"

#include "checks/matchers.h"
#include "machines/simulated_machine.h"

namespace native_libc::test {
namespace {

TEST(Folder, OnlyAnUnexpectedStatusIsReported) {
  constexpr std::uint32_t unexpected = 0xC000'009C;
  const std::pair<std::uint32_t, Error> cases[] = {
      {0xC000'0034, Error::FileNotFound}, {0xC000'003A, Error::FileNotFound}, {0xC000'0103, Error::NotDir},
      {0xC000'000E, Error::NoDevice},     {0xC000'0013, Error::NoDevice},     {0xC000'00BE, Error::NoDevice},
      {0xC000'00CC, Error::NoDevice},     {0xC000'0106, Error::PathTooLong},  {0xC000'0022, Error::FileSystem},
      {0xC000'0043, Error::FileSystem},   {0xC000'0033, Error::FileSystem},   {0xC000'003B, Error::FileSystem},
      {0xC000'00BA, Error::FileSystem},   {unexpected, Error::FileSystem},
  };
  for (const auto& [status, error] : cases) {
    // Expected statuses leave the error output empty.
    const std::string report =
        status == unexpected ? "error.Unexpected NTSTATUS=0xc000009c\n" + simulatedStackTrace : "";
    SimulatedMachine machine;
    machine.failCalls(Call::LookUpInFolder, status);
    EXPECT_THAT(Folder::open(R"(C:\Kit)"), FailsWith(error)) << std::hex << status;
    EXPECT_EQ(machine.errors(), report);

    machine.addFolder(R"(C:\Kit\Lib)");
    // Just one read fails, and the listing still gives an entry afterwards. The lookups keep
    // failing meanwhile, so opening a listing must not depend on them.
    machine.failNthCall(Call::ReadEntry, 1, status);
    EXPECT_TRUE(FolderListing::open(R"(C:\Kit)")->next());
    // The output accumulates, so an unexpected status appears once for the lookup and once for the
    // read.
    EXPECT_EQ(machine.errors(), report + report);
  }
}

// The same status has two meanings, depending on the call that returns it.
TEST(Folder, NoSuchFileIsAbsenceToAnOpenAndTheEndToAListing) {
  SimulatedMachine machine;
  machine.addFolder(R"(D:\)");
  machine.failCalls(Call::LookUpInFolder, 0xC000'000F);
  machine.failNthCall(Call::ReadEntry, 1, 0xC000'000F);

  EXPECT_THAT(Folder::open(R"(D:\Kit)"), FailsWith(Error::FileNotFound));
  EXPECT_FALSE(FolderListing::open(R"(D:\)")->next());
  // A single read shows that the listing stopped there instead of trying again.
  EXPECT_EQ(machine.calls(Call::ReadEntry).size(), 1U);
}

}  // namespace
}  // namespace native_libc::test
