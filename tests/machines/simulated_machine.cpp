// The simulated machine, and the platform layer on top of it. It answers with the system's numbers and not with the
// platform headers' names for them, so that a wrong constant there shows.

#include "machines/simulated_machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "machines/simulated_files.h"
#include "platform/app_data.h"
#include "platform/environment.h"
#include "platform/faults.h"
#include "platform/file_system.h"
#include "platform/memory.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/streams.h"
#include "platform/system_error.h"

namespace native_libc::platform {

// What an opened key stands for. The hive is borrowed from the registry or from a file's node and
// must outlive the key. The path is in upper case, as the hive's own keys are, and empty for the
// root of a loaded hive.
struct Key {
  test::Hive* hive;
  std::u16string path;
};

// An open file or folder. The node belongs to the simulated files, so it must not be removed while
// this is open. The path is kept as the caller wrote it, for the log and for opening entries below
// it.
struct File {
  test::Node* node;
  std::u16string path;
  Purpose purpose;
  // Counts the two dot entries as well.
  std::size_t entries_read = 0;
};

// The call tells under which name writes to the stream are logged, so that one write function
// serves both streams.
struct Stream {
  test::Call call;
  std::string received;
};

}  // namespace native_libc::platform

namespace native_libc::test {
namespace {

// Everything that the machine knows, kept apart from Machine because the platform layer consists
// of free functions, which have no machine at hand.
struct State {
  Hive registry;
  SimulatedFiles files;
  // Entries of the form NAME=value, each ended by a zero. The string's own terminator then closes
  // the block.
  std::u16string environment;
  std::string app_data_folder = R"(C:\Users\Ada\AppData\Local)";
  platform::Stream output{Call::WriteOutput, ""};
  platform::Stream errors{Call::WriteError, ""};

  // Asked in the order in which they were added, until one of them gives a status.
  std::vector<SimulatedMachine::Interceptor> interceptors;
  std::size_t accepted_per_write = std::string::npos;
  // Makes queryValue skip the type filter and the added terminator, and hand out the bytes as
  // stored.
  bool values_unchecked = false;

