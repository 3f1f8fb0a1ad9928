#ifndef NATIVE_LIBC_TESTS_MACHINES_MACHINE_H
#define NATIVE_LIBC_TESTS_MACHINES_MACHINE_H

#include <cstdint>
#include <string>
#include <string_view>

#include "support/allocator.h"

namespace native_libc::test {

// Tests write all text as UTF-8, and an unpaired surrogate as the three bytes that it would have.
inline const std::string loneSurrogate = "\xED\xA0\x80";
std::u16string widen(std::string_view text);
std::string narrow(std::u16string_view text);

/// A registry value as it is stored.
struct Value {
  static Value string(std::string_view text);
  static Value dword(std::uint32_t number);

  std::uint32_t type = 0;
  std::string bytes;
};

// Keys are named by where they are stored: the 32-bit view lies below Wow6432Node.
inline const std::string installedRootsKey = R"(SOFTWARE\Wow6432Node\Microsoft\Windows Kits\Installed Roots)";
inline const std::string windows10SdkKey = R"(SOFTWARE\Wow6432Node\Microsoft\Microsoft SDKs\Windows\v10.0)";
inline const std::string installedOptionsKey = installedRootsKey + R"(\10.0.22621.0\Installed Options)";
inline const std::string vs7Key = R"(SOFTWARE\Wow6432Node\Microsoft\VisualStudio\SxS\VS7)";

/// The machine behind the platform layer, bare at first. The linker decides whether it is simulated or Wine's.
/// There is one at a time.
class Machine {
 public:
  Machine();
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  Allocator& allocator() { return allocator_; }

  // Missing keys and folders on the way are created.
  void addKey(const std::string& key);
  void setValue(const std::string& key, const std::string& name, const Value& value);
  void setHiveValue(const std::string& file, const std::string& subkey, const std::string& name, const Value& value);
  void addFolder(const std::string& path);
  void addFile(const std::string& path);
  void remove(const std::string& path);
  void setVariable(const std::string& name, const std::string& value);

  /// Holds a file open and shares it with nobody.
  void lockFile(const std::string& path);

  [[nodiscard]] bool exists(const std::string& path) const;
  [[nodiscard]] std::string appDataFolder() const;

  [[nodiscard]] std::string visualStudioFolder() const { return appDataFolder() + R"(\Microsoft\VisualStudio\)"; }
  [[nodiscard]] std::string hiveFileOf(const std::string& vs_version) const;
  void setSourceDirectories(const std::string& vs_version, const Value& value);

  /// Version 10.0.22621.0, with its three markers.
  void installWindows10Sdk(const std::string& root = R"(C:\Kits\10)");

  /// As the real one, it has "kernel32.lib" below "winv6.3" and no C runtime.
  void installWindows81Sdk(const std::string& root = R"(C:\Kits\8.1)");

  /// Found by the VS7 key.
  void installVisualStudio2015(const std::string& root = R"(C:\VS14)");

  /// Found by the private hive of `vs_version`.
  void installVisualStudio2022(const std::string& toolset = R"(C:\VS17\MSVC)",
                               const std::string& vs_version = "17.0_abcdef12");

  /// Both SDKs and Visual Studio 2015.
  void installUsualProducts(const std::string& windows10_root = R"(C:\Kits\10)");

 private:
  Allocator allocator_;
};

}  // namespace native_libc::test

#endif  // NATIVE_LIBC_TESTS_MACHINES_MACHINE_H
