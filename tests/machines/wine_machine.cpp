// A machine that is the tests' Wine prefix, arranged through the Windows API.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "machines/machine.h"

namespace native_libc::test {
namespace {

// Handles that lockFile leaves open, so that the files stay locked until the destructor closes
// them.
std::vector<HANDLE> locked_files;
// Names to unset when the machine goes.
std::vector<std::wstring> variables;

// A wchar_t holds one UTF-16 unit on Windows, so the units are copied one for one.
std::wstring wide(const std::string& text) {
  const std::u16string units = widen(text);
  return {units.begin(), units.end()};
}

// An unset variable reads as an empty string, because a string cannot be made from the null that
// _wgetenv gives.
std::string variable(const wchar_t* name) {
  const wchar_t* found = _wgetenv(name);
  const std::wstring value = found != nullptr ? found : L"";
  return narrow(std::u16string{value.begin(), value.end()});
}

/// A form of `path` that has no limit of 260 units. Wine keeps network shares as folders of its prefix.
std::wstring longPath(const std::string& path) {
  // The prefix turns off Windows' own tidying of paths, so `path` must be absolute and use
  // backslashes.
  if (!path.starts_with(R"(\\)")) return wide(R"(\\?\)" + path);
  return wide(R"(\\?\)" + variable(L"WINECONFIGDIR").substr(4) + R"(\dosdevices\unc)" + path.substr(1));
}

// Makes each folder above the last part of `path`. The search starts at 4 to step over \\?\, so
// \\?\C:\Test\file tries \\?\C: and then \\?\C:\Test. Failures are ignored, since most often the
// folder is already there.
void addParentsOf(const std::wstring& path) {
  for (std::size_t end = path.find(L'\\', 4); end != std::wstring::npos; end = path.find(L'\\', end + 1)) {
    CreateDirectoryW(path.substr(0, end).c_str(), nullptr);
  }
}

// The share mode of 0 keeps others from opening the file while the handle is open, which is what
// lockFile relies on. An existing file is emptied.
HANDLE createFile(const std::string& path) {
  addParentsOf(longPath(path));
  HANDLE file = CreateFileW(longPath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  EXPECT_NE(file, INVALID_HANDLE_VALUE) << path;
  return file;
}

void removeTree(const std::wstring& path) {  // NOLINT(misc-no-recursion)
  WIN32_FIND_DATAW entry{};
  // The search fails for a file or a missing path, which leaves just the deletion below.
  if (HANDLE search = FindFirstFileW((path + LR"(\*)").c_str(), &entry); search != INVALID_HANDLE_VALUE) {
    for (BOOL found = TRUE; found != FALSE; found = FindNextFileW(search, &entry)) {
      const std::wstring name = entry.cFileName;
      // Following these two names would recurse without end.
      if (name != L"." && name != L"..") removeTree((path + L'\\').append(name));
    }
    // An open search would keep the folder from being removed.
    FindClose(search);
  }
  // DeleteFileW refuses a folder, which by now is empty and goes to RemoveDirectoryW. For a
  // missing path both fail without harm.
  if (DeleteFileW(path.c_str()) == FALSE) RemoveDirectoryW(path.c_str());
}

}  // namespace

Machine::Machine() {
  // This must come before anything is erased.
  if (!variable(L"WINECONFIGDIR").ends_with(R"(\build\wine\tests)")) {
    std::cerr << "These tests erase SDK and Visual Studio keys, so they run only in the prefix of scripts/test.\n";
    std::abort();
  }

  // Paths without a drive, such as \Test\Kit, are resolved against the current drive.
  SetCurrentDirectoryW(LR"(C:\)");
  // Clearing at the start rather than the end also removes what an aborted run left behind.
  for (const std::string& key : {installedRootsKey, windows10SdkKey, vs7Key, std::string{R"(SOFTWARE\Test)"},
                                 std::string{R"(SOFTWARE\Wow6432Node\Test)"}}) {
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, wide(key).c_str());
  }
  for (const char* folder : {R"(C:\Kits)", R"(C:\VS14)", R"(C:\VS17)", R"(C:\Test)", R"(\\host)"}) remove(folder);
  remove(appDataFolder() + R"(\Microsoft\VisualStudio)");
}

Machine::~Machine() {
  EXPECT_TRUE(allocator_.close());
  // The exchange leaves the list empty, so the next machine does not close these handles again.
  for (HANDLE file : std::exchange(locked_files, {})) CloseHandle(file);
  for (const std::wstring& name : std::exchange(variables, {})) SetEnvironmentVariableW(name.c_str(), nullptr);
}

// Writing an empty default value is enough, because setting a value creates its key.
void Machine::addKey(const std::string& key) { setValue(key, "", Value::string("")); }

void Machine::setValue(const std::string& key, const std::string& name, const Value& value) {
  EXPECT_EQ(RegSetKeyValueW(HKEY_LOCAL_MACHINE, wide(key).c_str(), wide(name).c_str(), value.type, value.bytes.data(),
                            static_cast<DWORD>(value.bytes.size())),
            ERROR_SUCCESS);
}

// Wine cannot load a hive. The file names the key that stands in for one; see end_to_end/hive_stand_in.cpp.
void Machine::setHiveValue(const std::string& file, const std::string& subkey, const std::string& name,
                           const Value& value) {
  // The hash gives each file its own key, and further values for the same file land under the same
  // one. It lies below SOFTWARE\Test, so the constructor erases it.
  const std::string root = R"(SOFTWARE\Test\Hive)" + std::to_string(std::hash<std::string>{}(file));
  setValue(root + '\\' + subkey, name, value);
  addFile(file);
  std::ofstream{std::filesystem::path{wide(file)}} << root;
}

// With the added backslash the last part counts as a parent too and is created.
void Machine::addFolder(const std::string& path) { addParentsOf(longPath(path) + L'\\'); }
void Machine::addFile(const std::string& path) { CloseHandle(createFile(path)); }
void Machine::remove(const std::string& path) { removeTree(longPath(path)); }
void Machine::lockFile(const std::string& path) { locked_files.push_back(createFile(path)); }
std::string Machine::appDataFolder() const { return variable(L"LOCALAPPDATA"); }

bool Machine::exists(const std::string& path) const {
  return GetFileAttributesW(longPath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void Machine::setVariable(const std::string& name, const std::string& value) {
  // The name is recorded first, so the destructor unsets it whatever this call returns.
  EXPECT_TRUE(SetEnvironmentVariableW(variables.emplace_back(wide(name)).c_str(), wide(value).c_str()));
}

}  // namespace native_libc::test
