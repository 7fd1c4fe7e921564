// Folder dialogs: the folder levels made by the temporary-folder dialog, the spawn path in the profile, and the browser on its first folder.
#include "yqres/common/BrowseForFolder.h"
#include "yqres/common/Resource.h"
#include "yqres/common/SpawnPath.h"
#include "yqres/common/TempDir.h"

#include "platform/base/Process.h"
#include "platform/base/tests/TempDir.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <stdio.h>
#include <string>
#include <thread>

namespace {

using namespace platform::ui;
namespace fs = std::filesystem;

class FolderDialogsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("XDG_CONFIG_HOME", (m_home.path / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (m_home.path / "etc").c_str(), 1);
        test::Application();
        fs::create_directories(m_home.path / "c" / "Temp");
        fs::create_directories(m_home.path / "j");
        m_drives.SetFolder('C', m_home.path / "c");
    }
    void MapDrives()
    {
        Profile().WriteProfileString("Drives", "C", (m_home.path / "c").string());
        Profile().WriteProfileString("Drives", "J", (m_home.path / "j").string());
    }
    static platform::CProfile& Profile() { return test::Application().GetProfile(); }

    platform::test::STempDir m_home{"yqres-common"};
    platform::CDriveMap m_drives;
    CModalDriver m_driver;
};

TEST_F(FolderDialogsTest, TemporaryFolderLevelsAreCreatedBelowADriveOrTheRoot)
{
    using Parts = std::vector<std::string>;
    EXPECT_EQ(TempDir::SplitPath("D:\\data\\tmp"), (Parts{"D:", "data", "tmp"}));
    EXPECT_EQ(TempDir::SplitPath("D:\\data\\\\tmp\\"), (Parts{"D:", "data", "", "tmp"}));
    EXPECT_EQ(TempDir::SplitPath(""), (Parts{""}));
    EXPECT_EQ(TempDir::SplitPath("C:\\"), (Parts{"C:"}));

    std::ofstream(m_home.path / "c" / "Temp" / "file") << "x";
    const std::string abs = (m_home.path / "abs" / "x").string();
    const struct {
        std::string folder;
        int result;
    } cases[] = {
        {"C:\\Temp\\a\\b", 0},     {"C:\\Temp\\a\\b", 1},    {"c:/Temp/a/b", 1},      {"C:\\Temp", 1},
        {"C:\\", -1},              {"C:", -1},               {"\\\\server\\share", -1}, {"tmp", -1},
        {"Q:\\tmp", -1},           {"C:\\Temp\\..\\..\\x", -1}, {"C:\\Temp\\file\\x", -1}, {abs, 0},
        {"/", -1},                 {"", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(TempDir::CreatePath(c.folder, m_drives), c.result);
    }
    EXPECT_TRUE(fs::is_directory(m_home.path / "c" / "Temp" / "a" / "b"));
    EXPECT_TRUE(fs::is_directory(m_home.path / "abs" / "x"));

    // A link in the drive's folder that leads out of it makes no folder there, and is no folder to write in.
    fs::create_directories(m_home.path / "outside");
    fs::create_symlink(m_home.path / "outside", m_home.path / "c" / "Temp" / "out");
    EXPECT_EQ(TempDir::CreatePath("C:\\Temp\\out\\x", m_drives), -1);
    EXPECT_FALSE(fs::exists(m_home.path / "outside" / "x"));
    EXPECT_FALSE(TempDir::IsWritable("C:\\Temp\\out", m_drives));
}

TEST_F(FolderDialogsTest, TheWritabilityProbeLeavesExistingFilesAlone)
{
    const fs::path temp = m_home.path / "c" / "Temp";
    std::ofstream(temp / "xxx") << "keep";
    EXPECT_TRUE(TempDir::IsWritable("C:\\Temp", m_drives));
    EXPECT_TRUE(TempDir::IsWritable(temp.string(), m_drives));
    std::ifstream kept(temp / "xxx");
    std::string text;
    kept >> text;
    EXPECT_EQ(text, "keep");
    EXPECT_EQ(std::distance(fs::directory_iterator(temp), fs::directory_iterator()), 1) << "the probe is gone";
    EXPECT_FALSE(TempDir::IsWritable("/proc/sys", m_drives));
    EXPECT_FALSE(TempDir::IsWritable("C:\\missing", m_drives));
}

TEST_F(FolderDialogsTest, ALinkSwappedInForALevelOnADriveMakesNothingOutsideIt)
{
    // The folder sub and a link beside it to a folder outside the drive change places all the time; the levels made
    // in sub and the writability probe made there go into sub, wherever it lies, or nowhere: never outside.
    const fs::path temp = m_home.path / "c" / "Temp";
    const fs::path outside = m_home.path / "outside";
    fs::create_directories(temp / "sub");
    fs::create_directories(outside);
    fs::create_symlink(outside, temp / "swap");
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        while (!stop)
            ::renameat2(AT_FDCWD, (temp / "sub").c_str(), AT_FDCWD, (temp / "swap").c_str(), RENAME_EXCHANGE);
    });
    int made = 0;
    int written = 0;
    for (int i = 0; i < 500 && fs::is_empty(outside); ++i) {
        // A drive map of its own each time, so that every level is looked up anew.
        platform::CDriveMap drives;
        drives.SetFolder('C', m_home.path / "c");
        made += TempDir::CreatePath("C:\\Temp\\sub\\x" + std::to_string(i) + "\\y", drives) == 0 ? 1 : 0;
        written += TempDir::IsWritable("C:\\Temp\\sub", drives) ? 1 : 0;
    }
    stop = true;
    swapper.join();
    std::string found;
    for (const fs::directory_entry& entry : fs::directory_iterator(outside))
        found += entry.path().filename().string() + " ";
    EXPECT_EQ(found, "");
    EXPECT_GT(made, 0);
    EXPECT_GT(written, 0);
}

