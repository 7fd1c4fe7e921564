// The ankle results dialog.
#include "DB APP/Jervaine/ui/AnkleResults.h"

#include "DB APP/Jervaine/evaluation/AnklePlots.h"
#include "DB APP/Jervaine/ui/Resource.h"

#include "platform/ui/Clipboard.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Resources.h"

namespace jervaine {

namespace ui = platform::ui;
using S = YqAutoJervaine;

namespace {

// The order, left X, Y, Z and then right X, Y, Z, must match the tool tip texts in OnInitDialog,
// which are paired with it by index.
constexpr int kInitialAngles[] = {IDC_INITIAL_LX, IDC_INITIAL_LY, IDC_INITIAL_LZ,
                                  IDC_INITIAL_RX, IDC_INITIAL_RY, IDC_INITIAL_RZ};

// Each peak edit: its computation's slot and whether it shows the maximum.
struct SPeak {
    // The edit for the value. The edit for its time has this id plus IDC_TIME_OFFSET.
    int id;
    int slot;
    bool maximum;
};
// Five peaks per foot, since Y is shown with its maximum only. The right foot's ids are the left
// foot's plus IDC_RIGHT_OFFSET, so the resource ids must keep that distance.
constexpr SPeak kPeaks[] = {
    {IDC_LEFT_MAX_Y, S::kLeftY, true},
    {IDC_LEFT_MAX_X, S::kLeftX, true},
    {IDC_LEFT_MAX_Z, S::kLeftZ, true},
    {IDC_LEFT_MIN_X, S::kLeftX, false},
    {IDC_LEFT_MIN_Z, S::kLeftZ, false},
    {IDC_LEFT_MAX_Y + IDC_RIGHT_OFFSET, S::kRightY, true},
    {IDC_LEFT_MAX_X + IDC_RIGHT_OFFSET, S::kRightX, true},
    {IDC_LEFT_MAX_Z + IDC_RIGHT_OFFSET, S::kRightZ, true},
    {IDC_LEFT_MIN_X + IDC_RIGHT_OFFSET, S::kRightX, false},
    {IDC_LEFT_MIN_Z + IDC_RIGHT_OFFSET, S::kRightZ, false},
};

// Adds the resources before the lookup because the constructor needs the template for its base
// class, before anything else of the dialog exists. The result of the lookup is dereferenced at
// once, so the template must be among those resources.
const ui::DialogTemplate& Template()
{
    AddJervaineResources();
    return *ui::CResources::Get().FindDialog(IDD_ANKLE_RESULTS);
}

} // namespace

CAnkleResults::CAnkleResults(ui::CWnd* parent) : CDialog(Template(), parent)
{
    // Indexing the map creates an edit for each edit control in the template. The setters and
    // OnInitDialog use at(), which throws for an id that has no entry, so each id they name must
    // be an edit in the template.
    for (const auto& control : GetTemplate().controls)
        if (control.kind == ui::ControlKind::Edit)
            m_edits[control.id];
    SetHandler(ui::Notification::Clicked, IDC_INCLUDE_LABELS, [this] { OnIncludeLabels(); });
    SetHandler(ui::Notification::Clicked, IDC_COPY, [this] { OnCopy(); });
}

CAnkleResults::~CAnkleResults() = default;

void CAnkleResults::SetTestNumber(int number) { m_edits.at(IDC_TEST_NUMBER).SetInt(number); }
void CAnkleResults::SetVehicleNumber(int number) { m_edits.at(IDC_VEHICLE_NUMBER).SetInt(number); }
void CAnkleResults::SetReference(const std::string& text) { m_edits.at(IDC_REFERENCE).SetMaskedText(text); }
void CAnkleResults::SetOccupantLocation(const std::string& text)
{
    m_edits.at(IDC_OCCUPANT_LOCATION).SetMaskedText(text);
}
void CAnkleResults::SetOccupantType(const std::string& text) { m_edits.at(IDC_OCCUPANT_TYPE).SetMaskedText(text); }
void CAnkleResults::SetDummySize(const std::string& text) { m_edits.at(IDC_DUMMY_SIZE).SetMaskedText(text); }

void CAnkleResults::DoDataExchange(ui::CDataExchange* pDX)
{
    for (auto& [id, edit] : m_edits)
        ui::DDX_Control(pDX, id, edit);
}

bool CAnkleResults::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (auto& [id, edit] : m_edits)
        if (ui::CWnd* item = GetDlgItem(id))
            item->EnableWindow(true);
    for (const int id : kInitialAngles)
        m_edits.at(id).SetDoubleRange(-360.0, 360.0, true);
    for (const SPeak& peak : kPeaks)
        m_edits.at(peak.id).SetDoubleRange(-35.0, 35.0, true);
    // The initial angles start at 0 and are not taken from the evaluation.
    for (const int id : kInitialAngles)
        m_edits.at(id).SetInt(0);
    for (const SPeak& peak : kPeaks) {
        // Without an evaluation, or without a rotation in this slot, value and time are both shown
        // as 0. The pointer is only borrowed for this pass of the loop.
        const auto* rotation = m_evaluation != nullptr ? m_evaluation->GetRotation(peak.slot).get() : nullptr;
        const double value = rotation == nullptr ? 0.0 : peak.maximum ? rotation->GetMaximum() : rotation->GetMinimum();
        const double time = rotation == nullptr         ? 0.0
                            : peak.maximum ? rotation->GetTimeOfMaximum()
                                           : rotation->GetTimeOfMinimum();
        // The value gets three decimals, as in the copied results line, while the time is set as a
        // plain number.
        m_edits.at(peak.id).SetText(ToFixedString(value));
        m_edits.at(peak.id + IDC_TIME_OFFSET).SetDouble(time);
    }
    // The tool tips are optional: if their window cannot be created, the dialog opens without
    // them.
    if (m_toolTip.Create(this)) {
        m_toolTip.Activate(true);
        const char* tips[] = {"Initial Angle FOTL XL: ", "Initial Angle FOTL YL: ", "Initial Angle FOTL ZL: ",
                              "Initial Angle FOTR XL: ", "Initial Angle FOTR YL: ", "Initial Angle FOTR ZL: "};
        for (int i = 0; i < 6; ++i)
            m_toolTip.AddTool(GetDlgItem(kInitialAngles[i]), tips[i]);
    }
    return true;
}

