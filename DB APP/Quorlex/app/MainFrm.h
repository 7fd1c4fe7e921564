// Quorlex's main frame: the tree beside the chart, the menu, toolbar and status bar, and the commands on the checked channels.
#pragma once

#include "platform/ui/ControlBars.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/SplitterWnd.h"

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
class CSpawnPath;
}

namespace quorlex {

class CPlotView;
class CQuorlexDoc;
class CQuorlexView;

// The frame answers every command that the document, the views and the
// application leave: the signal operations, the saves and copies, the chart
// commands and the injury programs. The chart commands need a chart; the
// signal operations also need channels in the curve list, so a test whose
// channels are not in the list (crash avoidance) leaves them disabled.
class CMainFrame : public platform::ui::CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    CQuorlexView* GetTreeView() const { return m_pTreeView; }
    CPlotView* GetPlotView() const { return m_pPlotView; }
    platform::ui::CSplitterWnd& GetSplitter() { return m_wndSplitter; }
    platform::ui::CStatusBar& GetStatusBar() { return m_wndStatusBar; }
    // The folder the injury programs start from.
    const std::string& GetSpawnPath() const { return m_spawnPath; }
    bool WasUsageTracked() const { return m_usageTracked; }

    // The argument list of the injury programs; false after the reason was told (or with no chart or the wrong count).
    bool PrepareChannelArgument(std::vector<std::string>& arguments);
    bool PrepareXyzArgument(std::vector<std::string>& arguments);
    bool PrepareXyzOrChannelArgument(std::vector<std::string>& arguments);
    // A new private file for a channel handed to a program; it lasts as long as the frame.
    std::filesystem::path MakeTempUdsFileName();
    // Starts the program of the spawn folder with the arguments as a list; a failed start is told.
    bool RunProgram(const std::string& programFile, const std::vector<std::string>& arguments);

protected:
    bool PreCreateWindow(platform::ui::CREATESTRUCT& cs) override;
    int OnCreate(platform::ui::CREATESTRUCT* cs) override;
    bool OnCreateClient(platform::ui::CREATESTRUCT* cs, platform::ui::CCreateContext* context) override;
    void OnClose() override;

private:
    CQuorlexDoc* ActiveDocument();
    bool ChartExists();
    bool HasSignals();
    int CurveCount();

    // Signal operations: every channel changes, or none (a failure is told and the chart stays).
    using Operation = std::function<void(yq::CNSignal&)>;
    void ApplyToAll(const Operation& operation);
    void Refresh(CQuorlexDoc& doc);
    void OnConstant(int operation, double preset);
    void OnFilterDialog();
    void OnResample();
    void OnTruncate();
    void OnAverageOrSum(bool average);
    void OnResultant();
    void OnReload();

    // Saves and copies, and the chart's own commands.
    void OnSaveAscii();
    void OnSaveUds();
    void OnCopyData();
    void OnSaveGraph();
    void OnPrintGraph();
    void OnCopyPlot();
    void OnCustomizeGraph();

    void OnViewDescription();
    void OnUpdateViewDescription(platform::ui::CCmdUI* pCmdUI);
    void OnOptions();

    void OnInjury(int id);
    void OnInjuryTtc();
    // The channel's own file, or a new temporary UDS file with its samples when it changed, came from the web or
    // from a point file.
    bool ChannelFile(const yq::CNSignal& signal, std::string& path, bool& temporary, std::string& error);

    platform::ui::CSplitterWnd m_wndSplitter;
    CPlotView* m_pPlotView{nullptr};
    CQuorlexView* m_pTreeView{nullptr};
    platform::ui::CStatusBar m_wndStatusBar;
    platform::ui::CToolBar m_wndToolBar;
    platform::ui::CReBar m_wndReBar;
    std::string m_spawnPath;
    std::unique_ptr<yqres::CSpawnPath> m_spawnPathDlg;
    std::vector<std::unique_ptr<platform::CTempFile>> m_tempFiles;
    bool m_usageTracked{false};
};

} // namespace quorlex
