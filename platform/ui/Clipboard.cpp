// Clipboard copies through QClipboard, and the HTML Format document built byte by byte.
#include "platform/ui/Clipboard.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/Text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

namespace platform::ui {

namespace {

constexpr std::string_view kStartHtmlLabel = "StartHTML:";
constexpr std::string_view kEndHtmlLabel = "EndHTML:";
constexpr std::string_view kStartFragmentLabel = "StartFragment:";
constexpr std::string_view kEndFragmentLabel = "EndFragment:";

// Writes the number right-aligned into the eight digits after the label's first occurrence.
void FillOffset(std::string& document, std::string_view label, std::size_t value)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%08zu", value);
    document.replace(document.find(label) + label.size(), 8, digits, 8);
}

bool Copy(CWnd* owner, const std::function<void(QMimeData&)>& fill, const std::function<bool(const QMimeData&)>& check)
{
    QClipboard* clipboard = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
                                ? QGuiApplication::clipboard()
                                : nullptr;
    if (clipboard != nullptr) {
        auto data = std::make_unique<QMimeData>();
        fill(*data);
        clipboard->setMimeData(data.release());
        const QMimeData* held = clipboard->mimeData();
        if (held != nullptr && check(*held))
            return true;
    }
    MessageBox(owner, "Cannot open clipboard.", {}, MB_OK);
    return false;
}

// The lines of a frame's text: a table's rows with their cells between TABs (a cell that a span covers empty, so
// that the columns stay), the paragraphs outside tables as they are, empty ones left out.
void AppendPlainLines(QTextFrame& frame, QStringList& lines)
{
    for (auto it = frame.begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            auto* table = qobject_cast<QTextTable*>(child);
            if (table == nullptr) {
                AppendPlainLines(*child, lines);
                continue;
            }
            for (int row = 0; row < table->rows(); ++row) {
                QStringList cells;
                for (int col = 0; col < table->columns(); ++col) {
                    const QTextTableCell cell = table->cellAt(row, col);
                    if (cell.row() != row || cell.column() != col) {
                        cells.push_back({});
                        continue;
                    }
                    QTextCursor cursor = cell.firstCursorPosition();
                    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                    cells.push_back(cursor.selection().toPlainText().replace(u'\n', u' ').replace(QChar::Nbsp, u' ').trimmed());
                }
                lines.push_back(cells.join(u'\t'));
            }
        } else if (const QString text = it.currentBlock().text().replace(QChar::Nbsp, u' ').trimmed(); !text.isEmpty()) {
            lines.push_back(text);
        }
    }
}

// The text a plain-text editor pastes for the HTML: each line ended by a line feed.
QString PlainTextOfHtml(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    QStringList lines;
    AppendPlainLines(*document.rootFrame(), lines);
    QString text;
    for (const QString& line : lines)
        text += line + u'\n';
    return text;
}

// The HTML of the fragment as the clipboard takes it: the HTML Format document from "<html>" on.
QString ClipboardHtml(const std::string& fragment)
{
    const std::string document = HtmlFormatDocument(fragment);
    const std::size_t start = document.empty() ? 0 : document.find("<html>");
    return ToQString(std::string_view(document).substr(start));
}

bool CopyBoth(const QString& text, const QString& html, CWnd* owner)
{
    return Copy(
        owner,
        [&](QMimeData& data) {
            data.setText(text);
            data.setHtml(html);
        },
        [&](const QMimeData& held) { return held.hasText() && held.text() == text && held.hasHtml() && held.html() == html; });
}

} // namespace

std::string HtmlFormatDocument(std::string_view fragment)
{
    if (fragment.empty())
        return {};
    std::string document;
    document.reserve(fragment.size() + 170);
    document += "Version:0.9\r\n";
    document += std::string(kStartHtmlLabel) + "00000000\r\n";
    document += std::string(kEndHtmlLabel) + "00000000\r\n";
    document += std::string(kStartFragmentLabel) + "00000000\r\n";
    document += std::string(kEndFragmentLabel) + "00000000\r\n";
    document += "<html><body>\r\n";
    document += "<!--StartFragment -->\r\n";
    document += fragment;
    document += "<!--EndFragment-->\r\n";
    document += "</body>\r\n";
    document += "</html>";
    if (document.size() >= 100000000)
        throw std::length_error("The HTML copy is too large for the clipboard");
    // The header's labels come before anything of the fragment. The end of the
    // fragment is where it ends, also when its own text holds the end comment.
    const std::size_t fragmentStart = document.find("<!--StartFrag") + std::string_view("<!--StartFragment -->\r\n").size();
    FillOffset(document, kStartHtmlLabel, document.find("<html>"));
    FillOffset(document, kEndHtmlLabel, document.size());
    FillOffset(document, kStartFragmentLabel, document.find("<!--StartFrag"));
    FillOffset(document, kEndFragmentLabel, fragmentStart + fragment.size());
    return document;
}

bool CopyTextToClipboard(const std::string& text, CWnd* owner)
{
    const QString unicode = ToQString(text);
    return Copy(
        owner, [&](QMimeData& data) { data.setText(unicode); },
        [&](const QMimeData& held) { return held.hasText() && held.text() == unicode; });
}

bool CopyHtmlToClipboard(const std::string& fragment, CWnd* owner)
{
    const QString html = ClipboardHtml(fragment);
    return CopyBoth(PlainTextOfHtml(html), html, owner);
}

bool CopyTextAndHtmlToClipboard(const std::string& text, const std::string& fragment, CWnd* owner)
{
    return CopyBoth(ToQString(text), ClipboardHtml(fragment), owner);
}

bool CopyPictureToClipboard(const QImage& picture, CWnd* owner)
{
    return Copy(
        owner, [&](QMimeData& data) { data.setImageData(picture); },
        [&](const QMimeData& held) { return held.hasImage(); });
}

std::string GetClipboardText()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return {};
    return FromQString(QGuiApplication::clipboard()->text());
}

} // namespace platform::ui
