#include "installation/trace_line.h"

#include "support/diagnostics.h"
#include "support/stream.h"

namespace native_libc {
namespace {

/// A whole line with its placeholders still in it. Only literals go in, and the longest line is about half of this.
using LineFormat = FixedText<256>;

LineFormat lineFormatOf(Level level, TraceScope scope, std::string_view message) {
  const std::string_view word = level == Level::Warning ? "warning" : "error";
  return scope ? LineFormat{"{s}({s}): {s}\n", word, *scope, message} : LineFormat{"{s}: {s}\n", word, message};
}

}  // namespace

void writeTracePieces(Level level, TraceScope scope, std::string_view message, ValueTexts values) {
  const StandardErrorLock lock;
  Stream stream = Stream::standardError();
  static_cast<void>(writePieces(stream, lineFormatOf(level, scope, message), values));
}

}  // namespace native_libc
