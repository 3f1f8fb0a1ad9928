#ifndef NATIVE_LIBC_TESTS_MACHINES_SIMULATED_MACHINE_H
#define NATIVE_LIBC_TESTS_MACHINES_SIMULATED_MACHINE_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "machines/machine.h"

namespace native_libc::test {

/// The platform calls that can fail. The subject of each is what it names: a key, a value, a path or the bytes written.
enum class Call : std::uint8_t {
  OpenKey,
  LoadHive,
  MeasureValue,
  ReadValue,
  LookUpInFolder,
  ListFolder,
  ReadFile,
  InspectFile,
  InspectEntry,
  IsFolder,
  ReadEntry,
  AppDataFolder,
  EnvironmentBlock,
  WriteOutput,
  WriteError,
  Allocate,
};

inline constexpr std::uint32_t statusAccessDenied = 0xC000'0022;
inline constexpr std::uint32_t statusDiskCorrupt = 0xC000'0032;

/// How every stack trace of the simulated machine reads.
inline const std::string simulatedStackTrace = "  at simulated.exe+0x1a2b\n  at 0xdead\n";

/// A machine in memory. When it goes, it fails the test if anything is still open or allocated, or if a file was
/// created.
class SimulatedMachine : public Machine {
 public:
  /// Sees each call before it is made, and may change the machine. A status that it returns fails the call.
  using Interceptor = std::function<std::optional<std::uint32_t>(Call, const std::string& subject)>;
  void intercept(Interceptor interceptor);

  /// Fails every such call whose subject contains `subject_part`.
  void failCalls(Call call, std::uint32_t status, const std::string& subject_part = "");

  /// Fails only the n-th such call from now on, counted from 1.
  void failNthCall(Call call, std::size_t n, std::uint32_t status = 0);

  void acceptPerWrite(std::size_t bytes);

  /// Queries give each value as it is stored, of any type and without adding a NUL.
  void returnValuesUnchecked();

  enum class LinkKind : std::uint8_t { ToFile, ToFolder };
  void addLink(const std::string& path, const std::string& target, LinkKind kind);

  void setAppDataFolder(const std::string& path);

  /// The subjects of all such calls so far, in order.
  [[nodiscard]] std::vector<std::string> calls(Call call) const;

  [[nodiscard]] const std::string& output() const;
  [[nodiscard]] const std::string& errors() const;
  [[nodiscard]] std::size_t openHandles() const;
  [[nodiscard]] std::size_t liveAllocations() const;
};

}  // namespace native_libc::test

#endif  // NATIVE_LIBC_TESTS_MACHINES_SIMULATED_MACHINE_H
