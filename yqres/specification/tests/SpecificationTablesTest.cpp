// The record tables of the specification dialog, its grid's copies, menu, hints, sorting, media opening and EV5 save.
#include "yqres/specification/Specification.h"

#include "yqres/specification/Resource.h"

#include "platform/base/tests/TempDir.h"
#include "platform/grid/UGCell.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/samplearchive/SampleTests.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/model/Database.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace ui = platform::ui;
namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using yqres::CSpecification;
using yqres::CSpecificationGrid;

// Collects a row's texts in column order, so a test can compare a whole row at once. Row -1 reads
// the headings. Columns of width 0 are included, which is how the tests see the texts that the
// user does not.
std::vector<std::string> Row(const CSpecificationGrid& grid, long row)
{
    std::vector<std::string> texts;
    for (int col = 0; col < grid.GetNumberCols(); ++col)
        texts.push_back(grid.QuickGetText(col, row));
    return texts;
}

// Widths in column order. The title and definition columns that are not shown have width 0 but
// still count as columns, so they keep their index here.
std::vector<int> Widths(const CSpecificationGrid& grid)
{
    std::vector<int> widths;
    for (int col = 0; col < grid.GetNumberCols(); ++col)
        widths.push_back(grid.GetColWidth(col));
    return widths;
}

// Searches column 1, which holds the column codes such as TSTNO, and gives the first match or -1.
// As -1 is also the heading row, Row(grid, RowOf(...)) with an absent code reads the headings, and
// the comparison then fails rather than reading outside the grid.
long RowOf(const CSpecificationGrid& grid, const std::string& code)
{
    for (long row = 0; row < grid.GetNumberRows(); ++row)
        if (grid.QuickGetText(1, row) == code)
            return row;
    return -1;
}

// Reads the cell into a local copy, so the colour is the one the grid reports for that cell at the
// time of the call.
platform::COLORREF Back(const CSpecificationGrid& grid, int col, long row)
{
    platform::grid::CUGCell cell;
    grid.GetCell(col, row, &cell);
    return cell.GetBackColor();
}

// A record with the columns given by code.
template <class R>
std::shared_ptr<R> Make(std::initializer_list<std::pair<std::string_view, yq::ColumnValue>> values)
{
    // The record starts with its own defaults and only the listed columns are overwritten. Columns
    // left out therefore need not be empty: a barrier made without BARSHP still shows FLB, and a
    // channel made without CHSTAT shows P.
    auto record = std::make_shared<R>();
    for (const auto& [code, value] : values)
        yq::GetColumn<R>(code).Set(*record, value);
    return record;
}

std::tm Date(int year, int month, int day)
{
    // std::tm counts years from 1900 and months from 0, so Date(2009, 3, 5) stores 109, 2 and 5.
    // The time fields stay zero.
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    return date;
}

// Presses a dialog button as a user would, which fills the grid with that button's table. A
// disabled button is a fatal failure, but ASSERT_TRUE leaves just this helper: the calling test
// goes on with the table that was there before.
void Click(CSpecification& dialog, int id)
{
    auto* button = dialog.GetDlgItemAs<ui::CButton>(id);
    ASSERT_TRUE(button->IsWindowEnabled()) << id;
    button->Click();
}

// Fixture for the tests that need a running application and a modal dialog. It hands out sample
// tests to change and runs checks while the dialog is open, through the modal driver that it owns.
class SpecificationTablesTest : public testing::Test {
protected:
    // Widgets cannot be created before the application object exists, so it is asked for ahead of
    // each test body.
    void SetUp() override { ui::test::Application(); }

    // Gives the caller a test object of its own, copy-constructed from the sample, so that lists
    // can be replaced without touching the object kept in the static. A sample of another database
    // makes the cast to a reference throw std::bad_cast.
    template <class T>
    static std::shared_ptr<T> Sample(const yq::tools::SSampleTest& sample)
    {
        return std::make_shared<T>(dynamic_cast<const T&>(*sample.records));
    }
    static std::shared_ptr<yq::CVehicleTest> Vehicle()
    {
        // Built on the first call and kept for the rest of the run; later calls pay just for the
        // copy.
        static const auto sample = yq::tools::VehicleTest(101);
        return Sample<yq::CVehicleTest>(sample);
    }
    static std::shared_ptr<yq::CBioTest> Bio()
    {
        static const auto sample = yq::tools::BioTest();
        return Sample<yq::CBioTest>(sample);
    }
    static std::shared_ptr<yq::CComTest> Com()
    {
        static const auto sample = yq::tools::ComTest();
        return Sample<yq::CComTest>(sample);
    }

