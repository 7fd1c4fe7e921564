// Sivantek's code picker: the listing of one code table, quick search by the code's first letters, the answer on the clipboard.
#pragma once

#include "CONVERSION/Sivantek/ListCtrlEx.h"
#include "CONVERSION/Sivantek/codedb/CodeStatement.h"

#include "platform/ui/Dialog.h"

#include <optional>
#include <string>
#include <vector>

namespace sivantek {

class CCodeDatabase;

// The dialog template 102.
const platform::ui::DialogTemplate& SivantekDialogTemplate();

// Runs its listings on the open code database it is given (which outlives
// it). Each failure of the database is shown in a message box and the dialog
// goes on with what it has. After IDOK, HasAnswer tells whether an answer was
// put on the clipboard (OK on a row, or Clear Entry) and GetAnswer gives it.
class CSivantekDlg : public platform::ui::CDialog {
public:
    explicit CSivantekDlg(CCodeDatabase* connection, platform::ui::CWnd* parent = nullptr);

    // Prepares one listing: the statement of the code table or of the model table.
    void SetListing(const std::string& table, const std::string& filter, std::optional<CCodeStatement> query);
    void ListCodeTable();
    void SetupCodeColumns();

    bool HasAnswer() const { return m_bAnswered; }
    const std::string& GetAnswer() const { return m_strAnswer; }
    CListCtrlEx& GetList() { return m_list; }

    std::string m_strReference, m_strCodeTable, m_strFilterColumn, m_strFilterValue;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;

private:
    // Puts one value into a cell; a null value is reported and leaves the cell
    // unset (a null code: the record gets no row).
    void SetListCell(const std::optional<std::string>& value, const std::string& fieldName, int row, int column);
    void OnChangeQuickSearch();
    void OnClickList();
    void OnDblClickList();
    void OnClickedOk();
    void OnClickedClearEntry();
    void CopyToClipboard(const std::string& text);
    int FirstSelectedRow() const;

    CCodeDatabase* m_connection;
    std::string m_strTable;
    std::string m_strFilter;
    std::optional<CCodeStatement> m_query; // none: the code table's statement
    bool m_bListReady{false};
    CListCtrlEx m_list;
    platform::ui::CEdit m_editSearch;
    platform::ui::CButton m_btnClear;
    std::string m_strSearch, m_strLastSearch;
    bool m_bIgnoreEditChange{false};
    // Set while the quick search changes the selection itself.
    bool m_bSearching{false};
    std::string m_strAnswerCode, m_strAnswerText;
    int m_nAnswerRow{0};
    std::vector<std::string> m_arrAnswerCells;
    std::string m_strAnswer;
    bool m_bAnswered{false};
};

} // namespace sivantek
