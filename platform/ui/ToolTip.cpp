// Formatted tooltips: the mark-up read into rich text, and a text window shown over registered tools.
#include "platform/ui/ToolTip.h"

#include "platform/ui/Colour.h"
#include "platform/ui/Text.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <charconv>
#include <vector>

namespace platform::ui {

namespace {

// The colour of "0x0000FF" or "255" (0x00BBGGRR); false when the text is none.
bool ParseColour(std::string_view text, COLORREF& colour)
{
    int base = 10;
    // A bare "0x" is too short for the prefix, stays decimal and fails below, because the parse
    // stops at the x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    unsigned long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole text must be the number: "12ab" stops early and is refused, as are a minus sign,
    // an empty text and anything above 0xFFFFFF. The colour is then left untouched.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 0xFFFFFF)
        return false;
    colour = static_cast<COLORREF>(value);
    return true;
}

QString Escaped(char c)
{
    switch (c) {
    case '&': return QStringLiteral("&amp;");
    case '<': return QStringLiteral("&lt;");
    case '>': return QStringLiteral("&gt;");
    case '"': return QStringLiteral("&quot;");
    default: return ToQString(std::string_view(&c, 1));
    }
}

} // namespace

// Reads the mark-up once from left to right; each turn consumes a line break, a whole tag or one
// character. Nesting and closing are not checked, so an end tag is written out even when nothing
// was opened.
QString ToolTipHtml(std::string_view markup)
{
    static const struct {
        std::string_view tag;
        const char* html;
    } kTags[] = {
        {"<b>", "<b>"},   {"</b>", "</b>"},   {"<i>", "<i>"},   {"</i>", "</i>"},   {"<u>", "<u>"},
        {"</u>", "</u>"}, {"<s>", "<s>"},     {"</s>", "</s>"}, {"<br>", "<br>"},   {"<br/>", "<br>"},
        {"</ct>", "</span>"}, {"</cb>", "</span>"}, {"<center>", "<div align=\"center\">"}, {"</center>", "</div>"},
    };
    QString html;
    std::size_t i = 0;
    while (i < markup.size()) {
        const char c = markup[i];
        if (c == '\n') {
            html += "<br>";
            ++i;
            continue;
        }
        // Dropped, so that a CR LF pair gives one line break and not two.
        if (c == '\r') {
            ++i;
            continue;
        }
        if (c == '<') {
            const std::string_view rest = markup.substr(i);
            bool known = false;
            for (const auto& tag : kTags) {
                // The match is exact, case included: "<B>" is no tag and is shown as text.
                if (rest.size() >= tag.tag.size() && rest.compare(0, tag.tag.size(), tag.tag) == 0) {
                    html += tag.html;
                    i += tag.tag.size();
                    known = true;
                    break;
                }
            }
            if (!known && (rest.rfind("<ct=", 0) == 0 || rest.rfind("<cb=", 0) == 0)) {
                const std::size_t close = rest.find('>');
                COLORREF colour = 0;
                // The value lies between the four characters of "<ct=" and the bracket. In
                // "<ct=0x0000FF>" close is 12, so eight characters are parsed; the low byte is
                // red, which gives #ff0000, and i moves on by 13.
                if (close != std::string_view::npos && ParseColour(rest.substr(4, close - 4), colour)) {
                    const QString name = ToQColor(colour).name();
                    html += rest[2] == 't' ? "<span style=\"color:" + name + "\">"
                                           : "<span style=\"background-color:" + name + "\">";
                    i += close + 1;
                    known = true;
                }
            }
            if (known)
                continue;
        }
        // A "<" that starts no known tag also ends up here. Only that one character is escaped,
        // and the scan goes on behind it, so "<x>" comes out as visible text.
        html += Escaped(c);
        ++i;
    }
    return html;
}

// Watches the tools' windows and shows the text window over them.
class CPPToolTip::CFilter : public QObject {
public:
    struct STool {
        // Becomes null when the widget is destroyed, whereas window stays as it was and is only
        // compared, not followed.
        QPointer<QWidget> widget;
        CWnd* window{nullptr};
        std::string text;
        // Empty stands for the whole widget.
        CRect rect;
    };

    std::vector<STool> m_tools;
    // The label is a child of the parent's top-level window and can be deleted with it; the
    // pointer is then null and nothing more is shown.
    QPointer<QLabel> m_tip;
    QTimer m_autoPop;
    bool m_active{true};

    CFilter()
    {
        m_autoPop.setSingleShot(true);
        m_autoPop.setInterval(5000);
        connect(&m_autoPop, &QTimer::timeout, this, [this] { Hide(); });
    }
    ~CFilter() override { delete m_tip; }

    const STool* Find(const QWidget* widget, QPoint point) const
    {
        // The first match in order of registration wins. A whole-window tool added before a
        // rectangle of the same window therefore covers that rectangle; add the rectangles first.
        for (const STool& tool : m_tools) {
            if (tool.widget == widget &&
                (tool.rect.IsRectEmpty() || tool.rect.PtInRect({point.x(), point.y()})))
                return &tool;
        }
        return nullptr;
    }

