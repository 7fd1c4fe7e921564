// Static splitters: a frame's client area cut into rows and columns of views, with the panes' ids from AFX_IDW_PANE_FIRST.
#pragma once

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Wnd.h"

#include <QPointer>

#include <vector>

class QSplitter;

namespace platform::ui {

class CFrameWnd;
class CRuntimeClass;
struct CCreateContext;

// The pane in row r and column c has the id AFX_IDW_PANE_FIRST + 16 r + c. A
// splitter stands in its frame's client area, or in a pane of another
// splitter (CreateStatic with that splitter as parent and the pane's id).
class CSplitterWnd : public CWnd {
public:
    bool CreateStatic(CWnd* parent, int rows, int columns, unsigned long style = WS_CHILD | WS_VISIBLE,
                      int id = AFX_IDW_PANE_FIRST);
    // A view of the class in the pane, sized as given (pixels); the frame owns it.
    bool CreateView(int row, int column, const CRuntimeClass& viewClass, CSize initialSize, CCreateContext* context);
    CWnd* GetPane(int row, int column) const;
    int IdFromRowCol(int row, int column) const { return AFX_IDW_PANE_FIRST + 16 * row + column; }
    int GetRowCount() const { return m_rows; }
    int GetColumnCount() const { return m_columns; }
    void SetColumnInfo(int column, int ideal, int minimum);
    void SetRowInfo(int row, int ideal, int minimum);
    void RecalcLayout();
    CFrameWnd* GetParentFrame() const { return m_frame; }

private:
    QSplitter* Line(int row) const;
    void Place(int row, int column, QWidget* widget);

    CFrameWnd* m_frame{nullptr};
    int m_rows{0};
    int m_columns{0};
    QPointer<QSplitter> m_splitter;       // the rows (or the only line)
    std::vector<QPointer<QSplitter>> m_lines; // one per row when there are rows and columns
    std::vector<CWnd*> m_panes;
    std::vector<int> m_columnSizes;
    std::vector<int> m_rowSizes;
};

} // namespace platform::ui
