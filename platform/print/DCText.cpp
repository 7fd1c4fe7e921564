// Text on a device context: fonts at device size, metrics, extents, DrawText's line layout, TextOut.
#include "platform/base/Cp1252.h"
#include "platform/print/DC.h"
#include "platform/print/DCState.h"
#include "platform/print/FontMap.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace platform::print {

namespace {

// Turns the context's logical font into a Qt font with metrics in device pixels, then measures,
// lays out and paints CP1252 text with it. Coordinates are converted to device pixels on the way
// in, the work is done there, and sizes are converted back to logical units on the way out.
// DrawText has LayOut split the text into lines, and one CMeasure gives both the widths and the
// tab positions, so layout and painting agree. The measuring and drawing methods start from
// Font(), which looks up or fills a small cache kept by the context.
constexpr std::size_t kRealisedFonts = 16;

// One byte gives one UTF-16 unit, so the result has as many characters as the input has bytes. The
// cast to unsigned char matters where char is signed: byte 0xE9 would otherwise be looked up as a
// negative number.
QString ToQ(std::string_view cp1252)
{
    QString out;
    out.reserve(static_cast<qsizetype>(cp1252.size()));
    for (const char c : cp1252)
        out.append(QChar(static_cast<char16_t>(Cp1252ToUnicode(static_cast<unsigned char>(c)))));
    return out;
}

// Goes field by field, and through the face name only up to its terminator, so leftover bytes
// behind a short name do not make two equal fonts differ. The face is compared with case.
bool SameLogFont(const LOGFONT& a, const LOGFONT& b)
{
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
           a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
           a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
           a.lfPitchAndFamily == b.lfPitchAndFamily && std::strncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int Round(double v)
{
    return static_cast<int>(std::lround(v));
}

// The average character width as the system's fonts state it: the widths of
// the small letters and the blank, weighted by how often English uses them.
// (Newer fonts average over all their characters, which would move tab stops.)
double AverageCharWidth(const QFontMetricsF& metrics)
{
    // Weights for a to z. They add up to 834, and with 166 for the blank to 1000, which is why the
    // sum is divided by 1000; a changed weight must keep that total.
    static const int kWeights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20,
                                     56, 56, 17, 4, 49, 56, 71, 31, 10, 18, 3, 18, 2};
    double sum = 166 * metrics.horizontalAdvance(QLatin1Char(' '));
    for (int i = 0; i < 26; ++i)
        sum += kWeights[i] * metrics.horizontalAdvance(QLatin1Char(static_cast<char>('a' + i)));
    return sum / 1000.0;
}

// One line of laid-out text: its characters (tabs kept when they are expanded) and its width in pixels.
struct Line {
    QString text;
    int width{0};
};

// Widths of texts on one font, with tabs at every `tab` pixels when they are expanded.
class CMeasure {
public:
    // A tab distance below 1 is raised to 1, because Width and Pieces divide by it.
    CMeasure(const QFontMetricsF& metrics, int tab) : m_metrics(metrics), m_tab(std::max(1, tab)) {}

    int Width(const QString& text) const
    {
        // Fractions of a pixel are kept through the whole text and rounded once at the end, so
        // that many short pieces do not add up their rounding errors.
        double x = 0;
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = text.indexOf(QLatin1Char('\t'), from);
            x += m_metrics.horizontalAdvance(text.mid(from, at < 0 ? -1 : at - from));
            if (at < 0)
                break;
            // A tab moves to the next stop strictly to the right. With stops every 40 pixels, 35
            // goes to 40, and 40 goes on to 80.
            x = (std::floor(x / m_tab) + 1) * m_tab;
            from = at + 1;
        }
        return Round(x);
    }

    // Where each tab-separated piece of the text starts, in pixels from the line's start.
    std::vector<std::pair<double, QString>> Pieces(const QString& text) const
    {
        // The same walk as in Width; the two must stay in step or tabbed text is painted elsewhere
        // than it was measured. Text without tabs gives one piece at 0.
        std::vector<std::pair<double, QString>> pieces;
        double x = 0;
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = text.indexOf(QLatin1Char('\t'), from);
            const QString piece = text.mid(from, at < 0 ? -1 : at - from);
            pieces.emplace_back(x, piece);
            x += m_metrics.horizontalAdvance(piece);
            if (at < 0)
                break;
            x = (std::floor(x / m_tab) + 1) * m_tab;
            from = at + 1;
        }
        return pieces;
    }

private:
    // Held by reference: the metrics must outlive this object. DrawText takes them from the cached
    // font it uses throughout the call.
    const QFontMetricsF& m_metrics;
    int m_tab;
};

