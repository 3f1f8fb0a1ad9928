#include "support/diagnostics.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <utility>

#include "platform/process.h"
#include "support/format.h"
#include "support/stream.h"
#include "support/utf.h"

namespace native_libc {
namespace {

constinit std::atomic_flag standard_error_taken;

template <class... Values>
Result<void> write(FormatFor<Values...> format, const Values&... values) {
  Stream stream = Stream::standardError();
  return writeFormatted(stream, format, values...);
}

/// A failure to write to standard error has nowhere to go.
template <class... Values>
void tryToWrite(FormatFor<Values...> format, const Values&... values) {
  static_cast<void>(write(format, values...));
}

void explainIfCutShort(const Result<void>& trace_written) {
  if (!trace_written) tryToWrite("Unable to dump stack trace: {s}\n", errorName(trace_written.error().code));
}

/// Room for a short text from the system in both of its encodings.
template <std::size_t units>
struct SystemText {
  std::string_view asUtf8(std::u16string_view text) { return toUtf8(text, utf8).value_or(""); }

  std::array<char16_t, units> utf16{};
  std::array<char, maxUtf8BytesPerUnit * units> utf8{};
};

Result<void> writeFrame(std::uintptr_t address) {
  SystemText<platform::maxNameUnits + 1> name;
  const auto location = platform::locateCode(address, name.utf16);
  if (!location) return write("  at 0x{x}\n", Hex{address});
  return write("  at {s}+0x{x}\n", name.asUtf8(location->module_name), Hex{location->offset});
}

Result<void> writeFrames(const platform::StackTrace& trace) {
  for (const std::uintptr_t address : std::span{trace.addresses}.first(trace.depth)) {
    if (auto written = writeFrame(address); !written) return passOn(written);
  }
  return {};
}

void writeStackTrace(const platform::StackTrace& trace) { explainIfCutShort(writeFrames(trace)); }

Result<void> writePlaces(const ErrorReturnTrace& trace) {
  for (const std::source_location& place : trace.places()) {
    if (auto written = write("  at {s}:{d}\n", place.file_name(), place.line()); !written) return passOn(written);
  }
  if (trace.skipped() == 0) return {};
  return write("({d} additional stack frames skipped...)\n", trace.skipped());
}

}  // namespace

StandardErrorLock::StandardErrorLock() {
  // The program has one thread, so waiting for the holder would be waiting for ever.
  if (standard_error_taken.test_and_set()) fatalFault("the standard-error lock was taken twice");
}

StandardErrorLock::~StandardErrorLock() { standard_error_taken.clear(); }

void reportErrorReturnTrace(const ErrorReturnTrace& trace) {
  const StandardErrorLock lock;
  explainIfCutShort(writePlaces(trace));
}

void reportUnexpected(platform::NtStatus status) {
  const StandardErrorLock lock;
  tryToWrite("error.Unexpected NTSTATUS=0x{x}\n", Hex{std::to_underlying(status)});
  writeStackTrace(platform::currentStackTrace());
}

void reportUnexpected(platform::SystemError error) {
  constexpr std::size_t maxMessageUnits = 1024;
  SystemText<maxMessageUnits> buffer;
  const std::string_view message = buffer.asUtf8(platform::systemMessage(error, buffer.utf16));

  const StandardErrorLock lock;
  tryToWrite("error.Unexpected: GetLastError({}): {s}\n", std::to_underlying(error), message);
  writeStackTrace(platform::currentStackTrace());
}

void reportLeak(const void* address, std::size_t size) {
  const StandardErrorLock lock;
  tryToWrite("leak: {d} bytes at 0x{x}\n", size, Hex{reinterpret_cast<std::uintptr_t>(address)});
}

void reportFault(const platform::Fault& fault) {
  using enum platform::FaultKind;
  switch (fault.kind) {
    case AccessViolation: tryToWrite("Segmentation fault at address 0x{x}\n", Hex{fault.address}); break;
    case IllegalInstruction: tryToWrite("Illegal instruction at address 0x{x}\n", Hex{fault.address}); break;
    case MisalignedAccess: tryToWrite("Unaligned Memory Access\n"); break;
    case StackOverflow: tryToWrite("Stack Overflow\n"); break;
  }
  writeStackTrace(platform::stackTraceAt(fault.registers));
}

void fatalFault(std::string_view reason) {
  tryToWrite("fatal: {s}\n", reason);
  writeStackTrace(platform::currentStackTrace());
  platform::abortProcess();
}

}  // namespace native_libc
