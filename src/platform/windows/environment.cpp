#include "platform/environment.h"

#include <windows.h>

#include "platform/windows/wide.h"

// Documented for drivers and exported by ntdll, but missing from the user-mode headers.
extern "C" WCHAR NTAPI RtlUpcaseUnicodeChar(WCHAR character);

namespace native_libc::platform {

char16_t* acquireEnvironmentBlock() { return asUtf16(GetEnvironmentStringsW()); }

void releaseEnvironmentBlock(char16_t* block) { FreeEnvironmentStringsW(asWide(block)); }

char16_t toUpperCase(char16_t unit) { return RtlUpcaseUnicodeChar(unit); }

}  // namespace native_libc::platform
