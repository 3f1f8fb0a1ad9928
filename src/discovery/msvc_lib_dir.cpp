#include "discovery/msvc_lib_dir.h"

#include <cstddef>
#include <string_view>

#include "discovery/registry.h"
#include "discovery/root_folder.h"
#include "installation/trace_line.h"
#include "support/path.h"
#include "system/environment.h"
#include "system/folder.h"

namespace native_libc {
namespace {

constexpr std::string_view vs7KeyPath = R"(SOFTWARE\Microsoft\VisualStudio\SxS\VS7)";

/// What leads from the installation's root to the folder that "VS140COMNTOOLS" names. Only its size is used.
constexpr std::size_t toolsTailBytes = std::string_view{R"(\Common7\Tools)"}.size();
constexpr std::size_t minToolsFolderBytes = std::string_view{"C:"}.size() + toolsTailBytes;

Result<OwnedString> libDirBelow(Allocator& allocator, std::string_view base_path) {
  return OwnedString::format(allocator, R"({s}\VC\lib\amd64)", base_path);
}

Result<OwnedString> libDirFromVariable(Allocator& allocator) {
  constexpr TraceScope scope = "MsvcLibDir.findViaVs7Key.base_path.try_env";

  const auto environment = Environment::copy(allocator);
  if (!environment) return passOnAs(environment, Error::PathNotFound);

  const auto tools_folder = environment->get("VS140COMNTOOLS");
  if (!tools_folder) return fail(Error::PathNotFound);
  writeTraceLine(Level::Warning, scope, "VS140COMNTOOLS = {s}", *tools_folder);
  if (tools_folder->size() < minToolsFolderBytes || !isAbsolute(*tools_folder)) return fail(Error::PathNotFound);

  std::string_view base_path = withoutTrailingBackslash(*tools_folder);
  base_path.remove_suffix(toolsTailBytes);
  auto full_path = libDirBelow(allocator, base_path);
  if (!full_path) return passOn(full_path);

  // The cut takes the colon off the drive of the shortest value.
  if (!isAbsolute(*full_path)) return fail(Error::PathNotFound);
  return full_path;
}

Result<OwnedString> libDirFromVs7Key(Allocator& allocator) {
  constexpr TraceScope scope = "MsvcLibDir.findViaVs7Key.base_path.try_vs7_key";

  const auto key = Registry::openKey(vs7KeyPath);
  if (!key) return fail(Error::PathNotFound);

  const auto base_path = readRootFolder(allocator, *key, "14.0", scope, Error::PathNotFound);
  if (!base_path) return passOnAs(base_path, Error::PathNotFound);
  return libDirBelow(allocator, *base_path);
}

Result<void> findRuntimeLibraryIn(std::string_view path) {
  const auto folder = Folder::open(path);
  if (!folder) return passOn(folder);
  return folder->findRegularFile("vcruntime.lib");
}

}  // namespace

Result<OwnedString> MsvcLibDir::find(Allocator& allocator) {
  auto full_path = findViaRegistry(allocator);
  if (failedWith(full_path, Error::PathNotFound)) full_path = findViaVs7Key(allocator);
  if (!full_path) return passOnAs(full_path, Error::MsvcLibDirNotFound);
  writeTraceLine(Level::Warning, "MsvcLibDir.find", "full_path = {s}", *full_path);

  const auto library = findRuntimeLibraryIn(*full_path);
  if (failedWith(library, Error::PathTooLong)) return passOn(library);
  if (!library) return fail(Error::MsvcLibDirNotFound);
  return full_path;
}

Result<OwnedString> MsvcLibDir::findViaVs7Key(Allocator& allocator) {
  auto full_path = libDirFromVariable(allocator);
  if (failedWith(full_path, Error::PathNotFound)) full_path = libDirFromVs7Key(allocator);
  if (!full_path) return passOn(full_path);

  writeTraceLine(Level::Warning, "MsvcLibDir.findViaVs7Key", "full_path = {s}", *full_path);
  return full_path;
}

}  // namespace native_libc
