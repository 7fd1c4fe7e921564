// Morvatch's setting dialogs driven as a user drives them: the curves chosen in the sorted list, the weight and
// the critical displacement with their refusals; pictures of the three dialogs.
#include "DB APP/Morvatch/SettingDialogs.h"

#include "DB APP/Morvatch/Resource.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "yq/signal/NSignal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform::ui;
using namespace morvatch;
using testing::ElementsAre;
using testing::IsEmpty;

// Drives each dialog by queueing a handler on the modal driver before DoModal is called; the
// handler reads the controls and presses buttons while DoModal is still running, and the
// expectations after it check what came out. The fixture makes the application before each test
// and afterwards expects the driver to report no unexpected modal runs. Curves and Flags build and
// read back the curves of the list test, whose shared pointers let the test see the flags that the
// dialog changes. EnterAndOk carries the one-edit dialogs through acceptance or refusal.
class MorvatchDialogs : public testing::Test {
protected:
    void SetUp() override { test::Application(); }
    void TearDown() override { EXPECT_THAT(m_driver.GetUnexpectedRuns(), IsEmpty()); }

    // Runs the dialog with the text in its edit and OK; a refusal (a message
    // box, the dialog left open) is answered and the dialog cancelled.
    // Answers what the box said.
    template <class Dialog>
    std::string EnterAndOk(Dialog& dialog, int edit, const std::string& text, bool refused, int& result)
    {
        // Stays empty when no box is answered, which is why accepted entries are compared with "".
        std::string told;
        // Queued before DoModal, which returns only after the dialog has ended. The captures by
        // reference hold because the handler runs inside this call.
        m_driver.Push([&](CModalRun& run) {
            run.GetDialog()->SetDlgItemText(edit, text);
            if (refused)
                m_driver.Push([&](CModalRun& box) {
                    told = box.GetText();
                    box.Press(IDOK);
                });
            // The box of a refusal opens and is answered inside this press, so its handler has to
            // be queued beforehand.
            run.Press(IDOK);
            // An expectation that fails here does not stop the handler: a dialog still open is
            // cancelled below in either case, as otherwise nothing would end DoModal.
            EXPECT_EQ(run.IsRunning(), refused);
            if (run.IsRunning())
                run.Press(IDCANCEL);
        });
        result = dialog.DoModal();
        return told;
    }

    CModalDriver m_driver;
};

// The list shows a curve as its label, a comma and its name, so the label "LCFL" gives the entry
// "LCFL, ROOF LCFL".
yq::morvatch::Curves Curves(const std::vector<std::pair<std::string, bool>>& labels)
{
    yq::morvatch::Curves curves;
    for (const auto& [label, selected] : labels) {
        auto curve = std::make_shared<yq::CNSignal>();
        curve->SetSignalLabel(label);
        curve->SetCurveName("ROOF " + label);
        curve->SetSelected(selected);
        curves.push_back(curve);
    }
    return curves;
}

// The flags come in the order of the curves as built, not in the sorted order of the list.
std::vector<bool> Flags(const yq::morvatch::Curves& curves)
{
    std::vector<bool> flags;
    for (const auto& curve : curves)
        flags.push_back(curve->IsSelected());
    return flags;
}

// The curves are given unsorted, so a list row and a curve index differ and the dialog has to map
// one to the other. LCRR, the first curve, stands in row 3; LCFL, the second, stands in row 0.
TEST_F(MorvatchDialogs, TheSignalListIsSortedAndOkNeedsOneSelectedEntry)
{
    const auto curves = Curves({{"LCRR", true}, {"LCFL", true}, {"LCRL", false}, {"LCFR", true}});
    CSelectSignals dialog(curves);
    dialog.SetCaption("Select the Forces included in Total Force");
    std::vector<std::string> entries;
    std::vector<int> selected;
    std::string told;
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Select the Forces included in Total Force");
        auto* list = run.GetDialog()->GetDlgItemAs<CListBox>(IDC_SIGNAL_LIST);
        for (int i = 0; i < list->GetCount(); ++i)
            entries.push_back(list->GetText(i));
        selected = list->GetSelItems();
        test::SavePicture(run.GetWindow(), "MorvatchSelectSignals");
        // Nothing selected: refused, and no flag changes.
        list->SelItemRange(false, 0, list->GetCount() - 1);
        // Queued before OK for the message box that the empty selection brings up.
        m_driver.Push([&](CModalRun& box) {
            told = box.GetText();
            box.Press(IDOK);
        });
        run.Press(IDOK);
        EXPECT_TRUE(run.IsRunning());
        // These are the flags the curves were built with: clearing the rows in the list has not
        // reached the curves, since OK was refused.
        EXPECT_THAT(Flags(curves), ElementsAre(true, true, false, true));
        // Two of four: exactly those count.
        list->SetSel(list->FindStringExact(-1, "LCRL, ROOF LCRL"), true);
        // Entries are found by their full text, so the choice does not depend on the row numbers
        // checked further down.
        list->SetSel(list->FindStringExact(-1, "LCFL, ROOF LCFL"), true);
        run.Press(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_THAT(entries, ElementsAre("LCFL, ROOF LCFL", "LCFR, ROOF LCFR", "LCRL, ROOF LCRL", "LCRR, ROOF LCRR"));
    // LCRR, LCFL and LCFR were built as selected; sorted, they stand in rows 3, 0 and 1, and the
    // unselected LCRL in row 2.
    EXPECT_THAT(selected, ElementsAre(0, 1, 3));
    EXPECT_EQ(told, "You must select at least one Signal");
    // Back in build order LCRR, LCFL, LCRL, LCFR: the two chosen entries are the second and third
    // curves, and the two selected before are cleared.
    EXPECT_THAT(Flags(curves), ElementsAre(false, true, true, false));

    // Cancel changes nothing; the default caption is the displacement one.
    CSelectSignals other(curves);
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Select Deflection Signals to Average");
        // Rows 0 to 3 are the whole list, so a Cancel that stored the selection would turn every
        // flag to true.
        run.GetDialog()->GetDlgItemAs<CListBox>(IDC_SIGNAL_LIST)->SelItemRange(true, 0, 3);
        run.Press(IDCANCEL);
    });
    EXPECT_EQ(other.DoModal(), IDCANCEL);
    EXPECT_THAT(Flags(curves), ElementsAre(false, true, true, false));
}

