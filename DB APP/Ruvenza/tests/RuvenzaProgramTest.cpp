// The installed Ruvenza program run scripted and offscreen, as a user runs it: the WIN entry logging on to the embedded database.
#include "platform/base/FileIO.h"
#include "platform/base/Process.h"
#include "platform/base/tests/TempDir.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/ui/testing/InstalledProgram.h"
#include "yqres/selection/UsageTracking.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Each test gets a temporary folder of its own. Run points the user's and the system's
// configuration folders into it, so the program finds the services file written here and writes
// its profile there, not in the account running the tests.
class RuvenzaProgramTest : public testing::Test {
protected:
    // The script's <&0 reads the input.
    platform::CProgramResult Run(const std::string& script, const std::string& input = {})
    {
        ::setenv("XDG_CONFIG_HOME", (m_dir / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (m_dir / "etc").c_str(), 1);
        return platform::ui::test::RunScriptedProgram("Ruvenza", m_dir / "work", m_dir / "script.txt", script,
                                                      std::chrono::seconds(30), {}, input);
    }

    // Declared before m_dir, which refers to its path: members are initialised in the order of
    // declaration.
    platform::test::STempDir m_temporary{"ruvenza-program"};
    const fs::path& m_dir{m_temporary.path};
};

TEST_F(RuvenzaProgramTest, TheWinEntryLogsOnAndShowsItsWindow)
{
    platform::db::test::CTestDatabase db(platform::db::Backend::Sqlite);
    const std::string user = db.AddAccount("program", "Prog-pw1");
    platform::db::CService service = *db.Services().Find("TESTDB");
    // The name the program builds from the alias "KWV", the alias the log-on dialog starts with.
    // The script therefore leaves the database field alone.
    service.name = "KWVDB.zorva.example";
    fs::create_directories(m_dir / "config" / "ZORVA Vazuderizuzuroz");
    std::ofstream(m_dir / "config" / "ZORVA Vazuderizuzuroz" / "services.ini") << yqres::ServiceText(service);
    const fs::path picture = m_dir / "main.png";
    // The password goes in through the program's input, so the script file never holds it. The
    // picture, taken after the log-on, shows that the script got as far as the window.
    const platform::CProgramResult ok = Run("dialog 142\npress 1\ndialog 134\nset 1007 " + user +
                                                "\nset 1008 <&0\npress 1\npicture " + picture.string() + "\nexit\n",
                                            "Prog-pw1\n");
    EXPECT_EQ(ok.m_exitStatus, 0) << ok.m_output;
    EXPECT_TRUE(fs::exists(picture));
    // The profile remembers the user's name, but the password must not be written to it.
    const std::string ini = platform::ReadFileText(m_dir / "config" / "ZORVA Vazuderizuzuroz" / "Ruvenza.ini");
    EXPECT_THAT(ini, testing::HasSubstr("UserName=" + user));
    EXPECT_THAT(ini, testing::Not(testing::HasSubstr("Prog-pw1")));

    // Escape in the entry dialog ends the program at once.
    const platform::CProgramResult cancel = Run("dialog 142\n");
    EXPECT_EQ(cancel.m_exitStatus, 1) << cancel.m_output;
    // A wrong password: the message, then the end.
    const platform::CProgramResult refused =
        Run("dialog 142\npress 1\ndialog 134\nset 1007 " + user + "\nset 1008 <&0\npress 1\nmessage 1\n", "Wrong-pw1\n");
    EXPECT_EQ(refused.m_exitStatus, 1) << refused.m_output;
}

} // namespace
