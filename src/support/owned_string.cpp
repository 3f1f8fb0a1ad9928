#include "support/owned_string.h"

#include "support/utf.h"

namespace native_libc {
namespace {

struct ByteCounter {
  Result<void> write(std::string_view bytes) {
    count += bytes.size();
    return {};
  }

  std::size_t count = 0;
};

}  // namespace

Result<OwnedString> OwnedString::copyOf(Allocator& allocator, std::string_view text) {
  return format(allocator, "{s}", text);
}

Result<OwnedString> OwnedString::fromUtf16(Allocator& allocator, std::u16string_view text) {
  const auto size = utf8SizeOf(text);
  if (!size) return passOn(size);

  auto bytes = OwnedArray<char>::ofSize(allocator, *size);
  if (!bytes) return passOn(bytes);

  if (auto converted = toUtf8(text, bytes->items()); !converted) return passOn(converted);
  return OwnedString{std::move(*bytes)};
}

Result<OwnedString> OwnedString::assemble(Allocator& allocator, std::string_view format, ValueTexts values) {
  ByteCounter counter;
  if (auto counted = writePieces(counter, format, values); !counted) return passOn(counted);

  auto bytes = OwnedArray<char>::ofSize(allocator, counter.count);
  if (!bytes) return passOn(bytes);

  BufferWriter writer{bytes->items()};
  if (auto written = writePieces(writer, format, values); !written) return passOn(written);
  return OwnedString{std::move(*bytes)};
}

}  // namespace native_libc
