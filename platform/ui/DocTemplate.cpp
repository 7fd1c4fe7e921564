// Document templates: making documents and frames, opening files, closing and ending them.
#include "platform/ui/DocTemplate.h"

#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Resources.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

#include <algorithm>

namespace platform::ui {

namespace {

// Destroys the objects once the current message is handled: a frame or
// document often closes from inside its own handler.
void DestroyObjectsLater(std::vector<std::shared_ptr<CObject>> objects)
{
    // With no application object there is no event loop to queue on. The vector was passed by
    // value, so returning destroys the objects right here.
    if (QCoreApplication::instance() == nullptr)
        return; // the objects go as the vector does
    // The queued call runs when control is back in the event loop. Shared pointers keep the lambda
    // copyable, which a vector of unique pointers would not.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [objects = std::move(objects)]() mutable {
            // Resetting one by one fixes the order of destruction: CloseDocument puts the frames
            // first and the document last, and a vector's own destructor promises no order.
            for (auto& object : objects)
                object.reset();
        },
        Qt::QueuedConnection);
}

// The application holds its main window as a plain pointer, so it has to be cleared before the
// frame is given up, or it would dangle.
void ForgetMainWindow(CFrameWnd* frame)
{
    if (CWinApp* app = CWinApp::Get(); app != nullptr && app->m_pMainWnd == frame)
        app->m_pMainWnd = nullptr;
}

} // namespace

CDocTemplate::CDocTemplate(int resourceId, CRuntimeClass documentClass, CRuntimeClass frameClass, CRuntimeClass viewClass)
    : m_resourceId(resourceId), m_documentClass(std::move(documentClass)), m_frameClass(std::move(frameClass)),
      m_viewClass(std::move(viewClass))
{
}

CDocTemplate::~CDocTemplate()
{
    // The explicit clearing is needed for the order. Left to the implicit destruction of members,
    // m_documents, declared last, would go before m_frames.
    for (auto& frame : m_frames)
        ForgetMainWindow(frame.get());
    m_frames.clear();
    m_documents.clear();
}

// The text is overwritten even when the answer is false; it is then empty, and callers put their
// own default in its place.
bool CDocTemplate::GetDocString(std::string& text, int index) const
{
    text = DocStringField(CResources::Get().LoadString(m_resourceId), index);
    return !text.empty();
}

std::vector<CDocument*> CDocTemplate::GetDocuments() const
{
    std::vector<CDocument*> documents;
    for (const auto& document : m_documents)
        documents.push_back(document.get());
    return documents;
}

// The document is appended at the end, which CMultiDocTemplate relies on when it takes a failed
// one back. The template keeps ownership and the caller gets a plain pointer. The link back to the
// template is what lets OnCloseDocument reach CloseDocument.
CDocument* CDocTemplate::CreateNewDocument()
{
    m_documents.push_back(m_documentClass.Create<CDocument>());
    m_documents.back()->m_template = this;
    return m_documents.back().get();
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* document, CFrameWnd* other)
{
    CCreateContext context;
    context.m_pNewViewClass = &m_viewClass;
    context.m_pCurrentDoc = document;
    context.m_pNewDocTemplate = this;
    context.m_pCurrentFrame = other;
    auto frame = m_frameClass.Create<CFrameWnd>();
    CWinApp* app = CWinApp::Get();
    // The first frame is made before there is a main window and so gets no parent; later ones get
    // the main window.
    CWnd* parent = app != nullptr ? app->m_pMainWnd : nullptr;
    // The frame joins m_frames after it has loaded. On failure the local pointer destroys it and
    // the list is unchanged.
    if (!frame->LoadFrame(m_resourceId, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, parent, &context))
        return nullptr;
    m_frames.push_back(std::move(frame));
    return m_frames.back().get();
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* document, bool makeVisible)
{
    frame->InitialUpdateFrame(document, makeVisible);
}

bool CDocTemplate::SaveAllModified()
{
    // Stops at the first document that refuses. Those asked before it keep whatever their
    // SaveModified did.
    for (const auto& document : m_documents) {
        if (!document->SaveModified())
            return false;
    }
    return true;
}

// Destroys at once and asks nothing, unlike CloseDocument, so it must not be called from a handler
// of one of these frames or documents.
void CDocTemplate::CloseAllDocuments()
{
    for (auto& frame : m_frames)
        ForgetMainWindow(frame.get());
    m_frames.clear();
    m_documents.clear();
}

