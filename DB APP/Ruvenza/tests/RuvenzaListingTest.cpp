// Ruvenza's listings through the program's windows on both back ends: List INST with test numbers, ranges, the range
// dialog and the INST and TEST conditions, production and holding tables, the rows and their marks, the error box and
// the advice; List All TESTS and the selection of a test row.
#include "DB APP/Ruvenza/tests/RuvenzaFixture.h"

#include "DB APP/Ruvenza/ChildFrame.h"
#include "DB APP/Ruvenza/ListDialogs.h"
#include "DB APP/Ruvenza/MainFrame.h"
#include "DB APP/Ruvenza/Resource.h"
#include "DB APP/Ruvenza/RuvenzaDoc.h"
#include "DB APP/Ruvenza/RuvenzaView.h"
#include "platform/base/StringWarnings.h"
#include "platform/db/Statement.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/print/DevMode.h"
#include "platform/print/GdiDefs.h"
#include "platform/print/ImageDC.h"
#include "platform/print/PreviewView.h"
#include "platform/print/tests/PrintTest.h"
#include "platform/print/tests/PrintedView.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/SampleRecords.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "platform/net/testserver/TestServer.h"
#include "tools/samplearchive/SampleTests.h"
#include "yq/agents/FileName.h"
#include "yq/ev5/EV5Bio.h"
#include "yq/ev5/EV5Com.h"
#include "yq/ev5/EV5Veh.h"
#include "yq/agents/DataAgentWeb.h"
#include "yq/agents/tests/Compress.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yqres/print/Page.h"
#include "yqres/selection/DataSelection.h"
#include "yqres/selection/UsageTracking.h"
#include "platform/base/FileIO.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <fstream>
#include <map>
#include <optional>

namespace {

namespace ui = platform::ui;
using platform::db::Backend;
using platform::db::CStatement;
using ruvenza::test::App;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using Row = std::vector<std::string>;

// The rows of the list, every cell.
std::vector<Row> Rows(ui::CListCtrl& list)
{
    std::vector<Row> rows;
    for (int r = 0; r < list.GetItemCount(); ++r) {
        Row row;
        for (int c = 0; c < list.GetColumnCount(); ++c)
            row.push_back(list.GetItemText(r, c));
        rows.push_back(row);
    }
    return rows;
}

// Column 0 of every row.
std::vector<std::string> Names(ui::CListCtrl& list)
{
    std::vector<std::string> names;
    for (int r = 0; r < list.GetItemCount(); ++r)
        names.push_back(list.GetItemText(r, 0));
    return names;
}

// A channel row of VEHDB.INST or H_INST; an empty text is stored as NULL.
struct SChannel {
    int tstno;
    int curno;
    const char* axis;
    const char* dastat;
    const char* name;
    const char* comment;
};

// A test row of the vehicle or biomechanics TEST table.
struct STestRow {
    int tstno;
    const char* cfn;
    std::optional<std::tm> date;
    double speed;
    int angle;
    const char* reference;
};

class RuvenzaListingTest : public ruvenza::test::CRuvenzaTest, public testing::WithParamInterface<Backend> {
protected:
    void SetUp() override
    {
        if (const std::string why = platform::db::test::CTestDatabase::Unavailable(GetParam()); !why.empty())
            GTEST_SKIP() << why;
        CRuvenzaTest::SetUp();
        m_db = std::make_unique<platform::db::test::CTestDatabase>(GetParam());
        platform::db::CService service = *m_db->Services().Find("TESTDB");
        service.name = "KWVDB.zorva.example";
        std::ofstream(ConfigFolder() / "services.ini") << yqres::ServiceText(service);
        platform::db::CConnection& admin = m_db->Admin();
        yq::tools::CreateTestSchemas(admin);
        m_user = m_db->AddAccount("lister", "Good-pw1");
        yq::tools::GrantTestSchemas(admin, m_user);

        const STestRow tests[] = {
            {5, "VTB", std::nullopt, 48.0, 0, "R5"},
            {7, "SLN", platform::db::test::Date(2005, 3, 15), 56.0, 0, "R7"},
            {9, "SLN", platform::db::test::Date(1998, 1, 5), 40.25, 90, ""},
            {12, "SLN", std::nullopt, 30.0, 0, "R12"},
            {34, "VTB", std::nullopt, 30.0, 0, "R34"},
            {123, "VTB", std::nullopt, 30.0, 0, "R123"},
        };
        for (const STestRow& t : tests) {
            CStatement insert(admin, "INSERT INTO VEHDB.TEST (TSTNO, TITLE, TSTREF, TSTDAT, TSTPRF, TSTCFN, CLSSPD, IMPANG, "
                                     "TSTTYP, TOTCRV, TSTCOM) VALUES (:A<int>, :B<varchar_long>, :C<varchar_long>, "
                                     ":D<timestamp>, :E<varchar_long>, :F<varchar_long>, :G<double>, :H<int>, "
                                     ":I<varchar_long>, :J<int>, :K<varchar_long>)");
            insert.Bind(t.tstno).Bind("Test " + std::to_string(t.tstno));
            if (*t.reference != '\0')
                insert.Bind(t.reference);
            else
                insert.BindNull();
            if (t.date)
                insert.Bind(*t.date);
            else
                insert.BindNull();
            insert.Bind("TRC").Bind(t.cfn).Bind(t.speed).Bind(t.angle).Bind("NCAP").Bind(3).Bind("100% %s comment");
            insert.Execute();
        }
        const SChannel channels[] = {
            {5, 1, "XG", "OK", "V00005001.UDS", "five"},
            {7, 1, "XG", "OK", "V00007001.UDS", "100%"},
            {7, 2, "YG", " no ", "V00007002.UDS", "no data"},
            {7, 3, "ZG", "OK", "", ""},
            {9, 1, "XG", "OK", "V00009001.UDS", "nine"},
            {9, 2, "YG", "OK", "V00009002.UDS", "nine"},
            {12, 1, "XG", "OK", "V00012001.UDS", "twelve"},
            {123, 1, "XG", "OK", "V00123001.UDS", "many"},
        };
        for (const SChannel& c : channels) {
            CStatement insert(admin, "INSERT INTO VEHDB.INST (TSTNO, CURNO, VEHNO, SENLOC, SENATT, AXIS, YUNITS, DASTAT, "
                                     "CHSTAT, SENTYP, INSCOM, SIGNALNAME) VALUES (:A<int>, :B<int>, 1, '01', 'SEAT', "
                                     ":C<varchar_long>, 'G', :D<varchar_long>, 'OK', 'AC', :E<varchar_long>, "
                                     ":F<varchar_long>)");
            insert.Bind(c.tstno).Bind(c.curno).Bind(c.axis).Bind(c.dastat);
            if (*c.comment != '\0')
                insert.Bind(c.comment);
            else
                insert.BindNull();
            if (*c.name != '\0')
                insert.Bind(c.name);
            else
                insert.BindNull();
            insert.Execute();
        }
        // 220 biomechanics tests without channels, for the range dialog.
        CStatement bio(admin, "INSERT INTO BIODB.TEST (TSTNO, TITLE) VALUES (:A<int>, 'sled')");
        for (int n = 1000; n < 1220; ++n)
            bio.Bind(n).Execute();
        admin.Commit();
        // A whole test in the holding tables, as the sample writer keeps it.
        yq::tools::StoreVehicleTest(admin, yq::tools::SampleVehicleTest(700, "HOLDING", 3));

        m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDOK); });
        m_driver.Push([this](ui::CModalRun& run) {
            run.GetDialog()->SetDlgItemText(ruvenza::IDC_USERNAME, m_user);
            run.GetDialog()->SetDlgItemText(ruvenza::IDC_PASSWORD, "Good-pw1");
            run.GetDialog()->GetDlgItem(ruvenza::IDC_DATABASE)->SetWindowText("KWV");
            run.Press(ui::IDOK);
        });
        ASSERT_TRUE(App().InitInstance());
        QApplication::processEvents();
        m_view = dynamic_cast<ruvenza::CRuvenzaView*>(App().GetActiveView());
        ASSERT_NE(m_view, nullptr);
        m_child = m_view->GetChildFrame();
    }

    ui::CDialogBar& Bar() { return m_child->DialogBar; }
    ui::CListCtrl& List() { return m_view->GetListCtrl(); }
    std::string Text(int id) { return Bar().GetDlgItem(id)->GetWindowText(); }

    // The bar filled and List INST pressed; the message boxes answered and kept.
    std::vector<std::string> ListInst(int database, const std::string& tests, const std::string& inst = {},
                                      const std::string& test = {}, bool production = true, int boxes = 0)
    {
        Bar().GetDlgItemAs<ui::CComboBox>(ruvenza::IDC_DBNAME)->SetCurSel(database);
        Bar().GetDlgItemAs<ui::CButton>(ruvenza::IDC_PRODUCTION)->SetCheck(production ? ui::BST_CHECKED : ui::BST_UNCHECKED);
        Bar().GetDlgItemAs<ui::CButton>(ruvenza::IDC_HOLDING)->SetCheck(production ? ui::BST_UNCHECKED : ui::BST_CHECKED);
        Bar().GetDlgItem(ruvenza::IDC_TESTNUMBERS)->SetWindowText(tests);
        Bar().GetDlgItem(ruvenza::IDC_INST_CONDITION)->SetWindowText(inst);
        Bar().GetDlgItem(ruvenza::IDC_TEST_CONDITION)->SetWindowText(test);
        std::vector<std::string> messages;
        for (int i = 0; i < boxes; ++i)
            Answer(ui::IDOK, &messages);
        Bar().GetDlgItemAs<ui::CButton>(ruvenza::IDC_LIST_INST)->Click();
        EXPECT_EQ(m_driver.GetPendingCount(), 0u) << tests;
        return messages;
    }

    // Print without the dialog (the print command) on a PDF printer of the application; answers the file's pages.
    std::size_t PrintedPdfPages(const std::string& file)
    {
        platform::print::DEVMODE saved;
        platform::print::GetPrinterDeviceDefaults(saved);
        platform::print::DEVMODE mode = saved;
        mode.output = m_home.path / file;
        platform::print::SetPrinterDeviceDefaults(mode);
        App().GetMainFrame()->SendMessage(ui::WM_COMMAND, ui::ID_FILE_PRINT_DIRECT);
        platform::print::SetPrinterDeviceDefaults(saved);
        return platform::print::test::ReadPdfPages(mode.output).size();
    }

    std::unique_ptr<platform::db::test::CTestDatabase> m_db;
    std::string m_user;
    ruvenza::CRuvenzaView* m_view{nullptr};
    ruvenza::CChildFrame* m_child{nullptr};
};

