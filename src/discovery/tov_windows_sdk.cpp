#include "discovery/tov_windows_sdk.h"

#include <utility>

#include "discovery/msvc_lib_dir.h"
#include "discovery/registry.h"
#include "installation/trace_line.h"

namespace native_libc {
namespace {

constexpr TraceScope scope = "TovWindowsSDK.find";

/// Keeps what a search found. One that failed leaves its part absent, unless memory ran out.
template <class Part>
Result<void> keep(std::optional<Part>& part, Result<Part> found) {
  if (failedWith(found, Error::OutOfMemory)) return passOn(found);
  if (found) part = std::move(*found);
  return {};
}

Result<Windows10Sdk> findDesktopWindows10Sdk(Allocator& allocator) {
  auto sdk = Windows10Sdk::find(allocator);
  if (!sdk) return passOn(sdk);
  if (sdk->hasDesktopCppX64()) return sdk;

  sdk->free(allocator);
  return fail(Error::Windows10SdkNotFound);
}

}  // namespace

Result<TovWindowsSDK> TovWindowsSDK::find(Allocator& allocator) {
  const auto installed_roots = Registry::openKey(installedRootsKeyPath);
  if (!installed_roots) return fail(Error::NotFound);

  TovWindowsSDK found;

  if (auto kept = keep(found.windows10sdk, findDesktopWindows10Sdk(allocator)); !kept) return passOn(kept);
  writeTraceLine(Level::Warning, scope, "windows10sdk is null = {}", !found.windows10sdk);
  if (const auto& sdk = found.windows10sdk) {
    writeTraceLine(Level::Warning, scope, "windows10sdk.path = {s}, windows10sdk.version = {s}", sdk->path,
                   sdk->version);
  }

  if (auto kept = keep(found.windows81sdk, Windows81Sdk::find(allocator, *installed_roots)); !kept) return passOn(kept);
  writeTraceLine(Level::Warning, scope, "windows81sdk is null = {}", !found.windows81sdk);
  if (const auto& sdk = found.windows81sdk) {
    writeTraceLine(Level::Warning, scope, "windows81sdk.path = {s}, windows81sdk.version = {s}", sdk->path,
                   sdk->version);
  }

  if (auto kept = keep(found.msvc_lib_dir, MsvcLibDir::find(allocator)); !kept) return passOn(kept);
  writeTraceLine(Level::Warning, scope, "msvc_lib_dir = {?s}", found.msvc_lib_dir);

  return found;
}

void TovWindowsSDK::free(Allocator& allocator) {
  if (windows10sdk) windows10sdk->free(allocator);
  if (windows81sdk) windows81sdk->free(allocator);
  if (msvc_lib_dir) msvc_lib_dir->free(allocator);
}

}  // namespace native_libc
