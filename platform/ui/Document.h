// Documents: the data of a program's window, its views, its title and path, and its modified flag; no Qt type.
#pragma once

#include "platform/ui/CmdTarget.h"
#include "platform/ui/WinDefs.h"

#include <string>
#include <vector>

namespace platform::ui {

class CDocTemplate;
class CFrameWnd;
class CView;

// A document keeps its views in the order they were made and tells them of
// changes through UpdateAllViews. Commands reach it after its active view;
// File Close (ID_FILE_CLOSE) is its own: SaveModified, then OnCloseDocument.
// Titles and paths are Windows-1252.
class CDocument : public CCmdTarget {
public:
    CDocument();
    ~CDocument() override;

    CDocTemplate* GetDocTemplate() const { return m_template; }
    const std::vector<CView*>& GetViews() const { return m_views; }
    void AddView(CView* view);
    void RemoveView(CView* view);
    // Calls OnUpdate(sender, hint, object) of every view but the sender, in order.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    const std::string& GetTitle() const { return m_title; }
    // Sets the title and renews the captions of the document's frames.
    virtual void SetTitle(const std::string& title);
    const std::string& GetPathName() const { return m_pathName; }
    // The path, and its file name as the title.
    virtual void SetPathName(const std::string& pathName, bool addToMRU = true);

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }

    // File New: empties the document (DeleteContents) and clears the flag.
    virtual bool OnNewDocument();
    // Opening a file: the file must exist and be readable, and be no folder
    // (else the user is told "Failed to open document." and, on the next line,
    // the file as named and why: "Cannot open "<file>": No such file or
    // directory", and the answer is false); the document is emptied, nothing
    // is read (documents that read files override this).
    virtual bool OnOpenDocument(const std::string& pathName);
    // Default: clears the modified flag and answers true; documents that write files override this.
    virtual bool OnSaveDocument(const std::string& pathName);
    // Closes the document's frames, which ends the document.
    virtual void OnCloseDocument();
    // Asked before a modified document closes: "Save changes to <title>?" with
    // Yes (saves), No and Cancel (answers false). Default for an unmodified document: true.
    virtual bool SaveModified();
    // Whether the frame may close: the last frame of a document asks SaveModified.
    virtual bool CanCloseFrame(CFrameWnd* frame);
    virtual void DeleteContents() {}

    // The frames of the document's views.
    std::vector<CFrameWnd*> GetFrames() const;
    void UpdateFrameCounts();

private:
    friend class CDocTemplate;
    CDocTemplate* m_template{nullptr};
    std::vector<CView*> m_views;
    std::string m_title;
    std::string m_pathName;
    bool m_modified{false};
};

} // namespace platform::ui
