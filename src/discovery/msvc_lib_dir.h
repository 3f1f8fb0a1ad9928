#ifndef NATIVE_LIBC_DISCOVERY_MSVC_LIB_DIR_H
#define NATIVE_LIBC_DISCOVERY_MSVC_LIB_DIR_H

#include "support/allocator.h"
#include "support/owned_string.h"
#include "support/result.h"

namespace native_libc {

/// The search for the folder of the 64-bit MSVC libraries.
struct MsvcLibDir {
  /// The folder of the first route that yields one, provided that it holds "vcruntime.lib"; if it does not, no other
  /// route is tried. Fails with `OutOfMemory`, `PathTooLong` or `MsvcLibDirNotFound`.
  [[nodiscard]] static Result<OwnedString> find(Allocator& allocator);

  // A route yields an absolute folder that it has not looked at, or fails with `PathNotFound` or `OutOfMemory`.

  /// The first route: the private registry hives of Visual Studio 2017 and later.
  [[nodiscard]] static Result<OwnedString> findViaRegistry(Allocator& allocator);

  /// The second route: Visual Studio 2015, by "VS140COMNTOOLS" or, when that is unusable, by the VS7 key.
  [[nodiscard]] static Result<OwnedString> findViaVs7Key(Allocator& allocator);
};

}  // namespace native_libc

#endif  // NATIVE_LIBC_DISCOVERY_MSVC_LIB_DIR_H
