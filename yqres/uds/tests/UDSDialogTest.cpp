// The UDS file specification sheet driven through the modal hook: the nested sheets, every page's fields against a channel's header, stepping through channels, the print previewer's choices and its point file.
#include "yqres/uds/ChildPropertyPage.h"
#include "yqres/uds/Resource.h"
#include "yqres/uds/UDSDialog.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/print/PreviewView.h"
#include "platform/print/PrintThread.h"
#include "platform/print/tests/PrintTest.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/testing/UiTest.h"
#include "yq/signal/NSignal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <array>
#include <QToolButton>

namespace {

using namespace platform::ui;
using namespace yqres;
using testing::ElementsAre;

// Builds a channel whose header values differ enough that a page reading the wrong field shows it.
// The test number also goes into the reference, so 1002 gives REF1002. Fields of the second
// vehicle and the second occupant are left at their defaults, which the page tests read back from
// the channel. The expected texts further down are spelled out from these values, so a change here
// must be made there too.
std::shared_ptr<yq::CNSignal> MakeChannel(int test, const std::string& fileName, int points = 3)
{
    auto s = std::make_shared<yq::CNSignal>();
    s->SetFileName(fileName);
    s->SetFileId("UDS-1992");
    s->SetFileForm("Y");
    s->SetNumForm("IEEE");
    s->SetDimSys("MET");
    s->SetTitle("Frontal barrier 56 km/h");
    s->SetTestPerformer("TRC");
    s->SetTestSource("VRTC");
    s->SetTestNumber(test);
    s->SetTestName("NCAP");
    s->SetTestReference("REF" + std::to_string(test));
    s->SetTestConfiguration("VTB");
    s->SetImpactAngle(-15);
    s->SetClosingSpeed(35);
    s->SetChannelIndex(1);
    s->SetVehicleNumber1(1);
    s->SetMake1("FORD");
    s->SetYear1(2017);
    s->SetVehicleWeight1(1520.25);
    s->SetVehicleSpeed1(56.3);
    s->SetOccupantType1("H3");
    s->SetOccupantAge1(30);
    s->SetOccupantWeight1(78.2);
    s->SetFirstRestraint1("BELT");
    s->SetHIC(612.5);
    s->SetAIS("2");
    s->SetScaleFactor(1);
    s->SetYType("ACCELERATION");
    s->SetYUnits("G'S");
    s->SetCurveNumber(5);
    s->SetCurveName("001");
    s->SetSensorLocation("HEAD CG");
    s->SetDescription("HEAD CG ACCELERATION X");
    s->SetSensorNumber(4711);
    s->SetStatus("OK");
    s->SetRD1(1.5);
    s->SetID1(-1);
    s->SetCD1("USER TEXT");
    s->SetCD2("A LONGER USER TEXT THAT RUNS ACROSS THE WHOLE PAGE");
    // First and last point numbers count from zero: 3 points give 0 and 2, and 191 points give 0
    // and 190.
    s->SetNFP(0);
    s->SetNLP(points - 1);
    s->SetDEL(0.0001);
    std::vector<double> x, y;
    // The x values advance by the same 0.0001 that DEL states. The y values are i + 0.5 except for
    // point 1, so three points are (0, 0.5), (0.0001, -12.345) and (0.0002, 2.5). The negative
    // value with three decimals puts sign and padding to the test in the saved file.
    for (int i = 0; i < points; ++i) {
        x.push_back(i * 0.0001);
        y.push_back(i == 1 ? -12.345 : i + 0.5);
    }
    // With no points the channel gets no curve at all, while its last point number becomes -1.
    if (points > 0)
        s->SetXYData(x, y);
    return s;
}

// Shared ground of the sheet tests. Each test queues handlers on the driver before it starts a
// modal dialog, because DoModal does not return until that dialog has ended. The checks inside a
// handler therefore see the live windows, and those after DoModal see the result.
class UDSDialogTest : public testing::Test {
protected:
    // Qt needs its application object before the first widget is made, so this comes ahead of any
    // dialog in a test body.
    void SetUp() override { test::Application(); }

    // Finds the spin control's two arrows as the Qt buttons inside its widget, so that tests can
    // click them as a user would. Callers take index 0 as the step back and index 1 as the step
    // forward, and check first that there are exactly two.
    static std::vector<QToolButton*> Arrows(CWnd* spin)
    {
        const QList<QToolButton*> arrows = spin->GetWidget()->findChildren<QToolButton*>();
        return {arrows.begin(), arrows.end()};
    }

