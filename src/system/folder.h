#ifndef NATIVE_LIBC_SYSTEM_FOLDER_H
#define NATIVE_LIBC_SYSTEM_FOLDER_H

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/file_system.h"
#include "support/path.h"
#include "support/result.h"

// Read-only access to the file system through open folders. Their operations fail with `FileNotFound`, `NotDir` or
// `NoDevice` for absence, with `PathTooLong`, or else with `FileSystem`, after a report if the status was unexpected.
namespace native_libc {

struct FileCloser {
  void operator()(platform::File* file) const { platform::closeFile(file); }
};
using FileHandle = std::unique_ptr<platform::File, FileCloser>;

/// A folder that is open for looking names up in it.
class Folder {
 public:
  [[nodiscard]] static Result<Folder> open(std::string_view path);

  /// Succeeds when there is an entry of that name, of whatever kind.
  [[nodiscard]] Result<void> findEntry(std::string_view name) const;

  /// Succeeds when `name`, links followed, opens for reading and is not a folder.
  [[nodiscard]] Result<void> findRegularFile(std::string_view name) const;

 private:
  explicit Folder(FileHandle handle) : handle_{std::move(handle)} {}

  FileHandle handle_;
};

/// A folder that is open for reading its entries once, in the system's order.
class FolderListing {
 public:
  /// Junctions and links to folders are folders.
  enum class Kind : std::uint8_t { Folder, Link, File };

  struct Entry {
    std::string_view name;  ///< Valid until the next entry is asked for.
    Kind kind;
  };

  [[nodiscard]] static Result<FolderListing> open(std::string_view path);

  /// The next entry, absent at the end. Leaves out "." and ".." and any name that is not valid UTF-16.
  /// A failed read is tried again; a listing that keeps failing, say on a share that has gone, ends there.
  [[nodiscard]] std::optional<Entry> next();

 private:
  explicit FolderListing(FileHandle handle) : handle_{std::move(handle)} {}

  FileHandle handle_;
  std::array<char, maxNameBytes> name_{};
};

/// Whether `path`, links followed, names a file. Asks for attributes only and never writes a report.
[[nodiscard]] bool isExistingFile(const char16_t* path);

}  // namespace native_libc

#endif  // NATIVE_LIBC_SYSTEM_FOLDER_H
