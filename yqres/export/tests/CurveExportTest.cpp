// The shared curve export: file-name rules, numbered names for names taken in one save, the written files, the copied text and the dialogs' messages.
#include "yqres/export/CurveExport.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/Mounts.h"
#include "platform/base/tests/TempDir.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "yq/signal/NSignal.h"
#include "yq/signal/UDSFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Runs the curve export on small signals built in memory and compares its report (written,
// renamed, failures, cancelled) with what lies in a temporary folder. Curve makes the signals, the
// save calls take them as one list, and Bytes reads a written file back so that line ends and
// decimals are compared exactly. The two tests of refused files share ExpectToldAsUnwritten, which
// saves one curve in both formats into the same folder. The dialog test queues its answers before
// each call that opens a window, because a modal window holds the call until it is closed.
std::string Bytes(const fs::path& file)
{
    const auto bytes = platform::ReadFileBytes(file);
    return {bytes.begin(), bytes.end()};
}
using yqres::CCurveExport;
using testing::ElementsAre;

std::shared_ptr<yq::CNSignal> Curve(int number, const std::string& fileName, std::vector<double> x, std::vector<double> y)
{
    auto curve = std::make_shared<yq::CNSignal>();
    curve->SetCurveNumber(number);
    curve->SetFileName(fileName);
    curve->SetNFP(0);
    // The index of the last sample, not the count: three values give 0 and 2. An empty y would
    // give -1.
    curve->SetNLP(static_cast<int>(y.size()) - 1);
    curve->SetXYData(x, y);
    return curve;
}

