// The view's HTML copies byte for byte, the options, occupant and injury selection dialogs, and the option commands.
#include "DB APP/Tavrimo/ui/OptionDialogs.h"
#include "DB APP/Tavrimo/ui/Resource.h"
#include "DB APP/Tavrimo/ui/TavrimoDoc.h"
#include "DB APP/Tavrimo/ui/TavrimoHtml.h"
#include "DB APP/Tavrimo/ui/TavrimoView.h"

#include "criteria/auto/Belvantis.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/Resources.h"
#include "platform/ui/testing/UiTest.h"
#include "yq/model/veh/Occupant.h"
#include "yqres/common/Resource.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMimeData>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;
using namespace tavrimo;
using testing::HasSubstr;

// A criterion with the value and reference it is given.
class CFixed : public YqBelvantis {
public:
    // The value, the reference and the computed flag come from the caller, so a test sets a share
    // exactly. The unit is fixed to "g", which is why the expected tables read "1000.000 g".
    CFixed(const std::string& name, double value, double reference, bool computed = true)
        : YqBelvantis(901), m_value(value), m_reference(reference)
    {
        SetCriterionName(name);
        SetUnits("g");
        SetComputed(computed);
    }
    double GetValue() const override { return m_value; }
    // A reference is given in every case, so a 0 in these tests is a reference of 0 and not a
    // missing one.
    std::optional<double> GetReferenceValue() const override { return m_reference; }

private:
    double m_value;
    double m_reference;
};

// Makes one computed criterion for each pair of value and reference, in the order given. They
// share the name "C", so only their numbers tell them apart.
Criteria Fixed(std::initializer_list<std::pair<double, double>> shares)
{
    Criteria criteria;
    for (const auto& [value, reference] : shares)
        criteria.push_back(std::make_shared<CFixed>("C", value, reference));
    return criteria;
}

// The spaces at both ends belong to the expected bytes: the attribute follows "ALIGN=CENTER"
// directly and stands directly before the closing bracket.
const std::string kYellow = " bgcolor=\"#ffff00\" ";
const std::string kRed = " bgcolor=\"#ff0000\" ";

TEST(TavrimoHtml, ValuesAndDetailsTablesByteForByte)
{
    // The values table holds only the value and the reference with its unit. The name and the
    // share appear in the details table alone.
    EXPECT_EQ(BuildValuesHtml(Fixed({{512, 1000}})),
              "<TABLE WIDTH=95%><TR><TD ALIGN=CENTER>512.000</TD><TD ALIGN=CENTER>1000.000 g</TD></TR></TABLE>");
    // With no criteria the table's own tags remain, without a row.
    EXPECT_EQ(BuildValuesHtml({}), "<TABLE WIDTH=95%></TABLE>");
    // The name carries the three characters that HTML reserves in text, and they must come out as
    // entities. Its share, 900 of 1000, is 90 %, so the row's four cells are yellow.
    Criteria named{std::make_shared<CFixed>("HIC <15> & co", 900, 1000)};
    EXPECT_EQ(BuildDetailsHtml(named),
              "<TABLE WIDTH=95%><TR><TD ALIGN=CENTER" + kYellow + ">HIC &lt;15&gt; &amp; co</TD><TD ALIGN=CENTER" +
                  kYellow + ">90 %</TD><TD ALIGN=CENTER" + kYellow + ">900.000</TD><TD ALIGN=CENTER" + kYellow +
                  ">1000.000 g</TD></TR></TABLE>");

    // Each row's colour by its share: 80 up to 100 yellow, from 100 red, a reference of 0 a share of 0.
    const struct {
        // The cases sit close to the limits: 79.9 stays uncoloured where 80 turns yellow, and 99.5
        // is still yellow, so the share is not rounded up to 100 before its colour is chosen. A
        // negative share keeps its sign and gets no colour.
        double value, reference;
        std::string attribute, share;
    } rows[] = {{80, 100, kYellow, "80 %"},  {99, 100, kYellow, "99 %"},    {99.5, 100, kYellow, "99.5 %"},
                {100, 100, kRed, "100 %"},   {79.9, 100, "", "79.9 %"},     {5, 0, "", "0 %"},
                {250, 100, kRed, "250 %"},   {-30, 100, "", "-30 %"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.share);
        const std::string html = BuildDetailsHtml(Fixed({{r.value, r.reference}}));
        // The search runs from the opening tag to the closing one, so for an uncoloured row, whose
        // attribute is empty, a cell with a colour would not match.
        EXPECT_THAT(html, HasSubstr("<TD ALIGN=CENTER" + r.attribute + ">" + r.share + "</TD>"));
    }

    // A criterion that was not computed shows its name alone, uncoloured.
    Criteria missing{std::make_shared<CFixed>("NIJ", 2000, 1, false)};
    // A value of 2000 against 1 would be deep in the red, so the plain cells show that the
    // computed flag is looked at before the numbers. The empty cells stay in the row to keep its
    // columns in line with the others.
    EXPECT_EQ(BuildDetailsHtml(missing), "<TABLE WIDTH=95%><TR><TD ALIGN=CENTER>NIJ</TD><TD ALIGN=CENTER></TD>"
                                         "<TD ALIGN=CENTER></TD><TD ALIGN=CENTER></TD></TR></TABLE>");
    EXPECT_EQ(BuildValuesHtml(missing), "<TABLE WIDTH=95%><TR><TD ALIGN=CENTER></TD><TD ALIGN=CENTER></TD></TR></TABLE>");
}

