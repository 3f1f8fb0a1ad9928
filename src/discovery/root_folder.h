#ifndef NATIVE_LIBC_DISCOVERY_ROOT_FOLDER_H
#define NATIVE_LIBC_DISCOVERY_ROOT_FOLDER_H

#include <optional>
#include <string_view>

#include "discovery/registry.h"
#include "installation/trace_line.h"
#include "support/allocator.h"
#include "support/owned_string.h"
#include "support/result.h"

namespace native_libc {

/// The folder that a text from the registry names, less one trailing backslash.
/// Absent when the text, as read, is too long for a path or not absolute.
std::optional<std::string_view> rootFolderOf(std::string_view text);

/// Reads a value that names a root folder and traces it under `scope`. Fails with `OutOfMemory`, with `PathTooLong`
/// when `rootFolderOf` refuses the text, and with `when_unreadable` when there is no text.
[[nodiscard]] Result<OwnedString> readRootFolder(Allocator& allocator, const Registry& key, std::string_view value_name,
                                                 TraceScope scope, Error when_unreadable);

/// As `readRootFolder`, and the two SDK searches also trace the folder that results.
[[nodiscard]] Result<OwnedString> readSdkRoot(Allocator& allocator, const Registry& key, std::string_view value_name,
                                              TraceScope scope, Error when_unreadable);

}  // namespace native_libc

#endif  // NATIVE_LIBC_DISCOVERY_ROOT_FOLDER_H
