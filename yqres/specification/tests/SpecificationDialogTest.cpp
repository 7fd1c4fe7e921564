// The test specification dialog on the sample archive's tests, loaded through the file agent and the database agent.
#include "yqres/specification/Specification.h"

#include "yqres/specification/Resource.h"
#include "yqres/specification/SpecificationEngines.h"

#include "platform/base/tests/TempDir.h"
#include "platform/db/Statement.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/samplearchive/SampleTests.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/agents/DataAgentOtl.h"
#include "yq/model/Database.h"

#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

namespace ui = platform::ui;
using testing::ElementsAre;
using testing::ElementsAreArray;
using yq::CDatabase;
using yqres::CSpecification;
using yqres::CSpecificationGrid;

// The texts of one grid row, columns 0 to the last.
std::vector<std::string> Row(const CSpecificationGrid& grid, long row)
{
    // Row -1 is the grid's heading row, so the same helper reads the column headings.
    std::vector<std::string> texts;
    for (int col = 0; col < grid.GetNumberCols(); ++col)
        texts.push_back(grid.QuickGetText(col, row));
    return texts;
}

// Hidden columns are included with width 0. A result of 0, 90, 135, 0 means that descriptions and
// definitions are hidden, codes are 90 wide and values 135.
std::vector<int> Widths(const CSpecificationGrid& grid)
{
    std::vector<int> widths;
    for (int col = 0; col < grid.GetNumberCols(); ++col)
        widths.push_back(grid.GetColWidth(col));
    return widths;
}

// The row of the code in column 1; -1 when no row has it.
long RowOf(const CSpecificationGrid& grid, const std::string& code)
{
    // The search starts at row 0 and leaves the heading out. The result -1 is itself the heading's
    // row number, so a caller must compare it before reading cells with it.
    for (long row = 0; row < grid.GetNumberRows(); ++row)
        if (grid.QuickGetText(1, row) == code)
            return row;
    return -1;
}

// The user clicks the radio button.
void Click(CSpecification& dialog, int id)
{
    auto* button = dialog.GetDlgItemAs<ui::CButton>(id);
    // A failed ASSERT returns from this helper only. The calling test goes on with the table that
    // was there before, so its next checks are likely to fail as well.
    ASSERT_TRUE(button->IsWindowEnabled()) << id;
    button->Click();
}

// These three helpers ask the live controls, so they are used from within Run's check, while the
// dialog is on screen.
bool Shown(CSpecification& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowVisible(); }
bool Enabled(CSpecification& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled(); }
bool Checked(CSpecification& dialog, int id) { return dialog.IsDlgButtonChecked(id) != 0; }

// The window rectangle is in screen coordinates. Converting it to the dialog's client area makes
// the rectangles of different controls comparable wherever the window stands.
ui::CRect ClientRectOf(CSpecification& dialog, int id)
{
    ui::CRect rect;
    dialog.GetDlgItem(id)->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect;
}

// The sample archive's tests, built in memory; written as files only for the
// tests that load them through the file agent (the writes are slow).
class SpecificationDialogTest : public testing::Test {
protected:
    // Qt needs its application object before the first widget, so this has to come before a test
    // creates a dialog.
    void SetUp() override { ui::test::Application(); }

    static const std::vector<yq::tools::SSampleTest>& Samples()
    {
        // Built once, on first use, and shared by the tests after that. The records are shared
        // too, so a test that changes one must copy it first, or the change would show up in other
        // tests.
        static const std::vector<yq::tools::SSampleTest> samples = {
            yq::tools::VehicleTest(101), yq::tools::VehicleTest(102), yq::tools::VehicleTest(103),
            yq::tools::BioTest(), yq::tools::ComTest()};
        return samples;
    }

    // A new aggregate of the sample test, sharing its records.
    template <class T>
    static std::shared_ptr<T> Aggregate(int number)
    {
        // The number and T must belong together: the cast to a reference throws std::bad_cast when
        // the sample is of another database. The copy may be given its own track or photos without
        // altering the sample.
        for (const auto& test : Samples())
            if (test.testNumber == number)
                return std::make_shared<T>(dynamic_cast<const T&>(*test.records));
        throw std::logic_error("no sample test " + std::to_string(number));
    }

    // The test as the file agent loads it from its EV5 Extension file.
    static std::shared_ptr<yq::CDataAgentFile> FileAgent(int number)
    {
        // Both statics are set up on the first call, so the files are written once however many
        // tests ask for an agent. The folder has to come first, because the archive is written to
        // its path.
        static const platform::test::STempDir archive("specification");
        static const std::vector<yq::tools::SSampleTest> written = yq::tools::WriteSampleArchive(archive.path);
        const auto test = std::find_if(written.begin(), written.end(),
                                       [&](const auto& sample) { return sample.testNumber == number; });
        EXPECT_NE(test, written.end()) << number;
        auto agent = std::make_shared<yq::CDataAgentFile>();
        // The folders and the test number are set before the load, which depends on them. These
        // are EXPECT checks because ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(agent->SetInputFolder(test->evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType));
        EXPECT_TRUE(agent->SetOutputFolder(test->udsFolder.string(), yq::CDataAgentFile::kUdsType));
        EXPECT_TRUE(agent->SetTestNumber(number));
        EXPECT_TRUE(agent->LoadDatabaseTest(test->database)) << agent->GetErrorText();
        return agent;
    }