    // Shows the dialog modally and runs the check inside its modal loop. DoModal blocks, so the
    // check has to be queued before it; the references captured here stay valid because DoModal
    // returns before this method does. A fatal assertion inside the check returns from the check
    // alone, so OK is still pressed and the dialog closes.
    void Run(CSpecification& dialog, const std::function<void(ui::CModalRun&)>& check)
    {
        m_driver.Push([&](ui::CModalRun& run) {
            check(run);
            run.Press(ui::IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), ui::IDOK);
        // Nothing may be left in the queue: a message box that a check prepared for but that did
        // not come up would show here.
        EXPECT_EQ(m_driver.GetPendingCount(), 0u);
    }

    // Shared by Run and by tests that expect a message box; such a test pushes its own handler
    // before the call that opens the box.
    ui::CModalDriver m_driver;
};

// ---------------------------------------------------------------- instrumentation

TEST_F(SpecificationTablesTest, InstrumentationHeadsEachChannelByItsCurveAndColoursItByStatus)
{
    using Channel = yq::veh::CInstrumentation;
    auto test = Vehicle();
    // Three channels with an empty entry between them. The second has a lower-case status and the
    // last two leave most columns out, so the rows below also show what unset columns look like.
    test->GetInstrumentationList() = {
        Make<Channel>({{"CURNO", 1}, {"VEHNO", 1}, {"DASTAT", std::string("QD")}, {"PREMAX", 12.3456},
                       {"DELT", 0.0001}, {"INSMAN", std::string("ENDEVCO")}, {"CALDAT", Date(2009, 3, 5)},
                       {"CHSTAT", std::string("AM")}, {"CHSTATD", std::string("AMPLIFIED")}}),
        nullptr,
        Make<Channel>({{"CURNO", 9}, {"DASTAT", std::string("qd")}, {"DELT", 0.00125}}),
        Make<Channel>({{"CURNO", 12}, {"DASTAT", std::string("NO")}}),
    };
    CSpecification dialog;
    dialog.SetVehicleTest(test);
    Run(dialog, [&](ui::CModalRun& run) {
        const CSpecificationGrid& grid = dialog.GetGrid();
        Click(dialog, yqres::IDC_VEH_INSTRUMENTATION);
        ASSERT_EQ(grid.GetNumberRows(), 26);
        // Two title columns, then a value and a definition column for each of the three channels:
        // 2 + 2 * 3 = 8. Value columns are thus 2, 4 and 6, definition columns 3, 5 and 7.
        ASSERT_EQ(grid.GetNumberCols(), 8) << "the empty entry takes no columns";
        // The number in a heading is the channel's CURNO, not its position: the third channel is
        // headed # 12.
        EXPECT_THAT(Row(grid, -1), ElementsAre("Titles Definitions", "Titles", "# 1", "Values Definitions", "# 9",
                                               "Values Definitions", "# 12", "Values Definitions"));
        // The long titles in column 0 and the definitions have width 0. Their texts stay in the
        // grid, where copies and hints read them.
        EXPECT_THAT(Widths(grid), ElementsAre(0, 90, 95, 0, 95, 0, 95, 0));
        const std::string number = test->GetTestNumberPadded();
        // The test number comes from the test, not from the channel records, which were given
        // none; it is repeated in each value column.
        EXPECT_THAT(Row(grid, 0), ElementsAre("Test Number", "TSTNO", number, "", number, "", number, ""));
        EXPECT_THAT(Row(grid, 1), ElementsAre("Vehicle Number", "VEHNO", "1", "", "0", "", "0", ""));
        // Three decimals with rounding: 12.3456 becomes 12.346, and an unset value shows as 0.000,
        // not as an empty text.
        EXPECT_THAT(Row(grid, RowOf(grid, "PREMAX")), ElementsAre("Pre-Maximum", "PREMAX", "12.346", "", "0.000", "",
                                                                  "0.000", ""));
        // The time increment keeps its digits instead of being cut to three decimals, where 0.0001
        // would read 0.000. The last channel was given no DELT, so its 0.0001 is the record's
        // default.
        EXPECT_THAT(Row(grid, RowOf(grid, "DELT")),
                    ElementsAre("Time Increment", "DELT", "0.0001", "", "0.00125", "", "0.0001", ""));
        // Dates and the maker's name have no separate definition here, so a filled value is
        // repeated in the definition column. An unset date is an empty text.
        EXPECT_THAT(Row(grid, RowOf(grid, "CALDAT")),
                    ElementsAre("Calibration Date", "CALDAT", "05/MAR/2009", "05/MAR/2009", "", "", "", ""));
        EXPECT_THAT(Row(grid, RowOf(grid, "INSMAN")),
                    ElementsAre("Manufacturer of the Instrument", "INSMAN", "ENDEVCO", "ENDEVCO", "", "", "", ""));
        // The code goes to the value column and the text of CHSTATD to the definition column. The
        // default code P comes without a definition, which leaves that column empty.
        EXPECT_THAT(Row(grid, RowOf(grid, "CHSTAT")),
                    ElementsAre("Channel Status", "CHSTAT", "AM", "AMPLIFIED", "P", "", "P", ""));
        EXPECT_EQ(grid.QuickGetText(0, RowOf(grid, "XUNITS")), "Time Units or \x91Independent Axis\x92 Units");
        EXPECT_EQ(grid.QuickGetText(1, 25), "SIGNALNAME");
        // The status colour fills the value column over its full height, including the test number
        // row. Title and definition columns stay white whatever the status is.
        for (long row = 0; row < 26; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(Back(grid, 2, row), 0x00FFFFu);
            EXPECT_EQ(Back(grid, 4, row), 0xFFFFFFu) << "lower case is no status";
            EXPECT_EQ(Back(grid, 6, row), 0x00E100u);
            EXPECT_EQ(Back(grid, 3, row), 0xFFFFFFu);
            EXPECT_EQ(Back(grid, 1, row), 0xFFFFFFu);
        }
        ui::test::SavePicture(run.GetWindow(), "specification-instrumentation");
    });
}

TEST_F(SpecificationTablesTest, DataStatusColours)
{
    const struct {
        const char* status;
        platform::COLORREF colour;
    } cases[] = {{"QD", 0x00FFFF}, {"CF", 0x5A6EF0}, {"MN", 0x5A6EF0}, {"NO", 0x00E100},
                 {"qd", 0xFFFFFF}, {"QD ", 0xFFFFFF}, {"", 0xFFFFFF}, {"XX", 0xFFFFFF}};
    // Calls the static function directly, without a dialog. The comparison is exact, so qd and QD
    // with a trailing blank fall through to white like an unknown code.
    for (const auto& c : cases)
        EXPECT_EQ(CSpecification::DataStatusColour(c.status), c.colour) << c.status;
}

TEST_F(SpecificationTablesTest, InstrumentationRowsOfEachDatabase)
{
    auto bio = Bio();
    auto com = Com();
    // The counts below are worked out from these lists, and the buttons need something to show, so
    // an empty sample must stop the test here.
    ASSERT_FALSE(bio->GetInstrumentationList().empty());
    ASSERT_FALSE(com->GetInstrumentationList().empty());
    {
        CSpecification dialog;
        dialog.SetBioTest(bio);
        Run(dialog, [&](ui::CModalRun&) {
            Click(dialog, yqres::IDC_BIO_INSTRUMENTATION);
            const CSpecificationGrid& grid = dialog.GetGrid();
            EXPECT_EQ(grid.GetNumberRows(), 25);
            // Computed from the sample instead of written down: with n channels in the list the
            // grid has 2 + 2 * n columns.
            EXPECT_EQ(grid.GetNumberCols(), 2 + 2 * static_cast<int>(bio->GetInstrumentationList().size()));
            EXPECT_THAT(Row(grid, 1)[1], "CURNO");
            // The sensor location exists for this database, in row 3; the component table further
            // down has no such row and RowOf gives -1 there.
            EXPECT_EQ(RowOf(grid, "SENLOC"), 3);
        });
    }
    // A new dialog for the other database, as a dialog is filled with one kind of test at a time
    // here.
    CSpecification dialog;
    dialog.SetComTest(com);
    Run(dialog, [&](ui::CModalRun&) {
        Click(dialog, yqres::IDC_COM_INSTRUMENTATION);
        const CSpecificationGrid& grid = dialog.GetGrid();
        EXPECT_EQ(grid.GetNumberRows(), 27);
        EXPECT_EQ(grid.QuickGetText(0, 1), "Test Vehicle Identification Number");
        // The component and configuration numbers take rows 2 and 3 of this table, which has 27
        // rows against 25 for the biomechanics one.
        EXPECT_EQ(grid.QuickGetText(1, 2), "CMPNO");
        EXPECT_EQ(grid.QuickGetText(1, 3), "CNFNO");
        EXPECT_EQ(RowOf(grid, "SENLOC"), -1);
    });
}

// ---------------------------------------------------------------- media

TEST_F(SpecificationTablesTest, MediaTablesPutEachRecordInItsOwnColumn)
{
    auto test = Vehicle();
    test->SetPhotos({Make<yq::CPhotos>({{"PHOTOTSTNO", 42}, {"PHOTONO", 3}, {"FILESIZE", 2048},
                                        {"FILENAME", std::string("p3.jpg")}})});
    // The empty entry takes no column, so the cameras 1, 2 and 5 stand side by side in columns 2,
    // 3 and 4.
    test->SetVideos({Make<yq::CVideos>({{"CAMNO", 1}, {"VSCFACTOR", 0.5}}), nullptr,
                     Make<yq::CVideos>({{"CAMNO", 2}}), Make<yq::CVideos>({{"CAMNO", 5}, {"FILESIZE", -1}})});
    test->SetReports({Make<yq::CReports>({{"REPNO", 1}, {"FILESIZE", 2048}})});
    CSpecification dialog;
    dialog.SetVehicleTest(test);
    Run(dialog, [&](ui::CModalRun& run) {
        const CSpecificationGrid& grid = dialog.GetGrid();
        Click(dialog, yqres::IDC_MEDIA_PHOTOS);
        ASSERT_EQ(grid.GetNumberRows(), 10);
        // Media records are headed by their own sequence number, here PHOTONO 3 for the one photo.
        // There is no definition column, which makes 2 + 1 columns.
        EXPECT_THAT(Row(grid, -1), ElementsAre("Titles Definitions", "Titles", "# 3"));
        EXPECT_THAT(Widths(grid), ElementsAre(0, 140, 130));
        // The photo's own test number is padded with zeros to five digits: 42 becomes 00042.
        EXPECT_THAT(Row(grid, 0), ElementsAre("Photo Test Number", "PHOTOTSTNO", "00042"));
        EXPECT_THAT(Row(grid, 1), ElementsAre("Photo Number - Sequence", "PHOTONO", "3"));
        EXPECT_THAT(Row(grid, 6), ElementsAre("File Size", "FILESIZE", "2048 bytes"));
        EXPECT_THAT(Row(grid, 9), ElementsAre("Photo Load Date", "PHOTOLOADDATE", ""));

        Click(dialog, yqres::IDC_MEDIA_VIDEOS);
        ASSERT_EQ(grid.GetNumberRows(), 12);
        EXPECT_THAT(Row(grid, -1), ElementsAre("Titles Definitions", "Titles", "# 1", "# 2", "# 5"));
        EXPECT_THAT(Widths(grid), ElementsAre(0, 150, 130, 130, 130));
        // The scale factor is written without padding: 0.5 stays 0.5 and an unset one is 0, unlike
        // the measured values with their fixed three decimals.
        EXPECT_THAT(Row(grid, 2), ElementsAre("Video Frame Number Scale Factor", "VSCFACTOR", "0.5", "0", "0"));
        EXPECT_THAT(Row(grid, 3)[0], "View Decription");
        EXPECT_THAT(Row(grid, 6)[0], "Camera Commentary");
        // Sizes are shown as unsigned 32-bit numbers, so the -1 of the last video reads
        // 4294967295. An unset size is 0 bytes.
        EXPECT_THAT(Row(grid, 8), ElementsAre("File Size", "FILESIZE", "0 bytes", "0 bytes", "4294967295 bytes"));
        ui::test::SavePicture(run.GetWindow(), "specification-videos");

        // Clicking another button refills the same grid, so the reference taken at the start of
        // the check stays good for all three tables.
        Click(dialog, yqres::IDC_MEDIA_REPORTS);
        EXPECT_THAT(Row(grid, 6), ElementsAre("File Size", "FILESIZE", "2048 bytes"));
        EXPECT_THAT(Row(grid, 9), ElementsAre("Report Load Date", "ELECREPTLOADDATE", ""));
    });
}

// ---------------------------------------------------------------- barrier, intrusion, restraints

TEST_F(SpecificationTablesTest, BarrierIntrusionAndRestraintTables)
{
    auto test = Vehicle();
    test->SetBarrier(Make<yq::veh::CBarrier>({{"BARRIG", std::string("R")}, {"BARRIGD", std::string("RIGID")}}));
    // The records have different numbers, 1, 2 and 7, so a mix-up of list position and point
    // number would show in the IPNO row.
    test->GetIntrusions() = {Make<yq::veh::CIntrusion>({{"IPNO", 1}, {"BIX", 12.4}, {"AIY", -7.2}}), nullptr,
                             Make<yq::veh::CIntrusion>({{"IPNO", 2}}), Make<yq::veh::CIntrusion>({{"IPNO", 7}})};
    test->GetRestraints() = {
        Make<yq::veh::CRestraint>({{"OCCLOC", std::string("01")}, {"OCCLOCD", std::string("LEFT FRONT SEAT")}}),
        Make<yq::veh::CRestraint>({{"OCCLOC", std::string("02")}, {"OCCLOCD", std::string("RIGHT FRONT SEAT")}})};
    const std::string number = test->GetTestNumberPadded();
    CSpecification dialog;
    dialog.SetVehicleTest(test);
    Run(dialog, [&](ui::CModalRun&) {
        const CSpecificationGrid& grid = dialog.GetGrid();
        Click(dialog, yqres::IDC_VEH_BARRIER);
        ASSERT_EQ(grid.GetNumberRows(), 6);
        EXPECT_THAT(Row(grid, 1), ElementsAre("Rigid or Deformable Barrier", "BARRIG", "R", "RIGID"));
        EXPECT_THAT(Row(grid, 3), ElementsAre("Angle of Fixed Barrier", "BARANG", "0", ""));
        // With a single record the code and value columns share the whole grid area, whereas the
        // tables with several records use fixed widths.
        EXPECT_EQ(grid.GetColWidth(1) + grid.GetColWidth(2), grid.GetGridAreaWidth()) << "fitted";

        Click(dialog, yqres::IDC_VEH_INTRUSION);
        ASSERT_EQ(grid.GetNumberRows(), 14);
        // Intrusion columns are all headed Values, without a number, and have no definition
        // column. The point number has to be read from row 2.
        EXPECT_THAT(Row(grid, -1), ElementsAre("Titles Definitions", "Titles", "Values", "Values", "Values"));
        EXPECT_THAT(Widths(grid), ElementsAre(0, 90, 95, 95, 95));
        EXPECT_THAT(Row(grid, 0), ElementsAre("Test Number", "TSTNO", number, number, number));
        EXPECT_THAT(Row(grid, 2), ElementsAre("Intrusion Point Number", "IPNO", "1", "2", "7"));
        // Intrusions are shown without decimals: 12.4 reads 12 and -7.2 reads -7.
        EXPECT_THAT(Row(grid, 7), ElementsAre("Before Intrusion X Axis", "BIX", "12", "0", "0"));
        EXPECT_THAT(Row(grid, 11), ElementsAre("After Intrusion Y Axis", "AIY", "-7", "0", "0"));

        Click(dialog, yqres::IDC_VEH_RESTRAINTS);
        ASSERT_EQ(grid.GetNumberRows(), 8);
        // The definition columns 3 and 5 are back here, at width 0, and the seat texts are read
        // from them in the next check.
        EXPECT_THAT(Widths(grid), ElementsAre(0, 90, 125, 0, 125, 0));
        EXPECT_THAT(Row(grid, 2), ElementsAre("Occupant Location", "OCCLOC", "01", "LEFT FRONT SEAT", "02",
                                              "RIGHT FRONT SEAT"));
    });
}

// ---------------------------------------------------------------- biomechanics

TEST_F(SpecificationTablesTest, BiomechanicsOccupantAndMeasurementTables)
{
    using namespace yq::bio;
    auto test = Bio();
    // Values with different formats in one record, to be followed through the rows below: a
    // many-digit index, a small time and a negative whole number.
    test->SetDummyOccupant(Make<CDummyOccupant>({{"CTI", 0.1234567}, {"T1", 0.0126}, {"LFEM", -1234}}));
    test->SetBiologicalOccupant(Make<CBiologicalOccupant>({{"DTEDTH", Date(1998, 3, 5)}, {"BMC", 12.5}}));
    test->SetAnthropometric(Make<CAnthropometric>({{"STATUR", 1752}, {"SHLDHT", -5}}));
    test->SetOccupantInjuries({Make<COccupantInjury>({{"INJNO", 1}, {"AIS90", 1.5}}), nullptr,
                               Make<COccupantInjury>({{"INJNO", 2}, {"BODYRG", std::string("H")},
                                                      {"BODYRGD", std::string("HEAD")}})});
    test->SetRibBendings({Make<CRibBending>({{"RIBNO", 1}, {"RIBLOC", std::string("L4")},
                                             {"RIBLOCD", std::string("LEFT FOURTH")}})});
    test->SetChestBandGauges({Make<CChestBandGauge>({{"CURNO", 11}}), Make<CChestBandGauge>({{"CURNO", 12}}),
                              Make<CChestBandGauge>({{"CURNO", 13}}), Make<CChestBandGauge>({{"CURNO", 14}})});
    test->SetChestBandOccupants({Make<CChestBandOccupant>({{"BANDNO", 1}}), Make<CChestBandOccupant>({{"BANDNO", 2}})});
    const std::string number = test->GetTestNumberPadded();
    CSpecification dialog;
    dialog.SetBioTest(test);
    Run(dialog, [&](ui::CModalRun& run) {
        const CSpecificationGrid& grid = dialog.GetGrid();
        Click(dialog, yqres::IDC_BIO_DUMMY_OCCUPANT);
        ASSERT_EQ(grid.GetNumberRows(), 26);
        EXPECT_THAT(Row(grid, 14), ElementsAre("Pelvic G\x92s", "PELVG", "0.000", ""));
        // This index keeps more digits than its neighbours: 0.1234567 is rounded to 0.123457,
        // while T1 with 0.0126 is rounded to three decimals and reads 0.013.
        EXPECT_THAT(Row(grid, 15), ElementsAre("Combined Thoracic Index", "CTI", "0.123457", ""));
        EXPECT_THAT(Row(grid, 5), ElementsAre("Lower Boundary of HIC Time Interval", "T1", "0.013", ""));
        EXPECT_THAT(Row(grid, 8)[2], "-1234");
        EXPECT_THAT(Row(grid, 18)[0], "ZORVA Neck Injury Criterion");
        ui::test::SavePicture(run.GetWindow(), "specification-dummy-occupant");

        Click(dialog, yqres::IDC_BIO_BIOLOGICAL_OCCUPANT);
        ASSERT_EQ(grid.GetNumberRows(), 25);
        // Unlike the calibration date of a channel, this date is not repeated in the definition
        // column.
        EXPECT_THAT(Row(grid, 11), ElementsAre("Occupant Date of Death", "DTEDTH", "05/MAR/1998", ""));
        EXPECT_THAT(Row(grid, 19), ElementsAre("Bone Mineral Content", "BMC", "12.500", ""));

        Click(dialog, yqres::IDC_BIO_ANTHROPOMETRIC);
        ASSERT_EQ(grid.GetNumberRows(), 39);
        // Body measures are whole numbers; a negative one keeps its sign and an unset one is 0.
        EXPECT_THAT(Row(grid, 1), ElementsAre("Stature", "STATUR", "1752", ""));
        EXPECT_THAT(Row(grid, 2), ElementsAre("Shoulder", "SHLDHT", "-5", ""));
        EXPECT_THAT(Row(grid, 35), ElementsAre("Chest", "CHSTDP", "0", ""));

        Click(dialog, yqres::IDC_BIO_INJURY);
        ASSERT_EQ(grid.GetNumberRows(), 9);
        EXPECT_THAT(Widths(grid), ElementsAre(0, 90, 95, 0, 95, 0));
        // The second injury stands in columns 4 and 5 although an empty entry comes before it in
        // the list. Its code H and definition HEAD must land there and not in columns 2 and 3.
        EXPECT_THAT(Row(grid, 1), ElementsAre("Injury Number", "INJNO", "1", "", "2", ""));
        EXPECT_THAT(Row(grid, 2), ElementsAre("Body Region", "BODYRG", "", "", "H", "HEAD"));
        EXPECT_THAT(Row(grid, 7), ElementsAre("AIS90 Injury Code", "AIS90", "1.500", "", "0.000", ""));

        Click(dialog, yqres::IDC_BIO_RIB);
        ASSERT_EQ(grid.GetNumberRows(), 11);
        EXPECT_THAT(Row(grid, 2), ElementsAre("Rib Location", "RIBLOC", "L4", "LEFT FOURTH"));

        Click(dialog, yqres::IDC_BIO_GAUGE);
        // Four gauges give 2 + 4 * 2 = 10 columns.
        ASSERT_EQ(grid.GetNumberCols(), 10);
        EXPECT_THAT(Row(grid, 4), ElementsAre("Curve Number of a Specific Gauge", "CURNO", "11", "", "12", "", "13",
                                              "", "14", ""));
        EXPECT_EQ(grid.QuickGetText(0, 5), "Gage Commentary");

        Click(dialog, yqres::IDC_BIO_CHEST_BAND);
        ASSERT_EQ(grid.GetNumberRows(), 13);
        EXPECT_THAT(Row(grid, -1), ElementsAre("Titles Definitions", "Titles", "Values", "Values Definitions",
                                               "Values", "Values Definitions"));
        EXPECT_THAT(Row(grid, 0), ElementsAre("Test Number", "TSTNO", number, "", number, ""));
        // The table has definition columns, but no row of it fills them, so both must be empty
        // from the first row to the last.
        for (long row = 0; row < 13; ++row)
            EXPECT_TRUE(grid.QuickGetText(3, row).empty() && grid.QuickGetText(5, row).empty()) << row;
    });
}

// ---------------------------------------------------------------- component

TEST_F(SpecificationTablesTest, ComponentConfigurationAndVehicleTables)
{
    using namespace yq::com;
    auto test = Com();
    test->SetComponents({Make<CComponent>({{"CMPNO", 1}, {"CMPNT", std::string("SW")},
                                           {"CMPNTD", std::string("STEERING WHEEL")}})});
    // Three configurations with an empty entry after the first. Their value columns are 2, 4 and
    // 6, so index 4 in the checks below is configuration 2.
    test->SetConfigurations({Make<CConfiguration>({{"CNFNO", 1}, {"DEVSPD", 35.2}}), nullptr,
                             Make<CConfiguration>({{"CNFNO", 2}, {"CNTANG", -15}}),
                             Make<CConfiguration>({{"CNFNO", 3}})});
    CSpecification dialog;
    dialog.SetComTest(test);
    Run(dialog, [&](ui::CModalRun&) {
        const CSpecificationGrid& grid = dialog.GetGrid();
        Click(dialog, yqres::IDC_COM_COMPONENT);
        ASSERT_EQ(grid.GetNumberRows(), 12);
        EXPECT_THAT(Widths(grid), ElementsAre(0, 90, 95, 0));
        EXPECT_THAT(Row(grid, 3), ElementsAre("Component Tested", "CMPNT", "SW", "STEERING WHEEL"));
        EXPECT_THAT(Row(grid, 5), ElementsAre("Component Weight", "CMPWGT", "0.000", ""));

        Click(dialog, yqres::IDC_COM_CONFIGURATION);
        ASSERT_EQ(grid.GetNumberRows(), 14);
        EXPECT_THAT(Widths(grid), ElementsAre(0, 90, 95, 0, 95, 0, 95, 0));
        EXPECT_THAT(Row(grid, 3), ElementsAre("Configuration Number", "CNFNO", "1", "", "2", "", "3", ""));
        // The speed has three decimals, 35.2 becoming 35.200, while the angle of configuration 2
        // is a whole number.
        EXPECT_THAT(Row(grid, 5)[2], "35.200");
        EXPECT_THAT(Row(grid, 9)[4], "-15");

        Click(dialog, yqres::IDC_COM_VEHICLE);
        EXPECT_EQ(grid.GetNumberRows(), 10);
        EXPECT_THAT(Row(grid, 5)[0], "ZORVA Number");
        EXPECT_THAT(Row(grid, 5)[1], "ZORVANO");
    });
}

// A test without its test record: row 0 stays empty, the other rows show; empty tables keep the headings.
TEST_F(SpecificationTablesTest, MissingTestRecordAndEmptyLists)
{
    auto test = Vehicle();
    // Without the test record there is no test number to show. The intrusion records are still
    // there, so the table must not depend on it.
    test->SetTest(nullptr);
    test->GetIntrusions() = {nullptr, Make<yq::veh::CIntrusion>({{"IPNO", 4}})};
    CSpecification dialog;
    dialog.SetVehicleTest(test);
    Run(dialog, [&](ui::CModalRun&) {
        const CSpecificationGrid& grid = dialog.GetGrid();
        Click(dialog, yqres::IDC_VEH_INTRUSION);
        // Two title columns and one value column: the empty entry takes no column even when it
        // comes first.
        ASSERT_EQ(grid.GetNumberCols(), 3);
        EXPECT_THAT(Row(grid, 0), ElementsAre("Test Number", "TSTNO", ""));
        EXPECT_THAT(Row(grid, 2), ElementsAre("Intrusion Point Number", "IPNO", "4"));
        // The dialog shares this test object, so the change is visible to it, but the table on
        // screen is filled again just by the refresh.
        test->GetIntrusions().clear();
        dialog.RefreshVehicle();
        EXPECT_EQ(grid.GetNumberRows(), 0);
        // With no records left the grid still has three columns with their headings, as if there
        // were one record, but no rows.
        EXPECT_THAT(Row(grid, -1), ElementsAre("Titles Definitions", "Titles", "Values"));
    });
}

// An empty restraint table (headings, no rows) is an empty grid: each of the
// four grid copies gives empty text and leaves the clipboard as it was.
TEST_F(SpecificationTablesTest, GridCopiesOfATableWithoutRowsLeaveTheClipboard)
{
    auto test = Vehicle();
    test->GetRestraints() = {Make<yq::veh::CRestraint>({{"OCCLOC", std::string("01")}})};
    CSpecification dialog;
    dialog.SetVehicleTest(test);
    Run(dialog, [&](ui::CModalRun&) {
        CSpecificationGrid& grid = dialog.GetGrid();
        Click(dialog, yqres::IDC_VEH_RESTRAINTS);
        // The table is first shown with one record and emptied afterwards, so the refresh has to
        // clear rows that were there.
        test->GetRestraints().clear();
        dialog.RefreshVehicle();
        ASSERT_EQ(grid.GetNumberRows(), 0);
        // The two title columns and one pair of value and definition columns remain, so a copy
        // that looked at the columns alone would find something to copy.
        ASSERT_EQ(grid.GetNumberCols(), 4);
        for (const int id : {CSpecificationGrid::kCopyAll, CSpecificationGrid::kCopyTitlesValues,
                             CSpecificationGrid::kCopyAllPivot, CSpecificationGrid::kCopyTitlesValuesPivot}) {
            SCOPED_TRACE(id);
            EXPECT_EQ(grid.GetCommandText(id), "");
            // Set anew for each command: a copy that put an empty text on the clipboard would wipe
            // it and fail the check below.
            QApplication::clipboard()->setText("before");
            grid.HandleContextCommand(2, 0, platform::grid::UG_GRID, id);
            EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "before");
        }
    });
}