const std::string kNoTests = "Queried tests do not exist.\n\r\n\rPlease click on the button, 'List All TESTS', to check "
                             "if those tests exist,\n\rand to check if the 'TEST' condition is correct.";

TEST_P(RuvenzaListingTest, ListInstByNumbersRangesAndConditions)
{
    const struct {
        const char* name;
        std::string tests;
        std::string inst;
        std::string test;
        std::vector<std::string> names; // column 0 of the rows
        std::vector<int> searched;      // the test list afterwards
        std::string normalised;         // TestNumberText afterwards
    } cases[] = {
        {"digits with leading zeros", "00123", "", "", {"V00123001.UDS"}, {123}, "00123"},
        {"a blank: the grammar", "12 34", "", "", {"V00012001.UDS"}, {12}, "12 34"},
        {"narrowed by the TEST condition", "5 7 9", "", "tstcfn='SLN'",
         {"V00007001.UDS", "V00007002.UDS", "????????????.???", "V00009001.UDS", "V00009002.UDS"}, {7, 9}, "5 7 9"},
        {"INST condition over two lines", "5-12", "axis='XG'\n or axis = 'ZG'", "",
         {"V00005001.UDS", "V00007001.UDS", "????????????.???", "V00009001.UDS", "V00012001.UDS"}, {5, 7, 9, 12}, "5 TO 12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> boxes = ListInst(2, c.tests, c.inst, c.test);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(Names(List()), c.names);
        EXPECT_EQ(m_view->TestList, c.searched);
        EXPECT_EQ(m_view->TestNumberText, c.normalised);
        EXPECT_EQ(Text(ruvenza::IDC_FOUND), std::to_string(c.names.size()));
        EXPECT_TRUE(Bar().GetDlgItem(ruvenza::IDC_LIST_TEST)->IsWindowEnabled());
        EXPECT_EQ(Text(ruvenza::IDC_STATUS_TEXT), "All queried INST Info from KWVDB database:");
        EXPECT_EQ(App().GetMainFrame()->GetMessageBar()->GetWindowText(), "Ready");
    }
    EXPECT_TRUE(m_view->AllTestNumbers.size() == 6u) << "the grammar read the test numbers of VEHDB.TEST";

    // The rows of test 7: " no " marked and not among the file names, the empty name, NULL as an empty cell.
    ListInst(2, "7");
    const std::vector<Row> rows = Rows(List());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (Row{"V00007001.UDS", "7", "1", "1", "01", "SEAT", "XG", "G", "OK", "OK", "AC", "100%", ""}));
    EXPECT_EQ(rows[1][8], " no ");
    EXPECT_EQ(rows[2][11], "") << "a NULL comment";
    EXPECT_THAT(m_view->RowMarks, ElementsAre(false, true, false));
    EXPECT_EQ(m_view->GetDocument()->FileNameList, (std::vector<std::string>{"V00007001.UDS", "????????????.???"}));
    App().GetMainFrame()->GetFrameWindow()->resize(1280, 520);
    App().GetMainFrame()->MDITile();
    QApplication::processEvents();
    ui::test::SavePicture(App().GetMainFrame()->GetFrameWindow(),
                          std::string("Ruvenza-listing-") + platform::db::BackendName(GetParam()));

    // The holding tables: the sample writer's test 700.
    ListInst(2, "700", "", "", false);
    EXPECT_EQ(List().GetItemCount(), 3);
    EXPECT_EQ(List().GetItemText(0, 1), "700");
    EXPECT_TRUE(ListInst(2, "700", "", "", true, 1) == std::vector<std::string>{kNoTests}) << "not in production";
    EXPECT_EQ(Text(ruvenza::IDC_FOUND), "0");
    EXPECT_FALSE(Bar().GetDlgItem(ruvenza::IDC_LIST_TEST)->IsWindowEnabled());
}

