#ifndef NATIVE_LIBC_DISCOVERY_WINDOWS81_SDK_H
#define NATIVE_LIBC_DISCOVERY_WINDOWS81_SDK_H

#include <string_view>

#include "discovery/registry.h"
#include "support/allocator.h"
#include "support/owned_string.h"
#include "support/result.h"

namespace native_libc {

struct Windows81Sdk {
  /// What stands before the version in the name of a version folder, as in "winv6.3".
  static constexpr std::string_view versionFolderPrefix = "winv";

  OwnedString path;     ///< The root folder.
  OwnedString version;  ///< The greatest version folder of "Lib" in byte order, without its prefix.

  /// Reads through `installed_roots` and leaves it open.
  /// Fails with `OutOfMemory`, `PathTooLong` or `Windows81SdkNotFound`.
  [[nodiscard]] static Result<Windows81Sdk> find(Allocator& allocator, const Registry& installed_roots);

  void free(Allocator& allocator);
};

}  // namespace native_libc

#endif  // NATIVE_LIBC_DISCOVERY_WINDOWS81_SDK_H
