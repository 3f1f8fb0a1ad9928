#ifndef NATIVE_LIBC_PLATFORM_SYSTEM_ERROR_H
#define NATIVE_LIBC_PLATFORM_SYSTEM_ERROR_H

#include <cstdint>
#include <span>
#include <string_view>

namespace native_libc::platform {

/// A Win32 error code. Any value can occur; these are the ones that the tool tells apart.
enum class SystemError : std::uint32_t {
  Success = 0,
  FileNotFound = 2,
  InvalidHandle = 6,
  NotEnoughMemory = 8,
  LockViolation = 33,
  BrokenPipe = 109,
  NoData = 232,
  MoreData = 234,
  OperationAborted = 995,
  InvalidUserBuffer = 1784,
  NotEnoughQuota = 1816,
};

/// The system's message for `error`, on one line and held in `buffer`; empty when the system has none.
std::u16string_view systemMessage(SystemError error, std::span<char16_t> buffer);

}  // namespace native_libc::platform

#endif  // NATIVE_LIBC_PLATFORM_SYSTEM_ERROR_H
