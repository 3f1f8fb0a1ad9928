#include "platform/app_data.h"

#include <windows.h>

#include <shlobj.h>

#include "platform/windows/wide.h"

namespace native_libc::platform {

char16_t* acquireLocalAppDataPath() {
  wchar_t* path = nullptr;
  if (FAILED(SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &path))) {
    // The text is the caller's to release even after a failure.
    CoTaskMemFree(path);
    return nullptr;
  }
  return asUtf16(path);
}

void releaseLocalAppDataPath(char16_t* path) { CoTaskMemFree(path); }

}  // namespace native_libc::platform