// A condition of exactly 40,000 characters: comparisons that no row meets, blanks, then the one that selects.
std::string LongCondition(const std::string& column, const std::string& met)
{
    const std::size_t length = 40000;
    const std::string tail = " OR " + column + "=" + met;
    std::string text;
    for (int i = 0; text.size() + 30 + tail.size() < length; ++i)
        text += (i == 0 ? "" : " OR ") + column + "='Q" + std::to_string(i) + "'";
    return text + std::string(length - text.size() - tail.size(), ' ') + tail;
}

TEST_P(RuvenzaListingTest, ConditionBoxesTakeTheWholeText)
{
    const std::string inst = LongCondition("AXIS", "'XG'");
    const std::string test = LongCondition("TSTCFN", "'SLN'");
    ASSERT_EQ(inst.size(), 40000u);
    ASSERT_EQ(test.size(), 40000u);
    EXPECT_TRUE(ListInst(2, "5 7 9", inst, test).empty());
    EXPECT_EQ(Text(ruvenza::IDC_INST_CONDITION).size(), 40000u);
    EXPECT_TRUE(Text(ruvenza::IDC_INST_CONDITION) == inst);
    EXPECT_TRUE(Text(ruvenza::IDC_TEST_CONDITION) == test);
    EXPECT_THAT(Names(List()), ElementsAre("V00007001.UDS", "V00009001.UDS"));
    EXPECT_EQ(m_view->TestList, (std::vector<int>{7, 9}));
}

TEST_P(RuvenzaListingTest, StatementsBindEveryValue)
{
    m_view->TestList = {5};
    m_view->InstCondition.clear();
    m_view->TestCondition.clear();
    EXPECT_EQ(m_view->BuildInstStatement('B', false),
              "SELECT TSTNO, CURNO, SENATT, AXIS, YUNITS, DASTAT, SENTYP, INSCOM, SIGNALNAME FROM BIODB.H_INST WHERE "
              "(TSTNO=:TSTNO<int>) ORDER BY CURNO");
    EXPECT_EQ(Text(ruvenza::IDC_STATUS_TEXT), "The last searched test is 5 from KWVDB database:");
    m_view->InstCondition = "AXIS='XG' AND CURNO > 1";
    EXPECT_EQ(m_view->BuildInstStatement('V', true),
              "SELECT TSTNO, CURNO, VEHNO, SENLOC, SENATT, AXIS, YUNITS, DASTAT, CHSTAT, SENTYP, INSCOM, SIGNALNAME, "
              "ISO_MME_NAME FROM VEHDB.INST WHERE (AXIS = :C1<varchar_long> AND CURNO > :C2<long>) AND "
              "(TSTNO=:TSTNO<int>) ORDER BY CURNO");
    EXPECT_EQ(ruvenza::CRuvenzaView::BuildTestListStatement('V', false),
              "SELECT TSTNO, TITLE, TSTREF, TSTDAT, TSTPRF, TSTCFN, CLSSPD, IMPANG, TSTTYP, TOTCRV, TSTCOM FROM "
              "VEHDB.H_TEST ORDER BY TSTNO");
    EXPECT_EQ(ruvenza::CRuvenzaView::BuildTestStatement('C', true),
              "SELECT TSTNO, TITLE, TSTREF, TSTDAT, TSTPRF, TSTTYP, TOTCRV, TSTCOM FROM COMDB.TEST WHERE "
              "TSTNO=:TSTNO<int> ORDER BY TSTNO");
}