// Lines of one paragraph broken between words to fit the width; a word wider
// than the width stands alone. The blanks at a break belong to neither line.
void BreakWords(const QString& paragraph, int width, const CMeasure& measure, std::vector<Line>& lines)
{
    // Each pass takes a run of blanks and the word behind it, and adds both if the line still
    // fits. With equal character widths and room for five, "aa bb cc" gives "aa bb" and "cc".
    const qsizetype n = paragraph.size();
    QString line;
    qsizetype i = 0;
    bool lineHasWord = false;
    while (i < n) {
        qsizetype gapEnd = i;
        while (gapEnd < n && paragraph[gapEnd] == QLatin1Char(' '))
            ++gapEnd;
        qsizetype wordEnd = gapEnd;
        while (wordEnd < n && paragraph[wordEnd] != QLatin1Char(' '))
            ++wordEnd;
        const QString gap = paragraph.mid(i, gapEnd - i);
        const QString word = paragraph.mid(gapEnd, wordEnd - gapEnd);
        // The first word is taken without measuring, so a paragraph keeps its leading blanks and a
        // word that is too wide still gets a line instead of being retried forever.
        if (!lineHasWord) {
            line += gap + word;
            lineHasWord = !word.isEmpty();
        } else if (word.isEmpty()) {
            line += gap;
        } else if (measure.Width(line + gap + word) <= width) {
            line += gap + word;
        } else {
            // The gap is dropped here. The new line already holds a word, so lineHasWord stays
            // true.
            lines.push_back({line, measure.Width(line)});
            line = word;
        }
        i = wordEnd;
    }
    // Blanks at the end of a line take no room.
    while (line.endsWith(QLatin1Char(' ')) && lineHasWord)
        line.chop(1);
    // Reached for an empty paragraph too, which gives an empty line and so keeps blank lines in
    // the text's height.
    lines.push_back({line, measure.Width(line)});
}

// Cuts a line that is too wide and ends it with "...".
void AddEllipsis(Line& line, int width, const CMeasure& measure)
{
    if (line.width <= width)
        return;
    const QString dots = QStringLiteral("...");
    // Characters go one at a time and the text is measured again with the dots. If not even the
    // dots fit, they are still left as the whole line.
    QString text = line.text;
    while (!text.isEmpty() && measure.Width(text + dots) > width)
        text.chop(1);
    line.text = text + dots;
    line.width = measure.Width(line.text);
}

// The order counts: tabs first, then line breaks, then wrapping, and shortening last, on finished
// lines. Empty text gives no lines at all, which DrawText answers with 0.
std::vector<Line> LayOut(const QString& source, unsigned format, int width, const CMeasure& measure)
{
    QString text = source;
    if ((format & DT_EXPANDTABS) == 0)
        text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    std::vector<Line> lines;
    if (text.isEmpty())
        return lines;
    if ((format & DT_SINGLELINE) != 0) {
        // Line breaks are removed, not turned into blanks: "a\nb" becomes "ab".
        text.remove(QLatin1Char('\r'));
        text.remove(QLatin1Char('\n'));
        lines.push_back({text, measure.Width(text)});
    } else {
        // The pair must be folded before the lone "\r", or one Windows line end would count as two
        // breaks.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const QStringList paragraphs = text.split(QLatin1Char('\n'));
        for (const QString& paragraph : paragraphs) {
            if ((format & DT_WORDBREAK) != 0)
                BreakWords(paragraph, width, measure, lines);
            else
                lines.push_back({paragraph, measure.Width(paragraph)});
        }
    }
    if ((format & DT_END_ELLIPSIS) != 0)
        for (Line& line : lines)
            AddEllipsis(line, width, measure);
    return lines;
}

} // namespace

// A negative height asks for a character height, not a cell height. 12 points at 600 pixels an
// inch give -100.
LOGFONT DeviceDefaultFont(int logPixelsY)
{
    LOGFONT font;
    font.lfHeight = -MulDiv(12, logPixelsY, 72);
    font.lfWeight = FW_NORMAL;
    font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    SetFaceName(font, "Courier New");
    return font;
}

