#include "support/allocator.h"

#include <limits>
#include <memory>

#include "platform/memory.h"
#include "support/diagnostics.h"

namespace native_libc {

Result<void*> Allocator::allocate(std::size_t count, std::size_t item_size) {
  constexpr std::size_t maxSize = std::numeric_limits<std::size_t>::max() - sizeof(Record);
  if (count > maxSize / item_size) return fail(Error::OutOfMemory);

  const std::size_t size = count * item_size;
  void* memory = platform::allocateMemory(sizeof(Record) + size);
  if (memory == nullptr) return fail(Error::OutOfMemory);

  Record* record = std::construct_at(static_cast<Record*>(memory), Record{nullptr, newest_, size});
  if (newest_ != nullptr) newest_->newer = record;
  newest_ = record;
  return record + 1;
}

void Allocator::release(void* memory) {
  Record* record = static_cast<Record*>(memory) - 1;
  if (record->older != nullptr) record->older->newer = record->newer;
  if (record->newer != nullptr) record->newer->older = record->older;
  if (record == newest_) newest_ = record->older;
  platform::releaseMemory(record);
}

bool Allocator::close() const {
  for (const Record* record = newest_; record != nullptr; record = record->older) {
    reportLeak(record + 1, record->size);
  }
  return newest_ == nullptr;
}

}  // namespace native_libc
