// The page margin dialog (IDD_PAGE_MARGIN_SETUP): profile values, unit conversion, defaults and millimetres.
#include "yqres/common/PageMarginSetup.h"

#include "platform/base/NumberText.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WinApp.h"
#include "yqres/common/CommonTemplates.h"
#include "yqres/common/Resource.h"

#include <QLabel>
#include <QPainter>

#include <climits>
#include <cmath>
#include <cstdio>

namespace yqres {

using namespace platform::ui;

namespace {

// Lets the user edit four page margins as text in inches (unit 0) or centimetres (unit 1). While
// the dialog is open, m_texts and m_unit are the working state, exchanged with the controls
// through UpdateData. OnInitDialog fills them from the profile unless SetCmDefaults was called
// beforehand. OnOK writes them back and parses the texts into the numeric members, which
// GetMarginsMm converts, so the millimetres reflect the input only after the dialog was confirmed.
constexpr const char* kSection = "Settings";

std::string Fixed3(double value)
{
    char text[64];
    // A very large value would need more than 300 characters; snprintf then cuts the text to the
    // buffer.
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// A page seen from above: the margins as tinted strips around the printed area, whose edge is dashed. The
// dialog's labels stand on it (top and bottom in their strips, left and right inside the edge).
QImage MarginPicture()
{
    QImage image(210, 148, QImage::Format_RGB32);
    image.fill(QColor(240, 240, 240));
    QPainter painter(&image);
    const QRect page(4, 3, 199, 139);
    // The shadow is the page shifted by 3 pixels and is drawn first so the page covers all but its
    // right and lower rim. It ends at x 205 and y 144, inside the 210 by 148 image.
    painter.fillRect(page.translated(3, 3), QColor(170, 170, 170));
    painter.fillRect(page, QColor(222, 233, 247));
    const QRect printed(page.left() + 5, page.top() + 26, page.width() - 10, page.height() - 52);
    painter.fillRect(printed, Qt::white);
    QPen edge(QColor(0, 84, 166));
    edge.setStyle(Qt::DashLine);
    painter.setPen(edge);
    painter.drawRect(printed);
    // Lines of print above and below the labels at the middle.
    painter.setPen(QColor(200, 205, 212));
    // The printed area spans y 29 to 115 with its centre at 72, so candidates run from 37 in steps
    // of 7 and those from 60 to 84 are left out for the labels. That leaves 37, 44, 51, 58, 86,
    // 93, 100 and 107; 51 and 93 divide by 3 and are drawn shorter.
    for (int y = printed.top() + 8; y < printed.bottom() - 6; y += 7)
        if (y < printed.center().y() - 12 || y > printed.center().y() + 12)
            painter.drawLine(printed.left() + 8, y, printed.right() - (y % 3 == 0 ? 40 : 8), y);
    painter.setPen(QColor(110, 110, 110));
    painter.drawRect(page);
    return image;
}

} // namespace

// The values are in the order left, right, top, bottom, and both sets describe the same margins:
// 1.0 inch is 2.54 cm and 0.5 inch is 1.27 cm.
SPageMargins DefaultPageMargins(int unit)
{
    if (unit == 0)
        return {"1.0", "0.0", "0.5", "0.0"};
    return {"2.54", "0.0", "1.27", "0.0"};
}

// The texts are taken to be in the unit other than newUnit, so this must run exactly once per unit
// change. "1.0" converted to centimetres gives "2.540", and back again "1.000". Rounding to three
// decimals can lose a little on each pass.
SPageMargins ConvertPageMargins(const SPageMargins& margins, int newUnit)
{
    const auto convert = [newUnit](const std::string& text) {
        const double value = platform::LeadingDouble(text);
        return Fixed3(newUnit != 0 ? value * 2.54 : value / 2.54);
    };
    return {convert(margins.left), convert(margins.right), convert(margins.top), convert(margins.bottom)};
}

int MarginMillimetres(double value, int unit)
{
    // Adding 0.5 before the cast rounds non-negative values to the nearest millimetre: 1.27 cm
    // gives 13.2 and so 13, 1.0 inch gives 25.9 and so 25.
    const double mm = value * (unit != 0 ? 10.0 : 25.4) + 0.5;
    // Casting a double outside the int range is undefined, so both ends are limited first. The
    // negated test also sends NaN to INT_MIN.
    if (!(mm > INT_MIN))
        return INT_MIN;
    if (!(mm < INT_MAX))
        return INT_MAX;
    return static_cast<int>(mm);
}

CPageMarginSetup::CPageMarginSetup(CWnd* parent)
    : CPageMarginSetup(CommonDialogTemplate(IDD_PAGE_MARGIN_SETUP),
                       {IDC_MARGIN_LEFT, IDC_MARGIN_RIGHT, IDC_MARGIN_TOP, IDC_MARGIN_BOTTOM, IDC_MARGIN_UNIT,
                        IDC_MARGIN_DEFAULT, IDC_MARGIN_ZERO},
                       parent)
{
}

// Takes the template and the control identifiers from the caller, so the same logic can serve
// another layout. The handlers below depend on m_controls being initialised already.
CPageMarginSetup::CPageMarginSetup(const DialogTemplate& dialogTemplate, const SControls& controls, CWnd* parent)
    : CDialog(dialogTemplate, parent), m_controls(controls)
{
    SetHandler(Notification::Clicked, m_controls.defaults, [this] { OnDefault(); });
    SetHandler(Notification::Clicked, m_controls.zero, [this] { OnZeroMargin(); });
    SetHandler(Notification::SelectionChanged, m_controls.unit, [this] { OnUnitChanged(); });
}

void CPageMarginSetup::SetCmDefaults()
{
    m_unit = 1;
    m_texts = DefaultPageMargins(1);
    // Holds for one opening only: OnInitDialog clears it, and the next opening reads the profile
    // again.
    m_skipProfile = true;
}

void CPageMarginSetup::GetMarginsMm(int& left, int& right, int& top, int& bottom) const
{
    left = MarginMillimetres(m_left, m_unit);
    right = MarginMillimetres(m_right, m_unit);
    top = MarginMillimetres(m_top, m_unit);
    bottom = MarginMillimetres(m_bottom, m_unit);
}

void CPageMarginSetup::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, m_controls.left, m_texts.left);
    DDX_Text(pDX, m_controls.right, m_texts.right);
    DDX_Text(pDX, m_controls.bottom, m_texts.bottom);
    DDX_Text(pDX, m_controls.top, m_texts.top);
}

