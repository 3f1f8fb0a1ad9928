#ifndef NATIVE_LIBC_TESTS_CHECKS_MATCHERS_H
#define NATIVE_LIBC_TESTS_CHECKS_MATCHERS_H

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <string_view>

#include "support/result.h"

namespace native_libc {

inline std::ostream& operator<<(std::ostream& stream, Error error) { return stream << errorName(error); }

namespace test {

/// A result as one text, so that a table can expect either: the string that it holds, "ok", or the error's name.
template <class T>
std::string outcomeOf(const Result<T>& result) {
  if (!result) return std::string{errorName(result.error().code)};
  if constexpr (std::is_convertible_v<T, std::string_view>) {
    return std::string{std::string_view{*result}};
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(*result);
  } else {
    return "ok";
  }
}

MATCHER_P(Gives, outcome, "") {  // NOLINT(readability-identifier-naming)
  *result_listener << "which is " << outcomeOf(arg).substr(0, 200);
  return outcomeOf(arg) == outcome;
}

MATCHER_P(FailsWith, error, "") {  // NOLINT(readability-identifier-naming)
  *result_listener << "which is " << outcomeOf(arg).substr(0, 200);
  return failedWith(arg, error);
}

inline std::string repeat(std::string_view text, std::size_t times) {
  std::string repeated;
  while (times-- > 0) repeated += text;
  return repeated;
}

/// An absolute path of exactly `size` bytes.
inline std::string pathOfSize(std::size_t size) { return R"(C:\)" + std::string(size - 3, 'a'); }

}  // namespace test
}  // namespace native_libc

#endif  // NATIVE_LIBC_TESTS_CHECKS_MATCHERS_H
