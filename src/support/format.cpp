#include "support/format.h"

#include <charconv>

namespace native_libc {

Digits::Digits(std::uint64_t number, int base) {
  const char* end = std::to_chars(digits_.data(), digits_.data() + digits_.size(), number, base).ptr;
  size_ = static_cast<std::size_t>(end - digits_.data());
}

}  // namespace native_libc