TEST(TavrimoHtml, TheClipboardEnvelopeAroundATable)
{
    std::string text = BuildValuesHtml(Fixed({{1, 2}, {3, 4}}));
    // WrapHtmlClipboard changes its argument in place, so the bare table is copied first to build
    // the expected text.
    const std::string table = text;
    WrapHtmlClipboard(text);
    // EndHTML is the length of the whole text, header included. The table here has 155 characters,
    // which makes the text 327 long and the field "00000327".
    const std::string end = std::to_string(text.size());
    // The end of the fragment is where its closing marker begins: 134 characters before the table,
    // the table itself and a line break of 2. With 155 characters of table that gives 291.
    const std::string endFragment = std::to_string(134 + table.size() + 2);
    EXPECT_EQ(text, "Version:0.9\r\nStartHTML:00000097\r\nEndHTML:" + std::string(8 - end.size(), '0') + end +
                        "\r\nStartFragment:00000111\r\nEndFragment:" + std::string(8 - endFragment.size(), '0') +
                        endFragment + "\r\n<html><body>\r\n<!--StartFragment -->\r\n" + table +
                        "\r\n<!--EndFragment-->\r\n</body>\r\n</html>");
    // Each offset is padded to eight digits, so the header is 97 characters long whatever the
    // table's size, and the positions in it can be worked out before they are written.
    EXPECT_EQ(text.find("<html>"), 97u);
    // The fragment's start is the position of its opening marker. The table follows 23 characters
    // later, after the marker's 21 and a line break, which gives 134.
    EXPECT_EQ(text.find("<!--StartFragment"), 111u);
    EXPECT_EQ(text.find("<TABLE"), 134u);
    EXPECT_EQ(text.find("<!--EndFragment-->"), 134 + table.size() + 2);
    std::string empty;
    WrapHtmlClipboard(empty);
    // An empty text gets no envelope, so nothing to copy stays nothing.
    EXPECT_EQ(empty, "");
}

// Sets the four fields that the dialog's list shows. The vehicle number and the location are also
// what it hands back as the choice.
std::shared_ptr<yq::veh::COccupant> Occupant(int vehicle, const std::string& location, const std::string& type,
                                             const std::string& size)
{
    auto occupant = std::make_shared<yq::veh::COccupant>();
    occupant->SetVEHNO(vehicle);
    occupant->SetLocation(location);
    occupant->SetOCCTYP(type);
    occupant->SetDUMSIZ(size);
    return occupant;
}

