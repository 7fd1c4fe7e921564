// The about box: texts by the caller's setters, links from configuration, masked pictures.
#include "yqres/common/AboutDlg.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WinApp.h"
#include "yqres/common/CommonTemplates.h"
#include "yqres/common/Resource.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {

// The value of the section "About": the user's profile, the machine-wide file, or the default.
std::string AboutSetting(const std::string& entry, const std::string& defaultValue)
{
    platform::ui::CWinApp* app = platform::ui::AfxGetApp();
    // Without an application object there is no profile to ask, so the default is the answer.
    if (app == nullptr)
        return defaultValue;
    const platform::CProfile& profile = app->GetProfile();
    // The test is for the entry's presence, not for a non-empty text: an entry found in the
    // profile wins over the machine-wide file whatever it holds.
    if (profile.HasProfileValue("About", entry))
        return profile.GetProfileString("About", entry);
    return profile.GetMachineString("About", entry, defaultValue);
}

// The ground left around the artwork of the logo and the banner, the two pictures shown by
// CTransparentImage members. The support picture goes to a plain label and has a light grey ground
// instead.
const QColor kMagenta(255, 0, 255);
const QColor kZorvaBlue(0, 62, 126);

QImage Logo()
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(kMagenta);
    QPainter painter(&image);
    // Without smoothing, each edge pixel is either pure magenta or pure artwork colour; blended
    // edge pixels would match neither.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kZorvaBlue);
    painter.drawEllipse(QRect(2, 2, 60, 60));
    painter.setBrush(Qt::white);
    // A "Z" of three bars.
    painter.drawRect(16, 16, 32, 7);
    painter.drawRect(16, 41, 32, 7);
    // The slanted bar fills the gap between the two flat ones: the upper bar covers rows 16 to 22
    // and the lower starts at row 41, so the polygon runs from 23 to 41. Its ends are 7 wide (41
    // to 48 above, 16 to 23 below) and meet the right and left ends of the bars.
    painter.drawPolygon(QPolygon({QPoint(41, 23), QPoint(48, 23), QPoint(23, 41), QPoint(16, 41)}));
    return image;
}

QImage Banner()
{
    QImage image(472, 52, QImage::Format_RGB32);
    image.fill(kMagenta);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kZorvaBlue);
    // The bar covers rows 6 to 45 of 52, which leaves 6 magenta rows above and below it.
    painter.drawRoundedRect(QRect(0, 6, 472, 40), 8, 8);
    painter.setBrush(QColor(255, 204, 0));
    // The stripe takes rows 24 to 27, exactly between the two text lines: the first ends at 6 + 18
    // = 24, the second starts at 28 and ends with the bar at 46. Moving one of the three means
    // moving the others.
    painter.drawRect(0, 24, 472, 4);
    // Text is drawn with the pen, which was switched off for the shapes, so it has to be set again
    // here.
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(18);
    painter.setFont(font);
    painter.drawText(QRect(16, 6, 440, 18), Qt::AlignLeft | Qt::AlignVCenter, "ZORVA");
    font.setBold(false);
    font.setPixelSize(12);
    painter.setFont(font);
    painter.drawText(QRect(16, 28, 440, 18), Qt::AlignLeft | Qt::AlignVCenter, "Crash-test data suite");
    return image;
}

QImage SupportPicture()
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(QColor(240, 240, 240));
    QPainter painter(&image);
    painter.setPen(QPen(kZorvaBlue, 2));
    painter.setBrush(QColor(255, 204, 0));
    painter.drawEllipse(QRect(2, 2, 28, 28));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(18);
    painter.setFont(font);
    painter.drawText(QRect(2, 2, 28, 28), Qt::AlignCenter, "?");
    return image;
}

// Does nothing when the label is null or its widget is not a QLabel, so a dialog without the
// control simply shows no picture.
void SetPicture(platform::ui::CWnd* label, const QImage& image)
{
    if (auto* widget = label != nullptr ? qobject_cast<QLabel*>(label->GetWidget()) : nullptr) {
        // A QLabel centres its contents vertically by default; this pins the picture to the
        // control's top left corner.
        widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget->setPixmap(QPixmap::fromImage(image));
    }
}

} // namespace

namespace yqres {

// Can be called at each opening of the box: a picture is drawn only when no bitmap stands under
// its id. A program that wants its own artwork must register it before the box is first shown.
void AddAboutArtwork()
{
    platform::ui::CResources& resources = platform::ui::CResources::Get();
    if (resources.LoadBitmap(IDB_ABOUT_BANNER).isNull())
        resources.AddBitmap(IDB_ABOUT_BANNER, Banner());
    if (resources.LoadBitmap(IDB_ABOUT_LOGO).isNull())
        resources.AddBitmap(IDB_ABOUT_LOGO, Logo());
    if (resources.LoadBitmap(IDB_ABOUT_SUPPORT).isNull())
        resources.AddBitmap(IDB_ABOUT_SUPPORT, SupportPicture());
}

} // namespace yqres

// The configuration is read once, here, so a changed entry shows in the next box constructed, not
// in one that already exists.
CYQAboutDlg::CYQAboutDlg(platform::ui::CWnd* parent)
    : CDialog(yqres::CommonDialogTemplate(yqres::IDD_ABOUT), parent),
      m_mailLink(AboutSetting("Mail", "mailto:software@zorva.example")),
      m_webLink(AboutSetting("Web", "https://www.zorva.example/")),
      m_supportLink(AboutSetting("Support", "https://support.zorva.example/")),
      m_division(AboutSetting("Division", "ZORVA Vehicle Safety Research Division:"))
{
}

