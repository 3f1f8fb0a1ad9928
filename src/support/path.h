#ifndef NATIVE_LIBC_SUPPORT_PATH_H
#define NATIVE_LIBC_SUPPORT_PATH_H

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/file_system.h"
#include "support/allocator.h"
#include "support/owned_string.h"
#include "support/result.h"
#include "support/utf.h"

// Windows paths as text. A slash and a backslash both separate names, and nothing here asks the file system.
namespace native_libc {

/// The system's longest path in UTF-8, and a byte for a terminator.
inline constexpr std::size_t maxPathBytes = (maxUtf8BytesPerUnit * platform::maxPathUnits) + 1;

/// The system's longest name in UTF-8.
inline constexpr std::size_t maxNameBytes = maxUtf8BytesPerUnit * platform::maxNameUnits;

/// True for a path that begins with a separator, or with a drive and a separator.
bool isAbsolute(std::string_view path);

/// `path` less one final backslash, unless it is as short as a drive root.
std::string_view withoutTrailingBackslash(std::string_view path);

/// The leading part of `path` that names its parent. The separator of a root is kept, as in `C:\` or `\\host\share\`.
std::optional<std::string_view> parentFolder(std::string_view path);

/// `folder` and `name` with a backslash between them, unless `folder` already ends in a separator.
[[nodiscard]] Result<OwnedString> joinPath(Allocator& allocator, std::string_view folder, std::string_view name);

}  // namespace native_libc

#endif  // NATIVE_LIBC_SUPPORT_PATH_H
