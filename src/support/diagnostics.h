#ifndef NATIVE_LIBC_SUPPORT_DIAGNOSTICS_H
#define NATIVE_LIBC_SUPPORT_DIAGNOSTICS_H

#include <cstddef>
#include <string_view>

#include "platform/faults.h"
#include "platform/file_system.h"
#include "platform/system_error.h"
#include "support/result.h"

// Reports on standard error for when something has gone wrong. None allocates, and none can fail its caller.
namespace native_libc {

/// Holds the standard-error lock for its scope. The lock is not re-entrant: taking it twice is a fatal fault.
class StandardErrorLock {
 public:
  StandardErrorLock();
  ~StandardErrorLock();
  StandardErrorLock(const StandardErrorLock&) = delete;
  StandardErrorLock& operator=(const StandardErrorLock&) = delete;
};

/// The source position of each place, and how many more there were.
void reportErrorReturnTrace(const ErrorReturnTrace& trace);

/// A status of the file system that the program has no name for, with a stack trace.
void reportUnexpected(platform::NtStatus status);

/// A system error that the program has no name for, with the system's message and a stack trace.
void reportUnexpected(platform::SystemError error);

/// An allocation still held at the end of the run.
void reportLeak(const void* address, std::size_t size);

// The two below do without the lock, because the code that they interrupt may hold it and will never resume.

/// A hardware fault, with the stack trace of the code that faulted.
void reportFault(const platform::Fault& fault);

/// Reports a broken promise of the program's own, with a stack trace, and aborts the process.
[[noreturn]] void fatalFault(std::string_view reason);

}  // namespace native_libc

#endif  // NATIVE_LIBC_SUPPORT_DIAGNOSTICS_H