const CDC::Realised& CDC::Font() const
{
    const FontSpec* spec = m_state->font.GetSpec();
    LOGFONT logFont;
    int devicePixels = 0;
    // The device's own font is sized straight from its resolution, so its height is already in
    // device pixels and the mapping mode does not touch it.
    if (spec == nullptr || spec->deviceDefault) {
        logFont = DeviceDefaultFont(m_caps.logPixelsY);
        devicePixels = logFont.lfHeight;
    } else {
        logFont = spec->logFont;
        // The size is converted without its sign and the sign put back, because EmPixels reads the
        // sign as character height or cell height.
        const int size = LengthYtoDP(std::abs(logFont.lfHeight));
        devicePixels = logFont.lfHeight < 0 ? -size : size;
    }
    // A font of height 0 gets 10 points: 83 pixels at 600 an inch.
    const int em = EmPixels(logFont, devicePixels, MulDiv(10, m_caps.logPixelsY, 72));
    const bool deviceDefault = spec == nullptr || spec->deviceDefault;
    // The pixel size is part of the match, since the same font record comes out at another size
    // once the mapping changes. The newest entries are tried first.
    for (auto it = m_fonts.rbegin(); it != m_fonts.rend(); ++it)
        if ((*it)->emPixels == em && (*it)->deviceDefault == deviceDefault && SameLogFont((*it)->logFont, logFont))
            return **it;

    auto realised = std::make_unique<Realised>();
    realised->logFont = logFont;
    realised->deviceDefault = deviceDefault;
    realised->emPixels = em;
    realised->font = MakeQFont(logFont, em);
    realised->metrics = QFontMetricsF(realised->font);
    const QFontMetricsF& m = realised->metrics;
    TEXTMETRIC& t = realised->device;
    t.tmAscent = Round(m.ascent());
    t.tmDescent = Round(m.descent());
    // Summed from the rounded parts, so that ascent and descent always add up to the height
    // exactly.
    t.tmHeight = t.tmAscent + t.tmDescent;
    t.tmInternalLeading = std::max(0, t.tmHeight - em);
    t.tmExternalLeading = std::max(0, Round(m.leading()));
    t.tmAveCharWidth = Round(AverageCharWidth(m));
    t.tmMaxCharWidth = Round(m.maxWidth());
    t.tmWeight = logFont.lfWeight == FW_DONTCARE ? FW_NORMAL : logFont.lfWeight;
    t.tmDigitizedAspectX = m_caps.logPixelsX;
    t.tmDigitizedAspectY = m_caps.logPixelsY;
    t.tmItalic = logFont.lfItalic;
    t.tmUnderlined = logFont.lfUnderline;
    t.tmStruckOut = logFont.lfStrikeOut;
    t.tmPitchAndFamily = logFont.lfPitchAndFamily;
    t.tmCharSet = logFont.lfCharSet;
    // The entry added longest ago goes, even if it was used just now. A reference from Font()
    // therefore holds only until later calls push its entry out; do not keep it beyond one
    // operation.
    if (m_fonts.size() >= kRealisedFonts)
        m_fonts.erase(m_fonts.begin());
    m_fonts.push_back(std::move(realised));
    return *m_fonts.back();
}

bool CDC::GetTextMetrics(TEXTMETRIC* metrics) const
{
    if (metrics == nullptr)
        return false;
    const TEXTMETRIC& d = Font().device;
    *metrics = d;
    // Only the sizes are converted, heights by the vertical scale and widths by the horizontal
    // one; weight, style and aspect stay as copied.
    metrics->tmHeight = LengthYtoLP(d.tmHeight);
    metrics->tmAscent = LengthYtoLP(d.tmAscent);
    metrics->tmDescent = LengthYtoLP(d.tmDescent);
    metrics->tmInternalLeading = LengthYtoLP(d.tmInternalLeading);
    metrics->tmExternalLeading = LengthYtoLP(d.tmExternalLeading);
    metrics->tmAveCharWidth = LengthXtoLP(d.tmAveCharWidth);
    metrics->tmMaxCharWidth = LengthXtoLP(d.tmMaxCharWidth);
    return true;
}

// Tabs are not expanded here, and the height is the font's even for empty text.
CSize CDC::GetTextExtent(std::string_view text) const
{
    const Realised& font = Font();
    const QString q = ToQ(text);
    const int width = Round(font.metrics.horizontalAdvance(q));
    return CSize(LengthXtoLP(width), LengthYtoLP(font.device.tmHeight));
}

