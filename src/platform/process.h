#ifndef NATIVE_LIBC_PLATFORM_PROCESS_H
#define NATIVE_LIBC_PLATFORM_PROCESS_H

#include <cstdint>

namespace native_libc::platform {

[[noreturn]] void exitProcess(std::uint32_t status);

/// Ends the process at once with status 3, as `abort` does, but never with a dialog that would hold up a build.
[[noreturn]] void abortProcess();

}  // namespace native_libc::platform

#endif  // NATIVE_LIBC_PLATFORM_PROCESS_H