bool CPageMarginSetup::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CWnd* picture = GetDlgItem(IDC_MARGIN_PICTURE)) {
        CResources& resources = CResources::Get();
        // The picture is drawn and registered only when no bitmap is stored under this identifier,
        // so later openings reuse it.
        if (resources.LoadBitmap(IDB_PAGE_MARGINS).isNull())
            resources.AddBitmap(IDB_PAGE_MARGINS, MarginPicture());
        if (auto* label = qobject_cast<QLabel*>(picture->GetWidget())) {
            label->setScaledContents(true);
            label->setPixmap(QPixmap::fromImage(resources.LoadBitmap(IDB_PAGE_MARGINS)));
        }
    }
    auto* unit = GetDlgItemAs<CComboBox>(m_controls.unit);
    // Filled only when empty, to avoid duplicate items. The order matters because the item index
    // is used directly as the unit: 0 is INCH, 1 is CM.
    if (unit != nullptr && unit->GetCount() == 0) {
        unit->AddString("INCH");
        unit->AddString("CM");
    }
    CWinApp* app = CWinApp::Get();
    if (!m_skipProfile && app != nullptr) {
        const platform::CProfile& profile = app->GetProfile();
        // The current member values serve as fallbacks, so a missing profile entry leaves that
        // margin as it was.
        m_texts.left = profile.GetProfileString(kSection, "MarginLeft", m_texts.left);
        m_texts.right = profile.GetProfileString(kSection, "MarginRight", m_texts.right);
        m_texts.top = profile.GetProfileString(kSection, "MarginTop", m_texts.top);
        m_texts.bottom = profile.GetProfileString(kSection, "MarginBottom", m_texts.bottom);
        m_unit = profile.GetProfileInt(kSection, "MarginUnit", m_unit);
        UpdateData(false);
    }
    m_skipProfile = false;
    // A stored unit other than 0 or 1 has no item in the list, so nothing is selected.
    if (unit != nullptr)
        unit->SetCurSel(m_unit == 0 || m_unit == 1 ? m_unit : -1);
    return true;
}

void CPageMarginSetup::OnDefault()
{
    UpdateData(true);
    m_texts = DefaultPageMargins(m_unit);
    UpdateData(false);
}

void CPageMarginSetup::OnZeroMargin()
{
    UpdateData(true);
    // Zero is the same in both units, so the unit needs no attention here.
    m_texts = {"0.0", "0.0", "0.0", "0.0"};
    UpdateData(false);
}

void CPageMarginSetup::OnUnitChanged()
{
    auto* unit = GetDlgItemAs<CComboBox>(m_controls.unit);
    if (unit == nullptr)
        return;
    const int chosen = unit->GetCurSel();
    // Picking the same unit again must not convert, or the margins would be scaled a second time.
    if (chosen == m_unit)
        return;
    m_unit = chosen;
    // Fetches what the user has typed before converting; otherwise unsaved edits would be replaced
    // by converted older texts. Choosing INCH with "2.54" in a field shows "1.000".
    UpdateData(true);
    m_texts = ConvertPageMargins(m_texts, m_unit);
    UpdateData(false);
}

void CPageMarginSetup::OnOK()
{
    UpdateData(true);
    if (auto* unit = GetDlgItemAs<CComboBox>(m_controls.unit))
        m_unit = unit->GetCurSel();
    if (CWinApp* app = CWinApp::Get()) {
        platform::CProfile& profile = app->GetProfile();
        // The texts are saved as typed and mean something only together with the unit written
        // after them, so keep the five writes together.
        profile.WriteProfileString(kSection, "MarginLeft", m_texts.left);
        profile.WriteProfileString(kSection, "MarginRight", m_texts.right);
        profile.WriteProfileString(kSection, "MarginTop", m_texts.top);
        profile.WriteProfileString(kSection, "MarginBottom", m_texts.bottom);
        profile.WriteProfileInt(kSection, "MarginUnit", m_unit);
    }
    m_left = platform::LeadingDouble(m_texts.left);
    m_right = platform::LeadingDouble(m_texts.right);
    m_top = platform::LeadingDouble(m_texts.top);
    m_bottom = platform::LeadingDouble(m_texts.bottom);
    EndDialog(IDOK);
}

} // namespace yqres
