#ifndef NATIVE_LIBC_TESTS_CHECKS_EXPECTED_TEXT_H
#define NATIVE_LIBC_TESTS_CHECKS_EXPECTED_TEXT_H

#include <array>
#include <initializer_list>
#include <string>

// What the tool writes for the products that a `Machine` can install.
namespace native_libc::test {

/// The values of the first five keys, in the order of the text.
using Folders = std::array<std::string, 5>;

/// The fixed text before each of those values, and after the last.
extern const std::array<std::string, 6> textAroundFolders;

std::string installationText(const Folders& folders);

/// The folders of the Windows 10 SDK at `sdk_root`, with those of Visual Studio 2015 or 2022 in its usual place.
Folders foldersWithVisualStudio2015(const std::string& sdk_root = R"(C:\Kits\10)");
Folders foldersWithVisualStudio2022();

/// One trace line for each message.
std::string traceLines(const std::string& scope, std::initializer_list<std::string> messages);

// The lines of each search.
std::string windows10SdkTrace(const std::string& root = R"(C:\Kits\10)");
std::string windows81SdkTrace();
std::string privateRegistryTrace(const std::string& visual_studio_folder);

enum class Vs2015Route : bool { Variable, Vs7Key };

/// All the lines of a discovery that finds both SDKs and Visual Studio.
std::string traceWithVisualStudio2015(const std::string& visual_studio_folder, Vs2015Route route,
                                      const std::string& sdk_root = R"(C:\Kits\10)");
std::string traceWithVisualStudio2022(const std::string& visual_studio_folder);

std::string failureLine(const std::string& error_name);

}  // namespace native_libc::test

#endif  // NATIVE_LIBC_TESTS_CHECKS_EXPECTED_TEXT_H
