#ifndef NATIVE_LIBC_INSTALLATION_NATIVE_LIBC_H
#define NATIVE_LIBC_INSTALLATION_NATIVE_LIBC_H

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "discovery/tov_windows_sdk.h"
#include "support/allocator.h"
#include "support/owned_string.h"
#include "support/result.h"
#include "support/writer.h"

namespace native_libc {

/// An installed SDK to probe, borrowed from the discovery record.
struct SdkCandidate {
  std::string_view path;
  std::string_view version;
};

/// The installation record: the folders that a C compiler and linker need.
struct NativeLibc {
  std::optional<OwnedString> include_dir;       ///< Holds "stdlib.h".
  std::optional<OwnedString> sys_include_dir;   ///< Holds "vcruntime.h".
  std::optional<OwnedString> crt_dir;           ///< Holds "ucrt.lib".
  std::optional<OwnedString> msvc_lib_dir;      ///< Holds "vcruntime.lib".
  std::optional<OwnedString> kernel32_lib_dir;  ///< Holds "kernel32.lib".
  std::optional<OwnedString> gcc_dir;           ///< Never set on Windows.

  /// The native search, which fills every field but `gcc_dir`. Fails with `OutOfMemory`, `WindowsSdkNotFound`,
  /// `FileSystem`, `LibCStdLibHeaderNotFound`, `LibCKernel32LibNotFound` or `LibCRuntimeNotFound`.
  [[nodiscard]] static Result<NativeLibc> detect(Allocator& allocator);

  /// Writes the installation text, an absent field as an empty value, and stops at the first failed write.
  [[nodiscard]] Result<void> render(Writer auto& writer) const {
    for (const std::string_view piece : textPieces()) {
      if (auto written = writer.write(piece); !written) return passOn(written);
    }
    return {};
  }

  void free(Allocator& allocator);

 private:
  /// Each key with its comment, each value, and the final line feed.
  using TextPieces = std::array<std::string_view, (2 * 6) + 1>;
  [[nodiscard]] TextPieces textPieces() const;

  // The steps of `detect`, in its order. Each sets one field.
  Result<void> findSysIncludeDir(Allocator& allocator, const TovWindowsSDK& sdk);
  Result<void> copyMsvcLibDir(Allocator& allocator, const TovWindowsSDK& sdk);
  Result<void> findKernel32LibDir(Allocator& allocator, const TovWindowsSDK& sdk);
  Result<void> findIncludeDir(Allocator& allocator, const TovWindowsSDK& sdk);
  Result<void> findCrtDir(Allocator& allocator, const TovWindowsSDK& sdk);

  /// Where an SDK keeps one kind of file, and how to know the place.
  struct SdkFolder;
  static Result<OwnedString> findInSdks(Allocator& allocator, const TovWindowsSDK& sdk, const SdkFolder& wanted);

  /// The SDKs that are present, Windows 10 first, in the leading slots.
  static std::span<const SdkCandidate> sdkCandidates(const TovWindowsSDK& sdk, std::array<SdkCandidate, 2>& slots);
};

}  // namespace native_libc

#endif  // NATIVE_LIBC_INSTALLATION_NATIVE_LIBC_H
