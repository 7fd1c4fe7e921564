// The span, accelerometer and message dialogs driven as a user drives them.
#include "DB APP/Dremholt/dialogs/DremholtDialogs.h"

#include "DB APP/Dremholt/dialogs/Resource.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform::ui;
using dremholt::CAhofDurationDlg;

// Opens each dialog modally while handlers queued in the driver type, click and press buttons,
// then checks the values the dialog wrote to its members or to the animation state. Refused input
// is tested within a single run: the handler presses OK, sees that the dialog is still running,
// and either corrects the fields or cancels. Where a refusal raises a message box, ExpectMessage
// must be called before the press, because the box opens and closes inside it. Several tests
// convert between times and sample indices, so their expected numbers depend on the time step and
// on the index of time zero.
class DremholtDialogsTest : public testing::Test {
protected:
    void SetUp() override { test::Application(); }

    // The next message box: its text kept, OK pressed.
    void ExpectMessage(std::string& text)
    {
        // The string is captured by reference and filled when the box appears, so it must outlive
        // the run. The tests declare it outside their handlers.
        m_driver.Push([&text](CModalRun& run) {
            text = run.GetText();
            run.Press(IDOK);
        });
    }

    CModalDriver m_driver;
};

// A time is (index + m_nfp) * m_del. With -100 and 0.0001, index 100 shows as 0 and index 1100 as
// 0.1.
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
    // 0.05 / 0.0001 + 100 = 600, and 0.15 / 0.0001 + 100 = 1600. The quotients have to be rounded,
    // as single precision does not hold these times exactly.
    EXPECT_EQ(dialog.m_startIndex, 600);
    EXPECT_EQ(dialog.m_stopIndex, 1600);
    // A box that no handler was queued for would be recorded here, which is how the silent refusal
    // of the negative index is proved.
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

// m_del is left unset, so the times cannot be turned into indices. The message must mention DEL,
// and the indices must keep their values after Cancel.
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

// Builds an accelerometer with its own record. The list shows it as the name and the curve number,
// and plotted sets whether its row starts selected.
std::shared_ptr<dremholt::CAccelerometer> Accelerometer(const std::string& senatt, int curve, int plotted)
{
    auto a = std::make_shared<dremholt::CAccelerometer>();
    a->m_record = std::make_shared<yq::veh::CInstrumentation>();
    a->m_record->SetSENATT(senatt);
    a->m_record->SetCURNO(curve);
    a->m_plotted = plotted;
    return a;
}

