/*
 * Finds the Windows 8.1 SDK from two sources: the root folder comes from the registry key that the
 * caller has opened, the version from the names of the folders under the root's "Lib". The root
 * must therefore be read first, and `findLatestVersion` then lists and filters below it.
 */
#include "discovery/windows81_sdk.h"

#include <array>
#include <utility>

#include "discovery/root_folder.h"
#include "discovery/version_listing.h"
#include "installation/trace_line.h"
#include "support/format.h"
#include "support/path.h"
#include "system/folder.h"

namespace native_libc {
namespace {

Result<OwnedString> findLatestVersion(Allocator& allocator, std::string_view path) {
  constexpr TraceScope scope = "Windows81Sdk.find.version81";

  std::array<char, maxPathBytes> buffer;
  const auto sdk_lib_dir_path = formatInto(buffer, R"({s}\Lib\)", path);
  if (!sdk_lib_dir_path) return fail(Error::PathTooLong);
  writeTraceLine(Level::Warning, scope, "sdk_lib_dir_path = {s}", *sdk_lib_dir_path);

  auto listing = FolderListing::open(*sdk_lib_dir_path);
  // A path that is too long keeps its own error, while other failures to open the folder count as
  // the SDK being absent.
  if (failedWith(listing, Error::PathTooLong)) return passOn(listing);
  if (!listing) return fail(Error::Windows81SdkNotFound);

  auto versions = iterateAndFilterBySemVer(*listing, allocator, Windows81Sdk::versionFolderPrefix);
  if (!versions) return passOnAs(versions, Error::Windows81SdkNotFound);
  // The list can be empty without being a failure, and `front` needs at least one item.
  if (versions->items().empty()) return fail(Error::Windows81SdkNotFound);

  // The list is in descending byte order, so of "6.3" and "6.1" the front is "6.3".
  OwnedString latest_version = std::move(versions->items().front());
  writeTraceLine(Level::Warning, scope, "latest_version = {s}", latest_version);
  return latest_version;
}

}  // namespace

Result<Windows81Sdk> Windows81Sdk::find(Allocator& allocator, const Registry& installed_roots) {
  constexpr TraceScope scope = "Windows81Sdk.find";

  auto path =
      readSdkRoot(allocator, installed_roots, "KitsRoot81", "Windows81Sdk.find.path81", Error::Windows81SdkNotFound);
  if (!path) return passOn(path);
  writeTraceLine(Level::Warning, scope, "path = {s}", *path);

  auto version = findLatestVersion(allocator, *path);
  if (!version) return passOn(version);
  writeTraceLine(Level::Warning, scope, "version = {s}", *version);

  return Windows81Sdk{.path = std::move(*path), .version = std::move(*version)};
}

void Windows81Sdk::free(Allocator& allocator) {
  path.free(allocator);
  version.free(allocator);
}

}  // namespace native_libc
