// Tables and regions of a printed page: a table described by its caller and drawn as a skeleton whose cells are then written, and titled rectangles with their own coordinates.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

class CPage;
class CPrintTable;

struct CPrintTableColumn {
    double width{0}; // units, or inches with the description's `inches`
    std::string heading; // empty: "Col n", n counted from 1
};

// Filled by the caller and drawn once with CPage::DrawTable, which converts
// its geometry to page units in place, makes its table and sets `bottom`.
// Flags are 0 or 1. It owns its table.
struct CPrintTableSpec {
    static constexpr int kMaxColumns = 20;

    CPrintTableSpec();
    ~CPrintTableSpec();
    CPrintTableSpec(const CPrintTableSpec&) = delete;
    CPrintTableSpec& operator=(const CPrintTableSpec&) = delete;

    int inches{0};        // top, left, right and widths in inches; bottom given back in inches
    int equalWidths{1};   // every column as wide as the others
    unsigned headingFill{0}; // fill flags of the heading cells; 2 or more also makes their text white
    int fontSize{10};     // heading text; base of the row heights; most a lined cell prints at
    int penWidth{1};
    int columnCount{2};   // 1 to 20
    int rowCount{2};      // body rows; 0 for a table of its heading row alone
    int frame{1};
    int columnLines{1};
    int rowLines{1};
    int noGrid{0};        // no frame and no separators
    int noHeadings{0};
    int headingLines{1};
    int linesPerRow{1};   // with 1, cell text is one line, centred vertically
    double top{0};
    double left{0};
    double right{0};
    double bottom{0};     // set by DrawTable
    std::array<CPrintTableColumn, kMaxColumns> columns;
    std::unique_ptr<CPrintTable> table;
};

// The skeleton and cells of one description on one page; it writes into the page's current state.
class CPrintTable {
public:
    CPrintTable(CPrintTableSpec* spec, CPage* page) : m_spec(spec), m_page(page) {}
    virtual ~CPrintTable() = default;

    // Equal widths if asked, then headings, frame, row lines and column lines, on a pushed state.
    virtual void Draw();
    virtual void PrintCell(std::string_view text, int row, int column, int size, unsigned flags);
    virtual void PrintGridlessCell(std::string_view text, int row, int column, int size, unsigned flags);
    virtual void DrawHeadings();
    virtual void DrawFrame();
    virtual void DrawRowLines();
    virtual void DrawColumnLines();
    // kind 1: a body row; anything else: a heading line. Page units.
    virtual int RowHeight(int kind) const;

private:
    int BodyTop() const;
    int CellLeft(int column) const;

    CPrintTableSpec* m_spec;
    CPage* m_page;
};

// A rectangle of the page whose inside has its own coordinates, from its origin.
class CPrintRegion {
public:
    CPrintRegion() = default;
    virtual ~CPrintRegion() = default;

    // False when the rectangle begins left of or above the page or ends beyond
    // its extent; a region reaching past the current limits is cut back to them.
    virtual bool Create(CPage* page, int top, int left, int right, int bottom);
    // A title band across the top; region coordinates then start below it.
    virtual void DrawTitle(std::string_view text, int size, unsigned flags, unsigned fillFlags);
    // The border in the page's current fill and line flags, pen width 1.
    virtual void DrawBorder();

    int originTop{0};
    int originLeft{0};
    int top{0};
    int left{0};
    int right{0};
    int bottom{0};
    CPage* page{nullptr};
};
