/*
 * Finds the Windows 10 SDK from a single registry key: `find` opens it once and reads the root
 * folder, then the version, through the same handle. The version it stores, suffix included, is
 * what `hasDesktopCppX64` later builds into the path of a second key.
 */
#include "discovery/windows10_sdk.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "discovery/registry.h"
#include "discovery/root_folder.h"
#include "installation/trace_line.h"
#include "support/format.h"
#include "support/path.h"

namespace native_libc {
namespace {

constexpr std::string_view sdkKeyPath = R"(SOFTWARE\Microsoft\Microsoft SDKs\Windows\v10.0)";
constexpr std::string_view versionSuffix = ".0";
constexpr std::size_t maxVersionBytes = 13;

Result<OwnedString> readVersion(Allocator& allocator, const Registry& key) {
  constexpr TraceScope scope = "Windows10Sdk.find.version10";

  const auto version_without_0 = key.getString(allocator, "", "ProductVersion");
  if (!version_without_0) return passOnAs(version_without_0, Error::Windows10SdkNotFound);
  writeTraceLine(Level::Warning, scope, "version_without_0 = {s}", *version_without_0);
  // The limit covers the suffix too, so the registry's text may have at most 11 bytes:
  // "10.0.22621" has 10, makes 12 with ".0" and passes, while 12 bytes would make 14 and fail.
  if (version_without_0->size() + versionSuffix.size() > maxVersionBytes) return fail(Error::VersionTooLong);

  auto version_with_0 = OwnedString::format(allocator, "{s}{s}", *version_without_0, versionSuffix);
  if (!version_with_0) return passOn(version_with_0);
  writeTraceLine(Level::Warning, scope, "version_with_0 = {s}", *version_with_0);
  return version_with_0;
}

}  // namespace

Result<Windows10Sdk> Windows10Sdk::find(Allocator& allocator) {
  constexpr TraceScope scope = "Windows10Sdk.find";

  const auto key = Registry::openKey(sdkKeyPath);
  if (!key) return fail(Error::Windows10SdkNotFound);

  auto path =
      readSdkRoot(allocator, *key, "InstallationFolder", "Windows10Sdk.find.path10", Error::Windows10SdkNotFound);
  if (!path) return passOn(path);
  writeTraceLine(Level::Warning, scope, "path = {s}", *path);

  auto version = readVersion(allocator, *key);
  if (!version) return passOn(version);
  writeTraceLine(Level::Warning, scope, "version = {s}", *version);

  return Windows10Sdk{.path = std::move(*path), .version = std::move(*version)};
}

// Formats the key path in a stack buffer, so no allocator is needed. A path that does not fit, a
// key that does not open and a value other than 1 all give false, so false can also mean that the
// answer could not be read.
bool Windows10Sdk::hasDesktopCppX64() const {
  std::array<char, maxPathBytes> buffer;
  const auto options_path = formatInto(buffer, R"({s}\{s}\Installed Options)", installedRootsKeyPath, version);
  if (!options_path) return false;

  const auto options = Registry::openKey(*options_path);
  return options && options->getDword("", "OptionId.DesktopCPPx64") == 1U;
}

void Windows10Sdk::free(Allocator& allocator) {
  path.free(allocator);
  version.free(allocator);
}

}  // namespace native_libc
