#ifndef NATIVE_LIBC_INSTALLATION_OUTPUT_WRITER_H
#define NATIVE_LIBC_INSTALLATION_OUTPUT_WRITER_H

#include <array>
#include <cstddef>
#include <string_view>

#include "support/result.h"
#include "support/stream.h"

namespace native_libc {

/// A buffered `Writer` on standard output. What has not been flushed when it goes is dropped.
/// It fails as `Stream` does, and reports an `Unexpected` failure on standard error when it happens.
class OutputWriter {
 public:
  /// Flushes first when `bytes` do not fit. A run longer than the buffer goes straight out.
  [[nodiscard]] Result<void> write(std::string_view bytes);

  /// A failure leaves the bytes in the buffer.
  [[nodiscard]] Result<void> flush();

 private:
  static constexpr std::size_t capacity = 4096;

  Result<void> writeThrough(std::string_view bytes);

  Stream stream_ = Stream::standardOutput();
  std::array<char, capacity> buffer_{};
  std::size_t fill_count_ = 0;
};

}  // namespace native_libc

#endif  // NATIVE_LIBC_INSTALLATION_OUTPUT_WRITER_H
