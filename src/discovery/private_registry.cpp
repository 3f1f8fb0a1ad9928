// The route to the MSVC libraries through the registry hive that Visual Studio keeps for each installed instance.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "discovery/msvc_lib_dir.h"
#include "discovery/registry.h"
#include "discovery/root_folder.h"
#include "discovery/version_listing.h"
#include "installation/trace_line.h"
#include "support/format.h"
#include "support/path.h"
#include "support/split.h"
#include "support/writer.h"
#include "system/app_data.h"
#include "system/folder.h"

namespace native_libc {
namespace {

constexpr TraceScope routeScope = "MsvcLibDir.findViaRegistry";
constexpr TraceScope hiveScope = "MsvcLibDir.findViaRegistry.source_directories";
constexpr TraceScope folderScope = "MsvcLibDir.findViaRegistry.msvc_dir";

/// Thirty paths of the greatest length.
constexpr std::size_t maxSourceDirectoriesBytes = 30 * maxPathBytes;

/// A version folder's name is ASCII, so its sub-key fits with room to spare.
using SubkeyBuffer = std::array<char, 2 * platform::maxNameUnits>;

/// Ends in a backslash, so that a version folder's name can follow directly.
Result<OwnedString> locateVisualStudioFolder(Allocator& allocator) {
  const auto app_data = localAppDataFolder(allocator);
  if (!app_data) return passOn(app_data);
  return joinPath(allocator, *app_data, R"(Microsoft\VisualStudio\)");
}

Result<VersionNames> listVersionFolders(Allocator& allocator, std::string_view visualstudio_folder_path) {
  if (!isAbsolute(visualstudio_folder_path)) return fail(Error::PathNotFound);

  auto listing = FolderListing::open(visualstudio_folder_path);
  if (!listing) return passOn(listing);
  return iterateAndFilterBySemVer(*listing, allocator, std::nullopt);
}

Result<void> formatVsConfigSubkey(Writer auto& writer, std::string_view vs_version) {
  return writeFormatted(writer, R"(Software\Microsoft\VisualStudio\{s}_Config)", vs_version);
}

Result<std::string_view> bufPrintVsConfigSubkey(std::span<char> buffer, std::string_view vs_version) {
  BufferWriter writer{buffer};
  if (auto written = formatVsConfigSubkey(writer, vs_version); !written) return passOn(written);
  return writer.written();
}

Result<OwnedString> readSourceDirectories(Allocator& allocator, std::string_view visualstudio_folder_path,
                                          std::string_view vs_version) {
  writeTraceLine(Level::Warning, hiveScope, "vs_version = {s}", vs_version);

  // Even a lack of memory only costs this one folder its turn.
  const auto privateregistry_absolute_path =
      OwnedString::format(allocator, R"({s}{s}\privateregistry.bin)", visualstudio_folder_path, vs_version);
  if (!privateregistry_absolute_path) return fail(Error::PathNotFound);
  writeTraceLine(Level::Warning, hiveScope, "privateregistry_absolute_path = {s}", *privateregistry_absolute_path);

  const auto hive = Registry::loadFromPath(*privateregistry_absolute_path);
  if (!hive) return passOn(hive);
  writeTraceLine(Level::Warning, hiveScope, "loadFromPath successfully!");

  SubkeyBuffer buffer;
  const auto config_subkey = bufPrintVsConfigSubkey(buffer, vs_version);
  if (!config_subkey) return passOn(config_subkey);
  writeTraceLine(Level::Warning, hiveScope, "config_subkey = {s}", *config_subkey);

  auto source_directories = hive->getString(allocator, *config_subkey, "Source Directories");
  if (!source_directories) return passOn(source_directories);
  writeTraceLine(Level::Warning, hiveScope, "Source Directories succesfully read, len = {}",
                 source_directories->size());

  if (source_directories->size() > maxSourceDirectoriesBytes) return fail(Error::PathTooLong);
  return source_directories;
}

Result<OwnedString> firstSourceDirectories(Allocator& allocator, std::string_view visualstudio_folder_path,
                                           const VersionNames& versions) {
  for (const OwnedString& vs_version : versions.items()) {
    auto source_directories = readSourceDirectories(allocator, visualstudio_folder_path, vs_version);
    if (failedWith(source_directories, Error::OutOfMemory)) return passOn(source_directories);
    if (source_directories) return source_directories;
  }
  return fail(Error::PathNotFound);
}

void traceSourceDirectories(std::string_view source_directories) {
  writeTraceLine(Level::Warning, routeScope, "source_directories = {s}", source_directories);
  writeTraceLine(Level::Warning, routeScope, "value of SourceDirectories in VisualStudio registry, separated: ");

  Splitter pieces{source_directories, ';'};
  for (std::size_t index = 0; const auto piece = pieces.next(); ++index) {
    writeTraceLine(Level::Warning, routeScope, "{d}: {s}", index, *piece);
  }
}

Result<OwnedString> libDirBeside(Allocator& allocator, std::string_view msvc_include_dir_maybe_with_trailing_slash) {
  constexpr std::string_view includeTail = R"(\include)";

  writeTraceLine(Level::Warning, folderScope, "msvc_include_dir_maybe_with_trailing_slash = {s}",
                 msvc_include_dir_maybe_with_trailing_slash);
  auto msvc_dir = rootFolderOf(msvc_include_dir_maybe_with_trailing_slash);
  if (!msvc_dir) return fail(Error::PathNotFound);
  if (msvc_dir->ends_with(includeTail)) msvc_dir->remove_suffix(includeTail.size());

  auto msvc_dir_with_arch = OwnedString::format(allocator, R"({s}\Lib\x64)", *msvc_dir);
  if (!msvc_dir_with_arch) return passOn(msvc_dir_with_arch);
  writeTraceLine(Level::Warning, folderScope, "msvc_dir_with_arch = {s}", *msvc_dir_with_arch);
  return msvc_dir_with_arch;
}

}  // namespace

Result<OwnedString> MsvcLibDir::findViaRegistry(Allocator& allocator) {
  // Whatever hides this folder, a lack of memory included, leaves the other route to be tried.
  const auto visualstudio_folder_path = locateVisualStudioFolder(allocator);
  if (!visualstudio_folder_path) return fail(Error::PathNotFound);
  writeTraceLine(Level::Warning, routeScope, "visualstudio_folder_path = {s}", *visualstudio_folder_path);

  const auto versions = listVersionFolders(allocator, *visualstudio_folder_path);
  if (!versions) return passOnAs(versions, Error::PathNotFound);

  const auto source_directories = firstSourceDirectories(allocator, *visualstudio_folder_path, *versions);
  if (!source_directories) return passOn(source_directories);
  traceSourceDirectories(*source_directories);

  return libDirBeside(allocator, cutAt(*source_directories, ';').before);
}

}  // namespace native_libc
