// The range selection (137) and the related test information (140) of Ruvenza's listings.
#include "DB APP/Ruvenza/ListDialogs.h"

#include "DB APP/Ruvenza/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/Resources.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/Text.h"

#include <stdexcept>

namespace ruvenza {
namespace {

using namespace platform::ui;

// Runs the two dialogs around a listing: one picks how many tests to search, the other shows a
// table of test data. The range dialog keeps its limit in step with the slider and exchanges only
// the note through DoDataExchange. The table dialog expects DatabaseKind, Columns and, for kind 2,
// MmeList to be filled before it opens; it then builds the columns from Headings and fills the
// rows cell by cell.
const DialogTemplate& Template(int id)
{
    const DialogTemplate* found = CResources::Get().FindDialog(id);
    if (found == nullptr)
        throw std::logic_error("The dialog template " + std::to_string(id) + " is missing");
    return *found;
}

// The blanks around these headings set the column widths, since AddListColumn measures the heading
// as written; trimming them would narrow the columns.
const std::string kTitle = "            Title              ";
const std::string kTstRef = "      TstRef       ";
const std::string kTstDat = "   TstDat   ";
const std::string kTstCom = "                    TstCom                                ";

} // namespace

void AddListColumn(CListCtrl& list, const std::string& heading, int column)
{
    const int width = list.GetWidget()->fontMetrics().horizontalAdvance(ToQString(heading)) + 15;
    list.InsertColumn(column, heading, LVCFMT_LEFT, width, column);
}

void AddListItem(CListCtrl& list, int row, int column, const std::string& text)
{
    // Column 0 has to be added first for each row, because the other columns write into a row that
    // must already exist.
    if (column == 0)
        list.InsertItem(row, text);
    else
        list.SetItemText(row, column, text);
}

CRangeSelection::CRangeSelection(CWnd* parent) : CDialog(Template(IDD_RANGE_SELECTION), parent)
{
    // The handler is tied to the control's number, as the slider itself is only looked up in
    // OnInitDialog.
    SetHandler(Notification::ReleasedCapture, IDC_RANGE_SLIDER, [this] { OnSliderReleased(); });
}

bool CRangeSelection::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pSlider = GetDlgItemAs<CSliderCtrl>(IDC_RANGE_SLIDER);
    // Each opening starts again from 200, whatever the member held before.
    m_nLimit = 200;
    if (m_pSlider != nullptr) {
        // The total must be set before the dialog opens. It also spaces the marks: a total of 1500
        // puts them 150 apart.
        m_pSlider->SetRange(0, m_nTotal, true);
        m_pSlider->SetTicFreq(m_nTotal / 10);
        m_pSlider->SetPos(200);
        m_pSlider->SetTic(200);
    }
    SetDlgItemInt(IDC_RANGE_LIMIT, m_nLimit);
    return true;
}

void CRangeSelection::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_RANGE_NOTE, m_strNote);
}

void CRangeSelection::OnSliderReleased()
{
    if (m_pSlider == nullptr)
        return;
    m_nLimit = m_pSlider->GetPos();
    // The note is first read into its member, so that the write-back below does not overwrite what
    // the user typed. The limit is not part of that exchange and is written separately.
    UpdateData(true);
    SetDlgItemInt(IDC_RANGE_LIMIT, m_nLimit);
    UpdateData(false);
}

CRelatedTestInfo::CRelatedTestInfo(CWnd* parent) : CDialog(Template(IDD_RELATED_TEST_INFO), parent)
{
}

// An unknown kind gets only the five common headings. The counts 11, 8 and 12 for kinds 0, 1 and 2
// must match the source lists in OnInitDialog, or texts land under the wrong heading.
std::vector<std::string> CRelatedTestInfo::Headings(int kind)
{
    std::vector<std::string> headings{"Test", kTitle, kTstRef, kTstDat, "TstPrf"};
    switch (kind) {
    case 0:
        headings.insert(headings.end(), {"TstCfn", "ClsSpd", "ImpAng", "OccTyp", "TotCrv", kTstCom});
        break;
    case 1:
        headings.insert(headings.end(), {"TstTyp", "TotCrv", kTstCom});
        break;
    case 2:
        headings.insert(headings.end(), {"TstCfn", "ClsSpd", "ImpAng", "TstTyp", "TotCrv", "MME", kTstCom});
        break;
    default:
        break;
    }
    return headings;
}

std::string CRelatedTestInfo::Cell(std::size_t list, std::size_t row) const
{
    // Only the row is checked; the list number must lie between 0 and 10.
    const std::vector<std::string>& column = Columns[list];
    return row < column.size() ? column[row] : std::string();
}

void CRelatedTestInfo::SetupColumns()
{
    auto* list = GetDlgItemAs<CListCtrl>(IDC_RELATED_LIST);
    list->DeleteAllItems();
    // Deleting column 0 moves the others down, so the loop repeats the same index until none is
    // left.
    while (list->GetColumnCount() > 0)
        list->DeleteColumn(0);
    const std::vector<std::string> headings = Headings(DatabaseKind);
    for (std::size_t column = 0; column < headings.size(); ++column)
        AddListColumn(*list, headings[column], static_cast<int>(column));
}

bool CRelatedTestInfo::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetupColumns();
    auto* list = GetDlgItemAs<CListCtrl>(IDC_RELATED_LIST);
    // The lists that fill the columns, in column order; -1 is the MME character.
    std::vector<int> sources;
    // Kind 1 skips lists 5 to 7, so its sixth column, "TstTyp", is filled from list 8. An unknown
    // kind leaves the sources empty, and no row is inserted.
    switch (DatabaseKind) {
    case 0:
        sources = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        break;
    case 1:
        sources = {0, 1, 2, 3, 4, 8, 9, 10};
        break;
    case 2:
        sources = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 10};
        break;
    default:
        break;
    }
    // The first list alone decides the number of rows; extra entries in longer lists are not
    // shown.
    for (std::size_t row = 0; row < Columns[0].size(); ++row) {
        for (std::size_t column = 0; column < sources.size(); ++column) {
            std::string text;
            if (sources[column] >= 0)
                text = Cell(static_cast<std::size_t>(sources[column]), row);
            else if (row < MmeList.size() && MmeList[row] != '\0')
                text = std::string(1, MmeList[row]);
            AddListItem(*list, static_cast<int>(row), static_cast<int>(column), text);
        }
    }
    return true;
}

} // namespace ruvenza