    // Runs the dialog; the check runs while it is on screen, then OK ends it.
    void Run(CSpecification& dialog, const std::function<void(ui::CModalRun&)>& check)
    {
        // DoModal blocks until the dialog closes, so the check has to be queued before it.
        // Capturing by reference is sound here because DoModal returns before Run does.
        m_driver.Push([&](ui::CModalRun& run) {
            check(run);
            // An ASSERT that fails in the check returns from the check alone, so OK is still
            // pressed and the dialog does not stay open.
            run.Press(ui::IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), ui::IDOK);
        // A run still pending would mean that the check never ran, and the test could then pass
        // without having looked at anything.
        EXPECT_EQ(m_driver.GetPendingCount(), 0u);
    }

    ui::CModalDriver m_driver;
};

// The vehicle road, whichever agent loaded test 101.
void CheckVehicleTables(CSpecification& dialog, ui::CModalRun& run, const std::string& source, bool tracked)
{
    const CSpecificationGrid& grid = dialog.GetGrid();
    EXPECT_EQ(run.GetCaption(), "Vehicle Test Specification");
    EXPECT_EQ(dialog.GetTestNumber(), 101);
    // One database's group is shown at a time, and the media group stands beside it. The spin and
    // its two boxes are hidden because a single test leaves nothing to step through.
    for (const int id : {yqres::IDC_VEHICLE_GROUP, yqres::IDC_VEH_TRACK, yqres::IDC_VEH_INTRUSION,
                         yqres::IDC_MEDIA_GROUP, yqres::IDC_MEDIA_PHOTOS, yqres::IDC_SPECIFICATION_GRID})
        EXPECT_TRUE(Shown(dialog, id)) << id;
    for (const int id : {yqres::IDC_BIOMECHANICS_GROUP, yqres::IDC_BIO_RIB, yqres::IDC_COMPONENT_GROUP,
                         yqres::IDC_COM_TRACK, yqres::IDC_TEST_SPIN, yqres::IDC_TEST_INDEX, yqres::IDC_TEST_COUNT})
        EXPECT_FALSE(Shown(dialog, id)) << id;
    // The sample holds no media; the database keeps a track of each test.
    EXPECT_EQ(Enabled(dialog, yqres::IDC_VEH_TRACK), tracked);
    for (const int id : {yqres::IDC_MEDIA_PHOTOS, yqres::IDC_MEDIA_REPORTS,
                         yqres::IDC_MEDIA_VIDEOS})
        EXPECT_FALSE(Enabled(dialog, id)) << id;
    for (const int id : {yqres::IDC_VEH_TEST, yqres::IDC_VEH_BARRIER, yqres::IDC_VEH_INSTRUMENTATION,
                         yqres::IDC_VEH_OCCUPANT, yqres::IDC_VEH_RESTRAINTS, yqres::IDC_VEH_VEHICLE,
                         yqres::IDC_SAVE_EV5, yqres::IDC_SPECIFICATION_GRID})
        EXPECT_TRUE(Enabled(dialog, id)) << id;
    // The dialog opens on the Test table without a click, which is why that table is checked
    // first.
    EXPECT_TRUE(Checked(dialog, yqres::IDC_VEH_TEST));

    // The Test table.
    ASSERT_EQ(grid.GetNumberCols(), 4);
    // The table's 21 rows and row 0 for the test number. That offset holds throughout: TSTDAT, the
    // fourth table row, is grid row 4.
    ASSERT_EQ(grid.GetNumberRows(), 22);
    EXPECT_THAT(Row(grid, -1), ElementsAre("Titles Definitions", "Titles", "Values", "Values Definitions"));
    EXPECT_THAT(Row(grid, 0), ElementsAre("Test Number", "TSTNO", "00101", ""));
    EXPECT_THAT(Row(grid, 2), ElementsAre("Contract Title", "TITLE", "NEW CAR ASSESSMENT - FULL FRONTAL", ""));
    EXPECT_THAT(Row(grid, 4), ElementsAre("Test Date", "TSTDAT", "14/MAR/2023", ""));
    EXPECT_THAT(Row(grid, 5), ElementsAre("Test Performer", "TSTPRF", "ZRV", "ZORVA TEST CENTRE"));
    EXPECT_THAT(Row(grid, 12), ElementsAre("Ambient Temperature", "TEMP", "21", ""));
    // The row asks for 2 decimals, so 56 is written as 56.00. TEMP above asks for none and stays
    // 21.
    EXPECT_THAT(Row(grid, 15), ElementsAre("Closing Speed", "CLSSPD", "56.00", ""));
    EXPECT_THAT(Row(grid, 17), ElementsAre("Offset Distance", "OFFSET", "0", ""));
    EXPECT_THAT(Row(grid, 19), ElementsAre("Measured", "MEASUR", "MET", "METRIC"));
    EXPECT_THAT(Row(grid, 21), ElementsAre("Test Commentary", "TSTCOM", "frontal into a rigid wall at 56 km/h", ""));
    // Codes and values fill the width, 25 to 125.
    const int area = grid.GetGridAreaWidth();
    EXPECT_EQ(grid.GetColWidth(0), 0);
    // The code column's share is cut to a whole number and the value column takes the rest, so
    // that no gap is left. With an area of 601, 25 of 150 parts is 100.17: the codes get 100 and
    // the values 501. Columns 0 and 3 hold their texts at width 0.
    EXPECT_EQ(grid.GetColWidth(1), static_cast<int>(25.0 * area / 150));
    EXPECT_EQ(grid.GetColWidth(1) + grid.GetColWidth(2), area);
    EXPECT_EQ(grid.GetColWidth(3), 0);
    ui::test::SavePicture(run.GetWindow(), "specification-vehicle-test-" + source);

    // The vehicle table: one pair of columns for the one vehicle, 81 rows in the table's order.
    Click(dialog, yqres::IDC_VEH_VEHICLE);
    EXPECT_FALSE(Checked(dialog, yqres::IDC_VEH_TEST));
    ASSERT_EQ(grid.GetNumberRows(), 81);
    // A list table keeps its widths as given, 90 and 135, where the Test table above is stretched
    // to fill the grid.
    EXPECT_THAT(Widths(grid), ElementsAre(0, 90, 135, 0));
    EXPECT_THAT(Row(grid, 0), ElementsAre("Test Number", "TSTNO", "00101", ""));
    EXPECT_THAT(Row(grid, 1), ElementsAre("Test Vehicle Identification Number", "VEHNO", "1", ""));
    EXPECT_THAT(Row(grid, 2), ElementsAre("Vehicle Make", "MAKE", "71", "ALDERA"));
    EXPECT_THAT(Row(grid, 9), ElementsAre("Engine Displacement", "ENGDSP", "1.600", ""));
    EXPECT_THAT(Row(grid, 20), ElementsAre("Vehicle Speed", "VEHSPD", "56.000", ""));
    EXPECT_THAT(Row(grid, 33), ElementsAre("Damage Profile Distances - 1", "DPD1", "0", ""));
    EXPECT_THAT(Row(grid, 80), ElementsAre("Post-test Vehicle Measurement Data - AX21", "AX21", "0", ""));
    // VEHTWT is found by its code and the value is then read from the same row. CURBWT has no row
    // in the vehicle table, so the search gives -1.
    EXPECT_EQ(RowOf(grid, "VEHTWT"), 11);
    EXPECT_EQ(grid.QuickGetText(2, 11), "1580");
    EXPECT_EQ(RowOf(grid, "CURBWT"), -1);
    ui::test::SavePicture(run.GetWindow(), "specification-vehicle-vehicle-" + source);

    // Three occupants side by side.
    Click(dialog, yqres::IDC_VEH_OCCUPANT);
    ASSERT_EQ(grid.GetNumberRows(), 45);
    // Two leading columns and a value and definition pair for each of three occupants make 8
    // columns. Values stand in columns 2, 4 and 6, and the hidden definitions in 3, 5 and 7.
    EXPECT_THAT(Widths(grid), ElementsAre(0, 90, 150, 0, 150, 0, 150, 0));
    EXPECT_THAT(Row(grid, -1), ElementsAre("Titles Definitions", "Titles", "Values", "Values Definitions", "Values",
                                           "Values Definitions", "Values", "Values Definitions"));
    // Row 0 repeats the test number in each value column, since every occupant belongs to the same
    // test.
    EXPECT_THAT(Row(grid, 0), ElementsAre("Test Number", "TSTNO", "00101", "", "00101", "", "00101", ""));
    EXPECT_THAT(Row(grid, 2), ElementsAre("Occupant Location", "OCCLOC", "01", "LEFT FRONT SEAT", "03",
                                          "RIGHT FRONT SEAT", "04", "LEFT REAR SEAT"));
    EXPECT_THAT(Row(grid, 10), ElementsAre("Dummy Manufacturer", "DUMMAN", "ZR DUMMIES", "", "ZR DUMMIES", "",
                                           "ZR DUMMIES", ""));
    // The criteria's values on the dummies' own channels; the child has no head or chest accelerometers.
    EXPECT_THAT(Row(grid, 33), ElementsAre("Head Injury Criterion", "HIC", "225", "", "299", "", "0", ""));
    EXPECT_THAT(Row(grid, 34), ElementsAre("Lower Boundary of HIC Time Interval", "T1", "67.500", "", "71.500", "",
                                           "0.000", ""));
    EXPECT_THAT(Row(grid, 36), ElementsAre("Thorax Region Peak Acceleration Measurement", "CLIP3M", "39.802", "",
                                           "44.572", "", "0.000", ""));
    // The description holds the single byte 0x92 before the s. The escape ends there because s is
    // not a hexadecimal digit; a letter from a to f in that place would be read as part of it.
    EXPECT_THAT(Row(grid, 43), ElementsAre("Pelvic G\x92s", "PELVG", "0.000", "", "0.000", "", "0.000", ""));
    EXPECT_EQ(grid.QuickGetText(1, 44), "OCCCOM");
    ui::test::SavePicture(run.GetWindow(), "specification-vehicle-occupant-" + source);

    Click(dialog, yqres::IDC_VEH_INSTRUMENTATION);
    EXPECT_FALSE(Checked(dialog, yqres::IDC_VEH_OCCUPANT));
    // Checks that the button brings up another table, by its row count and one code. The engines'
    // treatment of channel records has its own test further down.
    EXPECT_EQ(grid.GetNumberRows(), 26);
    EXPECT_EQ(grid.QuickGetText(1, 2), "CURNO");
}

TEST_F(SpecificationDialogTest, VehicleTablesOfATestFromItsFiles)
{
    const auto agent = FileAgent(101);
    CSpecification dialog;
    dialog.SetDataAgent(agent);
    dialog.SetVehicleTest(agent->GetVehicleTest());
    // The last argument is false because the test loaded from files comes without a track, so the
    // Track button must be disabled.
    Run(dialog, [&](ui::CModalRun& run) { CheckVehicleTables(dialog, run, "files", false); });
}

TEST_F(SpecificationDialogTest, BiomechanicsAndComponentGroupsTakeTheVehicleGroupsPlace)
{
    // What differs between the two databases. The row counts include row 0: 16 biomechanics rows
    // make 17 and 11 component rows make 12. The code width is the table's titlesWidth, set
    // against 125 for the values.
    struct SCase {
        int number;
        const char* caption;
        int group;
        int track;
        int rows;
        int codeWidth;
        const char* picture;
    };
    for (const SCase& c : {SCase{201, "Biomenechanics Test Specification", yqres::IDC_BIOMECHANICS_GROUP,
                                 yqres::IDC_BIO_TRACK, 17, 25, "specification-biomechanics-test"},
                           SCase{301, "Component Test Specification", yqres::IDC_COMPONENT_GROUP, yqres::IDC_COM_TRACK,
                                 12, 35, "specification-component-test"}}) {
        SCOPED_TRACE(c.number);
        CSpecification dialog;
        if (c.number == 201)
            dialog.SetBioTest(Aggregate<yq::CBioTest>(201));
        else
            dialog.SetComTest(Aggregate<yq::CComTest>(301));
        Run(dialog, [&](ui::CModalRun& run) {
            const CSpecificationGrid& grid = dialog.GetGrid();
            EXPECT_EQ(run.GetCaption(), c.caption);
            EXPECT_TRUE(Shown(dialog, c.group));
            EXPECT_FALSE(Shown(dialog, yqres::IDC_VEHICLE_GROUP));
            EXPECT_FALSE(Shown(dialog, yqres::IDC_VEH_TEST));
            // The hidden vehicle controls still have their positions and serve as the reference.
            // Group and Track button are compared separately, because the template does not place
            // them at the same distance from each other in all groups.
            EXPECT_EQ(ClientRectOf(dialog, c.group).TopLeft(), ClientRectOf(dialog, yqres::IDC_VEHICLE_GROUP).TopLeft());
            EXPECT_EQ(ClientRectOf(dialog, c.track).top, ClientRectOf(dialog, yqres::IDC_VEH_TRACK).top);
            EXPECT_EQ(ClientRectOf(dialog, c.track).left, ClientRectOf(dialog, yqres::IDC_VEH_TRACK).left);
            EXPECT_EQ(grid.GetKind(), c.number == 201 ? CDatabase::kBiomechanics : CDatabase::kComponent);
            ASSERT_EQ(grid.GetNumberRows(), c.rows);
            // Test numbers are padded to five digits, so two zeros are right for the three-digit
            // numbers used here.
            EXPECT_EQ(grid.QuickGetText(2, 0), "00" + std::to_string(c.number));
            EXPECT_EQ(grid.GetColWidth(1), static_cast<int>(c.codeWidth * static_cast<double>(grid.GetGridAreaWidth()) /
                                                            (c.codeWidth + 125)));
            EXPECT_EQ(grid.QuickGetText(1, c.rows - 1), "TSTCOM");
            ui::test::SavePicture(run.GetWindow(), c.picture);
        });
    }
}

TEST_F(SpecificationDialogTest, TheTrackTableIsTheSameForEveryDatabase)
{
    auto track = std::make_shared<yq::CTrack>();
    track->SetTSTPRF("ZRV");
    track->SetSTATUS("PRODUCTION");
    // The month counts from 0 and the year from 1900, so 2 and 109 stand for March 2009 and the
    // cell reads 05/MAR/2009. Starting from an empty structure leaves no field undefined.
    std::tm qc{};
    qc.tm_mday = 5;
    qc.tm_mon = 2;
    qc.tm_year = 109;
    track->SetQCDATE(qc);
    // A negative number keeps its sign in the table. PHOTOTSTNO is left unset and shows 0, so an
    // unset number does not give an empty cell, as an unset date does.
    track->SetELECREPTTSTNO(-1);
    track->SetHARDFILMEXISTS("Y");
    track->SetPHOTOCOMMENT("NONE TAKEN");
    const auto bio = Aggregate<yq::CBioTest>(201);
    const auto com = Aggregate<yq::CComTest>(301);
    const auto veh = Aggregate<yq::CVehicleTest>(101);
    // One track object goes into all three tests, so a difference between the tables can only come
    // from the dialog. The tests are new aggregates, so the samples keep their own state.
    bio->SetTrack(track);
    com->SetTrack(track);
    veh->SetTrack(track);

    std::vector<std::vector<std::string>> tables;
    for (const int kind : {CDatabase::kBiomechanics, CDatabase::kComponent, CDatabase::kVehicle}) {
        CSpecification dialog;
        int button = yqres::IDC_VEH_TRACK;
        if (kind == CDatabase::kBiomechanics) {
            dialog.SetBioTest(bio);
            button = yqres::IDC_BIO_TRACK;
        } else if (kind == CDatabase::kComponent) {
            dialog.SetComTest(com);
            button = yqres::IDC_COM_TRACK;
        } else {
            dialog.SetVehicleTest(veh);
        }
        Run(dialog, [&](ui::CModalRun& run) {
            const CSpecificationGrid& grid = dialog.GetGrid();
            Click(dialog, button);
            ASSERT_EQ(grid.GetNumberRows(), 21);
            ASSERT_EQ(grid.GetNumberCols(), 4);
            std::vector<std::string> cells;
            // Row 0 is left out because the test number differs between the databases and would
            // make the collected tables unequal.
            for (long row = 1; row < 21; ++row) {
                const auto texts = Row(grid, row);
                cells.insert(cells.end(), texts.begin(), texts.end());
                EXPECT_EQ(texts[3], "") << "no definitions";
            }
            tables.push_back(cells);
            // The value is compared with itself here, so this line settles the other three cells;
            // the number is checked just below.
            EXPECT_THAT(Row(grid, 0), ElementsAre("Test Number", "TSTNO", grid.QuickGetText(2, 0), ""));
            EXPECT_EQ(grid.QuickGetText(2, 0), kind == CDatabase::kBiomechanics ? "00201"
                                               : kind == CDatabase::kComponent  ? "00301"
                                                                                : "00101");
            EXPECT_THAT(Row(grid, 1), ElementsAre("Test performer", "TSTPRF", "ZRV", ""));
            EXPECT_THAT(Row(grid, 6), ElementsAre("QC Data", "QCDATE", "05/MAR/2009", ""));
            EXPECT_EQ(grid.QuickGetText(2, 7), "");
            EXPECT_EQ(grid.QuickGetText(2, 8), "");
            EXPECT_THAT(Row(grid, 12), ElementsAre("Electric Test Number", "ELECREPTTSTNO", "-1", ""));
            EXPECT_THAT(Row(grid, 14), ElementsAre("Hard Filem Exists", "HARDFILMEXISTS", "Y", ""));
            EXPECT_THAT(Row(grid, 19), ElementsAre("Photo Test Number", "PHOTOTSTNO", "0", ""));
            EXPECT_THAT(Row(grid, 20), ElementsAre("Photo Comment", "PHOTOCOMMENT", "NONE TAKEN", ""));
            const int area = grid.GetGridAreaWidth();
            EXPECT_EQ(grid.GetColWidth(1), static_cast<int>(40.0 * area / 165));
            EXPECT_EQ(grid.GetColWidth(1) + grid.GetColWidth(2), area);
            if (kind == CDatabase::kVehicle)
                ui::test::SavePicture(run.GetWindow(), "specification-vehicle-track");
        });
    }
    // A check that stopped early would have added no table, and the comparisons below would then
    // read past the end. The count is therefore required first.
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[0], tables[1]);
    EXPECT_EQ(tables[0], tables[2]);
}