    // Handlers are served in the order they were pushed, one for each modal run. A handler may
    // push another for a dialog that opens while its own is still running.
    CModalDriver m_driver;
};

// A child property page with a number of plain pages, recording its start.
class CProbePage : public CChildPropertyPage {
public:
    // Makes three children whatever the argument and hands the first `pages` of them to the base
    // as raw pointers. The count must lie between 0 and 3, since it indexes the array directly.
    // Ownership stays with m_children.
    explicit CProbePage(int pages)
        : CChildPropertyPage({900, "Probe", {}, DialogSize{200, 140}, {}}),
          m_children{std::make_unique<CPropertyPage>(DialogTemplate{901, "One", {}, DialogSize{150, 60}, {}}),
                     std::make_unique<CPropertyPage>(DialogTemplate{902, "Two", {}, DialogSize{150, 60}, {}}),
                     std::make_unique<CPropertyPage>(DialogTemplate{903, "Three", {}, DialogSize{150, 60}, {}})}
    {
        for (int i = 0; i < pages; ++i)
            m_pages.push_back(m_children[static_cast<std::size_t>(i)].get());
    }
    using CChildPropertyPage::OnCancel;

    // Starts as true so that a false after the run can only come from OnInitDialog having run and
    // returned it.
    bool m_initResult{true};
    std::array<std::unique_ptr<CPropertyPage>, 3> m_children;

protected:
    bool OnInitDialog() override
    {
        // The base call builds the child sheet; its result is kept for the test and passed on
        // unchanged.
        m_initResult = CChildPropertyPage::OnInitDialog();
        return m_initResult;
    }
};

// Covers the container page on its own, with plain children: no sheet without pages, the size of
// the sheet within the page, children created on demand, and a cancel that ends the sheet but
// leaves the page standing.
TEST_F(UDSDialogTest, AChildPageBuildsSizesAndCancelsItsSheet)
{
    // Without pages the base builds no sheet window and reports false from its start, yet the page
    // itself still runs.
    CProbePage empty(0);
    m_driver.Push([&](CModalRun&) { EXPECT_FALSE(empty.GetChildSheet().IsWindow()); });
    empty.DoModal();
    EXPECT_FALSE(empty.m_initResult);

    CProbePage page(3);
    m_driver.Push([&](CModalRun&) {
        EXPECT_TRUE(page.m_initResult);
        CPropertySheet& sheet = page.GetChildSheet();
        ASSERT_TRUE(sheet.IsWindow());
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        // A child gets its window when it is first activated. Right after the start the third one
        // has none, which is what makes the later ActivateAllPages check meaningful.
        EXPECT_FALSE(page.m_children[2]->IsWindow());
        CRect client;
        // The sheet's rectangle comes back in screen coordinates and has to be brought into the
        // page's client coordinates before comparing. The sheet must fill the client area from its
        // top left corner, less the strip of kBottomStrip at the bottom.
        page.GetClientRect(&client);
        CRect child;
        sheet.GetWindowRect(&child);
        page.ScreenToClient(&child);
        EXPECT_EQ(child, (CRect{0, 0, client.right, client.bottom - CChildPropertyPage::kBottomStrip}));
        // Activating the pages in turn creates their windows. The first page must be the active
        // one again afterwards, so the user does not notice the round.
        page.ActivateAllPages();
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        for (const auto& child : page.m_children)
            EXPECT_TRUE(child->IsWindow());
        // Cancelling destroys the child sheet's window while the page keeps its own.
        page.OnCancel();
        EXPECT_FALSE(sheet.IsWindow());
        EXPECT_TRUE(page.IsWindow());
        page.OnCancel(); // a second cancel does no harm
        EXPECT_TRUE(page.IsWindow());
    });
    page.DoModal();
}

// The text of every field of a page, by id.
std::map<int, std::string> Fields(CUdsHeaderPage& page)
{
    // Keyed by id, so two fields of one page sharing an id would fall together into one entry and
    // make the total count in the caller come out short.
    std::map<int, std::string> texts;
    for (const SUdsFieldGroup& group : page.GetLayout().groups)
        for (const SUdsField& field : group.fields)
            texts[field.id] = page.GetDlgItemText(field.id);
    return texts;
}

// Runs the sheet with a single channel and compares chosen fields of all nine header pages with
// the channel. It then checks that the fields are read-only, that the tabs start at their first
// page and that the stepping controls are hidden, and takes the pictures last because that changes
// the active tabs.
TEST_F(UDSDialogTest, EveryPageShowsTheCurrentChannelsHeaderReadOnly)
{
    auto channel = MakeChannel(1234, "/data/1234/1234001.uds");
    // Set here so that one more injury value differs from its default; the page must show it as
    // 55.500000.
    channel->SetCLIP3M(55.5);
    CUDSDialog dialog;
    dialog.SetSignals({channel});
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "UDS File Specification - /data/1234/1234001.uds");
        // Pages the user never opened are filled too.
        struct Case {
            CUdsHeaderPage* page;
            int id;
            std::string text;
        };
        // Whole numbers are expected in plain decimal and reals with six decimals, so a closing
        // speed of 35 reads 35.000000 and a DEL of 0.0001 reads 0.000100. Where MakeChannel sets
        // no value, the text is either the zero of the default or is asked of the channel. The
        // status is compared with GetStatusText, not with the raw value that was set.
        const std::vector<Case> cases{
            {&dialog.GetTestPage(), IDC_UDS_TITLE, "Frontal barrier 56 km/h"},
            {&dialog.GetTestPage(), IDC_UDS_TSTNO, "1234"},
            {&dialog.GetTestPage(), IDC_UDS_IMPANG, "-15"},
            {&dialog.GetTestPage(), IDC_UDS_CLSSPD, "35.000000"},
            {&dialog.GetTestPage(), IDC_UDS_FILEVER, "UDS-1992"},
            {&dialog.GetTestPage(), IDC_UDS_NCHAN, "1"},
            {&dialog.GetTestPage(), IDC_UDS_DIMSYS, "MET"},
            {&dialog.GetVehicle1Page(), IDC_UDS_MAKE1, "FORD"},
            {&dialog.GetVehicle1Page(), IDC_UDS_YEAR1, "2017"},
            {&dialog.GetVehicle1Page(), IDC_UDS_VEHWGT1, "1520.250000"},
            {&dialog.GetVehicle2Page(), IDC_UDS_VEHWGT2, "0.000000"}, // no second vehicle: the defaults
            {&dialog.GetVehicle2Page(), IDC_UDS_MAKE2, channel->GetMake2()},
            {&dialog.GetOccupant1Page(), IDC_UDS_OCCAGE1, "30"},
            {&dialog.GetOccupant1Page(), IDC_UDS_RESTR1_1, "BELT"},
            {&dialog.GetOccupant2Page(), IDC_UDS_OCCTYP2, channel->GetOccupantType2()},
            {&dialog.GetOccupantInjuryPage(), IDC_UDS_HIC, "612.500000"},
            {&dialog.GetOccupantInjuryPage(), IDC_UDS_AIS, "2"},
            {&dialog.GetOccupantInjuryPage(), IDC_UDS_CLIP3M, "55.500000"},
            {&dialog.GetCurveDataPage(), IDC_UDS_YUNITS, "G'S"},
            {&dialog.GetCurveDataPage(), IDC_UDS_NLP, "2"},
            {&dialog.GetCurveDataPage(), IDC_UDS_DEL, "0.000100"},
            {&dialog.GetCurveDataPage(), IDC_UDS_T0, "0.000000"},
            {&dialog.GetSensorInfoPage(), IDC_UDS_STATUS, channel->GetStatusText()},
            {&dialog.GetSensorInfoPage(), IDC_UDS_CURNAM, "001"},
            {&dialog.GetSensorInfoPage(), IDC_UDS_SENNUM, "4711"},
            {&dialog.GetCurveUserPage(), IDC_UDS_RD1, "1.500000"},
            {&dialog.GetCurveUserPage(), IDC_UDS_ID1, "-1"},
            {&dialog.GetCurveUserPage(), IDC_UDS_CD2, "A LONGER USER TEXT THAT RUNS ACROSS THE WHOLE PAGE"},
        };
        // The trace adds the field's id to a failure message, since the loop would otherwise not
        // tell which case failed. The window is asserted first because a text can be read from an
        // existing page only. A failed ASSERT leaves the handler, not the whole test.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.id);
            ASSERT_TRUE(c.page->IsWindow());
            EXPECT_EQ(c.page->GetDlgItemText(c.id), c.text);
        }
        // 94 fields, each a read-only edit.
        int fields = 0;
        for (CUdsHeaderPage* page : std::vector<CUdsHeaderPage*>{
                 &dialog.GetTestPage(), &dialog.GetVehicle1Page(), &dialog.GetVehicle2Page(),
                 &dialog.GetOccupant1Page(), &dialog.GetOccupant2Page(), &dialog.GetOccupantInjuryPage(),
                 &dialog.GetCurveDataPage(), &dialog.GetSensorInfoPage(), &dialog.GetCurveUserPage()})
            for (const auto& [id, text] : Fields(*page)) {
                ++fields;
                // The read-only style is looked up in the page's template, from which the controls
                // are made, and not in the live widget. The id is copied into the lambda by name
                // because a structured binding cannot be captured directly before C++20.
                const auto& controls = page->GetTemplate().controls;
                const auto control = std::find_if(controls.begin(), controls.end(),
                                                  [id = id](const ControlTemplate& c) { return c.id == id; });
                ASSERT_NE(control, controls.end());
                EXPECT_EQ(control->kind, ControlKind::Edit);
                EXPECT_NE(control->style & style::ReadOnly, 0u) << id;
            }
        // Ties the layouts to a fixed total: a field added to or dropped from any of the nine
        // pages must change this number as well.
        EXPECT_EQ(fields, 94);
        // Test is the active tab, and each container shows its first page.
        EXPECT_EQ(dialog.GetChildSheet().GetActiveIndex(), 0);
        // The three containers have nested sheets of their own, each with its own active index,
        // independent of the outer tab.
        EXPECT_EQ(dialog.GetVehiclePage().GetChildSheet().GetActiveIndex(), 0);
        EXPECT_EQ(dialog.GetInstrumentationPage().GetChildSheet().GetActiveIndex(), 0);
        EXPECT_EQ(dialog.GetOccupantPage().GetChildSheet().GetActiveIndex(), 0);
        // One channel: no stepping, "1 Of 1", no APPLY.
        EXPECT_FALSE(dialog.GetDlgItem(IDC_UDS_SPIN)->IsWindowVisible());
        EXPECT_FALSE(dialog.GetDlgItem(IDC_UDS_APPLY)->IsWindowVisible());
        EXPECT_EQ(dialog.GetDlgItemText(IDC_UDS_CURRENT), "1");
        EXPECT_EQ(dialog.GetDlgItemText(IDC_UDS_COUNT), "1");

        // Pictures of every page.
        const std::vector<std::pair<int, std::string>> tops{
            {0, "uds-sheet-test"}, {1, "uds-sheet-vehicle"}, {2, "uds-sheet-instrumentation"},
            {3, "uds-sheet-occupant"}, {4, "uds-sheet-print-preview"}};
        // The outer tabs run Test, Vehicle, Instrumentation, Occupant, Print Preview, so
        // Instrumentation is index 2 and comes before Occupant at 3.
        for (const auto& [index, name] : tops) {
            dialog.GetChildSheet().SetActivePage(index);
            test::SavePicture(run.GetWindow(), name);
        }
        dialog.GetChildSheet().SetActivePage(1);
        dialog.GetVehiclePage().GetChildSheet().SetActivePage(1);
        test::SavePicture(run.GetWindow(), "uds-sheet-vehicle2");
        dialog.GetChildSheet().SetActivePage(2);
        // Starts at 1 because the first child page was pictured with its outer tab above. The file
        // names count from one, so index 1 gives uds-sheet-instrumentation2.
        for (int i = 1; i < 3; ++i) {
            dialog.GetInstrumentationPage().GetChildSheet().SetActivePage(i);
            test::SavePicture(run.GetWindow(), "uds-sheet-instrumentation" + std::to_string(i + 1));
        }
        dialog.GetChildSheet().SetActivePage(3);
        for (int i = 1; i < 3; ++i) {
            dialog.GetOccupantPage().GetChildSheet().SetActivePage(i);
            test::SavePicture(run.GetWindow(), "uds-sheet-occupant" + std::to_string(i + 1));
        }
        run.Press(IDC_UDS_HELP); // does nothing
        EXPECT_TRUE(run.IsRunning());
        run.Press(IDC_UDS_CANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // A dialog or message box that opened without a handler waiting for it would be counted here.
    EXPECT_EQ(m_driver.GetUnexpectedRuns().size(), 0u);
}

