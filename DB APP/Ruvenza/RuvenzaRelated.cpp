// Around a channel listing: List TEST's test information, the copy of the chosen file names and the archive folder
// of a test's UDS files.
#include "DB APP/Ruvenza/RuvenzaView.h"

#include "DB APP/Ruvenza/ListDialogs.h"
#include "DB APP/Ruvenza/MainFrame.h"
#include "platform/base/StringWarnings.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ListCtrl.h"

#include <QApplication>
#include <QClipboard>

#include <charconv>

namespace ruvenza {

using namespace platform::ui;
using platform::db::CDbError;
using platform::db::CStatement;

namespace {

// The dialog's lists that the cells of a test row fill, in cell order.
std::vector<std::size_t> RelatedLists(char database)
{
    // For 'C' the lists 5 to 7 are passed over, so its sixth cell goes to list 8. The order here
    // must follow the order of the cells, since only their position ties them to a list.
    if (database == 'C')
        return {0, 1, 2, 3, 4, 8, 9, 10};
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

void AppendRow(CRelatedTestInfo& dialog, char database, const std::vector<std::string>& cells)
{
    const std::vector<std::size_t> lists = RelatedLists(database);
    for (std::size_t i = 0; i < lists.size() && i < cells.size(); ++i)
        dialog.Columns[lists[i]].push_back(cells[i]);
    // No statement selects the vehicle table's MME value: its cell stays empty.
    if (database == 'V')
        dialog.MmeList.push_back('\0');
}

char LetterOfKind(int kind)
{
    return kind == 0 ? 'B' : kind == 1 ? 'C' : kind == 2 ? 'V' : '\0';
}

} // namespace

void CRuvenzaView::ListRelatedTests(char database, CRelatedTestInfo& dialog, bool production)
{
    // One statement serves all tests: it is bound anew for each number in TestList, and its rows
    // land in the dialog in that order.
    const std::string sql = BuildTestStatement(database, production);
    QueryErrorShown = false;
    try {
        CStatement statement(m_pMainFrame->Connection, sql);
        for (const int test : TestList) {
            statement.Bind(test);
            while (statement.Fetch())
                AppendRow(dialog, database, ReadTestCells(statement, database));
        }
    } catch (const CDbError& error) {
        // An error ends the loop, but rows read before it stay in the dialog, which OnListTest
        // shows all the same.
        ShowOracleError(error);
    }
}

void CRuvenzaView::OnListTest()
{
    CRelatedTestInfo dialog;
    dialog.DatabaseKind = DatabaseIndex();
    const bool production = IsProduction();
    const CMainFrame* frame = m_pMainFrame != nullptr ? m_pMainFrame : CMainFrame::Get();
    // Only a frame with EntryMode 1 leads to the database; with another mode, or no frame, the
    // loaded test is shown.
    const bool web = frame == nullptr || frame->EntryMode != 1;
    const char database = LetterOfKind(dialog.DatabaseKind);
    if (web) {
        // One row, empty until the loaded test fills it.
        for (std::vector<std::string>& list : dialog.Columns)
            list.assign(1, std::string());
        dialog.MmeList.assign(1, '\0');
        std::vector<std::string> texts;
        if (database == 'B')
            GetWebBioTestInfo(texts);
        else if (database == 'C')
            GetWebComTestInfo(texts);
        else if (database == 'V')
            GetWebVehTestInfo(texts);
        // The texts are laid out like a statement's cells, so the same mapping serves. Places
        // without a text keep the empty string set above.
        const std::vector<std::size_t> lists = RelatedLists(database);
        for (std::size_t i = 0; i < lists.size() && i < texts.size(); ++i)
            dialog.Columns[lists[i]][0] = texts[i];
    } else if (database != '\0') {
        ListRelatedTests(database, dialog, production);
    }
    dialog.DoModal();
}

void CRuvenzaView::OnEditCopy()
{
    // Cleared before the selection is looked at, so copying with nothing selected leaves an empty
    // clipboard.
    QApplication::clipboard()->clear();
    CListCtrl& list = GetListCtrl();
    if (list.GetSelectedCount() == 0)
        return;
    std::string text;
    POSITION position = list.GetFirstSelectedItemPosition();
    while (position != nullptr) {
        // This call moves position on, so it must come before the test for marked rows, whose
        // continue would otherwise loop on the same row.
        const int row = list.GetNextSelectedItem(position);
        if (IsRowMarked(row))
            continue;
        text += list.GetItemText(row, 0) + "\r\n";
    }
    // The layer tells the user when the clipboard cannot be opened.
    CopyTextToClipboard(text, this);
}

std::string CRuvenzaView::GetArchiveFolder(const std::string& schema, const std::string& testNumber)
{
    int n = 0;
    // Reads the number at the start of the text; a text without one, or with one too large for
    // int, leaves n at 0 and leads to the folder 0000.
    std::from_chars(testNumber.data(), testNumber.data() + testNumber.size(), n);
    std::string head;
    char letter = '\0';
    if (schema == "BIODB") {
        head = ":\\UDS\\BIODB\\B";
        letter = 'B';
    } else if (schema == "COMDB") {
        head = ":\\UDS\\COMDB\\C";
        letter = 'C';
    } else if (schema == "VEHDB") {
        head = ":\\UDS\\VEHDB\\V";
        letter = 'V';
    } else if (schema == "SWGDB") {
        head = ":\\UDS\\SWGDB\\S";
        letter = 'S';
    } else {
        return {};
    }
    // Folders are grouped by hundreds and padded to four digits: for BIODB, test 1234 gives h =
    // 1200 and Q:\UDS\BIODB\B1200\B1234\, while test 57 gives h = 0 and ends in B0000\B0057\.
    const int h = (n / 100) * 100;
    YQ_STRING_RESTRICT_BEGIN
    const std::string hundreds = h == 0 ? "0000" : h < 1000 ? "0" + std::to_string(h) : std::to_string(h);
    YQ_STRING_RESTRICT_END
    char folder[32];
    std::snprintf(folder, sizeof folder, "\\%c%04d\\", letter, n);
    return "Q" + head + hundreds + folder;
}

} // namespace ruvenza
