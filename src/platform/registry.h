#ifndef NATIVE_LIBC_PLATFORM_REGISTRY_H
#define NATIVE_LIBC_PLATFORM_REGISTRY_H

#include <cstddef>
#include <cstdint>
#include <span>

namespace native_libc::platform {

/// An open registry key.
struct Key;

/// What a registry call returns; it carries a `SystemError` in its low 16 bits.
using RegistryStatus = std::uint32_t;

// Bits of an access mask.
inline constexpr std::uint32_t keyQueryValue = 0x1;
inline constexpr std::uint32_t keyEnumerateSubKeys = 0x8;
inline constexpr std::uint32_t key32BitView = 0x200;

enum class ValueType : std::uint32_t { None = 0, String = 1, Dword = 4 };

/// The type of value that a query is restricted to.
enum class TypeFilter : std::uint32_t { String = 0x2, Dword = 0x10 };

struct OpenedKey {
  RegistryStatus status = 0;
  Key* key = nullptr;
};

struct QueriedValue {
  RegistryStatus status = 0;
  ValueType type = ValueType::None;
  std::uint32_t size = 0;  ///< In bytes.
};

/// `RegOpenKeyExW` below `HKEY_LOCAL_MACHINE`.
OpenedKey openMachineKey(const char16_t* path, std::uint32_t access);

/// `RegLoadAppKeyW`, which creates the hive file when there is none.
OpenedKey loadHive(const char16_t* path, std::uint32_t access);

/// `RegGetValueW`. An empty `data` asks for the type and size alone.
QueriedValue queryValue(Key* key, const char16_t* subkey, const char16_t* name, TypeFilter filter,
                        std::span<std::byte> data);

/// `RegCloseKey`, which also unloads a hive.
void closeKey(Key* key);

}  // namespace native_libc::platform

#endif  // NATIVE_LIBC_PLATFORM_REGISTRY_H
