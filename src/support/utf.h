#ifndef NATIVE_LIBC_SUPPORT_UTF_H
#define NATIVE_LIBC_SUPPORT_UTF_H

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "support/result.h"

// Strict conversions: text that is not valid is refused, never repaired.
namespace native_libc {

/// A unit on its own takes up to three bytes of UTF-8; a surrogate pair takes four.
inline constexpr std::size_t maxUtf8BytesPerUnit = 3;

/// The last code point that UTF-16 holds in one unit.
inline constexpr char32_t maxSingleUnit = 0xFFFF;

/// Removes the first code point from `text`; absent when the text is empty or does not begin with valid UTF-8.
std::optional<char32_t> takeCodePoint(std::string_view& text);

/// `text` inside `buffer`, with a NUL after it that the view does not count. `InvalidUtf8` or `NoSpaceLeft`.
[[nodiscard]] Result<std::u16string_view> toUtf16(std::string_view text, std::span<char16_t> buffer);

/// The number of bytes that `toUtf8` needs for `text`, or `InvalidUtf16`.
[[nodiscard]] Result<std::size_t> utf8SizeOf(std::u16string_view text);

/// `text` inside `buffer`. `InvalidUtf16` or `NoSpaceLeft`.
[[nodiscard]] Result<std::string_view> toUtf8(std::u16string_view text, std::span<char> buffer);

}  // namespace native_libc

#endif  // NATIVE_LIBC_SUPPORT_UTF_H