TEST_F(FolderDialogsTest, TemporaryFolderDialogAsksUntilAWritableFolder)
{
    MapDrives();
    TempDir dlg;
    dlg.SetFolder("C:\\Temp");
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Set a read & write able directory");
        EXPECT_EQ(dlg.GetDlgItemText(yqres::IDC_TEMP_DIR), "") << "the preset folder is not shown";
        EXPECT_EQ(dlg.GetDlgItemText(yqres::IDC_TEMP_DIR_LABEL), "Temp Dir for data processing:");
        const struct {
            const char* folder;
            const char* label;
        } refused[] = {
            {"\\\\server\\share", "Dir inexists, enter again"},
            {"C:\\", "Dir inexists, enter again"},
            {"temp", "Dir inexists, enter again"},
            {"/proc/sys", "Dir exists, but not write able, enter again"},
        };
        for (const auto& r : refused) {
            SCOPED_TRACE(r.folder);
            dlg.SetDlgItemText(yqres::IDC_TEMP_DIR, r.folder);
            run.Press(IDOK);
            EXPECT_TRUE(run.IsRunning());
            EXPECT_EQ(dlg.GetDlgItemText(yqres::IDC_TEMP_DIR_LABEL), r.label);
        }
        test::SavePicture(run.GetWindow(), "TempDir-3071");
        dlg.SetDlgItemText(yqres::IDC_TEMP_DIR, "C:\\Temp\\a\\b");
        run.Press(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetFolder(), "C:\\Temp\\a\\b");
    EXPECT_TRUE(fs::is_directory(m_home.path / "c" / "Temp" / "a" / "b"));
}

TEST_F(FolderDialogsTest, SpawnPathDefaultsThroughTheDriveMapElseToTheProgramsFolder)
{
    EXPECT_EQ(yqres::CSpawnPath().GetSpawnPath(), platform::ExecutableFolder().string() + "/");
    MapDrives();
    EXPECT_EQ(yqres::CSpawnPath().GetSpawnPath(), "J:\\WIN32APP\\DAVAVUR\\");
    Profile().WriteProfileString("Setting", "SpawnPath", "/opt/crash/bin");
    EXPECT_EQ(yqres::CSpawnPath().GetSpawnPath(), "/opt/crash/bin") << "a stored value is taken as stored";
}

