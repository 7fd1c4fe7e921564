// A printed or previewed page laid out in inches or page units: its drawing state and stack, text, lines, boxes, check boxes, tables, regions and pictures.
#pragma once

#include "yqres/print/PageState.h"
#include "yqres/print/Printer.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform::ui {
struct CPrintInfo;
}

class CPrintRegion;
struct CPrintTableSpec;

// A text argument of the page's text operations: anything that reads as a text, but not a number.
template <class T>
concept CPageTextArg = std::is_convertible_v<const T&, std::string_view> && !std::is_arithmetic_v<T> &&
                       !std::is_null_pointer_v<T>;

namespace page_detail {

// The text of a printf format and its arguments, of any length.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

template <class T>
auto FormatArg(const T& value)
{
    if constexpr (std::is_same_v<T, std::string>) {
        return value.c_str();
    } else {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T> || std::is_array_v<T>,
                      "a page text argument is a number, a zero-terminated text or a std::string");
        return value;
    }
}

// A text with no arguments is printed as it stands (a "%" stays a "%"); with
// arguments it is a printf format.
template <class F, class... A>
std::string PageText(const F& format, const A&... args)
{
    if constexpr (sizeof...(A) == 0) {
        return std::string(std::string_view(format));
    } else {
        const std::string f{std::string_view(format)};
        return FormatText(f.c_str(), FormatArg(args)...);
    }
}

} // namespace page_detail

// Lays out one page on a device context. Positions are integer page units or
// inches (doubles); a row is vertical, a column horizontal, and text operations
// that take a row answer the next free row. Every operation draws at once.
// A flags argument of PT_KEEP (0xFFFF) keeps the current flags, a size of 0 or
// less the current size. Nothing is thrown: what cannot be placed is not drawn.
//
// Two mappings: MM_TEXT (page units are device pixels and the drawing rectangle
// is the page) and MM_ANISOTROPIC (1000 by 1000 units over the drawing
// rectangle; units are not square). Any other mode is taken as MM_TEXT. The
// mapping stays set on the device after the page is gone.
//
// A page, its states and its regions belong to the thread that draws it.
class CPage {
public:
    using TextLookup = const char* (*)(int id);

    // Over the drawing rectangle of the print information.
    CPage(const platform::ui::CPrintInfo* info, platform::print::CDC* dc, int mapMode);
    // Over a drawing rectangle in device units.
    CPage(const platform::CRect& drawRect, platform::print::CDC* dc, int mapMode);
    CPage(const CPage&) = delete;
    CPage& operator=(const CPage&) = delete;
    virtual ~CPage();

    // The state stack holds ten states. A push onto a full stack is refused and
    // changes nothing (false); a pop of an empty stack changes nothing.
    bool PushState();
    void PopState();

    // Conversions on one axis (HORZRES horizontal, any other value vertical),
    // truncated toward zero; values of 0 or less give 0.
    int ToUnits(double inches, int axis) const;
    double ToInches(int units, int axis) const;
    void ToUnits2(double& row, double& column) const;
    void ToUnits4(double& top, double& left, double& bottom, double& right) const;
    // 1 portrait, 2 landscape, 0 for a device that does not print.
    static int GetPrinterOrientation(platform::print::CDC* dc);

    virtual void SetTextLookup(TextLookup lookup);

    // Core: prints at the current row (the state's top) from the column (-1:
    // after the last text) to the right limit; answers the bottom of the text.
    virtual int PrintText(std::string_view text, int column, unsigned flags, int size);

