// Cell types: how a cell is drawn, measured and clicked; the normal text cell and the base of the others.
#pragma once

#include "platform/grid/UGCell.h"

#include <string>

class QFont;
class QPainter;
class QPoint;
class QRect;
class QSize;

namespace platform::grid {

class CUGCtrl;

// A grid draws every cell through the cell type the cell names (UGCT_NORMAL
// when none). A program registers its own types with CUGCtrl::AddCellType; the
// type then belongs to the program and must live as long as the grid. Clicks
// reach the cell type before the grid's notifications; a type answers true when
// it handled the click. Drawing is in the grid's pixels (the printer's painter
// is scaled to them).
class CUGCellType {
public:
    CUGCellType() = default;
    CUGCellType(const CUGCellType&) = delete;
    CUGCellType& operator=(const CUGCellType&) = delete;
    virtual ~CUGCellType() = default;

    virtual std::string GetName() const { return "Normal"; }
    // An identifier of the type, the same in every run.
    virtual std::string GetUGID() const { return "{normal}"; }

    // updn 1: the button went down, 0: up.
    virtual bool OnLClicked(int col, long row, int updn, const QRect& rect, const QPoint& point);
    virtual bool OnDClicked(int col, long row, const QRect& rect, const QPoint& point);
    // keyFlags: MK_LBUTTON while the left button is held.
    virtual bool OnMouseMove(int col, long row, const QPoint& point, unsigned keyFlags);
    // A key on the current cell, before the grid moves; may set *vcKey to 0 to swallow it.
    virtual bool OnKeyDown(int col, long row, unsigned* vcKey);
    // cell is the resolved cell (its defaults applied).
    virtual void OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, bool selected,
                        bool current);
    // The size the cell needs to show its content whole.
    virtual void GetBestSize(QSize* size, CUGCell* cell);

    // The grid the type is registered with, nullptr before.
    CUGCtrl* GetGrid() const { return m_ctrl; }

protected:
    // The grid lines at the cell's right and bottom edges; the rectangle shrinks to the inside.
    void DrawBorder(QPainter* dc, QRect* rect, int col, long row, const CUGCell& cell) const;
    void DrawBackground(QPainter* dc, const QRect& rect, COLORREF colour) const;
    // The text by the cell's alignment, font and style (single line clipped, with
    // an ellipsis, or several lines), inside a margin of 2 pixels.
    void DrawText(QPainter* dc, const QRect& rect, const CUGCell& cell, COLORREF colour, const std::string& text) const;
    // The background and text colours of the cell drawn selected or not.
    COLORREF BackColour(const CUGCell& cell, bool selected) const;
    COLORREF TextColour(const CUGCell& cell, bool selected) const;
    QFont Font(const CUGCell& cell) const;
    // Measures the text in the cell's font, with the margins DrawText leaves.
    void MeasureText(QSize* size, const CUGCell& cell, const std::string& text) const;

private:
    friend class CUGCtrl;
    CUGCtrl* m_ctrl{nullptr};
};

} // namespace platform::grid
