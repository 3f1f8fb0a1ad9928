// What both kinds of machine have in common.

#include "machines/machine.h"

#include <algorithm>
#include <bit>

namespace native_libc::test {

// The tests' own conversions accept anything, and share no code with those under test.

std::u16string widen(std::string_view text) {
  std::u16string units;
  // The index moves on inside the body, by one to four bytes for each character.
  for (std::size_t index = 0; index < text.size();) {
    const auto lead = static_cast<unsigned char>(text[index++]);
    // The leading ones of the first byte give the length of the sequence: none for ASCII, three
    // for 0xED. The cap at 4 keeps bytes such as 0xFF from claiming more.
    const int ones = std::min(std::countl_one(lead), 4);
    std::uint32_t code = lead & (0x7FU >> ones);
    // A sequence cut off by the end of the text yields what has been gathered so far.
    for (int more = 1; more < ones && index < text.size(); ++more) {
      code = (code << 6U) | (static_cast<unsigned char>(text[index++]) & 0x3FU);
    }
    // Beyond 16 bits a surrogate pair is needed. 0xD7C0 is 0xD800 less the 0x40 that 0x10000
    // leaves after the shift, so U+1F600 becomes 0xD83D and 0xDE00.
    if (code > 0xFFFF) {
      units += static_cast<char16_t>(0xD7C0 + (code >> 10U));
      code = 0xDC00 + (code & 0x3FFU);
    }
    units += static_cast<char16_t>(code);
  }
  return units;
}

std::string narrow(std::u16string_view text) {
  std::string bytes;
  for (const unsigned unit : text) {
    // The unit 0xD800 gives ED A0 80, which is loneSurrogate, and widen turns it back into the
    // same unit.
    if (unit >= 0x800)
      bytes += {static_cast<char>(0xE0 | (unit >> 12U)), static_cast<char>(0x80 | ((unit >> 6U) & 0x3FU))};
    if (unit >= 0x80 && unit < 0x800) bytes += static_cast<char>(0xC0 | (unit >> 6U));
    bytes += static_cast<char>(unit < 0x80 ? unit : 0x80 | (unit & 0x3FU));
  }
  return bytes;
}

Value Value::string(std::string_view text) {
  const std::u16string units = widen(text);
  // The size counts the terminating zero, so "A" is stored as four bytes. It has to be passed
  // along, since the bytes contain zeros.
  return {.type = 1, .bytes = {reinterpret_cast<const char*>(units.c_str()), 2 * (units.size() + 1)}};
}

Value Value::dword(std::uint32_t number) {
  return {.type = 4, .bytes = {reinterpret_cast<const char*>(&number), sizeof number}};
}

std::string Machine::hiveFileOf(const std::string& vs_version) const {
  return visualStudioFolder() + vs_version + R"(\privateregistry.bin)";
}

void Machine::setSourceDirectories(const std::string& vs_version, const Value& value) {
  const std::string subkey = R"(Software\Microsoft\VisualStudio\)" + vs_version + "_Config";
  setHiveValue(hiveFileOf(vs_version), subkey, "Source Directories", value);
}

void Machine::installWindows10Sdk(const std::string& root) {
  // The root is stored with a trailing backslash, while the files below are added from the root
  // without one.
  setValue(windows10SdkKey, "InstallationFolder", Value::string(root + '\\'));
  // The registry has three parts of the version here; the folders and the options key have four.
  setValue(windows10SdkKey, "ProductVersion", Value::string("10.0.22621"));
  setValue(installedOptionsKey, "OptionId.DesktopCPPx64", Value::dword(1));
  addFile(root + R"(\Include\10.0.22621.0\ucrt\stdlib.h)");
  addFile(root + R"(\Lib\10.0.22621.0\ucrt\x64\ucrt.lib)");
  addFile(root + R"(\Lib\10.0.22621.0\um\x64\kernel32.lib)");
}

void Machine::installWindows81Sdk(const std::string& root) {
  setValue(installedRootsKey, "KitsRoot81", Value::string(root + '\\'));
  addFile(root + R"(\Lib\winv6.3\um\x64\kernel32.lib)");
}

void Machine::installVisualStudio2015(const std::string& root) {
  setValue(vs7Key, "14.0", Value::string(root + '\\'));
  addFile(root + R"(\VC\include\vcruntime.h)");
  addFile(root + R"(\VC\lib\amd64\vcruntime.lib)");
}

void Machine::installVisualStudio2022(const std::string& toolset, const std::string& vs_version) {
  // The value is a list parted by semicolons. Its first entry is the toolset's include folder, and
  // the library folder lies beside that one, not in the list.
  setSourceDirectories(vs_version, Value::string(toolset + R"(\include\;C:\Sources)"));
  addFile(toolset + R"(\include\vcruntime.h)");
  addFile(toolset + R"(\lib\x64\vcruntime.lib)");
}

// Visual Studio 2022 is left out, so a test that wants a private hive has to install it as well.
void Machine::installUsualProducts(const std::string& windows10_root) {
  installWindows10Sdk(windows10_root);
  installWindows81Sdk();
  installVisualStudio2015();
}

}  // namespace native_libc::test
