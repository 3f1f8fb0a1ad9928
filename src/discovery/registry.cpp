#include "discovery/registry.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "platform/system_error.h"
#include "support/utf.h"
#include "system/folder.h"

namespace native_libc {
namespace {

using platform::SystemError;
using platform::TypeFilter;
using platform::ValueType;

// The registry's own limits for a key name and a value name. The last unit is for the NUL.
using KeyPathBuffer = std::array<char16_t, 255>;
using ValueNameBuffer = std::array<char16_t, 16'383>;
using HivePathBuffer = ValueNameBuffer;

constexpr std::uint32_t readAccess = platform::keyQueryValue | platform::keyEnumerateSubKeys;

/// Another process may lengthen a value between the size query and the read, and may keep doing so.
constexpr int maxStringReads = 4;

SystemError errorOf(platform::RegistryStatus status) { return SystemError{status & 0xFFFFU}; }

Result<void> checkString(const platform::QueriedValue& value) {
  if (errorOf(value.status) == SystemError::FileNotFound) return fail(Error::ValueNameNotFound);
  if (errorOf(value.status) != SystemError::Success) return fail(Error::StringNotFound);
  if (value.type != ValueType::String) return fail(Error::NotAString);
  return {};
}

void truncateAtFirstNul(OwnedArray<char16_t>& text) {
  const std::span units = text.items();
  text.truncate(static_cast<std::size_t>(std::ranges::find(units, u'\0') - units.begin()));
}

}  // namespace

Result<Registry> Registry::openKey(std::string_view path) {
  KeyPathBuffer path_w;
  if (!toUtf16(path, path_w)) return fail(Error::KeyNotFound);
  return openKeyW(path_w.data());
}

Result<Registry> Registry::openKeyW(const char16_t* path) {
  const auto opened = platform::openMachineKey(path, readAccess | platform::key32BitView);
  if (errorOf(opened.status) != SystemError::Success) return fail(Error::KeyNotFound);
  return Registry{opened.key};
}

Result<Registry> Registry::loadFromPath(std::string_view path) {
  HivePathBuffer path_w;
  if (!toUtf16(path, path_w)) return fail(Error::KeyNotFound);
  return loadFromPathW(path_w.data());
}

Result<Registry> Registry::loadFromPathW(const char16_t* path) {
  // Windows creates a missing hive file instead of failing, and this tool writes no file.
  if (!isExistingFile(path)) return fail(Error::KeyNotFound);

  const auto loaded = platform::loadHive(path, readAccess);
  if (errorOf(loaded.status) != SystemError::Success) return fail(Error::KeyNotFound);
  return Registry{loaded.key};
}

Result<OwnedString> Registry::getString(Allocator& allocator, std::string_view subkey,
                                        std::string_view value_name) const {
  KeyPathBuffer subkey_w;
  ValueNameBuffer value_name_w;
  if (!toUtf16(subkey, subkey_w) || !toUtf16(value_name, value_name_w)) return fail(Error::StringNotFound);

  const auto text_w = getStringW(allocator, subkey_w.data(), value_name_w.data());
  if (!text_w) return passOn(text_w);

  auto text = OwnedString::fromUtf16(allocator, {text_w->items().data(), text_w->items().size()});
  if (!text) return passOnAs(text, Error::StringNotFound);
  return text;
}

Result<OwnedArray<char16_t>> Registry::getStringW(Allocator& allocator, const char16_t* subkey,
                                                  const char16_t* value_name) const {
  for (int attempt = 0; attempt < maxStringReads; ++attempt) {
    const auto measured = platform::queryValue(key, subkey, value_name, TypeFilter::String, {});
    if (auto checked = checkString(measured); !checked) return passOn(checked);
    if (measured.size == 0) return OwnedArray<char16_t>{};

    auto text = OwnedArray<char16_t>::ofSize(allocator, (std::size_t{measured.size} + 1) / sizeof(char16_t));
    if (!text) return passOn(text);

    const auto bytes = std::as_writable_bytes(text->items()).first(measured.size);
    const auto read = platform::queryValue(key, subkey, value_name, TypeFilter::String, bytes);
    if (errorOf(read.status) == SystemError::MoreData) continue;
    if (auto checked = checkString(read); !checked) return passOn(checked);

    truncateAtFirstNul(*text);
    return text;
  }
  return fail(Error::StringNotFound);
}

Result<std::uint32_t> Registry::getDword(std::string_view subkey, std::string_view value_name) const {
  KeyPathBuffer subkey_w;
  ValueNameBuffer value_name_w;
  if (!toUtf16(subkey, subkey_w) || !toUtf16(value_name, value_name_w)) return fail(Error::DwordNotFound);
  return getDwordW(subkey_w.data(), value_name_w.data());
}

Result<std::uint32_t> Registry::getDwordW(const char16_t* subkey, const char16_t* value_name) const {
  std::uint32_t number = 0;
  const auto read =
      platform::queryValue(key, subkey, value_name, TypeFilter::Dword, std::as_writable_bytes(std::span{&number, 1}));

  const SystemError error = errorOf(read.status);
  if (error == SystemError::FileNotFound) return fail(Error::ValueNameNotFound);
  if (error == SystemError::MoreData) return fail(Error::DwordTooLong);
  if (error != SystemError::Success) return fail(Error::DwordNotFound);
  if (read.type != ValueType::Dword) return fail(Error::NotADword);
  return number;
}

void Registry::closeKey() {
  if (key != nullptr) platform::closeKey(std::exchange(key, nullptr));
}

}  // namespace native_libc
