#ifndef NATIVE_LIBC_SUPPORT_ALLOCATOR_H
#define NATIVE_LIBC_SUPPORT_ALLOCATOR_H

#include <cstddef>

#include "support/result.h"

namespace native_libc {

/// The one source of the program's memory. It keeps a record of every live allocation.
class Allocator {
 public:
  Allocator() = default;
  Allocator(const Allocator&) = delete;
  Allocator& operator=(const Allocator&) = delete;

  /// Room for `count` items of `item_size` bytes, aligned for any fundamental type, or `OutOfMemory`.
  [[nodiscard]] Result<void*> allocate(std::size_t count, std::size_t item_size);

  /// Takes back what `allocate` of this allocator gave.
  void release(void* memory);

  /// The end-of-run check: reports each allocation still held on standard error. True when there is none.
  [[nodiscard]] bool close() const;

 private:
  /// Stands in front of each allocation, so that keeping the record cannot itself run out of memory.
  struct alignas(std::max_align_t) Record {
    Record* newer;
    Record* older;
    std::size_t size;
  };

  Record* newest_ = nullptr;
};

}  // namespace native_libc

#endif  // NATIVE_LIBC_SUPPORT_ALLOCATOR_H
