#ifndef NATIVE_LIBC_SUPPORT_FORMAT_H
#define NATIVE_LIBC_SUPPORT_FORMAT_H

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "support/diagnostics.h"
#include "support/result.h"
#include "support/split.h"
#include "support/writer.h"

// Formatting without allocation. A format is a literal whose placeholders are checked against the values' types at
// compile time:
//
//   {s}   a string, unchanged          {}    "true" or "false", or an unsigned number in decimal
//   {?s}  an optional one, or "null"   {d}   an unsigned number in decimal
//   {x}   a `Hex` number
namespace native_libc {

/// Specialised for each type that can be formatted: `accepts` the text between the braces, and makes a value's `text`.
template <class T>
struct Formatter;

/// The values of one format, each already turned into text.
using ValueTexts = std::initializer_list<std::string_view>;

/// A format, taken apart at its first placeholder.
struct FormatStep {
  std::string_view literal;
  std::string_view placeholder;
  std::string_view rest;
};

constexpr std::optional<FormatStep> firstStepOf(std::string_view format) {
  const auto [literal, opened] = cutAt(format, '{');
  if (!opened) return std::nullopt;
  const auto [placeholder, rest] = cutAt(*opened, '}');
  if (!rest) return std::nullopt;
  return FormatStep{.literal = literal, .placeholder = placeholder, .rest = *rest};
}

template <class... Values>
class Format {
 public:
  consteval Format(const char* text) : text_{text} {
    if (!matchesValues(text_)) placeholdersDoNotMatchTheValues();
  }

  [[nodiscard]] constexpr std::string_view text() const { return text_; }

 private:
  static constexpr bool matchesValues(std::string_view format) {
    return (takePlaceholder<Values>(format) && ...) && !format.contains('{');
  }

  template <class T>
  static constexpr bool takePlaceholder(std::string_view& format) {
    const auto step = firstStepOf(format);
    if (!step) return false;
    format = step->rest;
    return Formatter<T>::accepts(step->placeholder);
  }

  /// Not `constexpr`, so reaching it stops the compiler with this name in the message.
  static void placeholdersDoNotMatchTheValues() {}

  std::string_view text_;
};

/// A `Format` parameter whose types are deduced from the values beside it.
template <class... Values>
using FormatFor = std::type_identity_t<Format<Values...>>;

/// Writes each literal piece and each value with a write of its own, and stops at the first failure.
[[nodiscard]] Result<void> writePieces(Writer auto& writer, std::string_view format, ValueTexts values) {
  for (const std::string_view value : values) {
    const auto step = firstStepOf(format);
    if (!step) break;
    if (auto written = writer.write(step->literal); !written) return passOn(written);
    if (auto written = writer.write(value); !written) return passOn(written);
    format = step->rest;
  }
  if (auto written = writer.write(format); !written) return passOn(written);
  return {};
}

template <Writer W, class... Values>
[[nodiscard]] Result<void> writeFormatted(W& writer, FormatFor<Values...> format, const Values&... values) {
  return writePieces(writer, format.text(), {Formatter<Values>::text(values)...});
}

/// The formatted text inside `buffer`, or `NoSpaceLeft`.
template <class... Values>
[[nodiscard]] Result<std::string_view> formatInto(std::span<char> buffer, FormatFor<Values...> format,
                                                  const Values&... values) {
  BufferWriter writer{buffer};
  if (auto written = writeFormatted(writer, format, values...); !written) return passOn(written);
  return writer.written();
}

/// A formatted text that is known to fit `capacity` bytes. One that does not is a fault in the program.
template <std::size_t capacity>
class FixedText {
 public:
  template <class... Values>
  explicit FixedText(FormatFor<Values...> format, const Values&... values) {
    const auto text = formatInto(bytes_, format, values...);
    if (!text) fatalFault("a text outgrew its fixed buffer");
    size_ = text->size();
  }

  operator std::string_view() const { return {bytes_.data(), size_}; }

 private:
  std::array<char, capacity> bytes_{};
  std::size_t size_ = 0;
};

/// A number to be written in lower-case hexadecimal.
struct Hex {
  std::uint64_t value;
};

class Digits {
 public:
  Digits(std::uint64_t number, int base);

  operator std::string_view() const { return {digits_.data(), size_}; }

 private:
  std::array<char, std::numeric_limits<std::uint64_t>::digits10 + 1> digits_{};
  std::size_t size_ = 0;
};

template <class T>
concept Text = std::convertible_to<const T&, std::string_view>;

template <Text T>
struct Formatter<T> {
  static constexpr bool accepts(std::string_view placeholder) { return placeholder == "s"; }
  static std::string_view text(std::string_view value) { return value; }
};

template <Text T>
struct Formatter<std::optional<T>> {
  static constexpr bool accepts(std::string_view placeholder) { return placeholder == "?s"; }
  static std::string_view text(const std::optional<T>& value) { return value ? std::string_view{*value} : "null"; }
};

template <>
struct Formatter<bool> {
  static constexpr bool accepts(std::string_view placeholder) { return placeholder.empty(); }
  static std::string_view text(bool value) { return value ? "true" : "false"; }
};

template <std::unsigned_integral T>
struct Formatter<T> {
  static constexpr bool accepts(std::string_view placeholder) { return placeholder.empty() || placeholder == "d"; }
  static Digits text(T value) { return {value, 10}; }
};

template <>
struct Formatter<Hex> {
  static constexpr bool accepts(std::string_view placeholder) { return placeholder == "x"; }
  static Digits text(Hex number) { return {number.value, 16}; }
};

}  // namespace native_libc

#endif  // NATIVE_LIBC_SUPPORT_FORMAT_H