// Keeps the state of the check box in a member, which CopyText reads, so CopyText does not have to
// ask the control.
void CAnkleResults::OnIncludeLabels() { m_includeLabels = IsDlgButtonChecked(IDC_INCLUDE_LABELS) != 0; }

std::string CAnkleResults::CopyText()
{
    SResultsLine fields;
    // The test and occupant fields are read back from the edits, so the copy has what the dialog
    // shows there. The peaks come from the evaluation and not from their edits.
    fields.testNumber = m_edits.at(IDC_TEST_NUMBER).GetText();
    fields.reference = m_edits.at(IDC_REFERENCE).GetText();
    fields.vehicleNumber = m_edits.at(IDC_VEHICLE_NUMBER).GetInt();
    fields.location = m_edits.at(IDC_OCCUPANT_LOCATION).GetText();
    fields.type = m_edits.at(IDC_OCCUPANT_TYPE).GetText();
    fields.size = m_edits.at(IDC_DUMMY_SIZE).GetText();
    // An empty evaluation, made at the first call and kept, which gives ResultsCopyText an object
    // to refer to when the dialog has none.
    static const CAnkleEvaluation kNothing;
    return ResultsCopyText(fields, m_evaluation != nullptr ? *m_evaluation : kNothing, m_includeLabels);
}

void CAnkleResults::OnCopy()
{
    if (!ui::CopyTextToClipboard(CopyText(), this))
        ui::AfxMessageBox("Cannot open clipboard.", ui::MB_OK);
}

} // namespace jervaine
