/*
 * Turns the installation record into text and frees its strings. The pieces are literals and views
 * of the record's own strings, not copies, so they must be used while the record lives and before
 * `free`.
 */
#include "installation/native_libc.h"

namespace native_libc {
namespace {

std::string_view valueOf(const std::optional<OwnedString>& field) { return field ? std::string_view{*field} : ""; }

}  // namespace

// From the second key on, the literal before a value opens with two line feeds, one to end the
// previous value's line and one for a blank line, so an absent value still leaves a complete
// `crt_dir=` line. A new key needs two more pieces here and a larger `TextPieces`.
NativeLibc::TextPieces NativeLibc::textPieces() const {
  return {
      "# The directory that contains `stdlib.h`.\n"
      "# On POSIX-like systems, include directories be found with: `cc -E -Wp,-v -xc /dev/null`\n"
      "include_dir=",
      valueOf(include_dir),

      "\n\n"
      "# The system-specific include directory. May be the same as `include_dir`.\n"
      "# On Windows it's the directory that includes `vcruntime.h`.\n"
      "# On POSIX it's the directory that includes `sys/errno.h`.\n"
      "sys_include_dir=",
      valueOf(sys_include_dir),

      "\n\n"
      "# The directory that contains `crt1.o` or `crt2.o`.\n"
      "# On POSIX, can be found with `cc -print-file-name=crt1.o`.\n"
      "# Not needed when targeting MacOS.\n"
      "crt_dir=",
      valueOf(crt_dir),

      "\n\n"
      "# The directory that contains `vcruntime.lib`.\n"
      "# Only needed when targeting MSVC on Windows.\n"
      "msvc_lib_dir=",
      valueOf(msvc_lib_dir),

      "\n\n"
      "# The directory that contains `kernel32.lib`.\n"
      "# Only needed when targeting MSVC on Windows.\n"
      "kernel32_lib_dir=",
      valueOf(kernel32_lib_dir),

      "\n\n"
      "# The directory that contains `crtbeginS.o` and `crtendS.o`\n"
      "# Only needed when targeting Haiku.\n"
      "gcc_dir=",
      valueOf(gcc_dir),

      "\n",
  };
}

void NativeLibc::free(Allocator& allocator) {
  // Pointers let the loop free the fields themselves, not copies.
  for (auto* field : {&include_dir, &sys_include_dir, &crt_dir, &msvc_lib_dir, &kernel32_lib_dir, &gcc_dir}) {
    if (*field) (*field)->free(allocator);
  }
}

}  // namespace native_libc
