// What Wine can show too is in platform/contract_test.cpp.

#include "discovery/registry.h"

#include "checks/matchers.h"
#include "machines/simulated_machine.h"

namespace native_libc::test {
namespace {

/// A machine with one open key.
struct OpenKey {
  OpenKey() { set(Value::string("text")); }

  void set(const Value& value) { machine.setValue("Key", "Name", value); }
  // The helpers open the key anew for each read and dereference it unchecked, so a test must leave
  // "Key" openable while it uses them.
  Result<OwnedString> getString() { return Registry::openKey("Key")->getString(machine.allocator(), "", "Name"); }
  static Result<std::uint32_t> getDword() { return Registry::openKey("Key")->getDword("", "Name"); }

  SimulatedMachine machine;
};

// The low 16 bits of 0x80070002 are 2, so it must give the same errors as a plain 2. Status 234
// says that the buffer was too small, which for a number means that the value is too long.
TEST(Registry, StatusesAreReadThroughTheirLow16Bits) {
  const struct {
    std::uint32_t status;
    Error of_string, of_dword;
  } cases[] = {
      {2, Error::ValueNameNotFound, Error::ValueNameNotFound},
      {0x8007'0002, Error::ValueNameNotFound, Error::ValueNameNotFound},
      {234, Error::StringNotFound, Error::DwordTooLong},
      {5, Error::StringNotFound, Error::DwordNotFound},
  };
  for (const auto& [status, of_string, of_dword] : cases) {
    SCOPED_TRACE(status);
    OpenKey key;
    key.machine.failCalls(Call::ReadValue, status);
    EXPECT_THAT(key.getString(), FailsWith(of_string));
    EXPECT_THAT(key.getDword(), FailsWith(of_dword));

    // A string is measured before it is read, so this failure comes first and must map to the same
    // error.
    key.machine.failCalls(Call::MeasureValue, status);
    EXPECT_THAT(key.getString(), FailsWith(of_string));
    // This stays last, because the helpers cannot be used once opening fails.
    key.machine.failCalls(Call::OpenKey, status);
    EXPECT_THAT(Registry::openKey("Key"), FailsWith(Error::KeyNotFound));
  }
}

TEST(Registry, ASystemThatChecksNeitherTypeNorTerminatorIsSurvived) {
  OpenKey key;
  key.machine.returnValuesUnchecked();
  EXPECT_THAT(key.getString(), Gives("text"));

  key.set(Value::dword(1));
  EXPECT_THAT(key.getString(), FailsWith(Error::NotAString));
  // Type 1 is a string, here without a single byte, not even a terminator.
  key.set({1, ""});
  EXPECT_THAT(key.getString(), Gives(""));
  // The size is given because the literal would otherwise end at its zero. Such a zero is dropped
  // and does not end the text.
  key.set({1, std::string{"a\0b", 3}});
  EXPECT_THAT(key.getString(), Gives("ab"));
  EXPECT_THAT(key.getDword(), FailsWith(Error::NotADword));
}

TEST(Registry, AValueMayChangeBetweenTheSizeQueryAndTheRead) {
  const std::pair<Value, std::string> cases[] = {
      {Value::string("a longer text"), "a longer text"}, {Value::string("t"), "t"}, {Value::dword(1), "NotAString"}};
  for (const auto& [changed, outcome] : cases) {
    OpenKey key;
    key.machine.returnValuesUnchecked();
    // The change comes after the size of "text" was measured. A longer value must still arrive
    // whole, a shorter one without leftovers, and a new type must be noticed at the read. A
    // repeated read meets the same changed value.
    key.machine.intercept([&](Call call, const std::string&) {
      if (call == Call::ReadValue) key.set(changed);
      return std::nullopt;
    });
    EXPECT_THAT(key.getString(), Gives(outcome));
  }
}

TEST(Registry, TextsAreAcceptedUpToTheirLimitInUnits) {
  for (const std::size_t excess : {0U, 1U}) {
    const auto unless_over = [&](const char* outcome, const char* over) { return Gives(excess == 0 ? outcome : over); };
    // The emoji takes two UTF-16 units, so the path has 2 + 252 = 254 units but 256 bytes in
    // UTF-8. A limit counted in bytes or in characters would put the border elsewhere.
    const std::string path = "😀" + std::string(252 + excess, 'k');
    const std::string name = repeat("é", 16'382 + excess);
    // The drive and 1638 pieces of 10 units make 2 + 16,380 = 16,382 units, the same limit as for
    // the value name above.
    const std::string hive = "C:" + repeat(R"(\abcdefghi)", 1638) + std::string(excess, 'j');
    SimulatedMachine machine;
    machine.addKey(path);
    machine.setHiveValue(hive, "", "", {});
    // The limit holds for the path handed to a call, so this key is reachable from "Key" although
    // its full path is longer.
    machine.setValue("Key\\" + path, "", Value::string("text"));
    machine.setValue("Key\\" + path, "Number", Value::dword(7));
    machine.setValue("Key", name, Value::string("text"));
    machine.setValue(R"(Key\Number)", name, Value::dword(7));
    const auto key = Registry::openKey("Key");

    EXPECT_THAT(Registry::openKey(path), unless_over("ok", "KeyNotFound"));
    EXPECT_THAT(Registry::loadFromPath(hive), unless_over("ok", "KeyNotFound"));
    // Texts over the limit give the general error of the read, not `ValueNameNotFound`.
    EXPECT_THAT(key->getString(machine.allocator(), path, ""), unless_over("text", "StringNotFound"));
    EXPECT_THAT(key->getString(machine.allocator(), "", name), unless_over("text", "StringNotFound"));
    EXPECT_THAT(key->getDword(path, "Number"), unless_over("7", "DwordNotFound"));
    EXPECT_THAT(key->getDword("Number", name), unless_over("7", "DwordNotFound"));
  }
}

TEST(Registry, TheCheckForAHiveFileIsSilentAndNeedsNoRightToRead) {
  SimulatedMachine machine;
  machine.setHiveValue(R"(C:\in-use.bin)", "", "", {});
  machine.lockFile(R"(C:\in-use.bin)");
  machine.addLink(R"(C:\dangling.bin)", R"(C:\gone.bin)", SimulatedMachine::LinkKind::ToFile);
  // This failure is meant for the third file alone, as the first must still load. It must come out
  // as a missing key, without the report that an unexpected status gets elsewhere.
  machine.failCalls(Call::InspectFile, statusDiskCorrupt, "corrupt");

  EXPECT_THAT(Registry::loadFromPath(R"(C:\in-use.bin)"), Gives("ok"));
  EXPECT_THAT(Registry::loadFromPath(R"(C:\dangling.bin)"), FailsWith(Error::KeyNotFound));
  EXPECT_THAT(Registry::loadFromPath(R"(C:\corrupt.bin)"), FailsWith(Error::KeyNotFound));
  EXPECT_EQ(machine.errors(), "");
}

}  // namespace
}  // namespace native_libc::test
