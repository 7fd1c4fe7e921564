// Sivantek's code picker dialog.
#include "CONVERSION/Sivantek/SivantekDlg.h"

#include "CONVERSION/Sivantek/Resource.h"
#include "CONVERSION/Sivantek/codedb/CodeDatabase.h"
#include "CONVERSION/Sivantek/codedb/CodeParameter.h"

#include "platform/ui/Clipboard.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>

namespace sivantek {

using namespace platform::ui;

namespace {

// The conversion of a null value to text fails with this system text.
constexpr const char* kNullValueText = "Type mismatch.";

std::string Trimmed(const std::string& text)
{
    return boost::algorithm::trim_copy_if(text, boost::algorithm::is_any_of(" \t\r\n\v\f"));
}

} // namespace

const DialogTemplate& SivantekDialogTemplate()
{
    static const DialogTemplate t{
        IDD_SIVANTEK_DIALOG,
        "Sivantek",
        {"MS Shell Dlg", 8},
        DialogSize{429, 229},
        {
            {IDC_STATIC, ControlKind::Static, "Quick Search:", 0, DialogRect{7, 9, 45, 8}},
            {IDC_QUICK_SEARCH, ControlKind::Edit, "", 0, DialogRect{52, 7, 144, 14}},
            {IDOK, ControlKind::DefPushButton, "OK", 0, DialogRect{203, 7, 50, 14}},
            {IDC_CLEAR_ENTRY, ControlKind::PushButton, "Clear Entry", 0, DialogRect{313, 7, 50, 14}},
            // The selection shows while the user types into the quick search.
            {IDC_CODE_LIST, ControlKind::ListCtrl, "", style::ShowSelAlways, DialogRect{7, 24, 415, 198}},
        },
        dialog_style::ThickFrame | dialog_style::TopMost | dialog_style::AppWindow,
    };
    return t;
}

CSivantekDlg::CSivantekDlg(CCodeDatabase* connection, CWnd* parent)
    : CDialog(SivantekDialogTemplate(), parent), m_connection(connection)
{
    SetHandler(Notification::Changed, IDC_QUICK_SEARCH, [this] { OnChangeQuickSearch(); });
    SetHandler(Notification::Clicked, IDC_CODE_LIST, [this] { OnClickList(); });
    SetHandler(Notification::DoubleClicked, IDC_CODE_LIST, [this] { OnDblClickList(); });
    // A selection the user changes (a click, the keys in the list) is no longer that of the last search: the same
    // text typed again searches again.
    SetHandler(Notification::ItemChanged, IDC_CODE_LIST, [this] {
        if (!m_bSearching)
            m_strLastSearch.clear();
    });
    SetHandler(Notification::Clicked, IDOK, [this] { OnClickedOk(); });
    SetHandler(Notification::Clicked, IDC_CLEAR_ENTRY, [this] { OnClickedClearEntry(); });
}

void CSivantekDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CLEAR_ENTRY, m_btnClear);
    DDX_Control(pDX, IDC_CODE_LIST, m_list);
    DDX_Control(pDX, IDC_QUICK_SEARCH, m_editSearch);
}

bool CSivantekDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText("Sivantek - " + m_strReference + "." + m_strCodeTable);
    // A table or column name that is no plain name never reaches a statement.
    try {
        if (const std::optional<CCodeStatement> query =
                ParameterListing({m_strReference, m_strCodeTable, m_strFilterColumn, m_strFilterValue}))
            SetListing(m_strCodeTable, query->filterColumn.empty() ? m_strReference : std::string(), query);
    } catch (const std::invalid_argument& e) {
        MessageBox(this, e.what());
    }
    if (!m_strTable.empty())
        SetWindowText(m_strTable + " " + "Search");
    m_editSearch.SetFocus();
    if (m_bListReady)
        ListCodeTable();
    return false;
}

void CSivantekDlg::SetListing(const std::string& table, const std::string& filter, std::optional<CCodeStatement> query)
{
    m_strTable = table;
    m_strFilter = filter;
    m_query = std::move(query);
    m_bListReady = true;
    m_bIgnoreEditChange = false;
    m_strAnswerCode.clear();
    m_strAnswerText.clear();
    m_strSearch.clear();
    m_strLastSearch.clear();
}

void CSivantekDlg::SetupCodeColumns()
{
    m_list.SetRowHighlight(2);
    m_list.EnableHeaderSort(true);
    const std::uint8_t kinds[5] = {0, 0, 0, 0, 0};
    m_list.SetColumnSortKinds(kinds, 5);
    m_list.InsertColumn(0, "Code", LVCFMT_LEFT, 70);
    m_list.InsertColumn(1, "Description", LVCFMT_LEFT, 300);
    m_list.InsertColumn(2, "Comments", LVCFMT_LEFT, 250);
    m_list.InsertColumn(3, "Code Name", LVCFMT_LEFT, 80);
}

