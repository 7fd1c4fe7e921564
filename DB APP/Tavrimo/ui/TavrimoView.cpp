// The Tavrimo view and the filling of its values grid.
#include "DB APP/Tavrimo/ui/TavrimoView.h"

#include "DB APP/Tavrimo/ui/Resource.h"
#include "DB APP/Tavrimo/ui/TavrimoDoc.h"

#include "DB APP/Tavrimo/evaluation/NumberTexts.h"
#include "criteria/auto/Belvantis.h"
#include "platform/grid/GridDefs.h"
#include "platform/ui/WaitCursor.h"
#include "yq/model/BioTest.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/bio/DummyOccupant.h"
#include "yq/model/veh/Occupant.h"
#include "yq/model/veh/Vehicle.h"

#include <QRect>

#include <exception>

namespace tavrimo {

namespace grid = platform::grid;

namespace {

constexpr short kLeft = grid::UG_ALIGNVCENTER; // 32: left, centred vertically
constexpr short kCentred = grid::UG_ALIGNCENTER | grid::UG_ALIGNVCENTER;                 // 36

// The description when there is one, else the code.
std::string DescriptionOr(const std::string& description, const std::string& code)
{
    return description.empty() ? code : description;
}

} // namespace

CTavrimoView::CTavrimoView() = default;
CTavrimoView::~CTavrimoView() = default;

CTavrimoDoc* CTavrimoView::GetDocument() const
{
    return dynamic_cast<CTavrimoDoc*>(CView::GetDocument());
}

QWidget* CTavrimoView::CreateViewWidget(QWidget* parent)
{
    QWidget* widget = CView::CreateViewWidget(parent);
    m_grid.CreateGrid(widget, IDC_VALUES_GRID, QRect());
    return widget;
}

void CTavrimoView::OnSize(platform::ui::UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    if (!m_grid.HasWindow())
        return;
    m_grid.SetPaintMode(false);
    m_grid.MoveWindow(0, 0, cx, cy, true);
    m_grid.SetPaintMode(true);
    m_grid.RedrawAll();
}

void CTavrimoView::RefreshGrid()
{
    platform::ui::CWaitCursor wait;
    if (CTavrimoDoc* doc = GetDocument())
        m_grid.SetEvaluation(doc);
    m_grid.SetPaintMode(false);
    ClearGrid();
    FillValuesGrid();
    AddCriterionRows();
    AddNoteRows();
    m_grid.SetPaintMode(true);
    m_grid.RedrawAll();
}

void CTavrimoView::ClearGrid()
{
    while (m_grid.GetNumberRows() > 0)
        m_grid.DeleteRow(0);
}

long CTavrimoView::AppendRow(int height, const char* marker)
{
    m_grid.AppendRow();
    const long row = m_grid.GetNumberRows() - 1;
    m_grid.SetRowHeight(row, height);
    m_grid.QuickSetText(0, row, marker);
    return row;
}

void CTavrimoView::SetHeading(int col, long row, const std::string& text)
{
    m_grid.QuickSetText(col, row, text);
    m_grid.QuickSetAlignment(col, row, kLeft);
    m_grid.QuickSetFont(col, row, m_grid.GetCellFont());
}

void CTavrimoView::FillValuesGrid()
{
    for (int i = 0; i < 3; ++i)
        AppendRow(20, "0");
    for (long row = 0; row < 2; ++row) {
        m_grid.JoinCells(2, row, 10, row);
        m_grid.JoinCells(11, row, 18, row);
    }
    m_grid.JoinCells(1, 2, 16, 2);
    m_grid.QuickSetText(1, 2, "MEASURED QUANTITY");
    m_grid.QuickSetAlignment(1, 2, kLeft);
    m_grid.QuickSetText(CTavrimoGrid::kValueColumn, 2, "TVR");
    m_grid.QuickSetAlignment(CTavrimoGrid::kValueColumn, 2, kCentred);
    m_grid.QuickSetText(CTavrimoGrid::kReferenceColumn, 2, "IARV");
    m_grid.QuickSetAlignment(CTavrimoGrid::kReferenceColumn, 2, kCentred);

    const CTavrimoDoc* doc = GetDocument();
    const int n = doc != nullptr ? doc->GetTestNumber() : 0;
    SetHeading(1, 0, n >= 2 && n <= 99999 ? "Test: " + std::to_string(n) : std::string("Test: NA"));
    if (doc == nullptr)
        return;
    if (doc->GetTestType() == yq::CDatabase::kBiomechanics && doc->GetBioTest())
        FillBioHeading();
    else if (doc->GetTestType() == yq::CDatabase::kVehicle && doc->GetVehicleTest())
        FillVehicleHeading();
}

void CTavrimoView::FillBioHeading()
{
    CTavrimoDoc& doc = *GetDocument();
    const yq::CBioTest& test = *doc.GetBioTest();
    // Without a dummy occupant record its cells show empty codes (the evaluation says why).
    const std::shared_ptr<yq::bio::CDummyOccupant> dummy = test.GetDummyOccupant();
    try {
        SetHeading(2, 0, "Type: " + DescriptionOr(test.GetOCCTYPD(), test.GetOCCTYP()));
        SetHeading(1, 1, "Size: " + (dummy ? DescriptionOr(dummy->GetDUMSIZD(), dummy->GetDUMSIZ()) : std::string()));
        SetHeading(2, 1, "");
        SetHeading(11, 1, "Test Reference: " + test.GetTSTREF());
        SetHeading(11, 0,
                   "Occupant Location: " + (dummy ? DescriptionOr(dummy->GetDOCCLOCD(), dummy->GetDOCCLOC())
                                                  : std::string()));
    } catch (const std::exception& e) {
        doc.GetMessages().push_back(std::string("Error: ") + e.what());
    }
}

void CTavrimoView::FillVehicleHeading()
{
    CTavrimoDoc& doc = *GetDocument();
    const yq::CVehicleTest& test = *doc.GetVehicleTest();
    try {
        SetHeading(2, 0, "Vehicle: " + std::to_string(doc.GetVehicleNumber()));
        const auto vehicle = test.GetVehicle(doc.GetVehicleNumber());
        SetHeading(1, 1, "Make: " + DescriptionOr(vehicle->GetMAKED(), vehicle->GetMAKE()));
        SetHeading(2, 1, "Model: " + DescriptionOr(vehicle->GetMODELD(), vehicle->GetMODEL()));
        SetHeading(11, 1, "Year: " + std::to_string(vehicle->GetYEAR()));
    } catch (const std::exception& e) {
        doc.GetMessages().push_back(std::string("Error: ") + e.what());
    }
    try {
        const auto occupant = test.GetOccupant(doc.GetVehicleNumber(), doc.GetOccupantLocation());
        SetHeading(11, 0,
                   "Occupant Location: " + occupant->GetOCCLOC() + ", Type: " + occupant->GetOCCTYP() +
                       ", Size: " + occupant->GetDUMSIZ());
    } catch (const std::exception& e) {
        doc.GetMessages().push_back(std::string("Error: ") + e.what());
    }
}

void CTavrimoView::AddCriterionRows()
{
    const CTavrimoDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    for (const std::shared_ptr<YqBelvantis>& c : doc->GetCriteria()) {
        const long row = AppendRow(25, "1");
        m_grid.JoinCells(CTavrimoGrid::kFirstBarColumn, row, CTavrimoGrid::kLastBarColumn, row);
        m_grid.QuickSetAlignment(CTavrimoGrid::kFirstBarColumn, row, kCentred);
        m_grid.QuickSetCellType(CTavrimoGrid::kFirstBarColumn, row, m_grid.GetProgressIndex());
        m_grid.QuickSetFont(CTavrimoGrid::kFirstBarColumn, row, m_grid.GetDefaultFont());
        SetHeading(CTavrimoGrid::kNameColumn, row, c->GetCriterionName());
        // A criterion that was not computed has no value to show: no share, bar, value or reference.
        if (!c->IsComputed()) {
            SetHeading(CTavrimoGrid::kValueColumn, row, "");
            SetHeading(CTavrimoGrid::kReferenceColumn, row, "");
            continue;
        }
        const double value = c->GetValue();
        const double reference = c->GetCriticalValue();
        const double share = reference == 0.0 ? 0.0 : value / reference * 100.0;
        m_grid.QuickSetText(CTavrimoGrid::kFirstBarColumn, row, ShareText(share));
        SetHeading(CTavrimoGrid::kValueColumn, row, FixedText(value));
        SetHeading(CTavrimoGrid::kReferenceColumn, row, FixedText(reference) + " " + c->GetUnits());
    }
}

void CTavrimoView::AddNoteRows()
{
    const CTavrimoDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    for (const std::string& note : doc->GetNotes()) {
        const long row = AppendRow(20, "0");
        m_grid.JoinCells(1, row, 18, row);
        SetHeading(1, row, note);
    }
}

std::shared_ptr<YqBelvantis> CTavrimoView::GetCriterionOfRow(long row) const
{
    const CTavrimoDoc* doc = GetDocument();
    if (doc == nullptr || !m_grid.IsCriterionRow(row))
        return nullptr;
    const long index = row - 3;
    const auto& criteria = doc->GetCriteria();
    if (index < 0 || index >= static_cast<long>(criteria.size()))
        return nullptr;
    return criteria[static_cast<std::size_t>(index)];
}

} // namespace tavrimo