// Steps through three channels with real clicks on the arrows. Both ends of the list stop the
// stepping without wrapping round, and a step refills the pages, the counter, the caption and the
// print previewer together.
TEST_F(UDSDialogTest, TheSpinStepsThroughTheChannelsWithinTheList)
{
    auto first = MakeChannel(1001, "first.uds");
    auto second = MakeChannel(1002, "second.uds");
    // The empty file name is deliberate: it shows that the caption of the channel before stays in
    // place.
    auto third = MakeChannel(1003, "");
    CUDSDialog dialog;
    dialog.SetSignals({first, second, third});
    m_driver.Push([&](CModalRun& run) {
        CWnd* spin = dialog.GetDlgItem(IDC_UDS_SPIN);
        EXPECT_TRUE(spin->IsWindowVisible());
        EXPECT_EQ(dialog.GetDlgItemText(IDC_UDS_COUNT), "3");
        EXPECT_EQ(dialog.GetDlgItemText(IDC_UDS_CURRENT), "1");
        const auto arrows = Arrows(spin);
        ASSERT_EQ(arrows.size(), 2u);
        QTest::mouseClick(arrows[0], Qt::LeftButton); // at 1 Of 3 a step left changes nothing
        EXPECT_EQ(dialog.GetCurrentSignal(), first);

        // Text typed into a box is replaced when the sheet moves on.
        CEdit* title = dialog.GetTestPage().GetDlgItemAs<CEdit>(IDC_UDS_TITLE);
        ASSERT_NE(title, nullptr);
        // Setting the text from code gets round the read-only style, which stops typing only. The
        // second channel has the same title as the first, so finding that title again proves that
        // the page was refilled and not merely left alone.
        title->SetWindowText("typed");
        QTest::mouseClick(arrows[1], Qt::LeftButton);
        EXPECT_EQ(dialog.GetCurrentSignal(), second);
        EXPECT_EQ(dialog.GetDlgItemText(IDC_UDS_CURRENT), "2");
        EXPECT_EQ(run.GetCaption(), "UDS File Specification - second.uds");
        EXPECT_EQ(dialog.GetTestPage().GetDlgItemText(IDC_UDS_TSTNO), "1002");
        EXPECT_EQ(dialog.GetTestPage().GetDlgItemText(IDC_UDS_TITLE), "Frontal barrier 56 km/h");
        EXPECT_EQ(dialog.GetCurveUserPage().GetDlgItemText(IDC_UDS_CD1), "USER TEXT");
        // The previewer and its report must both move to the new channel, or a print would show
        // the one before.
        EXPECT_EQ(dialog.GetPrintPreviewer().GetSignal(), second);
        EXPECT_EQ(dialog.GetPrintPreviewer().GetReport().GetSignal(), second);

        QTest::mouseClick(arrows[1], Qt::LeftButton);
        EXPECT_EQ(dialog.GetCurrentSignal(), third);
        EXPECT_EQ(run.GetCaption(), "UDS File Specification - second.uds"); // no file name: kept
        QTest::mouseClick(arrows[1], Qt::LeftButton); // at 3 Of 3 a step right changes nothing
        EXPECT_EQ(dialog.GetCurrentSignal(), third);
        EXPECT_EQ(dialog.GetDlgItemText(IDC_UDS_CURRENT), "3");
        QTest::keyClick(run.GetWindow(), Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL); // Escape ends it like Cancel
    // The dialog changed neither list nor channels.
    EXPECT_EQ(first->GetTitle(), "Frontal barrier 56 km/h");
}

// An empty list and a list holding one null channel must behave alike: a bare caption, empty
// fields and no stepping.
TEST_F(UDSDialogTest, WithoutChannelsThePagesAreEmpty)
{
    for (const std::vector<std::shared_ptr<yq::CNSignal>>& list :
         {std::vector<std::shared_ptr<yq::CNSignal>>{}, std::vector<std::shared_ptr<yq::CNSignal>>{nullptr}}) {
        CUDSDialog dialog(nullptr, 0);
        dialog.SetSignals(list);
        // Pages can be asked for before the sheet has a window. Index 4 is the last page; one past
        // it gives null, while a negative index throws.
        EXPECT_EQ(dialog.GetPage(4), &dialog.GetPrintPreviewer());
        EXPECT_EQ(dialog.GetPage(5), nullptr);
        EXPECT_THROW(dialog.GetPage(-1), std::invalid_argument);
        m_driver.Push([&](CModalRun& run) {
            EXPECT_EQ(run.GetCaption(), "UDS File Specification");
            EXPECT_EQ(dialog.GetTestPage().GetDlgItemText(IDC_UDS_TSTNO), "");
            // A real field is empty too, not 0.000000, which would look like a value from a
            // header.
            EXPECT_EQ(dialog.GetCurveDataPage().GetDlgItemText(IDC_UDS_DEL), "");
            EXPECT_FALSE(dialog.GetDlgItem(IDC_UDS_SPIN)->IsWindowVisible());
            // Pictured for the empty list only, so the second round does not write the same
            // picture again.
            if (list.empty())
                test::SavePicture(run.GetWindow(), "uds-sheet-empty");
            // Save does nothing without a channel: no dialog, no message.
            dialog.GetPrintPreviewer().OnSaveData();
            run.Press(IDC_UDS_CANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(m_driver.GetUnexpectedRuns().size(), 0u);
    }
}

// Follows the previewer's choices and the save path: a first save of XY data, the reset on
// returning to the page, a refused overwrite and a file that cannot be made.
TEST_F(UDSDialogTest, ThePrintPreviewerResetsItsChoicesAndSavesThePoints)
{
    platform::test::STempDir dir("udssheet");
    auto channel = MakeChannel(1234, "1234.uds");
    CUDSDialog dialog;
    dialog.SetSignals({channel});
    m_driver.Push([&](CModalRun& run) {
        CPrintPreviewer& page = dialog.GetPrintPreviewer();
        dialog.GetChildSheet().SetActivePage(4);
        EXPECT_EQ(page.IsDlgButtonChecked(IDC_SPEC_REPORT), 1);
        EXPECT_EQ(page.IsDlgButtonChecked(IDC_Y_DATA), 1);
        // The two clicks fall in separate radio groups. Each clears the other button of its own
        // group and leaves the other group as it was.
        QTest::mouseClick(page.GetDlgItem(IDC_FULL_REPORT)->GetWidget(), Qt::LeftButton);
        QTest::mouseClick(page.GetDlgItem(IDC_XY_DATA)->GetWidget(), Qt::LeftButton);
        EXPECT_EQ(page.IsDlgButtonChecked(IDC_SPEC_REPORT), 0);
        EXPECT_EQ(page.IsDlgButtonChecked(IDC_Y_DATA), 0);
        EXPECT_EQ(page.GetReportKind(), kFullReport);
        EXPECT_EQ(page.GetSaveKind(), 1);

        // The default name and filter, and the XY lines.
        const std::filesystem::path file = dir.path / "1234.001";
        // Queued ahead of OnSaveData, which runs the save dialog and returns after it has closed.
        // The full path typed here replaces the suggested name and sends the file to the temporary
        // folder.
        m_driver.Push([&](CModalRun& save) {
            EXPECT_EQ(save.GetDialog()->GetDlgItemText(IDC_FILE_NAME), "1234.001");
            auto* types = save.GetDialog()->GetDlgItemAs<CComboBox>(IDC_FILE_TYPE);
            ASSERT_NE(types, nullptr);
            std::string type;
            types->GetLBText(0, type);
            EXPECT_EQ(type, "ASCI Files (*.001)");
            save.GetDialog()->SetDlgItemText(IDC_FILE_NAME, file.string());
            save.Press(IDOK);
        });
        page.OnSaveData();
        // One line per point: x, a tab, y, both with six decimals, ended by CR LF. Point 1 with x
        // = 0.0001 and y = -12.345 becomes 0.000100 and -12.345000.
        EXPECT_EQ(platform::ReadFileText(file), "0.000000\t0.500000\r\n0.000100\t-12.345000\r\n0.000200\t2.500000\r\n");

        // Back on the page: Spec and Y Data again; saving over the file asks first.
        dialog.GetChildSheet().SetActivePage(0);
        // Leaving the page and activating it again is what resets both groups; the Full and XY
        // choices made above are dropped.
        dialog.GetChildSheet().SetActivePage(4);
        EXPECT_EQ(page.IsDlgButtonChecked(IDC_SPEC_REPORT), 1);
        EXPECT_EQ(page.IsDlgButtonChecked(IDC_FULL_REPORT), 0);
        EXPECT_EQ(page.GetReportKind(), kSpecificationReport);
        EXPECT_EQ(page.GetSaveKind(), 0);
        std::string question;
        m_driver.Push([&](CModalRun& save) {
            save.GetDialog()->SetDlgItemText(IDC_FILE_NAME, file.string());
            // The question opens on top of the save dialog, while the press of OK is still under
            // way, so its handler is pushed from inside the save handler and before that press.
            m_driver.Push([&](CModalRun& box) {
                question = box.GetText();
                box.Press(IDNO);
            });
            save.Press(IDOK);
            // After a No the save dialog may still be open for another name. It is cancelled then,
            // so that OnSaveData can return.
            if (save.IsRunning())
                save.Press(IDCANCEL);
        });
        page.OnSaveData();
        EXPECT_THAT(question, testing::HasSubstr("already exists"));
        // The file must still hold the XY lines of the first save.
        EXPECT_EQ(platform::ReadFileText(file), "0.000000\t0.500000\r\n0.000100\t-12.345000\r\n0.000200\t2.500000\r\n");

        // A file that cannot be written is reported, and nothing is left behind.
        // (A folder where nobody may make files, whoever runs the test.)
        const std::filesystem::path unwritable = "/proc/yq-uds-1234.txt";
        std::string failure;
        m_driver.Push([&](CModalRun& save) {
            save.GetDialog()->SetDlgItemText(IDC_FILE_NAME, unwritable.string());
            save.Press(IDOK);
        });
        // Second in the queue: the handler before it takes the save dialog, and this one takes the
        // message about the failure.
        m_driver.Push([&](CModalRun& box) { failure = box.GetText(); });
        page.OnSaveData();
        EXPECT_THAT(failure, testing::StartsWith("Failure to open file " + unwritable.string()));
        EXPECT_FALSE(std::filesystem::exists(unwritable));
        run.Press(IDC_UDS_CANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(m_driver.GetUnexpectedRuns().size(), 0u);
}

// A button of the preview's toolbar by its text.
QPushButton* PreviewButton(CModalRun& run, const char* text)
{
    // Compares the whole text with its ampersand, so a caller asks for "Pre&v Page" and not for
    // "Prev Page".
    for (QPushButton* button : run.GetWindow()->findChildren<QPushButton*>())
        if (button->text() == QString::fromLatin1(text))
            return button;
    // Null when no button carries that text.
    return nullptr;
}

std::string PreviewStatus(CModalRun& run)
{
    // The label is found by its Qt object name. Without it the result is an empty string, so a
    // comparison with "Page 1" fails instead of crashing.
    auto* status = run.GetWindow()->findChild<QLabel*>(QStringLiteral("PreviewStatus"));
    return status != nullptr ? status->text().toStdString() : std::string();
}

// Preview, Print and File Print of the chosen report: a full report of 191
// points has 3 pages on every road; the preview has no Print button and gives
// the main window back; print failures are told.
TEST_F(UDSDialogTest, ThePrintPreviewerPreviewsAndPrintsTheChosenReport)
{
    using platform::print::test::ReadPdfPages;
    platform::test::STempDir dir("udsprint");
    // The point count sets the length of the full report, so the page numbers expected below
    // depend on it.
    auto channel = MakeChannel(1234, "1234.uds", 191);
    CUDSDialog dialog;
    dialog.SetSignals({channel});
    // The program's main window, whose place the preview takes.
    QWidget mainWidget;
    mainWidget.setWindowTitle(QStringLiteral("Crash test data"));
    mainWidget.setGeometry(0, 0, 1000, 760);
    mainWidget.show();
    CWnd mainWindow(&mainWidget);
    // The application keeps a plain pointer to a local object, so it has to be cleared again
    // before this test ends.
    CWinApp::Get()->m_pMainWnd = &mainWindow;
    m_driver.Push([&](CModalRun& run) {
        CPrintPreviewer& page = dialog.GetPrintPreviewer();
        dialog.GetChildSheet().SetActivePage(4);
        test::SavePicture(run.GetWindow(), "uds-sheet-print-preview");
        QTest::mouseClick(page.GetDlgItem(IDC_FULL_REPORT)->GetWidget(), Qt::LeftButton);

        // The preview: pages 1 to 3, no Print, Prev and Next at the ends.
        bool previewed = false;
        // Runs inside the click on Preview below, which returns once the preview is closed. The
        // flag set first shows that the preview really opened, since otherwise none of these
        // checks would have run.
        m_driver.Push([&](CModalRun& preview) {
            previewed = true;
            // During the preview its own window stands as the application's main window and the
            // real one is hidden. Both are checked to be restored after the close.
            EXPECT_EQ(AfxGetMainWnd()->GetWidget(), preview.GetWindow());
            EXPECT_FALSE(mainWidget.isVisible());
            EXPECT_EQ(preview.GetCaption(), "UDSDialog Print Preview");
            EXPECT_TRUE(page.GetReport().IsPreviewing());
            QPushButton* print = PreviewButton(preview, "&Print...");
            ASSERT_NE(print, nullptr);
            // The button exists but is hidden, so it has to be found before its state can be
            // tested.
            EXPECT_TRUE(print->isHidden());
            EXPECT_FALSE(PreviewButton(preview, "Pre&v Page")->isEnabled());
            EXPECT_TRUE(PreviewButton(preview, "&Next Page")->isEnabled());
            EXPECT_EQ(PreviewStatus(preview), "Page 1");
            test::SavePicture(preview.GetWindow(), "uds-report-preview-1");
            // Two steps lead from page 1 to page 3, where Next is disabled and Prev enabled, the
            // reverse of the first page.
            preview.Press(platform::print::AFX_ID_PREVIEW_NEXT);
            test::SavePicture(preview.GetWindow(), "uds-report-preview-2");
            preview.Press(platform::print::AFX_ID_PREVIEW_NEXT);
            EXPECT_EQ(PreviewStatus(preview), "Page 3");
            EXPECT_FALSE(PreviewButton(preview, "&Next Page")->isEnabled());
            EXPECT_TRUE(PreviewButton(preview, "Pre&v Page")->isEnabled());
            preview.Press(platform::print::AFX_ID_PREVIEW_CLOSE);
        });
        QTest::mouseClick(page.GetDlgItem(IDC_PREVIEW)->GetWidget(), Qt::LeftButton);
        EXPECT_TRUE(previewed);
        EXPECT_FALSE(page.GetReport().IsPreviewing());
        EXPECT_EQ(AfxGetMainWnd(), &mainWindow);
        EXPECT_TRUE(mainWidget.isVisible());

        // Print: the dialog without page numbers, the job on the chosen printer; cancelled: nothing.
        const std::filesystem::path pdf = dir.path / "full.pdf";
        m_driver.Push([&](CModalRun& print) {
            EXPECT_EQ(print.GetCaption(), "Print");
            print.GetDialog()->SetDlgItemText(IDC_PRINT_PDFFILE, pdf.string());
            print.Press(IDOK);
        });
        QTest::mouseClick(page.GetDlgItem(IDC_PRINT_REPORT)->GetWidget(), Qt::LeftButton);
        // The file can be read at once because this print is finished when the click returns,
        // unlike the worker's job further down.
        EXPECT_EQ(ReadPdfPages(pdf).size(), 3u);
        const std::filesystem::path cancelled = dir.path / "cancelled.pdf";
        m_driver.Push([&](CModalRun& print) {
            // The file name is filled in before cancelling, so a job that started in spite of the
            // cancel would leave a file at this path.
            print.GetDialog()->SetDlgItemText(IDC_PRINT_PDFFILE, cancelled.string());
            print.Press(IDCANCEL);
        });
        page.OnPrintButton();
        EXPECT_FALSE(std::filesystem::exists(cancelled));

        // A printer that cannot take the job: the user is told.
        std::string told;
        m_driver.Push([&](CModalRun& print) {
            // The folder "missing" is not created, so the PDF cannot be opened there.
            print.GetDialog()->SetDlgItemText(IDC_PRINT_PDFFILE, (dir.path / "missing" / "x.pdf").string());
            print.Press(IDOK);
        });
        m_driver.Push([&](CModalRun& box) { told = box.GetText(); });
        page.OnPrintButton();
        EXPECT_FALSE(told.empty());

        // File Print through the sheet: the dialog here, the job on a worker
        // with the kind last set (Full) and the channel of its start.
        const std::filesystem::path worker = dir.path / "worker.pdf";
        m_driver.Push([&](CModalRun& print) {
            print.GetDialog()->SetDlgItemText(IDC_PRINT_PDFFILE, worker.string());
            print.Press(IDOK);
        });
        // Sent as a menu command to the sheet, which must hand it on to the previewer. The print
        // dialog has ended when this returns, but the job may still be running.
        dialog.SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
        // The PDF is complete only after the worker has ended, so the wait comes before the pages
        // are counted. The event loop is then run once for whatever the worker posted to this
        // thread.
        platform::print::CPrintThread::WaitForAll();
        QCoreApplication::processEvents();
        EXPECT_EQ(ReadPdfPages(worker).size(), 3u);
        run.Press(IDC_UDS_CANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Cleared while mainWindow still exists, so that later tests do not find a pointer to a
    // destroyed window.
    CWinApp::Get()->m_pMainWnd = nullptr;
    EXPECT_EQ(m_driver.GetUnexpectedRuns().size(), 0u);
    // A handler left over would mean that a dialog this test expected was not opened.
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);
}

} // namespace
