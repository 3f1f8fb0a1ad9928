/*
 * Collects short writes in a buffer and sends them on in larger runs. The order of the bytes holds
 * because a long run goes out only after `flush` has emptied the buffer.
 */
#include "installation/output_writer.h"

#include <algorithm>

#include "support/diagnostics.h"

namespace native_libc {

Result<void> OutputWriter::write(std::string_view bytes) {
  // With 4000 bytes held, 200 more would make 4200, over 4096, so the 4000 go out first.
  if (fill_count_ + bytes.size() > capacity) {
    if (auto flushed = flush(); !flushed) return passOn(flushed);
  }
  if (bytes.size() > capacity) {
    if (auto written = writeThrough(bytes); !written) return passOn(written);
    return {};
  }

  std::ranges::copy(bytes, buffer_.data() + fill_count_);
  fill_count_ += bytes.size();
  return {};
}

Result<void> OutputWriter::flush() {
  if (auto written = writeThrough({buffer_.data(), fill_count_}); !written) return passOn(written);
  fill_count_ = 0;
  return {};
}

Result<void> OutputWriter::writeThrough(std::string_view bytes) {
  const auto written = stream_.write(bytes);
  if (failedWith(written, Error::Unexpected)) reportUnexpected(stream_.lastError());
  if (!written) return passOn(written);
  return {};
}

}  // namespace native_libc
