// The resample dialog: a time step or a number of points, each in its validating edit, checked on OK.
#include "yqres/common/SignalDialogs.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "yqres/common/CommonTemplates.h"
#include "yqres/common/NumberConversion.h"
#include "yqres/common/Resource.h"

#include <cfloat>
#include <climits>

namespace yqres {

// Lets the user choose between two ways to give a resampling step and checks the value of the
// chosen one. OnInitDialog fills both edits from the preset members and starts on the time step,
// whatever was preset. The radio handlers then switch the open edit through UseTimeStep, and OnOK
// reads the radio buttons to decide which text to convert and store.
CResampleDlg::CResampleDlg(platform::ui::CWnd* parent) : CDialog(CommonDialogTemplate(IDD_RESAMPLE), parent)
{
    // These ranges belong to the edits; the strict lower limits are enforced in OnOK, which
    // refuses a step of 0 and a count of 1.
    m_stepEdit.SetDoubleRange(0.0, DBL_MAX, true);
    m_pointsEdit.SetIntRange(1, INT_MAX, true);
    using platform::ui::Notification;
    SetHandler(Notification::Clicked, IDC_TIME_STEP_RADIO, [this] { UseTimeStep(true); });
    SetHandler(Notification::Clicked, IDC_POINTS_RADIO, [this] { UseTimeStep(false); });
}

void CResampleDlg::DoDataExchange(platform::ui::CDataExchange* pDX)
{
    platform::ui::DDX_Control(pDX, IDC_TIME_STEP, m_stepEdit);
    platform::ui::DDX_Control(pDX, IDC_NUMBER_OF_POINTS, m_pointsEdit);
}

bool CResampleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_stepEdit.EnableWindow(true);
    m_stepEdit.SetWindowText(DoubleToString(m_timeStep));
    CheckDlgButton(IDC_TIME_STEP_RADIO, platform::ui::BST_CHECKED);
    m_pointsEdit.EnableWindow(false);
    m_pointsEdit.SetWindowText(std::to_string(m_points));
    CheckDlgButton(IDC_POINTS_RADIO, platform::ui::BST_UNCHECKED);
    m_toolTip.Create(this);
    m_toolTip.AddTool(&m_stepEdit, "Please enter a Time Step greater then zero.");
    m_toolTip.AddTool(GetDlgItem(IDC_TIME_STEP_RADIO), "Please enter a Time Step greater then zero.");
    m_toolTip.AddTool(&m_pointsEdit, "Please enter the number of points greater then one.");
    m_toolTip.AddTool(GetDlgItem(IDC_POINTS_RADIO), "Please enter the number of points greater then one.");
    return true;
}

void CResampleDlg::UseTimeStep(bool timeStep)
{
    m_stepEdit.EnableWindow(timeStep);
    m_pointsEdit.EnableWindow(!timeStep);
    // Clears the button that was not clicked, because OnOK tests the two buttons separately and
    // would check both edits if both were marked.
    CheckDlgButton(timeStep ? IDC_POINTS_RADIO : IDC_TIME_STEP_RADIO, platform::ui::BST_UNCHECKED);
}

void CResampleDlg::OnOK()
{
    using platform::ui::MessageBox;
    if (IsDlgButtonChecked(IDC_TIME_STEP_RADIO) != 0) {
        const std::string text = m_stepEdit.GetWindowText();
        std::string refusal;
        std::string error;
        // Holds a value only once the text has converted, so it may be read only while refusal is
        // empty. The last test is written as "not above 0" so that a NaN is refused as well, which
        // "0 or below" would let through.
        std::optional<double> step;
        if (text.empty())
            refusal = "The Time Step is emtpy.  Please enter a valid Time Step";
        else if (!(step = LexicalDouble(text, error)))
            refusal = "Failure to convert Time Step: " + text + "\n" + error;
        else if (!(*step > 0.0))
            refusal = "Time Step: " + DoubleToString(*step) + " needs to be greater then zero.";
        if (!refusal.empty()) {
            MessageBox(this, refusal);
            // The refused value also wipes the preset: if the user now switches to points and
            // confirms, GetTimeStep answers 0.
            m_timeStep = 0.0;
            m_stepEdit.SetFocus();
            return;
        }
        m_timeStep = *step;
    }
    if (IsDlgButtonChecked(IDC_POINTS_RADIO) != 0) {
        const std::string text = m_pointsEdit.GetWindowText();
        std::string refusal;
        std::string error;
        // The smallest count that passes is 2; "1" converts but is refused by the last test, and
        // the member falls back to 1.
        std::optional<int> points;
        if (text.empty())
            refusal = "The Number of Points is emtpy.  Please enter a valid Number of Points.";
        else if (!(points = LexicalInt(text, error)))
            refusal = "Failure to convert Number of Points: " + text + "\n" + error;
        else if (*points <= 1)
            refusal = "Number of Points: " + std::to_string(*points) + " needs to be greater then one.";
        if (!refusal.empty()) {
            MessageBox(this, refusal);
            m_points = 1;
            m_pointsEdit.SetFocus();
            return;
        }
        m_points = *points;
    }
    EndDialog(platform::ui::IDOK);
}

} // namespace yqres