TEST_P(RuvenzaListingTest, ErrorsAndAdvice)
{
    const std::string advice = "\n\rPlease check the field conditions by referencing the WHERE clause of the following SQL "
                               "statement:\n\r\n\r";
    // A refused condition: its message, the advice and the statement as typed, in one box; nothing runs.
    std::vector<std::string> boxes = ListInst(2, "5 7 9", "", "TSTCFN='SLN' OR 1=1; DELETE FROM VEHDB.TEST", true, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_THAT(boxes[0], StartsWith("Position "));
    EXPECT_THAT(boxes[0], HasSubstr(advice + "SELECT TSTNO FROM VEHDB.TEST WHERE (TSTCFN='SLN' OR 1=1; DELETE FROM "
                                             "VEHDB.TEST) ORDER BY TSTNO"));
    EXPECT_TRUE(m_view->TestList.empty());
    EXPECT_EQ(Text(ruvenza::IDC_FOUND), "0");
    boxes = ListInst(2, "7", "AXIS=", "", true, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_THAT(boxes[0], HasSubstr(advice + "SELECT TSTNO, CURNO, VEHNO"));
    EXPECT_THAT(boxes[0], HasSubstr("WHERE (AXIS=) AND (TSTNO=:TSTNO<int>) ORDER BY CURNO"));
    EXPECT_EQ(List().GetItemCount(), 0);

    // A database error: its message and the statement, then no advice.
    App().GetMainFrame()->Connection.Logoff();
    boxes = ListInst(2, "7", "", "", true, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_THAT(boxes[0], HasSubstr(advice + "SELECT TSTNO, CURNO, VEHNO"));

    // The messages of empty input and of nothing found, by the conditions typed.
    boxes = ListInst(2, " \r\n ", "", "", true, 1);
    EXPECT_THAT(boxes, ElementsAre("Please enter test numbers and/or their ranges before querying."));
    EXPECT_EQ(Text(ruvenza::IDC_FOUND), "");
}

TEST_P(RuvenzaListingTest, RangeDialogFrom220Tests)
{
    const struct {
        const char* name;
        std::string tests;
        std::function<void(ui::CModalRun&)> answer; // nullptr: no dialog
        std::size_t searched;                      // tests left for the search
    } cases[] = {
        {"219 tests", "1000-1218", nullptr, 219},
        {"220 tests, OK at once", "1000-1219",
         [](ui::CModalRun& run) {
             auto* slider = run.GetDialog()->GetDlgItemAs<ui::CSliderCtrl>(ruvenza::IDC_RANGE_SLIDER);
             EXPECT_EQ(run.GetCaption(), "Select Number Range for Tests");
             EXPECT_EQ(slider->GetRangeMax(), 220);
             EXPECT_EQ(slider->GetPos(), 200);
             EXPECT_EQ(run.GetDialog()->GetDlgItemText(ruvenza::IDC_RANGE_LIMIT), "200");
             EXPECT_THAT(run.GetDialog()->GetDlgItemText(ruvenza::IDC_RANGE_NOTE),
                         StartsWith("The total number of tests to be searched is 220.\n\rTo run faster"));
             ui::test::SavePicture(run.GetWindow(), "Ruvenza-137-range");
             run.Press(ui::IDOK);
         },
         200},
        {"keys move the handle only", "1000-1219",
         [](ui::CModalRun& run) {
             auto* slider = run.GetDialog()->GetDlgItemAs<ui::CSliderCtrl>(ruvenza::IDC_RANGE_SLIDER);
             slider->GetWidget()->setFocus();
             for (int i = 0; i < 5; ++i)
                 QTest::keyClick(slider->GetWidget(), Qt::Key_Left);
             EXPECT_EQ(slider->GetPos(), 195);
             EXPECT_EQ(run.GetDialog()->GetDlgItemText(ruvenza::IDC_RANGE_LIMIT), "200");
             run.Press(ui::IDOK);
         },
         200},
        {"released at 37", "1000-1219",
         [](ui::CModalRun& run) {
             auto* slider = run.GetDialog()->GetDlgItemAs<ui::CSliderCtrl>(ruvenza::IDC_RANGE_SLIDER);
             slider->SetPos(37);
             auto* widget = static_cast<QSlider*>(slider->GetWidget());
             QStyleOptionSlider option;
             option.initFrom(widget);
             option.orientation = widget->orientation();
             option.minimum = widget->minimum();
             option.maximum = widget->maximum();
             option.sliderPosition = widget->sliderPosition();
             option.sliderValue = widget->value();
             const QRect handle =
                 widget->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, widget);
             QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, handle.center());
             EXPECT_EQ(run.GetDialog()->GetDlgItemText(ruvenza::IDC_RANGE_LIMIT), "37");
             run.Press(ui::IDOK);
         },
         37},
        {"cancelled", "1000-1219", [](ui::CModalRun& run) { run.End(); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bar().GetDlgItem(ruvenza::IDC_STATUS_TEXT)->SetWindowText("");
        std::vector<std::string> boxes;
        Bar().GetDlgItemAs<ui::CComboBox>(ruvenza::IDC_DBNAME)->SetCurSel(0);
        Bar().GetDlgItem(ruvenza::IDC_TESTNUMBERS)->SetWindowText(c.tests);
        Bar().GetDlgItem(ruvenza::IDC_INST_CONDITION)->SetWindowText("");
        Bar().GetDlgItem(ruvenza::IDC_TEST_CONDITION)->SetWindowText("");
        if (c.answer)
            m_driver.Push(c.answer);
        Answer(ui::IDOK, &boxes); // no channels: the advice
        Bar().GetDlgItemAs<ui::CButton>(ruvenza::IDC_LIST_INST)->Click();
        EXPECT_EQ(m_driver.GetPendingCount(), 0u);
        EXPECT_THAT(boxes, ElementsAre(kNoTests));
        if (c.searched > 0) {
            EXPECT_EQ(Text(ruvenza::IDC_STATUS_TEXT).rfind("The last searched test is " + std::to_string(999 + c.searched), 0), 0u)
                << Text(ruvenza::IDC_STATUS_TEXT);
        } else {
            EXPECT_EQ(Text(ruvenza::IDC_STATUS_TEXT), "") << "no last searched test";
        }
        EXPECT_TRUE(m_view->TestList.empty()) << "no test has channels";
    }
}

TEST_P(RuvenzaListingTest, ListAllTestsAndChooseOne)
{
    Bar().GetDlgItemAs<ui::CComboBox>(ruvenza::IDC_DBNAME)->SetCurSel(2);
    Bar().GetDlgItemAs<ui::CButton>(ruvenza::IDC_LIST_ALL_TESTS)->Click();
    EXPECT_TRUE(m_view->AllTestsMode);
    const std::vector<Row> rows = Rows(List());
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1], (Row{"7", "Test 7", "R7", "3-15-2005", "TRC", "SLN", "56.000", "0.00", "NCAP", "3", "100% %s comment"}));
    EXPECT_EQ(rows[2][2], "") << "a NULL reference";
    EXPECT_EQ(rows[2][3], "1-5-1998");
    EXPECT_EQ(rows[0][3], "") << "a NULL date";
    EXPECT_EQ(rows[2][6], "40.250");
    EXPECT_EQ(rows[2][7], "90.00");
    EXPECT_THAT(m_view->RowMarks, ElementsAre(true, false, true, false, true, false));
    EXPECT_EQ(Text(ruvenza::IDC_FOUND), "6");
    EXPECT_EQ(Text(ruvenza::IDC_STATUS_TEXT), "All test information from KWVDB database:");
    EXPECT_FALSE(Bar().GetDlgItem(ruvenza::IDC_LIST_TEST)->IsWindowEnabled());
    EXPECT_EQ(Profile().GetProfileString("Settings", "SubDbName"), "VEHDB");

    // Choosing test 7 lists its channels; a later selection does nothing.
    List().SetItemState(1, ui::LVIS_SELECTED | ui::LVIS_FOCUSED, ui::LVIS_SELECTED | ui::LVIS_FOCUSED);
    QApplication::processEvents();
    EXPECT_FALSE(m_view->AllTestsMode);
    EXPECT_EQ(Text(ruvenza::IDC_TESTNUMBERS), "7");
    EXPECT_EQ(List().GetItemCount(), 3);
    EXPECT_EQ(List().GetItemText(0, 0), "V00007001.UDS");
    EXPECT_EQ(Text(ruvenza::IDC_STATUS_TEXT), "Instrumentation information from KWVDB database:");
    List().SetItemState(2, ui::LVIS_SELECTED, ui::LVIS_SELECTED);
    EXPECT_EQ(List().GetItemCount(), 3);

    // The holding table; the component table has eight columns.
    Bar().GetDlgItemAs<ui::CButton>(ruvenza::IDC_PRODUCTION)->SetCheck(ui::BST_UNCHECKED);
    Bar().GetDlgItemAs<ui::CButton>(ruvenza::IDC_HOLDING)->SetCheck(ui::BST_CHECKED);
    Bar().GetDlgItemAs<ui::CButton>(ruvenza::IDC_LIST_ALL_TESTS)->Click();
    EXPECT_THAT(Names(List()), ElementsAre("700"));
    Bar().GetDlgItemAs<ui::CComboBox>(ruvenza::IDC_DBNAME)->SetCurSel(1);
    Bar().GetDlgItemAs<ui::CButton>(ruvenza::IDC_LIST_ALL_TESTS)->Click();
    EXPECT_EQ(List().GetColumnCount(), 8);
    EXPECT_EQ(List().GetColumnHeading(5), "TstTyp");
    EXPECT_EQ(Text(ruvenza::IDC_FOUND), "0");
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_P(RuvenzaListingTest, ListTestAndCopy)
{
    // The related tests of a listing; a test the table lacks adds no row.
    ListInst(2, "7 9");
    m_view->TestList = {7, 99, 9};
    std::vector<Row> shown;
    const auto keepRows = [&](const char* picture) {
        m_driver.Push([&, picture](ui::CModalRun& run) {
            EXPECT_EQ(run.GetCaption(), "Test Information Related to Listed Instrumentation Information");
            auto* list = run.GetDialog()->GetDlgItemAs<ui::CListCtrl>(ruvenza::IDC_RELATED_LIST);
            shown = Rows(*list);
            shown.insert(shown.begin(), Row{});
            for (int c = 0; c < list->GetColumnCount(); ++c)
                shown.front().push_back(list->GetColumnHeading(c));
            if (picture != nullptr)
                ui::test::SavePicture(run.GetWindow(), picture);
            run.End(); // no buttons: Escape closes it
        });
    };
    keepRows(GetParam() == Backend::Sqlite ? "Ruvenza-140-related" : nullptr);
    Bar().GetDlgItemAs<ui::CButton>(ruvenza::IDC_LIST_TEST)->Click();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].size(), 12u);
    EXPECT_EQ(shown[0][10], "MME");
    EXPECT_EQ(shown[1], (Row{"7", "Test 7", "R7", "3-15-2005", "TRC", "SLN", "56.000", "0.00", "NCAP", "3", "", "100% %s comment"}));
    EXPECT_EQ(shown[2][0], "9");
    EXPECT_EQ(shown[2][2], "") << "NULL";

    // The holding table, and the component table's eight columns.
    Bar().GetDlgItemAs<ui::CButton>(ruvenza::IDC_PRODUCTION)->SetCheck(ui::BST_UNCHECKED);
    m_view->TestList = {700};
    keepRows(nullptr);
    Bar().GetDlgItemAs<ui::CButton>(ruvenza::IDC_LIST_TEST)->Click();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1][0], "700");
    Bar().GetDlgItemAs<ui::CComboBox>(ruvenza::IDC_DBNAME)->SetCurSel(1);
    keepRows(nullptr);
    Bar().GetDlgItemAs<ui::CButton>(ruvenza::IDC_LIST_TEST)->Click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].size(), 8u);
    EXPECT_EQ(shown[0][5], "TstTyp");
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);

    // Copy: the unmarked selected names, each with CR LF; only marked rows give an empty text; none leaves nothing.
    ListInst(2, "7");
    ui::CListCtrl& list = List();
    const struct {
        std::vector<int> selected;
        std::string copied;
    } copies[] = {
        {{0, 1, 2}, "V00007001.UDS\r\n????????????.???\r\n"},
        {{1}, ""},
        {{}, ""},
    };
    for (const auto& c : copies) {
        ui::CopyTextToClipboard("before");
        for (int r = 0; r < list.GetItemCount(); ++r)
            list.SetItemState(r, 0, ui::LVIS_SELECTED);
        for (const int r : c.selected)
            list.SetItemState(r, ui::LVIS_SELECTED, ui::LVIS_SELECTED);
        App().GetMainFrame()->SendMessage(ui::WM_COMMAND, ui::ID_EDIT_COPY);
        EXPECT_EQ(ui::GetClipboardText(), c.copied) << c.selected.size();
    }
    EXPECT_THAT(m_driver.GetUnexpectedRuns(), testing::IsEmpty());
}

