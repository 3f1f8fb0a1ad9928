#include "discovery/version_listing.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "discovery/version.h"
#include "installation/trace_line.h"

namespace native_libc {
namespace {

constexpr TraceScope scope = "iterateAndFilterBySemVer";

bool passesVersionCheck(std::string_view subfolder_name) {
  const auto [subfolder_name_tmp_copy, subfolder_name_normalized] = rewriteAsVersion(subfolder_name);
  if (subfolder_name_tmp_copy) {
    writeTraceLine(Level::Warning, scope, "subfolder_name_tmp_copy (before replacing _ with .) = {s}", subfolder_name);
    writeTraceLine(Level::Warning, scope, "subfolder_name_tmp_copy (after  replacing _ with .) = {s}",
                   *subfolder_name_tmp_copy);
  }
  writeTraceLine(Level::Warning, scope, "subfolder_name_normalized = {s}", subfolder_name_normalized);

  const auto version = parseVersion(subfolder_name_normalized);
  writeTraceLine(Level::Warning, scope, "subfolder_name_normalized as SemVer = {!}", version);
  return version.has_value();
}

/// The folder's name after `prefix`, when it has that prefix and the rest is a version.
std::optional<std::string_view> versionNameOf(std::string_view subfolder_name, std::string_view prefix) {
  writeTraceLine(Level::Warning, scope, "subfolder_name (possibly with prefix) = {s}", subfolder_name);
  if (!subfolder_name.starts_with(prefix)) return std::nullopt;

  subfolder_name.remove_prefix(prefix.size());
  writeTraceLine(Level::Warning, scope, "subfolder_name = {s}", subfolder_name);
  if (!passesVersionCheck(subfolder_name)) return std::nullopt;

  writeTraceLine(Level::Warning, scope, "subfolder_name passed check");
  return subfolder_name;
}

void traceNames(const VersionNames& names) {
  for (std::size_t position = 0; const OwnedString& name : names.items()) {
    writeTraceLine(Level::Warning, scope, "Filtered dir {d} = {s}", position++, name);
  }
}

bool subfolderNameGreaterThan(std::string_view first, std::string_view second) { return first > second; }

}  // namespace

Result<VersionNames> iterateAndFilterBySemVer(FolderListing& listing, Allocator& allocator,
                                              std::optional<std::string_view> prefix) {
  writeTraceLine(Level::Warning, scope, "prefix to check (if any) = {s}", prefix.value_or("none"));

  VersionNames names;
  while (const auto entry = listing.next()) {
    if (entry->kind != FolderListing::Kind::Folder) continue;
    const auto subfolder_name = versionNameOf(entry->name, prefix.value_or(""));
    if (!subfolder_name) continue;

    auto name = OwnedString::copyOf(allocator, *subfolder_name);
    if (!name) return passOn(name);
    if (auto appended = names.append(allocator, std::move(*name)); !appended) return passOn(appended);
  }

  writeTraceLine(Level::Warning, scope, "Before sorting:");
  traceNames(names);
  std::ranges::sort(names.items(), subfolderNameGreaterThan);
  writeTraceLine(Level::Warning, scope, "After sorting:");
  traceNames(names);
  return names;
}

}  // namespace native_libc
