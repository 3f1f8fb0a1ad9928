#ifndef NATIVE_LIBC_TESTS_MACHINES_SIMULATED_FILES_H
#define NATIVE_LIBC_TESTS_MACHINES_SIMULATED_FILES_H

#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "machines/machine.h"
#include "platform/file_system.h"

namespace native_libc::test {

/// The form in which Windows compares names. Only ASCII and Latin-1 letters have an upper case here.
char16_t upperCase(char16_t unit);
std::u16string upperCase(std::u16string text);

/// The values of each key, by path and name in upper case.
using Hive = std::map<std::u16string, std::map<std::u16string, Value>>;

struct Node {
  std::u16string name;
  bool is_folder = false;
  bool locked = false;
  std::u16string link_target;  ///< Empty unless this is a link.
  std::optional<Hive> hive;
  std::vector<Node*> children;  ///< In the order of their creation.
};

/// Drives and shares that read paths as Windows does, and answer with its statuses.
class SimulatedFiles {
 public:
  Node& add(const std::u16string& path, bool is_folder);
  void remove(const std::u16string& path);
  std::expected<Node*, platform::NtStatus> find(const std::u16string& path, bool follow_last_link = true);

 private:
  std::map<std::u16string, Node> nodes_;  ///< By full path in upper case.
};

}  // namespace native_libc::test

#endif  // NATIVE_LIBC_TESTS_MACHINES_SIMULATED_FILES_H