// A page that draws as the page model does and keeps its texts and table cells.
class CRecordingPage : public CPage {
public:
    using CPage::CPage;
    using CPage::PrintRowText;
    using CPage::PrintTableCellText;

    struct SText {
        double row;
        double column;
        unsigned flags;
        int size;
        std::string text;
    };
    struct SCell {
        int row;
        int column;
        int size;
        unsigned flags;
        std::string text;
    };

    double PrintRowText(double row, double column, unsigned flags, int size, std::string_view text) override
    {
        texts.push_back({row, column, flags, size, std::string(text)});
        return CPage::PrintRowText(row, column, flags, size, text);
    }
    void PrintTableCellText(CPrintTableSpec* spec, int row, int column, int size, unsigned flags,
                            std::string_view text) override
    {
        cells.push_back({row, column, size, flags, std::string(text)});
        CPage::PrintTableCellText(spec, row, column, size, flags, text);
    }
    // Column 0 of the table's rows, in order.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const SCell& cell : cells)
            if (cell.column == 0)
                names.push_back(cell.text);
        return names;
    }

    std::vector<SText> texts;
    std::vector<SCell> cells;
};

TEST(RuvenzaTexts, PrintPageCounts)
{
    for (const auto& [rows, pages] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {56, 1}, {57, 2}, {114, 2}, {115, 3}, {172, 3}, {173, 4}})
        EXPECT_EQ(ruvenza::CRuvenzaView::PrintPageCount(rows), pages) << rows;
}

