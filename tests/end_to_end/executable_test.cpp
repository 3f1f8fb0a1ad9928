// Runs the real executable on machines arranged in Wine, and compares both streams and the status.

#include <windows.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "checks/expected_text.h"
#include "checks/matchers.h"
#include "machines/machine.h"

namespace native_libc::test {
namespace {

enum class Sink : std::uint8_t { File, Closed, PipeWithoutReader, ReadOnlyFile };

struct Launch {
  std::string command = "native-libc.exe";
  Sink output = Sink::File;
  Sink errors = Sink::File;
};

struct Outcome {
  DWORD status = 0;
  std::string output;
  std::string errors;
};

// The handle must be inheritable, or the child could not use it, and the caller closes it.
HANDLE openSink(Sink sink, const char* file) {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  if (sink == Sink::Closed) return nullptr;
  if (sink == Sink::PipeWithoutReader) {
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
    EXPECT_TRUE(CreatePipe(&reader, &writer, &inherited, 0));
    // With its only reader gone, a write to the pipe fails as a broken pipe.
    CloseHandle(reader);
    return writer;
  }
  // ReadOnlyFile is opened for reading alone, so that a write is refused with error 5, access
  // denied.
  return CreateFileA(file, sink == Sink::File ? GENERIC_WRITE : GENERIC_READ, 0, &inherited, OPEN_ALWAYS, 0, nullptr);
}

// Binary mode keeps the line ends as the tool wrote them. A file that was never made reads as
// empty text.
std::string contentOf(const char* file) {
  std::ostringstream content;
  content << std::ifstream{file, std::ios::binary}.rdbuf();
  return content.str();
}

/// The command's program is looked for beside this one.
Outcome runTool(Machine& machine, Launch launch) {
  constexpr auto outputFile = R"(C:\Test\output)";
  constexpr auto errorsFile = R"(C:\Test\errors)";
  machine.addFolder(R"(C:\Test)");

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = openSink(launch.output, outputFile);
  startup.hStdError = openSink(launch.errors, errorsFile);
  PROCESS_INFORMATION process{};
  // CreateProcessA takes a writable command line, which is why launch comes by value. Handle
  // inheritance must be on for the standard handles to reach the child, and DETACHED_PROCESS keeps
  // it from getting this process's console.
  EXPECT_TRUE(CreateProcessA(nullptr, launch.command.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr, nullptr,
                             &startup, &process));
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 60'000), WAIT_OBJECT_0);

  // After a timeout the process still runs and the status stays STILL_ACTIVE, which no test
  // expects.
  DWORD status = STILL_ACTIVE;
  GetExitCodeProcess(process.hProcess, &status);
  // The files were opened without sharing, so contentOf can read them only once these handles are
  // closed.
  for (HANDLE handle : {process.hProcess, process.hThread, startup.hStdOutput, startup.hStdError}) CloseHandle(handle);
  return {.status = status, .output = contentOf(outputFile), .errors = contentOf(errorsFile)};
}

// Each case starts from the usual products and compares status, output and errors. Arguments make
// no difference, the variable is found whatever its case, and a closed standard error still leaves
// status 0, whereas a failing standard output gives status 1 after a complete trace.
TEST(Executable, GivesTheRightBytesAndStatusOnEachMachine) {
  using testing::AllOf;
  using testing::ContainsRegex;
  using testing::StartsWith;

  const std::string vs_folder = Machine{}.visualStudioFolder();
  const std::string text = installationText(foldersWithVisualStudio2015());
  const std::string trace = traceWithVisualStudio2015(vs_folder, Vs2015Route::Vs7Key);
  // One repeat has 24 UTF-16 units, so the root has 7 + 15 * 24 = 367, well over MAX_PATH's 260.
  // Its characters take one to four bytes each in UTF-8.
  const std::string long_root = R"(C:\Kits)" + repeat(R"(\Größe-日本語-😀-0123456789)", 15);
  // Cut before the line number, so that the matchers still hold when lines move in stream.cpp.
  const std::string origin = "  at src/support/stream.cpp:";

  const struct {
    std::string name;
    std::function<void(Machine&)> change;
    Launch launch;
    DWORD status;
    std::string output;
    testing::Matcher<std::string> errors;
  } cases[] = {
      {"by the VS7 key, with arguments", nullptr, {.command = "native-libc.exe --help *"}, 0, text, trace},
      {"by the variable",
       [](Machine& machine) { machine.setVariable("Vs140ComnTools", R"(C:\VS14\Common7\Tools\)"); },
       {},
       0,
       text,
       traceWithVisualStudio2015(vs_folder, Vs2015Route::Variable)},
      {"by a private hive",
       [](Machine& machine) { machine.installVisualStudio2022(); },
       {.command = "with-hive-stand-in.exe"},
       0,
       installationText(foldersWithVisualStudio2022()),
       traceWithVisualStudio2022(vs_folder)},
      {"a long path that is not ASCII",
       [&](Machine& machine) { machine.installWindows10Sdk(long_root); },
       {},
       0,
       installationText(foldersWithVisualStudio2015(long_root)),
       traceWithVisualStudio2015(vs_folder, Vs2015Route::Vs7Key, long_root)},
      {"a missing marker",
       [](Machine& machine) { machine.remove(R"(C:\Kits\10\Lib\10.0.22621.0\ucrt\x64\ucrt.lib)"); },
       {},
       1,
       "",
       trace + failureLine("LibCRuntimeNotFound")},
      {"standard error closed", nullptr, {.errors = Sink::Closed}, 0, text, ""},
      {"standard output closed",
       nullptr,
       {.output = Sink::Closed},
       1,
       "",
       StartsWith(trace + "error: NotOpenForWriting\n" + origin)},
      {"standard output without a reader",
       nullptr,
       {.output = Sink::PipeWithoutReader},
       1,
       "",
       StartsWith(trace + "error: BrokenPipe\n" + origin)},
      {"standard output refusing writes",
       nullptr,
       {.output = Sink::ReadOnlyFile},
       1,
       "",
       AllOf(StartsWith(trace + "error.Unexpected: GetLastError(5): Access denied.\n  at native-libc.exe+0x"),
             ContainsRegex("\nerror: Unexpected\n" + origin))},
  };
  for (const auto& [name, change, launch, status, output, errors] : cases) {
    SCOPED_TRACE(name);
    Machine machine;
    machine.installUsualProducts();
    // The change comes last because it may remove or replace what the usual products put there.
    if (change) change(machine);

    const Outcome outcome = runTool(machine, launch);
    EXPECT_EQ(outcome.status, status);
    EXPECT_EQ(outcome.output, output);
    EXPECT_THAT(outcome.errors, errors);
  }
}

TEST(Executable, WritesOneLineOnABareMachine) {
  Machine machine;

  const Outcome outcome = runTool(machine, {});
  EXPECT_EQ(outcome.status, 1U);
  EXPECT_EQ(outcome.output, "");
  // The whole of standard error is this line, as the search ends before it traces anything.
  EXPECT_EQ(outcome.errors, "error: unable to detect native libc: WindowsSdkNotFound\n");
}

TEST(Executable, PassesOverFoldersWithoutAHiveAndCreatesNone) {
  Machine machine;
  machine.installUsualProducts();
  machine.installVisualStudio2022();
  machine.addFolder(machine.visualStudioFolder() + "18.0");
  machine.addFile(machine.hiveFileOf("19.0"));

  const Outcome outcome = runTool(machine, {.command = "with-hive-stand-in.exe"});
  EXPECT_EQ(outcome.status, 0U);
  EXPECT_EQ(outcome.output, installationText(foldersWithVisualStudio2022()));
  // loadAppKey creates a missing file, so a file here would mean that the search loaded the hive
  // without checking for it first.
  EXPECT_FALSE(machine.exists(machine.hiveFileOf("18.0")));
}

}  // namespace
}  // namespace native_libc::test
