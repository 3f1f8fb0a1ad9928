/*
 * Runs the search, prints the record and turns the outcome into an exit status. A failed search is
 * reported in `main` and comes back as a plain `Failure`, whereas a failed write comes back as an
 * error, which `run` reports with its trace.
 */
#include "installation/driver.h"

#include "installation/native_libc.h"
#include "installation/output_writer.h"
#include "installation/trace_line.h"
#include "platform/faults.h"
#include "support/allocator.h"
#include "support/diagnostics.h"
#include "support/result.h"

namespace native_libc {
namespace {

Result<void> print(const NativeLibc& libc) {
  OutputWriter writer;
  if (auto rendered = libc.render(writer); !rendered) return passOn(rendered);
  // Without this flush the end of the text, still in the buffer, would be lost.
  if (auto flushed = writer.flush(); !flushed) return passOn(flushed);
  return {};
}

/// Reports a failed search itself. The only errors that leave it are those of writing the text.
Result<ExitStatus> main() {
  Allocator allocator;
  auto libc = NativeLibc::detect(allocator);
  if (!libc) {
    writeTraceLine(Level::Error, noScope, "unable to detect native libc: {s}", errorName(libc.error().code));
    return ExitStatus::Failure;
  }

  // The result is kept until the record is freed, so the check for leftover memory also runs after
  // a failed write.
  const auto printed = print(*libc);
  libc->free(allocator);
  if (!allocator.close()) fatalFault("memory is still allocated at the end of the run");

  if (!printed) return passOn(printed);
  return ExitStatus::Success;
}

}  // namespace

ExitStatus run() {
  platform::installFaultHandler(reportFault);

  const auto status = main();
  if (status) return *status;

  writeTraceLine(Level::Error, noScope, "{s}", errorName(status.error().code));
  reportErrorReturnTrace(status.error().trace);
  return ExitStatus::Failure;
}

}  // namespace native_libc
