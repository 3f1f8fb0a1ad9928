#ifndef NATIVE_LIBC_SUPPORT_STREAM_H
#define NATIVE_LIBC_SUPPORT_STREAM_H

#include <string_view>

#include "platform/streams.h"
#include "platform/system_error.h"
#include "support/result.h"

namespace native_libc {

/// An unbuffered `Writer` on a standard stream.
class Stream {
 public:
  static Stream standardOutput() { return Stream{platform::standardOutput()}; }
  static Stream standardError() { return Stream{platform::standardError()}; }

  /// Repeats a partial write until every byte is accepted; an empty run makes no system write. Fails with
  /// `NotOpenForWriting`, `SystemResources`, `LockViolation`, `BrokenPipe`, `OperationAborted` or `Unexpected`.
  [[nodiscard]] Result<void> write(std::string_view bytes);

  /// The system's code behind the latest failure of `write`.
  [[nodiscard]] platform::SystemError lastError() const { return last_error_; }

 private:
  explicit Stream(platform::Stream* handle) : handle_{handle} {}

  platform::Stream* handle_;
  platform::SystemError last_error_ = platform::SystemError::Success;
};

}  // namespace native_libc

#endif  // NATIVE_LIBC_SUPPORT_STREAM_H
