// Layout rules, cell names and places, and the total force of Farzenko's barrier.
#include "DB APP/Farzenko/model/Barrier.h"

#include "yq/barrier/CellNames.h"
#include "yq/model/veh/Barrier.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace farzenko {

namespace {

namespace cells = yq::barrier;

CBarrier::LayoutEditor& Editor()
{
    static CBarrier::LayoutEditor editor;
    return editor;
}

std::string NameOf(const CLoadCell& cell)
{
    return cell.m_Channel ? cell.m_Channel->GetSENATT() : std::string();
}

} // namespace

void CBarrier::SetLayoutEditor(LayoutEditor editor)
{
    Editor() = std::move(editor);
}

CBarrier::CBarrier(std::shared_ptr<yq::veh::CBarrier> record) : m_Record(std::move(record))
{
    Reset();
}

void CBarrier::Reset()
{
    SetGrid(kDefault, 4, 9, 66.675, 241.3, 234.22, false, false);
    m_RowLetters = true;
    m_ColumnNumbers = true;
    m_TotalForce = std::make_shared<yq::CNSignal>();
}

void CBarrier::SetGrid(int kind, int rows, int columns, double ground, double height, double width, bool top,
                       bool six)
{
    m_LayoutKind = kind;
    m_Rows = rows;
    m_Columns = columns;
    m_GroundHeight = ground;
    m_CellHeight = height;
    m_CellWidth = width;
    m_RowsFromTop = top;
    m_SixDigitNames = six;
    // The predefined six-character kinds name rows by number.
    m_RowLetters = !six;
    m_ColumnNumbers = true;
}

bool CBarrier::DetermineLayout(const std::string& performer, const LoadCells& loadCells)
{
    SetGrid(kDefault, 4, 9, 66.675, 241.3, 234.22, false, false);
    if (performer == "MGA") {
        if (!loadCells.empty()) {
            if (NameOf(*loadCells.front()).size() > 4) {
                SetGrid(kMgaSix, 9, 16, 80.0, 125.0, 125.0, true, true);
            } else {
                const bool lcb = std::any_of(loadCells.begin(), loadCells.end(), [](const auto& cell) {
                    const std::string name = NameOf(*cell);
                    return name == "LCB1" || name == "LCB2";
                });
                SetGrid(lcb ? kMgaLcb : kMgaLca, 2, 3, 152.4, 409.0, 714.33, false, false);
            }
        }
        return true;
    }
    const std::string shape = m_Record ? m_Record->GetBARSHP() : std::string();
    struct Rule {
        const char* performer;
        const char* shape; // nullptr: any shape
        int kind, rows, columns;
        double ground, height, width;
        bool top;
    };
    static const Rule rules[] = {
        {"JAR", "128", kJar, 8, 16, 125.0, 125.0, 125.0, false},
        {"TRL", "128", kTrl, 8, 16, 50.0, 125.0, 125.0, true},
        {"TRC", "128", kTrc128, 8, 16, 125.0, 125.0, 125.0, false},
        {"TRC", "134", kTrc134, 9, 16, 125.0, 125.0, 125.0, false},
        {"BAS", nullptr, kBas, 6, 8, 200.0, 125.0, 125.0, false},
        {"UTC", "128", kUtc, 8, 16, 165.0, 125.0, 125.0, true},
        {"MIR", "488", kMir, 14, 40, 300.0, 50.0, 50.0, false},
        {"CAN", "128", kCan, 8, 16, 80.0, 125.0, 125.0, false},
    };
    for (const Rule& rule : rules) {
        if (performer == rule.performer && (rule.shape == nullptr || shape == rule.shape)) {
            SetGrid(rule.kind, rule.rows, rule.columns, rule.ground, rule.height, rule.width, rule.top, true);
            return true;
        }
    }
    for (const char* known : {"TRC", "KAR", "MSE", "CAL", "DYS"}) {
        if (performer == known)
            return true;
    }
    return EditLayout();
}

bool CBarrier::EditLayout()
{
    if (!Editor())
        return false;
    CBarrier edited(*this);
    if (!Editor()(edited))
        return false;
    edited.m_LayoutKind = kUser;
    *this = std::move(edited);
    return true;
}

