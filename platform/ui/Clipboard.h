// The clipboard: plain text, HTML and pictures, and the "HTML Format" document that HTML copies are built into.
#pragma once

#include <string>
#include <string_view>

class QImage;

namespace platform::ui {

class CWnd;

// The "HTML Format" clipboard document around an HTML fragment: a header of
// four byte offsets (StartHTML, EndHTML, StartFragment, EndFragment, each as
// eight decimal digits), then "<html><body>", the fragment between the
// StartFragment and EndFragment comments, and "</body></html>". StartHTML is
// 97 and StartFragment 111; EndFragment is 134 + the fragment's length and
// EndHTML 170 + it. An empty fragment gives an empty text. Throws
// std::length_error for a document of 100,000,000 bytes or more.
std::string HtmlFormatDocument(std::string_view fragment);

// Each copy replaces what the clipboard held with what it puts there.
// Texts are Windows-1252. When the clipboard cannot be opened the user is shown
// "Cannot open clipboard." and the answer is false.
bool CopyTextToClipboard(const std::string& text, CWnd* owner = nullptr);
// Builds the "HTML Format" document of the fragment and puts its HTML (from
// "<html>" on, without the offsets header) on the clipboard as text/html, and
// beside it, for the programs that take plain text only, its text: a line per
// table row with the cells between TABs, a line per paragraph outside tables,
// each line ended by a line feed.
bool CopyHtmlToClipboard(const std::string& fragment, CWnd* owner = nullptr);
// Both forms with a plain text of the caller's: the text and, from the fragment, the HTML as CopyHtmlToClipboard puts it.
bool CopyTextAndHtmlToClipboard(const std::string& text, const std::string& fragment, CWnd* owner = nullptr);
bool CopyPictureToClipboard(const QImage& picture, CWnd* owner = nullptr);

// The clipboard's plain text (empty when it holds none).
std::string GetClipboardText();

} // namespace platform::ui