    // Row and column on the page; the row, text, column, flags and size stay current.
    template <CPageTextArg F, class... A>
    int PrintText(int row, int column, unsigned flags, int size, const F& format, const A&... args)
    {
        return PrintRowText(row, column, flags, size, page_detail::PageText(format, args...));
    }
    template <CPageTextArg F, class... A>
    int PrintText(int row, int column, const F& format, const A&... args)
    {
        return PrintRowText(row, column, PT_KEEP, 0, page_detail::PageText(format, args...));
    }
    template <CPageTextArg F, class... A>
    double PrintText(double row, double column, unsigned flags, int size, const F& format, const A&... args)
    {
        return PrintRowText(row, column, flags, size, page_detail::PageText(format, args...));
    }
    template <CPageTextArg F, class... A>
    double PrintText(double row, double column, const F& format, const A&... args)
    {
        return PrintRowText(row, column, PT_KEEP, 0, page_detail::PageText(format, args...));
    }
    // As PrintText; then the column is where the text ended.
    template <CPageTextArg F, class... A>
    int PrintTextAdvance(int row, int& column, unsigned flags, int size, const F& format, const A&... args)
    {
        return PrintRowTextAdvance(row, column, flags, size, page_detail::PageText(format, args...));
    }
    template <CPageTextArg F, class... A>
    double PrintTextAdvance(double row, double& column, unsigned flags, int size, const F& format, const A&... args)
    {
        return PrintRowTextAdvance(row, column, flags, size, page_detail::PageText(format, args...));
    }
    // Row and column inside a region, on a pushed state; answers the next row relative to the region.
    template <CPageTextArg F, class... A>
    int PrintRegionText(const CPrintRegion* region, int row, int column, unsigned flags, int size, const F& format,
                        const A&... args)
    {
        return PrintRegionRowText(region, row, column, flags, size, page_detail::PageText(format, args...));
    }
    template <CPageTextArg F, class... A>
    double PrintRegionText(const CPrintRegion* region, double row, double column, unsigned flags, int size,
                           const F& format, const A&... args)
    {
        return PrintRegionRowText(region, row, column, flags, size, page_detail::PageText(format, args...));
    }
    // Into a cell of a table drawn with DrawTable (rows and columns from 0); in
    // a table of no body rows, row 0 is the heading row.
    template <CPageTextArg F, class... A>
    void PrintTableCell(CPrintTableSpec* spec, int row, int column, int size, unsigned flags, const F& format,
                        const A&... args)
    {
        PrintTableCellText(spec, row, column, size, flags, page_detail::PageText(format, args...));
    }

    // The literal forms under the formatted ones.
    virtual int PrintRowText(int row, int column, unsigned flags, int size, std::string_view text);
    virtual double PrintRowText(double row, double column, unsigned flags, int size, std::string_view text);
    virtual int PrintRowTextAdvance(int row, int& column, unsigned flags, int size, std::string_view text);
    virtual double PrintRowTextAdvance(double row, double& column, unsigned flags, int size, std::string_view text);
    virtual int PrintRegionRowText(const CPrintRegion* region, int row, int column, unsigned flags, int size,
                                   std::string_view text);
    virtual double PrintRegionRowText(const CPrintRegion* region, double row, double column, unsigned flags,
                                      int size, std::string_view text);
    virtual void PrintTableCellText(CPrintTableSpec* spec, int row, int column, int size, unsigned flags,
                                    std::string_view text);

    // The id forms: the text lookup's text; nothing and 0 without a lookup.
    virtual int PrintTextId(int row, int column, int id);
    virtual double PrintTextId(double row, double column, int id);
    virtual int PrintTextId(int row, int column, unsigned flags, int size, int id);
    virtual double PrintTextId(double row, double column, unsigned flags, int size, int id);
    virtual int PrintRegionTextId(const CPrintRegion* region, int row, int column, unsigned flags, int size, int id);
    virtual double PrintRegionTextId(const CPrintRegion* region, double row, double column, unsigned flags, int size,
                                     int id);

