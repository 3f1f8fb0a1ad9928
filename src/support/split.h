#ifndef NATIVE_LIBC_SUPPORT_SPLIT_H
#define NATIVE_LIBC_SUPPORT_SPLIT_H

#include <cstddef>
#include <optional>
#include <string_view>

namespace native_libc {

struct Cut {
  std::string_view before;
  std::optional<std::string_view> after;  ///< Absent when the text has no delimiter.
};

/// The two sides of the first `delimiter` at or after index `from`.
constexpr Cut cutAt(std::string_view text, char delimiter, std::size_t from = 0) {
  const std::size_t index = text.find(delimiter, from);
  if (index == std::string_view::npos) return {.before = text, .after = std::nullopt};

  const std::string_view before = text.substr(0, index);
  text.remove_prefix(index + 1);
  return {.before = before, .after = text};
}

/// Yields the pieces between delimiters. Empty pieces count and, unlike with `std::views::split`, so does an empty
/// text.
class Splitter {
 public:
  constexpr Splitter(std::string_view text, char delimiter) : rest_{text}, delimiter_{delimiter} {}

  constexpr std::optional<std::string_view> next() {
    if (!rest_) return std::nullopt;
    const Cut cut = cutAt(*rest_, delimiter_);
    rest_ = cut.after;
    return cut.before;
  }

 private:
  std::optional<std::string_view> rest_;
  char delimiter_;
};

}  // namespace native_libc

#endif  // NATIVE_LIBC_SUPPORT_SPLIT_H
