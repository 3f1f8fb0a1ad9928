#include "platform/registry.h"

#include <windows.h>

#include <utility>

#include "platform/windows/wide.h"

namespace native_libc::platform {

static_assert(keyQueryValue == KEY_QUERY_VALUE);
static_assert(keyEnumerateSubKeys == KEY_ENUMERATE_SUB_KEYS);
static_assert(key32BitView == KEY_WOW64_32KEY);
static_assert(ValueType::String == ValueType{REG_SZ} && TypeFilter::String == TypeFilter{RRF_RT_REG_SZ});
static_assert(ValueType::Dword == ValueType{REG_DWORD} && TypeFilter::Dword == TypeFilter{RRF_RT_REG_DWORD});

OpenedKey openMachineKey(const char16_t* path, std::uint32_t access) {
  HKEY key = nullptr;
  const LSTATUS status = RegOpenKeyExW(HKEY_LOCAL_MACHINE, asWide(path), 0, access, &key);
  return {.status = static_cast<RegistryStatus>(status), .key = reinterpret_cast<Key*>(key)};
}

OpenedKey loadHive(const char16_t* path, std::uint32_t access) {
  HKEY key = nullptr;
  const LSTATUS status = RegLoadAppKeyW(asWide(path), &key, access, 0, 0);
  return {.status = static_cast<RegistryStatus>(status), .key = reinterpret_cast<Key*>(key)};
}

QueriedValue queryValue(Key* key, const char16_t* subkey, const char16_t* name, TypeFilter filter,
                        std::span<std::byte> data) {
  DWORD type = REG_NONE;
  auto size = static_cast<DWORD>(data.size());
  const LSTATUS status = RegGetValueW(reinterpret_cast<HKEY>(key), asWide(subkey), asWide(name),
                                      std::to_underlying(filter), &type, data.empty() ? nullptr : data.data(), &size);
  return {.status = static_cast<RegistryStatus>(status), .type = ValueType{type}, .size = size};
}

void closeKey(Key* key) { RegCloseKey(reinterpret_cast<HKEY>(key)); }

}  // namespace native_libc::platform
