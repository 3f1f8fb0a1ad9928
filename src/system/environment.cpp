#include "system/environment.h"

#include <cstddef>
#include <memory>

#include "platform/environment.h"
#include "support/split.h"
#include "support/utf.h"

namespace native_libc {
namespace {

std::u16string_view entriesOf(const char16_t* block) {
  std::size_t size = 0;
  while (block[size] != u'\0') size += std::u16string_view{block + size}.size() + 1;
  return {block, size};
}

char32_t upperCaseOf(char32_t code_point) {
  return code_point <= maxSingleUnit ? platform::toUpperCase(static_cast<char16_t>(code_point)) : code_point;
}

bool equalIgnoringCase(std::string_view left, std::string_view right) {
  while (!left.empty() || !right.empty()) {
    const auto from_left = takeCodePoint(left);
    const auto from_right = takeCodePoint(right);
    if (!from_left || !from_right || upperCaseOf(*from_left) != upperCaseOf(*from_right)) return false;
  }
  return true;
}

}  // namespace

Result<Environment> Environment::copy(Allocator& allocator) {
  const std::unique_ptr<char16_t, void (*)(char16_t*)> block{platform::acquireEnvironmentBlock(),
                                                             platform::releaseEnvironmentBlock};
  if (!block) return fail(Error::OutOfMemory);

  auto entries = OwnedString::fromUtf16(allocator, entriesOf(block.get()));
  if (!entries) return passOn(entries);
  return Environment{std::move(*entries)};
}

std::optional<std::string_view> Environment::get(std::string_view name) const {
  std::optional<std::string_view> value;
  Splitter entries{entries_, '\0'};
  while (const auto entry = entries.next()) {
    // A name may begin with "=", as the current folder of each drive does.
    const Cut variable = cutAt(*entry, '=', 1);
    if (equalIgnoringCase(variable.before, name)) value = variable.after.value_or("");
  }
  return value;
}

}  // namespace native_libc