    // Text in a rectangle (right and bottom both 0: sized to the text), on a pushed state.
    virtual void PrintBoxText(int top, int left, int bottom, int right, unsigned flags, int size, std::string_view text);
    virtual void PrintBoxText(double top, double left, double bottom, double right, unsigned flags, int size,
                              std::string_view text);
    virtual void PrintBoxTextId(int top, int left, int bottom, int right, unsigned flags, int size, int id);
    virtual void PrintBoxTextId(double top, double left, double bottom, double right, unsigned flags, int size, int id);
    virtual void PrintRegionBoxText(const CPrintRegion* region, int top, int left, int bottom, int right,
                                    unsigned flags, int size, std::string_view text);
    virtual void PrintRegionBoxText(const CPrintRegion* region, double top, double left, double bottom, double right,
                                    unsigned flags, int size, std::string_view text);
    virtual void PrintRegionBoxTextId(const CPrintRegion* region, int top, int left, int bottom, int right,
                                      unsigned flags, int size, int id);
    virtual void PrintRegionBoxTextId(const CPrintRegion* region, double top, double left, double bottom, double right,
                                      unsigned flags, int size, int id);

    // Setters and queries; each answers the value before.
    virtual double SetLineSpacing(double factor); // set only when above 0
    // A face of 1 to 31 characters is set; nullptr only reads; other names change nothing.
    virtual std::string SetFontName(const char* face);
    // Where the last text ended, with the widest character's width added for a gap.
    virtual double GetNextColumn(bool inches, bool gap);
    virtual platform::COLORREF SetTextColor(platform::COLORREF colour); // the device's, not the state's
    virtual int SetFontSize(int points);
    // Above 0 sets the limit, -1 restores the page's extent, anything else only reads.
    virtual double SetRightLimit(double x);
    virtual int SetRightLimit(int x);
    virtual double SetBottomLimit(double y);
    virtual int SetBottomLimit(int y);

    // Lines and boxes on a pushed state; flags of 0xFFFF keep the current ones.
    virtual void DrawLine(int y1, int x1, int y2, int x2, int penWidth, unsigned lineFlags);
    virtual void DrawLine(double y1, double x1, double y2, double x2, int penWidth, unsigned lineFlags);
    virtual void DrawRegionLine(const CPrintRegion* region, int y1, int x1, int y2, int x2, int penWidth,
                                unsigned lineFlags);
    virtual void DrawRegionLine(const CPrintRegion* region, double y1, double x1, double y2, double x2, int penWidth,
                                unsigned lineFlags);
    virtual void DrawBox(int top, int left, int bottom, int right, int penWidth, unsigned fillFlags, unsigned lineFlags);
    virtual void DrawBox(double top, double left, double bottom, double right, int penWidth, unsigned fillFlags,
                         unsigned lineFlags);
    virtual void DrawRegionBox(const CPrintRegion* region, int top, int left, int bottom, int right, int penWidth,
                               unsigned fillFlags, unsigned lineFlags);
    virtual void DrawRegionBox(const CPrintRegion* region, double top, double left, double bottom, double right,
                               int penWidth, unsigned fillFlags, unsigned lineFlags);
    // A square of the font size with its label (printed as it stands): layout 1
    // puts the label first, any other the square; checked draws a cross, or
    // shades the square with fill flags other than 0.
    virtual void DrawCheckBox(std::string_view label, bool checked, int row, int column, int size, int layout,
                              int penWidth, unsigned fillFlags, unsigned textFlags);
    virtual void DrawCheckBox(std::string_view label, bool checked, double row, double column, int size, int layout,
                              int penWidth, unsigned fillFlags, unsigned textFlags);
    virtual void DrawRegionCheckBox(const CPrintRegion* region, std::string_view label, bool checked, int row,
                                    int column, int size, int layout, int penWidth, unsigned fillFlags,
                                    unsigned textFlags);
    virtual void DrawRegionCheckBox(const CPrintRegion* region, std::string_view label, bool checked, double row,
                                    double column, int size, int layout, int penWidth, unsigned fillFlags,
                                    unsigned textFlags);

