#include "support/utf.h"

#include <algorithm>
#include <array>
#include <bit>

namespace native_libc {
namespace {

constexpr char32_t maxCodePoint = 0x10'FFFF;

constexpr char32_t firstHighSurrogate = 0xD800;
constexpr char32_t firstLowSurrogate = 0xDC00;
constexpr char32_t lastSurrogate = 0xDFFF;
constexpr char32_t firstPairedCodePoint = maxSingleUnit + 1;
constexpr unsigned bitsPerSurrogate = 10;
constexpr char32_t surrogateBits = (1U << bitsPerSurrogate) - 1;

constexpr unsigned bitsPerContinuation = 6;
constexpr char32_t continuationBits = (1U << bitsPerContinuation) - 1;
constexpr char32_t continuationMark = 0x80;

bool isSurrogate(char32_t unit) { return unit >= firstHighSurrogate && unit <= lastSurrogate; }
bool isLowSurrogate(char32_t unit) { return unit >= firstLowSurrogate && unit <= lastSurrogate; }

std::size_t encodedSizeOf(char32_t code_point) {
  if (code_point < 0x80) return 1;
  if (code_point < 0x800) return 2;
  return code_point <= maxSingleUnit ? 3 : 4;
}

/// Fills `bytes`, which has the code point's encoded size.
void encode(char32_t code_point, std::span<char> bytes) {
  constexpr std::array<char32_t, 4> leadMarks{0x00, 0xC0, 0xE0, 0xF0};
  for (std::size_t index = bytes.size() - 1; index > 0; --index) {
    bytes[index] = static_cast<char>(continuationMark | (code_point & continuationBits));
    code_point >>= bitsPerContinuation;
  }
  bytes[0] = static_cast<char>(leadMarks[bytes.size() - 1] | code_point);
}

/// Removes the first code point from a text that is not empty; absent at an unpaired surrogate.
std::optional<char32_t> takeCodePoint(std::u16string_view& text) {
  const char32_t first = text.front();
  text.remove_prefix(1);
  if (!isSurrogate(first)) return first;
  if (isLowSurrogate(first) || text.empty() || !isLowSurrogate(text.front())) return std::nullopt;

  const char32_t second = text.front();
  text.remove_prefix(1);
  return firstPairedCodePoint + ((first & surrogateBits) << bitsPerSurrogate) + (second & surrogateBits);
}

}  // namespace

std::optional<char32_t> takeCodePoint(std::string_view& text) {
  if (text.empty()) return std::nullopt;

  // A lead byte announces its sequence's size by as many leading ones; ASCII has none.
  const auto lead = static_cast<unsigned char>(text.front());
  const auto leading_ones = static_cast<std::size_t>(std::countl_one(lead));
  const std::size_t size = std::max<std::size_t>(leading_ones, 1);
  if (leading_ones == 1 || size > text.size()) return std::nullopt;

  char32_t code_point = lead & (0x7FU >> leading_ones);
  for (std::size_t index = 1; index < size; ++index) {
    const char32_t byte = static_cast<unsigned char>(text[index]);
    if ((byte & ~continuationBits) != continuationMark) return std::nullopt;
    code_point = (code_point << bitsPerContinuation) | (byte & continuationBits);
  }
  if (size != encodedSizeOf(code_point) || isSurrogate(code_point) || code_point > maxCodePoint) return std::nullopt;

  text.remove_prefix(size);
  return code_point;
}

Result<std::u16string_view> toUtf16(std::string_view text, std::span<char16_t> buffer) {
  std::size_t size = 0;
  while (!text.empty()) {
    const auto code_point = takeCodePoint(text);
    if (!code_point) return fail(Error::InvalidUtf8);

    const bool paired = *code_point > maxSingleUnit;
    if (buffer.size() - size < (paired ? 2U : 1U)) return fail(Error::NoSpaceLeft);
    if (paired) {
      const char32_t bits = *code_point - firstPairedCodePoint;
      buffer[size++] = static_cast<char16_t>(firstHighSurrogate + (bits >> bitsPerSurrogate));
      buffer[size++] = static_cast<char16_t>(firstLowSurrogate + (bits & surrogateBits));
    } else {
      buffer[size++] = static_cast<char16_t>(*code_point);
    }
  }
  if (size == buffer.size()) return fail(Error::NoSpaceLeft);
  buffer[size] = u'\0';
  return std::u16string_view{buffer.data(), size};
}

Result<std::size_t> utf8SizeOf(std::u16string_view text) {
  std::size_t size = 0;
  while (!text.empty()) {
    const auto code_point = takeCodePoint(text);
    if (!code_point) return fail(Error::InvalidUtf16);
    size += encodedSizeOf(*code_point);
  }
  return size;
}

Result<std::string_view> toUtf8(std::u16string_view text, std::span<char> buffer) {
  std::size_t size = 0;
  while (!text.empty()) {
    const auto code_point = takeCodePoint(text);
    if (!code_point) return fail(Error::InvalidUtf16);

    const std::size_t encoded_size = encodedSizeOf(*code_point);
    if (encoded_size > buffer.size() - size) return fail(Error::NoSpaceLeft);
    encode(*code_point, buffer.subspan(size, encoded_size));
    size += encoded_size;
  }
  return std::string_view{buffer.data(), size};
}

}  // namespace native_libc
