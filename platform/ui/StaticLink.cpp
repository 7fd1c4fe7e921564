// Hyperlink labels: the link's look, and the click that opens a web or mail address through the shell.
#include "platform/ui/StaticLink.h"

#include "platform/ui/Colour.h"
#include "platform/ui/Shell.h"

#include <QLabel>

namespace platform::ui {

namespace {

// Makes a label look like a link and turns its click into a shell open of the target. The colour
// follows m_visited, so the look is set when the label is taken over and again after an open that
// succeeded.
constexpr COLORREF kLinkColour = RGB(0, 0, 255);
constexpr COLORREF kVisitedColour = RGB(128, 0, 128);

} // namespace

CStaticLink::CStaticLink(const std::string& text, const std::string& target) : m_text(text), m_target(target)
{
}

std::string CStaticLink::GetTarget() const
{
    // An explicit target wins, then the label's present text; m_text serves only while there is no
    // window to ask.
    if (!m_target.empty())
        return m_target;
    return IsWindow() ? CStatic::GetWindowText() : m_text;
}

void CStaticLink::SetWindowText(const std::string& text)
{
    m_text = text;
    CStatic::SetWindowText(text);
}

void CStaticLink::PreSubclassWindow()
{
    // A text set before the window existed is applied now; an empty one leaves the label's own.
    if (!m_text.empty())
        CStatic::SetWindowText(m_text);
    ShowAsLink();
}

void CStaticLink::ShowAsLink()
{
    QWidget* label = GetWidget();
    if (label == nullptr)
        return;
    // Clicks notify, as SS_NOTIFY makes a label do.
    label->setProperty("yq.notify", true);
    label->setCursor(Qt::PointingHandCursor);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    SetTextColor(m_visited ? kVisitedColour : kLinkColour);
}

bool CStaticLink::OnChildNotify(CNotification& notification)
{
    if (notification.code == Notification::Clicked)
        OpenLink();
    return false;
}

bool CStaticLink::OpenLink()
{
    if (!ShellOpen(this, GetTarget(), shell::Web | shell::Mail))
        return false;
    m_visited = true;
    ShowAsLink();
    return true;
}

} // namespace platform::ui
