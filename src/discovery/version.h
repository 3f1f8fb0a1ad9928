#ifndef NATIVE_LIBC_DISCOVERY_VERSION_H
#define NATIVE_LIBC_DISCOVERY_VERSION_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "support/format.h"
#include "support/path.h"
#include "support/result.h"

// Which folder names count as versions. Everything here is a pure function of its text.
namespace native_libc {

/// Holds the longest name with the longest ending that `rewriteAsVersion` gives it.
using VersionText = FixedText<maxNameBytes + std::string_view{".0.0+build.0"}.size()>;

struct RewrittenName {
  /// The name with its first "_" made a ".", when it has the form "17.0_abcdef12".
  std::optional<FixedText<maxNameBytes>> subfolder_name_tmp_copy;
  VersionText subfolder_name_normalized;
};

/// Fills a folder name of up to `maxNameBytes` out to the form "major.minor.patch+build".
RewrittenName rewriteAsVersion(std::string_view subfolder_name);

/// A version whose two texts are borrowed from the text that it was parsed from.
struct Version {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::optional<std::string_view> pre_release;
  std::optional<std::string_view> build;
};

/// Semantic Versioning 2.0.0, except that a number must fit 64 bits and may have underscores between its digits.
/// Fails with `InvalidVersion` or `Overflow`, whichever the text shows first.
[[nodiscard]] Result<Version> parseVersion(std::string_view text);

/// "{!}" writes the outcome of parsing a `VersionText`: the version, or "error." and the error's name.
template <>
struct Formatter<Result<Version>> {
  static constexpr bool accepts(std::string_view placeholder) { return placeholder == "!"; }
  static VersionText text(const Result<Version>& version);
};

}  // namespace native_libc

#endif  // NATIVE_LIBC_DISCOVERY_VERSION_H
