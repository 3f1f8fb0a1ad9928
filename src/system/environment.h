#ifndef NATIVE_LIBC_SYSTEM_ENVIRONMENT_H
#define NATIVE_LIBC_SYSTEM_ENVIRONMENT_H

#include <optional>
#include <string_view>
#include <utility>

#include "support/allocator.h"
#include "support/owned_string.h"
#include "support/result.h"

namespace native_libc {

/// A copy of the process's environment in UTF-8.
class Environment {
 public:
  /// Fails with `OutOfMemory`, or with `InvalidUtf16` when any name or value at all is not valid.
  [[nodiscard]] static Result<Environment> copy(Allocator& allocator);

  /// The value of the last variable of that name, compared without regard to case.
  [[nodiscard]] std::optional<std::string_view> get(std::string_view name) const;

 private:
  explicit Environment(OwnedString entries) : entries_{std::move(entries)} {}

  OwnedString entries_;  ///< Each "name=value" is followed by a NUL.
};

}  // namespace native_libc

#endif  // NATIVE_LIBC_SYSTEM_ENVIRONMENT_H
