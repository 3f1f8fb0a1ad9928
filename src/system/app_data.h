#ifndef NATIVE_LIBC_SYSTEM_APP_DATA_H
#define NATIVE_LIBC_SYSTEM_APP_DATA_H

#include "support/allocator.h"
#include "support/owned_string.h"
#include "support/result.h"

namespace native_libc {

/// The user's local application-data folder. Fails with `PathNotFound`, `InvalidUtf16` or `OutOfMemory`.
[[nodiscard]] Result<OwnedString> localAppDataFolder(Allocator& allocator);

}  // namespace native_libc

#endif  // NATIVE_LIBC_SYSTEM_APP_DATA_H
