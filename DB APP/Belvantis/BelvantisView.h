// The Belvantis view: the results grid, the file information, saving, copying, printing and the option commands.
#pragma once

#include "DB APP/Belvantis/BelvantisGrid.h"
#include "platform/base/TempFile.h"
#include "platform/ui/View.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace belvantis {

class CBelvantisDoc;

// The kinds of the "Save Injury Data" window's filter, by their index.
enum class ESaveKind { Text = 1, Html = 2 };

// The file a save of that kind writes for the chosen path: ".txt" or ".html"
// appended unless the name's extension (after its last full stop) is exactly that.
std::filesystem::path SavePath(const std::filesystem::path& chosen, ESaveKind kind);

class CBelvantisView : public platform::ui::CView {
public:
    CBelvantisView();
    ~CBelvantisView() override;

    CBelvantisDoc* GetDocument() const;
    CBelvantisGrid& GetGrid() { return m_grid; }

    void ShowInjuryInformation();
    void ShowFileInformation();
    void FitColumns();

    // The grid's text with headings, rows separated by LF, and its HTML table with headings.
    std::string TabAllWithHeadings() const { return m_grid.TabAllWithHeadings(); }
    std::string HtmlAllWithHeadings() const { return m_grid.HtmlAllWithHeadings(); }
    // Writes the grid as that kind of file (text rows ended by CR LF; the HTML
    // byte for byte) and answers the file written; throws platform::CFileError.
    std::filesystem::path SaveResults(const std::filesystem::path& chosen, ESaveKind kind) const;

    void OnFileSave();
    void OnEditCopy();
    void OnPathOptions();
    void OnTruncateOptions();
    void OnInjuryOptions();
    void OnQuestionableOption();
    void OnErrorMessages();
    // A row's double click: its result's criterion program, started with an
    // argument list. With the web source the channels exist only here: they
    // are written as UDS files into a new folder of the user's private
    // temporary folder, which only the user may enter; the program gets that
    // folder, which stays until the view ends, as the program may read it
    // at any time.
    platform::ui::LRESULT OnRunCriterionProgram(platform::ui::WPARAM column, platform::ui::LPARAM row);

    void OnUpdate(platform::ui::CView* pSender, platform::ui::LPARAM lHint, platform::ui::CObject* pHint) override;
    void OnDraw(platform::ui::CDC* pDC) override;
    void OnSize(platform::ui::UINT nType, int cx, int cy) override;
    bool OnPreparePrinting(platform::ui::CPrintInfo* pInfo) override;
    void OnBeginPrinting(platform::ui::CDC* pDC, platform::ui::CPrintInfo* pInfo) override;
    void OnPrint(platform::ui::CDC* pDC, platform::ui::CPrintInfo* pInfo) override;
    void OnEndPrinting(platform::ui::CDC* pDC, platform::ui::CPrintInfo* pInfo) override;

protected:
    QWidget* CreateViewWidget(QWidget* parent) override;

private:
    bool HasResults() const;

    CBelvantisGrid m_grid;
    // The channel folders of the criterion programs started from the web source.
    std::vector<std::unique_ptr<platform::CTempFolder>> m_channelFolders;
    bool m_printing{false};
    int m_page{0};
};

} // namespace belvantis
