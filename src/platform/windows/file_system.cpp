#include "platform/file_system.h"

#include <windows.h>
#include <winternl.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

#include "platform/windows/wide.h"

// Documented for drivers and exported by ntdll, but not declared by every compiler's user-mode headers.
// NOLINTBEGIN(readability-redundant-declaration,readability-inconsistent-declaration-parameter-name)
extern "C" NTSTATUS NTAPI NtQueryDirectoryFile(HANDLE file, HANDLE event, PIO_APC_ROUTINE apc_routine,
                                               PVOID apc_context, PIO_STATUS_BLOCK io_status, PVOID information,
                                               ULONG length, FILE_INFORMATION_CLASS information_class,
                                               BOOLEAN return_single_entry, PUNICODE_STRING file_name,
                                               BOOLEAN restart_scan);
extern "C" NTSTATUS NTAPI NtQueryInformationFile(HANDLE file, PIO_STATUS_BLOCK io_status, PVOID information,
                                                 ULONG length, FILE_INFORMATION_CLASS information_class);
// NOLINTEND(readability-redundant-declaration,readability-inconsistent-declaration-parameter-name)

namespace native_libc::platform {
namespace {

// These two have the layouts of FILE_FULL_DIR_INFO and FILE_STANDARD_INFO.
constexpr auto fullDirectoryInformation = static_cast<FILE_INFORMATION_CLASS>(2);
constexpr auto standardInformation = static_cast<FILE_INFORMATION_CLASS>(5);

std::unexpected<NtStatus> failure(NTSTATUS status) { return std::unexpected{static_cast<NtStatus>(status)}; }

struct OpenMode {
  ACCESS_MASK access;
  ULONG sharing;
  ULONG options;
};

OpenMode modeFor(Purpose purpose) {
  constexpr ACCESS_MASK lookUp = READ_CONTROL | FILE_READ_ATTRIBUTES | FILE_READ_EA | FILE_TRAVERSE;
  constexpr ULONG shareReadWrite = FILE_SHARE_READ | FILE_SHARE_WRITE;
  constexpr ULONG shareAll = shareReadWrite | FILE_SHARE_DELETE;

  switch (purpose) {
    case Purpose::LookUpInFolder: return {lookUp, shareReadWrite, FILE_DIRECTORY_FILE};
    case Purpose::ListFolder: return {lookUp | FILE_LIST_DIRECTORY, shareReadWrite, FILE_DIRECTORY_FILE};
    case Purpose::ReadFile: return {FILE_GENERIC_READ, shareAll, FILE_NON_DIRECTORY_FILE};
    case Purpose::InspectFile: return {FILE_READ_ATTRIBUTES, shareAll, FILE_NON_DIRECTORY_FILE};
    case Purpose::InspectEntry: return {FILE_READ_ATTRIBUTES, shareAll, FILE_OPEN_REPARSE_POINT};
  }
  std::unreachable();
}

std::expected<File*, NtStatus> open(File* parent, std::span<const char16_t> name, Purpose purpose) {
  const auto name_bytes = static_cast<USHORT>(name.size_bytes());
  UNICODE_STRING object_name{name_bytes, name_bytes, const_cast<wchar_t*>(asWide(name.data()))};
  OBJECT_ATTRIBUTES attributes{};
  InitializeObjectAttributes(&attributes, &object_name, OBJ_CASE_INSENSITIVE, parent, nullptr);
  const OpenMode mode = modeFor(purpose);

  HANDLE handle = nullptr;
  IO_STATUS_BLOCK io_status{};
  const NTSTATUS status =
      NtCreateFile(&handle, mode.access | SYNCHRONIZE, &attributes, &io_status, nullptr, 0, mode.sharing, FILE_OPEN,
                   mode.options | FILE_SYNCHRONOUS_IO_NONALERT, nullptr, 0);
  if (!NT_SUCCESS(status)) return failure(status);
  return static_cast<File*>(handle);
}

using PathBuffer = std::array<char16_t, maxPathUnits + 1>;

bool isVerbatim(std::u16string_view path) { return path.starts_with(uR"(\\?\)") || path.starts_with(uR"(\??\)"); }

/// Resolves slashes, doubled separators, "." and ".." and a missing drive.
std::expected<std::u16string_view, NtStatus> fullPathOf(const char16_t* path, PathBuffer& buffer) {
  if (isVerbatim(path)) return path;

  const DWORD length =
      GetFullPathNameW(asWide(path), static_cast<DWORD>(buffer.size()), asWide(buffer.data()), nullptr);
  if (length == 0) {
    const bool too_long = GetLastError() == ERROR_FILENAME_EXCED_RANGE;
    return std::unexpected{too_long ? NtStatus::NameTooLong : NtStatus::ObjectNameInvalid};
  }
  if (length >= buffer.size()) return std::unexpected{NtStatus::NameTooLong};
  return std::u16string_view{buffer.data(), length};
}

/// The kernel's name for a full path. Opening by that name is what lifts the limit of 260 units.
std::expected<std::u16string_view, NtStatus> ntPathOf(std::u16string_view full_path, PathBuffer& buffer) {
  std::u16string_view prefix = uR"(\??\)";
  if (isVerbatim(full_path) || full_path.starts_with(uR"(\\.\)")) {
    full_path.remove_prefix(prefix.size());
  } else if (full_path.starts_with(uR"(\\)")) {
    prefix = uR"(\??\UNC)";
    full_path.remove_prefix(1);
  }

  const std::size_t length = prefix.size() + full_path.size();
  if (length > maxPathUnits) return std::unexpected{NtStatus::NameTooLong};
  std::ranges::copy(full_path, std::ranges::copy(prefix, buffer.begin()).out);
  return std::u16string_view{buffer.data(), length};
}

}  // namespace

std::expected<File*, NtStatus> openPath(const char16_t* path, Purpose purpose) {
  PathBuffer full_path_buffer;
  const auto full_path = fullPathOf(path, full_path_buffer);
  if (!full_path) return std::unexpected{full_path.error()};

  PathBuffer nt_path_buffer;
  const auto nt_path = ntPathOf(*full_path, nt_path_buffer);
  if (!nt_path) return std::unexpected{nt_path.error()};

  // A drive without a medium must give a status, not a dialog that waits for a disk.
  DWORD error_mode = 0;
  SetThreadErrorMode(SEM_FAILCRITICALERRORS, &error_mode);
  const auto file = open(nullptr, *nt_path, purpose);
  SetThreadErrorMode(error_mode, nullptr);
  return file;
}

std::expected<File*, NtStatus> openInFolder(File* folder, std::u16string_view name, Purpose purpose) {
  return open(folder, name, purpose);
}

std::expected<bool, NtStatus> isFolder(File* file) {
  FILE_STANDARD_INFO info{};
  IO_STATUS_BLOCK io_status{};
  const NTSTATUS status = NtQueryInformationFile(file, &io_status, &info, sizeof info, standardInformation);
  if (!NT_SUCCESS(status)) return failure(status);
  return info.Directory != FALSE;
}

std::expected<FolderEntry, NtStatus> readEntry(File* folder) {
  constexpr std::size_t nameOffset = offsetof(FILE_FULL_DIR_INFO, FileName);
  alignas(FILE_FULL_DIR_INFO) std::array<std::byte, nameOffset + sizeof(FolderEntry::name)> buffer{};

  IO_STATUS_BLOCK io_status{};
  const NTSTATUS status = NtQueryDirectoryFile(folder, nullptr, nullptr, nullptr, &io_status, buffer.data(),
                                               sizeof buffer, fullDirectoryInformation, TRUE, nullptr, FALSE);
  if (!NT_SUCCESS(status)) return failure(status);

  FILE_FULL_DIR_INFO info{};
  std::memcpy(&info, buffer.data(), nameOffset);
  FolderEntry entry{.name_length = std::min(info.FileNameLength / sizeof(char16_t), maxNameUnits),
                    .is_folder = (info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                    .is_reparse_point = (info.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0};
  std::memcpy(entry.name.data(), &buffer[nameOffset], sizeof entry.name);
  return entry;
}

void closeFile(File* file) { CloseHandle(file); }

}  // namespace native_libc::platform
