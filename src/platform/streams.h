#ifndef NATIVE_LIBC_PLATFORM_STREAMS_H
#define NATIVE_LIBC_PLATFORM_STREAMS_H

#include <cstddef>
#include <expected>
#include <string_view>

#include "platform/system_error.h"

namespace native_libc::platform {

/// A standard stream. One that the process was started without shows as a failure of `write`.
struct Stream;

Stream* standardOutput();
Stream* standardError();

/// One system write, without any translation. Gives the number of bytes accepted, which may be less than all.
std::expected<std::size_t, SystemError> write(Stream* stream, std::string_view bytes);

}  // namespace native_libc::platform

#endif  // NATIVE_LIBC_PLATFORM_STREAMS_H