void yqres::ShowProgramAbout(const std::string& title, const CModuleVersion* module, const QIcon& icon,
                             const std::string& description)
{
    // A fresh box for each call, so the version text starts from its bare prefix and SetVersion
    // appends to it once.
    CYQAboutDlg about;
    about.SetAppTitle(title);
    about.SetCaption("About: " + title);
    about.SetVersion(module);
    about.SetIcon(icon);
    if (!description.empty())
        about.SetDescription(description);
    // All setters have to run before this point, because OnInitDialog copies the members into the
    // controls.
    about.DoModal();
}

void CYQAboutDlg::SetVersion(const CModuleVersion* module)
{
    // A module without a version record adds nothing, not the version read before.
    if (module == nullptr)
        return;
    m_version.ReadFromModule(module, "040904b0", "ProductVersion");
    // With a product version of "4.2" the text becomes "Version: 4.2". An empty one leaves the
    // bare prefix, which OnInitDialog turns into "Version: No Version".
    m_versionText += m_version.m_productVersion;
}

// Ties the two picture controls to their members; OnInitDialog calls SetBitmap on both, so they
// must be attached by then.
void CYQAboutDlg::DoDataExchange(platform::ui::CDataExchange* pDX)
{
    platform::ui::DDX_Control(pDX, yqres::IDC_ABOUT_BANNER, m_banner);
    platform::ui::DDX_Control(pDX, yqres::IDC_ABOUT_LOGO, m_logo);
}

// Call it after the description text is set, since the label is measured with the text it holds at
// that moment.
void CYQAboutDlg::ShowWholeDescription()
{
    // A description longer than its two lines takes the lines it needs: what stands below it moves down, and the
    // box grows by as much.
    auto* label = qobject_cast<QLabel*>(GetDlgItem(yqres::IDC_ABOUT_DESCRIPTION)->GetWidget());
    QWidget* box = GetWidget();
    if (label == nullptr || box == nullptr)
        return;
    // A label of height 32 whose text needs 48 gives a growth of 16. Without word wrap
    // heightForWidth returns -1, the result is negative and nothing moves.
    const int grow = label->heightForWidth(label->width()) - label->height();
    if (grow <= 0)
        return;
    // Taken before the label is resized, as it decides which controls stand below. QRect's bottom
    // is top + height - 1: a label at 40 with height 32 ends at 71, so a control at 72 moves and
    // one beside the label stays.
    const int below = label->geometry().bottom();
    // Direct children only: a nested widget moves along with its parent and would otherwise be
    // shifted twice.
    for (QWidget* control : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control != label && control->y() > below)
            control->move(control->x(), control->y() + grow);
    }
    label->resize(label->width(), label->height() + grow);
    const QSize size = box->size() + QSize(0, grow);
    // Equal minimum and maximum sizes mean a fixed-size box, which a plain resize could not
    // enlarge; the fixed size itself has to be replaced.
    if (box->minimumSize() == box->maximumSize())
        box->setFixedSize(size);
    else
        box->resize(size);
}

bool CYQAboutDlg::OnInitDialog()
{
    using namespace yqres;
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_ABOUT_TITLE, m_title.empty() ? std::string("No Application Title") : m_title);
    if (!m_description.empty()) {
        SetDlgItemText(IDC_ABOUT_DESCRIPTION, m_description);
        ShowWholeDescription();
    }
    // The comparison is with the member's initial value, so the prefix here and in the header must
    // stay identical.
    SetDlgItemText(IDC_ABOUT_VERSION, m_versionText == "Version: " ? std::string("Version: No Version") : m_versionText);
    SetWindowText(!m_caption.empty() ? m_caption : m_title.empty() ? std::string("About Application Support Information") : m_title);
    // The rows hold references to the members, so the loop attaches the real link objects and
    // copies no text.
    const struct {
        platform::ui::CStaticLink& link;
        int id;
        const std::string& text;
    } links[] = {{m_mail, IDC_ABOUT_MAIL, m_mailLink}, {m_web, IDC_ABOUT_WEB, m_webLink},
                 {m_support, IDC_ABOUT_SUPPORT, m_supportLink}};
    for (const auto& link : links) {
        SetDlgItemText(link.id, link.text);
        link.link.SubclassDlgItem(link.id, this);
        link.link.SetWindowText(link.text);
    }
    SetDlgItemText(IDC_ABOUT_DIVISION, m_division);

    // Must come before the three LoadBitmap calls below, which would otherwise find nothing for a
    // program without its own artwork.
    AddAboutArtwork();
    const platform::ui::CResources& resources = platform::ui::CResources::Get();
    m_logo.SetBitmap(resources.LoadBitmap(IDB_ABOUT_LOGO));
    m_banner.SetBitmap(resources.LoadBitmap(IDB_ABOUT_BANNER));
    SetPicture(GetDlgItem(IDC_ABOUT_SUPPORT_PICTURE), resources.LoadBitmap(IDB_ABOUT_SUPPORT));
    // Without an icon both the icon control and the window's icon stay as they were.
    if (!m_icon.isNull()) {
        SetPicture(GetDlgItem(IDC_ABOUT_ICON), m_icon.pixmap(32, 32).toImage());
        GetWidget()->setWindowIcon(m_icon);
    }
    return true;
}
