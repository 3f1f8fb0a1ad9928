// The least that a program which asks what the tool asks can cost: the same libraries, one key, one known folder.

#include <windows.h>

#include <shlobj.h>

int main() {
  HKEY key = nullptr;
  const LSTATUS opened = RegOpenKeyExW(HKEY_LOCAL_MACHINE, LR"(SOFTWARE\Microsoft\Windows Kits\Installed Roots)", 0,
                                       KEY_QUERY_VALUE | KEY_WOW64_32KEY, &key);
  wchar_t* path = nullptr;
  const HRESULT located = SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &path);
  CoTaskMemFree(path);
  ExitProcess(opened == ERROR_SUCCESS && SUCCEEDED(located) ? 0 : 1);
}
