#include "discovery/root_folder.h"

#include "support/path.h"

namespace native_libc {

std::optional<std::string_view> rootFolderOf(std::string_view text) {
  if (text.size() > maxPathBytes || !isAbsolute(text)) return std::nullopt;
  return withoutTrailingBackslash(text);
}

Result<OwnedString> readRootFolder(Allocator& allocator, const Registry& key, std::string_view value_name,
                                   TraceScope scope, Error when_unreadable) {
  auto path = key.getString(allocator, "", value_name);
  if (!path) return passOnAs(path, when_unreadable);
  writeTraceLine(Level::Warning, scope, "path_maybe_with_trailing_slash = {s}", *path);

  const auto root = rootFolderOf(*path);
  if (!root) return fail(Error::PathTooLong);
  path->truncate(root->size());
  return path;
}

Result<OwnedString> readSdkRoot(Allocator& allocator, const Registry& key, std::string_view value_name,
                                TraceScope scope, Error when_unreadable) {
  auto path = readRootFolder(allocator, key, value_name, scope, when_unreadable);
  if (!path) return passOn(path);
  writeTraceLine(Level::Warning, scope, "path_without_trailing_slash = {s}", *path);
  return path;
}

}  // namespace native_libc
