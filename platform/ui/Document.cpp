// Documents and their views.
#include "platform/ui/Document.h"

#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/View.h"

#include "platform/base/Cp1252.h"
#include "platform/base/FileHandle.h"
#include "platform/base/InputFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace platform::ui {

CDocument::CDocument()
{
    AddCommand(ID_FILE_CLOSE, [this] {
        // Cancel, or a save that fails, keeps the document open.
        if (SaveModified())
            OnCloseDocument();
    });
}

CDocument::~CDocument()
{
    // Views hold a plain pointer back to the document; one that outlives it must find null there.
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
}

void CDocument::AddView(CView* view)
{
    // Adding a view twice changes nothing, so it is not updated twice for one change.
    if (std::find(m_views.begin(), m_views.end(), view) != m_views.end())
        return;
    m_views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
    // The view may already belong to another document, whose link must stay.
    if (view->m_pDocument == this)
        view->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // A view may add or remove views while it updates.
    const std::vector<CView*> views = m_views;
    // The loop runs over the copy and looks each view up in the live list before calling it. A
    // view removed meanwhile, perhaps destroyed, is skipped; one added meanwhile waits for the
    // next update.
    for (CView* view : views) {
        if (view != pSender && std::find(m_views.begin(), m_views.end(), view) != m_views.end())
            view->OnUpdate(pSender, lHint, pHint);
    }
}

void CDocument::SetTitle(const std::string& title)
{
    m_title = title;
    UpdateFrameCounts();
}

// The path is converted to UTF-8 for the file system and its last part back to Windows-1252:
// "/home/plan.txt" gives the title "plan.txt". The second argument has no effect here.
void CDocument::SetPathName(const std::string& pathName, bool)
{
    m_pathName = pathName;
    SetTitle(Utf8ToCp1252(std::filesystem::path(Cp1252ToUtf8(pathName)).filename().string()));
}

// The title is left alone; the template sets it beforehand. The path is cleared so that a later
// save does not go to the previous file.
bool CDocument::OnNewDocument()
{
    DeleteContents();
    m_pathName.clear();
    SetModifiedFlag(false);
    return true;
}

namespace {

// Why the file cannot be opened for reading, as the system tells it; empty when it can. Opened without blocking,
// so that a named pipe in its place cannot hang the program.
std::string OpenFailure(const std::filesystem::path& path)
{
    const CFileHandle file(::open(path.c_str(), CInputFile::OpenFlags()));
    if (!file)
        return std::strerror(errno);
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        return std::strerror(errno);
    // A folder can be opened for reading without an error, so it is told apart here and reported
    // with the system's own wording.
    return S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : std::string();
}

} // namespace

bool CDocument::OnOpenDocument(const std::string& pathName)
{
    // The user learns the file as he named it and why it cannot be opened.
    if (const std::string failure = OpenFailure(Cp1252ToUtf8(pathName)); !failure.empty()) {
        AfxMessageBox("Failed to open document.\nCannot open \"" + pathName + "\": " + failure,
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // Reached after the file has proved readable, so a failed open leaves the old contents and
    // flag untouched.
    DeleteContents();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const std::string&)
{
    SetModifiedFlag(false);
    return true;
}

void CDocument::OnCloseDocument()
{
    if (m_template != nullptr)
        m_template->CloseDocument(this);
}

// True means that closing may go on. Yes passes on the result of the save, so a failed save also
// stops the closing. No leaves the modified flag set. The path handed to OnSaveDocument is empty
// for a document that has none yet.
bool CDocument::SaveModified()
{
    if (!IsModified())
        return true;
    const std::string name = m_title.empty() ? std::string("Untitled") : m_title;
    switch (AfxMessageBox("Save changes to " + name + "?", MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDYES:
        return OnSaveDocument(m_pathName);
    case IDNO:
        return true;
    default:
        return false;
    }
}

bool CDocument::CanCloseFrame(CFrameWnd* frame)
{
    for (CFrameWnd* other : GetFrames()) {
        // Another frame still shows the document, so nothing is lost and no question is asked.
        if (other != frame)
            return true;
    }
    return SaveModified();
}

// Worked out from the views on each call: a frame with two views of the document appears once, at
// the place of its first view, and views without a frame are passed over.
std::vector<CFrameWnd*> CDocument::GetFrames() const
{
    std::vector<CFrameWnd*> frames;
    for (CView* view : m_views) {
        CFrameWnd* frame = view->GetParentFrame();
        if (frame != nullptr && std::find(frames.begin(), frames.end(), frame) == frames.end())
            frames.push_back(frame);
    }
    return frames;
}

void CDocument::UpdateFrameCounts()
{
    for (CFrameWnd* frame : GetFrames())
        frame->OnUpdateFrameTitle(true);
}

} // namespace platform::ui