TEST_F(SpecificationDialogTest, ATestListIsSteppedThroughKeepingTheTable)
{
    const auto first = Aggregate<yq::CVehicleTest>(101);
    const auto second = Aggregate<yq::CVehicleTest>(102);
    const auto third = Aggregate<yq::CVehicleTest>(103);
    CSpecification dialog;
    // The empty entry stands in the middle, so leaving it out also moves the later tests up: 102
    // gets index 1 and 103 index 2.
    dialog.SetVehicleTests({first, nullptr, second, third});
    EXPECT_EQ(dialog.GetTestCount(), 3u) << "the empty entry is left out";
    Run(dialog, [&](ui::CModalRun& run) {
        const CSpecificationGrid& grid = dialog.GetGrid();
        for (const int id : {yqres::IDC_TEST_SPIN, yqres::IDC_TEST_INDEX, yqres::IDC_TEST_COUNT})
            EXPECT_TRUE(Shown(dialog, id)) << id;
        // The box counts from 1 while GetTestIndex counts from 0, so the first test is shown as 1
        // of 3.
        EXPECT_EQ(dialog.GetDlgItemText(yqres::IDC_TEST_INDEX), "1");
        EXPECT_EQ(dialog.GetDlgItemText(yqres::IDC_TEST_COUNT), "3");
        EXPECT_EQ(grid.QuickGetText(2, 0), "00101");
        Click(dialog, yqres::IDC_VEH_OCCUPANT);
        EXPECT_EQ(grid.GetNumberCols(), 8);

        // The spin's right arrow: the next test, its occupants.
        const auto arrows = dialog.GetDlgItem(yqres::IDC_TEST_SPIN)->GetWidget()->findChildren<QToolButton*>();
        // The spin is made of two tool buttons, the first stepping back and the second forward.
        // The count is required before they are used by index.
        ASSERT_EQ(arrows.size(), 2);
        arrows[1]->click();
        EXPECT_EQ(dialog.GetTestIndex(), 1u);
        EXPECT_EQ(dialog.GetDlgItemText(yqres::IDC_TEST_INDEX), "2");
        EXPECT_EQ(dialog.GetTestNumber(), 102);
        // Stepping changes the test but not the chosen button, so the occupant table is filled
        // again for 102. That test has two occupants, which gives 2 + 2 * 2 = 6 columns instead of
        // 8.
        EXPECT_TRUE(Checked(dialog, yqres::IDC_VEH_OCCUPANT));
        EXPECT_FALSE(Checked(dialog, yqres::IDC_VEH_TEST));
        EXPECT_EQ(grid.GetNumberCols(), 6);
        EXPECT_THAT(Row(grid, 0), ElementsAre("Test Number", "TSTNO", "00102", "", "00102", ""));
        EXPECT_EQ(grid.GetVehicleTest(), second);
        arrows[1]->click();
        arrows[1]->click(); // stays on the last
        EXPECT_EQ(dialog.GetDlgItemText(yqres::IDC_TEST_INDEX), "3");
        EXPECT_EQ(grid.QuickGetText(2, 2), "03");
        ui::test::SavePicture(run.GetWindow(), "specification-vehicle-list");
        arrows[0]->click();
        EXPECT_EQ(dialog.GetTestNumber(), 102);
        // With three tests the last index is 2, so 3 is refused and the current test stays.
        EXPECT_FALSE(dialog.ShowTest(3));
        EXPECT_EQ(dialog.GetTestNumber(), 102);
    });

    CSpecification single;
    // The vector is spelled out to go through the list road with one entry. It must look like a
    // single test, without the stepping controls.
    single.SetVehicleTest(std::vector{first});
    Run(single, [&](ui::CModalRun&) {
        for (const int id : {yqres::IDC_TEST_SPIN, yqres::IDC_TEST_INDEX, yqres::IDC_TEST_COUNT})
            EXPECT_FALSE(Shown(single, id)) << id;
    });
}