// ---------------------------------------------------------------- the grid

TEST_F(SpecificationTablesTest, GridCopiesAreTabTextWithLineFeeds)
{
    auto test = Vehicle();
    test->SetBarrier(Make<yq::veh::CBarrier>({{"BARRIG", std::string("R")}, {"BARRIGD", std::string("RIGID")}}));
    CSpecification dialog;
    dialog.SetVehicleTest(test);
    const std::string n = test->GetTestNumberPadded();
    Run(dialog, [&](ui::CModalRun&) {
        CSpecificationGrid& grid = dialog.GetGrid();
        Click(dialog, yqres::IDC_VEH_BARRIER);
        const std::string all = grid.GetCommandText(CSpecificationGrid::kCopyAll);
        // The inner find gives the first line feed and the outer one the second; adding 1 includes
        // it, so the two first lines are compared with their line ends.
        EXPECT_EQ(all.substr(0, all.find('\n', all.find('\n') + 1) + 1),
                  "Test Number\tTSTNO\t" + n + "\t\nRigid or Deformable Barrier\tBARRIG\tR\tRIGID\n");
        // This copy takes columns 1 and 2 alone, so the long titles and the definitions are left
        // out. FLB is the record's default, not set above.
        EXPECT_EQ(grid.GetCommandText(CSpecificationGrid::kCopyTitlesValues),
                  "TSTNO\t" + n + "\nBARRIG\tR\nBARSHP\tFLB\nBARANG\t0\nBARDIA\t0\nBARCOM\t\n");
        // Turned by 90 degrees: the codes form the first line and the values the second. The empty
        // BARCOM comes last and leaves a trailing tab.
        EXPECT_EQ(grid.GetCommandText(CSpecificationGrid::kCopyTitlesValuesPivot),
                  "TSTNO\tBARRIG\tBARSHP\tBARANG\tBARDIA\tBARCOM\n" + n + "\tR\tFLB\t0\t0\t\n");
        const std::string pivot = grid.GetCommandText(CSpecificationGrid::kCopyAllPivot);
        // Each of the four columns becomes one line: titles, codes, values and definitions.
        EXPECT_EQ(std::count(pivot.begin(), pivot.end(), '\n'), 4);
        EXPECT_EQ(pivot.find('\r'), std::string::npos);

        QApplication::clipboard()->setText("before");
        // The same command through the menu handler puts the text on the clipboard, replacing what
        // was there.
        grid.HandleContextCommand(2, 0, platform::grid::UG_GRID, CSpecificationGrid::kCopyTitlesValues);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
                  "TSTNO\t" + n + "\nBARRIG\tR\nBARSHP\tFLB\nBARANG\t0\nBARDIA\t0\nBARCOM\t\n");

    });
}

