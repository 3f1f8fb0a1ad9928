#ifndef NATIVE_LIBC_SUPPORT_WRITER_H
#define NATIVE_LIBC_SUPPORT_WRITER_H

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <span>
#include <string_view>

#include "support/result.h"

namespace native_libc {

/// A byte sink whose one operation writes all of a run of bytes, or fails.
template <class W>
concept Writer = requires(W& writer, std::string_view bytes) {
  { writer.write(bytes) } -> std::same_as<Result<void>>;
};

/// A `Writer` that fills the caller's buffer and refuses what does not fit with `NoSpaceLeft`.
class BufferWriter {
 public:
  explicit BufferWriter(std::span<char> buffer) : buffer_{buffer} {}

  [[nodiscard]] Result<void> write(std::string_view bytes) {
    if (bytes.size() > buffer_.size() - size_) return fail(Error::NoSpaceLeft);
    std::ranges::copy(bytes, buffer_.subspan(size_).begin());
    size_ += bytes.size();
    return {};
  }

  [[nodiscard]] std::string_view written() const { return {buffer_.data(), size_}; }

 private:
  std::span<char> buffer_;
  std::size_t size_ = 0;
};

}  // namespace native_libc

#endif  // NATIVE_LIBC_SUPPORT_WRITER_H
