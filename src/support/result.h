#ifndef NATIVE_LIBC_SUPPORT_RESULT_H
#define NATIVE_LIBC_SUPPORT_RESULT_H

#include <algorithm>
#include <array>
#include <cstddef>
#include <expected>
#include <source_location>
#include <span>

#include "support/error.h"

namespace native_libc {

/// The places that an error has passed, from where it arose outward.
class ErrorReturnTrace {
 public:
  static constexpr std::size_t capacity = 32;

  /// Places beyond the capacity are only counted.
  void record(std::source_location place) {
    if (count_ < capacity) places_[count_] = place;
    ++count_;
  }

  [[nodiscard]] std::span<const std::source_location> places() const {
    return std::span{places_}.first(std::min(count_, capacity));
  }
  [[nodiscard]] std::size_t skipped() const { return count_ - places().size(); }

 private:
  std::array<std::source_location, capacity> places_{};
  std::size_t count_ = 0;
};

/// An error on its way up. It carries its own trace, so whoever handles it drops its places with it.
struct Failure {
  Error code{};
  ErrorReturnTrace trace;
};

template <class T>
using Result = std::expected<T, Failure>;

template <class T>
[[nodiscard]] bool failedWith(const Result<T>& result, Error error) {
  return !result && result.error().code == error;
}

/// Raises `error` here.
[[nodiscard]] std::unexpected<Failure> fail(Error error, std::source_location place = std::source_location::current());

/// Hands the error of a failed `result` to the caller.
template <class T>
[[nodiscard]] std::unexpected<Failure> passOn(const Result<T>& result,
                                              std::source_location place = std::source_location::current()) {
  std::unexpected<Failure> failure{result.error()};
  failure.error().trace.record(place);
  return failure;
}

/// Reports a failed `result` as `error`, unless memory ran out: that must not pass for something being absent.
template <class T>
[[nodiscard]] std::unexpected<Failure> passOnAs(const Result<T>& result, Error error,
                                                std::source_location place = std::source_location::current()) {
  return failedWith(result, Error::OutOfMemory) ? passOn(result, place) : fail(error, place);
}

}  // namespace native_libc

#endif  // NATIVE_LIBC_SUPPORT_RESULT_H
