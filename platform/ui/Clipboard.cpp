// Clipboard copies through QClipboard, and the HTML Format document built byte by byte.
#include "platform/ui/Clipboard.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/Text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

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
    const std::string document = HtmlFormatDocument(fragment);
    const std::size_t start = document.empty() ? 0 : document.find("<html>");
    const QString html = ToQString(std::string_view(document).substr(start));
    return Copy(
        owner, [&](QMimeData& data) { data.setHtml(html); },
        [&](const QMimeData& held) { return held.hasHtml() && held.html() == html; });
}

bool CopyTextAndHtmlToClipboard(const std::string& text, const std::string& fragment, CWnd* owner)
{
    const QString unicode = ToQString(text);
    const std::string document = HtmlFormatDocument(fragment);
    const std::size_t start = document.empty() ? 0 : document.find("<html>");
    const QString html = ToQString(std::string_view(document).substr(start));
    return Copy(
        owner,
        [&](QMimeData& data) {
            data.setText(unicode);
            data.setHtml(html);
        },
        [&](const QMimeData& held) { return held.hasText() && held.text() == unicode && held.hasHtml() && held.html() == html; });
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