TEST_F(SpecificationDialogTest, EmptyListEntriesTakeNoColumns)
{
    const auto loaded = Aggregate<yq::CVehicleTest>(102);
    auto test = std::make_shared<yq::CVehicleTest>(*loaded);
    // The vehicle record is shared with the sample, so a copy of it is changed, not the record
    // itself.
    auto second = std::make_shared<yq::veh::CVehicle>(*loaded->GetVehicles().front());
    second->SetVEHNO(2);
    // MAKE is left at 71 while its description changes. The table must then show 71 with OTHER
    // MAKE, which proves that the definition is read from the record's own column and not looked
    // up by the code.
    second->SetMAKED("OTHER MAKE");
    test->GetVehicles() = {nullptr, loaded->GetVehicles().front(), nullptr, second};
    // The empty entry goes between the two occupants, so the second one must still land in columns
    // 4 and 5 with no gap before it.
    test->GetOccupants().insert(test->GetOccupants().begin() + 1, nullptr);
    CSpecification dialog;
    dialog.SetVehicleTest(test);
    Run(dialog, [&](ui::CModalRun&) {
        const CSpecificationGrid& grid = dialog.GetGrid();
        Click(dialog, yqres::IDC_VEH_VEHICLE);
        // Four list entries, two of them empty, leave two vehicles: 2 + 2 * 2 = 6 columns.
        // Counting entries instead of records would give 10.
        EXPECT_THAT(Widths(grid), ElementsAre(0, 90, 135, 0, 135, 0));
        EXPECT_THAT(Row(grid, 1), ElementsAre("Test Vehicle Identification Number", "VEHNO", "1", "", "2", ""));
        EXPECT_THAT(Row(grid, 2), ElementsAre("Vehicle Make", "MAKE", "71", "ALDERA", "71", "OTHER MAKE"));
        Click(dialog, yqres::IDC_VEH_OCCUPANT);
        EXPECT_THAT(Row(grid, 2), ElementsAre("Occupant Location", "OCCLOC", "01", "LEFT FRONT SEAT", "04",
                                              "LEFT REAR SEAT"));
    });
}