    // Draws the skeleton of a table once. Nothing is drawn (and no table made)
    // for a column count outside 1 to 20, a right edge beyond the right limit,
    // or a description drawn before.
    virtual void DrawTable(CPrintTableSpec* spec);
    // A region of the page, cut back to the current limits; nullptr for one that
    // begins left of or above the page or ends beyond its extent. The page owns it.
    virtual CPrintRegion* AddRegion(int top, int left, int bottom, int right);
    virtual CPrintRegion* AddRegion(double top, double left, double bottom, double right);
    // A .bmp file stretched over the rectangle; a file that cannot be read draws nothing.
    virtual void DrawPicture(int top, int left, int bottom, int right, const std::string& file);
    virtual void DrawPicture(double top, double left, double bottom, double right, const std::string& file);

    // The names other report builders know these by.
    template <CPageTextArg F, class... A>
    double Print(double row, double column, unsigned flags, int size, const F& format, const A&... args)
    {
        return PrintText(row, column, flags, size, format, args...);
    }
    void Line(double y1, double x1, double y2, double x2, int penWidth, unsigned lineFlags)
    {
        DrawLine(y1, x1, y2, x2, penWidth, lineFlags);
    }
    void Box(double top, double left, double bottom, double right, int penWidth, unsigned fillFlags,
             unsigned lineFlags)
    {
        DrawBox(top, left, bottom, right, penWidth, fillFlags, lineFlags);
    }
    double GetLastTextRight(bool inches, bool gap) { return GetNextColumn(inches, gap); }
    double SetRightMargin(double x) { return SetRightLimit(x); }
    double SetRightEdge(double x) { return SetRightLimit(x); }
    double SetBottomEdge(double y) { return SetBottomLimit(y); }
    void MakeTable(CPrintTableSpec* spec) { DrawTable(spec); }

    // What the page's companions and callers read.
    const CPageState& GetState() const { return m_state; }
    CPageState& GetState() { return m_state; }
    CPrinter& GetPrinter() { return m_printer; }
    platform::print::CDC* GetDC() const { return m_state.dc; }
    int GetMapMode() const;
    int GetLogPixelsX() const { return m_logPixelsX; }
    int GetLogPixelsY() const { return m_logPixelsY; }
    double GetWidthInches() const { return m_widthInches; }
    double GetHeightInches() const { return m_heightInches; }
    double GetLineSpacing() const { return m_lineSpacing; }
    int GetOrientation() const { return m_orientation; }
    int GetSavedCount() const { return m_savedTop + 1; }
    int GetLastTextRightUnits() const { return m_lastTextRight; }
    void SetLastTextRight(int units) { m_lastTextRight = units; }
    const platform::print::TEXTMETRIC& GetMetrics() const { return m_metrics; }
    // The extra below a line for the line spacing, at the state's font size.
    int LineSpacingExtra() const;

    static constexpr int kStackSize = 10;

private:
    void Construct(const platform::CRect& drawRect, platform::print::CDC* dc, int mapMode);
    const char* LookUp(int id) const;
    int CoreAtRow(int row, int column, unsigned flags, int size, std::string_view text);
    int RegionText(const CPrintRegion* region, int row, int column, unsigned flags, int size, std::string_view text);
    void BoxText(int top, int left, int bottom, int right, unsigned flags, int size, std::string_view text);
    void RegionBoxText(const CPrintRegion* region, int top, int left, int bottom, int right, unsigned flags, int size,
                       std::string_view text, bool noteRight);
    void CheckBox(std::string_view label, bool checked, int row, int column, int size, int layout, int penWidth,
                  unsigned fillFlags, unsigned textFlags);
    static void ClipToRegion(const CPrintRegion* region, CPageState& state);

    CPrinter m_printer;
    CPageState m_state;
    std::array<CPageState, kStackSize> m_saved;
    int m_savedTop{-1};
    int m_logPixelsX{96};
    int m_logPixelsY{96};
    int m_lastTextRight{0};
    platform::print::TEXTMETRIC m_metrics{};
    int m_orientation{0};
    TextLookup m_textLookup{nullptr};
    double m_lineSpacing{1.0};
    double m_widthInches{0};
    double m_heightInches{0};
    std::vector<std::unique_ptr<CPrintRegion>> m_regions;
};