std::string CBarrier::CellName(int row, int column) const
{
    if (m_SixDigitNames) {
        if (m_LayoutKind == kMir)
            return cells::SixCharacterName(cells::TallBarrierRowNumber(row), column + 1);
        return cells::SixCharacterName(m_RowsFromTop ? row + 1 : m_Rows - row, column + 1);
    }
    switch (m_LayoutKind) {
    case kDefault:
        return cells::StandardName(cells::StandardFace::Grid4x9, row, column);
    case kMgaLcb:
        return cells::StandardName(cells::StandardFace::Grid2x3, row, column);
    case kMgaLca:
        return cells::StandardName(cells::StandardFace::Grid2x3OneRow, row, column);
    default:
        break;
    }
    std::string name = "LC__";
    if (m_LayoutKind == kUser) {
        if (row >= 0 && row < m_Rows)
            name[2] = cells::RowCharacter(row, m_Rows, m_RowsFromTop, m_RowLetters);
        if (column >= 0 && column < m_Columns)
            name[3] = cells::ColumnCharacter(column, m_ColumnNumbers);
    }
    return name;
}

bool CBarrier::ParseCellName(const std::string& name, int& row, int& column) const
{
    row = -1;
    column = -1;
    if (name.size() < 4)
        return false;
    if (m_SixDigitNames) {
        if (name.size() < 6)
            return false;
        const int number = cells::SixCharacterRowNumber(name);
        if (m_LayoutKind == kMir)
            row = cells::TallBarrierRow(number);
        else
            row = m_RowsFromTop ? number - 1 : m_Rows - number;
        column = cells::SixCharacterColumnNumber(name) - 1;
    } else {
        switch (m_LayoutKind) {
        case kDefault:
            cells::ParseStandardName(cells::StandardFace::Grid4x9, name, row, column);
            break;
        case kMgaLcb:
            cells::ParseStandardName(cells::StandardFace::Grid2x3, name, row, column);
            break;
        case kMgaLca:
            cells::ParseStandardName(cells::StandardFace::Grid2x3OneRow, name, row, column);
            break;
        case kUser:
            row = cells::RowOfCharacter(name[2], m_Rows, m_RowsFromTop, m_RowLetters);
            column = cells::ColumnOfCharacter(name[3], m_ColumnNumbers);
            break;
        default:
            return false;
        }
    }
    // Six-character names are checked too: a cell outside the grid has no place.
    if (row < 0 || row >= m_Rows)
        row = -1;
    if (column < 0 || column >= m_Columns)
        column = -1;
    return row >= 0 && column >= 0;
}

double CBarrier::RowHeight(int row) const
{
    if (row < 0 || row >= m_Rows)
        return 0.0;
    switch (m_LayoutKind) {
    case kDefault:
        return cells::Grid4x9RowCentre(row);
    case kMgaLcb:
    case kMgaLca:
        return cells::Grid2x3RowCentre(row);
    case kMir:
        if (row == 0)
            return 1025.0;
        if (row == 13)
            return 200.0;
        return cells::RegularRowCentre(row, 12, m_GroundHeight, m_CellHeight);
    default:
        return cells::RegularRowCentre(row, m_Rows, m_GroundHeight, m_CellHeight);
    }
}

double CBarrier::ColumnPosition(int column) const
{
    if (column < 0 || column >= m_Columns)
        return 0.0;
    switch (m_LayoutKind) {
    case kDefault:
        return cells::Grid4x9ColumnCentre(column);
    case kMgaLcb:
    case kMgaLca:
        return cells::Grid2x3ColumnCentre(column);
    default:
        return cells::RegularColumnCentre(column, m_Columns, m_CellWidth);
    }
}

bool CBarrier::SumForces(const LoadCells& loadCells, Messages* messages)
{
    if (loadCells.empty() || !loadCells.front()->m_Signal)
        return false;
    auto total = std::make_shared<yq::CNSignal>();
    total->AssignFrom(loadCells.front()->m_Signal);
    m_TotalForce = total;
    for (std::size_t i = 1; i < loadCells.size(); ++i) {
        if (!loadCells[i]->m_Signal)
            return false;
        try {
            total->AddSignal(*loadCells[i]->m_Signal);
        } catch (const std::logic_error& error) {
            if (messages != nullptr)
                messages->push_back(error.what());
            return false;
        }
    }
    return true;
}

} // namespace farzenko
