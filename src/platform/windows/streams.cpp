#include "platform/streams.h"

#include <windows.h>

#include <algorithm>

namespace native_libc::platform {

Stream* standardOutput() { return static_cast<Stream*>(GetStdHandle(STD_OUTPUT_HANDLE)); }

Stream* standardError() { return static_cast<Stream*>(GetStdHandle(STD_ERROR_HANDLE)); }

std::expected<std::size_t, SystemError> write(Stream* stream, std::string_view bytes) {
  const auto size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), MAXDWORD));
  DWORD accepted = 0;
  if (WriteFile(stream, bytes.data(), size, &accepted, nullptr) == FALSE) {
    return std::unexpected{SystemError{GetLastError()}};
  }
  return accepted;
}

}  // namespace native_libc::platform