int CDC::DrawText(std::string_view text, CRect* rect, unsigned format)
{
    if (rect == nullptr)
        return 0;
    const Realised& font = Font();
    // Tab stops stand every eight average characters; the lower bound covers tiny fonts whose
    // average width rounds to 0.
    const CMeasure measure(font.metrics, 8 * std::max(1, font.device.tmAveCharWidth));
    const CRect box = ToDP(*rect);
    const std::vector<Line> lines = LayOut(ToQ(text), format, box.Width(), measure);
    const int lineHeight =
        font.device.tmHeight + ((format & DT_EXTERNALLEADING) != 0 ? font.device.tmExternalLeading : 0);
    const int textHeight = lineHeight * static_cast<int>(lines.size());

    // Measuring only: left and top stay, right and bottom move to the text's end, and nothing is
    // painted. The corner is found in device pixels and mapped back as a point, so origins count
    // as well as scale.
    if ((format & DT_CALCRECT) != 0) {
        int widest = 0;
        for (const Line& line : lines)
            widest = std::max(widest, line.width);
        CPoint corners[2] = {CPoint(XtoDP(rect->left) + widest, YtoDP(rect->top) + textHeight)};
        DPtoLP(corners, 1);
        rect->right = corners[0].x;
        rect->bottom = corners[0].y;
        return LengthYtoLP(textHeight);
    }

    int top = box.top;
    // Vertical placing applies to single lines only. In a box 100 high, a line of 40 starts at 30
    // when centred and at 60 at the bottom.
    const bool single = (format & DT_SINGLELINE) != 0;
    if (single && (format & DT_VCENTER) != 0)
        top = box.top + (box.Height() - lineHeight) / 2;
    else if (single && (format & DT_BOTTOM) != 0)
        top = box.bottom - lineHeight;

    // Without a painter the painting is skipped, but the height is still returned.
    CDrawing drawing(*this, *m_state);
    if (drawing && !lines.empty()) {
        if ((format & DT_NOCLIP) == 0)
            drawing->setClipRect(QRect(box.left, box.top, box.Width(), box.Height()), Qt::IntersectClip);
        drawing->setFont(font.font);
        const QColor textColour(GetRValue(m_state->textColour), GetGValue(m_state->textColour),
                                GetBValue(m_state->textColour));
        int y = top;
        for (const Line& line : lines) {
            int x = box.left;
            if ((format & DT_CENTER) != 0)
                x = box.left + (box.Width() - line.width) / 2;
            else if ((format & DT_RIGHT) != 0)
                x = box.right - line.width;
            // The background covers just the line's own width, not the whole box.
            if (m_state->bkMode == OPAQUE) {
                const COLORREF bk = m_state->bkColour;
                drawing->fillRect(QRect(x, y, line.width, lineHeight), QColor(GetRValue(bk), GetGValue(bk), GetBValue(bk)));
            }
            drawing->setPen(textColour);
            for (const auto& [offset, piece] : measure.Pieces(line.text))
                drawing->drawText(QPointF(x + offset, y + font.device.tmAscent), piece);
            y += lineHeight;
        }
    }
    // For a single line this runs from the box's top to the line's lower edge: in the example
    // above 70 when centred, 100 at the bottom.
    const int drawnHeight = single ? top - box.top + lineHeight : textHeight;
    return lines.empty() ? 0 : LengthYtoLP(drawnHeight);
}

bool CDC::TextOut(int x, int y, std::string_view text)
{
    return ExtTextOut(x, y, 0, nullptr, text);
}

bool CDC::ExtTextOut(int x, int y, unsigned options, const CRect* rect, std::string_view text)
{
    const Realised& font = Font();
    QString q = ToQ(text);
    // Tabs become single blanks here; only DrawText expands them.
    q.replace(QLatin1Char('\t'), QLatin1Char(' '));
    const int width = Round(font.metrics.horizontalAdvance(q));
    const CPoint at = ToDP(CPoint(x, y));
    int left = at.x;
    // The mask covers the whole horizontal field, and the values are compared as a whole because
    // centre includes the bit of right. The vertical field below works the same way.
    const unsigned horizontal = m_state->textAlign & TA_CENTER;
    if (horizontal == TA_CENTER)
        left -= width / 2;
    else if (horizontal == TA_RIGHT)
        left -= width;
    int top = at.y;
    const unsigned vertical = m_state->textAlign & TA_BASELINE;
    if (vertical == TA_BASELINE)
        top -= font.device.tmAscent;
    else if (vertical == TA_BOTTOM)
        top -= font.device.tmHeight;

    CDrawing drawing(*this, *m_state);
    if (!drawing)
        return false;
    const COLORREF bk = m_state->bkColour;
    const QColor bkColour(GetRValue(bk), GetGValue(bk), GetBValue(bk));
    if (rect != nullptr) {
        const CRect box = ToDP(*rect);
        const QRect qbox(box.left, box.top, box.Width(), box.Height());
        // The fill comes before the clip and the text, so that it lies beneath the text. Without a
        // rectangle both options have no effect.
        if ((options & ETO_OPAQUE) != 0)
            drawing->fillRect(qbox, bkColour);
        if ((options & ETO_CLIPPED) != 0)
            drawing->setClipRect(qbox, Qt::IntersectClip);
    }
    if (m_state->bkMode == OPAQUE)
        drawing->fillRect(QRect(left, top, width, font.device.tmHeight), bkColour);
    drawing->setFont(font.font);
    const COLORREF c = m_state->textColour;
    drawing->setPen(QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    // Qt places text by its baseline, so the ascent is added to the cell's top. For TA_BASELINE
    // this lands on the caller's y again.
    drawing->drawText(QPointF(left, top + font.device.tmAscent), q);
    return true;
}

} // namespace platform::print