TEST_F(SpecificationTablesTest, VehicleExtracts)
{
    auto test = std::make_shared<yq::CVehicleTest>();
    test->SetTest(Make<yq::veh::CTest>({{"TSTNO", 1234}, {"CLSSPD", 56.3}, {"IMPANG", -5}, {"TITLE", std::string("T")}}));
    test->GetInstrumentationList() = {Make<yq::veh::CInstrumentation>({{"CURNO", 3}, {"INIVEL", 13.41}, {"DELT", 0.5}})};
    test->GetVehicles() = {Make<yq::veh::CVehicle>({{"VEHNO", 1}, {"MAKE", std::string("37")}, {"VEHSPD", 56.3}}),
                           nullptr};
    // A grid without a dialog: the extracts are built from the test itself, not from the table
    // shown, and no table has been filled here.
    CSpecificationGrid grid;
    grid.SetVehicleTest(test);
    // The first line holds the codes, the second the values. The test number is padded to five
    // digits, and this extract writes the speed with six decimals. DEV, VTB and OTH are defaults
    // of the record.
    EXPECT_EQ(grid.GetCommandText(CSpecificationGrid::kTestInformation),
              "TSTNO\tTSTTYP\tTSTCFN\tCLSSPD\tIMPANG\tOFFSET\tTSTPRF\tTSTCOM\tTITLE\n01234\tDEV\tVTB\t56.300000\t-5\t0\tOTH\t\tT\n");
    EXPECT_EQ(grid.GetCommandText(CSpecificationGrid::kInstrumentationInformation),
              "CURNO\tVEHNO\tSENLOC\tSENATT\tSENTYP\tAXIS\tXUNITS\tYUNITS\tDASTAT\tCHSTAT\tINIVEL\tNFP\tNLP\tDELT\tINSCOM\n"
              "3\t0\t01\tHDCG\tAC\tXL\tSEC\tG'S\tAM\tP\t13.410\t0\t0\t0\t\n");
    // The heading between TRANSM and VEHCOM is empty but still a column, so both lines have 16
    // fields. The speed has three decimals here, against six in the test extract. The empty
    // vehicle entry adds no line, and the MAKED column shows the code 37, as no definition was
    // given.
    EXPECT_EQ(grid.GetCommandText(CSpecificationGrid::kVehicleInformation),
              "VEHNO\tMAKED\tMODEL\tYEAR\tVEHSPD\tVEHTWT\tCRBANG\tVEHLEN\tVEHWID\tWHLBAS\tZORVANO\tBODY\tTRANSM\t\tVEHCOM\tVIN\n"
              "1\t37\t99\t0\t56.300\t0\t0\t0\t0\t0\t\tUN\t\t\t\t\n");
    // A test without a barrier has no extract at all, not even the line of codes.
    EXPECT_EQ(grid.GetCommandText(CSpecificationGrid::kBarrierInformation), "");
    const std::string all = grid.GetCommandText(CSpecificationGrid::kCopyInformation);
    // The joined text has the test first, then the vehicles, then the channels. Parts without data
    // still leave line feeds, so four of them stand between the test and the vehicles and just one
    // before the channels.
    EXPECT_EQ(all, "\n" + grid.GetCommandText(CSpecificationGrid::kTestInformation) + "\n\n\n\n" +
                       grid.GetCommandText(CSpecificationGrid::kVehicleInformation) + "\n" +
                       grid.GetCommandText(CSpecificationGrid::kInstrumentationInformation));
    // Without a test the result is empty, free of the line feeds that missing parts leave
    // otherwise.
    EXPECT_EQ(CSpecificationGrid().GetCommandText(CSpecificationGrid::kCopyInformation), "");

    CSpecificationGrid component;
    component.SetComTest(std::make_shared<yq::CComTest>());
    EXPECT_EQ(component.GetCommandText(CSpecificationGrid::kVehicleInformation), "") << "vehicle tests only";
}