    bool Show(const QWidget* widget, QPoint point)
    {
        // An inactive control, a missing label, no tool at the point and an empty text all end the
        // same way: whatever is showing is hidden.
        const STool* tool = m_active && m_tip != nullptr ? Find(widget, point) : nullptr;
        if (tool == nullptr || tool->text.empty()) {
            Hide();
            return false;
        }
        m_tip->setText(ToolTipHtml(tool->text));
        // The size must be settled before the placing below, which reads the label's width and
        // height.
        m_tip->adjustSize();
        QPoint at = widget->mapToGlobal(point) + QPoint(2, 20);
        if (const QScreen* screen = widget->screen()) {
            const QRect area = screen->availableGeometry();
            at.setX(std::min(at.x(), area.right() - m_tip->width()));
            // Too low for the screen, the text goes above the mouse instead. With the area's
            // bottom at 1079, a height of 30 and the mouse at 1070, the top would be 1090 and end
            // at 1120, so it becomes 1070 - 30 - 4 = 1036.
            at.setY(at.y() + m_tip->height() > area.bottom() ? widget->mapToGlobal(point).y() - m_tip->height() - 4 : at.y());
        }
        m_tip->move(at);
        m_tip->show();
        m_tip->raise();
        // Starting a running timer restarts it, so each show gets the full time.
        m_autoPop.start();
        return true;
    }

    void Hide()
    {
        m_autoPop.stop();
        if (m_tip != nullptr)
            m_tip->hide();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::ToolTip:
            if (widget != nullptr) {
                const auto* help = static_cast<QHelpEvent*>(event);
                // When Show declines over a registered tool (inactive, or an empty text), the
                // event is still consumed, so the widget does not go on to show a tooltip of its
                // own.
                if (Show(widget, help->pos()) || Find(widget, help->pos()) != nullptr)
                    return true;
            }
            break;
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::Hide:
            // These events only hide the text; they are passed on, and the widget still handles
            // its click, key or wheel.
            Hide();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

CPPToolTip::CPPToolTip() : m_filter(std::make_unique<CFilter>())
{
}

// Defined here because CFilter is complete only in this file, and the unique_ptr needs the full
// type to delete it.
CPPToolTip::~CPPToolTip() = default;

bool CPPToolTip::Create(CWnd* parent, bool balloon)
{
    if (IsWindow() || parent == nullptr || parent->GetWidget() == nullptr)
        return false;
    // Tools of a window that is gone go with it.
    auto& tools = m_filter->m_tools;
    tools.erase(std::remove_if(tools.begin(), tools.end(), [](const CFilter::STool& tool) { return tool.widget == nullptr; }),
                tools.end());
    auto* tip = new QLabel(parent->GetWidget()->window(), Qt::ToolTip | Qt::FramelessWindowHint);
    tip->setTextFormat(Qt::RichText);
    tip->setMargin(balloon ? 5 : 3);
    tip->setStyleSheet(QStringLiteral("QLabel { background-color: #ffffe1; color: black; border: 1px solid #767676; }"));
    // Until this is set Show finds no label, so tools may be added before Create but do not
    // appear.
    m_filter->m_tip = tip;
    Attach(tip);
    return true;
}

void CPPToolTip::AddTool(CWnd* tool, const std::string& text, const CRect& rect)
{
    if (tool == nullptr || tool->GetWidget() == nullptr)
        return;
    QWidget* widget = tool->GetWidget();
    // Qt keeps a filter object once per widget, so several rectangles of one window still bring
    // each event a single time.
    widget->installEventFilter(m_filter.get());
    m_filter->m_tools.push_back({widget, tool, text, rect});
}

void CPPToolTip::RemoveTool(CWnd* tool)
{
    auto& tools = m_filter->m_tools;
    // Removes every entry of the window, its rectangles included.
    tools.erase(std::remove_if(tools.begin(), tools.end(), [&](const CFilter::STool& entry) { return entry.window == tool; }),
                tools.end());
}

void CPPToolTip::UpdateTipText(const std::string& text, CWnd* tool)
{
    // All entries of the window get the same text; a label already on the screen keeps the old one
    // until the next show.
    for (CFilter::STool& entry : m_filter->m_tools) {
        if (entry.window == tool)
            entry.text = text;
    }
}

std::string CPPToolTip::GetToolText(CWnd* tool, CPoint point) const
{
    const CFilter::STool* entry = tool != nullptr ? m_filter->Find(tool->GetWidget(), QPoint(point.x, point.y)) : nullptr;
    return entry != nullptr ? entry->text : std::string();
}

void CPPToolTip::Activate(bool active)
{
    m_filter->m_active = active;
    if (!active)
        m_filter->Hide();
}

void CPPToolTip::SetDelayTime(UINT kind, int milliseconds)
{
    // Other delay kinds are ignored. Zero or a negative time becomes 1 ms.
    if (kind == TTDT_AUTOPOP)
        m_filter->m_autoPop.setInterval(std::max(1, milliseconds));
}

bool CPPToolTip::ShowTool(CWnd* tool, CPoint point)
{
    // Takes the same path as a resting mouse, so it also answers false while inactive or for an
    // empty text, and hides what was showing.
    return tool != nullptr && m_filter->Show(tool->GetWidget(), QPoint(point.x, point.y));
}

void CPPToolTip::Pop()
{
    m_filter->Hide();
}

bool CPPToolTip::IsShown() const
{
    return m_filter->m_tip != nullptr && m_filter->m_tip->isVisible();
}

} // namespace platform::ui
