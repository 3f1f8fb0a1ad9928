#ifndef NATIVE_LIBC_PLATFORM_FILE_SYSTEM_H
#define NATIVE_LIBC_PLATFORM_FILE_SYSTEM_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <string_view>

namespace native_libc::platform {

// The system's limits, in UTF-16 units.
inline constexpr std::size_t maxPathUnits = 32'767;
inline constexpr std::size_t maxNameUnits = 255;

/// The status of a failed file-system call. Any value can occur; these are the ones that the tool expects.
enum class NtStatus : std::uint32_t {
  NoMoreFiles = 0x8000'0006,
  NoSuchDevice = 0xC000'000E,
  NoSuchFile = 0xC000'000F,
  NoMediaInDevice = 0xC000'0013,
  AccessDenied = 0xC000'0022,
  ObjectNameInvalid = 0xC000'0033,
  ObjectNameNotFound = 0xC000'0034,
  ObjectPathNotFound = 0xC000'003A,
  ObjectPathSyntaxBad = 0xC000'003B,
  SharingViolation = 0xC000'0043,
  FileIsADirectory = 0xC000'00BA,
  BadNetworkPath = 0xC000'00BE,
  BadNetworkName = 0xC000'00CC,
  NotADirectory = 0xC000'0103,
  NameTooLong = 0xC000'0106,
};

/// An open file or folder.
struct File;

/// What an entry is opened for. Nothing is ever created or opened for writing.
enum class Purpose : std::uint8_t {
  LookUpInFolder,  ///< A folder, to open names inside it.
  ListFolder,      ///< A folder, to read its entries.
  ReadFile,        ///< Anything but a folder, with the right to read it.
  InspectFile,     ///< Anything but a folder, for its attributes alone, which no other opener can deny.
  InspectEntry,    ///< Any entry, for its attributes alone. Only this purpose does not follow a link.
};

struct FolderEntry {
  std::array<char16_t, maxNameUnits> name{};
  std::size_t name_length = 0;
  bool is_folder = false;
  bool is_reparse_point = false;
};

/// Opens a path of up to `maxPathUnits`, read as Windows reads it.
std::expected<File*, NtStatus> openPath(const char16_t* path, Purpose purpose);

/// Opens a bare name of up to `maxNameUnits` inside an open folder.
std::expected<File*, NtStatus> openInFolder(File* folder, std::u16string_view name, Purpose purpose);

/// The folder mark of an open entry's standard information.
std::expected<bool, NtStatus> isFolder(File* file);

/// The next entry of a folder opened for listing, "." and ".." included.
/// The end is `NoMoreFiles`, or `NoSuchFile` in a drive root without any entry.
std::expected<FolderEntry, NtStatus> readEntry(File* folder);

void closeFile(File* file);

}  // namespace native_libc::platform

#endif  // NATIVE_LIBC_PLATFORM_FILE_SYSTEM_H
