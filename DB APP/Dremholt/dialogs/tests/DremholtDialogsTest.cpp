// The span, accelerometer and message dialogs driven as a user drives them.
#include "DB APP/Dremholt/dialogs/DremholtDialogs.h"

#include "DB APP/Dremholt/dialogs/Resource.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform::ui;
using dremholt::CAhofDurationDlg;

class DremholtDialogsTest : public testing::Test {
protected:
    void SetUp() override { test::Application(); }

    // The next message box: its text kept, OK pressed.
    void ExpectMessage(std::string& text)
    {
        m_driver.Push([&text](CModalRun& run) {
            text = run.GetText();
            run.Press(IDOK);
        });
    }

    CModalDriver m_driver;
};

TEST_F(DremholtDialogsTest, SpanInSinglePrecision)
{
    CAhofDurationDlg dialog;
    dialog.m_nfp = -100;
    dialog.m_del = 0.0001f;
    dialog.m_startIndex = 100;
    dialog.m_stopIndex = 1100;
    std::string message;
    m_driver.Push([&](CModalRun& run) {
        CDialog& d = *run.GetDialog();
        EXPECT_EQ(d.GetDlgItemText(IDC_START_TIME), "0");
        EXPECT_EQ(d.GetDlgItemText(IDC_STOP_TIME), "0.1");
        test::SavePicture(run.GetWindow(), "AhofDuration");
        // Equal times are no range.
        d.SetDlgItemText(IDC_START_TIME, "0.1");
        ExpectMessage(message);
        run.Press(IDOK);
        EXPECT_TRUE(run.IsRunning());
        EXPECT_EQ(message, "Incorrect Time Range");
        // A time before the first sample gives a negative index: refused without a message.
        d.SetDlgItemText(IDC_START_TIME, "-0.02");
        run.Press(IDOK);
        EXPECT_TRUE(run.IsRunning());
        d.SetDlgItemText(IDC_START_TIME, "0.05");
        d.SetDlgItemText(IDC_STOP_TIME, "0.15");
        run.Press(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_startIndex, 600);
    EXPECT_EQ(dialog.m_stopIndex, 1600);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_F(DremholtDialogsTest, SpanOfAForceWithoutTimeStepIsRefused)
{
    CAhofDurationDlg dialog;
    dialog.m_startIndex = 1;
    dialog.m_stopIndex = 2;
    std::string message;
    m_driver.Push([&](CModalRun& run) {
        run.GetDialog()->SetDlgItemText(IDC_START_TIME, "0.01");
        run.GetDialog()->SetDlgItemText(IDC_STOP_TIME, "0.02");
        ExpectMessage(message);
        run.Press(IDOK);
        EXPECT_TRUE(run.IsRunning());
        run.Press(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_NE(message.find("DEL"), std::string::npos);
    EXPECT_EQ(dialog.m_startIndex, 1);
    EXPECT_EQ(dialog.m_stopIndex, 2);
}

std::shared_ptr<dremholt::CAccelerometer> Accelerometer(const std::string& senatt, int curve, int plotted)
{
    auto a = std::make_shared<dremholt::CAccelerometer>();
    a->m_record = std::make_shared<yq::veh::CInstrumentation>();
    a->m_record->SetSENATT(senatt);
    a->m_record->SetCURNO(curve);
    a->m_plotted = plotted;
    return a;
}

TEST_F(DremholtDialogsTest, AccelerometerChoice)
{
    dremholt::CCurveList dialog;
    dialog.m_accelerometers = {Accelerometer("VECG", 40, 1), Accelerometer("B-PILLAR LEFT", 12, 0),
                               Accelerometer("STRR", 43, 1)};
    m_driver.Push([&](CModalRun& run) {
        auto* list = run.GetDialog()->GetDlgItemAs<CListBox>(IDC_CURVE_LIST);
        ASSERT_EQ(list->GetCount(), 3);
        EXPECT_EQ(list->GetText(0), "B-PILLAR LEFT - #12");
        EXPECT_EQ(list->GetSel(0), 0);
        EXPECT_NE(list->GetSel(1), 0);
        test::SavePicture(run.GetWindow(), "CurveList");
        run.Press(IDC_SELECT_ALL);
        EXPECT_EQ(list->GetSelCount(), 3);
        list->SetSel(2, false); // VECG - #40
        run.Press(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_accelerometers[0]->m_plotted, 0);
    EXPECT_EQ(dialog.m_accelerometers[1]->m_plotted, 1);
    EXPECT_EQ(dialog.m_accelerometers[2]->m_plotted, 1);

    // Nothing chosen: nothing plotted; Select All of an empty list does nothing.
    m_driver.Push([&](CModalRun& run) {
        run.GetDialog()->GetDlgItemAs<CListBox>(IDC_CURVE_LIST)->SelItemRange(false, 0, 2);
        run.Press(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    for (const auto& a : dialog.m_accelerometers)
        EXPECT_EQ(a->m_plotted, 0);
    dremholt::CCurveList empty;
    m_driver.Push([&](CModalRun& run) {
        run.Press(IDC_SELECT_ALL);
        run.Press(IDOK);
    });
    EXPECT_EQ(empty.DoModal(), IDOK);
}

TEST_F(DremholtDialogsTest, ErrorsAndWarnings)
{
    dremholt::CErrorDlg dialog;
    dialog.m_text = "Ignoring Questionable data channel for LCB4\r\nUnable to read the channel LCC2: no file";
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Errors and Warnings");
        EXPECT_EQ(run.GetDialog()->GetDlgItemText(IDC_ERROR_TEXT), dialog.m_text);
        test::SavePicture(run.GetWindow(), "ErrorDlg");
        run.Press(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

} // namespace
