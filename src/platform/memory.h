#ifndef NATIVE_LIBC_PLATFORM_MEMORY_H
#define NATIVE_LIBC_PLATFORM_MEMORY_H

#include <cstddef>

namespace native_libc::platform {

/// `size` bytes, aligned for any fundamental type; null when there is no memory.
void* allocateMemory(std::size_t size);

void releaseMemory(void* memory);

}  // namespace native_libc::platform

#endif  // NATIVE_LIBC_PLATFORM_MEMORY_H