TEST_F(SpecificationTablesTest, ContextMenuByKindWithGreyedExtracts)
{
    CSpecificationGrid component;
    component.SetComTest(std::make_shared<yq::CComTest>());
    component.BuildContextMenu(2, 0, platform::grid::UG_GRID);
    // The copy commands take the places before the separator at index 3 and after it; the extracts
    // are not offered for a component test.
    ASSERT_EQ(component.GetPopupMenu()->GetItems().size(), 6u);
    EXPECT_EQ(component.GetPopupMenu()->GetItems()[2].text, "Copy Title / Values");
    EXPECT_TRUE(component.GetPopupMenu()->GetItems()[3].IsSeparator());
    // A click on the top heading offers nothing, and the items of the previous call must be gone
    // as well.
    component.BuildContextMenu(2, -1, platform::grid::UG_TOPHEADING);
    EXPECT_TRUE(component.GetPopupMenu()->IsEmpty());

    auto test = std::make_shared<yq::CVehicleTest>();
    test->SetTest(std::make_shared<yq::veh::CTest>());
    CSpecificationGrid vehicle;
    vehicle.SetVehicleTest(test);
    vehicle.BuildContextMenu(2, 0, platform::grid::UG_GRID);
    // A reference to the grid's own menu. The second build further down refills that same object,
    // so the new count is seen through it.
    const auto& menu = *vehicle.GetPopupMenu();
    ASSERT_EQ(menu.GetItems().size(), 8u);
    EXPECT_EQ(menu.GetItems()[7].text, "NCAP Reports");
    // Greying follows the data: this test has a test record but no barrier, so one extract can be
    // chosen and the other cannot. The copy of all information needs just some of them.
    EXPECT_FALSE(menu.CanChoose(CSpecificationGrid::kBarrierInformation));
    EXPECT_TRUE(menu.CanChoose(CSpecificationGrid::kTestInformation));
    EXPECT_TRUE(menu.CanChoose(CSpecificationGrid::kCopyInformation));
    vehicle.BuildContextMenu(2, 0, platform::grid::UG_GRID);
    EXPECT_EQ(menu.GetItems().size(), 8u) << "emptied first";
}