TEST_F(MorvatchDialogs, TheWeightMustBeANumberAboveZero)
{
    {
        CVehicleWeightDlg dialog;
        dialog.SetValue(1500.0);
        std::string shown, tip;
        m_driver.Push([&](CModalRun& run) {
            auto* weight = dynamic_cast<CVehicleWeightDlg*>(run.GetDialog());
            shown = weight->GetDlgItemText(IDC_VEHICLE_WEIGHT);
            tip = weight->GetToolTip().GetToolText(weight->GetDlgItem(IDC_VEHICLE_WEIGHT));
            EXPECT_EQ(run.GetCaption(), "Enter Unloaded vehicle weight");
            test::SavePicture(run.GetWindow(), "MorvatchVehicleWeight");
            run.Press(IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(shown, "1500");
        EXPECT_EQ(tip, "Vehicle weight must be greater then zero.");
        EXPECT_EQ(dialog.GetValue(), 1500.0);
    }
    struct SCase {
        const char* text;
        int result;
        double weight;
        const char* told;
    };
    // A refused row expects IDCANCEL because EnterAndOk cancels the dialog after the refusal, and
    // 7.0 because that value was set beforehand and must survive. "12abc" shows that a number
    // followed by other text is refused, not read as 12.
    const SCase cases[] = {
        {"1500", IDOK, 1500.0, ""},
        {"0.25", IDOK, 0.25, ""},
        {"0", IDCANCEL, 7.0, "Invalid weight, must be > 0"},
        {"-3", IDCANCEL, 7.0, "Invalid weight, must be > 0"},
        {"12abc", IDCANCEL, 7.0, "Invalid weight, must be > 0"},
        {"", IDCANCEL, 7.0, "Invalid weight, must be > 0"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        CVehicleWeightDlg dialog;
        dialog.SetValue(7.0);
        int result = 0;
        // The expected result also tells whether a refusal is due: IDCANCEL means that a box must
        // be answered. The call fills result, which is checked after it.
        EXPECT_EQ(EnterAndOk(dialog, IDC_VEHICLE_WEIGHT, c.text, c.result == IDCANCEL, result), c.told);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(dialog.GetValue(), c.weight);
    }
}

TEST_F(MorvatchDialogs, TheCriticalDisplacementMustBeANumberAboveZero)
{
    {
        CCriticalDisplacment dialog;
        dialog.SetValue(127.0);
        std::string shown;
        m_driver.Push([&](CModalRun& run) {
            shown = run.GetDialog()->GetDlgItemText(IDC_CRITICAL_DISPLACEMENT);
            EXPECT_EQ(run.GetCaption(), "Enter Critical Displacment");
            test::SavePicture(run.GetWindow(), "MorvatchCriticalDisplacement");
            run.Press(IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(shown, "127");
    }
    struct SCase {
        const char* text;
        int result;
        bool refusedWithOurText;
    };
    // The flag says whether the dialog's own message is expected; zero and a negative number are
    // both refused with it.
    const SCase cases[] = {{"50", IDOK, false}, {"0", IDCANCEL, true}, {"-12.5", IDCANCEL, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        CCriticalDisplacment dialog;
        dialog.SetValue(127.0);
        int result = 0;
        const std::string told = EnterAndOk(dialog, IDC_CRITICAL_DISPLACEMENT, c.text, c.refusedWithOurText, result);
        EXPECT_EQ(told, c.refusedWithOurText ? "Critical Displacement must be > 0" : "");
        EXPECT_EQ(result, c.result);
    }
    // A text that is no number: the framework's own refusal.
    CCriticalDisplacment dialog;
    int result = 0;
    // The wording is left open here and just has to be non-empty, as the message is not the
    // dialog's own.
    EXPECT_THAT(EnterAndOk(dialog, IDC_CRITICAL_DISPLACEMENT, "abc", true, result), testing::Not(IsEmpty()));
    EXPECT_EQ(result, IDCANCEL);
    CCriticalDisplacment fifty;
    // The returned text is ignored; this run serves to read the accepted value back from the
    // dialog.
    EnterAndOk(fifty, IDC_CRITICAL_DISPLACEMENT, "50", false, result);
    EXPECT_EQ(fifty.GetValue(), 50.0);
}

} // namespace
