#include "discovery/version.h"

#include <algorithm>
#include <limits>

#include "support/split.h"

namespace native_libc {
namespace {

bool isDigit(char byte) { return byte >= '0' && byte <= '9'; }
bool isLetter(char byte) { return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z'); }

bool isIdentifier(std::string_view text) {
  return !text.empty() &&
         std::ranges::all_of(text, [](char byte) { return isDigit(byte) || isLetter(byte) || byte == '-'; });
}

Result<std::uint64_t> parseNumber(std::string_view text) {
  const bool has_leading_zero = text.size() > 1 && text.starts_with('0');
  if (text.empty() || has_leading_zero || text.starts_with('_') || text.ends_with('_')) {
    return fail(Error::InvalidVersion);
  }

  std::uint64_t number = 0;
  for (const char byte : text) {
    if (byte == '_') continue;
    if (!isDigit(byte)) return fail(Error::InvalidVersion);
    const auto digit = static_cast<std::uint64_t>(byte - '0');
    if (number > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return fail(Error::Overflow);
    number = (number * 10) + digit;
  }
  return number;
}

Result<Version> parseCore(std::string_view core) {
  Version version;
  Splitter fields{core, '.'};
  for (std::uint64_t* place : {&version.major, &version.minor, &version.patch}) {
    const auto number = parseNumber(fields.next().value_or(""));
    if (!number) return passOn(number);
    *place = *number;
  }
  if (fields.next()) return fail(Error::InvalidVersion);
  return version;
}

Result<void> checkPreRelease(std::string_view pre_release) {
  Splitter identifiers{pre_release, '.'};
  while (const auto identifier = identifiers.next()) {
    if (!isIdentifier(*identifier)) return fail(Error::InvalidVersion);
    if (!std::ranges::all_of(*identifier, isDigit)) continue;
    if (auto number = parseNumber(*identifier); !number) return passOn(number);
  }
  return {};
}

Result<void> checkBuild(std::string_view build) {
  Splitter identifiers{build, '.'};
  while (const auto identifier = identifiers.next()) {
    if (!isIdentifier(*identifier)) return fail(Error::InvalidVersion);
  }
  return {};
}

/// Visual Studio names an instance's folder "17.0_abcdef12"; the part after the version becomes the build.
RewrittenName rewriteInstanceName(std::string_view subfolder_name) {
  const Cut sides = cutAt(subfolder_name, '_');
  const FixedText<maxNameBytes> dotted{"{s}.{s}", sides.before, sides.after.value_or("")};

  Splitter pieces{dotted, '.'};
  const std::string_view major = pieces.next().value_or("");
  const std::string_view minor = pieces.next().value_or("");
  const std::string_view instance = pieces.next().value_or("");
  return {dotted, VersionText{"{s}.{s}.1+build.{s}", major, minor, instance}};
}

}  // namespace

RewrittenName rewriteAsVersion(std::string_view subfolder_name) {
  const auto dots = std::ranges::count(subfolder_name, '.');
  if (dots == 0) return {std::nullopt, VersionText{"{s}.0.0+build.0", subfolder_name}};
  if (dots > 1) return {std::nullopt, VersionText{"{s}+build.0", subfolder_name}};
  if (subfolder_name.contains('_')) return rewriteInstanceName(subfolder_name);
  return {std::nullopt, VersionText{"{s}.0+build.0", subfolder_name}};
}

Result<Version> parseVersion(std::string_view text) {
  const auto [before_build, build] = cutAt(text, '+');
  const auto [core, pre_release] = cutAt(before_build, '-');

  auto version = parseCore(core);
  if (!version) return passOn(version);
  if (pre_release) {
    if (auto checked = checkPreRelease(*pre_release); !checked) return passOn(checked);
  }
  if (build) {
    if (auto checked = checkBuild(*build); !checked) return passOn(checked);
  }

  version->pre_release = pre_release;
  version->build = build;
  return version;
}

VersionText Formatter<Result<Version>>::text(const Result<Version>& version) {
  if (!version) return VersionText{"error.{s}", errorName(version.error().code)};

  const auto& [major, minor, patch, pre_release, build] = *version;
  return VersionText{"{d}.{d}.{d}{s}{s}{s}{s}",
                     major,
                     minor,
                     patch,
                     pre_release ? "-" : "",
                     pre_release.value_or(""),
                     build ? "+" : "",
                     build.value_or("")};
}

}  // namespace native_libc
