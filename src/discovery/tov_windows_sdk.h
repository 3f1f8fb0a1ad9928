#ifndef NATIVE_LIBC_DISCOVERY_TOV_WINDOWS_SDK_H
#define NATIVE_LIBC_DISCOVERY_TOV_WINDOWS_SDK_H

#include <optional>

#include "discovery/windows10_sdk.h"
#include "discovery/windows81_sdk.h"
#include "support/allocator.h"
#include "support/owned_string.h"
#include "support/result.h"

namespace native_libc {

/// What discovery found on this machine. Any combination of present and absent parts is a result.
struct TovWindowsSDK {
  std::optional<Windows10Sdk> windows10sdk;  ///< Only one with its option for 64-bit desktop C++.
  std::optional<Windows81Sdk> windows81sdk;
  std::optional<OwnedString> msvc_lib_dir;

  /// Runs the three searches and traces what each found.
  /// Fails with `NotFound` when the machine has no installed-roots key, or with `OutOfMemory`.
  [[nodiscard]] static Result<TovWindowsSDK> find(Allocator& allocator);

  void free(Allocator& allocator);
};

}  // namespace native_libc

#endif  // NATIVE_LIBC_DISCOVERY_TOV_WINDOWS_SDK_H
