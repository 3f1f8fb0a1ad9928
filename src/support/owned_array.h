#ifndef NATIVE_LIBC_SUPPORT_OWNED_ARRAY_H
#define NATIVE_LIBC_SUPPORT_OWNED_ARRAY_H

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <utility>

#include "support/allocator.h"
#include "support/result.h"

namespace native_libc {

/// Items in memory from an `Allocator`, released by `free` or at the end of the owner's scope.
/// Unlike a standard container, it answers a lack of memory with `OutOfMemory`.
template <class T>
class OwnedArray {
 public:
  OwnedArray() = default;
  OwnedArray(OwnedArray&& other) noexcept { swap(other); }
  OwnedArray& operator=(OwnedArray&& other) noexcept {
    OwnedArray{std::move(other)}.swap(*this);
    return *this;
  }
  ~OwnedArray() {
    if (allocator_ != nullptr) free(*allocator_);
  }

  /// `size` zeroed items. An empty array allocates nothing.
  [[nodiscard]] static Result<OwnedArray> ofSize(Allocator& allocator, std::size_t size) {
    OwnedArray array;
    if (auto reserved = array.reserve(allocator, size); !reserved) return passOn(reserved);
    std::uninitialized_value_construct_n(array.items_, size);
    array.size_ = size;
    return array;
  }

  /// Adds an item in amortised constant time. A failure leaves the array as it was.
  [[nodiscard]] Result<void> append(Allocator& allocator, T item) {
    constexpr std::size_t firstCapacity = 8;
    if (size_ == capacity_) {
      if (auto reserved = reserve(allocator, std::max(firstCapacity, 2 * capacity_)); !reserved)
        return passOn(reserved);
    }
    std::construct_at(items_ + size_, std::move(item));
    ++size_;
    return {};
  }

  /// Keeps the first `size` items, of which there must be that many.
  void truncate(std::size_t size) {
    std::destroy(items_ + size, items_ + size_);
    size_ = size;
  }

  /// Releases the items now, through the allocator that they came from, and leaves the array empty.
  void free(Allocator& allocator) {
    truncate(0);
    if (items_ != nullptr) allocator.release(std::exchange(items_, nullptr));
    allocator_ = nullptr;
    capacity_ = 0;
  }

  [[nodiscard]] std::span<T> items() { return {items_, size_}; }
  [[nodiscard]] std::span<const T> items() const { return {items_, size_}; }

 private:
  Result<void> reserve(Allocator& allocator, std::size_t capacity) {
    if (capacity <= capacity_) return {};

    const auto memory = allocator.allocate(capacity, sizeof(T));
    if (!memory) return passOn(memory);

    OwnedArray larger;
    larger.allocator_ = &allocator;
    larger.items_ = static_cast<T*>(*memory);
    larger.capacity_ = capacity;
    larger.size_ = size_;
    std::uninitialized_move_n(items_, size_, larger.items_);
    swap(larger);
    return {};
  }

  void swap(OwnedArray& other) noexcept {
    std::swap(allocator_, other.allocator_);
    std::swap(items_, other.items_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
  }

  Allocator* allocator_ = nullptr;
  T* items_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace native_libc

#endif  // NATIVE_LIBC_SUPPORT_OWNED_ARRAY_H