TEST_P(RuvenzaListingTest, PrintedPages)
{
    const std::string header = "Instrumentation Information, ZIQ Data Center, ZORVA, U.S. VUX";
    // A letter page at 100 pixels an inch.
    std::vector<std::unique_ptr<platform::print::CImageDC>> devices;
    const auto print = [&](int number) {
        devices.push_back(std::make_unique<platform::print::CImageDC>(850, 1100, 100, true));
        auto page = std::make_unique<CRecordingPage>(platform::CRect(0, 0, 850, 1100), devices.back().get(),
                                                     platform::print::MM_ANISOTROPIC);
        m_view->PrintPage(page.get(), number);
        return page;
    };

    // The listed channels of test 7 on one page: header, title, the table with the comment as it stands.
    ListInst(2, "7");
    auto first = print(1);
    ASSERT_GE(first->texts.size(), 2u);
    EXPECT_EQ(first->texts[0].text, header);
    EXPECT_EQ(first->texts[0].flags, 0x206u);
    EXPECT_EQ(first->texts[0].size, 8);
    EXPECT_EQ(first->texts[1].text, "INST Info in VEHDB (Production) Where Test Number = 7");
    EXPECT_EQ(first->texts[1].flags, 0x81u);
    EXPECT_EQ(first->texts[1].size, 14);
    EXPECT_THAT(first->Names(), ElementsAre("V00007001.UDS", "V00007002.UDS", "????????????.???"));
    const auto& comment = first->cells.at(9);
    EXPECT_EQ(comment.text, "100%");
    EXPECT_EQ(comment.size, 7);
    EXPECT_EQ(comment.flags, 32u);
    EXPECT_EQ(first->cells.at(1).flags, 0x80u);
    EXPECT_EQ(first->cells.at(1).size, 9);
    EXPECT_EQ(first->cells.at(3).text, "AC") << "the sensor type after the location";
    if (GetParam() == Backend::Sqlite)
        devices.back()->SavePng(platform::print::test::PictureFolder() / "Ruvenza-print-VEHDB.png");

    // Printed to PDF through the print loop; the preview through the hook.
    EXPECT_EQ(PrintedPdfPages("channels.pdf"), 1u);
    bool previewed = false;
    m_driver.Push([&](ui::CModalRun& run) {
        previewed = true;
        if (GetParam() == Backend::Sqlite)
            ui::test::SavePicture(run.GetWindow(), "Ruvenza-print-preview");
        run.End();
    });
    App().GetMainFrame()->SendMessage(ui::WM_COMMAND, ui::ID_FILE_PRINT_PREVIEW);
    EXPECT_TRUE(previewed);

    // 115 rows in the holding mode: 56, 58 and 1 row, the spacer on the later pages; the
    // normalised text after its first "=".
    Bar().GetDlgItemAs<ui::CButton>(ruvenza::IDC_PRODUCTION)->SetCheck(ui::BST_UNCHECKED);
    m_view->SetupBarInstColumns();
    int row = 0;
    YQ_STRING_RESTRICT_BEGIN
    for (int i = 0; i < 115; ++i) {
        std::vector<std::string> cells(13, "x");
        cells[0] = "F" + std::to_string(i);
        m_view->AddVehInstRow(cells, row);
    }
    m_view->TestNumberText = ">= 30";
    std::vector<std::string> expected;
    for (int i = 0; i < 115; ++i)
        expected.push_back("F" + std::to_string(i));
    YQ_STRING_RESTRICT_END
    const struct {
        int page;
        int from;
        int to;
    } pages[] = {{1, 0, 56}, {2, 56, 114}, {3, 114, 115}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        auto printed = print(p.page);
        EXPECT_EQ(printed->Names(), std::vector<std::string>(expected.begin() + p.from, expected.begin() + p.to));
        ASSERT_GE(printed->texts.size(), 2u);
        EXPECT_EQ(printed->texts[0].text, header);
        if (p.page == 1) {
            EXPECT_EQ(printed->texts[1].text, "INST Info in VEHDB (Development) Where Test Number =  30");
        } else {
            EXPECT_EQ(printed->texts[1].text, std::string(34, ' '));
            EXPECT_EQ(printed->texts[1].column, 0.01);
        }
    }
    // The other databases' tables, chosen by the combo.
    for (const int index : {0, 1}) {
        Bar().GetDlgItemAs<ui::CComboBox>(ruvenza::IDC_DBNAME)->SetCurSel(index);
        auto printed = print(1);
        EXPECT_EQ(printed->cells.size(), 56u * (index == 0 ? 7u : 9u)) << index;
        if (GetParam() == Backend::Sqlite)
            devices.back()->SavePng(platform::print::test::PictureFolder() /
                                    (index == 0 ? "Ruvenza-print-BIODB.png" : "Ruvenza-print-COMDB.png"));
    }
    EXPECT_THAT(m_driver.GetUnexpectedRuns(), testing::IsEmpty());
}

// The channel list of the sample vehicle tests 101 TO 108 as printed on Letter paper, as the sample holds it and
// with a long comment: every heading and cell whole, the columns that the page has no room for on pages across
// with the file names again, each row's cells on its file name's line, and the print command printing the pages
// across too.
TEST_P(RuvenzaListingTest, PrintedChannelListOfTheSampleTests)
{
    namespace pt = platform::print::test;
    platform::db::CConnection& admin = m_db->Admin();
    for (int number = 101; number <= 108; ++number) {
        yq::tools::SSampleTest sample = yq::tools::VehicleTest(number);
        yq::CFileName name;
        name.SetDatabase("VEHDB");
        name.SetTestNumber(number);
        name.SetCutoff(0.0);
        for (const auto& channel : static_cast<yq::CVehicleTest&>(*sample.records).GetInstrumentationList())
            name.FillSignalName(*channel);
        yq::tools::StoreSampleArchive(admin, {sample});
    }
    admin.Commit();
    // The printed columns: the list's columns 0, 3, 4, 10, 5, 6, 7, 8, 9 and 11 under their headings.
    const std::vector<std::string> headings{"File Name", "Vehno", "Senloc", "Sentyp", "Senatt",
                                            "Axis",      "Yunit", "Dastat", "Chstat", "Inscom"};
    const int listColumns[] = {0, 3, 4, 10, 5, 6, 7, 8, 9, 11};
    const std::string longComment =
        "LEFT FRONT SEAT HYBRID III 50TH PERCENTILE MALE HEAD CG X - LOCAL, CHECKED AFTER THE TEST";
    const struct {
        const char* name;
        const char* comment; // of test 108's first channel; nullptr: as the sample has it
        std::size_t bands;   // pages across
        const char* picture; // the pages up to the first across, as <picture>-<n>.png
    } cases[] = {
        {"as the sample holds it", nullptr, 2, "Ruvenza-print-101-108"},
        {"a long comment", longComment.c_str(), 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.comment != nullptr) {
            CStatement(admin, "UPDATE VEHDB.INST SET INSCOM = :A<varchar_long> WHERE TSTNO = 108 AND CURNO = 1")
                .Bind(c.comment)
                .Execute();
            admin.Commit();
        }
        ListInst(2, "101 TO 108");
        const int rows = List().GetItemCount();
        ASSERT_GT(rows, 114) << "more rows than two pages hold";
        const std::vector<pt::DrawnPage> pages = pt::PrintedTexts(*m_view);
        const std::size_t rowPages = static_cast<std::size_t>(ruvenza::CRuvenzaView::PrintPageCount(rows));
        ASSERT_FALSE(pages.empty());
        ASSERT_EQ(pages.size() % rowPages, 0u);
        EXPECT_EQ(pages.size() / rowPages, c.bands);
        EXPECT_THAT(pt::ShortenedTexts(pages), testing::IsEmpty());
        for (const std::string& heading : headings)
            EXPECT_GE(pt::CountPrinted(pages, heading), 1u) << heading;
        std::map<std::string, std::size_t> cells;
        for (int row = 0; row < rows; ++row)
            for (std::size_t col = 1; col < headings.size(); ++col)
                ++cells[List().GetItemText(row, listColumns[col])];
        for (const auto& [text, count] : cells)
            if (!text.empty()) {
                EXPECT_GE(pt::CountPrinted(pages, text), count) << text;
            }
        for (std::size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            // The rows of the page: 56 on the first page of a band, 58 on the others.
            const int rowPage = static_cast<int>(p % rowPages);
            const int first = rowPage == 0 ? 0 : 58 * rowPage - 2;
            const int end = std::min(rows, 58 * (rowPage + 1) - 2);
            std::map<std::string, QRectF> where; // of a text drawn once on the page
            std::map<std::string, int> drawn;
            for (const pt::DrawnText& text : pages[p]) {
                ++drawn[text.text];
                where[text.text] = text.box;
            }
            EXPECT_EQ(drawn["File Name"], 1);
            for (int row = first; row < end; ++row) {
                const std::string name = List().GetItemText(row, 0);
                ASSERT_EQ(drawn[name], 1) << name;
                for (std::size_t col = 1; col < headings.size(); ++col) {
                    const std::string cell = List().GetItemText(row, listColumns[col]);
                    if (drawn[cell] == 1) {
                        EXPECT_NEAR(where[cell].center().y(), where[name].center().y(), 10.0) << cell << " of " << name;
                        EXPECT_GT(where[cell].left(), where[name].right()) << cell;
                    }
                }
            }
        }
        // The print command prints every page, those across included.
        EXPECT_EQ(PrintedPdfPages("sample-channels.pdf"), c.bands * rowPages);
        if (c.picture == nullptr)
            continue;
        // The preview shows the pages across as well.
        std::string last;
        m_driver.Push([&](ui::CModalRun& run) {
            for (std::size_t page = 1; page < pages.size(); ++page) {
                run.Press(platform::print::AFX_ID_PREVIEW_NEXT);
                if (page == rowPages && GetParam() == Backend::Sqlite)
                    ui::test::SavePicture(run.GetWindow(), std::string(c.picture) + "-preview-across");
            }
            if (auto* status = run.GetWindow()->findChild<QLabel*>(QStringLiteral("PreviewStatus")))
                last = ui::FromQString(status->text());
            run.End();
        });
        App().GetMainFrame()->SendMessage(ui::WM_COMMAND, ui::ID_FILE_PRINT_PREVIEW);
        EXPECT_EQ(last, "Page " + std::to_string(pages.size()));
        if (GetParam() == Backend::Sqlite)
            pt::SavePrintedPages(*m_view, c.picture, false, 100, static_cast<int>(rowPages) + 1);
    }
    EXPECT_THAT(m_driver.GetUnexpectedRuns(), testing::IsEmpty());
}