TEST_F(FolderDialogsTest, SpawnPathOkKeepsAnExistingFolderWithASeparator)
{
    MapDrives();
    fs::create_directories(m_home.path / "j" / "WIN32APP" / "bin");
    const struct {
        std::string typed;
        std::string stored;
    } cases[] = {
        {"J:\\WIN32APP", "J:\\WIN32APP\\"},
        {"J:\\WIN32APP\\bin\\", "J:\\WIN32APP\\bin\\"},
        {(m_home.path / "j").string(), (m_home.path / "j").string() + "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Profile().DeleteProfileSection("Setting");
        yqres::CSpawnPath dlg;
        std::string message;
        m_driver.Push([&](CModalRun& run) {
            EXPECT_EQ(run.GetCaption(), "Option - Select a Path");
            EXPECT_EQ(dlg.GetDlgItemText(yqres::IDC_SPAWN_PATH), "J:\\WIN32APP\\DAVAVUR\\");
            m_driver.Push([&](CModalRun& box) {
                message = box.GetText();
                box.Press(IDOK);
            });
            run.Press(IDOK);
            EXPECT_TRUE(run.IsRunning()) << "the default folder does not exist";
            dlg.SetDlgItemText(yqres::IDC_SPAWN_PATH, c.typed);
            run.Press(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(message, "Invalid Directory: J:\\WIN32APP\\DAVAVUR\\");
        EXPECT_EQ(dlg.GetSpawnPath(), c.stored);
        EXPECT_EQ(Profile().GetProfileString("Setting", "SpawnPath"), c.stored);
    }

    yqres::CSpawnPath cancelled;
    m_driver.Push([&](CModalRun& run) {
        cancelled.SetDlgItemText(yqres::IDC_SPAWN_PATH, "J:\\WIN32APP\\bin");
        run.Press(IDCANCEL);
    });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.GetSpawnPath(), cases[2].stored);
    EXPECT_EQ(Profile().GetProfileString("Setting", "SpawnPath"), cases[2].stored);
}

TEST_F(FolderDialogsTest, SpawnPathBrowsesFromItsFolder)
{
    MapDrives();
    const fs::path apps = m_home.path / "j" / "WIN32APP" / "DAVAVUR";
    fs::create_directories(apps / "tools");
    yqres::CSpawnPath dlg;
    m_driver.Push([&](CModalRun& run) {
        // Cancelling the browser leaves the edit alone.
        m_driver.Push([&](CModalRun& browser) {
            auto* chooser = dynamic_cast<CFolderDialog*>(browser.GetDialog());
            ASSERT_NE(chooser, nullptr);
            EXPECT_EQ(chooser->GetDlgItemText(IDC_FOLDER_TITLE), "Select a Path");
            EXPECT_EQ(chooser->GetFolderPath(), apps);
            EXPECT_EQ(chooser->GetDlgItemText(IDC_FOLDER_STATUS), "J:\\WIN32APP\\DAVAVUR\\");
            test::SavePicture(browser.GetWindow(), "SpawnPathBrowser");
            browser.Press(IDCANCEL);
        });
        dlg.GetDlgItemAs<CButton>(yqres::IDC_SPAWN_BROWSE)->Click();
        EXPECT_EQ(dlg.GetDlgItemText(yqres::IDC_SPAWN_PATH), "J:\\WIN32APP\\DAVAVUR\\");

        // Choosing a folder puts it into the edit as chosen; moving the selection shows it in the status line.
        m_driver.Push([&](CModalRun& browser) {
            auto* chooser = dynamic_cast<CFolderDialog*>(browser.GetDialog());
            ASSERT_NE(chooser, nullptr);
            chooser->SetSelection(apps / "tools");
            EXPECT_EQ(chooser->GetDlgItemText(IDC_FOLDER_STATUS), (apps / "tools").string());
            browser.Press(IDOK);
        });
        dlg.GetDlgItemAs<CButton>(yqres::IDC_SPAWN_BROWSE)->Click();
        EXPECT_EQ(dlg.GetDlgItemText(yqres::IDC_SPAWN_PATH), (apps / "tools").string());
        test::SavePicture(run.GetWindow(), "SpawnPath-3040");
        run.Press(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetSpawnPath(), (apps / "tools").string() + "/");
}

} // namespace
