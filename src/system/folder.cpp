#include "system/folder.h"

#include "support/diagnostics.h"
#include "support/utf.h"

namespace native_libc {
namespace {

using platform::NtStatus;
using platform::Purpose;

std::optional<Error> expectedErrorOf(NtStatus status) {
  using enum NtStatus;
  switch (status) {
    case NoSuchFile:
    case ObjectNameNotFound:
    case ObjectPathNotFound: return Error::FileNotFound;
    case NotADirectory: return Error::NotDir;
    case NoSuchDevice:
    case NoMediaInDevice:
    case BadNetworkPath:
    case BadNetworkName: return Error::NoDevice;
    case NameTooLong: return Error::PathTooLong;
    case AccessDenied:
    case SharingViolation:
    case ObjectNameInvalid:
    case ObjectPathSyntaxBad:
    case FileIsADirectory: return Error::FileSystem;
    default: return std::nullopt;
  }
}

std::unexpected<Failure> failWithStatus(NtStatus status, std::source_location place = std::source_location::current()) {
  const auto error = expectedErrorOf(status);
  if (!error) reportUnexpected(status);
  return fail(error.value_or(Error::FileSystem), place);
}

Result<std::u16string_view> toSystemName(std::string_view text, std::span<char16_t> buffer) {
  const auto name = toUtf16(text, buffer);
  if (!name) return fail(failedWith(name, Error::NoSpaceLeft) ? Error::PathTooLong : Error::FileSystem);
  return *name;
}

Result<FileHandle> openPath(std::string_view path, Purpose purpose) {
  std::array<char16_t, platform::maxPathUnits + 1> buffer;
  if (auto converted = toSystemName(path, buffer); !converted) return passOn(converted);

  const auto file = platform::openPath(buffer.data(), purpose);
  if (!file) return failWithStatus(file.error());
  return FileHandle{*file};
}

Result<FileHandle> openInFolder(const FileHandle& folder, std::string_view name, Purpose purpose) {
  std::array<char16_t, platform::maxNameUnits + 1> buffer;
  const auto system_name = toSystemName(name, buffer);
  if (!system_name) return passOn(system_name);

  const auto file = platform::openInFolder(folder.get(), *system_name, purpose);
  if (!file) return failWithStatus(file.error());
  return FileHandle{*file};
}

std::optional<platform::FolderEntry> readNextEntry(const FileHandle& folder) {
  constexpr int maxFailuresInARow = 8;

  for (int failures = 0; failures < maxFailuresInARow; ++failures) {
    const auto entry = platform::readEntry(folder.get());
    if (entry) return *entry;
    if (entry.error() == NtStatus::NoMoreFiles || entry.error() == NtStatus::NoSuchFile) break;
    if (!expectedErrorOf(entry.error())) reportUnexpected(entry.error());
  }
  return std::nullopt;
}

FolderListing::Kind kindOf(const platform::FolderEntry& entry) {
  if (entry.is_folder) return FolderListing::Kind::Folder;
  return entry.is_reparse_point ? FolderListing::Kind::Link : FolderListing::Kind::File;
}

}  // namespace

Result<Folder> Folder::open(std::string_view path) {
  auto handle = openPath(path, Purpose::LookUpInFolder);
  if (!handle) return passOn(handle);
  return Folder{std::move(*handle)};
}

Result<void> Folder::findEntry(std::string_view name) const {
  const auto entry = openInFolder(handle_, name, Purpose::InspectEntry);
  if (!entry) return passOn(entry);
  return {};
}

Result<void> Folder::findRegularFile(std::string_view name) const {
  const auto file = openInFolder(handle_, name, Purpose::ReadFile);
  if (!file) return passOn(file);

  const auto is_folder = platform::isFolder(file->get());
  if (!is_folder) return failWithStatus(is_folder.error());
  if (*is_folder) return fail(Error::FileSystem);
  return {};
}

Result<FolderListing> FolderListing::open(std::string_view path) {
  auto handle = openPath(path, Purpose::ListFolder);
  if (!handle) return passOn(handle);
  return FolderListing{std::move(*handle)};
}

std::optional<FolderListing::Entry> FolderListing::next() {
  while (const auto entry = readNextEntry(handle_)) {
    const auto name = toUtf8({entry->name.data(), entry->name_length}, name_);
    if (name && *name != "." && *name != "..") return Entry{.name = *name, .kind = kindOf(*entry)};
  }
  return std::nullopt;
}

bool isExistingFile(const char16_t* path) {
  const FileHandle file{platform::openPath(path, Purpose::InspectFile).value_or(nullptr)};
  return file != nullptr;
}

}  // namespace native_libc
