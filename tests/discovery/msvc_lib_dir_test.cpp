/*
 * Checks the search for the folder of `vcruntime.lib` on simulated machines. Three routes are
 * tried in order: the private registry of Visual Studio, the VS140COMNTOOLS variable, then the Vs7
 * registry value. The first to yield a folder settles the search, and the library is looked for
 * there alone. Tests of `findViaVs7Key` see the folder before that check, those of `find` after
 * it.
 */
#include "discovery/msvc_lib_dir.h"

#include "checks/expected_text.h"
#include "checks/matchers.h"
#include "machines/simulated_machine.h"

namespace native_libc::test {
namespace {

using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

const std::string byVs7Key = R"(C:\VS14\VC\lib\amd64)";

TEST(MsvcLibDir, TheFirstRouteThatYieldsAFolderDecidesEvenWithoutTheLibrary) {
  SimulatedMachine machine;
  machine.installVisualStudio2015();
  EXPECT_THAT(MsvcLibDir::find(machine.allocator()), Gives(byVs7Key));

  // The lower-case name must match too. The variable now yields a folder without the library, and
  // the search fails although the Vs7 value still leads to a good one.
  machine.setVariable("vs140comntools", R"(C:\Other\Common7\Tools\)");
  EXPECT_THAT(MsvcLibDir::find(machine.allocator()), FailsWith(Error::MsvcLibDirNotFound));
  machine.addFile(R"(C:\Other\VC\lib\amd64\vcruntime.lib)");
  EXPECT_THAT(MsvcLibDir::find(machine.allocator()), Gives(R"(C:\Other\VC\lib\amd64)"));

  machine.installVisualStudio2022();
  EXPECT_THAT(MsvcLibDir::find(machine.allocator()), Gives(R"(C:\VS17\MSVC\Lib\x64)"));
  // The variable still leads to a folder with the library, but the private registry has already
  // decided.
  machine.remove(R"(C:\VS17\MSVC\lib\x64\vcruntime.lib)");
  EXPECT_THAT(MsvcLibDir::find(machine.allocator()), FailsWith(Error::MsvcLibDirNotFound));
}

TEST(MsvcLibDir, TheVariableIsTracedAndThenCutBlindlyOrPassedOver) {
  // One trailing backslash goes first, then 14 bytes, whatever they say: `D:\3456789012345` has 16
  // bytes and keeps `D:`. A trailing slash is not dropped, so `D:/VS/Common7/Tools/` keeps
  // `D:/VS/`. `\12345678901234` has 15 bytes and is passed over, while one more backslash at its
  // end makes it long enough.
  const std::pair<std::string, std::string> cases[] = {
      {R"(D:\VS\Common7\Tools)", R"(D:\VS\VC\lib\amd64)"},
      {"D:/VS/Common7/Tools/", R"(D:/VS/\VC\lib\amd64)"},
      {R"(D:\3456789012345)", R"(D:\VC\lib\amd64)"},
      {R"(\12345678901234\)", R"(\\VC\lib\amd64)"},
      {pathOfSize(200'014), pathOfSize(200'000) + R"(\VC\lib\amd64)"},
      {R"(D:\345678901234\)", byVs7Key},
      {R"(\12345678901234)", byVs7Key},
      {R"(D:VS\Common7\Tools\)", byVs7Key},
      {R"(D:\Common7\Tools\)", R"(D:\VC\lib\amd64)"},
      {R"(D:Common7\Tools\\)", byVs7Key},
      {"", byVs7Key},
  };
  for (const auto& [value, folder] : cases) {
    SimulatedMachine machine;
    machine.installVisualStudio2015();
    machine.setVariable("VS140COMNTOOLS", value);

    EXPECT_THAT(MsvcLibDir::findViaVs7Key(machine.allocator()), Gives(folder)) << value.substr(0, 40);
    // The value is traced before it is judged, so the line is expected even for values that are
    // passed over, the empty one included.
    EXPECT_THAT(machine.errors(),
                StartsWith(traceLines("MsvcLibDir.findViaVs7Key.base_path.try_env", {"VS140COMNTOOLS = " + value})));
  }
}

TEST(MsvcLibDir, ALoneSurrogateAnywhereInTheEnvironmentHidesTheVariable) {
  SimulatedMachine machine;
  machine.installVisualStudio2015();
  machine.setVariable("VS140COMNTOOLS", R"(D:\VS\Common7\Tools\)");
  // This variable alone makes the lookup fail: VS140COMNTOOLS is valid, yet it is neither used nor
  // traced.
  machine.setVariable("UNRELATED", loneSurrogate);

  EXPECT_THAT(MsvcLibDir::findViaVs7Key(machine.allocator()), Gives(byVs7Key));
  EXPECT_THAT(machine.errors(), testing::Not(testing::HasSubstr("try_env")));
}

TEST(MsvcLibDir, ACutThroughACharacterIsTracedAsItIsAndOpensNothing) {
  SimulatedMachine machine;
  // In UTF-8 "é" is the two bytes C3 A9, so the value has 18 bytes, and cutting 14 leaves `C:\`
  // and a lone C3.
  machine.setVariable("VS140COMNTOOLS", R"(C:\éCommon7\Tools)");

  EXPECT_THAT(MsvcLibDir::find(machine.allocator()), FailsWith(Error::MsvcLibDirNotFound));
  EXPECT_THAT(machine.errors(), EndsWith("warning(MsvcLibDir.find): full_path = C:\\\xC3\\VC\\lib\\amd64\n"));
  EXPECT_THAT(machine.calls(Call::LookUpInFolder), IsEmpty());
}

TEST(MsvcLibDir, TheVs7ValueIsARootFolder) {
  // The route appends 13 bytes to the value. At 98,302 bytes it still succeeds, and the search
  // then fails with `PathTooLong`, which is not turned into `MsvcLibDirNotFound`. One byte more
  // and the route itself refuses the value.
  const struct {
    Value value;
    std::string of_route, of_search;
  } cases[] = {
      {Value::string(R"(C:\)"), R"(C:\\VC\lib\amd64)", R"(C:\\VC\lib\amd64)"},
      {Value::string(pathOfSize(98'302)), pathOfSize(98'302) + R"(\VC\lib\amd64)", "PathTooLong"},
      {Value::string(pathOfSize(98'303)), "PathNotFound", "MsvcLibDirNotFound"},
      {Value::dword(14), "PathNotFound", "MsvcLibDirNotFound"},
  };
  for (const auto& [value, of_route, of_search] : cases) {
    SimulatedMachine machine;
    machine.addFile(R"(C:\VC\lib\amd64\vcruntime.lib)");
    machine.setValue(vs7Key, "14.0", value);
    EXPECT_THAT(MsvcLibDir::findViaVs7Key(machine.allocator()), Gives(of_route));
    EXPECT_THAT(MsvcLibDir::find(machine.allocator()), Gives(of_search));
  }
}

TEST(MsvcLibDir, TheLibraryMustBeAFileOrALinkToOne) {
  const std::string library = byVs7Key + R"(\vcruntime.lib)";
  SimulatedMachine machine;
  machine.installVisualStudio2015();

  machine.addFolder(library);
  EXPECT_THAT(MsvcLibDir::find(machine.allocator()), FailsWith(Error::MsvcLibDirNotFound));
  // The link has no target until the file is added below, which shows that the check follows
  // links.
  machine.addLink(library, R"(C:\Elsewhere\real.lib)", SimulatedMachine::LinkKind::ToFile);
  EXPECT_THAT(MsvcLibDir::find(machine.allocator()), FailsWith(Error::MsvcLibDirNotFound));
  machine.addFile(R"(C:\Elsewhere\real.lib)");
  EXPECT_THAT(MsvcLibDir::find(machine.allocator()), Gives(byVs7Key));
}

}  // namespace
}  // namespace native_libc::test