TEST_F(SpecificationDialogTest, WithoutATestEverythingIsDisabled)
{
    CSpecification dialog;
    Run(dialog, [&](ui::CModalRun& run) {
        // With no test set, the dialog falls back to the vehicle layout, so there is still a
        // caption and one visible group.
        EXPECT_EQ(run.GetCaption(), "Vehicle Test Specification");
        EXPECT_TRUE(Shown(dialog, yqres::IDC_VEHICLE_GROUP));
        for (const int id : {yqres::IDC_VEH_TRACK, yqres::IDC_VEH_TEST, yqres::IDC_VEH_BARRIER,
                             yqres::IDC_VEH_INSTRUMENTATION, yqres::IDC_VEH_INTRUSION, yqres::IDC_VEH_OCCUPANT,
                             yqres::IDC_VEH_RESTRAINTS, yqres::IDC_VEH_VEHICLE, yqres::IDC_MEDIA_PHOTOS,
                             yqres::IDC_MEDIA_REPORTS, yqres::IDC_MEDIA_VIDEOS, yqres::IDC_SAVE_EV5,
                             yqres::IDC_SPECIFICATION_GRID}) {
            EXPECT_FALSE(Enabled(dialog, id)) << id;
            EXPECT_FALSE(Checked(dialog, id)) << id;
        }
        EXPECT_TRUE(Enabled(dialog, ui::IDOK));
        // Not even the headings are set up without a test. This differs from a test that lacks its
        // test record, where the four columns are there and just the rows are missing.
        EXPECT_EQ(dialog.GetGrid().GetNumberCols(), 0);
        EXPECT_EQ(dialog.GetTestNumber(), 0);
        ui::test::SavePicture(run.GetWindow(), "specification-no-test");
    });
}

