#ifndef NATIVE_LIBC_DISCOVERY_REGISTRY_H
#define NATIVE_LIBC_DISCOVERY_REGISTRY_H

#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/registry.h"
#include "support/allocator.h"
#include "support/owned_array.h"
#include "support/owned_string.h"
#include "support/result.h"

namespace native_libc {

/// The key that lists the installed SDKs.
inline constexpr std::string_view installedRootsKeyPath = R"(SOFTWARE\Microsoft\Windows Kits\Installed Roots)";

/// A registry key that is open for reading, until `closeKey` or the end of its scope.
///
/// A key path or sub-key may have 254 UTF-16 units, a value name or hive path 16,382. A longer text fails like any
/// other that cannot be read. An empty sub-key stands for the key itself.
class Registry {
 public:
  /// A key below `HKEY_LOCAL_MACHINE` in the 32-bit view, or `KeyNotFound` for whatever reason.
  [[nodiscard]] static Result<Registry> openKey(std::string_view path);

  /// The root key of an existing hive file, or `KeyNotFound` for whatever reason.
  [[nodiscard]] static Result<Registry> loadFromPath(std::string_view path);

  Registry(Registry&& other) noexcept : key{std::exchange(other.key, nullptr)} {}
  Registry& operator=(Registry&&) = delete;
  ~Registry() { closeKey(); }

  /// The text before the value's first NUL.
  /// Fails with `OutOfMemory`, `ValueNameNotFound`, `NotAString` or `StringNotFound`.
  [[nodiscard]] Result<OwnedString> getString(Allocator& allocator, std::string_view subkey,
                                              std::string_view value_name) const;

  /// Fails with `ValueNameNotFound`, `NotADword`, `DwordTooLong` or `DwordNotFound`.
  [[nodiscard]] Result<std::uint32_t> getDword(std::string_view subkey, std::string_view value_name) const;

  /// Closes the key, which also unloads a hive.
  void closeKey();

 private:
  explicit Registry(platform::Key* opened) : key{opened} {}

  static Result<Registry> openKeyW(const char16_t* path);
  static Result<Registry> loadFromPathW(const char16_t* path);
  Result<OwnedArray<char16_t>> getStringW(Allocator& allocator, const char16_t* subkey,
                                          const char16_t* value_name) const;
  Result<std::uint32_t> getDwordW(const char16_t* subkey, const char16_t* value_name) const;

  platform::Key* key;
};

}  // namespace native_libc

#endif  // NATIVE_LIBC_DISCOVERY_REGISTRY_H