void CSivantekDlg::ListCodeTable()
{
    SetupCodeColumns();
    const CCodeStatement statement = m_query ? *m_query : CodeTableStatement(m_strTable, m_strFilter);
    std::vector<CCodeRecord> records;
    try {
        records = m_connection->Run(statement);
    } catch (const std::exception& e) {
        MessageBox(this, e.what());
        return;
    }
    if (records.empty()) {
        MessageBox(this, "No Data Fetched.\n\r" + statement.GetText());
        return;
    }
    const std::vector<std::string> fields = statement.GetColumns();
    for (const CCodeRecord& record : records) {
        const int row = m_list.GetItemCount();
        for (int column = 0; column < 3; ++column)
            SetListCell(record[column], fields[column], row, column);
        SetListCell(m_strTable, m_strTable, row, 3);
        // The row's number in the listing names it through every sort.
        if (row < m_list.GetItemCount())
            m_list.SetItemData(row, static_cast<DWORD_PTR>(row + 1));
    }
}

void CSivantekDlg::SetListCell(const std::optional<std::string>& value, const std::string& /*fieldName*/, int row,
                               int column)
{
    if (!value) {
        MessageBox(this, kNullValueText);
        return;
    }
    const std::string text = Trimmed(*value);
    // The cells of a record whose code got no row name a row that does not exist and are dropped.
    if (column == 0)
        m_list.InsertItem(row, text);
    else if (row < m_list.GetItemCount())
        m_list.SetItemText(row, column, text);
}

void CSivantekDlg::OnChangeQuickSearch()
{
    if (m_bIgnoreEditChange) {
        m_bIgnoreEditChange = false;
        return;
    }
    m_strSearch = boost::algorithm::to_upper_copy(Trimmed(m_editSearch.GetWindowText()));
    if (m_strSearch.empty() || m_strSearch == m_strLastSearch)
        return;
    // The typed code is what the user asks for: the search selects its match alone, whatever was selected before
    // (by earlier searches, clicks or the keys), and nothing when no code starts with it, so that OK, Enter and a
    // double click never answer a row the user did not type.
    m_bSearching = true;
    m_list.SetItemState(-1, 0, LVIS_SELECTED);
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        const std::string code = m_list.GetItemText(row, 0);
        if (code.size() >= m_strSearch.size() && boost::algorithm::iequals(code.substr(0, m_strSearch.size()), m_strSearch)) {
            m_list.EnsureVisible(row, false);
            // The keys in the list go on from the row found.
            m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            break;
        }
    }
    m_bSearching = false;
    m_strLastSearch = m_strSearch;
}

int CSivantekDlg::FirstSelectedRow() const
{
    return m_list.GetNextItem(-1, LVNI_SELECTED);
}

void CSivantekDlg::OnClickList()
{
    m_bIgnoreEditChange = true;
    const int row = FirstSelectedRow();
    m_strAnswerCode = row >= 0 ? m_list.GetItemText(row, 0) : std::string();
    m_editSearch.SetWindowText(m_strAnswerCode);
    // Setting the same text raises no change to ignore.
    if (m_editSearch.GetWindowText() == m_strAnswerCode)
        m_bIgnoreEditChange = false;
}

void CSivantekDlg::OnDblClickList()
{
    OnClickedOk();
}

void CSivantekDlg::OnClickedOk()
{
    const int row = FirstSelectedRow();
    if (row < 0) {
        EndDialog(IDCANCEL);
        return;
    }
    m_nAnswerRow = row;
    m_arrAnswerCells.clear();
    for (int column = 0; column < m_list.GetColumnCount(); ++column)
        m_arrAnswerCells.push_back(Trimmed(m_list.GetItemText(row, column)));
    m_strAnswerCode = m_arrAnswerCells.empty() ? std::string() : m_arrAnswerCells[0];
    if (m_arrAnswerCells.size() > 1)
        m_strAnswerText = m_arrAnswerCells[1];
    std::string answer = Trimmed(m_strAnswerCode);
    const std::string description = Trimmed(m_strAnswerText);
    if (!description.empty())
        answer += "|" + description;
    CopyToClipboard(answer);
    EndDialog(IDOK);
}

void CSivantekDlg::OnClickedClearEntry()
{
    m_strAnswerCode.clear();
    m_nAnswerRow = -1;
    CopyToClipboard({});
    EndDialog(IDOK);
}

void CSivantekDlg::CopyToClipboard(const std::string& text)
{
    // The answer counts also when the clipboard refused it: it goes to standard output too.
    m_strAnswer = text;
    m_bAnswered = true;
    CopyTextToClipboard(text, this);
}

} // namespace sivantek
