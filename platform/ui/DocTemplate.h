// Document templates: which document, frame and view classes a program's windows are made of, and the documents they hold.
#pragma once

#include "platform/ui/CmdTarget.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace platform::ui {

class CDocTemplate;
class CDocument;
class CFrameWnd;
class CView;

// A class that the framework makes objects of: a default-constructible
// document, frame or view (RuntimeClass<CQuorlexDoc>()).
class CRuntimeClass {
public:
    using Factory = std::function<std::unique_ptr<CObject>()>;
    CRuntimeClass(std::string name, Factory factory) : m_name(std::move(name)), m_factory(std::move(factory)) {}

    const std::string& GetName() const { return m_name; }
    std::unique_ptr<CObject> CreateObject() const { return m_factory(); }
    // An object of the class as T; throws std::logic_error when it is no T.
    template <class T>
    std::unique_ptr<T> Create() const
    {
        std::unique_ptr<CObject> object = CreateObject();
        T* typed = dynamic_cast<T*>(object.get());
        if (typed == nullptr)
            throw std::logic_error("The class " + m_name + " cannot be made here");
        object.release();
        return std::unique_ptr<T>(typed);
    }

private:
    std::string m_name;
    Factory m_factory;
};

template <class T>
CRuntimeClass RuntimeClass()
{
    return CRuntimeClass(typeid(T).name(), [] { return std::unique_ptr<CObject>(std::make_unique<T>()); });
}

// What a frame is made with: the view class of its client area and the document it shows.
struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass{nullptr};
    CDocument* m_pCurrentDoc{nullptr};
    CDocTemplate* m_pNewDocTemplate{nullptr};
    CFrameWnd* m_pCurrentFrame{nullptr};
};

// A template owns the documents it opened and the frames it made for them; it
// destroys the frames (and their views) before the documents. Its resource id
// names the frame's menu, accelerators, icon and the document string
// ("window title\ndocument name\nnew file name\nfilter\nextension\ntype id\ntype name").
class CDocTemplate : public CCmdTarget {
public:
    CDocTemplate(int resourceId, CRuntimeClass documentClass, CRuntimeClass frameClass, CRuntimeClass viewClass);
    ~CDocTemplate() override;

    int GetResourceId() const { return m_resourceId; }
    // A field of the document string (Windows-1252); false when it is empty.
    bool GetDocString(std::string& text, int index) const;
    std::vector<CDocument*> GetDocuments() const;

    // A new document (path empty: OnNewDocument) or the file opened
    // (OnOpenDocument), shown in its frame; nullptr when it failed (nothing is
    // left of it then).
    virtual CDocument* OpenDocumentFile(const std::string& path, bool makeVisible = true) = 0;
    CDocument* CreateNewDocument();
    // A frame of the template for the document; nullptr when it could not be made.
    CFrameWnd* CreateNewFrame(CDocument* document, CFrameWnd* other);
    void InitialUpdateFrame(CFrameWnd* frame, CDocument* document, bool makeVisible = true);

    bool SaveAllModified();
    void CloseAllDocuments();
    // Closes the document's frames and ends the document, once the current message is handled.
    void CloseDocument(CDocument* document);
    // A frame closed: it goes away once the current message is handled; its
    // document ends with its last frame.
    void RemoveFrame(CFrameWnd* frame);

protected:
    // The title of a new document: the document name (with its number where a
    // template holds several), or "Untitled".
    virtual void SetDefaultTitle(CDocument* document) = 0;
    void DestroyLater(CDocument* document);

    int m_resourceId;
    CRuntimeClass m_documentClass;
    CRuntimeClass m_frameClass;
    CRuntimeClass m_viewClass;
    std::vector<std::unique_ptr<CFrameWnd>> m_frames;
    std::vector<std::unique_ptr<CDocument>> m_documents;
};

// One document and one frame, reused by every File New and Open; the frame is
// the program's main window.
class CSingleDocTemplate : public CDocTemplate {
public:
    using CDocTemplate::CDocTemplate;
    CDocument* OpenDocumentFile(const std::string& path, bool makeVisible = true) override;

protected:
    void SetDefaultTitle(CDocument* document) override;
};

// A document and a child frame in the main frame for every File New and Open.
class CMultiDocTemplate : public CDocTemplate {
public:
    using CDocTemplate::CDocTemplate;
    CDocument* OpenDocumentFile(const std::string& path, bool makeVisible = true) override;

protected:
    void SetDefaultTitle(CDocument* document) override;

private:
    int m_untitledCount{0};
};

} // namespace platform::ui
