// Gilvarro's main frame: the grid of signal kinds above the chart pane, the menu, toolbar and status bar.
#pragma once

#include "platform/ui/ControlBars.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/SplitterWnd.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class CTempFile;
}
namespace yq {
class CNSignal;
}

namespace yqres {
class CPlotView;
class CSpawnPath;
struct CCurveExportRules;
} // namespace yqres

namespace gilvarro {

class CGilvarroDoc;
class CGilvarroView;

// A static splitter of two rows: the grid view on top (the active view,
// first as high as a third of the client area's width) and the chart pane
// below. The frame answers the commands on the document as a whole.
class CMainFrame : public platform::ui::CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    CGilvarroView* GetGridView() const { return m_pGridView; }
    yqres::CPlotView* GetPlotView() const { return m_pPlotView; }
    platform::ui::CSplitterWnd& GetSplitter() { return m_wndSplitter; }
    platform::ui::CStatusBar& GetStatusBar() { return m_wndStatusBar; }
    bool WasUsageTracked() const { return m_usageTracked; }
    // The folder Fennick is started from.
    const std::string& GetSpawnPath() const { return m_spawnPath; }

    // Gilvarro's names of the saved files and the copy's column labels.
    static yqres::CCurveExportRules ExportRules();
    // The file of every signal for Fennick, in list order: a changed, computed
    // or web signal goes as a new private temporary UDS file (removed when the
    // frame ends), any other as its own file. False after the reason was told,
    // or with no chart.
    bool WriteComparisonFiles(std::vector<std::string>& files);
    // A new private temporary file; it lasts as long as the frame.
    std::filesystem::path GetTempUdsFileName();

protected:
    bool PreCreateWindow(platform::ui::CREATESTRUCT& cs) override;
    int OnCreate(platform::ui::CREATESTRUCT* cs) override;
    bool OnCreateClient(platform::ui::CREATESTRUCT* cs, platform::ui::CCreateContext* context) override;
    void OnClose() override;

    // View Summary (32782) and View Signal List (32812, which message 102 of
    // the grid's menu runs): the dialogs of the document's batch, shown modally.
    void OnSummary();
    void OnSignalList();

private:
    CGilvarroDoc* ActiveDocument();
    bool ChartExists();
    std::uint64_t Chart();
    // Plot arrays, titles and hint 100 after the signals changed.
    void Rebuild(CGilvarroDoc& doc);

    // Saves, copies, the chart's commands and the other commands on the document as a whole.
    void AddDocumentCommands();
    void OnSaveAscii();
    void OnSaveUds();
    void OnCopyData();
    void OnSpawnPath();
    void OnUdsSpecification();

    // The Operate menu.
    void AddOperateCommands();
    void ApplyToSignals(const std::function<void(yq::CNSignal&)>& operation);
    void OnAverage();
    void OnReloadSignals();
    void OnStandardDeviation();
    void OnStartComparison();

    // The commands of the two dialogs and their enabling (MainFrmLists.cpp).
    void AddListCommands();

    platform::ui::CSplitterWnd m_wndSplitter;
    CGilvarroView* m_pGridView{nullptr};
    yqres::CPlotView* m_pPlotView{nullptr};
    platform::ui::CStatusBar m_wndStatusBar;
    platform::ui::CToolBar m_wndToolBar;
    platform::ui::CReBar m_wndReBar;
    bool m_usageTracked{false};
    std::unique_ptr<yqres::CSpawnPath> m_spawnPathDlg;
    std::string m_spawnPath;
    std::vector<std::unique_ptr<platform::CTempFile>> m_tempFiles;
};

} // namespace gilvarro