  std::vector<std::pair<Call, std::string>> calls;
  // Owns what the platform layer has handed out, by the very pointer that the caller got. A
  // shared_ptr<void> still destroys its object as the type it was made with.
  std::map<const void*, std::shared_ptr<void>> handles;
  std::set<void*> allocations;
};

// Exists as long as the Machine does. A second Machine would replace the state of the first, hence
// one at a time.
std::unique_ptr<State> state;

/// Logs a call and gives the status that it is to fail with.
std::optional<std::uint32_t> begin(Call call, const std::string& subject = "") {
  // Logged before anything can fail, so that calls() also lists the calls that were made to fail.
  state->calls.emplace_back(call, subject);
  for (const auto& interceptor : state->interceptors) {
    // Later interceptors do not see a call that an earlier one has failed, so a failNthCall among
    // them does not count it.
    if (const auto status = interceptor(call, subject)) return status;
  }
  return std::nullopt;
}

// Moves the object to the heap and gives out its address, which stays valid until release.
template <class T>
T* hold(T object) {
  const auto held = std::make_shared<T>(std::move(object));
  state->handles[held.get()] = held;
  return held.get();
}

char16_t* holdText(std::u16string text) {
  // The text has to be in its final place before data() is taken, as a short string may keep its
  // characters inside the object itself.
  const auto held = std::make_shared<std::u16string>(std::move(text));
  state->handles[held->data()] = held;
  return held->data();
}

// Closing destroys the object. A pointer that was not handed out, or was closed before, fails the
// test.
void release(const void* handle) { EXPECT_EQ(state->handles.erase(handle), 1U) << "closed what is not open"; }

std::map<std::u16string, Value>& addKeyTo(Hive& hive, const std::string& path) {
  const std::u16string key = upperCase(widen(path));
  // Each backslash ends a parent key: for "A\B\C" this adds "A" and "A\B", and the return adds the
  // whole. Keys that exist keep their values.
  for (std::size_t end = key.find(u'\\'); end != std::u16string::npos; end = key.find(u'\\', end + 1)) {
    hive[key.substr(0, end)];
  }
  return hive[key];
}

Call callFor(platform::Purpose purpose) {
  switch (purpose) {
    case platform::Purpose::LookUpInFolder: return Call::LookUpInFolder;
    case platform::Purpose::ListFolder: return Call::ListFolder;
    case platform::Purpose::ReadFile: return Call::ReadFile;
    case platform::Purpose::InspectFile: return Call::InspectFile;
    case platform::Purpose::InspectEntry: return Call::InspectEntry;
  }
  std::unreachable();
}

}  // namespace

Machine::Machine() { state = std::make_unique<State>(); }

// What owns handles or memory has to be gone by now, so tests declare it after the machine. The
// checks need the state and therefore come before the reset.
Machine::~Machine() {
  EXPECT_EQ(state->handles.size(), 0U) << "keys, files or system texts are still open";
  EXPECT_EQ(state->allocations.size(), 0U) << "memory is still allocated";
  state.reset();
}

void Machine::addKey(const std::string& key) { addKeyTo(state->registry, key); }

void Machine::setValue(const std::string& key, const std::string& name, const Value& value) {
  addKeyTo(state->registry, key)[upperCase(widen(name))] = value;
}

void Machine::setHiveValue(const std::string& file, const std::string& subkey, const std::string& name,
                           const Value& value) {
  std::optional<Hive>& hive = state->files.add(widen(file), false).hive;
  // A hive is made only for the first value, so that further calls add to the same one.
  addKeyTo(hive ? *hive : hive.emplace(), subkey)[upperCase(widen(name))] = value;
}

void Machine::addFolder(const std::string& path) { state->files.add(widen(path), true); }
void Machine::addFile(const std::string& path) { state->files.add(widen(path), false); }
void Machine::remove(const std::string& path) { state->files.remove(widen(path)); }
void Machine::lockFile(const std::string& path) { state->files.add(widen(path), false).locked = true; }
// Does not follow a link at the end of the path, so a link whose target is missing still exists.
bool Machine::exists(const std::string& path) const { return state->files.find(widen(path), false).has_value(); }
std::string Machine::appDataFolder() const { return state->app_data_folder; }

void Machine::setVariable(const std::string& name, const std::string& value) {
  state->environment += widen(name + '=' + value) + u'\0';
}

void SimulatedMachine::intercept(Interceptor interceptor) { state->interceptors.push_back(std::move(interceptor)); }

void SimulatedMachine::failCalls(Call call, std::uint32_t status, const std::string& subject_part) {
  // Captures by value, since the interceptor outlives this call and its arguments.
  intercept([=](Call made, const std::string& subject) {
    return made == call && subject.contains(subject_part) ? std::optional{status} : std::nullopt;
  });
}

void SimulatedMachine::failNthCall(Call call, std::size_t n, std::uint32_t status) {
  // The count lives in the lambda, hence mutable. It starts at the registration, other kinds of
  // call do not raise it, and only the call that brings it to n fails.
  intercept([=, count = std::size_t{0}](Call made, const std::string&) mutable {
    return made == call && ++count == n ? std::optional{status} : std::nullopt;
  });
}

void SimulatedMachine::acceptPerWrite(std::size_t bytes) { state->accepted_per_write = bytes; }
void SimulatedMachine::returnValuesUnchecked() { state->values_unchecked = true; }
void SimulatedMachine::setAppDataFolder(const std::string& path) { state->app_data_folder = path; }

void SimulatedMachine::addLink(const std::string& path, const std::string& target, LinkKind kind) {
  state->files.add(widen(path), kind == LinkKind::ToFolder).link_target = widen(target);
}

std::vector<std::string> SimulatedMachine::calls(Call call) const {
  std::vector<std::string> subjects;
  for (const auto& [made, subject] : state->calls) {
    if (made == call) subjects.push_back(subject);
  }
  return subjects;
}

const std::string& SimulatedMachine::output() const { return state->output.received; }
const std::string& SimulatedMachine::errors() const { return state->errors.received; }
std::size_t SimulatedMachine::openHandles() const { return state->handles.size(); }
std::size_t SimulatedMachine::liveAllocations() const { return state->allocations.size(); }

}  // namespace native_libc::test

