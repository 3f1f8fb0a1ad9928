// Linked with the shipped driver, this takes the place of the native search and goes wrong as the variable FAULT says.

#include <windows.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "installation/native_libc.h"
#include "support/diagnostics.h"

namespace native_libc {
namespace {

/// Each frame has `size` bytes of its own. More than a page makes the compiler probe the stack first.
template <std::size_t size>
void recurse(void (*again)()) {
  std::array<volatile char, size> frame;
  frame.front() = 0;
  again();
  frame.back() = 0;
}

void overflowInSmallSteps() { recurse<16>(overflowInSmallSteps); }
void overflowInLargeSteps() { recurse<100'000>(overflowInLargeSteps); }

void writeToBadAddress() {
  volatile int* volatile address = reinterpret_cast<int*>(0xBAD0);
  *address = 0;
}

void faultUnderTheLock() {
  const StandardErrorLock lock;
  writeToBadAddress();
}

void callNull() {
  void (*volatile function)() = nullptr;
  function();
}

void executeIllegalInstruction() { __builtin_trap(); }

// This processor does not mind misaligned data, so that exception has to be raised by hand.
void accessMisalignedData() { RaiseException(EXCEPTION_DATATYPE_MISALIGNMENT, 0, 0, nullptr); }

void raiseOtherException() {
  SetUnhandledExceptionFilter([](EXCEPTION_POINTERS*) -> LONG { ExitProcess(42); });
  RaiseException(EXCEPTION_INT_DIVIDE_BY_ZERO, 0, 0, nullptr);
}

}  // namespace

Result<NativeLibc> NativeLibc::detect(Allocator& allocator) {
  const char* variable = std::getenv("FAULT");
  const std::string_view fault = variable != nullptr ? variable : "";
  if (fault == "overflowInSmallSteps") overflowInSmallSteps();
  if (fault == "overflowInLargeSteps") overflowInLargeSteps();
  if (fault == "writeToBadAddress") writeToBadAddress();
  if (fault == "faultUnderTheLock") faultUnderTheLock();
  if (fault == "callNull") callNull();
  if (fault == "executeIllegalInstruction") executeIllegalInstruction();
  if (fault == "accessMisalignedData") accessMisalignedData();
  if (fault == "raiseOtherException") raiseOtherException();
  if (fault == "leakWithOutputClosed") SetStdHandle(STD_OUTPUT_HANDLE, nullptr);
  if (fault.starts_with("leak")) static_cast<void>(allocator.allocate(1, 24));
  return NativeLibc{};
}

}  // namespace native_libc