TEST(CurveExportTest, AsciiNamesDropUdsAndTurnDotsIntoUnderscores)
{
    // The ending is matched by case, so V1.UDS keeps it and only its dot changes. Each .uds is
    // dropped, not just the last one: a.uds.b.uds becomes a.b, then a_b, then a_b.txt.
    const struct {
        const char* file;
        const char* ascii;
    } cases[] = {{"t00123_005.uds", "t00123_005.txt"}, {"v00123.001", "v00123_001.txt"}, {"AVG.uds", "AVG.txt"},
                 {"V1.UDS", "V1_UDS.txt"},            {"", ".txt"},                    {"a.uds.b.uds", "a_b.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(yqres::AsciiNameWithoutDots(c.file), c.ascii);
    }
    // Slashes become underscores, so a curve's name stays a single file name inside the chosen
    // folder. A bare ".." has no slash to replace but would still mean the parent folder, hence
    // the underscore put in front.
    EXPECT_EQ(yqres::PlainFileName("../x/y.uds"), ".._x_y.uds");
    EXPECT_EQ(yqres::PlainFileName(".."), "_..");
}

TEST(CurveExportTest, SaveAsciiWritesSixDecimalsAndNumbersNamesTakenInTheSameSave)
{
    platform::test::STempDir dir{"curve-export-ascii"};
    // All three names lead to t00123_005.txt. The third differs only in the case of its T, yet it
    // counts as taken and gets _3, so the files stay apart where a file system ignores case. Its
    // own capital letter is kept.
    const yqres::CurveList curves{Curve(5, "t00123_005.uds", {0.0001, 0.0002}, {-12.5, 25000000.0}),
                                  Curve(6, "t00123_005", {0.0}, {1.0}), Curve(7, "T00123_005.uds", {0.0}, {2.0})};
    const yqres::CCurveSaveReport report = CCurveExport().SaveAscii(dir.path, curves);
    EXPECT_TRUE(report.failures.empty());
    EXPECT_THAT(report.written, ElementsAre(dir.path / "t00123_005.txt", dir.path / "t00123_005_2.txt",
                                            dir.path / "T00123_005_3.txt"));
    // Only the two curves that got a number are listed; the first kept its name.
    ASSERT_EQ(report.renamed.size(), 2u);
    EXPECT_EQ(report.renamed[0].second, "t00123_005_2.txt");
    // Values are written in fixed notation whatever their size, so 25000000 is spelled out here,
    // while the copied text shortens it to 2.5e+07.
    EXPECT_EQ(Bytes(dir.path / "t00123_005.txt"),
              "0.000100\t-12.500000\r\n0.000200\t25000000.000000\r\n");
    EXPECT_EQ(Bytes(dir.path / "t00123_005_2.txt"), "0.000000\t1.000000\r\n");
}

TEST(CurveExportTest, SaveUdsWritesFilesThatReadBackAndReportsEachFailure)
{
    platform::test::STempDir dir{"curve-export-uds"};
    auto curve = Curve(3, "v00101_003.uds", {0.0, 0.001, 0.002}, {1.0, 2.0, 3.0});
    // The curve without a name stands in the middle on purpose: its failure must not keep the one
    // after it from being written. The slash in sub/v.uds must end up in the file name, as no
    // folder sub exists.
    const yqres::CurveList curves{curve, Curve(4, "", {0.0}, {1.0}), Curve(5, "sub/v.uds", {0.0, 0.001}, {4.0, 5.0})};
    const yqres::CCurveSaveReport report = CCurveExport().SaveUds(dir.path, curves);
    EXPECT_THAT(report.written, ElementsAre(dir.path / "v00101_003.uds", dir.path / "sub_v.uds"));
    ASSERT_EQ(report.failures.size(), 1u) << "the curve without a name: " << testing::PrintToString(report.failures);
    EXPECT_THAT(report.failures[0], testing::HasSubstr("empty path"));
    // The file is checked through the UDS reader and not by its bytes, so the test holds the
    // values to a round trip and leaves the layout open.
    yq::CUDSFile read;
    read.Read((dir.path / "v00101_003.uds").string());
    yq::CNSignal back;
    back.SetFromUDSFile(read);
    EXPECT_THAT(back.GetYData(), ElementsAre(1.0, 2.0, 3.0));

    // A folder that is not there: the failure says why, naming the file.
    const fs::path uds = dir.path / "none" / "v00101_003.uds";
    // The message has three parts, one a line: what failed, the system's reason with the quoted
    // path, and the path again.
    EXPECT_THAT(CCurveExport().SaveUds(dir.path / "none", {curve}).failures,
                ElementsAre("Failure to open file for writing.\nCannot write \"" + uds.string() +
                            "\": No such file or directory\n" + uds.string()));
    // A folder that cannot be written (without write permission, or for root, who writes without it, a read-only
    // mount): every curve is a failure, nothing is left behind.
    const fs::path locked = dir.path / "locked";
    fs::create_directory(locked);
    // Declared outside the branch so that the mount lasts through the checks below and ends at the
    // reset.
    std::optional<platform::test::CTmpfs> readOnly;
    if (::geteuid() == 0) {
        // An empty string means that private mounts can be had; otherwise it is the reason shown
        // for the skip.
        if (const std::string why = platform::test::PrivateMounts(); !why.empty())
            GTEST_SKIP() << "root writes into a folder without write permission, and " << why;
        readOnly.emplace(locked, "", true);
    } else {
        // Read and execute stay allowed, since is_empty below still has to list the folder.
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    }
    const auto denied = CCurveExport().SaveAscii(locked, curves);
    // These are EXPECT checks, so a failed one still reaches the lines that give the folder back
    // its permissions.
    EXPECT_EQ(denied.failures.size(), 3u);
    EXPECT_TRUE(denied.written.empty());
    EXPECT_TRUE(fs::is_empty(locked));
    // The mount goes first: a change of permissions on a read-only mount would fail, and
    // fs::permissions throws on failure.
    readOnly.reset();
    fs::permissions(locked, fs::perms::owner_all);
}

// What a save tells of a curve it could not write, as an ASCII and as a UDS file: the file and why.
struct SUnwritten {
    const char* name;
    std::string ascii;
    std::string uds;
};

// The failures of one curve saved both ways into the folder.
void ExpectToldAsUnwritten(const fs::path& folder, const SUnwritten& c)
{
    SCOPED_TRACE(c.name);
    // The callers build their expected texts from the names v1.txt and v1.uds, so this file name
    // and theirs must change together.
    const auto curve = Curve(1, "v1.uds", {0.0, 0.001}, {1.0, 2.0});
    const yqres::CCurveSaveReport ascii = CCurveExport().SaveAscii(folder, {curve});
    EXPECT_THAT(ascii.failures, ElementsAre(c.ascii));
    EXPECT_TRUE(ascii.written.empty());
    const yqres::CCurveSaveReport uds = CCurveExport().SaveUds(folder, {curve});
    EXPECT_THAT(uds.failures, ElementsAre(c.uds));
    EXPECT_TRUE(uds.written.empty());
}

TEST(CurveExportTest, AFileThatCannotBeWrittenIsToldWithItsFileAndWhy)
{
    platform::test::STempDir dir{"curve-export-unwritten"};
    // Folders under the names of both output files let the write get as far as putting the file in
    // its place. That is why this case expects "Cannot replace" where the others expect "Cannot
    // write".
    fs::create_directories(dir.path / "taken" / "v1.txt");
    fs::create_directories(dir.path / "taken" / "v1.uds");
    // An ordinary file, used below as if it were the folder to save into.
    platform::WriteFileAtomic(dir.path / "plain", std::string_view("a file"));
    // Builds the expected ASCII and UDS messages for one folder. The ASCII text names the file in
    // its first line and the UDS text in its last, so the two need separate patterns around the
    // same reason.
    const auto told = [](const fs::path& folder, const std::string& asciiWrite, const std::string& udsWrite,
                         const std::string& why) {
        const std::string ascii = (folder / "v1.txt").string();
        const std::string uds = (folder / "v1.uds").string();
        return std::pair("Failure to open: " + ascii + "\n" + asciiWrite + " \"" + ascii + "\": " + why,
                         udsWrite + " \"" + uds + "\": " + why + "\n" + uds);
    };
    // The UDS opening line is part of udsWrite because it appears only when the file could not be
    // opened for writing; with a folder in the file's place it is absent.
    const struct {
        const char* name;
        fs::path folder;
        const char* asciiWrite;
        const char* udsWrite;
        const char* why;
    } cases[] = {
        {"a folder that is not there", dir.path / "none", "Cannot write",
         "Failure to open file for writing.\nCannot write", "No such file or directory"},
        {"a file in the folder's place", dir.path / "plain", "Cannot write",
         "Failure to open file for writing.\nCannot write", "Not a directory"},
        {"a folder in the file's place", dir.path / "taken", "Cannot replace", "Cannot replace", "Is a directory"},
    };
    for (const auto& c : cases) {
        const auto [ascii, uds] = told(c.folder, c.asciiWrite, c.udsWrite, c.why);
        ExpectToldAsUnwritten(c.folder, {c.name, ascii, uds});
    }
    // No temporary file may be left in the folder that stood in the way. The check also notices if
    // that folder was removed, as is_empty throws for a missing path.
    EXPECT_TRUE(fs::is_empty(dir.path / "taken" / "v1.txt"));
}

// A disk that takes nothing (read-only), no more bytes or no new file: root mounts each in a mount namespace of the
// test's own.
TEST(CurveExportTest, ADiskThatTakesNoFileIsToldWithTheFileAndWhy)
{
    using platform::test::CRefusingDisk;
    // As with the private mounts, a text that is not empty is the reason why these disks cannot be
    // set up here.
    if (const std::string why = platform::test::NoRefusingDisk(); !why.empty())
        GTEST_SKIP() << why;
    platform::test::STempDir dir{"curve-export-disk"};
    const fs::path disk = dir.path / "disk";
    const std::string ascii = (disk / "v1.txt").string();
    const std::string uds = (disk / "v1.uds").string();
    for (const auto& c : platform::test::kRefusingDisks) {
        // Lives for one pass of the loop, so each disk is gone before the next one is set up at
        // the same path.
        const CRefusingDisk refusing(disk, c.shape);
        const std::string why = CRefusingDisk::Cause(c.shape);
        // A full disk takes the UDS writer's temporary file, but not its bytes.
        const bool made = c.shape == CRefusingDisk::EShape::Full;
        const std::string opening = made ? "" : "Failure to open file for writing.\n";
        ExpectToldAsUnwritten(disk, {c.name, "Failure to open: " + ascii + "\nCannot write \"" + ascii + "\": " + why,
                                     opening + "Cannot write \"" + uds + "\": " + why + "\n" + uds});
        // Checked while the refusing disk is still in place, since its files could not be seen
        // afterwards.
        EXPECT_FALSE(fs::exists(ascii));
        EXPECT_FALSE(fs::exists(uds));
    }
}

TEST(CurveExportTest, CopyDataPutsEachCurveInTwoColumnsWithEmptyCellsPastItsEnd)
{
    // Three samples beside five make five rows. The shorter curve leaves its last two pairs of
    // cells empty but keeps their tabs, so the second curve stays in its columns. Numbers have six
    // significant digits: 1234567 becomes 1.23457e+06.
    const yqres::CurveList curves{Curve(3, "a", {0, 1, 2}, {0.0001, 1234567, -1}),
                                  Curve(5, "b", {0, 1, 2, 3, 4}, {10, 11, 12, 13, 25000000})};
    EXPECT_EQ(CCurveExport().CopyDataText(curves), "Curve Number: 3\t\tCurve Number: 5\t\r\n"
                                                   "0\t0.0001\t0\t10\r\n"
                                                   "1\t1.23457e+06\t1\t11\r\n"
                                                   "2\t-1\t2\t12\r\n"
                                                   "\t\t3\t13\r\n"
                                                   "\t\t4\t2.5e+07\r\n");
    EXPECT_EQ(CCurveExport().CopyDataText({curves[0]}), "Curve Number: 3\t\r\n0\t0.0001\r\n1\t1.23457e+06\r\n2\t-1\r\n");
    // Another program's rules: its own label and a name question that stops the save.
    yqres::CCurveExportRules rules;
    rules.copyLabel = [](const yq::CNSignal& c) { return "Test/Curve Number: 9/" + std::to_string(c.GetCurveNumber()); };
    int asked = 0;
    // The question changes the name in place and its result says whether to go on. The first call
    // counts to 1 and returns true, the second counts to 2 and returns false, which ends the save.
    rules.askName = [&](const yq::CNSignal&, std::string& name) {
        name = "renamed.txt";
        return ++asked < 2;
    };
    const CCurveExport other(rules);
    // The label has 22 characters and the tab is the 23rd, so the comparison stops before the line
    // end.
    EXPECT_EQ(other.CopyDataText({curves[0]}).substr(0, 23), "Test/Curve Number: 9/3\t");
    platform::test::STempDir dir{"curve-export-ask"};
    const auto report = other.SaveAscii(dir.path, curves);
    EXPECT_TRUE(report.cancelled);
    // Cancelling does not take back what was already saved: the first curve's file stays in the
    // report.
    EXPECT_THAT(report.written, ElementsAre(dir.path / "renamed.txt"));
}

TEST(CurveExportTest, NamesByPlaceAndAQuestionWhoseCancelSkipsOneCurve)
{
    const yqres::CurveList curves{Curve(3, "a", {0, 1}, {1, 2}), Curve(5, "b", {0, 1}, {3, 3}), Curve(7, "c", {0, 1}, {4, 4})};
    yqres::CCurveExportRules rules;
    // The place counts from 1 in list order and has nothing to do with the curve numbers 3, 5 and
    // 7. The dot in the name shows that a name from this rule is not put through the underscore
    // rule.
    rules.asciiNameAt = [](const yq::CNSignal&, int place) { return "v01234.00" + std::to_string(place); };
    platform::test::STempDir dir{"curve-export-place"};
    EXPECT_THAT(CCurveExport(rules).SaveAscii(dir.path, curves).written,
                ElementsAre(dir.path / "v01234.001", dir.path / "v01234.002", dir.path / "v01234.003"));
    rules.askName = [](const yq::CNSignal& curve, std::string& name) {
        name = "curve" + std::to_string(curve.GetCurveNumber());
        return curve.GetCurveNumber() != 5;
    };
    // Turns a refused question from the end of the save into the loss of one curve: curve 5 is
    // left out, curve 7 is still asked about and written, and the report does not count as
    // cancelled.
    rules.cancelSkipsCurve = true;
    const auto report = CCurveExport(rules).SaveUds(dir.path, curves);
    EXPECT_FALSE(report.cancelled);
    EXPECT_THAT(report.written, ElementsAre(dir.path / "curve3", dir.path / "curve7")) << testing::PrintToString(report.failures);
}

TEST(CurveExportTest, TheCommandsAskForTheFolderAndTellWhatWentWrong)
{
    using namespace platform::ui;
    test::Application();
    platform::test::STempDir dir{"curve-export-dialog"};
    // Both curves share a file name, so a successful save still has a renaming to tell and a
    // message box follows the folder dialog.
    const yqres::CurveList curves{Curve(1, "v1.uds", {0.0}, {1.0}), Curve(2, "v1.uds", {0.0}, {2.0})};
    CModalDriver driver;
    std::vector<std::string> messages;
    // The text is taken before the button is pressed, as the press closes the box.
    const auto answer = [&](CModalRun& box) {
        messages.push_back(box.GetText());
        box.Press(IDOK);
    };
    // Answers are used in the order they are pushed, so the one for the folder dialog has to come
    // before the one for the message box.
    driver.Push([&](CModalRun& browser) {
        auto* chooser = dynamic_cast<CFolderDialog*>(browser.GetDialog());
        // A failed ASSERT returns from this lambda only; the test function itself goes on.
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->GetDlgItemText(IDC_FOLDER_TITLE), "Select a Folder: To Save ASCII Data: X-Y Format");
        chooser->SetSelection(dir.path);
        test::SavePicture(browser.GetWindow(), "curve-export-folder");
        browser.Press(IDOK);
    });
    driver.Push(answer);
    EXPECT_TRUE(CCurveExport().SaveAsciiWithDialog(nullptr, curves));
    EXPECT_TRUE(fs::exists(dir.path / "v1_2.txt"));
    EXPECT_THAT(messages, ElementsAre("Curves with the same file name were saved under numbered names:\nv1.txt -> v1_2.txt"));

    // Cancel in the folder dialog saves nothing; a folder that is none is told.
    driver.Push([&](CModalRun& browser) { browser.Press(IDCANCEL); });
    EXPECT_FALSE(CCurveExport().SaveUdsWithDialog(nullptr, curves));
    EXPECT_FALSE(fs::exists(dir.path / "v1.uds"));
    // The answer lambda appends to this one list, so it is emptied before each new expectation.
    messages.clear();
    driver.Push(answer);
    EXPECT_FALSE(CCurveExport::CheckFolder((dir.path / "missing").string()));
    EXPECT_THAT(messages, ElementsAre("Invalid Path:\n" + (dir.path / "missing").string()));
    // A failure names its file in the program's code page, as the folder window shows the folder.
    messages.clear();
    driver.Push(answer);
    // The folder is never created, which is what makes the save fail. Its name is given in UTF-8,
    // where each accented letter takes the two bytes C3 A9; the message must show the single byte
    // E9.
    CCurveExport::ShowReport(CCurveExport().SaveAscii(dir.path / "r\xc3\xa9sum\xc3\xa9", {curves[0]}));
    const std::string shown = dir.path.string() + "/r\xe9sum\xe9/v1.txt";
    EXPECT_THAT(messages, ElementsAre("Failure to open: " + shown + "\nCannot write \"" + shown +
                                      "\": No such file or directory"));
    // Catches windows that opened without an answer queued for them, such as a second message box.
    EXPECT_TRUE(driver.GetUnexpectedRuns().empty());

    ASSERT_TRUE(CCurveExport().CopyData(nullptr, {curves[0]}));
    EXPECT_EQ(GetClipboardText(), "Curve Number: 1\t\r\n0\t1\r\n");
}

} // namespace
