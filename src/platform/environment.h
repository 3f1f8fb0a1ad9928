#ifndef NATIVE_LIBC_PLATFORM_ENVIRONMENT_H
#define NATIVE_LIBC_PLATFORM_ENVIRONMENT_H

namespace native_libc::platform {

/// The process's "name=value" entries, each followed by a NUL and the last by a second one.
/// Null when the system has no memory for them.
char16_t* acquireEnvironmentBlock();

void releaseEnvironmentBlock(char16_t* block);

/// The upper-case mapping by which the system compares variable names.
char16_t toUpperCase(char16_t unit);

}  // namespace native_libc::platform

#endif  // NATIVE_LIBC_PLATFORM_ENVIRONMENT_H