TEST_F(SpecificationTablesTest, SortByDataTypeAndHints)
{
    using platform::grid::CUGCell;
    CUGCell ten;
    ten.SetNumber(10);
    CUGCell nine;
    nine.SetNumber(9);
    // Cells holding numbers compare by value, so 10 comes after 9; the descending flag turns the
    // sign around.
    EXPECT_GT(CSpecificationGrid::CompareCells(&ten, &nine, platform::grid::UG_SORT_ASCENDING), 0);
    EXPECT_LT(CSpecificationGrid::CompareCells(&ten, &nine, platform::grid::UG_SORT_DESCENDING), 0);
    CUGCell tenText;
    tenText.SetText("10");
    CUGCell nineText;
    nineText.SetText("9");
    CUGCell empty;
    empty.SetText("");
    CUGCell high;
    high.SetText("\xE9");
    // Text cells compare character by character, so 10 comes before 9 because the character 1 is
    // lower than 9.
    EXPECT_LT(CSpecificationGrid::CompareCells(&tenText, &nineText, 1), 0) << "text order";
    EXPECT_GT(CSpecificationGrid::CompareCells(&empty, &nineText, 1), 0) << "empty last";
    // As an unsigned byte 0xE9 is 233 and sorts after the digit 9, which is 57. As a signed char
    // it would be -23 and sort before it.
    EXPECT_GT(CSpecificationGrid::CompareCells(&high, &nineText, 1), 0) << "bytes unsigned";
    // A missing cell goes behind a text with flag 1 and, in the next check, with flag 2 too: it
    // does not move to the front when the order is turned.
    EXPECT_GT(CSpecificationGrid::CompareCells(nullptr, &nineText, 1), 0);
    EXPECT_LT(CSpecificationGrid::CompareCells(&nineText, nullptr, 2), 0);
    EXPECT_EQ(CSpecificationGrid::CompareCells(nullptr, nullptr, 1), 0);

    auto test = Vehicle();
    CSpecification dialog;
    dialog.SetVehicleTest(test);
    Run(dialog, [&](ui::CModalRun&) {
        const CSpecificationGrid& grid = dialog.GetGrid();
        Click(dialog, yqres::IDC_VEH_OCCUPANT);
        const long row = RowOf(grid, "OCCLOC");
        std::string hint;
        // Over a code the hint is the long title from column 0, which has width 0 and can be read
        // no other way on screen.
        ASSERT_TRUE(grid.GetHintText(1, row, platform::grid::UG_GRID, &hint));
        EXPECT_EQ(hint, "Occupant Location");
        ASSERT_TRUE(grid.GetHintText(2, row, platform::grid::UG_GRID, &hint));
        // Over a value the hint comes from the definition column to its right, column 3 for the
        // value in column 2.
        EXPECT_EQ(hint, grid.QuickGetText(3, row));
        ASSERT_TRUE(grid.GetHintText(2, 0, platform::grid::UG_GRID, &hint));
        EXPECT_EQ(hint, grid.QuickGetText(2, 0)) << "an empty definition shows the value";
        EXPECT_FALSE(grid.GetHintText(2, 0, platform::grid::UG_TOPHEADING, &hint));
    });
}

