#include "platform/memory.h"

#include <windows.h>

namespace native_libc::platform {

static_assert(MEMORY_ALLOCATION_ALIGNMENT >= alignof(std::max_align_t));

void* allocateMemory(std::size_t size) { return HeapAlloc(GetProcessHeap(), 0, size); }

void releaseMemory(void* memory) { HeapFree(GetProcessHeap(), 0, memory); }

}  // namespace native_libc::platform
