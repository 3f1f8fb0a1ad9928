#include "platform/system_error.h"

#include <windows.h>

#include <utility>

#include "platform/windows/wide.h"

namespace native_libc::platform {

std::u16string_view systemMessage(SystemError error, std::span<char16_t> buffer) {
  // The width mask turns the message's line breaks into blanks, the final one included.
  constexpr DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK;
  const DWORD length = FormatMessageW(flags, nullptr, std::to_underlying(error), 0, asWide(buffer.data()),
                                      static_cast<DWORD>(buffer.size()), nullptr);

  std::u16string_view message{buffer.data(), length};
  while (message.ends_with(u' ')) message.remove_suffix(1);
  return message;
}

}  // namespace native_libc::platform
