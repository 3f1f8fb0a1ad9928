#include "machines/simulated_files.h"

#include <algorithm>
#include <ranges>
#include <string_view>

namespace native_libc::test {
namespace {

std::unexpected<platform::NtStatus> status(std::uint32_t code) { return std::unexpected{platform::NtStatus{code}}; }

/// The root, as "C:" or "UNC\host\share", and the names below it. The current folder is "C:\".
std::vector<std::u16string> namesOf(std::u16string path) {
  std::ranges::replace(path, u'/', u'\\');
  if (path.starts_with(uR"(\\?\UNC\)")) path.erase(2, 6);
  if (path.starts_with(uR"(\\?\)") || path.starts_with(uR"(\\.\)")) path.erase(0, 4);

  std::vector<std::u16string> names{u"C:"};
  int root_names_to_come = 0;
  if (path.starts_with(uR"(\\)")) {
    names[0] = u"UNC";
    root_names_to_come = 2;
  } else if (path.size() >= 2 && path[0] != u'\\' && path[1] == u':') {
    names[0] = path.substr(0, 2);
    path.erase(0, 2);
  }

  for (const auto piece : std::views::split(path, u'\\')) {
    const std::u16string name{piece.begin(), piece.end()};
    if (name.empty() || name == u".") continue;
    if (root_names_to_come > 0) {
      --root_names_to_come;
      names[0] += u'\\' + name;
    } else if (name != u"..") {
      names.push_back(name);
    } else if (names.size() > 1) {
      names.pop_back();
    }
  }
  return names;
}

bool isValidName(const std::u16string& name) {
  return name.size() <= 255 && std::ranges::none_of(name, [](char16_t unit) {
           return unit < u' ' || std::u16string_view{uR"(<>:"|?*)"}.contains(unit);
         });
}

std::u16string keyOf(const std::vector<std::u16string>& names) {
  std::u16string key;
  for (const std::u16string& name : names) key += u'\\' + upperCase(name);
  return key;
}

}  // namespace

char16_t upperCase(char16_t unit) {
  const bool is_lower = (unit >= u'a' && unit <= u'z') || (unit >= 0xE0 && unit <= 0xFE && unit != 0xF7);
  return is_lower ? static_cast<char16_t>(unit - 0x20) : unit;
}

std::u16string upperCase(std::u16string text) {
  for (char16_t& unit : text) unit = upperCase(unit);
  return text;
}

Node& SimulatedFiles::add(const std::u16string& path, bool is_folder) {
  std::u16string key;
  Node* node = nullptr;
  for (const std::u16string& name : namesOf(path)) {
    key += keyOf({name});
    const auto [place, is_new] = nodes_.try_emplace(key);
    if (is_new) place->second.name = name;
    if (node != nullptr) node->is_folder = true;
    if (node != nullptr && is_new && isValidName(name)) node->children.push_back(&place->second);
    node = &place->second;
  }
  node->is_folder = is_folder;
  return *node;
}

void SimulatedFiles::remove(const std::u16string& path) {
  const std::u16string key = keyOf(namesOf(path));
  const auto place = nodes_.find(key);
  if (place == nodes_.end()) return;

  for (auto& [other_key, other] : nodes_) std::erase(other.children, &place->second);
  std::erase_if(nodes_, [&](const auto& node) { return node.first == key || node.first.starts_with(key + u'\\'); });
}

std::expected<Node*, platform::NtStatus> SimulatedFiles::find(const std::u16string& path, bool follow_last_link) {
  const std::vector<std::u16string> names = namesOf(path);
  if (std::u16string_view{uR"(\??)"}.size() + keyOf(names).size() > 32'767) return status(0xC000'0106);
  if (!std::all_of(names.begin() + 1, names.end(), isValidName)) return status(0xC000'0033);

  std::u16string key;
  Node* node = nullptr;
  for (const std::u16string& name : names) {
    const bool is_last = &name == &names.back();
    if (node != nullptr && !node->is_folder) return status(0xC000'003A);

    key += keyOf({name});
    auto place = nodes_.find(key);
    if (place != nodes_.end() && !place->second.link_target.empty() && (follow_last_link || !is_last)) {
      key = keyOf(namesOf(place->second.link_target));
      place = nodes_.find(key);
    }
    if (place == nodes_.end()) return status(is_last ? 0xC000'0034 : 0xC000'003A);
    node = &place->second;
  }
  return node;
}

}  // namespace native_libc::test
