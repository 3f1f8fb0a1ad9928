#include "support/stream.h"

namespace native_libc {
namespace {

Error writeErrorOf(platform::SystemError error) {
  using enum platform::SystemError;
  switch (error) {
    case InvalidHandle: return Error::NotOpenForWriting;
    case NotEnoughMemory:
    case InvalidUserBuffer:
    case NotEnoughQuota: return Error::SystemResources;
    case LockViolation: return Error::LockViolation;
    case NoData:  // What a pipe usually gives once its reader has gone.
    case BrokenPipe: return Error::BrokenPipe;
    case OperationAborted: return Error::OperationAborted;
    default: return Error::Unexpected;
  }
}

}  // namespace

Result<void> Stream::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const auto accepted = platform::write(handle_, bytes);
    if (!accepted) {
      last_error_ = accepted.error();
      return fail(writeErrorOf(last_error_));
    }
    bytes.remove_prefix(*accepted);
  }
  return {};
}

}  // namespace native_libc