// A stand-in agent that answers with a given media location.
class CMediaAgent : public yq::CDataAgent {
public:
    // The location is set after the base call, so it is the one that stands when the dialog reads
    // it. The sequence number is kept so that a test can tell which record was asked for, and
    // whether anything was asked at all.
    void LoadMedia(int databaseCode, int mediaKind, int testNumber, int sequenceNumber) override
    {
        CDataAgent::LoadMedia(databaseCode, mediaKind, testNumber, sequenceNumber);
        calls.push_back(sequenceNumber);
        SetMediaLocation(location);
    }
    // Can be changed between two calls, so one agent can answer first with the right file and then
    // with another.
    std::string location;
    std::vector<int> calls;
};

// A stand-in desktop opener first on PATH that writes its arguments, one a line.
class CFakeOpener {
public:
    // Takes over PATH for the lifetime of the object. The old value is kept for the destructor;
    // getenv gives null for an unset variable, which must not reach std::string.
    CFakeOpener() : m_folder("spec-opener"), m_path(getenv("PATH") ? getenv("PATH") : "")
    {
        m_log = m_folder.path / "args";
        // The temporary stream is closed at the end of the statement, before the script can be
        // run. Quoting the argument keeps a path with blanks on one line, and the log is appended
        // to, so a second start would show as well.
        std::ofstream(m_folder.path / "xdg-open")
            << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << m_log.string() << "'; done\n";
        // Without the execute permission the search through PATH would pass over this file and go
        // on to the next folder.
        fs::permissions(m_folder.path / "xdg-open", fs::perms::owner_all);
        // The folder goes in front of the old PATH: this script is found before an installed
        // opener, while other programs can still be found.
        setenv("PATH", (m_folder.path.string() + ":" + m_path).c_str(), 1);
    }
    // Later tests in the same process must not find the script, whose folder goes away with this
    // object.
    ~CFakeOpener() { setenv("PATH", m_path.c_str(), 1); }
    // The arguments the opener got, after it had time to run.
    std::string Arguments() const
    {
        // The opener is a separate process, so its log appears some time after the start. The file
        // is read again and again until it has content; after more than 5000 ms the empty text is
        // returned and the caller's comparison fails. Events are handled between two reads.
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            std::ifstream in(m_log);
            std::stringstream text;
            text << in.rdbuf();
            const std::string got = text.str();
            if (!got.empty() || clock.elapsed() > 5000)
                return got;
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }
    const fs::path& Folder() const { return m_folder.path; }

private:
    platform::test::STempDir m_folder;
    std::string m_path;
    fs::path m_log;
};

