#include "system/app_data.h"

#include <memory>

#include "platform/app_data.h"

namespace native_libc {

Result<OwnedString> localAppDataFolder(Allocator& allocator) {
  const std::unique_ptr<char16_t, void (*)(char16_t*)> path{platform::acquireLocalAppDataPath(),
                                                            platform::releaseLocalAppDataPath};
  if (!path) return fail(Error::PathNotFound);
  return OwnedString::fromUtf16(allocator, path.get());
}

}  // namespace native_libc
