/*
 * Checks trace lines from both ends: which formats compile for which values, and which bytes reach
 * standard error, write by write, also when the system takes only part of them or fails.
 */
#include "installation/trace_line.h"

#include <limits>

#include "checks/matchers.h"
#include "machines/simulated_machine.h"

namespace native_libc::test {
namespace {

using testing::ElementsAre;

// A string literal cannot be a template argument, so a lambda returns it. The Format is built
// inside a template argument and thus at compile time, where a rejected format makes the
// requirement false and does not stop the build.
template <auto message, class... Values>
constexpr bool compiles = requires { typename std::bool_constant<Format<Values...>{message()}.text().empty()>; };

static_assert(compiles<[] { return "{s} {d}"; }, std::string_view, std::size_t>);
static_assert(!compiles<[] { return "{d} {s}"; }, std::string_view, std::size_t>);
static_assert(!compiles<[] { return "{s} {d}"; }, std::string_view>);
static_assert(!compiles<[] { return "{s}"; }, std::string_view, std::size_t>);
static_assert(!compiles<[] { return "{s}"; }, std::optional<std::string_view>>);
static_assert(!compiles<[] { return "{d}"; }, bool>);

TEST(TraceLine, EachPieceIsOneWriteAndAnEmptyOneIsNone) {
  const SimulatedMachine machine;
  const std::optional<std::string_view> absent;
  const std::optional<std::string_view> empty = "";

  // The first value looks like a placeholder itself but has to arrive as it is.
  writeTraceLine(Level::Warning, "Type.find", "a = {s}, b = {s}, c = {}", "{s}%n\n", "", true);
  writeTraceLine(Level::Error, noScope, "{?s}|{?s}|{} {d}.", absent, empty, 0U,
                 std::numeric_limits<std::uint64_t>::max());
  writeTraceLine(Level::Warning, "find", "plain");

  // The prefix shares a write with the text up to the first placeholder, and the line end with the
  // text after the last.
  EXPECT_THAT(machine.calls(Call::WriteError),
              ElementsAre("warning(Type.find): a = ", "{s}%n\n", ", b = ", ", c = ", "true", "\n",  //
                          "error: ", "null", "|", "|", "0", " ", "18446744073709551615", ".\n",     //
                          "warning(find): plain\n"));
}

TEST(TraceLine, APartialWriteIsContinuedAndAFailedOneSilentlyEndsOnlyItsLine) {
  SimulatedMachine machine;
  machine.acceptPerWrite(4);
  // Filters see only the bytes accepted for one write. "diskfull" is offered as "disk", which
  // passes, and then as "full", which fails and takes " lost" and the line end with it.
  machine.failCalls(Call::WriteError, 112, "full");

  writeTraceLine(Level::Error, noScope, "{s} lost", "diskfull");
  writeTraceLine(Level::Error, noScope, "{}", false);
  EXPECT_EQ(machine.errors(), "error: diskerror: false\n");
}

}  // namespace
}  // namespace native_libc::test
