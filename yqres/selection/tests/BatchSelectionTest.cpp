// The batch selection dialog driven through the modal hook on the sample archive's tests in the embedded database.
#include "yqres/selection/BatchSelection.h"

#include "yqres/selection/Resource.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/agents/DataAgentOtl.h"
#include "yq/model/BioTest.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/zorvadb/Codes.h"

#include <QComboBox>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;
using platform::db::Backend;
using testing::ElementsAre;
using yqres::CBatchSelection;
using yqres::CBatchSelectionGrid;

std::shared_ptr<yq::zorvadb::CCodes> Code(const char* code, const char* description, const char* reference)
{
    auto row = std::make_shared<yq::zorvadb::CCodes>();
    row->SetCode(code);
    row->SetDescription(description);
    row->SetReference(reference);
    return row;
}

// What a message box showed.
struct SMessage {
    std::string text;
    unsigned icon{0};
};

// Chooses the item as the user does, so that the dialog hears of it.
void Choose(CBatchSelection& dialog, int id, const std::string& text)
{
    auto* box = qobject_cast<QComboBox*>(dialog.GetDlgItem(id)->GetWidget());
    ASSERT_NE(box, nullptr);
    const int index = dialog.GetDlgItemAs<ui::CComboBox>(id)->FindStringExact(-1, text);
    ASSERT_GE(index, 0) << text;
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

// The rows of the grid as "TSTNO VEHNO OCCLOC x" (x when checked).
std::vector<std::string> Rows(const CBatchSelectionGrid& grid)
{
    std::vector<std::string> rows;
    for (long row = 0; row < grid.GetNumberRows(); ++row)
        rows.push_back(grid.QuickGetText(1, row) + " " + grid.QuickGetText(2, row) + " " + grid.QuickGetText(3, row) +
                       (grid.IsChecked(row) ? " x" : ""));
    return rows;
}

class BatchSelectionTest : public testing::Test {
protected:
    static constexpr const char* kPassword = "Reader-pw1";

    static void SetUpTestSuite()
    {
        s_archive = new platform::test::STempDir("batchsel");
        s_tests = new std::vector<yq::tools::SSampleTest>(yq::tools::WriteSampleArchive(s_archive->path));
    }
    static void TearDownTestSuite()
    {
        delete s_tests;
        delete s_archive;
    }

    void SetUp() override
    {
        ui::test::Application();
        m_db = std::make_unique<platform::db::test::CTestDatabase>(Backend::Sqlite);
        yq::tools::CreateTestSchemas(m_db->Admin());
        m_user = m_db->AddAccount("batch", kPassword);
        yq::tools::GrantTestSchemas(m_db->Admin(), m_user);
        yq::tools::StoreSampleArchive(m_db->Admin(), *s_tests);
        yq::tools::StoreCodes(m_db->Admin(), "OCCLOC",
                              {Code("01", "LEFT FRONT SEAT", "VEHDB BIODB"), Code("03", "RIGHT FRONT SEAT", "VEHDB BIODB"),
                               Code("04", "LEFT REAR SEAT", "VEHDB"), Code("06", "RIGHT REAR SEAT", "VEHDB"),
                               Code("99", "OTHER", "COMDB")});
        m_agent = std::make_shared<yq::CDataAgentOtl>();
        m_agent->SetServiceDirectory(m_db->Services());
        m_agent->SetTnsName("TESTDB");
        ASSERT_TRUE(m_agent->Logon(m_user, kPassword)) << m_agent->GetErrorText();
    }

    // A source selection that answers the database source with the agent,
    // after the choices listed (3: local files) have been tried first.
    yqres::BatchSourceSelector Selector(std::vector<int> tried = {})
    {
        return [this, tried](yqres::SBatchSource& source) mutable {
            ++m_selections;
            if (!tried.empty()) {
                source.kind = tried.front();
                tried.erase(tried.begin());
                return source.kind != 0; // 0: cancelled
            }
            source.kind = 1;
            source.agent = m_agent;
            return true;
        };
    }

    // Pushes a hook that notes the next message box and presses OK.
    void ExpectMessage()
    {
        m_driver.Push([this](ui::CModalRun& run) {
            m_messages.push_back({run.GetText(), run.GetType() & 0xF0});
            run.Press(ui::IDOK);
        });
    }

    static void Add(CBatchSelection& dialog, const std::string& number)
    {
        dialog.GetDlgItem(yqres::IDC_BATCH_TEST_NUMBER)->SetWindowText(number);
        dialog.GetDlgItemAs<ui::CButton>(yqres::IDC_ADD_TEST_NUMBER)->Click();
    }

    static platform::test::STempDir* s_archive;
    static std::vector<yq::tools::SSampleTest>* s_tests;
    std::unique_ptr<platform::db::test::CTestDatabase> m_db;
    std::string m_user;
    std::shared_ptr<yq::CDataAgentOtl> m_agent;
    ui::CModalDriver m_driver;
    std::vector<SMessage> m_messages;
    int m_selections{0};
};

platform::test::STempDir* BatchSelectionTest::s_archive = nullptr;
std::vector<yq::tools::SSampleTest>* BatchSelectionTest::s_tests = nullptr;

TEST_F(BatchSelectionTest, ThreeTestsAddedFilteredTickedAndTakenWithOk)
{
    CBatchSelection dialog;
    dialog.SetDatabaseMask(260);
    dialog.SetSourceSelector(Selector());
    m_driver.Push([&](ui::CModalRun& run) {
        auto* database = dialog.GetDlgItemAs<ui::CComboBox>(yqres::IDC_BATCH_DATABASE);
        ASSERT_EQ(database->GetCount(), 2);
        EXPECT_EQ(database->GetLBText(0), "Biomechanics");
        EXPECT_EQ(database->GetLBText(1), "Vehicle");
        EXPECT_EQ(database->GetLBText(database->GetCurSel()), "Vehicle");
        auto* location = dialog.GetDlgItemAs<ui::CComboBox>(yqres::IDC_OCCUPANT_LOCATION);
        ASSERT_EQ(location->GetCount(), 4) << "the vehicle database's rows";
        EXPECT_EQ(location->GetLBText(0), "01: LEFT FRONT SEAT");
        EXPECT_EQ(location->GetLBText(location->GetCurSel()), "01: LEFT FRONT SEAT");
        EXPECT_TRUE(dialog.GetDlgItem(yqres::IDC_VEHICLE_NUMBER)->IsWindowEnabled());

        for (const char* number : {"101", "102", "103", "101"})
            Add(dialog, number);
        EXPECT_EQ(dialog.GetDlgItem(yqres::IDC_BATCH_TEST_NUMBER)->GetWindowText(), "");
        const CBatchSelectionGrid& grid = dialog.GetGrid();
        EXPECT_THAT(Rows(grid), ElementsAre("101 1 01 x", "101 1 03", "101 1 04", "102 1 01 x", "102 1 04", "103 1 03", "103 1 06"));
        EXPECT_EQ(grid.QuickGetText(4, 1), "RIGHT FRONT SEAT");

        Choose(dialog, yqres::IDC_OCCUPANT_LOCATION, "03: RIGHT FRONT SEAT");
        EXPECT_THAT(Rows(grid), ElementsAre("101 1 01", "101 1 03 x", "101 1 04", "102 1 01", "102 1 04", "103 1 03 x", "103 1 06"));
        Choose(dialog, yqres::IDC_VEHICLE_NUMBER, "2");
        EXPECT_EQ(grid.GetNumberRows(), 7);
        for (long row = 0; row < 7; ++row)
            EXPECT_FALSE(grid.IsChecked(row)) << "no occupant sits in vehicle 2";
        Choose(dialog, yqres::IDC_VEHICLE_NUMBER, "1");
        dialog.GetGrid().SetChecked(4, true); // ticked by hand: 102 at 04
        ui::test::SavePicture(run.GetWindow(), "batch-selection-3030");
        run.Press(ui::IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());

    std::vector<std::string> selected;
    for (const auto& s : dialog.GetSelectedTests())
        selected.push_back(std::to_string(s->GetTestNumber()) + " " + std::to_string(s->GetVehicleNumber()) + " " +
                           s->GetOccupantLocation());
    EXPECT_THAT(selected, ElementsAre("101 1 03", "102 1 04", "103 1 03"));
    // Each loaded test is a test of its own, found by its number, that shares the records the agent loaded.
    ASSERT_EQ(dialog.GetVehicleTests().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const yq::CVehicleTest& test = *dialog.GetVehicleTests()[i];
        EXPECT_EQ(test.GetTestNumber(), 101 + static_cast<int>(i));
        const auto& expected = static_cast<const yq::CVehicleTest&>(*(*s_tests)[i].records);
        ASSERT_EQ(test.GetOccupants().size(), expected.GetOccupants().size());
        EXPECT_EQ(test.GetOccupants()[1]->GetLocation(), expected.GetOccupants()[1]->GetLocation());
    }
    EXPECT_EQ(&dialog.GetVehicleTests(), &dialog.GetVehicleOccupants());
    EXPECT_TRUE(dialog.GetBioTests().empty());
    EXPECT_EQ(dialog.GetDatabase()->GetDatabase(), yq::CDatabase::kVehicle);
    EXPECT_EQ(dialog.GetDataAgent(), m_agent);
    EXPECT_EQ(dialog.GetSourceKind(), 1);
}

TEST_F(BatchSelectionTest, BiomechanicsRemoveClearAndTheFailureTexts)
{
    CBatchSelection dialog;
    dialog.SetDatabaseMask(260);
    dialog.SetSourceSelector(Selector());
    m_driver.Push([&](ui::CModalRun& run) {
        // OK before any test is loaded.
        ExpectMessage();
        run.Press(ui::IDOK);
        ASSERT_TRUE(run.IsRunning());
        // Out of range, unknown, and a number of the wrong kind.
        ExpectMessage();
        Add(dialog, "0");
        EXPECT_EQ(dialog.GetDlgItem(yqres::IDC_BATCH_TEST_NUMBER)->GetWindowText(), "0") << "a refused number stays";
        ExpectMessage();
        Add(dialog, "4711");
        Add(dialog, "101");
        Choose(dialog, yqres::IDC_BATCH_DATABASE, "Biomechanics");
        EXPECT_FALSE(dialog.GetDlgItem(yqres::IDC_VEHICLE_NUMBER)->IsWindowEnabled());
        Add(dialog, "201");
        ExpectMessage();
        Add(dialog, "102"); // not in the biomechanics database
        const CBatchSelectionGrid& grid = dialog.GetGrid();
        EXPECT_THAT(Rows(grid), ElementsAre("101 1 01 x", "101 1 03", "101 1 04", "201 1 01 x"));

        // Remove keeps the checked rows; the loaded tests stay.
        dialog.GetDlgItemAs<ui::CButton>(yqres::IDC_REMOVE_TEST_NUMBERS)->Click();
        EXPECT_THAT(Rows(grid), ElementsAre("101 1 01 x", "201 1 01 x"));
        EXPECT_EQ(dialog.GetVehicleTests().size(), 1u);
        EXPECT_EQ(dialog.GetBioTests().size(), 1u);
        // A kind without occupant rows is refused before anything is loaded.
        Choose(dialog, yqres::IDC_BATCH_DATABASE, "Vehicle");
        dialog.GetDatabase()->SetByCode(yq::CDatabase::kComponent);
        ExpectMessage();
        Add(dialog, "301");
        dialog.GetDatabase()->SetByCode(yq::CDatabase::kBiomechanics);
        run.Press(ui::IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
    ASSERT_EQ(m_messages.size(), 5u);
    EXPECT_EQ(m_messages[0].text, "Please choose a Test to Process.");
    EXPECT_EQ(m_messages[0].icon, ui::MB_ICONINFORMATION);
    EXPECT_EQ(m_messages[1].text, "Test Number: 0 is out of range.  Range 1 to 99999");
    EXPECT_EQ(m_messages[1].icon, ui::MB_ICONEXCLAMATION);
    EXPECT_FALSE(m_messages[2].text.empty()) << "the agent's text for a test it cannot find";
    EXPECT_EQ(m_messages[2].icon, ui::MB_ICONSTOP);
    EXPECT_EQ(m_messages[3].icon, ui::MB_ICONSTOP) << m_messages[3].text;
    EXPECT_THAT(m_messages[4].text, testing::StartsWith("Component tests cannot be processed in a batch."));
    EXPECT_EQ(m_messages[4].icon, ui::MB_ICONEXCLAMATION);
    std::vector<std::string> selected;
    for (const auto& s : dialog.GetSelectedTests())
        selected.push_back(std::to_string(s->GetTestNumber()) + " " + s->GetOccupantLocation());
    EXPECT_THAT(selected, ElementsAre("101 01", "201 01"));
    ASSERT_EQ(dialog.GetBioTests().size(), 1u);
    EXPECT_EQ(dialog.GetBioTests()[0]->GetTestNumber(), 201);
}

TEST_F(BatchSelectionTest, LocalFilesAreRefusedAndTheSelectionAskedAgainUntilCancelled)
{
    CBatchSelection dialog;
    dialog.SetDatabaseMask(260);
    dialog.SetSourceSelector(Selector({3, 3, 0}));
    ExpectMessage();
    ExpectMessage();
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(m_selections, 3);
    ASSERT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(m_messages[0].text, "File Selection is not avaiable for Batch Processing.\r\nPlease choose a different source.");
    EXPECT_EQ(m_messages[0].icon, ui::MB_ICONINFORMATION);
    EXPECT_FALSE(dialog.GetDataAgent());

    // A later run of the same object keeps the source chosen once.
    dialog.SetSourceSelector(Selector({3}));
    ExpectMessage();
    m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(dialog.GetDataAgent(), m_agent);
    m_selections = 0;
    m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(m_selections, 0);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_F(BatchSelectionTest, ListFilesWrittenFromTheCheckedRowsAndReadBack)
{
    platform::test::STempDir dir;
    const auto list = dir.path / "batch.txt";
    CBatchSelection dialog;
    dialog.SetDatabaseMask(260);
    dialog.SetSourceSelector(Selector());
    m_driver.Push([&](ui::CModalRun& run) {
        Add(dialog, "101");
        Add(dialog, "102");
        Add(dialog, "103");
        dialog.GetGrid().SetChecked(1, true); // 101 twice
        dialog.WriteListFile(list);
        EXPECT_EQ(platform::ReadFileText(list), "101\r\n102\r\n");
        ExpectMessage();
        dialog.WriteListFile(dir.path / "no-folder" / "x.txt");

        dialog.GetDlgItemAs<ui::CButton>(yqres::IDC_CLEAR_WHOLE_LIST)->Click();
        EXPECT_EQ(dialog.GetGrid().GetNumberRows(), 0);
        EXPECT_TRUE(dialog.GetVehicleTests().empty());
        platform::WriteFileAtomic(list, std::string_view("103\r\n0\r\n101\r\n103\r\n\r\n102\r\n"));
        ExpectMessage(); // 0 is out of range
        ExpectMessage(); // line 5 is empty
        dialog.ReadListFile(list);
        EXPECT_THAT(Rows(dialog.GetGrid()), ElementsAre("103 1 03", "103 1 06", "101 1 01 x", "101 1 03", "101 1 04"));
        ExpectMessage();
        dialog.ReadListFile(dir.path / "missing.txt");
        run.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
    ASSERT_EQ(m_messages.size(), 4u);
    EXPECT_EQ(m_messages[0].text, "Failure to open file: " + (dir.path / "no-folder" / "x.txt").string());
    EXPECT_EQ(m_messages[0].icon, ui::MB_ICONSTOP);
    EXPECT_EQ(m_messages[1].text, "Test Number: 0 is out of range.  Range 1 to 99999");
    EXPECT_EQ(m_messages[2].text, "Line 5 of " + list.string() +
                                      " is not a test number of 1 to 5 digits on a line of its own.\r\n"
                                      "The test numbers from that line on were not read.");
    EXPECT_EQ(m_messages[2].icon, ui::MB_ICONEXCLAMATION);
    EXPECT_EQ(m_messages[3].text, "Failure to open file: " + (dir.path / "missing.txt").string());
}

} // namespace
