// These cases run on the simulated machine and under Wine alike, so that the simulation cannot drift.

#include <map>

#include "checks/matchers.h"
#include "discovery/registry.h"
#include "machines/machine.h"
#include "system/environment.h"
#include "system/folder.h"

namespace native_libc::test {
namespace {

TEST(Contract, FolderPathsAreReadAsWindowsReadsThem) {
  // Each repeat is 24 UTF-16 units long, so the path has 7 + 20 * 24 = 487 units, well over the
  // limit of 260.
  const std::string deep = R"(C:\Test)" + repeat(R"(\Größe-日本語-😀-0123456789)", 20);
  Machine machine;
  machine.addFile(R"(C:\Test\Kit\marker)");
  machine.addFile(R"(\\host\share\Kit\marker)");
  machine.addFile(deep + R"(\marker)");

  // The spellings cover case, doubled, mixed and trailing separators, and device prefixes. The
  // folder Gone does not exist, so `..` has to be resolved in the text before any lookup. At the
  // root of a drive or share, `..` stays where it is.
  for (const std::string path :
       {R"(C:\Test\Kit)", R"(c:\test\KIT\)", R"(C:\\Test\\\Kit)", "C:/Test/Kit/", R"(C:\Test\.\Gone\..\Kit)",
        R"(C:\..\Test\Kit)", R"(\Test\Kit)", R"(\Test/Kit)", R"(\\?\C:\Test\Kit)", R"(\\.\C:\Test\Kit)",
        R"(\\host\share\Kit)", "//host/share/../Kit", R"(\\?\UNC\host\share\Kit)", deep.c_str()}) {
    const auto folder = Folder::open(path);
    ASSERT_THAT(folder, Gives("ok")) << path;
    // Opening alone could succeed on a wrong folder; the marker shows that it is the right one.
    EXPECT_THAT(folder->findEntry("marker"), Gives("ok")) << path;
  }
}

TEST(Contract, AbsenceIsToldApartFromOtherFailures) {
  Machine machine;
  machine.addFile(R"(C:\Test\file)");

  // A missing last part, a missing parent, a file used as a parent and a missing drive all count
  // as absence. A forbidden character or broken UTF-8 does not. For the lengths: 12 + 2 * 16,374 +
  // 3 = 32,763 units, and four more make 32,767, the most that a 16-bit count of bytes can
  // describe. One more unit is too long. The path without a drive has 32,766 units as written and
  // passes the limit only once the drive and the prefix are added.
  const std::pair<std::string, Error> cases[] = {
      {R"(C:\Test\gone)", Error::FileNotFound},
      {R"(C:\Test\gone\below)", Error::FileNotFound},
      {R"(C:\Test\file\below)", Error::FileNotFound},
      {R"(Q:\Test)", Error::FileNotFound},
      {R"(C:\Test\file)", Error::NotDir},
      {R"(C:\Test\a|b)", Error::FileSystem},
      {"C:\\Test\\\xC3", Error::FileSystem},
      // The kernel's name for a path is four units longer.
      {R"(C:\Test\gone)" + repeat(R"(\a)", 16'374) + R"(\bc)", Error::FileNotFound},
      {R"(C:\Test\gone)" + repeat(R"(\a)", 16'374) + R"(\bcd)", Error::PathTooLong},
      {R"(\Test\gone)" + repeat(R"(\a)", 16'378), Error::PathTooLong},
      {pathOfSize(100'000), Error::PathTooLong},
  };
  for (const auto& [path, error] : cases) {
    // The message is cut short because some of these paths run to tens of thousands of bytes.
    EXPECT_THAT(Folder::open(path), FailsWith(error)) << path.substr(0, 40) << ", " << path.size() << " bytes";
  }
}

TEST(Contract, AnyEntryIsPresentButOnlyAReadableFileIsRegular) {
  Machine machine;
  machine.addFile(R"(C:\Test\file)");
  machine.addFolder(R"(C:\Test\folder)");
  // This file stays open without sharing, so it can be seen but not read.
  machine.lockFile(R"(C:\Test\locked)");
  const auto folder = Folder::open(R"(C:\Test)");
  ASSERT_THAT(folder, Gives("ok"));

  // Outcomes are text, so that one column can hold both success and the name of an error. "FILE"
  // also shows that case is ignored.
  const struct {
    std::string name, entry, regular_file;
    bool existing_file;
  } cases[] = {
      {"FILE", "ok", "ok", true},
      {"folder", "ok", "FileSystem", false},
      {"locked", "ok", "FileSystem", true},
      {"gone", "FileNotFound", "FileNotFound", false},
  };
  for (const auto& [name, entry, regular_file, existing_file] : cases) {
    EXPECT_THAT(folder->findEntry(name), Gives(entry)) << name;
    EXPECT_THAT(folder->findRegularFile(name), Gives(regular_file)) << name;
    // This check takes a whole path instead of an open folder, and it accepts the locked file that
    // findRegularFile refuses.
    EXPECT_EQ(isExistingFile(widen(R"(C:\Test\)" + name).c_str()), existing_file) << name;
  }
}

TEST(Contract, AListingGivesEachEntryWithItsKind) {
  using enum FolderListing::Kind;
  // The name of 255 units is as long as a single name may be on NTFS.
  const std::map<std::string, FolderListing::Kind> entries{
      {"file", File}, {"Földer😀", Folder}, {std::string(255, 'n'), Folder}};
  Machine machine;
  for (const auto& [name, kind] : entries) {
    kind == File ? machine.addFile(R"(C:\Test\)" + name) : machine.addFolder(R"(C:\Test\)" + name);
  }

  auto listing = FolderListing::open(R"(C:\Test\)");
  ASSERT_THAT(listing, Gives("ok"));
  // A map makes the order of the listing irrelevant, while an extra entry such as `.` would still
  // break the comparison.
  std::map<std::string, FolderListing::Kind> listed;
  while (const auto entry = listing->next()) listed.emplace(entry->name, entry->kind);
  EXPECT_EQ(listed, entries);
}

// In the 32-bit view SOFTWARE\Test stands for SOFTWARE\Wow6432Node\Test. The first key is
// therefore found without naming that node, and the second, made outside it, is not.
TEST(Contract, KeysAreOpenedInThe32BitView) {
  Machine machine;
  machine.addKey(R"(SOFTWARE\Wow6432Node\Test\Narrow)");
  machine.addKey(R"(SOFTWARE\Test\Wide)");

  EXPECT_THAT(Registry::openKey(R"(Software\test\NARROW)"), Gives("ok"));
  EXPECT_THAT(Registry::openKey(R"(SOFTWARE\Test\Wide)"), FailsWith(Error::KeyNotFound));
}

TEST(Contract, ValuesAreReadOnlyAsTheirOwnType) {
  // A string ends at its first NUL, so "a\0b" gives "a". The raw bytes of type 1 are the UTF-16
  // text "ab" with no NUL at the end, and still read in full. Text that looks like a format
  // placeholder comes back untouched. A number must have both the right type and the right size:
  // eight bytes of type 4 are too long, and four bytes of type 3 are not a number at all.
  const struct {
    Value value;
    std::string as_string, as_dword;
  } cases[] = {
      {Value::string("é€😀{s}%s"), "é€😀{s}%s", "DwordNotFound"},
      {Value::string(""), "", "DwordNotFound"},
      {Value::string(std::string_view{"a\0b", 3}), "a", "DwordNotFound"},
      {{1, std::string{"a\0b\0", 4}}, "ab", "DwordNotFound"},
      {Value::string("a" + loneSurrogate), "StringNotFound", "DwordNotFound"},
      {Value::dword(0), "StringNotFound", "0"},
      {Value::dword(0xFFFF'FFFF), "StringNotFound", "4294967295"},
      {{4, "12345678"}, "StringNotFound", "DwordTooLong"},
      {{3, "1234"}, "StringNotFound", "DwordNotFound"},
  };
  Machine machine;
  machine.addKey(R"(SOFTWARE\Wow6432Node\Test)");
  const auto key = Registry::openKey(R"(SOFTWARE\Test)");
  ASSERT_THAT(key, Gives("ok"));

  // These two must precede the loop, which creates Sub. They show that a missing value and a
  // missing subkey give the same error.
  EXPECT_THAT(key->getString(machine.allocator(), "", "Näme"), FailsWith(Error::ValueNameNotFound));
  EXPECT_THAT(key->getDword("Sub", "Näme"), FailsWith(Error::ValueNameNotFound));
  for (const auto& [value, as_string, as_dword] : cases) {
    SCOPED_TRACE(testing::PrintToString(value.bytes));
    // Each round overwrites the same value, and the key opened earlier must see the change.
    machine.setValue(R"(SOFTWARE\Wow6432Node\Test\Sub)", "Näme", value);
    EXPECT_THAT(key->getString(machine.allocator(), "Sub", "Näme"), Gives(as_string));
    EXPECT_THAT(key->getDword("Sub", "Näme"), Gives(as_dword));
  }
}

TEST(Contract, AMissingHiveIsNeitherLoadedNorCreated) {
  Machine machine;
  // A folder under the hive's name must count as a missing hive too.
  machine.addFolder(R"(C:\Test\folder.bin)");

  EXPECT_THAT(Registry::loadFromPath(R"(C:\Test\folder.bin)"), FailsWith(Error::KeyNotFound));
  EXPECT_THAT(Registry::loadFromPath(R"(C:\Test\hive.bin)"), FailsWith(Error::KeyNotFound));
  // A load that creates the file it cannot find would be caught here.
  EXPECT_FALSE(machine.exists(R"(C:\Test\hive.bin)"));
}

TEST(Contract, VariablesAreFoundWithoutRegardToCase) {
  Machine machine;
  // The name has letters outside ASCII, and the value has an equals sign that must not be taken
  // for the end of the name.
  machine.setVariable("größe😀", "a=é");

  // The copy is made after the variable is set, or it would not hold it.
  const auto environment = Environment::copy(machine.allocator());
  ASSERT_THAT(environment, Gives("ok"));
  EXPECT_EQ(environment->get("GRÖßE😀"), "a=é");
  // A name that is one character shorter or longer must not match, so whole names are compared.
  EXPECT_EQ(environment->get("GRÖßE"), std::nullopt);
  EXPECT_EQ(environment->get("GRÖßE😀S"), std::nullopt);
}

}  // namespace
}  // namespace native_libc::test
