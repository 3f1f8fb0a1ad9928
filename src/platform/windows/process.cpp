#include "platform/process.h"

#include <windows.h>

namespace native_libc::platform {

void exitProcess(std::uint32_t status) { ExitProcess(status); }

void abortProcess() {
  constexpr UINT abortStatus = 3;

  // Unlike ExitProcess, this runs no library's clean-up code in a process whose state is in doubt.
  TerminateProcess(GetCurrentProcess(), abortStatus);
  ExitProcess(abortStatus);
}

}  // namespace native_libc::platform
