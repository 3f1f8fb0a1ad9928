// Whole runs by each route to the MSVC libraries, with each allocation and each other platform call failing in turn.

#include <gtest/gtest.h>

#include "checks/expected_text.h"
#include "checks/sound_run.h"
#include "machines/simulated_machine.h"

namespace native_libc::test {
namespace {

enum class Route : std::uint8_t { PrivateRegistry, Variable, Vs7Key };

/// Every later route would succeed too, so that a failure which is wrongly taken for absence shows as a success.
void install(Machine& machine, Route route) {
  machine.installUsualProducts();
  if (route != Route::Vs7Key) machine.setVariable("VS140COMNTOOLS", R"(C:\VS14\Common7\Tools\)");
  if (route != Route::PrivateRegistry) return;

  // Enough version folders for their list to grow, and all but the last one tried are of no use.
  machine.installVisualStudio2022();
  for (int minor = 0; minor < 9; ++minor) machine.setSourceDirectories("9." + std::to_string(minor), Value::dword(0));
}

struct Injected {
  Call call;
  std::string subject;
  std::string latest_trace_line;
};

std::string outcomeAfter(const Injected& failure) {
  const auto was_after = [&](const char* text) { return failure.latest_trace_line.contains(text); };
  switch (failure.call) {
    case Call::Allocate:
      // Only the application-data folder and a hive's path may be done without.
      return was_after("windows81sdk.path = ") || was_after("vs_version = ") ? "Success" : "OutOfMemory";
    case Call::EnvironmentBlock: return "OutOfMemory";
    case Call::OpenKey:
    case Call::MeasureValue:
    case Call::ReadValue:
      if (failure.subject.ends_with("Installed Roots")) return "WindowsSdkNotFound";
      // The 8.1 SDK has no headers, so the Windows 10 SDK cannot be done without; nor can the last route.
      if (failure.subject == "KitsRoot81" || failure.subject == "Source Directories") return "Success";
      return "LibCStdLibHeaderNotFound";
    case Call::LookUpInFolder: return was_after("msvc_lib_dir = ") ? "FileSystem" : "LibCStdLibHeaderNotFound";
    case Call::InspectEntry: return "FileSystem";
    case Call::ReadFile:
    case Call::IsFolder: return "LibCStdLibHeaderNotFound";
    case Call::WriteOutput: return "Unexpected";
    default: return "Success";
  }
}

void sweep(Route route) {
  for (std::size_t n = 1;; ++n) {
    SimulatedMachine machine;
    install(machine, route);

    std::optional<Injected> injected;
    machine.intercept([&, count = std::size_t{0}](Call call, const std::string& subject) mutable {
      if (++count != n) return std::optional<std::uint32_t>{};
      const std::string& errors = machine.errors();
      injected = {call, subject, errors.substr(errors.rfind('\n', errors.size() - 2) + 1)};
      return std::optional{statusDiskCorrupt};
    });

    const std::string outcome = runAndCheckSoundness(machine);
    if (!injected) {
      EXPECT_EQ(outcome, "Success");
      EXPECT_GT(n, 100U);
      return;
    }
    SCOPED_TRACE(testing::Message{} << "call " << n << " on '" << injected->subject << "' failed after "
                                    << injected->latest_trace_line);
    EXPECT_EQ(outcome, outcomeAfter(*injected));

    // Losing a useless version folder must leave the last one its turn, and not hand the search to a later route.
    if (injected->latest_trace_line.contains("vs_version = 9.")) {
      EXPECT_EQ(machine.output(), installationText(foldersWithVisualStudio2022()));
    }
  }
}

TEST(FailureSweep, ByAPrivateHive) { sweep(Route::PrivateRegistry); }
TEST(FailureSweep, ByTheVariable) { sweep(Route::Variable); }
TEST(FailureSweep, ByTheVs7Key) { sweep(Route::Vs7Key); }

}  // namespace
}  // namespace native_libc::test