TEST_F(SpecificationDialogTest, ClickingAMediaButtonGivesTheThreeColumnSet)
{
    const auto test = Aggregate<yq::CVehicleTest>(101);
    auto photo = std::make_shared<yq::CPhotos>();
    // The photo list belongs to this aggregate, so the media button is enabled here while other
    // tests still find it disabled. Reports and videos stay without entries.
    test->GetPhotos().push_back(photo);
    CSpecification dialog;
    dialog.SetVehicleTest(test);
    Run(dialog, [&](ui::CModalRun& run) {
        Click(dialog, yqres::IDC_VEH_INSTRUMENTATION);
        Click(dialog, yqres::IDC_MEDIA_PHOTOS);
        // Record and media buttons form one group, so choosing a media button releases the record
        // button.
        EXPECT_FALSE(Checked(dialog, yqres::IDC_VEH_INSTRUMENTATION));
        EXPECT_TRUE(Checked(dialog, yqres::IDC_MEDIA_PHOTOS));
        // Media tables have no definition columns: two leading columns and one for the photo. The
        // photo was given no number, hence the 0 in its heading.
        EXPECT_THAT(Row(dialog.GetGrid(), -1), ElementsAre("Titles Definitions", "Titles", "# 0"));
        EXPECT_FALSE(Enabled(dialog, yqres::IDC_MEDIA_VIDEOS));
        // Each button's tooltip.
        EXPECT_EQ(dialog.GetToolTip().GetToolText(dialog.GetDlgItem(yqres::IDC_VEH_INTRUSION)),
                  "Vehicle Intrusion Specification");
        EXPECT_EQ(dialog.GetToolTip().GetToolText(dialog.GetDlgItem(yqres::IDC_MEDIA_VIDEOS)),
                  "Vehicle Videos Specification");
        EXPECT_TRUE(dialog.GetToolTip().ShowTool(dialog.GetDlgItem(yqres::IDC_VEH_OCCUPANT), {5, 5}));
        ui::test::SavePicture(run.GetWindow(), "specification-vehicle-photos");
        // The tooltip was put up by hand for the picture and is taken down before OK closes the
        // dialog.
        dialog.GetToolTip().Pop();
    });
}

TEST_F(SpecificationDialogTest, ResizingStretchesTheGridAndKeepsOkCentred)
{
    CSpecification dialog;
    dialog.SetVehicleTest(Aggregate<yq::CVehicleTest>(101));
    Run(dialog, [&](ui::CModalRun& run) {
        QWidget* window = run.GetWindow();
        // The strip where the moved groups stood is gone: OK is the lowest control.
        const ui::CRect ok = ClientRectOf(dialog, ui::IDOK);
        const int below = window->height() - ok.bottom;
        EXPECT_GT(below, 0);
        // In the template OK ends at y 283 of 347, which leaves 64 units, more than three times
        // its height of 14. The limit therefore holds only once the strip below has been cut off.
        EXPECT_LT(below, ok.Height() * 3);
        const ui::CRect grid = ClientRectOf(dialog, yqres::IDC_SPECIFICATION_GRID);
        const ui::CRect save = ClientRectOf(dialog, yqres::IDC_SAVE_EV5);
        const QRect start = window->geometry();
        // Only the right and bottom edges move, by 120 and 60. The grid keeps its top left corner
        // and grows by that much, while the save button keeps its size and moves with the corner.
        window->setGeometry(start.adjusted(0, 0, 120, 60));
        EXPECT_EQ(ClientRectOf(dialog, yqres::IDC_SPECIFICATION_GRID),
                  ui::CRect(grid.left, grid.top, grid.right + 120, grid.bottom + 60));
        EXPECT_EQ(ClientRectOf(dialog, yqres::IDC_SAVE_EV5),
                  ui::CRect(save.left + 120, save.top + 60, save.right + 120, save.bottom + 60));
        const ui::CRect movedOk = ClientRectOf(dialog, ui::IDOK);
        // The centre of OK is compared as a share of the window's width, since its position in
        // pixels changes with the size. The tolerance of 0.01 leaves room for rounding to whole
        // pixels.
        EXPECT_NEAR((movedOk.left + movedOk.right) / 2.0 / window->width(), (ok.left + ok.right) / 2.0 / start.width(),
                    0.01);
        EXPECT_EQ(movedOk.top, ok.top + 60);
        ui::test::SavePicture(window, "specification-resized");
        // The size asked for is far below the minimum, so the window goes back to its starting
        // size, not to 100 by 100.
        window->resize(100, 100);
        EXPECT_EQ(window->size(), start.size()) << "not smaller than at start";
    });
}

