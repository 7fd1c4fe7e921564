// The HTML tables of the evaluation that Copy Values and Copy Details put on the clipboard.
#pragma once

#include <memory>
#include <string>
#include <vector>

class YqBelvantis;

namespace tavrimo {

using Criteria = std::vector<std::shared_ptr<YqBelvantis>>;

// "<TABLE WIDTH=95%>", one row per criterion with two cells, the value and
// the reference with its units, "</TABLE>"; no line breaks. Values have three
// decimals; a criterion that was not computed has empty cells.
std::string BuildValuesHtml(const Criteria& criteria);
// One row per criterion with four cells, name, share " %", value and
// reference with units, each cell coloured by the share (the copy's band
// rule: yellow from 80 up to 100, red from 100). Texts are HTML-escaped.
std::string BuildDetailsHtml(const Criteria& criteria);
// The table in the clipboard's "HTML Format" document, its line end after the
// table; an empty text stays empty.
void WrapHtmlClipboard(std::string& text);

} // namespace tavrimo
