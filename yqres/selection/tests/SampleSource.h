// For dialog tests: the sample archive in a test database (embedded or PostgreSQL) and what the source selection
// needs to offer it, with modal hooks that answer the source selection and message boxes as a user does.
#pragma once

#include "yqres/selection/Markers.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/UsageTracking.h"

#include "platform/base/Profile.h"
#include "platform/base/tests/TempDir.h"
#include "platform/base/tests/WorkingFolder.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/net/Connection.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlWidgets.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/TestDatabaseWriter.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <stdlib.h>

namespace yqres::test {

// The shared working folder under the name the selection tests' users know it by.
using CWorkingFolder = platform::test::CWorkingFolder;

// The keys the user types go to the window's keyboard focus.
inline void TypeKeys(QWidget* window, const std::string& keys)
{
    QWidget* focus = window->focusWidget();
    ASSERT_NE(focus, nullptr) << "no field has the keyboard";
    for (const char key : keys)
        QTest::keyClick(focus, key);
}

// What a message box showed.
struct SMessage {
    std::string text;
    unsigned icon{0};
};

// Made in SetUp of a test of that back end (after the check that it is
// available): a private configuration folder with the services file naming the
// test database, the working folder with the data-entry marker, the drive E
// with the UDS marker, the user name, and the archive's tests stored. With the
// archive's folder given, that folder is the drive E, so that the database
// agent reads the curves from it.
class CSampleSource {
public:
    static constexpr const char* kPassword = "Reader-pw1";

    CSampleSource(platform::db::Backend backend, const std::vector<yq::tools::SSampleTest>& tests,
                  const std::filesystem::path& archive = {})
    {
        const std::filesystem::path drive = archive.empty() ? m_home.path / "e" : archive;
        ::setenv("XDG_CONFIG_HOME", (m_home.path / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (m_home.path / "etc").c_str(), 1);
        platform::ui::test::Application();
        m_db = std::make_unique<platform::db::test::CTestDatabase>(backend);
        yq::tools::CreateTestSchemas(m_db->Admin());
        m_user = m_db->AddAccount("sampler", kPassword);
        yq::tools::GrantTestSchemas(m_db->Admin(), m_user);
        yq::tools::StoreSampleArchive(m_db->Admin(), tests);
        const std::filesystem::path config = m_home.path / "config" / "ZORVA Vazuderizuzuroz";
        std::filesystem::create_directories(config);
        std::ofstream(config / "services.ini")
            << "default = TESTDB\n" << ServiceText(*m_db->Services().Find("TESTDB"));
        std::ofstream(m_home.path / "work" / kDataEntryMarker) << "";
        std::filesystem::create_directories(drive / "uds");
        std::ofstream(drive / "uds" / "IamZORVAyqDriverIdentifier") << "";
        Profile().WriteProfileString("Drives", "E", drive.string());
        Profile().WriteProfileString("Settings", "UserName", m_user);
        m_internet = platform::net::IsConnected();
    }

    static platform::CProfile& Profile() { return platform::ui::test::Application().GetProfile(); }
    const std::filesystem::path& Home() const { return m_home.path; }
    platform::ui::CModalDriver& Driver() { return m_driver; }
    std::vector<SMessage>& Messages() { return m_messages; }
    int Selections() const { return m_selections; }

    // The source selection's warning of a machine without network, when this one has none.
    void AnswerInternetWarning()
    {
        if (!m_internet)
            m_driver.Push([](platform::ui::CModalRun& run) { run.Press(platform::ui::IDOK); });
    }
    // The next source selection logs on to the database.
    void ChooseDatabase()
    {
        AnswerInternetWarning();
        m_driver.Push([this](platform::ui::CModalRun& run) {
            ++m_selections;
            run.GetDialog()->GetDlgItemAs<platform::ui::CButton>(IDC_DATABASE_SOURCE)->Click();
            run.GetDialog()->SetDlgItemText(IDC_PASSWORD, kPassword);
            run.Press(platform::ui::IDOK);
        });
    }
    // The next source selection opens the folder of a test.
    void ChooseLocalFiles(const std::filesystem::path& folder)
    {
        AnswerInternetWarning();
        m_driver.Push([this, folder](platform::ui::CModalRun& run) {
            ++m_selections;
            platform::ui::CDialog* selection = run.GetDialog();
            selection->GetDlgItemAs<platform::ui::CButton>(IDC_FILE_SOURCE)->Click();
            selection->GetDlgItem(IDC_FOLDER)->SetWindowText(folder.string());
            run.Press(platform::ui::IDOK);
        });
    }
    // The next source selection is cancelled.
    void CancelSelection()
    {
        AnswerInternetWarning();
        m_driver.Push([this](platform::ui::CModalRun& run) {
            ++m_selections;
            run.Press(platform::ui::IDCANCEL);
        });
    }
    // Notes the next message box (or other modal window) and presses the answer.
    void ExpectMessage(int answer = platform::ui::IDOK)
    {
        m_driver.Push([this, answer](platform::ui::CModalRun& run) {
            m_messages.push_back({run.GetText(), run.GetType() & 0xF0});
            run.Press(answer);
        });
    }
    // Chooses the file in the next file window, after checking its caption and first filter.
    void ChooseFile(const std::filesystem::path& file, const std::string& caption, const std::string& type)
    {
        m_driver.Push([file, caption, type](platform::ui::CModalRun& run) {
            EXPECT_EQ(run.GetCaption(), caption);
            auto* types = run.GetDialog()->GetDlgItemAs<platform::ui::CComboBox>(platform::ui::IDC_FILE_TYPE);
            EXPECT_EQ(types->GetLBText(0), type);
            run.GetDialog()->SetDlgItemText(platform::ui::IDC_FILE_NAME, file.string());
            run.Press(platform::ui::IDOK);
        });
    }

private:
    platform::test::STempDir m_home{"samplesource"};
    CWorkingFolder m_here{m_home.path / "work"};
    std::unique_ptr<platform::db::test::CTestDatabase> m_db;
    std::string m_user;
    platform::ui::CModalDriver m_driver;
    std::vector<SMessage> m_messages;
    int m_selections{0};
    bool m_internet{true};
};

// The sample test of that number.
inline const yq::tools::SSampleTest& SampleTest(const std::vector<yq::tools::SSampleTest>& tests, int number)
{
    for (const auto& test : tests)
        if (test.testNumber == number)
            return test;
    throw std::logic_error("no sample test " + std::to_string(number));
}

} // namespace yqres::test
