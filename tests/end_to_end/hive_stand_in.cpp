// Wine cannot load a hive. Linked with the shipped code, this takes the place of RegLoadAppKeyW and of nothing else:
// the "hive" is a file that names a key below HKEY_LOCAL_MACHINE.

#include <windows.h>

#include <array>

namespace {

LSTATUS WINAPI loadAppKey(LPCWSTR path, PHKEY key, REGSAM access, DWORD options, DWORD reserved) {
  if (access != (KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS) || options != 0 || reserved != 0) {
    return ERROR_INVALID_PARAMETER;
  }

  // As on Windows, a missing file is created.
  HANDLE file = CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_ALWAYS, 0, nullptr);
  std::array<char, MAX_PATH> key_path{};
  DWORD size = 0;
  ReadFile(file, key_path.data(), MAX_PATH - 1, &size, nullptr);
  CloseHandle(file);

  if (size == 0) return ERROR_BADDB;
  return RegOpenKeyExA(HKEY_LOCAL_MACHINE, key_path.data(), 0, access, key);
}

}  // namespace

// The linker's --wrap option points the import at this.
extern "C" {
auto __wrap___imp_RegLoadAppKeyW = &loadAppKey;  // NOLINT(bugprone-reserved-identifier,readability-identifier-naming)
}