// The list is sorted by text while m_accelerometers keeps its order, so a row number is not an
// index into the vector. Row 0 is B-PILLAR LEFT, which is element 1, and row 2 is VECG, which is
// element 0.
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
    // Deselecting row 2 must clear element 0, which shows that the selection is mapped back
    // through the sorting.
    EXPECT_EQ(dialog.m_accelerometers[0]->m_plotted, 0);
    EXPECT_EQ(dialog.m_accelerometers[1]->m_plotted, 1);
    EXPECT_EQ(dialog.m_accelerometers[2]->m_plotted, 1);

    // Nothing chosen: nothing plotted; Select All of an empty list does nothing.
    m_driver.Push([&](CModalRun& run) {
        // Clears rows 0 to 2, both ends included, which is the whole list.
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

// The text must come back from the control unchanged, including the \r\n that separates the
// messages.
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

namespace {

using dremholt::AnimPropDlg;
using dremholt::CAnimate;

// A test sampled every 0.1 ms from -10 ms: time zero at index 100, 2000 samples.
CAnimate TenthOfAMillisecond()
{
    // The index and time fields describe the same span twice and have to agree: 0.12 s / 0.0001 +
    // 100 = 1300 for the stop, and 0.0032 / 0.0001 = 32 for the step.
    CAnimate a;
    a.m_zeroIndex = 100;
    a.m_sampleInterval = 0.0001;
    a.m_lastFrameIndex = 1999;
    a.m_startIndex = 100;
    a.m_stopIndex = 1300;
    a.m_step = 32;
    a.m_startTime = 0.0;
    a.m_stopTime = 0.12;
    a.m_timeStep = 0.0032;
    return a;
}

// The dialog shows milliseconds while the state holds seconds and indices. Each refusal must show
// its message, keep the dialog open and move the focus to the field at fault.
TEST_F(DremholtDialogsTest, AnimationPropertiesInMillisecondsAndTheirRefusals)
{
    struct SCase {
        const char *start, *stop, *step, *angle;
        std::string message; // empty: accepted
        int focus;
    };
    // Each row breaks one rule. 50 and 20 ms become indices 600 and 300, which are in the wrong
    // order, and 199 ms becomes 1990 + 100 = 2090, past the last frame 1999.
    const std::vector<SCase> cases{
        {"50", "20", "1", "90", "Start Index must be < Stop Index", IDC_ANIMATION_START},
        {"190", "199", "1", "90", "Max Frame Number is 1999, reset Stop Frame", IDC_ANIMATION_STOP},
        {"0", "100", "0", "90", "The Time Step must be >= zero", IDC_ANIMATION_TIME_STEP},
        {"0", "100", "2", "360", "View Angle must be between 0 and 359", IDC_VIEW_ANGLE},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.message);
        // A new state for each case, so that no case can depend on what an earlier one left
        // behind.
        CAnimate state = TenthOfAMillisecond();
        std::string message;
        m_driver.Push([&](CModalRun& run) {
            CDialog& d = *run.GetDialog();
            d.SetDlgItemText(IDC_ANIMATION_START, c.start);
            d.SetDlgItemText(IDC_ANIMATION_STOP, c.stop);
            d.SetDlgItemText(IDC_ANIMATION_TIME_STEP, c.step);
            d.SetDlgItemText(IDC_VIEW_ANGLE, c.angle);
            ExpectMessage(message);
            run.Press(IDOK);
            EXPECT_TRUE(run.IsRunning());
            EXPECT_EQ(message, c.message);
            EXPECT_EQ(run.GetWindow()->focusWidget(), d.GetDlgItem(c.focus)->GetWidget());
            run.Press(IDCANCEL);
        });
        EXPECT_FALSE(dremholt::EditAnimationProperties(state));
        EXPECT_EQ(state.m_stopIndex, 1300) << "Cancel keeps the state";
    }

    // Accepted: times to indices from time zero, rounded; frame count and timer from the slider.
    CAnimate state = TenthOfAMillisecond();
    m_driver.Push([&](CModalRun& run) {
        CDialog& d = *run.GetDialog();
        EXPECT_EQ(d.GetDlgItemText(IDC_ANIMATION_START), "0");
        EXPECT_EQ(d.GetDlgItemText(IDC_ANIMATION_STOP), "120");
        EXPECT_EQ(d.GetDlgItemText(IDC_ANIMATION_TIME_STEP), "3.2");
        EXPECT_EQ(d.GetDlgItemText(IDC_VIEW_ANGLE), "135");
        test::SavePicture(run.GetWindow(), "AnimationProperties");
        d.SetDlgItemText(IDC_ANIMATION_START, "10");
        d.SetDlgItemText(IDC_ANIMATION_STOP, "60");
        d.SetDlgItemText(IDC_ANIMATION_TIME_STEP, "2");
        d.SetDlgItemText(IDC_VIEW_ANGLE, "200");
        d.GetDlgItemAs<CSliderCtrl>(IDC_ANIMATION_SPEED)->SetPos(50);
        run.Press(IDOK);
        EXPECT_FALSE(run.IsRunning());
    });
    EXPECT_TRUE(dremholt::EditAnimationProperties(state));
    // 10 ms is 100 samples after index 100, and 60 ms is 600 samples after it. The 2 ms step is 20
    // samples, so the frames number (700 - 200) / 20 + 1 = 26, with both ends counted.
    EXPECT_EQ(state.m_startIndex, 200);
    EXPECT_EQ(state.m_stopIndex, 700);
    EXPECT_EQ(state.m_step, 20);
    EXPECT_EQ(state.m_frameCount, 26);
    EXPECT_EQ(state.m_viewAngle, 200);
    EXPECT_EQ(state.m_speed, 50);
    EXPECT_EQ(state.m_timerInterval, 575);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

} // namespace