// A list table as the instrumentation tables build theirs: headed by each
// record's number, its value cells coloured by its status; the column engine
// writes every row of its own, one column per record.
std::string CurveHeading(const yq::veh::CInstrumentation& channel) { return "# " + yqres::ToString(channel.GetCurveNumber()); }
// A plain function, because the table descriptor holds function pointers. It is called with the
// record whose value cells are to be coloured.
platform::COLORREF StatusColour(const yq::veh::CInstrumentation& channel)
{
    return CSpecification::DataStatusColour(channel.GetDASTAT());
}
constexpr yqres::SSpecRow<yq::veh::CInstrumentation> kChannelRows[] = {
    {"CURNO"}, {"SENLOC", "SENLOCD"}, {"DASTAT"}, {.code = "INIVEL", .decimals = 3}};
// The members are given by position: rows, the two widths, heading, background. The column table
// below stops after the heading, so its cells keep the grid's own colour.
constexpr yqres::SSpecTable<yq::veh::CInstrumentation> kChannelTable{kChannelRows, 90, 95, CurveHeading, StatusColour};
// The first row brings its own description, which is used in place of the one from the column.
// DASTAT has none and takes the column's.
constexpr yqres::SSpecRow<yq::veh::CInstrumentation> kChannelColumnRows[] = {
    {.code = "CURNO", .description = "Curve Number"}, {"DASTAT"}};
constexpr yqres::SSpecTable<yq::veh::CInstrumentation> kChannelColumnTable{kChannelColumnRows, 140, 130, CurveHeading};

TEST_F(SpecificationDialogTest, EnginesHeadAndColourEachRecordsColumn)
{
    auto test = Aggregate<yq::CVehicleTest>(101);
    // This is a copy of the list, so resizing it and inserting into it leave the test's own list
    // alone. The records in it are still shared, which is why the one to be changed is replaced by
    // a copy first.
    auto channels = test->GetInstrumentationList();
    channels.resize(3);
    channels[1] = std::make_shared<yq::veh::CInstrumentation>(*channels[1]);
    channels[1]->SetDASTAT("QD");
    // The empty entry in front moves the records to indexes 1 to 3. The QD record goes from index
    // 1 to 2 but is still the second record shown, in grid columns 4 and 5.
    channels.insert(channels.begin(), nullptr);
    CSpecification dialog;
    dialog.SetVehicleTest(test);
    Run(dialog, [&](ui::CModalRun&) {
        const CSpecificationGrid& grid = dialog.GetGrid();
        // An empty grid in the 4-column set, as a refresh leaves it before a table.
        const auto emptied = [&](bool threeColumns) {
            // Rows and columns are deleted from the front until none are left, and only then is a
            // column set added. Columns left from the earlier table would otherwise stand before
            // the new ones.
            CSpecificationGrid& cells = dialog.GetGrid();
            while (cells.GetNumberRows() > 0)
                cells.DeleteRow(0);
            while (cells.GetNumberCols() > 0)
                cells.DeleteCol(0);
            if (threeColumns)
                dialog.SetColumns();
            else
                dialog.SetColumnsWithDefinitions();
        };
        emptied(false);
        dialog.FillListTable(channels, kChannelTable);
        ASSERT_EQ(grid.GetNumberCols(), 8);
        // Four rows of the table and row 0, which the list engine writes itself.
        ASSERT_EQ(grid.GetNumberRows(), 5);
        const auto number = [&](int i) { return "# " + std::to_string(channels[i]->GetCurveNumber()); };
        EXPECT_THAT(Row(grid, -1), ElementsAre("Titles Definitions", "Titles", number(1), "Values Definitions",
                                               number(2), "Values Definitions", number(3), "Values Definitions"));
        EXPECT_THAT(Row(grid, 3), ElementsAre("Data Status", "DASTAT", channels[1]->GetDASTAT(), "", "QD", "",
                                              channels[3]->GetDASTAT(), ""));
        EXPECT_THAT(Widths(grid), ElementsAre(0, 90, 95, 0, 95, 0, 95, 0));
        platform::grid::CUGCell cell;
        for (long row = 0; row < 5; ++row) {
            grid.GetCell(4, row, &cell);
            // The colour is 0x00BBGGRR, so 0x00FFFF has full red and green and no blue: yellow.
            // All five rows are checked, as row 0 is coloured as well.
            EXPECT_EQ(cell.GetBackColor(), 0x00FFFFu) << row;
            grid.GetCell(5, row, &cell);
            EXPECT_EQ(cell.GetBackColor(), 0xFFFFFFu) << "definitions keep the grid's colour";
        }

        // The column engine adds one column for each record, so it needs the set without
        // definitions to start from. Three records give 5 columns.
        emptied(true);
        dialog.FillColumnTable(channels, kChannelColumnTable);
        EXPECT_THAT(Row(grid, -1), ElementsAre("Titles Definitions", "Titles", number(1), number(2), number(3)));
        EXPECT_THAT(Row(grid, 0), ElementsAre("Curve Number", "CURNO", std::to_string(channels[1]->GetCurveNumber()),
                                              std::to_string(channels[2]->GetCurveNumber()),
                                              std::to_string(channels[3]->GetCurveNumber())));
        EXPECT_THAT(Widths(grid), ElementsAre(0, 140, 130, 130, 130));
        // Two rows and no more: testNumberRow is left false, so the table's first row is row 0.
        EXPECT_EQ(grid.GetNumberRows(), 2);
    });
}

