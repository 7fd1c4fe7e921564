// The cell types every grid has: check box, drop list, sort arrow heading and bar.
#pragma once

#include "platform/grid/UGCellType.h"

#include <QRect>

#include <vector>

namespace platform::grid {

// A check box; the cell's value is its state (see CUGCell::GetBool). A click
// (or Space) on a cell that is not read-only toggles it and tells the grid
// UGCT_CHECKBOXSET with the new state.
class CUGCheckBoxType : public CUGCellType {
public:
    std::string GetName() const override { return "Check Box"; }
    std::string GetUGID() const override { return "{checkbox}"; }
    bool OnLClicked(int col, long row, int updn, const QRect& rect, const QPoint& point) override;
    bool OnDClicked(int col, long row, const QRect& rect, const QPoint& point) override;
    bool OnKeyDown(int col, long row, unsigned* vcKey) override;
    void OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, bool selected,
                bool current) override;
    void GetBestSize(QSize* size, CUGCell* cell) override;

private:
    void Toggle(int col, long row);
};

// A text chosen from a list: the entries are the lines of the cell's label
// text. A click on the button at the right (or a double click) opens the list
// over the cell; the choice becomes the cell's text and the grid is told
// UGCT_DROPLISTSELECT with its index (a notification that answers 0 refuses it).
class CUGDropListType : public CUGCellType {
public:
    std::string GetName() const override { return "Drop List"; }
    std::string GetUGID() const override { return "{droplist}"; }
    bool OnLClicked(int col, long row, int updn, const QRect& rect, const QPoint& point) override;
    bool OnDClicked(int col, long row, const QRect& rect, const QPoint& point) override;
    void OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, bool selected,
                bool current) override;
    void GetBestSize(QSize* size, CUGCell* cell) override;

private:
    void OpenList(int col, long row);
};

// A heading with the sort direction's arrow at its right: UGCT_SORTARROWUP
// (ascending, the default) or UGCT_SORTARROWDOWN in the cell type ex.
class CUGArrowType : public CUGCellType {
public:
    std::string GetName() const override { return "Sort Arrow"; }
    std::string GetUGID() const override { return "{sortarrow}"; }
    void OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, bool selected,
                bool current) override;
    void GetBestSize(QSize* size, CUGCell* cell) override;
};

// The cell's number as a bar of coloured sections: the value (the number
// truncated toward zero, clamped to the range) fills its share of the cell
// from the start edge, each section up to its end in its colour, the rest in the
// cell's background, the text drawn over it; tick marks along directions 2 and 3
// every graduation percent, left out where they would run into the text. With
// adjusting on, a click or drag sets the value.
class CUGBarType : public CUGCellType {
public:
    struct Section {
        int end{0};
        COLORREF colour{0};
    };
    // Growth directions.
    static constexpr int kTopDown = 1;
    static constexpr int kLeftToRight = 2;
    static constexpr int kRightToLeft = 3;
    static constexpr int kBottomUp = 4;

    std::string GetName() const override { return "Bar"; }
    std::string GetUGID() const override { return "{bar}"; }

    void SetRange(int minimum, int maximum);
    int GetMinimum() const { return m_minimum; }
    int GetMaximum() const { return m_maximum; }
    void SetSections(std::vector<Section> sections) { m_sections = std::move(sections); }
    const std::vector<Section>& GetSections() const { return m_sections; }
    std::vector<Section>& Sections() { return m_sections; }
    void SetDirection(int direction) { m_direction = direction; }
    int GetDirection() const { return m_direction; }
    void SetMargin(int margin) { m_margin = margin; }
    int GetMargin() const { return m_margin; }
    // The distance of tick marks in percent; 0: none.
    void SetGraduation(int percent) { m_graduation = percent; }
    int GetGraduation() const { return m_graduation; }
    void SetCanAdjust(bool canAdjust) { m_canAdjust = canAdjust; }
    bool GetCanAdjust() const { return m_canAdjust; }
    bool IsDragging() const { return m_dragging; }

    // The text over the bar; the cell's own text here.
    virtual std::string GetDisplayText(const CUGCell& cell) const;
    // The value a cell shows: its number truncated toward zero.
    static long GetValue(const CUGCell& cell);

    bool OnLClicked(int col, long row, int updn, const QRect& rect, const QPoint& point) override;
    bool OnDClicked(int col, long row, const QRect& rect, const QPoint& point) override;
    bool OnMouseMove(int col, long row, const QPoint& point, unsigned keyFlags) override;
    void OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, bool selected,
                bool current) override;
    void GetBestSize(QSize* size, CUGCell* cell) override;

private:
    // The share of the point along the growth direction in percent.
    double Percent(const QRect& rect, const QPoint& point) const;

    int m_minimum{0};
    int m_maximum{100};
    std::vector<Section> m_sections{{100, kHighlightColour}};
    int m_direction{kLeftToRight};
    int m_margin{1};
    int m_graduation{0};
    bool m_canAdjust{false};
    bool m_dragging{false};
    int m_dragCol{0};
    long m_dragRow{0};
    QRect m_dragRect{};
};

} // namespace platform::grid
