#include "checks/expected_text.h"

namespace native_libc::test {
namespace {

std::string bothSdksTrace(const std::string& sdk_root) {
  return windows10SdkTrace(sdk_root) +
         traceLines("TovWindowsSDK.find",
                    {"windows10sdk is null = false",
                     "windows10sdk.path = " + sdk_root + ", windows10sdk.version = 10.0.22621.0"}) +
         windows81SdkTrace() +
         traceLines("TovWindowsSDK.find",
                    {"windows81sdk is null = false", R"(windows81sdk.path = C:\Kits\8.1, windows81sdk.version = 6.3)"});
}

std::string msvcLibDirTrace(const std::string& folder) {
  return traceLines("MsvcLibDir.find", {"full_path = " + folder}) +
         traceLines("TovWindowsSDK.find", {"msvc_lib_dir = " + folder});
}

}  // namespace

const std::array<std::string, 6> textAroundFolders{
    R"(# The directory that contains `stdlib.h`.
# On POSIX-like systems, include directories be found with: `cc -E -Wp,-v -xc /dev/null`
include_dir=)",
    R"(

# The system-specific include directory. May be the same as `include_dir`.
# On Windows it's the directory that includes `vcruntime.h`.
# On POSIX it's the directory that includes `sys/errno.h`.
sys_include_dir=)",
    R"(

# The directory that contains `crt1.o` or `crt2.o`.
# On POSIX, can be found with `cc -print-file-name=crt1.o`.
# Not needed when targeting MacOS.
crt_dir=)",
    R"(

# The directory that contains `vcruntime.lib`.
# Only needed when targeting MSVC on Windows.
msvc_lib_dir=)",
    R"(

# The directory that contains `kernel32.lib`.
# Only needed when targeting MSVC on Windows.
kernel32_lib_dir=)",
    R"(

# The directory that contains `crtbeginS.o` and `crtendS.o`
# Only needed when targeting Haiku.
gcc_dir=
)"};

std::string installationText(const Folders& folders) {
  std::string text;
  for (std::size_t index = 0; index < folders.size(); ++index) text += textAroundFolders[index] + folders[index];
  return text + textAroundFolders.back();
}

Folders foldersWithVisualStudio2015(const std::string& sdk_root) {
  return {sdk_root + R"(\Include\10.0.22621.0\ucrt)", R"(C:\VS14\VC\include)",
          sdk_root + R"(\Lib\10.0.22621.0\ucrt\x64)", R"(C:\VS14\VC\lib\amd64)",
          sdk_root + R"(\Lib\10.0.22621.0\um\x64)"};
}

Folders foldersWithVisualStudio2022() {
  Folders folders = foldersWithVisualStudio2015();
  folders[1] = R"(C:\VS17\MSVC\include)";
  folders[3] = R"(C:\VS17\MSVC\Lib\x64)";
  return folders;
}

std::string traceLines(const std::string& scope, std::initializer_list<std::string> messages) {
  std::string lines;
  for (const std::string& message : messages) lines.append("warning(" + scope + "): ").append(message + '\n');
  return lines;
}

std::string windows10SdkTrace(const std::string& root) {
  return traceLines("Windows10Sdk.find.path10",
                    {"path_maybe_with_trailing_slash = " + root + '\\', "path_without_trailing_slash = " + root}) +
         traceLines("Windows10Sdk.find", {"path = " + root}) +
         R"(warning(Windows10Sdk.find.version10): version_without_0 = 10.0.22621
warning(Windows10Sdk.find.version10): version_with_0 = 10.0.22621.0
warning(Windows10Sdk.find): version = 10.0.22621.0
)";
}

