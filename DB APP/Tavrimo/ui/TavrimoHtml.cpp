// The evaluation as HTML tables.
#include "DB APP/Tavrimo/ui/TavrimoHtml.h"

#include "DB APP/Tavrimo/evaluation/NumberTexts.h"
#include "DB APP/Tavrimo/evaluation/ShareBands.h"
#include "criteria/auto/Belvantis.h"
#include "platform/grid/GridCopy.h"
#include "platform/ui/Clipboard.h"

namespace tavrimo {

namespace {

// The attribute goes in straight behind CENTER, so one that is not empty must bring its own
// leading space. The text goes in unescaped; callers escape names and units first.
std::string Cell(const std::string& attribute, const std::string& text)
{
    return "<TD ALIGN=CENTER" + attribute + ">" + text + "</TD>";
}

// Called for computed criteria only. The units are escaped here because they come from the
// criterion as plain text; the number needs no escaping.
std::string ReferenceText(const YqBelvantis& criterion)
{
    return FixedText(criterion.GetCriticalValue()) + " " + platform::grid::EscapeHtml(criterion.GetUnits());
}

} // namespace

std::string BuildValuesHtml(const Criteria& criteria)
{
    std::string html = "<TABLE WIDTH=95%>";
    for (const std::shared_ptr<YqBelvantis>& c : criteria) {
        const bool computed = c->IsComputed();
        html += "<TR>";
        // A criterion that was not computed still gets its row, so the table's rows stay in step
        // with the list.
        html += Cell("", computed ? FixedText(c->GetValue()) : std::string());
        html += Cell("", computed ? ReferenceText(*c) : std::string());
        html += "</TR>";
    }
    return html + "</TABLE>";
}

std::string BuildDetailsHtml(const Criteria& criteria)
{
    std::string html = "<TABLE WIDTH=95%>";
    for (const std::shared_ptr<YqBelvantis>& c : criteria) {
        const bool computed = c->IsComputed();
        const double value = c->GetValue();
        const double reference = c->GetCriticalValue();
        // Stays empty, and the row uncoloured, when the criterion was not computed or its share
        // falls in no band.
        std::string attribute;
        if (computed) {
            const EBand band = ClassifyShare(value, reference, EBandRule::kHtml);
            if (band != EBand::kNone)
                attribute = " bgcolor=\"" + platform::grid::FormatHtmlColour(BandColour(band, 0)) + "\" ";
        }
        html += "<TR>";
        html += Cell(attribute, platform::grid::EscapeHtml(c->GetCriterionName()));
        // The printed share follows the same kHtml rule as the band, so the number and the colour
        // have one basis.
        html += Cell(attribute, computed ? ShareText(SharePercent(value, reference, EBandRule::kHtml)) + " %" : "");
        html += Cell(attribute, computed ? FixedText(value) : std::string());
        html += Cell(attribute, computed ? ReferenceText(*c) : std::string());
        html += "</TR>";
    }
    return html + "</TABLE>";
}

void WrapHtmlClipboard(std::string& text)
{
    if (text.empty())
        return;
    text = platform::ui::HtmlFormatDocument(text + "\r\n");
}

} // namespace tavrimo
