#ifndef NATIVE_LIBC_PLATFORM_APP_DATA_H
#define NATIVE_LIBC_PLATFORM_APP_DATA_H

namespace native_libc::platform {

/// The user's local application-data folder, which the system creates when it is missing; null on any failure.
char16_t* acquireLocalAppDataPath();

void releaseLocalAppDataPath(char16_t* path);

}  // namespace native_libc::platform

#endif  // NATIVE_LIBC_PLATFORM_APP_DATA_H