// The same tests stored in the embedded database and loaded by the database agent.
class SpecificationDatabaseTest : public SpecificationDialogTest {
protected:
    static constexpr const char* kPassword = "Reader-pw1";

    void SetUp() override
    {
        // The base class creates the application. An override replaces the base SetUp, so it has
        // to be called here.
        SpecificationDialogTest::SetUp();
        m_db = std::make_unique<platform::db::test::CTestDatabase>(platform::db::Backend::Sqlite);
        yq::tools::CreateTestSchemas(m_db->Admin());
        const std::string user = m_db->AddAccount("spec", kPassword);
        yq::tools::GrantTestSchemas(m_db->Admin(), user);
        // The schemas must exist before rights on them can be granted or tests stored in them. The
        // agent logs on last, with the reader's account, while the setup goes through the
        // administrator's connection.
        yq::tools::StoreSampleArchive(m_db->Admin(), Samples());
        m_agent = std::make_shared<yq::CDataAgentOtl>();
        m_agent->SetServiceDirectory(m_db->Services());
        m_agent->SetTnsName("TESTDB");
        // When this fails in SetUp, the test framework skips the test's body, so no test goes on
        // with an agent that is not logged on.
        ASSERT_TRUE(m_agent->Logon(user, kPassword)) << m_agent->GetErrorText();
    }

    void Execute(const std::string& sql)
    {
        platform::db::CStatement(m_db->Admin(), sql).Execute();
        // The agent reads through its own logon, so the change has to be committed before a load
        // can see it.
        m_db->Admin().Commit();
    }

    std::shared_ptr<yq::CVehicleTest> Load(int number)
    {
        EXPECT_TRUE(m_agent->SetTestNumber(number));
        EXPECT_TRUE(m_agent->LoadDatabaseTest(CDatabase::kVehicle)) << m_agent->GetErrorText();
        return m_agent->GetVehicleTest();
    }

    std::unique_ptr<platform::db::test::CTestDatabase> m_db;
    // Declared after the database, so it is destroyed first and never outlives the database it is
    // connected to.
    std::shared_ptr<yq::CDataAgentOtl> m_agent;
};

TEST_F(SpecificationDatabaseTest, VehicleTablesOfATestFromTheDatabase)
{
    CSpecification dialog;
    dialog.SetDataAgent(m_agent);
    dialog.SetVehicleTest(Load(101));
    // The same checks as for the files, with one difference: the database holds a track for the
    // test, so the Track button must be enabled.
    Run(dialog, [&](ui::CModalRun& run) { CheckVehicleTables(dialog, run, "database", true); });
}

// Without its TEST row the test still shows its other records; the test-number cells stay empty.
TEST_F(SpecificationDatabaseTest, ATestWithoutItsTestRecordShowsItsOtherTables)
{
    // Both statements must run before the load, as the records are read at that moment. The update
    // gives the track a performer that can be recognised in its table below.
    Execute("DELETE FROM VEHDB.TEST WHERE TSTNO = 102");
    Execute("UPDATE VEHDB.TRACK SET TSTPRF = 'ZRV' WHERE TSTNO = 102");
    const auto test = Load(102);
    ASSERT_EQ(test->GetTest(), nullptr);
    CSpecification dialog;
    dialog.SetDataAgent(m_agent);
    dialog.SetVehicleTest(test);
    Run(dialog, [&](ui::CModalRun& run) {
        const CSpecificationGrid& grid = dialog.GetGrid();
        // The number comes from the missing test record, so the dialog reports 0 and the tables
        // leave the cell empty instead of writing 00000.
        EXPECT_EQ(dialog.GetTestNumber(), 0);
        EXPECT_TRUE(Checked(dialog, yqres::IDC_VEH_TEST)) << "checked although disabled";
        EXPECT_FALSE(Enabled(dialog, yqres::IDC_VEH_TEST));
        EXPECT_EQ(grid.GetNumberCols(), 4);
        // With no record to show, the table is left without its row 0 too. The headings are there,
        // so the four columns remain.
        EXPECT_EQ(grid.GetNumberRows(), 0);
        EXPECT_TRUE(Enabled(dialog, yqres::IDC_SPECIFICATION_GRID));

        Click(dialog, yqres::IDC_VEH_TRACK);
        ASSERT_EQ(grid.GetNumberRows(), 21);
        EXPECT_THAT(Row(grid, 0), ElementsAre("Test Number", "TSTNO", "", ""));
        EXPECT_THAT(Row(grid, 1), ElementsAre("Test performer", "TSTPRF", "ZRV", ""));
        EXPECT_THAT(Row(grid, 3), ElementsAre("Status of Loading", "STATUS", "PRODUCTION", ""));

        Click(dialog, yqres::IDC_VEH_OCCUPANT);
        // Row 0 is still written for the occupants, with its two texts but an empty number above
        // each of them. The other rows do not depend on the test record.
        EXPECT_THAT(Row(grid, 0), ElementsAre("Test Number", "TSTNO", "", "", "", ""));
        EXPECT_THAT(Row(grid, 2), ElementsAre("Occupant Location", "OCCLOC", "01", "LEFT FRONT SEAT", "04",
                                              "LEFT REAR SEAT"));
        ui::test::SavePicture(run.GetWindow(), "specification-vehicle-without-test-record");
    });
}

} // namespace
