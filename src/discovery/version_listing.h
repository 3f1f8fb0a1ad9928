#ifndef NATIVE_LIBC_DISCOVERY_VERSION_LISTING_H
#define NATIVE_LIBC_DISCOVERY_VERSION_LISTING_H

#include <optional>
#include <string_view>

#include "support/allocator.h"
#include "support/owned_array.h"
#include "support/owned_string.h"
#include "support/result.h"
#include "system/folder.h"

namespace native_libc {

using VersionNames = OwnedArray<OwnedString>;

/// The names of the sub-folders that begin with `prefix` and go on as a version, without the prefix, in descending
/// byte order: "9.0" comes before "16.0". Only `OutOfMemory` is a failure.
[[nodiscard]] Result<VersionNames> iterateAndFilterBySemVer(FolderListing& listing, Allocator& allocator,
                                                            std::optional<std::string_view> prefix);

}  // namespace native_libc

#endif  // NATIVE_LIBC_DISCOVERY_VERSION_LISTING_H
