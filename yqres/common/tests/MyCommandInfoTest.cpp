// The criteria programs' command line: the switch table, the critical value, list files and entries.
#include "yqres/common/MyCommandInfo.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "yqres/files/ListFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

namespace {

using testing::ElementsAre;
using yqres::CMyCommandInfo;

// The arguments as the framework hands them on: "-X" and "/X" as the switch X,
// a path such as "/data/test.uds" as it is.
CMyCommandInfo Parse(std::initializer_list<std::string> arguments)
{
    CMyCommandInfo info;
    std::size_t i = 0;
    for (const std::string& a : arguments) {
        // A leading slash makes a switch only when no other slash follows: "/CFC180" becomes the
        // switch CFC180, while "/data/uds/V00101_001.UDS" stays a path. A path of one level such
        // as "/tmp" would count as a switch here, so tests need deeper ones.
        const bool flag = !a.empty() && (a[0] == '-' || (a[0] == '/' && a.find('/', 1) == std::string::npos));
        // The third argument tells whether this is the last one; i is raised before the
        // comparison, so a single argument is the last at 1 == 1.
        info.ParseParam(flag ? a.substr(1) : a, flag, ++i == arguments.size());
    }
    return info;
}

TEST(MyCommandInfoTest, DefaultsAndTheSwitchTable)
{
    const CMyCommandInfo none = Parse({});
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_TRUE(none.m_bSaeFiltering && none.m_bComponents && none.m_bLeftSide);
    EXPECT_FALSE(none.m_bListFileExpected || none.m_bOSwitch);
    EXPECT_EQ(none.m_window, 36.0f);
    EXPECT_EQ(none.m_mode, 0);
    EXPECT_EQ(none.m_filterClass, 1000);
    EXPECT_EQ(none.m_vNumber, 10);
    EXPECT_EQ(none.m_criticalValue, 0.0);
    EXPECT_EQ(none.m_nShellCommand, platform::ui::CCommandLineInfo::FileNew);

    // The values after the arguments are the whole expected state, so a row also shows what a
    // switch must leave alone. The later of two switches wins: CFC1K puts 1000 in place of 180,
    // and leftside undoes RIGHTSIDE. CFC100 and RES are not known and leave the defaults standing,
    // though RES begins like RESULTANT. Small letters work as capitals do.
    const struct {
        std::initializer_list<std::string> args;
        int filterClass, mode, vNumber;
        float window;
        bool components, sae, leftSide;
    } cases[] = {
        {{"/CFC180"}, 180, 0, 10, 36, true, true, true},
        {{"/cfc180"}, 180, 0, 10, 36, true, true, true},
        {{"-CFC180"}, 180, 0, 10, 36, true, true, true},
        {{"/CFC60"}, 60, 0, 10, 36, true, true, true},
        {{"/CFC600"}, 600, 0, 10, 36, true, true, true},
        {{"/CFC180", "/CFC1K"}, 1000, 0, 10, 36, true, true, true},
        {{"/CFC100"}, 1000, 0, 10, 36, true, true, true},
        {{"/XYZ"}, 1000, 2, 10, 36, true, true, true},
        {{"/XYZ", "/RESULTANT"}, 1000, 2, 10, 36, false, true, true},
        {{"/3D", "/NOSAE", "/NOWIN"}, 1000, 1, 10, 0, true, false, true},
        {{"/SFC", "/WIN15", "/V7", "/RIGHTSIDE"}, 1000, 3, 7, 15, true, true, false},
        {{"/RIGHTSIDE", "/leftside", "/v6", "/RES"}, 1000, 0, 6, 36, true, true, true},
    };
    for (const auto& c : cases) {
        // Only the first argument names the row in a failure, so each row needs at least one.
        SCOPED_TRACE(*c.args.begin());
        const CMyCommandInfo info = Parse(c.args);
        EXPECT_EQ(info.m_filterClass, c.filterClass);
        EXPECT_EQ(info.m_mode, c.mode);
        EXPECT_EQ(info.m_vNumber, c.vNumber);
        EXPECT_EQ(info.m_window, c.window);
        EXPECT_EQ(info.m_bComponents, c.components);
        EXPECT_EQ(info.m_bSaeFiltering, c.sae);
        EXPECT_EQ(info.m_bLeftSide, c.leftSide);
        EXPECT_TRUE(info.IsEmpty()) << "switches are no entries";
    }
    // What follows "A_" is taken as the name.
    EXPECT_EQ(Parse({"/A_HIC"}).m_criterionName, "HIC");
    EXPECT_TRUE(Parse({"/OUT"}).m_bOSwitch);
    EXPECT_TRUE(Parse({"/o"}).m_bOSwitch);
}

TEST(MyCommandInfoTest, CriticalValueAndEntries)
{
    // The number has to be in the same argument, directly or after a space. Given separately,
    // "35.5" leaves the value at 0.0 and becomes an entry, as the check after the loop shows. Text
    // that is no number gives 0.0 too.
    const struct {
        std::initializer_list<std::string> args;
        double value;
    } cases[] = {{{"/CRITICAL_VALUE35.5"}, 35.5}, {{"/critical_value 12"}, 12.0}, {{"/CRITICAL_VALUEabc"}, 0.0},
                 {{"/CRITICAL_VALUE", "35.5"}, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.args.begin());
        EXPECT_EQ(Parse(c.args).m_criticalValue, c.value);
    }
    EXPECT_THAT(Parse({"/CRITICAL_VALUE", "35.5"}).GetEntries(), ElementsAre("35.5"));

    // Channel files and switches as the criteria pass them; the paths stay unchanged.
    const CMyCommandInfo info = Parse({"/data/uds/V00101_001.UDS", "/CFC180", "C:\\UDS\\V00101_002.UDS"});
    EXPECT_FALSE(info.IsEmpty());
    EXPECT_EQ(info.m_filterClass, 180);
    EXPECT_THAT(info.GetEntries(), ElementsAre("/data/uds/V00101_001.UDS", "C:\\UDS\\V00101_002.UDS"));
}

TEST(MyCommandInfoTest, ListFiles)
{
    platform::test::STempDir dir;
    const auto list = dir.path / "tests.txt";
    // Covers three line endings at once: CR LF, an empty line that adds no entry, and a last line
    // without an end.
    platform::WriteFileAtomic(list, std::string_view("101\r\n102\n\n103"));
    const CMyCommandInfo info = Parse({"/L", list.string(), "201"});
    // The switch uses up just one argument, the list's path, which does not itself become an
    // entry; 201 follows as an ordinary one.
    EXPECT_THAT(info.GetEntries(), ElementsAre("101", "102", "103", "201"));
    EXPECT_FALSE(info.m_bListFileExpected);

    // A list file that does not exist adds nothing; the expectation is used up all the same.
    const CMyCommandInfo missing = Parse({"/l", (dir.path / "none.txt").string()});
    EXPECT_TRUE(missing.IsEmpty());
    EXPECT_FALSE(missing.m_bListFileExpected);
    CMyCommandInfo direct;
    // The return value tells whether the file was read, which Parse does not show.
    EXPECT_FALSE(direct.ReadListFile(dir.path / "none.txt"));
    EXPECT_TRUE(direct.ReadListFile(list));
    EXPECT_EQ(direct.GetEntries().size(), 3u);
    // "/L" last: the list file is still expected.
    EXPECT_TRUE(Parse({"/L"}).m_bListFileExpected);
}

TEST(MyCommandInfoTest, AListFileTooLargeIsRefusedWithAMessageNamingIt)
{
    // The refusal opens a message box, so this test needs the application, unlike the others here.
    platform::ui::test::Application();
    platform::ui::CModalDriver driver;
    platform::test::STempDir dir;
    // A sparse file: its size is refused before anything of it is read.
    const auto list = dir.path / "huge.txt";
    platform::WriteFileAtomic(list, std::string_view("101\n"));
    std::filesystem::resize_file(list, yqres::kMaxListFileBytes + 1);
    std::string box;
    // Has to wait in the driver before Parse is called, since the box opens and closes within that
    // call.
    driver.Push([&](platform::ui::CModalRun& run) {
        box = run.GetText();
        platform::ui::test::SavePicture(run.GetWindow(), "MyCommandInfo-ListFileTooLarge");
        run.Press(platform::ui::IDOK);
    });
    const CMyCommandInfo info = Parse({"/L", list.string(), "201"});
    EXPECT_THAT(info.GetEntries(), ElementsAre("201"));
    EXPECT_FALSE(info.m_bListFileExpected);
    EXPECT_EQ(box, "The list file \"" + list.string() + "\" is larger than 16777216 bytes; it is not read.");
    // Nothing pending means that the box did appear and used up its lambda.
    EXPECT_EQ(driver.GetPendingCount(), 0u);
    // A list file that is not there still tells nothing.
    CMyCommandInfo direct;
    EXPECT_FALSE(direct.ReadListFile(dir.path / "none.txt"));
    // A box without a lambda waiting would be recorded here, so an empty list shows that the
    // missing file opened none.
    EXPECT_TRUE(driver.GetUnexpectedRuns().empty());
}

} // namespace
