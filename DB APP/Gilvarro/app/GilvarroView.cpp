// The grid view: filling the grid from the batch's kinds and choosing a kind.
#include "DB APP/Gilvarro/app/GilvarroView.h"

#include "DB APP/Gilvarro/app/Resource.h"
#include "DB APP/Gilvarro/core/SignalDescriptor.h"
#include "DB APP/Gilvarro/document/GilvarroDoc.h"
#include "platform/grid/GridDefs.h"
#include "platform/ui/WaitCursor.h"
#include "yq/model/Instrumentation.h"

#include <charconv>
#include <string>
#include <vector>

namespace gilvarro {

namespace ui = platform::ui;
using namespace platform::grid;

namespace {

// Shows the open batch's signal kinds in a grid and turns a chosen row back into a batch
// selection. When the document announces an opened batch, OnUpdate runs FillGrid for the headings
// and FillRows for the rows. A row choice arrives as a message in OnShowSignalKind, which rebuilds
// a descriptor from the cell texts, stores it in the batch and has the document load and plot its
// signals. DescriptorTexts on the way out and SetSensorTexts on the way back must agree on column
// order with CGilvarroGrid::Headings.
constexpr short kCentred = UG_ALIGNCENTER | UG_ALIGNVCENTER;

// The relative widths of the columns: the count and DASTAT narrow, the others twice as wide.
std::vector<int> Widths(const std::vector<std::string>& headings)
{
    std::vector<int> widths;
    for (const std::string& heading : headings)
        widths.push_back(heading == "#" || heading == "DASTAT" ? 25 : 50);
    return widths;
}

int ToInt(const std::string& text)
{
    // The whole text must be a number: "12" gives 12, while "", "12a" and a value too large for
    // int all give 0.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The sensor columns every database shares, in grid order.
template <class Record>
std::vector<std::string> SensorTexts(const Record& r)
{
    return {r.GetSENATT(), r.GetSENTYP(), r.GetYUNITS(), r.GetAXIS(), r.GetCHSTAT(), r.GetDASTAT(), r.GetXUNITS()};
}

// The caller must supply seven texts from first on, since nothing is checked here; first is 0 for
// bio and 2 where two other columns precede the sensor ones.
template <class Record>
void SetSensorTexts(Record& r, const std::vector<std::string>& t, std::size_t first)
{
    r.SetSENATT(t[first]);
    r.SetSENTYP(t[first + 1]);
    r.SetYUNITS(t[first + 2]);
    r.SetAXIS(t[first + 3]);
    r.SetCHSTAT(t[first + 4]);
    r.SetDASTAT(t[first + 5]);
    r.SetXUNITS(t[first + 6]);
}

std::vector<std::string> DescriptorTexts(const yq::bio::CInstrumentation& r)
{
    return SensorTexts(r);
}
std::vector<std::string> DescriptorTexts(const yq::com::CInstrumentation& r)
{
    std::vector<std::string> texts{std::to_string(r.GetCMPNO()), std::to_string(r.GetCNFNO())};
    // The temporary vector lives until the loop ends, so its strings can be moved out.
    for (std::string& text : SensorTexts(r))
        texts.push_back(std::move(text));
    return texts;
}
std::vector<std::string> DescriptorTexts(const yq::veh::CInstrumentation& r)
{
    std::vector<std::string> texts{std::to_string(r.GetVEHNO()), r.GetSENLOC()};
    for (std::string& text : SensorTexts(r))
        texts.push_back(std::move(text));
    return texts;
}

} // namespace

CGilvarroView::CGilvarroView()
{
    AddMessage(WM_SHOW_SIGNAL_KIND, &CGilvarroView::OnShowSignalKind);
}

CGilvarroDoc* CGilvarroView::GetDocument() const
{
    return dynamic_cast<CGilvarroDoc*>(CView::GetDocument());
}

QWidget* CGilvarroView::CreateViewWidget(QWidget* parent)
{
    QWidget* widget = CView::CreateViewWidget(parent);
    m_grid.CreateGrid(widget, IDC_KIND_GRID, QRect());
    return widget;
}

void CGilvarroView::OnSize(ui::UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // A resize is passed over until CreateViewWidget has made the grid.
    if (!m_grid.HasWindow())
        return;
    m_grid.SetPaintMode(false);
    m_grid.MoveWindow(0, 0, cx, cy, true);
    const CGilvarroDoc* doc = GetDocument();
    if (doc != nullptr && doc->GetBatchDialog() != nullptr) {
        const int columns = static_cast<int>(CGilvarroGrid::Headings(doc->GetDatabaseCode()).size());
        if (columns > 0)
            m_grid.FitToWindow(0, columns - 1);
        else
            m_grid.SetNumberRows(0);
    }
    m_grid.SetPaintMode(true);
    m_grid.RedrawAll();
}

void CGilvarroView::OnUpdate(ui::CView*, ui::LPARAM lHint, ui::CObject*)
{
    // Other hints must not refill: OnShowSignalKind sends kHintSignalsChanged to all views, this
    // one included, and a refill would throw away the row order the user sorted.
    if (lHint == CGilvarroDoc::kHintBatchOpened && m_grid.HasWindow())
        FillGrid();
}

void CGilvarroView::FillGrid()
{
    const CGilvarroDoc* doc = GetDocument();
    if (doc == nullptr || doc->GetBatchDialog() == nullptr)
        return;
    const int code = doc->GetDatabaseCode();
    const std::vector<std::string>& headings = CGilvarroGrid::Headings(code);
    m_grid.SetPaintMode(false);
    if (headings.empty()) {
        m_grid.SetNumberRows(0);
    } else {
        // The grid's comparisons choose numeric or text order by this code, so it is set before
        // any rows of the new batch appear.
        m_grid.SetDatabaseCode(code);
        const int columns = static_cast<int>(headings.size());
        m_grid.SetNumberCols(columns);
        const std::vector<int> widths = Widths(headings);
        // Each heading is reset to a plain cell, which removes an arrow left by sorting an earlier
        // batch.
        for (int col = 0; col < columns; ++col) {
            m_grid.QuickSetText(col, -1, headings[static_cast<std::size_t>(col)]);
            m_grid.QuickSetAlignment(col, -1, kCentred);
            m_grid.SetColWidth(col, widths[static_cast<std::size_t>(col)]);
            m_grid.QuickSetCellType(col, -1, UGCT_NORMAL);
            m_grid.QuickSetCellTypeEx(col, -1, 0);
        }
        m_grid.FitToWindow(0, columns - 1);
        m_grid.QuickSetCellType(0, -1, UGCT_ARROW);
        m_grid.QuickSetCellTypeEx(0, -1, UGCT_SORTARROWUP);
        ui::CWaitCursor wait;
        // FillRows appends, so the rows of the earlier batch must go first.
        m_grid.SetNumberRows(0);
        FillRows();
    }
    m_grid.SetPaintMode(true);
    m_grid.RedrawAll();
}

void CGilvarroView::FillRows()
{
    // Used without a null check because FillGrid has already made it; a new caller would have to
    // do the same.
    const CGilvarroDoc* doc = GetDocument();
    const CGilvarroBatch& batch = doc->GetBatch();
    const std::vector<int>& counts = batch.GetKindCounts();
    const auto fill = [&](const auto& kinds) {
        if (kinds.empty() || counts.empty())
            return;
        // Kinds and counts pair up by index, and the shorter list decides: 5 kinds with 3 counts
        // make 3 rows.
        for (std::size_t i = 0; i < kinds.size() && i < counts.size(); ++i) {
            // The row count before the append is the index of the new row.
            const long row = m_grid.GetNumberRows();
            m_grid.AppendRow();
            m_grid.QuickSetText(0, row, std::to_string(counts[i]));
            const std::vector<std::string> texts = DescriptorTexts(*kinds[i]);
            const COLORREF colour = CGilvarroGrid::StatusColour(kinds[i]->GetDASTAT());
            for (std::size_t c = 0; c < texts.size(); ++c)
                m_grid.QuickSetText(static_cast<int>(c + 1), row, texts[c]);
            // The inclusive bound takes in the count column too: 7 bio texts colour columns 0 to
            // 7.
            for (int c = 0; c <= static_cast<int>(texts.size()); ++c)
                m_grid.QuickSetBackColor(c, row, colour);
        }
        m_grid.FitToWindow(0, static_cast<int>(CGilvarroGrid::Headings(batch.GetDatabaseCode()).size()) - 1);
    };
    switch (batch.GetDatabaseCode()) {
    case 4: fill(batch.GetBioKinds()); break;
    case 16: fill(batch.GetComKinds()); break;
    case 256: fill(batch.GetVehKinds()); break;
    default: break;
    }
}

ui::LRESULT CGilvarroView::OnShowSignalKind(ui::WPARAM wParam, ui::LPARAM)
{
    const long row = static_cast<long>(wParam);
    CGilvarroDoc* doc = GetDocument();
    // The row number comes from a message, so it is checked against the grid before any cell is
    // read.
    if (row < 0 || row >= m_grid.GetNumberRows() || doc == nullptr || doc->GetBatchDialog() == nullptr)
        return 0;
    ui::CWaitCursor wait;
    CGilvarroBatch& batch = doc->GetBatch();
    std::vector<std::string> texts;
    // Starts at 1 to leave out the count, so texts[0] is the first descriptor column.
    for (int col = 1; col < m_grid.GetNumberCols(); ++col)
        texts.push_back(m_grid.QuickGetText(col, row));
    switch (doc->GetDatabaseCode()) {
    case 4: {
        // SetSensorTexts reads texts[0] to texts[6] without a check of its own.
        if (texts.size() < 7)
            return 0;
        auto entry = std::make_shared<yq::bio::CInstrumentation>();
        SetSensorTexts(*entry, texts, 0);
        batch.SetBioSelection({entry});
        doc->LoadBioSignals();
        break;
    }
    case 16: {
        // Nine texts are CMPNO and CNFNO plus the seven sensor columns, which therefore start at
        // index 2.
        if (texts.size() < 9)
            return 0;
        auto entry = std::make_shared<yq::com::CInstrumentation>();
        entry->SetCMPNO(ToInt(texts[0]));
        entry->SetCNFNO(ToInt(texts[1]));
        SetSensorTexts(*entry, texts, 2);
        batch.SetComSelection({entry});
        doc->LoadComSignals();
        break;
    }
    case 256: {
        if (texts.size() < 9)
            return 0;
        auto entry = std::make_shared<yq::veh::CInstrumentation>();
        entry->SetVEHNO(ToInt(texts[0]));
        entry->SetSENLOC(texts[1]);
        SetSensorTexts(*entry, texts, 2);
        batch.SetVehSelection({entry});
        doc->LoadVehSignals();
        break;
    }
    default:
        return 0;
    }
    // The order matters: the plot arrays are built from the signals just loaded, and the views are
    // told last so that they draw from finished arrays and titles.
    doc->BuildPlotArrays();
    doc->UpdateTitles();
    doc->UpdateAllViews(nullptr, CGilvarroDoc::kHintSignalsChanged);
    return 0;
}

} // namespace gilvarro