TEST(TavrimoDialogs, TheOccupantListSortsItsEntriesAndTakesTheChosenOne)
{
    ui::test::Application();
    // The order is deliberately unsorted: the list must show vehicle 1 at 01, vehicle 1 at 03 and
    // then vehicle 2 at 01, which moves the first occupant given to index 2.
    const CSelectOccupantDlg::Occupants occupants{Occupant(2, "01", "S2", "50"), Occupant(1, "03", "H3", "05"),
                                                  Occupant(1, "01", "H3", "50")};
    ui::CModalDriver driver;
    {
        CSelectOccupantDlg dialog(occupants);
        // Each handler is queued just before its DoModal, which returns only after the handler has
        // closed the dialog.
        driver.Push([&](ui::CModalRun& run) {
            EXPECT_EQ(run.GetCaption(), "Select an Occupant");
            auto* list = dialog.GetDlgItemAs<ui::CListBox>(IDC_OCCUPANT_LIST);
            ASSERT_EQ(list->GetCount(), 3);
            EXPECT_EQ(list->GetText(0), "Vehicle 1, Location 01, Type H3, Size 50");
            EXPECT_EQ(list->GetText(2), "Vehicle 2, Location 01, Type S2, Size 50");
            // The test's first occupant is preselected, wherever it sorts.
            EXPECT_EQ(list->GetCurSel(), 2);
            ui::test::SavePicture(run.GetWindow(), "tavrimo-select-occupant-135");
            // Index 1 counts in the sorted list, so this is vehicle 1 at location 03, although
            // that occupant was also second in the unsorted input.
            list->SetCurSel(1);
            run.Press(ui::IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), ui::IDOK);
        EXPECT_EQ(dialog.m_vehicleNumber, 1);
        EXPECT_EQ(dialog.m_location, "03");
    }
    {
        // A previous choice is preselected; a double click takes the entry.
        CSelectOccupantDlg dialog(occupants);
        // The earlier choice goes in through the same members that carry the result out, and it
        // must be set before DoModal.
        dialog.m_vehicleNumber = 1;
        dialog.m_location = "01";
        driver.Push([&](ui::CModalRun& run) {
            auto* list = dialog.GetDlgItemAs<ui::CListBox>(IDC_OCCUPANT_LIST);
            EXPECT_EQ(list->GetText(list->GetCurSel()), "Vehicle 1, Location 01, Type H3, Size 50");
            auto* view = static_cast<QListWidget*>(list->GetWidget());
            // The click is sent to the viewport because the item's rectangle is given in the
            // viewport's coordinates. Item 2 is the last sorted entry, vehicle 2 at location 01.
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                               view->visualItemRect(view->item(2)).center());
            // The double click has already ended the dialog, so this handler presses no button.
            EXPECT_FALSE(run.IsRunning());
        });
        EXPECT_EQ(dialog.DoModal(), ui::IDOK);
        EXPECT_EQ(dialog.m_vehicleNumber, 2);
        EXPECT_EQ(dialog.m_location, "01");
    }
    {
        // No occupants: an empty list, and OK keeps the choice.
        CSelectOccupantDlg dialog({});
        driver.Push([&](ui::CModalRun& run) {
            EXPECT_EQ(dialog.GetDlgItemAs<ui::CListBox>(IDC_OCCUPANT_LIST)->GetCount(), 0);
            run.Press(ui::IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), ui::IDOK);
        // With nothing to select, the members keep their initial values, and a vehicle number of
        // -1 stands for no choice.
        EXPECT_EQ(dialog.m_vehicleNumber, -1);
        EXPECT_EQ(dialog.m_location, "");
    }
    EXPECT_TRUE(driver.GetUnexpectedRuns().empty());
}

// The program's view in a frame of its own.
class TavrimoCommandsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ui::test::Application();
        // The resources are added before the template that is built with one of their ids,
        // IDR_MAINFRAME.
        AddTavrimoResources();
        m_template = std::make_unique<ui::CSingleDocTemplate>(IDR_MAINFRAME, ui::RuntimeClass<CTavrimoDoc>(),
                                                              ui::RuntimeClass<ui::CFrameWnd>(),
                                                              ui::RuntimeClass<CTavrimoView>());
        ui::CDocument* document = m_template->OpenDocumentFile({});
        ASSERT_NE(document, nullptr);
        m_doc = dynamic_cast<CTavrimoDoc*>(document);
        m_view = dynamic_cast<CTavrimoView*>(document->GetViews().front());
        m_frame = dynamic_cast<ui::CFrameWnd*>(document->GetFrames().front());
        ASSERT_NE(m_frame, nullptr);
    }
    void TearDown() override
    {
        // The three pointers below are borrowed. They lose their use here, and the main window is
        // cleared so that the application does not keep this test's frame.
        m_template.reset();
        if (ui::CWinApp::Get() != nullptr)
            ui::CWinApp::Get()->m_pMainWnd = nullptr;
    }

    std::unique_ptr<ui::CSingleDocTemplate> m_template;
    CTavrimoDoc* m_doc{nullptr};
    CTavrimoView* m_view{nullptr};
    ui::CFrameWnd* m_frame{nullptr};
    // One driver serves the whole test, so a single check at its end covers the dialogs opened at
    // earlier steps as well.
    ui::CModalDriver m_driver;
};