TEST_F(SpecificationTablesTest, DoubleClickOpensOnlyTheTestsMediaFile)
{
    CFakeOpener opener;
    // The file on disk is in upper case while the record says p3.jpg, so the names must match
    // without regard to case.
    const fs::path photo = opener.Folder() / "P3.JPG";
    std::ofstream(photo) << "jpeg";
    auto test = Vehicle();
    test->SetPhotos({Make<yq::CPhotos>({{"PHOTONO", 3}, {"FILENAME", std::string("p3.jpg")}}),
                     Make<yq::CPhotos>({{"PHOTONO", 4}, {"FILENAME", std::string("p4.jpg")}})});
    auto agent = std::make_shared<CMediaAgent>();
    CSpecification dialog;
    dialog.SetDataAgent(agent);
    dialog.SetVehicleTest(test);
    Run(dialog, [&](ui::CModalRun&) {
        CSpecificationGrid& grid = dialog.GetGrid();
        Click(dialog, yqres::IDC_MEDIA_PHOTOS);
        // Neither the code column nor the heading row belongs to a photo. Pending events are
        // handled before the check, so a request that was merely queued would be seen too.
        grid.OnCellDoubleClick(1, 3); // the codes: nothing
        grid.OnCellDoubleClick(2, -1);
        QApplication::processEvents();
        EXPECT_TRUE(agent->calls.empty());

        agent->location = photo.string();
        // Column 2 belongs to the first photo, so the agent is asked for its number 3, not for the
        // row or the column.
        grid.OnCellDoubleClick(2, 5);
        QApplication::processEvents();
        EXPECT_THAT(agent->calls, ElementsAre(3));
        // The opener gets one argument, the path as the agent gave it and not the name in the
        // record.
        EXPECT_EQ(opener.Arguments(), photo.string() + "\n");

        // Another file than the record names, or a program, is refused and told.
        agent->location = "/bin/sh";
        // The box is modal and opens inside OnOpenMedia, so its handler has to be waiting before
        // the call.
        m_driver.Push([](ui::CModalRun& box) {
            EXPECT_THAT(box.GetText(), HasSubstr("is not a file of this test"));
            box.Press(ui::IDOK);
        });
        // The agent is asked before the answer can be compared with the record, so 4 is added to
        // the calls although nothing is opened. Number 0 is turned down earlier and adds no call.
        EXPECT_FALSE(dialog.OnOpenMedia(4));
        EXPECT_FALSE(dialog.OnOpenMedia(0)) << "no number, nothing asked";
        EXPECT_THAT(agent->calls, ElementsAre(3, 4));
    });
}

TEST_F(SpecificationTablesTest, SaveEv5WritesWholeFilesOnly)
{
    const platform::test::STempDir folder("spec-ev5");
    auto test = Vehicle();
    CSpecification dialog;
    dialog.SetVehicleTest(test);
    const fs::path file = folder.path / "t.ev5";
    EXPECT_TRUE(dialog.SaveEv5(file));
    std::ifstream in(file);
    std::string first;
    std::getline(in, first);
    EXPECT_FALSE(first.empty());
    // getline removes the line feed and leaves the carriage return, which shows that lines end in
    // CR LF.
    EXPECT_EQ(first.back(), '\r');
    // The saved file must be the only entry in the folder: a temporary file left behind would make
    // it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 1);

    // The failed save reports in a message box, which would wait for an answer without this
    // handler.
    m_driver.Push([](ui::CModalRun& box) { box.Press(ui::IDOK); });
    EXPECT_FALSE(dialog.SaveEv5(folder.path / "missing" / "t.ev5"));
    // Saving does not create the folder it was pointed at.
    EXPECT_FALSE(fs::exists(folder.path / "missing"));

    CSpecification empty;
    // A dialog with a null test has nothing to write; that counts as success and gives a file of 0
    // bytes.
    empty.SetBioTest(std::shared_ptr<yq::CBioTest>());
    EXPECT_TRUE(empty.SaveEv5(folder.path / "empty.ev5"));
    EXPECT_EQ(fs::file_size(folder.path / "empty.ev5"), 0u);
}

// The tables of the sample archive's tests as the file agent loads them.
TEST_F(SpecificationTablesTest, FileAgentTestsShowEveryEnabledTable)
{
    const platform::test::STempDir archive("spec-archive");
    const auto written = yq::tools::WriteSampleArchive(archive.path);
    for (const auto& sample : written) {
        SCOPED_TRACE(sample.testNumber);
        // A new agent for each sample. Folder, test number and loading follow in this order, and a
        // failure ends the whole test, since the later steps need the loaded records.
        auto agent = std::make_shared<yq::CDataAgentFile>();
        ASSERT_TRUE(agent->SetInputFolder(sample.evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType));
        ASSERT_TRUE(agent->SetTestNumber(sample.testNumber));
        ASSERT_TRUE(agent->LoadDatabaseTest(sample.database)) << agent->GetErrorText();
        CSpecification dialog;
        // The dialog gets the agent and then the test that the agent has loaded, as one of the
        // three kinds; the database decides which test is fetched and which buttons belong to it.
        dialog.SetDataAgent(agent);
        std::vector<int> buttons;
        if (sample.database == yq::CDatabase::kVehicle) {
            dialog.SetVehicleTest(agent->GetVehicleTest());
            buttons = {yqres::IDC_VEH_INSTRUMENTATION, yqres::IDC_VEH_BARRIER, yqres::IDC_VEH_INTRUSION,
                       yqres::IDC_VEH_RESTRAINTS};
        } else if (sample.database == yq::CDatabase::kBiomechanics) {
            dialog.SetBioTest(agent->GetBioTest());
            buttons = {yqres::IDC_BIO_INSTRUMENTATION, yqres::IDC_BIO_DUMMY_OCCUPANT, yqres::IDC_BIO_RESTRAINT,
                       yqres::IDC_BIO_ANTHROPOMETRIC, yqres::IDC_BIO_INJURY, yqres::IDC_BIO_RIB};
        } else {
            dialog.SetComTest(agent->GetComTest());
            buttons = {yqres::IDC_COM_INSTRUMENTATION, yqres::IDC_COM_COMPONENT, yqres::IDC_COM_CONFIGURATION,
                       yqres::IDC_COM_VEHICLE};
        }
        Run(dialog, [&](ui::CModalRun&) {
            for (const int id : buttons) {
                // Not every sample has records for each table. Click treats a disabled button as a
                // failure, so those are passed over here.
                if (!dialog.GetDlgItem(id)->IsWindowEnabled())
                    continue;
                Click(dialog, id);
                EXPECT_GT(dialog.GetGrid().GetNumberRows(), 0) << id;
                // The first row is the test number in each of these tables, whichever database the
                // sample comes from.
                EXPECT_EQ(dialog.GetGrid().QuickGetText(1, 0), "TSTNO") << id;
            }
        });
    }
}

} // namespace
