// The Sivantek program run as a calling program runs it: its argument list, a working folder with a tool-made file, a scripted user; the answer on standard output and the exit status.
#include "CONVERSION/Sivantek/tests/SivantekFixture.h"

#include "platform/base/FileIO.h"
#include "platform/base/Process.h"
#include "platform/base/tests/TempDir.h"
#include "platform/ui/testing/InstalledProgram.h"
#include "platform/ui/testing/UiTest.h"
#include "platform/ui/testing/VirtualDisplay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

struct SRun {
    int status{-1};
    std::vector<std::string> lines; // standard output and error
};

class SivantekProgramTest : public testing::Test {
protected:
    SRun Run(const std::vector<std::string>& args, const std::string& script)
    {
        const platform::CProgramResult r = platform::ui::test::RunScriptedProgram(
            "Sivantek", m_dir, m_dir / "script.txt", script, std::chrono::seconds(20), args);
        SRun run{r.m_exitStatus, {}};
        std::string line;
        for (const char c : r.m_output) {
            if (c == '\n') {
                run.lines.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        return run;
    }

    // Sivantek started on the display on the edge-case tables, listing BIODB's units: its one window once it shows;
    // nothing when it does not come.
    std::optional<platform::ui::test::SManagedWindow> StartOn(const platform::ui::test::CVirtualDisplay& display,
                                                              std::optional<platform::ui::test::CChildProcess>& run)
    {
        yq::tools::WriteSqliteCodeDatabase(m_dir / "zcodes.mdb", sivantek::test::EdgeCaseTables());
        display.StartProgram(run, {platform::ui::test::InstalledProgramPath("Sivantek").string(), "BIODB|UNITS"}, m_dir, "");
        const std::vector<platform::ui::test::SManagedWindow> windows =
            display.SettledWindows([](const std::vector<platform::ui::test::SManagedWindow>& now) {
                return now.size() == 1 && now.front().shown && now.front().title == "UNITS Search";
            });
        if (windows.size() != 1)
            return std::nullopt;
        return windows.front();
    }

    platform::test::STempDir m_temporary{"sivantek-program"};
    const fs::path& m_dir{m_temporary.path};
};

TEST_F(SivantekProgramTest, AnswersOnStandardOutputWithItsStatus)
{
    for (const bool jet : {false, true}) {
        SCOPED_TRACE(jet ? "Jet 4 file" : "SQLite file");
        if (jet)
            yq::tools::WriteJetCodeDatabase(m_dir / "zcodes.mdb", sivantek::test::EdgeCaseTables());
        else
            yq::tools::WriteSqliteCodeDatabase(m_dir / "zcodes.mdb", sivantek::test::EdgeCaseTables());
        // Three message boxes for the null values, then the dialog.
        const std::string nulls = "message 1\nmessage 1\nmessage 1\n";
        SRun ok = Run({"VEHDB|MAKE"}, nulls + "dialog 102\nset 1000 ab\npress 1\n");
        EXPECT_EQ(ok.status, 0);
        EXPECT_THAT(ok.lines, Contains("AB2|Beta"));
        SRun model = Run({"VEHDB|MODEL|MAKE|07"}, "message 1\ndialog 102\nset 1000 07\npress 1\n");
        EXPECT_EQ(model.status, 0);
        EXPECT_THAT(model.lines, Contains("0701|ESCORT"));
        SRun clear = Run({"VEHDB|MAKE"}, nulls + "dialog 102\npress 3\n");
        EXPECT_EQ(clear.status, 0);
        EXPECT_THAT(clear.lines, Contains(""));
        SRun cancel = Run({"VEHDB|MAKE"}, nulls + "dialog 102\nset 1000 ab\n"); // Escape
        EXPECT_EQ(cancel.status, 1);
        EXPECT_THAT(cancel.lines, Not(Contains("AB2|Beta")));
        SRun none = Run({"/x"}, "dialog 102\npress 1\n");
        EXPECT_EQ(none.status, 1);
        SRun text = Run({"BIODB|UNITS"}, "dialog 102\nset 1000 pg\npress 1\n");
        EXPECT_EQ(text.status, 0);
        EXPECT_THAT(text.lines, Contains("PG|Pelvic G\x92s")); // Windows-1252, as the clipboard has it
    }
}

// The tool writes the code database into the working folder as a user would,
// in either form, and the program lists every sample code table without a
// message box (every sample row has a comment) and answers from it.
TEST_F(SivantekProgramTest, AnswersFromTheToolsFilesWithoutAMessage)
{
    const char* bin = std::getenv("YQ_BIN_DIR");
    for (const char* form : {"--jet", ""}) {
        SCOPED_TRACE(*form != '\0' ? "Jet 4 file" : "SQLite file");
        // The tool adds a file that is not there yet; the form before goes first.
        fs::remove(m_dir / "zcodes.mdb");
        std::vector<std::string> args{"--out", (m_dir / "zcodes.mdb").string(), "--sample"};
        if (*form != '\0')
            args.emplace_back(form);
        const platform::CProgramResult made = platform::RunProgram(
            fs::path(bin != nullptr ? bin : ".") / "MakeCodeDatabase", args, std::chrono::seconds(20));
        ASSERT_EQ(made.m_exitStatus, 0) << made.m_output;
        const struct {
            const char* parameter;
            const char* search;
            const char* answer;
        } picks[] = {{"VEHDB|MAKE", "07", "07|FORD"},
                     {"VEHDB|MODEL|MAKE|07", "0702", "0702|TAURUS"},
                     {"VEHDB|BODY", "pu", "PU|PICKUP TRUCK"},
                     {"BIODB|UNITS", "nwt", "NWT|NEWTONS"}};
        for (const auto& pick : picks) {
            SCOPED_TRACE(pick.parameter);
            SRun run = Run({pick.parameter}, std::string("dialog 102\nset 1000 ") + pick.search + "\npress 1\n");
            EXPECT_EQ(run.status, 0);
            EXPECT_THAT(run.lines, Contains(pick.answer));
        }
    }
}

TEST_F(SivantekProgramTest, NoOrDamagedDatabaseEndsTheProgram)
{
    // Not found: one box; damaged: the reader's text, then "zcodes connection fails.".
    EXPECT_EQ(Run({"VEHDB|MAKE"}, "message 1\n").status, 1);
    platform::WriteFileAtomic(m_dir / "zcodes.mdb", std::string("SQLite format 3\0garbage", 23) + std::string(2000, 'x'));
    EXPECT_EQ(Run({"VEHDB|MAKE"}, "message 1\nmessage 1\n").status, 1);
    platform::WriteFileAtomic(m_dir / "zcodes.mdb", std::string("no database at all"));
    EXPECT_EQ(Run({"VEHDB|MAKE"}, "message 1\nmessage 1\n").status, 1);
    // The tool's sample cut in half at a page boundary: its catalogue's rows are missing, so the file is damaged;
    // the user reads that text with the file's path (the script leaves both boxes to be closed, which writes
    // them out), and libmdb never reads past the end of the file.
    yq::tools::WriteJetCodeDatabase(m_dir / "zcodes.mdb", yq::tools::SampleCodeTables());
    const std::string sample = platform::ReadFileText(m_dir / "zcodes.mdb");
    platform::WriteFileAtomic(m_dir / "zcodes.mdb", sample.substr(0, sample.size() / 2 / 4096 * 4096));
    const SRun cut = Run({"VEHDB|MAKE"}, "");
    EXPECT_EQ(cut.status, 1);
    EXPECT_THAT(cut.lines, Contains(HasSubstr("message box \"Sivantek\": The Jet database file " +
                                              (m_dir / "zcodes.mdb").string() + " is damaged: ")));
    EXPECT_THAT(cut.lines, Not(Contains(HasSubstr("beyond EOF"))));
}

// The SQLite file's own messages reach the user after the file's name: one that is no database at the start, a
// code table without its code column at the listing.
TEST_F(SivantekProgramTest, TheDatabasesMessagesNameItsFile)
{
    const std::string file = (m_dir / "zcodes.mdb").string();
    platform::WriteFileAtomic(m_dir / "zcodes.mdb", std::string("SQLite format 3\0", 16) + std::string(4000, 'x'));
    const SRun damaged = Run({"VEHDB|MAKE"}, "");
    EXPECT_EQ(damaged.status, 1);
    EXPECT_THAT(damaged.lines,
                Contains(HasSubstr("message box \"Sivantek\": The code database " + file + ": file is not a database")));
    yq::tools::WriteSqliteCodeDatabase(m_dir / "zcodes.mdb", {{"MAKE", {"CODE", "REFERENCE"}, {{"05", "VEHDB"}}}});
    // The script leaves the box and the dialog to be closed, which writes them out.
    const SRun told = Run({"VEHDB|MAKE"}, "");
    EXPECT_THAT(told.lines,
                Contains(HasSubstr("message box \"Sivantek\": The code database " + file + ": no such column: MAKE")));
}

// Under a window manager Sivantek's window is a window of its own: where the user puts it, also partly past the
// screen's edge, it stays when a task bar unmaps it and maps it again.
TEST_F(SivantekProgramTest, TheWindowStaysWhereTheUserPutsIt)
{
    using platform::ui::test::CVirtualDisplay;
    using platform::ui::test::SManagedWindow;
    using platform::ui::test::SScreenRect;
    if (const std::string why = CVirtualDisplay::Unavailable(); !why.empty())
        GTEST_SKIP() << why;
    const CVirtualDisplay display(1366, 768);
    std::optional<platform::ui::test::CChildProcess> run;
    const std::optional<SManagedWindow> window = StartOn(display, run);
    ASSERT_TRUE(window.has_value()) << "Sivantek's window did not come";
    const SScreenRect area = display.WorkArea();
    for (const SScreenRect placed : {SScreenRect{area.x + area.width - 300, 200, window->frame.width, window->frame.height},
                                     SScreenRect{300, 200, window->frame.width, window->frame.height}}) {
        SCOPED_TRACE(testing::PrintToString(placed));
        const std::optional<SManagedWindow> moved = display.MovedByTheUser(*window, placed);
        ASSERT_TRUE(moved.has_value());
        ASSERT_EQ(moved->frame, placed) << "the window manager did not move the window";
        const std::optional<SManagedWindow> mapped = display.UnmappedAndMappedAgain(*moved);
        ASSERT_TRUE(mapped.has_value()) << "the window was not unmapped and mapped again";
        EXPECT_EQ(mapped->frame, placed);
    }
    display.SavePicture(platform::ui::test::PictureFolder() / "Sivantek-screen.png");
}

// Under a window manager Sivantek's window stays above the others and modal, also when a task bar unmaps it and maps
// it again (after the window manager has let go of it, or at once); having neither a minimise nor a maximise box, it
// stands as it stood when the window manager minimises or maximises it all the same.
TEST_F(SivantekProgramTest, TheWindowStaysOnTopAndModalAndIsNeitherMinimisedNorMaximised)
{
    using platform::ui::test::CVirtualDisplay;
    using platform::ui::test::SManagedWindow;
    if (const std::string why = CVirtualDisplay::Unavailable(); !why.empty())
        GTEST_SKIP() << why;
    const CVirtualDisplay display(1366, 768);
    std::optional<platform::ui::test::CChildProcess> run;
    std::optional<SManagedWindow> window = StartOn(display, run);
    ASSERT_TRUE(window.has_value()) << "Sivantek's window did not come";
    const auto onTopAndModal = [](const SManagedWindow& w) { return w.shown && w.above && w.modal; };
    EXPECT_TRUE(onTopAndModal(*window)) << "as it opens";
    for (const bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce ? "unmapped and mapped at once" : "unmapped and mapped again");
        ASSERT_TRUE(display.UnmappedAndMappedAgain(*window, atOnce).has_value()) << "the window did not come back";
        window = display.SettledWindow(window->id, onTopAndModal);
        ASSERT_TRUE(window.has_value());
        EXPECT_TRUE(window->above);
        EXPECT_TRUE(window->modal);
    }
    const SManagedWindow stood = *window;
    for (const char* command : {"minimise", "maximise"}) {
        SCOPED_TRACE(command);
        display.Command(window->id, {command});
        // The window manager's change, then the window's own way back.
        display.SettledWindow(window->id, [](const SManagedWindow& w) { return !w.shown || w.maximised; });
        window = display.SettledWindow(window->id, [&](const SManagedWindow& w) { return onTopAndModal(w) && !w.maximised; });
        ASSERT_TRUE(window.has_value());
        EXPECT_TRUE(onTopAndModal(*window));
        EXPECT_FALSE(window->maximised);
        EXPECT_EQ(window->frame, stood.frame);
    }
    display.SavePicture(platform::ui::test::PictureFolder() / "Sivantek-own-window.png");
}

} // namespace