TEST_F(TavrimoCommandsTest, OptionsAreStoredOnClickAndKeptOnlyWhenConfirmed)
{
    m_driver.Push([&](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Application Options");
        ui::CDialog& dialog = *run.GetDialog();
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_INCLUDE_QUESTIONABLE), 0);
        dialog.GetDlgItemAs<ui::CButton>(IDC_INCLUDE_QUESTIONABLE)->Click();
        dialog.GetDlgItemAs<ui::CButton>(IDC_OUT_OF_POSITION)->Click();
        // The member is already set while the dialog is still open. Hence the document may take
        // the options over only after OK, which the second run below tests with Cancel.
        EXPECT_TRUE(dynamic_cast<COptions&>(dialog).m_includeQuestionable) << "stored at the click";
        ui::test::SavePicture(run.GetWindow(), "tavrimo-options-136");
        run.Press(ui::IDOK);
    });
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_OPTIONS));
    EXPECT_TRUE(m_doc->GetIncludeQuestionable());
    EXPECT_TRUE(m_doc->GetOutOfPosition());
    m_driver.Push([&](ui::CModalRun& run) {
        ui::CDialog& dialog = *run.GetDialog();
        // The second dialog starts from the document's options, so the box that was confirmed
        // before is checked now.
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_OUT_OF_POSITION), 1);
        dialog.GetDlgItemAs<ui::CButton>(IDC_OUT_OF_POSITION)->Click();
        run.Press(ui::IDCANCEL);
    });
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_OPTIONS));
    // The click had cleared the box, and its member with it, yet the document still has the
    // option.
    EXPECT_TRUE(m_doc->GetOutOfPosition()) << "Cancel keeps the options";
    const std::string profile = ui::CWinApp::Get()->GetProfile().GetProfileString("Settings", "OutOfPosition");
    EXPECT_EQ(profile, "") << "the options are not stored in the profile";
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_F(TavrimoCommandsTest, TruncationBoundsAreTakenAsTheDialogEnablesThem)
{
    // The lower bound starts on and the upper one off, so the dialog has to turn both around.
    m_doc->SetTruncateMin(true, 0.01);
    m_driver.Push([&](ui::CModalRun& run) {
        ui::CDialog& dialog = *run.GetDialog();
        EXPECT_EQ(dialog.IsDlgButtonChecked(yqres::IDC_MIN_TIME_CHECK), 1);
        EXPECT_EQ(dialog.IsDlgButtonChecked(yqres::IDC_MAX_TIME_CHECK), 0);
        // The lower bound off and the upper bound on, through "truncate all" as the dialog offers it.
        dialog.GetDlgItemAs<ui::CButton>(yqres::IDC_TRUNCATE_ALL)->Click();
        // After the second click both checks are off, and one click on the upper check is enough
        // to leave it as the only bound.
        dialog.GetDlgItemAs<ui::CButton>(yqres::IDC_TRUNCATE_ALL)->Click();
        dialog.GetDlgItemAs<ui::CButton>(yqres::IDC_MAX_TIME_CHECK)->Click();
        // The time is entered after its bound has been switched on.
        dialog.SetDlgItemText(yqres::IDC_MAX_TIME, "0.2");
        run.Press(ui::IDOK);
    });
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_TRUNCATE_OPTIONS));
    EXPECT_TRUE(m_doc->IsTruncateMaxOn());
    EXPECT_DOUBLE_EQ(m_doc->GetTruncateMaxTime(), 0.2);
    EXPECT_FALSE(m_doc->IsTruncateMinOn());
    // Switching the lower bound off also brings its time back from 0.01 to 0.
    EXPECT_EQ(m_doc->GetTruncateMinTime(), 0.0);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_F(TavrimoCommandsTest, CommandsEnabledByTheirRules)
{
    // ExecuteCommand returns false for a command that is not enabled, so these lines test the
    // enabling rules without opening a dialog.
    EXPECT_FALSE(m_frame->ExecuteCommand(ID_INJURY_SELECTION)) << "never enabled";
    EXPECT_FALSE(m_frame->ExecuteCommand(ID_COPY_VALUES_HTML)) << "no criteria";
    EXPECT_FALSE(m_frame->ExecuteCommand(ID_COPY_DETAILS_HTML));
    EXPECT_FALSE(m_frame->ExecuteCommand(ID_INJURY_DETAILS));
    EXPECT_FALSE(m_frame->ExecuteCommand(ID_ERROR_MESSAGES));

    m_doc->GetCriteria() = Fixed({{900, 1000}});
    m_doc->GetNotes() = {"Questionable Data was enabled."};
    // The criteria and notes were put straight into the document, so the grid has to be refilled
    // before its rows can be used.
    m_view->RefreshGrid();
    CTavrimoGrid& grid = m_view->GetGrid();
    // One criterion and one note make five rows: headings 0 to 2, the criterion at 3 and the note
    // at 4. Only row 3 has details to show.
    const struct {
        long row;
        bool details;
    } rows[] = {{0, false}, {2, false}, {3, true}, {4, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        // The command works on the grid's current row, so the row is set first.
        grid.GotoRow(r.row);
        // A driver for each row keeps the counts apart: nothing pending after row 3 means that its
        // dialog did open.
        ui::CModalDriver step;
        if (r.details)
            step.Push([](ui::CModalRun& run) {
                EXPECT_EQ(run.GetCaption(), "Injury Details");
                run.Press(ui::IDOK);
            });
        EXPECT_EQ(m_frame->ExecuteCommand(ID_INJURY_DETAILS), r.details);
        EXPECT_EQ(step.GetPendingCount(), 0u);
    }
    // One message is enough to enable the command that was refused at the start.
    m_doc->GetMessages() = {"a message"};
    m_driver.Push([](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Error and Warning Messages");
        run.Press(ui::IDOK);
    });
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_ERROR_MESSAGES));
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_COPY_DETAILS_HTML));
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
    // Both HTML copies paste into a plain-text editor too: their table, a row a line, the cells between TABs.
    ASSERT_TRUE(QGuiApplication::clipboard()->mimeData()->hasHtml());
    // The plain text is the details row itself: name, share of 900 in 1000, value and reference
    // with unit, with a TAB between cells and a line break at the end.
    EXPECT_EQ(ui::GetClipboardText(), "C\t90 %\t900.000\t1000.000 g\n");
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_COPY_VALUES_HTML));
    ASSERT_TRUE(QGuiApplication::clipboard()->mimeData()->hasHtml());
    // The second copy replaces the first and has only the two columns of the values table.
    EXPECT_EQ(ui::GetClipboardText(), "900.000\t1000.000 g\n");

    // The injury selection dialog as the template makes it, though nothing opens it.
    CInjurySelection selection;
    m_driver.Push([](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Injury Selection");
        ui::test::SavePicture(run.GetWindow(), "tavrimo-injury-selection-137");
        run.Press(ui::IDOK);
    });
    // The dialog is run directly, as its command is refused above.
    EXPECT_EQ(selection.DoModal(), ui::IDOK);
}

} // namespace

namespace {

TEST_F(TavrimoCommandsTest, WhileABatchRunsTheCommandsThatChangeTheDocumentRefuse)
{
    // These commands would open another test, start a second run or alter the settings that the
    // running batch works with.
    const int commands[] = {ui::ID_FILE_OPEN, ID_BATCH_PROCESSING, ID_OPTIONS, ID_TRUNCATE_OPTIONS, ID_PATH_OPTION};
    m_doc->SetBatchRunning(true);
    for (const int id : commands) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(m_frame->ExecuteCommand(id)) << "disabled";
    }
    // Called all the same (a handler reached some other way), they show nothing and change nothing.
    m_view->OnFileOpen();
    // The handlers are called past the command's enabling, so each needs its own check of the
    // running batch. With nothing queued in the driver, a dialog from one of them would be listed
    // as unexpected.
    m_view->OnBatchProcessing();
    m_view->OnOptions();
    m_view->EvaluateTest();
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
    m_doc->SetBatchRunning(false);
    m_driver.Push([](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Application Options");
        run.Press(ui::IDCANCEL);
    });
    // The batch flag is looked at for each command, so clearing it is enough to enable the command
    // again.
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_OPTIONS)) << "enabled again after the run";
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

} // namespace