TEST(RuvenzaTexts, ArchiveFolders)
{
    const struct {
        const char* schema;
        const char* test;
        const char* folder;
    } cases[] = {
        {"BIODB", "567", "Q:\\UDS\\BIODB\\B0500\\B0567\\"},
        {"VEHDB", "12345", "Q:\\UDS\\VEHDB\\V12300\\V12345\\"},
        {"COMDB", "42", "Q:\\UDS\\COMDB\\C0000\\C0042\\"},
        {"SWGDB", "1000", "Q:\\UDS\\SWGDB\\S1000\\S1000\\"},
        {"vehdb", "12345", ""},
        {"", "1", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ruvenza::CRuvenzaView::GetArchiveFolder(c.schema, c.test), c.folder) << c.schema << " " << c.test;
}

// The WEB entry over the web stand-in, which answers the sample archive's test
// information: the loaded test's channels with and without a condition.
TEST_P(RuvenzaListingTest, WebListingsOfTheLoadedTest)
{
    if (GetParam() != Backend::Sqlite)
        GTEST_SKIP() << "the web listings read no database";
    platform::test::STempDir work("yq-ruvenza-work");
    platform::net::CTestServer server;
    // The sample tests' records as the service sends them, in the Extension form, the channels named as archived.
    const std::vector<yq::tools::SSampleTest> tests{yq::tools::VehicleTest(101), yq::tools::BioTest(), yq::tools::ComTest()};
    for (const yq::tools::SSampleTest& test : tests) {
        yq::CDatabase database;
        database.SetByCode(test.database);
        std::string text;
        const auto named = [&](auto& records, auto&& writer) {
            yq::CFileName name;
            name.SetDatabase(database.GetName());
            name.SetTestNumber(test.testNumber);
            name.SetCutoff(0.0);
            for (const auto& channel : records.GetInstrumentationList())
                name.FillSignalName(*channel);
            writer.SetTest(std::static_pointer_cast<std::remove_reference_t<decltype(records)>>(test.records));
            ASSERT_TRUE(writer.Write(text)) << writer.GetErrorText();
        };
        if (test.database == yq::CDatabase::kVehicle)
            named(static_cast<yq::CVehicleTest&>(*test.records), yq::CEV5VehExt());
        else if (test.database == yq::CDatabase::kBiomechanics)
            named(static_cast<yq::CBioTest&>(*test.records), yq::CEV5BioExt());
        else
            named(static_cast<yq::CComTest&>(*test.records), yq::CEV5ComExt());
        server.SetAnswer("/database/QWT/transfer.aspx?TSTNO=" + std::to_string(test.testNumber) +
                             "&CURNO=1&DATABASE=" + database.GetSchema() + "&FORMAT=EXT",
                         platform::net::CTestAnswer().Body(yq::test::Compress(text)));
    }
    yq::CWebSettings settings;
    settings.m_baseAddress = server.GetBaseAddress();
    settings.m_http.m_caFile = server.GetAuthorityFile();
    auto agent = std::make_shared<yq::CDataAgentWeb>(std::move(settings));
    agent->SetWorkFilePath((work.path / "vostrane_temp").string());
    agent->Connect();
    ruvenza::CRuvenzaDoc& document = *m_view->GetDocument();
    document.DataSelection->SetDataAgent(agent);
    App().GetMainFrame()->EntryMode = 0;
    const auto load = [&](int number, int code) {
        ASSERT_TRUE(agent->SetTestNumber(number));
        ASSERT_TRUE(agent->LoadDatabaseTest(code)) << agent->GetErrorText();
        document.DatabaseCode = code;
    };
    const auto channelsOf = [&](int number) {
        for (const yq::tools::SSampleTest& test : tests)
            if (test.testNumber == number)
                return test.channels.size();
        return std::size_t{0};
    };
    const auto press = [&](const std::string& condition, int boxes) {
        Bar().GetDlgItem(ruvenza::IDC_INST_CONDITION)->SetWindowText(condition);
        std::vector<std::string> messages;
        for (int i = 0; i < boxes; ++i)
            Answer(ui::IDOK, &messages);
        Bar().GetDlgItemAs<ui::CButton>(ruvenza::IDC_LIST_INST)->Click();
        EXPECT_EQ(m_driver.GetPendingCount(), 0u) << condition;
        return messages;
    };

    // Every channel of each database's test, its combo item chosen, the bar for the WEB entry.
    const struct {
        int number;
        int code;
        int combo;
        int columns;
    } loads[] = {{301, 16, 1, 11}, {201, 4, 0, 9}, {101, 256, 2, 12}};
    for (const auto& l : loads) {
        SCOPED_TRACE(l.number);
        load(l.number, l.code);
        Bar().GetDlgItemAs<ui::CComboBox>(ruvenza::IDC_DBNAME)->SetCurSel(-1);
        EXPECT_TRUE(press("", 0).empty());
        EXPECT_EQ(List().GetItemCount(), static_cast<int>(channelsOf(l.number)));
        EXPECT_EQ(List().GetColumnCount(), l.columns);
        EXPECT_EQ(List().GetItemText(0, 1), std::to_string(l.number));
        EXPECT_EQ(Bar().GetDlgItemAs<ui::CComboBox>(ruvenza::IDC_DBNAME)->GetCurSel(), l.combo);
        EXPECT_EQ(Text(ruvenza::IDC_FOUND), std::to_string(channelsOf(l.number)));
        EXPECT_EQ(Text(ruvenza::IDC_TESTNUMBERS), std::to_string(l.number));
        EXPECT_THAT(Text(ruvenza::IDC_STATUS_TEXT), StartsWith("Instrumentation through WEB:"));
        EXPECT_TRUE(Bar().GetDlgItem(ruvenza::IDC_LIST_TEST)->IsWindowEnabled());
        for (const int id : {ruvenza::IDC_DBNAME, ruvenza::IDC_TESTNUMBERS, ruvenza::IDC_TEST_CONDITION,
                             ruvenza::IDC_LIST_ALL_TESTS})
            EXPECT_FALSE(Bar().GetDlgItem(id)->IsWindowEnabled()) << id;
        EXPECT_EQ(document.FileNameList.size(), channelsOf(l.number));
    }

    // The vehicle test with conditions: the "!" check, a condition met by one channel, the messages once.
    const std::string notUsed = "Operator '!' error: It must be used as '!(...)' or '!='.";
    EXPECT_THAT(press("! (AXIS='XG')", 1), ElementsAre(notUsed));
    EXPECT_EQ(List().GetItemCount(), 0);
    EXPECT_EQ(List().GetColumnCount(), 12) << "the columns stay";
    EXPECT_THAT(press("AXIS='XG' !", 1), ElementsAre(notUsed));
    EXPECT_TRUE(press("!(CURNO=1)", 0).empty());
    EXPECT_EQ(List().GetItemCount(), static_cast<int>(channelsOf(101)) - 1);
    EXPECT_TRUE(press("curno=2", 0).empty());
    EXPECT_THAT(Names(List()), ElementsAre(document.FileNameList.at(0)));
    EXPECT_EQ(List().GetItemText(0, 2), "2");
    std::vector<std::string> boxes = press("AXIS<>'XG'", 2);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Errors may be found from messages below:\n\r\n\rError: Operand is absent or wrong: AXIS<> XG")
        << "one message for every channel";
    EXPECT_THAT(boxes[1], StartsWith("Queried tests do not exist.\n\r"));
    EXPECT_EQ(Text(ruvenza::IDC_FOUND), "0");
    EXPECT_FALSE(Bar().GetDlgItem(ruvenza::IDC_LIST_TEST)->IsWindowEnabled());
    // A group left open after the last ')': the rest is one segment whose field name is unknown, and
    // the box tells only that.
    boxes = press("(AXIS='XG') AND (SENTYP='AC'", 2);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Errors may be found from messages below:\n\r\n\rError: Field-name/operator incorrect: (SENTYP");
    EXPECT_EQ(Text(ruvenza::IDC_FOUND), "0");
    // A condition the component listing cannot evaluate: every channel passed over, the message once.
    load(301, 16);
    boxes = press("AXIS='XG' AND AXIS='YG' OR AXIS='ZG'", 2);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Errors may be found from messages below:\n\r\n\rError: Condition unclear: AXIS= XG  & "
                        "AXIS= YG  | AXIS= ZG ")
        << "the condition as the language normalises it";
    EXPECT_EQ(List().GetItemCount(), 0);
    EXPECT_EQ(Text(ruvenza::IDC_FOUND), "0");

    // List TEST in the WEB entry: one row of the loaded test, its MME cell empty.
    m_driver.Push([](ui::CModalRun& run) {
        auto* related = run.GetDialog()->GetDlgItemAs<ui::CListCtrl>(ruvenza::IDC_RELATED_LIST);
        EXPECT_EQ(related->GetItemCount(), 1);
        EXPECT_EQ(related->GetItemText(0, 0), "101");
        EXPECT_EQ(related->GetItemText(0, 6), "56");
        EXPECT_EQ(related->GetItemText(0, 10), "");
        run.End();
    });
    Bar().GetDlgItemAs<ui::CComboBox>(ruvenza::IDC_DBNAME)->SetCurSel(2);
    Bar().GetDlgItemAs<ui::CButton>(ruvenza::IDC_LIST_TEST)->EnableWindow(true);
    Bar().GetDlgItemAs<ui::CButton>(ruvenza::IDC_LIST_TEST)->Click();
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);

    // The loaded test's information as the WEB entry's List TEST shows it.
    std::vector<std::string> info;
    m_view->GetWebVehTestInfo(info);
    ASSERT_EQ(info.size(), 11u);
    const auto& record = *agent->GetVehicleTest()->GetTest();
    EXPECT_EQ(info[0], "101");
    const std::tm date = record.GetTSTDAT();
    EXPECT_EQ(info[3], std::to_string(date.tm_mon + 1) + "-" + std::to_string(date.tm_mday) + "-" +
                           std::to_string(date.tm_year + 1900));
    EXPECT_EQ(info[6], "56");
    std::vector<std::string> com;
    m_view->GetWebComTestInfo(com);
    ASSERT_EQ(com.size(), 8u);
    EXPECT_EQ(com[0], "301");
    std::vector<std::string> none{"kept"};
    document.DataSelection->SetDataAgent(nullptr);
    m_view->GetWebBioTestInfo(none);
    EXPECT_THAT(none, ElementsAre("kept")) << "no agent: the texts stay";
    EXPECT_EQ(m_view->ListWebVehInst(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, RuvenzaListingTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return platform::db::BackendName(info.param); });

} // namespace