void CDocTemplate::CloseDocument(CDocument* document)
{
    std::vector<std::shared_ptr<CObject>> ending;
    for (CFrameWnd* frame : document->GetFrames()) {
        const auto it = std::find_if(m_frames.begin(), m_frames.end(), [&](const auto& f) { return f.get() == frame; });
        // A frame this template does not own is left alone. This also covers a second call before
        // the queued destruction has run: its frames have already left m_frames.
        if (it == m_frames.end())
            continue;
        ForgetMainWindow(frame);
        frame->HideFrame();
        // Ownership moves to the queue, and the emptied slot is erased next. The frame stays alive
        // but hidden until then.
        ending.push_back(std::shared_ptr<CObject>(it->release()));
        m_frames.erase(it);
    }
    const auto it = std::find_if(m_documents.begin(), m_documents.end(), [&](const auto& d) { return d.get() == document; });
    if (it != m_documents.end()) {
        ending.push_back(std::shared_ptr<CObject>(it->release()));
        m_documents.erase(it);
    }
    DestroyObjectsLater(std::move(ending));
}

void CDocTemplate::RemoveFrame(CFrameWnd* frame)
{
    const auto it = std::find_if(m_frames.begin(), m_frames.end(), [&](const auto& f) { return f.get() == frame; });
    if (it == m_frames.end())
        return;
    CDocument* document = frame->GetActiveDocument();
    const std::vector<CFrameWnd*> frames = document != nullptr ? document->GetFrames() : std::vector<CFrameWnd*>{};
    // With frames A and B, closing A finds B and the document stays; with A alone it ends. An
    // empty list also counts as last.
    const bool last = std::none_of(frames.begin(), frames.end(), [&](CFrameWnd* f) { return f != frame; });
    if (document != nullptr && last) {
        // CloseDocument looks the frame up again and erases it, so the iterator found above must
        // not be used after this call.
        CloseDocument(document);
        return;
    }
    ForgetMainWindow(frame);
    frame->HideFrame();
    std::vector<std::shared_ptr<CObject>> ending{std::shared_ptr<CObject>(it->release())};
    m_frames.erase(it);
    DestroyObjectsLater(std::move(ending));
}

void CDocTemplate::DestroyLater(CDocument* document)
{
    CloseDocument(document);
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const std::string& path, bool makeVisible)
{
    CDocument* document = m_documents.empty() ? nullptr : m_documents.front().get();
    CFrameWnd* frame = nullptr;
    bool created = false;
    if (document != nullptr) {
        // The one document is about to be reused, so its changes are settled before anything is
        // touched; a refusal leaves it as it was.
        if (!document->SaveModified())
            return nullptr;
        frame = m_frames.empty() ? nullptr : m_frames.front().get();
    } else {
        document = CreateNewDocument();
        created = true;
    }
    if (frame == nullptr) {
        frame = CreateNewFrame(document, nullptr);
        if (frame == nullptr) {
            m_documents.clear();
            return nullptr;
        }
    }
    // The default title is set before OnNewDocument runs, so an override may replace it. An opened
    // file gets its title from SetPathName below, once it has succeeded.
    const bool ready = path.empty() ? (SetDefaultTitle(document), document->OnNewDocument())
                                    : document->OnOpenDocument(path);
    if (!ready) {
        // A document made by this call is taken back, frames first. A reused one stays in place
        // with its frame.
        if (created) {
            ForgetMainWindow(frame);
            m_frames.clear();
            m_documents.clear();
        }
        return nullptr;
    }
    if (!path.empty())
        document->SetPathName(path);
    // Set before the initial update, so that views already find a main window while they update.
    if (CWinApp* app = CWinApp::Get(); app != nullptr && app->m_pMainWnd == nullptr)
        app->m_pMainWnd = frame;
    InitialUpdateFrame(frame, document, makeVisible);
    return document;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* document)
{
    std::string name;
    GetDocString(name, 1);
    document->SetTitle(name.empty() ? "Untitled" : name);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(const std::string& path, bool makeVisible)
{
    CDocument* document = CreateNewDocument();
    CFrameWnd* frame = CreateNewFrame(document, nullptr);
    // Relies on the new document and frame still being the last entries of their lists. The frame
    // goes first, since its views refer to the document.
    const auto discard = [&] {
        if (frame != nullptr)
            m_frames.pop_back();
        m_documents.pop_back();
    };
    if (frame == nullptr) {
        discard();
        return nullptr;
    }
    const bool ready = path.empty() ? (SetDefaultTitle(document), document->OnNewDocument())
                                    : document->OnOpenDocument(path);
    if (!ready) {
        discard();
        return nullptr;
    }
    if (!path.empty())
        document->SetPathName(path);
    InitialUpdateFrame(frame, document, makeVisible);
    return document;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* document)
{
    std::string name;
    GetDocString(name, 1);
    // The counter rises before use and is not reset: "Untitled1", then "Untitled2", even after the
    // first is closed. A new document that fails afterwards has still used up its number.
    document->SetTitle((name.empty() ? std::string("Untitled") : name) + std::to_string(++m_untitledCount));
}

} // namespace platform::ui
