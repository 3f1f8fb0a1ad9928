#include "platform/faults.h"

#include <windows.h>

#include <psapi.h>

#include "platform/process.h"
#include "platform/windows/wide.h"

namespace native_libc::platform {
namespace {

/// A vectored handler is given no context of its own.
struct HandlerState {
  FaultReporter reporter = nullptr;
  void* reporting_fiber = nullptr;
  bool reporting = false;
  Fault fault;
};
constinit HandlerState handler;

std::optional<Fault> faultOf(const EXCEPTION_POINTERS& exception) {
  const EXCEPTION_RECORD& record = *exception.ExceptionRecord;
  const auto instruction = reinterpret_cast<std::uintptr_t>(record.ExceptionAddress);
  const auto* registers = reinterpret_cast<const Registers*>(exception.ContextRecord);

  switch (record.ExceptionCode) {
    case EXCEPTION_ACCESS_VIOLATION:
      return Fault{FaultKind::AccessViolation, record.ExceptionInformation[1], registers};
    case EXCEPTION_ILLEGAL_INSTRUCTION: return Fault{FaultKind::IllegalInstruction, instruction, registers};
    case EXCEPTION_DATATYPE_MISALIGNMENT: return Fault{FaultKind::MisalignedAccess, instruction, registers};
    case EXCEPTION_STACK_OVERFLOW: return Fault{FaultKind::StackOverflow, instruction, registers};
    default: return std::nullopt;
  }
}

[[noreturn]] void WINAPI reportAndAbort(void* fault) {
  handler.reporter(*static_cast<const Fault*>(fault));
  abortProcess();
}

LONG WINAPI handleException(EXCEPTION_POINTERS* exception) {
  const std::optional<Fault> fault = faultOf(*exception);
  if (!fault) return EXCEPTION_CONTINUE_SEARCH;

  // The report itself has faulted.
  if (handler.reporting) abortProcess();
  handler.reporting = true;
  handler.fault = *fault;

  // After an overflow this stack has no room for a report. A thread that the system started cannot switch.
  if (handler.reporting_fiber != nullptr && IsThreadAFiber() != FALSE) SwitchToFiber(handler.reporting_fiber);
  reportAndAbort(&handler.fault);
}

/// Turns `context` into that of its caller; false when there is none.
bool unwindFrame(CONTEXT& context) {
  DWORD64 image_base = 0;
  if (auto* function = RtlLookupFunctionEntry(context.Rip, &image_base, nullptr)) {
    void* handler_data = nullptr;
    DWORD64 frame = 0;
    RtlVirtualUnwind(UNW_FLAG_NHANDLER, image_base, context.Rip, function, &context, &handler_data, &frame, nullptr);
    return context.Rip != 0;
  }

  // Code without unwind data has its return address on top of the stack. The exception is GCC's stack probe, where
  // a large frame overflows: it has pushed two registers first.
  constexpr int maxWordsToReturnAddress = 3;
  for (int word = 0; word < maxWordsToReturnAddress; ++word) {
    context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
    context.Rsp += sizeof(DWORD64);
    if (RtlLookupFunctionEntry(context.Rip, &image_base, nullptr) != nullptr) return true;
  }
  return false;
}

StackTrace walkStack(CONTEXT context) {
  // A fault's flags may announce extended state behind the structure, which this copy does not have.
  context.ContextFlags &= CONTEXT_ALL;

  StackTrace trace;
  for (std::uintptr_t& address : trace.addresses) {
    address = context.Rip;
    ++trace.depth;
    if (!unwindFrame(context)) break;
  }
  return trace;
}

}  // namespace

void installFaultHandler(FaultReporter reporter) {
  handler.reporter = reporter;
  ConvertThreadToFiber(nullptr);
  handler.reporting_fiber = CreateFiber(0, reportAndAbort, &handler.fault);
  AddVectoredExceptionHandler(0, handleException);
}

StackTrace currentStackTrace() {
  CONTEXT context{};
  RtlCaptureContext(&context);
  return walkStack(context);
}

StackTrace stackTraceAt(const Registers* registers) { return walkStack(*reinterpret_cast<const CONTEXT*>(registers)); }

std::optional<CodeLocation> locateCode(std::uintptr_t address, std::span<char16_t> name_buffer) {
  void* module = nullptr;
  if (RtlPcToFileHeader(reinterpret_cast<void*>(address), &module) == nullptr) return std::nullopt;

  const DWORD length = K32GetModuleBaseNameW(GetCurrentProcess(), static_cast<HMODULE>(module),
                                             asWide(name_buffer.data()), static_cast<DWORD>(name_buffer.size()));
  return CodeLocation{.module_name = {name_buffer.data(), length},
                      .offset = address - reinterpret_cast<std::uintptr_t>(module)};
}

}  // namespace native_libc::platform
