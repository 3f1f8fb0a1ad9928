#ifndef NATIVE_LIBC_INSTALLATION_DRIVER_H
#define NATIVE_LIBC_INSTALLATION_DRIVER_H

#include <cstdint>

namespace native_libc {

enum class ExitStatus : std::uint8_t { Success = 0, Failure = 1 };

/// One whole run of the tool: start-up, search, output and the report of any failure.
[[nodiscard]] ExitStatus run();

}  // namespace native_libc

#endif  // NATIVE_LIBC_INSTALLATION_DRIVER_H