std::string windows81SdkTrace() {
  return R"(warning(Windows81Sdk.find.path81): path_maybe_with_trailing_slash = C:\Kits\8.1\
warning(Windows81Sdk.find.path81): path_without_trailing_slash = C:\Kits\8.1
warning(Windows81Sdk.find): path = C:\Kits\8.1
warning(Windows81Sdk.find.version81): sdk_lib_dir_path = C:\Kits\8.1\Lib\
warning(iterateAndFilterBySemVer): prefix to check (if any) = winv
warning(iterateAndFilterBySemVer): subfolder_name (possibly with prefix) = winv6.3
warning(iterateAndFilterBySemVer): subfolder_name = 6.3
warning(iterateAndFilterBySemVer): subfolder_name_normalized = 6.3.0+build.0
warning(iterateAndFilterBySemVer): subfolder_name_normalized as SemVer = 6.3.0+build.0
warning(iterateAndFilterBySemVer): subfolder_name passed check
warning(iterateAndFilterBySemVer): Before sorting:
warning(iterateAndFilterBySemVer): Filtered dir 0 = 6.3
warning(iterateAndFilterBySemVer): After sorting:
warning(iterateAndFilterBySemVer): Filtered dir 0 = 6.3
warning(Windows81Sdk.find.version81): latest_version = 6.3
warning(Windows81Sdk.find): version = 6.3
)";
}

std::string privateRegistryTrace(const std::string& visual_studio_folder) {
  return traceLines("MsvcLibDir.findViaRegistry", {"visualstudio_folder_path = " + visual_studio_folder}) +
         traceLines("iterateAndFilterBySemVer",
                    {
                        "prefix to check (if any) = none",
                        "subfolder_name (possibly with prefix) = 17.0_abcdef12",
                        "subfolder_name = 17.0_abcdef12",
                        "subfolder_name_tmp_copy (before replacing _ with .) = 17.0_abcdef12",
                        "subfolder_name_tmp_copy (after  replacing _ with .) = 17.0.abcdef12",
                        "subfolder_name_normalized = 17.0.1+build.abcdef12",
                        "subfolder_name_normalized as SemVer = 17.0.1+build.abcdef12",
                        "subfolder_name passed check",
                        "Before sorting:",
                        "Filtered dir 0 = 17.0_abcdef12",
                        "After sorting:",
                        "Filtered dir 0 = 17.0_abcdef12",
                    }) +
         traceLines(
             "MsvcLibDir.findViaRegistry.source_directories",
             {
                 "vs_version = 17.0_abcdef12",
                 "privateregistry_absolute_path = " + visual_studio_folder + R"(17.0_abcdef12\privateregistry.bin)",
                 "loadFromPath successfully!",
                 R"(config_subkey = Software\Microsoft\VisualStudio\17.0_abcdef12_Config)",
                 "Source Directories succesfully read, len = 32",
             }) +
         traceLines("MsvcLibDir.findViaRegistry",
                    {
                        R"(source_directories = C:\VS17\MSVC\include\;C:\Sources)",
                        "value of SourceDirectories in VisualStudio registry, separated: ",
                        R"(0: C:\VS17\MSVC\include\)",
                        R"(1: C:\Sources)",
                    }) +
         traceLines("MsvcLibDir.findViaRegistry.msvc_dir",
                    {
                        R"(msvc_include_dir_maybe_with_trailing_slash = C:\VS17\MSVC\include\)",
                        R"(msvc_dir_with_arch = C:\VS17\MSVC\Lib\x64)",
                    });
}

std::string traceWithVisualStudio2015(const std::string& visual_studio_folder, Vs2015Route route,
                                      const std::string& sdk_root) {
  const std::string attempt =
      route == Vs2015Route::Variable
          ? traceLines("MsvcLibDir.findViaVs7Key.base_path.try_env", {R"(VS140COMNTOOLS = C:\VS14\Common7\Tools\)"})
          : traceLines("MsvcLibDir.findViaVs7Key.base_path.try_vs7_key",
                       {R"(path_maybe_with_trailing_slash = C:\VS14\)"});
  return bothSdksTrace(sdk_root) +
         traceLines("MsvcLibDir.findViaRegistry", {"visualstudio_folder_path = " + visual_studio_folder}) + attempt +
         traceLines("MsvcLibDir.findViaVs7Key", {R"(full_path = C:\VS14\VC\lib\amd64)"}) +
         msvcLibDirTrace(R"(C:\VS14\VC\lib\amd64)");
}

std::string traceWithVisualStudio2022(const std::string& visual_studio_folder) {
  return bothSdksTrace(R"(C:\Kits\10)") + privateRegistryTrace(visual_studio_folder) +
         msvcLibDirTrace(R"(C:\VS17\MSVC\Lib\x64)");
}

std::string failureLine(const std::string& error_name) {
  return "error: unable to detect native libc: " + error_name + '\n';
}

}  // namespace native_libc::test
