// Turns what discovery found into the installation record, by looking for a marker file in each likely folder.

#include <cstddef>
#include <utility>

#include "installation/native_libc.h"
#include "support/format.h"
#include "support/path.h"
#include "system/folder.h"

namespace native_libc {
namespace {

/// Whether the folder at `path` exists and has an entry `marker`. What leaves that unknown is `FileSystem`.
Result<bool> holdsMarker(std::string_view path, std::string_view marker) {
  const auto folder = Folder::open(path);
  // These three errors mean that there is no such folder, which is an answer and lets the search
  // try another place. Another failure leaves the question open and must not pass for a missing
  // marker.
  if (failedWith(folder, Error::FileNotFound) || failedWith(folder, Error::NotDir) ||
      failedWith(folder, Error::NoDevice)) {
    return false;
  }
  if (!folder) return fail(Error::FileSystem);

  const auto entry = folder->findEntry(marker);
  if (failedWith(entry, Error::FileNotFound)) return false;
  if (!entry) return fail(Error::FileSystem);
  return true;
}

/// Hands `path` back when it holds `marker`, and fails with `when_absent` when it does not.
Result<OwnedString> requireMarker(Result<OwnedString> path, std::string_view marker, Error when_absent) {
  // Taking a `Result` lets callers pass a freshly built path straight in: if building it failed,
  // that error goes on and no folder is opened.
  if (!path) return passOn(path);

  const auto present = holdsMarker(*path, marker);
  if (!present) return passOn(present);
  if (!*present) return fail(when_absent);
  return path;
}

Result<void> setField(std::optional<OwnedString>& field, Result<OwnedString> folder) {
  if (!folder) return passOn(folder);
  field = std::move(*folder);
  return {};
}

}  // namespace

struct NativeLibc::SdkFolder {
  /// Filled with the SDK's root, the prefix of its version folder and its version.
  Format<std::string_view, std::string_view, std::string_view> layout;
  std::string_view marker;
  // Serves twice: `findInSdks` takes it as the sign to try the next place, and it is the final
  // error when no place is left.
  Error when_absent;
};

Result<NativeLibc> NativeLibc::detect(Allocator& allocator) {
  auto sdk = TovWindowsSDK::find(allocator);
  if (!sdk) return passOnAs(sdk, Error::WindowsSdkNotFound);

  NativeLibc libc;
  // The first failure skips the remaining steps, and the discovery record is freed on either
  // outcome. That works because each field gets a string of its own and none borrows from `sdk`.
  auto step = libc.findSysIncludeDir(allocator, *sdk);
  if (step) step = libc.copyMsvcLibDir(allocator, *sdk);
  if (step) step = libc.findKernel32LibDir(allocator, *sdk);
  if (step) step = libc.findIncludeDir(allocator, *sdk);
  if (step) step = libc.findCrtDir(allocator, *sdk);
  sdk->free(allocator);

  if (!step) return passOn(step);
  return libc;
}

Result<void> NativeLibc::findSysIncludeDir(Allocator& allocator, const TovWindowsSDK& sdk) {
  if (!sdk.msvc_lib_dir) return fail(Error::LibCStdLibHeaderNotFound);

  // Two levels up from the library folder is the toolset's root: from `C:\T\lib\x64` it is `C:\T`,
  // and the folder probed is `C:\T\include`.
  const auto toolset_root = parentFolder(*sdk.msvc_lib_dir).and_then(parentFolder);
  if (!toolset_root) return fail(Error::LibCStdLibHeaderNotFound);

  return setField(sys_include_dir, requireMarker(joinPath(allocator, *toolset_root, "include"), "vcruntime.h",
                                                 Error::LibCStdLibHeaderNotFound));
}

Result<void> NativeLibc::copyMsvcLibDir(Allocator& allocator, const TovWindowsSDK& sdk) {
  if (!sdk.msvc_lib_dir) return fail(Error::LibCRuntimeNotFound);
  return setField(msvc_lib_dir, OwnedString::copyOf(allocator, *sdk.msvc_lib_dir));
}

Result<void> NativeLibc::findKernel32LibDir(Allocator& allocator, const TovWindowsSDK& sdk) {
  constexpr SdkFolder wanted{R"({s}\Lib\{s}{s}\um\x64)", "kernel32.lib", Error::LibCKernel32LibNotFound};
  return setField(kernel32_lib_dir, findInSdks(allocator, sdk, wanted));
}

Result<void> NativeLibc::findIncludeDir(Allocator& allocator, const TovWindowsSDK& sdk) {
  constexpr SdkFolder wanted{R"({s}\Include\{s}{s}\ucrt)", "stdlib.h", Error::LibCStdLibHeaderNotFound};
  return setField(include_dir, findInSdks(allocator, sdk, wanted));
}

Result<void> NativeLibc::findCrtDir(Allocator& allocator, const TovWindowsSDK& sdk) {
  constexpr SdkFolder wanted{R"({s}\Lib\{s}{s}\ucrt\x64)", "ucrt.lib", Error::LibCRuntimeNotFound};
  return setField(crt_dir, findInSdks(allocator, sdk, wanted));
}

Result<OwnedString> NativeLibc::findInSdks(Allocator& allocator, const TovWindowsSDK& sdk, const SdkFolder& wanted) {
  const auto probe = [&](const SdkCandidate& candidate, std::string_view prefix) {
    return requireMarker(OwnedString::format(allocator, wanted.layout, candidate.path, prefix, candidate.version),
                         wanted.marker, wanted.when_absent);
  };

  std::array<SdkCandidate, 2> slots;
  const auto candidates = sdkCandidates(sdk, slots);
  for (const SdkCandidate& candidate : candidates) {
    auto folder = probe(candidate, "");
    // Success ends the search, but so does a failure such as `OutOfMemory` or `FileSystem`; only a
    // missing marker moves on. With both SDKs there are at most three probes: each plain version
    // folder, then the prefixed one.
    if (!failedWith(folder, wanted.when_absent)) return folder;
  }

  // The Windows 8.1 SDK, always the last candidate, installs into the prefixed folder that its version came from.
  if (sdk.windows81sdk) return probe(candidates.back(), Windows81Sdk::versionFolderPrefix);
  // Reached without an 8.1 SDK, when the Windows 10 one lacks the marker or there is no SDK at
  // all.
  return fail(wanted.when_absent);
}

std::span<const SdkCandidate> NativeLibc::sdkCandidates(const TovWindowsSDK& sdk, std::array<SdkCandidate, 2>& slots) {
  std::size_t count = 0;
  if (sdk.windows10sdk) slots[count++] = {.path = sdk.windows10sdk->path, .version = sdk.windows10sdk->version};
  // On its own the 8.1 SDK takes slot 0 and the count is 1. It must stay last, because
  // `findInSdks` picks it by `back`.
  if (sdk.windows81sdk) slots[count++] = {.path = sdk.windows81sdk->path, .version = sdk.windows81sdk->version};
  // The span points into the caller's `slots`, whose entries view strings in `sdk`, so both must
  // outlive it.
  return std::span{slots}.first(count);
}

}  // namespace native_libc
