#ifndef NATIVE_LIBC_PLATFORM_FAULTS_H
#define NATIVE_LIBC_PLATFORM_FAULTS_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Nothing here allocates once the handler is installed, so all of it may be used to report a fault.
namespace native_libc::platform {

/// The processor's state at a fault.
struct Registers;

enum class FaultKind : std::uint8_t { AccessViolation, IllegalInstruction, MisalignedAccess, StackOverflow };

struct Fault {
  FaultKind kind{};
  std::uintptr_t address = 0;  ///< Of the data for an access violation, otherwise of the instruction.
  const Registers* registers = nullptr;
};

using FaultReporter = void (*)(const Fault&);

/// From now on a fault of these kinds calls `reporter`, with stack to spare, and then aborts the process.
/// Every other exception is left to the system.
void installFaultHandler(FaultReporter reporter);

/// Code addresses, the innermost first.
struct StackTrace {
  std::array<std::uintptr_t, 32> addresses{};
  std::size_t depth = 0;
};

StackTrace currentStackTrace();
StackTrace stackTraceAt(const Registers* registers);

struct CodeLocation {
  std::u16string_view module_name;
  std::uintptr_t offset = 0;
};

/// The loaded module that holds `address`, with its file name in `name_buffer`; absent when there is none.
std::optional<CodeLocation> locateCode(std::uintptr_t address, std::span<char16_t> name_buffer);

}  // namespace native_libc::platform

#endif  // NATIVE_LIBC_PLATFORM_FAULTS_H
