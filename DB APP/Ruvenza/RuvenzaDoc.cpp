// Ruvenza's document: the web test selection of a child window and Save Curve Names.
#include "DB APP/Ruvenza/RuvenzaDoc.h"

#include "DB APP/Ruvenza/MainFrame.h"
#include "DB APP/Ruvenza/Resource.h"
#include "platform/base/FileIO.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "yq/model/Database.h"
#include "yqres/selection/DataSelection.h"

namespace ruvenza {

using namespace platform::ui;

// The data selection is made once and kept for the life of the document, so a later "DB Access" in
// the same window works on the same object.
CRuvenzaDoc::CRuvenzaDoc() : DataSelection(std::make_shared<yqres::CDataSelection>())
{
    AddCommand(ID_DB_ACCESS, &CRuvenzaDoc::OnDbAccess);
    AddCommand(ID_FILE_SAVE, &CRuvenzaDoc::OnFileSave);
    AddCommand(ID_FILE_SAVE_AS, &CRuvenzaDoc::OnFileSaveAs);
}

CRuvenzaDoc::~CRuvenzaDoc() = default;

bool CRuvenzaDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    // A new window of the WEB entry asks for its test at once; the first
    // window, made before the entry is chosen, and the WIN entry do not.
    if (CMainFrame* frame = CMainFrame::Get(); frame != nullptr && frame->EntryMode == 0)
        frame->PostMessage(WM_COMMAND, ID_DB_ACCESS);
    return true;
}

// Runs only for EntryMode 0; the WIN entry, and a frame whose entry is not chosen yet, get the
// message instead. The selection is set up again before each dialog.
void CRuvenzaDoc::OnDbAccess()
{
    CMainFrame* frame = CMainFrame::Get();
    if (frame == nullptr || frame->EntryMode != 0) {
        AfxMessageBox("This button is for WEB entry only.", MB_OK);
        return;
    }
    DataSelection->SetTestTypes(kWebTestTypes);
    DataSelection->SetSelection(2);
    DataSelection->SetSourceChangeAllowed(false);
    if (DataSelection->DoModal() == IDCANCEL) {
        UpdateAllViews(nullptr, kHintWebSelectionCancelled);
        return;
    }
    // Without a database DatabaseCode keeps its former value; the views are told of the load in
    // either case.
    if (const std::shared_ptr<yq::CDatabase> database = DataSelection->GetDatabase())
        DatabaseCode = database->GetDatabase();
    UpdateAllViews(nullptr, kHintWebTestLoaded);
}

// The whole text is built first and handed over in one call. Two names "a" and "b" give
// "a\r\nb\r\n"; an empty list gives an empty text.
void CRuvenzaDoc::WriteCurveNames(const std::filesystem::path& file, const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += name + "\r\n";
    platform::WriteFileAtomic(file, text);
}

// Exceptions from the writer end here as a message box and false. The modified flag is cleared
// only after the write went through.
bool CRuvenzaDoc::OnSaveDocument(const std::string& pathName)
{
    try {
        WriteCurveNames(pathName, FileNameList);
    } catch (const std::exception& error) {
        AfxMessageBox(error.what(), MB_OK | MB_ICONERROR);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CRuvenzaDoc::SaveAs()
{
    CFileDialog dialog(false, "txt", GetTitle(), OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                       "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||");
    if (dialog.DoModal() != IDOK)
        return false;
    const std::string path = dialog.GetPathName().string();
    if (!OnSaveDocument(path))
        return false;
    // The path is stored after a successful write, so a failed save leaves the document with its
    // earlier path, or with none.
    SetPathName(path);
    return true;
}

// A document without a path asks for one; later saves write to the stored path without a dialog.
void CRuvenzaDoc::OnFileSave()
{
    if (GetPathName().empty())
        SaveAs();
    else
        OnSaveDocument(GetPathName());
}

void CRuvenzaDoc::OnFileSaveAs()
{
    SaveAs();
}

} // namespace ruvenza
