#ifndef NATIVE_LIBC_INSTALLATION_TRACE_LINE_H
#define NATIVE_LIBC_INSTALLATION_TRACE_LINE_H

#include <cstdint>
#include <optional>
#include <string_view>

#include "support/format.h"

namespace native_libc {

enum class Level : std::uint8_t { Warning, Error };

/// A literal that names the function that writes a line, and perhaps its step.
using TraceScope = std::optional<std::string_view>;
inline constexpr TraceScope noScope;

/// The part of `writeTraceLine` that is the same for values of all types.
void writeTracePieces(Level level, TraceScope scope, std::string_view message, ValueTexts values);

/// Writes "level(scope): message" and a line feed to standard error, piece by piece and under its lock.
/// A failed write ends the line and is otherwise ignored.
template <class... Values>
void writeTraceLine(Level level, TraceScope scope, FormatFor<Values...> message, const Values&... values) {
  writeTracePieces(level, scope, message.text(), {Formatter<Values>::text(values)...});
}

}  // namespace native_libc

#endif  // NATIVE_LIBC_INSTALLATION_TRACE_LINE_H
