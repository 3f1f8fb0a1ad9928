/*
 * Fills C:\Lib on a simulated machine and checks which folder names iterateAndFilterBySemVer
 * returns, in which order, and what it traces. Each test adds its entries first and then calls
 * list, which opens the folder and turns the result or the error into plain strings. Traces and
 * recorded calls are read from the machine afterwards.
 */
#include "discovery/version_listing.h"

#include "checks/expected_text.h"
#include "checks/matchers.h"
#include "machines/simulated_machine.h"

namespace native_libc::test {
namespace {

using testing::ElementsAre;

void addFolders(SimulatedMachine& machine, std::initializer_list<std::string> names) {
  for (const std::string& name : names) machine.addFolder(R"(C:\Lib\)" + name);
}

// A failure comes back as a single element with its name, so a mismatch shows it. C:\Lib must
// already have been made, because the listing is dereferenced at once.
std::vector<std::string> list(SimulatedMachine& machine, std::optional<std::string_view> prefix = std::nullopt) {
  auto listing = FolderListing::open(R"(C:\Lib)");
  const auto names = iterateAndFilterBySemVer(*listing, machine.allocator(), prefix);
  if (!names) return {outcomeOf(names)};
  return {names->items().begin(), names->items().end()};
}

TEST(VersionListing, TracesEachFolderAsFarAsItGets) {
  SimulatedMachine machine;
  // Listed in the order of their making, so the folders are only reached by reading on past the file.
  machine.addFile(R"(C:\Lib\winv9.0)");
  // Each bad name stops at another step: WINV7.0 at the prefix, whose case counts, winv at the
  // version, since nothing is left after the prefix, and the one with the lone surrogate before
  // its first trace line.
  addFolders(machine, {"winv10.0", "WINV7.0", "winv", "winv8" + loneSurrogate, "winv6.3"});

  EXPECT_THAT(list(machine, "winv"), ElementsAre("6.3", "10.0"));
  EXPECT_EQ(machine.errors(),
            traceLines("iterateAndFilterBySemVer", {
                                                       "prefix to check (if any) = winv",
                                                       "subfolder_name (possibly with prefix) = winv10.0",
                                                       "subfolder_name = 10.0",
                                                       "subfolder_name_normalized = 10.0.0+build.0",
                                                       "subfolder_name_normalized as SemVer = 10.0.0+build.0",
                                                       "subfolder_name passed check",
                                                       "subfolder_name (possibly with prefix) = WINV7.0",
                                                       "subfolder_name (possibly with prefix) = winv",
                                                       "subfolder_name = ",
                                                       "subfolder_name_normalized = .0.0+build.0",
                                                       "subfolder_name_normalized as SemVer = error.InvalidVersion",
                                                       "subfolder_name (possibly with prefix) = winv6.3",
                                                       "subfolder_name = 6.3",
                                                       "subfolder_name_normalized = 6.3.0+build.0",
                                                       "subfolder_name_normalized as SemVer = 6.3.0+build.0",
                                                       "subfolder_name passed check",
                                                       "Before sorting:",
                                                       "Filtered dir 0 = 10.0",
                                                       "Filtered dir 1 = 6.3",
                                                       "After sorting:",
                                                       "Filtered dir 0 = 6.3",
                                                       "Filtered dir 1 = 10.0",
                                                   }));
}

TEST(VersionListing, SortsByBytesAndCountsAJunctionAsAFolder) {
  SimulatedMachine machine;
  addFolders(machine, {"14.0", "10.0", "17.0_abcdef12", "10.0.10", "16.0_1a2b3c4d", "10.0.9", "6.3.9600", "10.0.1"});
  machine.addLink(R"(C:\Lib\9.0)", R"(C:\Elsewhere)", SimulatedMachine::LinkKind::ToFolder);
  // Both links name the same path, so it is the kind of the link that decides, and 8.0 is left
  // out.
  machine.addLink(R"(C:\Lib\8.0)", R"(C:\Elsewhere)", SimulatedMachine::LinkKind::ToFile);

  // The order is by descending bytes and not by number: 10.0.9 precedes 10.0.10 since '9' is above
  // '1', and 10.0 comes last because it is a prefix of the three names before it.
  EXPECT_THAT(list(machine), ElementsAre("9.0", "6.3.9600", "17.0_abcdef12", "16.0_1a2b3c4d", "14.0", "10.0.9",
                                         "10.0.10", "10.0.1", "10.0"));
}

TEST(VersionListing, SkippedEntriesCostNoAllocationEvenWithTheLongestName) {
  SimulatedMachine machine;
  // Each name fails as a version; 17.0_, for example, leaves the build part empty. The last one
  // has 255 UTF-16 units but 765 bytes in UTF-8.
  addFolders(machine, {"Packages", "17.0_", repeat("€", 255)});

  EXPECT_THAT(list(machine), ElementsAre());
  EXPECT_THAT(machine.calls(Call::Allocate), ElementsAre());
  EXPECT_THAT(machine.errors(), testing::HasSubstr(" = " + repeat("€", 255) + ".0.0+build.0\n"));
}

TEST(VersionListing, ReadsOnAfterFailuresButNotForEver) {
  SimulatedMachine machine;
  addFolders(machine, {"1", "2", "3", "4", "5"});
  // Three reads in four fail, and after six entries, the two dot entries among them, all do.
  machine.intercept([reads = 0](Call call, const std::string&) mutable {
    if (call == Call::ReadEntry) ++reads;
    // Reads 4, 8, 12, 16, 20 and 24 succeed and give the two dot entries and folders 1 to 4.
    const bool fails = call == Call::ReadEntry && (reads % 4 != 0 || reads > 24);
    return fails ? std::optional{statusAccessDenied} : std::nullopt;
  });

  // Folder 5 is never reached. The lasting failure ends the listing without an error, so the names
  // read before it are kept.
  EXPECT_THAT(list(machine), ElementsAre("4", "3", "2", "1"));
}

}  // namespace
}  // namespace native_libc::test
