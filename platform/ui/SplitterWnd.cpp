// Static splitters over QSplitter: a line of panes, or rows of lines.
#include "platform/ui/SplitterWnd.h"

#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/View.h"

#include <QMainWindow>
#include <QSplitter>

namespace platform::ui {

// Builds a fixed grid of panes from QSplitters and places views or nested splitters in it.
// CreateStatic comes first: it makes one splitter for a single row or column, or a vertical one
// holding a horizontal line for each row, and hangs it into a frame or another splitter's pane.
// CreateView then fills panes in any order through Place, hands the view to the frame and calls
// RecalcLayout, which applies the wanted sizes once a line is full. m_panes, indexed by row times
// columns plus column, records what stands where.
bool CSplitterWnd::CreateStatic(CWnd* parent, int rows, int columns, unsigned long, int id)
{
    // Pane ids count columns in steps of 1 and rows in steps of 16, so more than 16 columns would
    // make ids collide.
    if (rows < 1 || columns < 1 || rows > 16 || columns > 16)
        return false;
    m_rows = rows;
    m_columns = columns;
    m_panes.assign(static_cast<std::size_t>(rows * columns), nullptr);
    m_columnSizes.assign(static_cast<std::size_t>(columns), 0);
    m_rowSizes.assign(static_cast<std::size_t>(rows), 0);
    SetDlgCtrlID(id);

    auto* outer = new QSplitter(rows > 1 ? Qt::Vertical : Qt::Horizontal);
    outer->setChildrenCollapsible(false);
    m_splitter = outer;
    if (rows > 1 && columns > 1) {
        for (int r = 0; r < rows; ++r) {
            auto* line = new QSplitter(Qt::Horizontal);
            line->setChildrenCollapsible(false);
            outer->addWidget(line);
            m_lines.emplace_back(line);
        }
    }
    Attach(outer);
    if (auto* frame = dynamic_cast<CFrameWnd*>(parent)) {
        m_frame = frame;
        frame->GetFrameWindow()->setCentralWidget(outer);
        return true;
    }
    if (auto* splitter = dynamic_cast<CSplitterWnd*>(parent)) {
        // A nested splitter takes over its parent's frame, so that its views are adopted by the
        // same frame. The id picks the pane: AFX_IDW_PANE_FIRST + 18 is row 1, column 2.
        m_frame = splitter->m_frame;
        const int pane = id - AFX_IDW_PANE_FIRST;
        splitter->Place(pane / 16, pane % 16, outer);
        splitter->m_panes[static_cast<std::size_t>((pane / 16) * splitter->m_columns + pane % 16)] = this;
        return true;
    }
    delete outer;
    Attach(nullptr);
    return false;
}

QSplitter* CSplitterWnd::Line(int row) const
{
    return m_lines.empty() ? m_splitter.data() : m_lines[static_cast<std::size_t>(row)].data();
}

void CSplitterWnd::Place(int row, int column, QWidget* widget)
{
    QSplitter* line = Line(row);
    const int index = m_lines.empty() ? (m_rows > 1 ? row : column) : column;
    // Panes may be made in any order: each goes to its own place in the line.
    int before = 0;
    // Counts the filled panes ahead of this one, since the line holds only those made so far.
    // Filling column 2, then 0, then 1 of three inserts at 0, 0 and 1.
    for (int i = 0; i < index; ++i) {
        const int r = m_lines.empty() ? (m_rows > 1 ? i : row) : row;
        const int c = m_lines.empty() ? (m_rows > 1 ? column : i) : i;
        if (m_panes[static_cast<std::size_t>(r * m_columns + c)] != nullptr)
            ++before;
    }
    line->insertWidget(before, widget);
    line->setStretchFactor(before, 1);
}

bool CSplitterWnd::CreateView(int row, int column, const CRuntimeClass& viewClass, CSize initialSize, CCreateContext* context)
{
    if (m_splitter == nullptr || m_frame == nullptr || row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return false;
    auto view = viewClass.Create<CView>();
    if (!view->Create(m_splitter, IdFromRowCol(row, column), m_frame, context))
        return false;
    Place(row, column, view->GetWidget());
    // Stored before the move below: the frame takes the view over, and m_panes only points to it.
    m_panes[static_cast<std::size_t>(row * m_columns + column)] = view.get();
    // 0 means no size yet, so an earlier size wins over initialSize: after SetColumnInfo(0, 200,
    // 50), a view 120 wide leaves 200.
    if (m_columnSizes[static_cast<std::size_t>(column)] == 0)
        m_columnSizes[static_cast<std::size_t>(column)] = initialSize.cx;
    if (m_rowSizes[static_cast<std::size_t>(row)] == 0)
        m_rowSizes[static_cast<std::size_t>(row)] = initialSize.cy;
    m_frame->AdoptView(std::move(view));
    RecalcLayout();
    return true;
}

CWnd* CSplitterWnd::GetPane(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return nullptr;
    return m_panes[static_cast<std::size_t>(row * m_columns + column)];
}

void CSplitterWnd::SetColumnInfo(int column, int ideal, int minimum)
{
    if (column < 0 || column >= m_columns)
        return;
    // Takes effect at the next RecalcLayout; the minimum only raises the ideal, so 0 and 50 give
    // 50.
    m_columnSizes[static_cast<std::size_t>(column)] = std::max(ideal, minimum);
}

void CSplitterWnd::SetRowInfo(int row, int ideal, int minimum)
{
    if (row < 0 || row >= m_rows)
        return;
    m_rowSizes[static_cast<std::size_t>(row)] = std::max(ideal, minimum);
}

void CSplitterWnd::RecalcLayout()
{
    if (m_splitter == nullptr)
        return;
    const auto sizes = [](const std::vector<int>& wanted, int count) {
        QList<int> list;
        for (int i = 0; i < count; ++i)
            list.append(std::max(wanted[static_cast<std::size_t>(i)], 1));
        return list;
    };
    // A splitter keeps these proportions as the frame takes its size.
    if (m_lines.empty()) {
        if (m_splitter->count() == (m_rows > 1 ? m_rows : m_columns))
            m_splitter->setSizes(m_rows > 1 ? sizes(m_rowSizes, m_rows) : sizes(m_columnSizes, m_columns));
        return;
    }
    if (m_splitter->count() == m_rows)
        m_splitter->setSizes(sizes(m_rowSizes, m_rows));
    // Each full line gets the same widths, so the columns of the rows line up; a line still
    // lacking panes waits for a later call.
    for (const auto& line : m_lines) {
        if (line != nullptr && line->count() == m_columns)
            line->setSizes(sizes(m_columnSizes, m_columns));
    }
}

} // namespace platform::ui