namespace native_libc::platform {

using namespace test;

OpenedKey openMachineKey(const char16_t* path, std::uint32_t access) {
  if (const auto status = begin(Call::OpenKey, narrow(path))) return {.status = *status};
  // The bit 0x200 may be set or not, as it merely selects the 32-bit view.
  EXPECT_EQ(access & ~0x200U, 0x9U) << "keys are opened to query and enumerate, and for nothing else";

  std::u16string key = upperCase(path);
  // "SOFTWARE\" has nine units, so SOFTWARE\MICROSOFT becomes SOFTWARE\WOW6432NODE\MICROSOFT,
  // which is where tests store the 32-bit values.
  if ((access & 0x200U) != 0 && key.starts_with(uR"(SOFTWARE\)")) key.insert(9, uR"(WOW6432NODE\)");
  if (!state->registry.contains(key)) return {.status = 2};
  return {.key = hold(Key{&state->registry, key})};
}

OpenedKey loadHive(const char16_t* path, std::uint32_t access) {
  if (const auto status = begin(Call::LoadHive, narrow(path))) return {.status = *status};
  EXPECT_EQ(access, 0x9U) << "hives are opened to query and enumerate, and for nothing else";

  auto file = state->files.find(path);
  // Loading a hive that is not there creates it, which the search must not do to a user's files.
  // The test fails but goes on with an empty hive.
  if (!file) {
    ADD_FAILURE() << "created the hive " << narrow(path);
    file = &state->files.add(path, false);
    (*file)->hive.emplace();
  }
  std::optional<Hive>& hive = (*file)->hive;
  // The file exists, but no value was ever set in it by setHiveValue, so it does not count as a
  // hive.
  if (!hive) return {.status = 1009};
  return {.key = hold(Key{&*hive, u""})};
}

QueriedValue queryValue(Key* key, const char16_t* subkey, const char16_t* name, TypeFilter filter,
                        std::span<std::byte> data) {
  // An empty buffer asks for the size alone. The two uses are logged apart, so that a test can
  // fail either.
  if (const auto status = begin(data.empty() ? Call::MeasureValue : Call::ReadValue, narrow(name))) {
    return {.status = *status};
  }

  // A separator belongs only between two names: "A" and "B" give "A\B", but the root of a loaded
  // hive and "B" give "B", and "A" with no subkey stays "A".
  const bool needs_separator = !key->path.empty() && subkey[0] != u'\0';
  const auto values = key->hive->find(key->path + (needs_separator ? u"\\" : u"") + upperCase(subkey));
  if (values == key->hive->end() || !values->second.contains(upperCase(name))) return {.status = 2};

  // A copy, because a terminator may be appended and the stored value has to stay as it is.
  auto [type, bytes] = values->second.at(upperCase(name));
  if (!state->values_unchecked) {
    // The filter has one bit for each type, so type 4 needs the bit 0x10. Types above 31 are
    // turned away first, as shifting a 32-bit number that far is undefined.
    if (type > 31 || (std::to_underlying(filter) & (1U << type)) == 0) return {.status = 1630};
    if (type == 1 && !bytes.ends_with(std::string(2, '\0'))) bytes.append(2, '\0');
  }

  // Measuring succeeds whatever the size. A buffer that is too small stays untouched, and the
  // caller gets 234 together with the size needed.
  const bool fits = data.empty() || bytes.size() <= data.size();
  if (fits && !data.empty()) std::memcpy(data.data(), bytes.data(), bytes.size());
  return {.status = fits ? 0U : 234U, .type = ValueType{type}, .size = static_cast<std::uint32_t>(bytes.size())};
}

void closeKey(Key* key) { release(key); }

std::expected<File*, NtStatus> openPath(const char16_t* path, Purpose purpose) {
  // Comes before the lookup, so a status set by a test wins over whatever the path would have
  // given.
  if (const auto status = begin(callFor(purpose), narrow(path))) return std::unexpected{NtStatus{*status}};

  // InspectEntry looks at a link itself, the other purposes at its target.
  const auto node = state->files.find(path, purpose != Purpose::InspectEntry);
  if (!node) return std::unexpected{node.error()};

  // InspectEntry is in neither group and so opens files and folders alike.
  const bool wants_folder = purpose == Purpose::LookUpInFolder || purpose == Purpose::ListFolder;
  const bool wants_file = purpose == Purpose::ReadFile || purpose == Purpose::InspectFile;
  if (wants_folder && !(*node)->is_folder) return std::unexpected{NtStatus{0xC000'0103}};
  if (wants_file && (*node)->is_folder) return std::unexpected{NtStatus{0xC000'00BA}};
  // A lock stops reading only; the file can still be inspected.
  if (purpose == Purpose::ReadFile && (*node)->locked) return std::unexpected{NtStatus{0xC000'0043}};
  return hold(File{*node, path, purpose});
}

std::expected<File*, NtStatus> openInFolder(File* folder, std::u16string_view name, Purpose purpose) {
  // Going through openPath logs the entry by its full path, so a filter on the folder's path
  // matches its entries too.
  return openPath((folder->path + u'\\').append(name).c_str(), purpose);
}

std::expected<bool, NtStatus> isFolder(File* file) {
  if (const auto status = begin(Call::IsFolder, narrow(file->path))) return std::unexpected{NtStatus{*status}};
  return file->node->is_folder;
}

std::expected<FolderEntry, NtStatus> readEntry(File* folder) {
  if (const auto status = begin(Call::ReadEntry, narrow(folder->path))) return std::unexpected{NtStatus{*status}};
  if (folder->purpose != Purpose::ListFolder) return std::unexpected{NtStatus{statusAccessDenied}};

  const std::size_t index = folder->entries_read++;
  // The first two entries are "." and "..": the name holds two dots in both, and the length of 1
  // or 2 tells them apart.
  if (index < 2) return FolderEntry{.name = {u'.', u'.'}, .name_length = index + 1, .is_folder = true};
  // Past the last child the answer stays the same however often it is asked for, since the count
  // only grows.
  if (index - 2 >= folder->node->children.size()) return std::unexpected{NtStatus{0x8000'0006}};

  const Node& node = *folder->node->children[index - 2];
  FolderEntry entry{
      .name_length = node.name.size(), .is_folder = node.is_folder, .is_reparse_point = !node.link_target.empty()};
  // Children have names of at most 255 units, as add leaves out those that are not valid.
  std::ranges::copy(node.name, entry.name.begin());
  return entry;
}

void closeFile(File* file) { release(file); }

char16_t* acquireLocalAppDataPath() {
  // The status given by a test is dropped here, since the caller learns of a failure only by the
  // null pointer.
  return begin(Call::AppDataFolder) ? nullptr : holdText(widen(state->app_data_folder));
}
void releaseLocalAppDataPath(char16_t* path) { release(path); }

char16_t* acquireEnvironmentBlock() { return begin(Call::EnvironmentBlock) ? nullptr : holdText(state->environment); }
void releaseEnvironmentBlock(char16_t* block) { release(block); }
char16_t toUpperCase(char16_t unit) { return upperCase(unit); }

// The streams are part of the state and not among the handles, so nobody has to close them.
Stream* standardOutput() { return &state->output; }
Stream* standardError() { return &state->errors; }

std::expected<std::size_t, SystemError> write(Stream* stream, std::string_view bytes) {
  // Cut before logging, so the log shows only what was accepted: with a limit of 4, "diskfull" is
  // logged as "disk" and 4 is returned. The caller has to offer the rest again.
  bytes = bytes.substr(0, state->accepted_per_write);
  if (const auto status = begin(stream->call, std::string{bytes})) return std::unexpected{SystemError{*status}};
  stream->received += bytes;
  return bytes.size();
}

std::u16string_view systemMessage(SystemError error, std::span<char16_t> buffer) {
  const std::u16string message = widen("Défaut " + std::to_string(std::to_underlying(error)) + ".");
  // Copies no more than the buffer holds, so a long message is cut. The view points into the
  // caller's buffer and lives no longer than that. The é takes one unit here but two bytes in
  // UTF-8.
  return {buffer.data(), message.copy(buffer.data(), buffer.size())};
}

void* allocateMemory(std::size_t size) {
  if (begin(Call::Allocate)) return nullptr;
  // The fill of 0xAB keeps fresh memory from passing for zeroed memory, so code that reads it
  // before writing is more likely to show.
  return *state->allocations.insert(std::memset(::operator new(size), 0xAB, size)).first;
}

void releaseMemory(void* memory) {
  EXPECT_EQ(state->allocations.erase(memory), 1U) << "released what is not allocated";
  ::operator delete(memory);
}

void abortProcess() {
  // Errors are gathered in memory and would be lost with the process, so they are passed on to the
  // real stream first.
  std::cerr << state->errors.received;
  std::abort();
}

void installFaultHandler(FaultReporter /*reporter*/) {}
// Matches locateCode below: 0x10'1A2B lies in the module at offset 0x1A2B, while 0xDEAD is under
// its base and belongs to no module.
StackTrace currentStackTrace() { return {.addresses = {0x10'1A2B, 0xDEAD}, .depth = 2}; }
StackTrace stackTraceAt(const Registers* /*registers*/) { return currentStackTrace(); }

std::optional<CodeLocation> locateCode(std::uintptr_t address, std::span<char16_t> /*name_buffer*/) {
  constexpr std::uintptr_t base = 0x10'0000;
  if (address < base) return std::nullopt;
  // The name is a literal and outlives the call, so the caller's buffer is not needed.
  return CodeLocation{.module_name = u"simulated.exe", .offset = address - base};
}

}  // namespace native_libc::platform
