#include "support/path.h"

#include <algorithm>

namespace native_libc {
namespace {

constexpr std::string_view separators = R"(\/)";
constexpr std::size_t driveSize = std::string_view{"C:"}.size();
constexpr std::size_t none = std::string_view::npos;

bool hasSeparatorAt(std::string_view path, std::size_t index) {
  return index < path.size() && separators.contains(path[index]);
}

bool hasDrive(std::string_view path) { return path.size() >= driveSize && path[1] == ':'; }

/// The size of a leading `C:` or `\\host\share`; zero when there is neither.
std::size_t rootPrefixSize(std::string_view path) {
  if (hasDrive(path)) return driveSize;
  if (!hasSeparatorAt(path, 0)) return 0;

  // Only the kind of separator that a share begins with divides its names.
  const char separator = path.front();
  const std::size_t host = path.find_first_not_of(separator);
  if (host != 2) return 0;
  const std::size_t share = path.find_first_not_of(separator, path.find(separator, host));
  if (share == none) return 0;
  return std::min(path.find(separator, share), path.size());
}

}  // namespace

bool isAbsolute(std::string_view path) {
  return hasSeparatorAt(path, 0) || (hasDrive(path) && hasSeparatorAt(path, driveSize));
}

std::string_view withoutTrailingBackslash(std::string_view path) {
  if (path.size() > driveSize + 1 && path.ends_with('\\')) path.remove_suffix(1);
  return path;
}

std::optional<std::string_view> parentFolder(std::string_view path) {
  const std::size_t root_size = rootPrefixSize(path);
  if (path.size() == root_size) return std::nullopt;

  const std::size_t last_name = path.find_last_not_of(separators);
  if (last_name == none) return std::nullopt;
  const std::size_t separator = path.find_last_of(separators, last_name);
  if (separator == none) return std::nullopt;

  const std::size_t size = separator == root_size ? separator + 1 : separator;
  if (size == 0) return std::nullopt;
  return path.substr(0, size);
}

Result<OwnedString> joinPath(Allocator& allocator, std::string_view folder, std::string_view name) {
  const bool separated = !folder.empty() && separators.contains(folder.back());
  return OwnedString::format(allocator, "{s}{s}{s}", folder, separated ? "" : "\\", name);
}

}  // namespace native_libc
