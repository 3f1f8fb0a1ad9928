#include "support/error.h"

#include <utility>

namespace native_libc {

std::string_view errorName(Error error) {
  switch (error) {
    case Error::OutOfMemory: return "OutOfMemory";
    case Error::FileSystem: return "FileSystem";
    case Error::LibCRuntimeNotFound: return "LibCRuntimeNotFound";
    case Error::LibCStdLibHeaderNotFound: return "LibCStdLibHeaderNotFound";
    case Error::LibCKernel32LibNotFound: return "LibCKernel32LibNotFound";
    case Error::WindowsSdkNotFound: return "WindowsSdkNotFound";
    case Error::Windows10SdkNotFound: return "Windows10SdkNotFound";
    case Error::Windows81SdkNotFound: return "Windows81SdkNotFound";
    case Error::VersionTooLong: return "VersionTooLong";
    case Error::MsvcLibDirNotFound: return "MsvcLibDirNotFound";
    case Error::PathTooLong: return "PathTooLong";
    case Error::NotFound: return "NotFound";
    case Error::VersionNotFound: return "VersionNotFound";
    case Error::PathNotFound: return "PathNotFound";
    case Error::InvalidVersion: return "InvalidVersion";
    case Error::Overflow: return "Overflow";
    case Error::KeyNotFound: return "KeyNotFound";
    case Error::ValueNameNotFound: return "ValueNameNotFound";
    case Error::NotAString: return "NotAString";
    case Error::StringNotFound: return "StringNotFound";
    case Error::NotADword: return "NotADword";
    case Error::DwordTooLong: return "DwordTooLong";
    case Error::DwordNotFound: return "DwordNotFound";
    case Error::FileNotFound: return "FileNotFound";
    case Error::NotDir: return "NotDir";
    case Error::NoDevice: return "NoDevice";
    case Error::InvalidUtf8: return "InvalidUtf8";
    case Error::InvalidUtf16: return "InvalidUtf16";
    case Error::NoSpaceLeft: return "NoSpaceLeft";
    case Error::NotOpenForWriting: return "NotOpenForWriting";
    case Error::SystemResources: return "SystemResources";
    case Error::LockViolation: return "LockViolation";
    case Error::BrokenPipe: return "BrokenPipe";
    case Error::OperationAborted: return "OperationAborted";
    case Error::Unexpected: return "Unexpected";
  }
  std::unreachable();
}

}  // namespace native_libc
