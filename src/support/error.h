#ifndef NATIVE_LIBC_SUPPORT_ERROR_H
#define NATIVE_LIBC_SUPPORT_ERROR_H

#include <cstdint>
#include <string_view>

namespace native_libc {

/// Every way in which an operation of the program can fail. Users see these names.
enum class Error : std::uint8_t {
  OutOfMemory,

  // The native search.
  FileSystem,
  LibCRuntimeNotFound,
  LibCStdLibHeaderNotFound,
  LibCKernel32LibNotFound,
  WindowsSdkNotFound,

  // Discovery.
  Windows10SdkNotFound,
  Windows81SdkNotFound,
  VersionTooLong,
  MsvcLibDirNotFound,
  PathTooLong,
  NotFound,
  VersionNotFound,
  PathNotFound,
  InvalidVersion,
  Overflow,

  // The registry.
  KeyNotFound,
  ValueNameNotFound,
  NotAString,
  StringNotFound,
  NotADword,
  DwordTooLong,
  DwordNotFound,

  // Absence in the file system.
  FileNotFound,
  NotDir,
  NoDevice,

  // Text.
  InvalidUtf8,
  InvalidUtf16,
  NoSpaceLeft,

  // Writing to a stream.
  NotOpenForWriting,
  SystemResources,
  LockViolation,
  BrokenPipe,
  OperationAborted,
  Unexpected,
};

std::string_view errorName(Error error);

}  // namespace native_libc

#endif  // NATIVE_LIBC_SUPPORT_ERROR_H
