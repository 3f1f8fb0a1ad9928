#ifndef NATIVE_LIBC_DISCOVERY_WINDOWS10_SDK_H
#define NATIVE_LIBC_DISCOVERY_WINDOWS10_SDK_H

#include "support/allocator.h"
#include "support/owned_string.h"
#include "support/result.h"

namespace native_libc {

struct Windows10Sdk {
  OwnedString path;     ///< The root folder.
  OwnedString version;  ///< The registry's "ProductVersion", its form unchecked, and ".0".

  /// Fails with `OutOfMemory`, `PathTooLong`, `Windows10SdkNotFound` or `VersionTooLong`.
  [[nodiscard]] static Result<Windows10Sdk> find(Allocator& allocator);

  /// Whether this version was installed with its option for 64-bit desktop C++.
  [[nodiscard]] bool hasDesktopCppX64() const;

  void free(Allocator& allocator);
};

}  // namespace native_libc

#endif  // NATIVE_LIBC_DISCOVERY_WINDOWS10_SDK_H
