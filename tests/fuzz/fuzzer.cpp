// Turns the input into a simulated machine and runs the whole tool on it. The machine starts from working products,
// which the input then damages, so that runs get to every depth of the search.

#include <fuzzer/FuzzedDataProvider.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>

#include "checks/sound_run.h"
#include "machines/simulated_machine.h"

namespace native_libc::test {
namespace {

/// Counts how the runs ended, and says so when the fuzzer exits.
struct Tally {
  ~Tally() {
    for (const auto& [outcome, count] : runs) std::cerr << "outcome " << outcome << ": " << count << '\n';
  }

  std::map<std::string, std::size_t> runs;
} tally;

class MachineBuilder {
 public:
  MachineBuilder(SimulatedMachine& machine, FuzzedDataProvider& input) : machine_{machine}, input_{input} {}

  void build() {
    if (!input_.ConsumeBool()) machine_.installWindows10Sdk();
    if (!input_.ConsumeBool()) machine_.installWindows81Sdk();
    if (!input_.ConsumeBool()) machine_.installVisualStudio2015();
    if (!input_.ConsumeBool()) machine_.installVisualStudio2022();
    for (int changes = 0; changes < 12 && input_.remaining_bytes() > 0; ++changes) change();
  }

 private:
  void change() {
    switch (input_.ConsumeIntegralInRange(0, 17)) {
      case 0: machine_.setValue(windows10SdkKey, "InstallationFolder", value()); break;
      case 1: machine_.setValue(windows10SdkKey, "ProductVersion", value()); break;
      case 2: machine_.setValue(installedOptionsKey, "OptionId.DesktopCPPx64", value()); break;
      case 3: machine_.setValue(installedRootsKey, "KitsRoot81", value()); break;
      case 4: machine_.setValue(vs7Key, "14.0", value()); break;
      case 5: machine_.setSourceDirectories(name(), value()); break;
      case 6: machine_.setVariable("VS140COMNTOOLS", text()); break;
      case 7: machine_.setVariable(name(), text()); break;
      case 8: machine_.addFolder(R"(C:\Kits\8.1\Lib\winv)" + name()); break;
      case 9: machine_.addFolder(machine_.visualStudioFolder() + name()); break;
      case 10: machine_.setAppDataFolder(name()); break;
      case 11: machine_.installWindows10Sdk(name()); break;
      case 12: machine_.installVisualStudio2015(name()); break;
      case 13: machine_.installVisualStudio2022(name(), name()); break;
      case 14: machine_.remove(name()); break;
      case 15: machine_.addFile(name()); break;
      case 16: machine_.returnValuesUnchecked(); break;
      default: failOneCall(); break;
    }
  }

  void failOneCall() {
    // A failed write to standard error could cut the very line that the checks read.
    const auto call = static_cast<Call>(input_.ConsumeIntegralInRange(0, static_cast<int>(Call::Allocate)));
    if (call != Call::WriteError) machine_.failNthCall(call, input_.ConsumeIntegral<std::uint8_t>(), statusDiskCorrupt);
  }

  Value value() {
    if (!input_.ConsumeBool()) return Value::string(text());
    return {.type = input_.ConsumeIntegralInRange(0U, 7U), .bytes = input_.ConsumeRandomLengthString()};
  }

  /// A name, sometimes grown past the limits of a path.
  std::string text() {
    std::string text = name();
    if (input_.ConsumeIntegral<std::uint8_t>() == 0xA5) text.append(input_.ConsumeIntegralInRange(0U, 100'000U), 'a');
    return text;
  }

  /// Raw bytes between fragments that mean something to the search.
  std::string name() {
    // clang-format off
    static const char* const fragments[] = {
        "", R"(C:\Kits\10)", R"(C:\Kits\8.1)", R"(C:\VS14)", R"(C:\VS17\MSVC)", R"(\\host\share)",
        R"(\Common7\Tools\)", R"(\include)", R"(\Lib\10.0.22621.0\ucrt)", R"(\Lib\10.0.22621.0\um)", R"(\..)",
        "17.0_", "1.2.3-", "18446744073709551615", "\xED\xA0\x80", "😀", "{s}%n", ";"};
    // clang-format on
    std::string name = input_.PickValueInArray(fragments);
    name += input_.ConsumeRandomLengthString(300);
    name += input_.PickValueInArray(fragments);

    // No text of the system's can hold a NUL.
    std::u16string units = widen(name);
    std::erase(units, u'\0');
    return narrow(units);
  }

  SimulatedMachine& machine_;
  FuzzedDataProvider& input_;
};

}  // namespace
}  // namespace native_libc::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace native_libc::test;

  // A failed expectation must end the process, which is how libFuzzer learns of it.
  GTEST_FLAG_SET(throw_on_failure, true);

  FuzzedDataProvider input{data, size};
  SimulatedMachine machine;
  MachineBuilder{machine, input}.build();
  ++tally.runs[runAndCheckSoundness(machine)];
  return 0;
}
