#ifndef NATIVE_LIBC_SUPPORT_OWNED_STRING_H
#define NATIVE_LIBC_SUPPORT_OWNED_STRING_H

#include <cstddef>
#include <string_view>
#include <utility>

#include "support/allocator.h"
#include "support/format.h"
#include "support/owned_array.h"
#include "support/result.h"

namespace native_libc {

/// Bytes without a terminator, UTF-8 as a rule, released by `free` or at the end of the owner's scope.
class OwnedString {
 public:
  [[nodiscard]] static Result<OwnedString> copyOf(Allocator& allocator, std::string_view text);

  /// `text` as UTF-8; `InvalidUtf16` when it holds an unpaired surrogate.
  [[nodiscard]] static Result<OwnedString> fromUtf16(Allocator& allocator, std::u16string_view text);

  /// The formatted text, in one allocation of exactly its length.
  template <class... Values>
  [[nodiscard]] static Result<OwnedString> format(Allocator& allocator, FormatFor<Values...> format,
                                                  const Values&... values) {
    return assemble(allocator, format.text(), {Formatter<Values>::text(values)...});
  }

  /// Keeps the first `size` bytes, of which there must be that many.
  void truncate(std::size_t size) { bytes_.truncate(size); }

  /// Releases the bytes now, through the allocator that they came from, and leaves the string empty.
  void free(Allocator& allocator) { bytes_.free(allocator); }

  [[nodiscard]] std::size_t size() const { return bytes_.items().size(); }
  operator std::string_view() const { return {bytes_.items().data(), size()}; }

 private:
  explicit OwnedString(OwnedArray<char> bytes) : bytes_{std::move(bytes)} {}

  static Result<OwnedString> assemble(Allocator& allocator, std::string_view format, ValueTexts values);

  OwnedArray<char> bytes_;
};

}  // namespace native_libc

#endif  // NATIVE_LIBC_SUPPORT_OWNED_STRING_H
